// SPDX-License-Identifier: MIT
// The board as screen readers see it: an IAccessible table of twenty
// cells, row by row, each named as the engine names it. The board window
// hands it out for WM_GETOBJECT's OBJID_CLIENT and disconnects it when it
// is destroyed; a reader that still holds it then gets RPC_E_DISCONNECTED.
#pragma once

#include "accessibility_dlls.h"

#include <string>

namespace tarlina {

// What the table reads from the board window. Cells count 0..19 row by
// row; the table's children are 1..20.
class BoardAccessSource {
public:
    virtual HWND accessibleWindow() const = 0;
    virtual std::wstring cellName(int cell) const = 0;
    virtual std::wstring boardDescription() const = 0;
    // The help key, on the focused cell as the board gets the focus.
    virtual std::wstring cellDescription(int cell) const = 0;
    // The cell with the keyboard focus, or -1 when the board has none.
    virtual int focusedCell() const = 0;
    // The cell's rectangle in the window's client pixels.
    virtual RECT cellRect(int cell) const = 0;

protected:
    ~BoardAccessSource() = default;
};

class BoardAccessible final : public IAccessible {
public:
    // Created with one reference, the creator's.
    explicit BoardAccessible(const BoardAccessSource& source);
    BoardAccessible(const BoardAccessible&) = delete;
    BoardAccessible& operator=(const BoardAccessible&) = delete;

    // The board is gone: every call from now on fails.
    void disconnect() { source_ = nullptr; }

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: no type information; readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // IAccessible.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~BoardAccessible() = default;
    // The child id a VARIANT names: 0 for the table, 1..20 for a cell, -1
    // for anything else.
    static long ChildOf(const VARIANT& child);
    // What every request about a child checks first: the game is still
    // there (RPC_E_DISCONNECTED) and the child is one of ours
    // (E_INVALIDARG); S_OK with its id in *id.
    HRESULT resolve(const VARIANT& child, long* id) const;
    // The answer for what the table does not have: a value, help, a
    // shortcut, an action, a selection to set.
    HRESULT absent() const;
    // The focused cell as a VARIANT: VT_I4 child id, or VT_EMPTY.
    void focusVariant(VARIANT* out) const;

    ULONG references_ = 1;
    const BoardAccessSource* source_;
};

} // namespace tarlina

// SPDX-License-Identifier: MIT
// The system's standard IAccessible for a window, handed to screen readers
// with some of its answers replaced: the base forwards every call to the
// standard object, a derived class overrides what it says otherwise (a
// name as the game says it, a role, a list's lines). A window handed to
// WrapStandardAccessible gives readers the wrapper in place of the
// standard object.
#pragma once

#include "accessibility_dlls.h"

#include <functional>
#include <string>

namespace tarlina {

class AccessibleWrapper : public IAccessible {
public:
    AccessibleWrapper(const AccessibleWrapper&) = delete;
    AccessibleWrapper& operator=(const AccessibleWrapper&) = delete;

    // IUnknown: IAccessible and IDispatch are the wrapper's, any other
    // interface (a list's enumeration of its children) the standard
    // object's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* info, UINT* arg) override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override;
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

protected:
    // Takes over the caller's reference to `standard`; created with one
    // reference, the creator's.
    explicit AccessibleWrapper(IAccessible* standard);
    virtual ~AccessibleWrapper();

    IAccessible* standard() const { return standard_; }
    // `text` as a new BSTR in *out: S_OK, or E_OUTOFMEMORY.
    static HRESULT Answer(const std::wstring& text, BSTR* out);

private:
    ULONG references_ = 1;
    IAccessible* standard_;
};

// Makes a wrapper around a window's standard object, given its object id
// (OBJID_CLIENT or OBJID_WINDOW), taking over the reference to it; or
// returns nullptr to leave that object the standard one.
using MakeAccessibleWrapper = std::function<AccessibleWrapper*(IAccessible* standard, LONG objectId)>;

// Subclasses `window` so that WM_GETOBJECT for OBJID_CLIENT and
// OBJID_WINDOW hands out make's wrapper. The screen reader support loads
// only when a reader first asks; without it the window answers as the
// system's does.
bool WrapStandardAccessible(HWND window, MakeAccessibleWrapper make);

} // namespace tarlina

// SPDX-License-Identifier: MIT
#include "spoken_list.h"

#include "accessibility_dlls.h"

namespace tarlina {
namespace {

// The list box's own procedure and the words, kept with the window.
struct SpokenList {
    WNDPROC original = nullptr;
    std::function<std::wstring(int)> spoken;
};

constexpr wchar_t kProperty[] = L"tarlina.spoken";

// The list box's standard object for the list itself, but for its name;
// its lines, which not every system's object offers as children (Wine's
// has none), answered here from the list box: named as said, with their
// place, selection and focus.
class SpokenListAccessible final : public IAccessible {
public:
    SpokenListAccessible(HWND list, IAccessible* inner)
        : list_(list)
        , inner_(inner)
    {
    }
    SpokenListAccessible(const SpokenListAccessible&) = delete;
    SpokenListAccessible& operator=(const SpokenListAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return inner_->QueryInterface(riid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (!left) {
            inner_->Release();
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID lcid, ITypeInfo** info) override
    {
        return inner_->GetTypeInfo(n, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        return inner_->GetIDsOfNames(riid, names, count, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* info, UINT* arg) override
    {
        return inner_->Invoke(id, riid, lcid, flags, params, result, info, arg);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const long line = Line(child);
        // Looked up on each call: once the list box is gone, so are its words.
        const auto* words = IsWindow(list_) ? static_cast<const SpokenList*>(GetPropW(list_, kProperty)) : nullptr;
        if (name && line >= -1 && words && words->spoken) {
            const std::wstring said = words->spoken(static_cast<int>(line));
            const auto alloc = Accessibility().sysAllocString;
            if (!said.empty() && alloc) {
                *name = alloc(said.c_str());
                return *name ? S_OK : E_OUTOFMEMORY;
            }
        }
        if (line >= 0)
            return name ? (*name = nullptr, S_FALSE) : E_POINTER;
        return inner_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!count)
            return E_POINTER;
        *count = Count();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        if (Line(child) >= 0) {
            if (out)
                *out = nullptr;
            return S_FALSE; // a simple child, answered by its id
        }
        return inner_->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return inner_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        return inner_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (Line(child) >= 0 && role) {
            role->vt = VT_I4;
            role->lVal = ROLE_SYSTEM_LISTITEM;
            return S_OK;
        }
        return inner_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        const long line = Line(child);
        if (line >= 0 && state) {
            const auto current = SendMessageW(list_, LB_GETCURSEL, 0, 0);
            long s = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY;
            if (current == line) {
                s |= STATE_SYSTEM_SELECTED;
                if (GetFocus() == list_)
                    s |= STATE_SYSTEM_FOCUSED;
            }
            state->vt = VT_I4;
            state->lVal = s;
            return S_OK;
        }
        return inner_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return inner_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!focus)
            return E_POINTER;
        focus->vt = VT_EMPTY;
        if (GetFocus() != list_)
            return S_FALSE;
        const auto current = SendMessageW(list_, LB_GETCURSEL, 0, 0);
        focus->vt = VT_I4;
        focus->lVal = current >= 0 ? static_cast<long>(current) + 1 : CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return inner_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return inner_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        const long line = Line(child);
        if (line >= 0) {
            RECT r{};
            if (!left || !top || !width || !height)
                return E_POINTER;
            if (SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&r)) == LB_ERR)
                return E_INVALIDARG;
            POINT origin{r.left, r.top};
            ClientToScreen(list_, &origin);
            *left = origin.x;
            *top = origin.y;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        }
        return inner_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return inner_->put_accValue(child, value);
    }

private:
    ~SpokenListAccessible() = default;

    long Count() const
    {
        const auto count = SendMessageW(list_, LB_GETCOUNT, 0, 0);
        return count > 0 ? static_cast<long>(count) : 0;
    }
    // The line (0-based) a child id names, -1 for the list itself, -2 for
    // anything else.
    long Line(const VARIANT& child) const
    {
        if (child.vt != VT_I4)
            return -2;
        if (child.lVal == CHILDID_SELF)
            return -1;
        return child.lVal > 0 && child.lVal <= Count() ? child.lVal - 1 : -2;
    }

    ULONG references_ = 1;
    HWND list_;
    IAccessible* inner_;
};

LRESULT CALLBACK SpokenListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = static_cast<SpokenList*>(GetPropW(hwnd, kProperty));
    if (!list)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC original = list->original;
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const AccessibilityDlls& dlls = Accessibility();
        IAccessible* inner = nullptr;
        if (dlls.createStdAccessibleObject && dlls.lresultFromObject
            && SUCCEEDED(dlls.createStdAccessibleObject(
                hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&inner)))
            && inner) {
            auto* wrapper = new SpokenListAccessible(hwnd, inner);
            const LRESULT result = dlls.lresultFromObject(__uuidof(IAccessible), wParam, wrapper);
            wrapper->Release(); // the result holds its own reference
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(hwnd, kProperty);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        delete list;
    }
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

} // namespace

bool MakeListSpoken(HWND list, std::function<std::wstring(int line)> spokenLine)
{
    // The screen reader support loads only when a reader first asks.
    if (!list)
        return false;
    auto* state = new SpokenList{nullptr, std::move(spokenLine)};
    if (!SetPropW(list, kProperty, state)) {
        delete state;
        return false;
    }
    state->original
        = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SpokenListProc)));
    return true;
}

} // namespace tarlina

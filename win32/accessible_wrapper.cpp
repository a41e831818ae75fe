// SPDX-License-Identifier: MIT
#include "accessible_wrapper.h"

namespace tarlina {

// Puts a replaceable object between a window and the readers that query it. WrapStandardAccessible
// attaches a Wrapped record to the window and installs WrappedProc, which catches WM_GETOBJECT,
// has the system build its standard object, passes that to the maker and returns the resulting
// wrapper as the message's answer. From then on a reader's calls arrive here and go on to
// standard_ unless a derived class overrides them. The wrapper owns one reference to standard_ for
// its whole life, and the record lives until WM_NCDESTROY.
AccessibleWrapper::AccessibleWrapper(IAccessible* standard)
    : standard_(standard)
{
}

// Gives back the reference taken over at construction. There is no null test, so a wrapper must be
// built around a real object; WrappedProc checks for one before it calls the maker.
AccessibleWrapper::~AccessibleWrapper()
{
    standard_->Release();
}

// For overrides that supply their own string. The allocator is looked up at run time, so a missing
// oleaut32 is reported as E_OUTOFMEMORY too. The caller owns the new BSTR; empty text still yields
// a valid, empty one with S_OK.
HRESULT AccessibleWrapper::Answer(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    const auto alloc = Accessibility().sysAllocString;
    *out = alloc ? alloc(text.c_str()) : nullptr;
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleWrapper::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    return standard_->QueryInterface(riid, out);
}

// The count is not interlocked: it relies on calls arriving on the window thread, which
// Accessibility() joins to a single-threaded apartment.
ULONG AccessibleWrapper::AddRef()
{
    return ++references_;
}

ULONG AccessibleWrapper::Release()
{
    // Kept in a local because references_ is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (!left)
        delete this;
    return left;
}

HRESULT AccessibleWrapper::GetTypeInfoCount(UINT* count)
{
    return standard_->GetTypeInfoCount(count);
}

HRESULT AccessibleWrapper::GetTypeInfo(UINT n, LCID lcid, ITypeInfo** info)
{
    return standard_->GetTypeInfo(n, lcid, info);
}

HRESULT AccessibleWrapper::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids)
{
    return standard_->GetIDsOfNames(riid, names, count, lcid, ids);
}

HRESULT AccessibleWrapper::Invoke(
    DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* info, UINT* arg)
{
    return standard_->Invoke(id, riid, lcid, flags, params, result, info, arg);
}

HRESULT AccessibleWrapper::get_accParent(IDispatch** parent)
{
    return standard_->get_accParent(parent);
}

HRESULT AccessibleWrapper::get_accChildCount(long* count)
{
    return standard_->get_accChildCount(count);
}

// A child object comes back just as the standard object gives it, without a wrapper of its own.
HRESULT AccessibleWrapper::get_accChild(VARIANT child, IDispatch** out)
{
    return standard_->get_accChild(child, out);
}

// The child id passes through untouched. An override meant for the window's own name has to test
// for CHILDID_SELF and forward other ids here.
HRESULT AccessibleWrapper::get_accName(VARIANT child, BSTR* name)
{
    return standard_->get_accName(child, name);
}

HRESULT AccessibleWrapper::get_accValue(VARIANT child, BSTR* value)
{
    return standard_->get_accValue(child, value);
}

HRESULT AccessibleWrapper::get_accDescription(VARIANT child, BSTR* text)
{
    return standard_->get_accDescription(child, text);
}

HRESULT AccessibleWrapper::get_accRole(VARIANT child, VARIANT* role)
{
    return standard_->get_accRole(child, role);
}

HRESULT AccessibleWrapper::get_accState(VARIANT child, VARIANT* state)
{
    return standard_->get_accState(child, state);
}

HRESULT AccessibleWrapper::get_accHelp(VARIANT child, BSTR* help)
{
    return standard_->get_accHelp(child, help);
}

HRESULT AccessibleWrapper::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    return standard_->get_accHelpTopic(file, child, topic);
}

HRESULT AccessibleWrapper::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT AccessibleWrapper::get_accFocus(VARIANT* focus)
{
    return standard_->get_accFocus(focus);
}

HRESULT AccessibleWrapper::get_accSelection(VARIANT* selection)
{
    return standard_->get_accSelection(selection);
}

HRESULT AccessibleWrapper::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return standard_->get_accDefaultAction(child, action);
}

HRESULT AccessibleWrapper::accSelect(long flags, VARIANT child)
{
    return standard_->accSelect(flags, child);
}

HRESULT AccessibleWrapper::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return standard_->accLocation(left, top, width, height, child);
}

HRESULT AccessibleWrapper::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return standard_->accNavigate(direction, start, end);
}

HRESULT AccessibleWrapper::accHitTest(long x, long y, VARIANT* child)
{
    return standard_->accHitTest(x, y, child);
}

HRESULT AccessibleWrapper::accDoDefaultAction(VARIANT child)
{
    return standard_->accDoDefaultAction(child);
}

HRESULT AccessibleWrapper::put_accName(VARIANT child, BSTR name)
{
    return standard_->put_accName(child, name);
}

HRESULT AccessibleWrapper::put_accValue(VARIANT child, BSTR value)
{
    return standard_->put_accValue(child, value);
}

namespace {

// The window's own procedure and the maker of its wrappers, kept with the
// window until it is destroyed.
struct Wrapped {
    WNDPROC original = nullptr;
    // Called anew for each matching WM_GETOBJECT, so whatever it captures must stay valid as long
    // as the window does.
    MakeAccessibleWrapper make;
};

// Setting, reading and removing the record all go by this name. A window holds one value under it,
// so it is to be wrapped once.
constexpr wchar_t kProperty[] = L"tarlina.accessible";

LRESULT CALLBACK WrappedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* wrapped = static_cast<Wrapped*>(GetPropW(hwnd, kProperty));
    if (!wrapped)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    // Copied out first: the record may be deleted below, while the last line still needs the
    // procedure.
    const WNDPROC original = wrapped->original;
    // Object ids are negative 32-bit numbers that may arrive without sign extension in a 64-bit
    // lParam. 0x00000000FFFFFFFC narrows to -4, which is OBJID_CLIENT; compared at full width it
    // would not match.
    const auto object = static_cast<LONG>(lParam);
    if (message == WM_GETOBJECT && (object == OBJID_CLIENT || object == OBJID_WINDOW)) {
        const AccessibilityDlls& dlls = Accessibility();
        IAccessible* standard = nullptr;
        if (dlls.createStdAccessibleObject && dlls.lresultFromObject
            && SUCCEEDED(dlls.createStdAccessibleObject(
                hwnd, object, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))
            && standard) {
            // A non-null wrapper has taken over the reference to standard. On nullptr the
            // reference is still held here, so it is released below and the message goes on to the
            // original procedure.
            if (AccessibleWrapper* wrapper = wrapped->make(standard, object)) {
                const LRESULT result = dlls.lresultFromObject(__uuidof(IAccessible), wParam, wrapper);
                wrapper->Release(); // the result holds its own reference
                return result;
            }
            standard->Release();
        }
    }
    // The last message a window gets, so the record can go. The original procedure is put back
    // first and still receives this message.
    if (message == WM_NCDESTROY) {
        RemovePropW(hwnd, kProperty);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        delete wrapped;
    }
    // CallWindowProcW is required because the value SetWindowLongPtrW returned may be a handle
    // rather than a callable address.
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

} // namespace

bool WrapStandardAccessible(HWND window, MakeAccessibleWrapper make)
{
    if (!window)
        return false;
    auto* wrapped = new Wrapped{nullptr, std::move(make)};
    // The record is attached before the procedure is swapped, so WrappedProc finds it from its
    // first message. If attaching fails, the window is left as it was.
    if (!SetPropW(window, kProperty, wrapped)) {
        delete wrapped;
        return false;
    }
    wrapped->original
        = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WrappedProc)));
    return true;
}

} // namespace tarlina

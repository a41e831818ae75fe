// SPDX-License-Identifier: MIT
#include "announcer.h"

#include "accessibility_dlls.h"
#include "text.h"

namespace tarlina {
namespace {

// UI Automation's NotificationKind_Other and NotificationProcessing_All.
constexpr int kKindOther = 4;
constexpr int kProcessingAll = 2;

} // namespace

bool Announcer::create(HWND parent, int id, UINT flushMessage)
{
    parent_ = parent;
    flushMessage_ = flushMessage;
    static_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    return static_ != nullptr;
}

void Announcer::say(std::string_view text)
{
    // The static is the only fallback, so until create() has succeeded nothing is said, not even
    // through a notification.
    if (text.empty() || !static_)
        return;
    const std::wstring wide = Widen(text);
    if (notify(wide))
        return;
    // An empty pending_ means no flush message is on its way. Saying "a" and then "b" before the
    // flush posts one message and leaves "a\nb"; posting comes before the append because the
    // append ends that state.
    if (pending_.empty())
        PostMessageW(parent_, flushMessage_, 0, 0);
    else
        pending_ += L'\n';
    pending_ += wide;
}

void Announcer::flush()
{
    if (pending_.empty() || !static_)
        return;
    // The name has to be in place before the events go out, since a reader may fetch it as soon as
    // one arrives.
    SetWindowTextW(static_, pending_.c_str());
    pending_.clear();
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, static_, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, static_, OBJID_CLIENT, CHILDID_SELF);
}

bool Announcer::notify(const std::wstring& text)
{
    const AccessibilityDlls& dlls = Accessibility();
    if (!dlls.uiaRaiseNotificationEvent)
        return false;
    IUnknown* provider = nullptr;
    if (FAILED(dlls.uiaHostProviderFromHwnd(parent_, &provider)) || !provider)
        return false;
    BSTR words = dlls.sysAllocString(text.c_str());
    BSTR activity = dlls.sysAllocString(L"tarlina");
    // If either string is missing the result counts as a failure, so say() falls back to the
    // static. SysFreeString accepts null, so both can be freed either way.
    const HRESULT hr = words && activity
        ? dlls.uiaRaiseNotificationEvent(provider, kKindOther, kProcessingAll, words, activity)
        : E_OUTOFMEMORY;
    if (dlls.sysFreeString) {
        dlls.sysFreeString(words);
        dlls.sysFreeString(activity);
    }
    provider->Release();
    return SUCCEEDED(hr);
}

} // namespace tarlina

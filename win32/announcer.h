// SPDX-License-Identifier: MIT
// Says the game's words to screen readers wherever the focus is. Where the
// system raises UI Automation notifications each phrase goes out as one,
// queued after any being spoken. Elsewhere (older systems, Wine) the
// phrases of one input, joined line by line, become the name of a
// zero-sized static the main window holds, announced with
// EVENT_OBJECT_LIVEREGIONCHANGED and EVENT_OBJECT_NAMECHANGE: the phrases
// of one input come together, so a reader that reads the name once an
// event arrives misses none of them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarlina {

class Announcer {
public:
    // `flushMessage` is posted to `parent` after the first phrase of an
    // input; the parent then calls flush().
    bool create(HWND parent, int id, UINT flushMessage);
    HWND hwnd() const { return static_; }

    void say(std::string_view text);
    void flush();

private:
    bool notify(const std::wstring& text);

    HWND parent_ = nullptr;
    HWND static_ = nullptr;
    UINT flushMessage_ = 0;
    std::wstring pending_;
};

} // namespace tarlina

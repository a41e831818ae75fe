// SPDX-License-Identifier: MIT
#include "web_controls.h"

#include <emscripten.h>

#include <array>

namespace tarlina {
namespace {

// The caption of the page's question item MenuLevel<index>, written into
// buffer as UTF-8; the length in bytes, 0 when there is no such item.
// clang-format off
EM_JS(int, PageLevelCaption, (int index, char* buffer, int size), {
    const item = document.getElementById("MenuLevel" + index);
    if (!item) return 0;
    return stringToUTF8(item.textContent.trim(), buffer, size);
});
// clang-format on

} // namespace

WebControls::WebControls() = default;

void WebControls::MakeStripRgba(bool fromBgr)
{
    // Pixels are R, G, B, A bytes read as little-endian words: alpha is the top byte.
    constexpr Pixel kOpaque = 0xFF000000u;
    if (fromBgr) {
        for (Pixel& pixel : strip_)
            pixel = kOpaque | (pixel & 0x0000FF00u) | (pixel & 0xFFu) << 16 | (pixel >> 16 & 0xFFu);
    } else {
        for (Pixel& pixel : strip_)
            pixel |= kOpaque;
    }
}

const std::string& WebControls::listLine(int index) const
{
    static const std::string none;
    if (index < 0 || index >= ListCount())
        return none;
    return list_[static_cast<std::size_t>(index)];
}

void WebControls::ClearBoard()
{
    FillPixels(BoardPixels(), kBoardBackground);
    ++boardVersion_;
}

void WebControls::BlockCopy(int sx, int sy, int w, int h, int dx, int dy)
{
    CopyPixels(BoardPixels(), dx, dy, StripPixels(), sx, sy, w, h);
    ++boardVersion_;
}

ConstPixelView WebControls::StripPixels() const
{
    return {strip_.data(), kStripWidth, kStripHeight, kStripWidth};
}

PixelView WebControls::BoardPixels()
{
    return {board_.data(), kBoardWidth, kBoardHeight, kBoardWidth};
}

void WebControls::BoardPixelsChanged(int, int, int, int)
{
    ++boardVersion_;
}

void WebControls::ListAppend(std::string_view line)
{
    list_.emplace_back(line);
}

void WebControls::ListClear()
{
    list_.clear();
    ++listClears_;
}

int WebControls::ListCount() const
{
    return static_cast<int>(list_.size());
}

void WebControls::SetTimerEnabled(bool on)
{
    // Enabling a running timer leaves its count alone; enabling a stopped
    // one starts a full interval, which the page sees as a new start.
    if (on && !timer_)
        ++timerStarts_;
    timer_ = on;
}

std::string WebControls::LevelCaption(int index) const
{
    if (index < 0 || index > 2)
        return {};
    std::array<char, 256> buffer{};
    const int length = PageLevelCaption(index, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

} // namespace tarlina

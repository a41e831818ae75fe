// SPDX-License-Identifier: MIT
#include "zoom.h"

#include <algorithm>
#include <cmath>

namespace tarlina {
namespace {

bool Positive(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

int WholeSteps(Extent box, Extent room, double step)
{
    if (!Positive(box.width) || !Positive(box.height) || !Positive(step) || !std::isfinite(room.width)
        || !std::isfinite(room.height))
        return 0;
    const double fits = std::min(room.width / box.width, room.height / box.height) / step;
    if (!(fits >= 1)) // also for a room of no size
        return 0;
    // A room the box fills exactly n times must give n, whatever the
    // division's last bit says.
    return static_cast<int>(std::min(std::floor(fits + 1e-9), 1e6));
}

int LargestZoom(Extent client, Extent frame, Extent available)
{
    const Extent room{available.width - std::max(0.0, frame.width), available.height - std::max(0.0, frame.height)};
    return std::clamp(WholeSteps(client, room), 1, kMaxZoom);
}

} // namespace tarlina

// SPDX-License-Identifier: MIT
// The window's zoom as the player last chose it, kept between runs in the
// user's settings: tarlina/tarlina.ini under the XDG configuration folder
// (~/.config unless XDG_CONFIG_HOME says otherwise).
#pragma once

namespace tarlina {

// The stored zoom; 1 when none is stored. A stored value that is no zoom
// (zoom.h) is named on standard error and the window opens at 1 ×.
int StoredZoom();
void StoreZoom(int zoom);

} // namespace tarlina

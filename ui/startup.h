// SPDX-License-Identifier: MIT
// Start-up: shows the main window and lays the whole deck out in card
// order, one seamless picture in which every symbol is whole.
#pragma once

namespace tarlina {

class frmForma;

void Main(frmForma& form);

} // namespace tarlina

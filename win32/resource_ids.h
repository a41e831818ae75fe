// SPDX-License-Identifier: MIT
// Numbers of the program's resources, shared by the resource script and
// the code that loads them.
#pragma once

#define IDI_TARLINA 1
#define IDC_HAND_POINTER 2
#define IDB_STRIP 3
#define IDB_ABOUT 4

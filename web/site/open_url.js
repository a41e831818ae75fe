// SPDX-License-Identifier: MIT
// OpenURL: hands the address the game checked to the browser, in a new
// tab that gets no hold on this page.
// Pushed (OpenWebAddress).
export function openWebAddress(address) {
  window.open(address, "_blank", "noopener");
}

// SPDX-License-Identifier: MIT
// Oprog, the About window (its markup from the engine's About table): OK
// is the default button, the site's link asks the game to open it.
import {closeDialog, openDialog} from "./dialogs.js";
import {act} from "./engine.js";

const about = document.getElementById("Oprog"), link = document.getElementById("OprogLink");

// Pushed (ShowAbout).
export function showAbout() {
  openDialog(about);
}

export function listenToAbout() {
  link.addEventListener("click", () => act((m) => m._tarlina_open_site()));
  // A click on the link leaves the focus on OK, so Enter still closes.
  link.addEventListener("mousedown", (event) => event.preventDefault());
  document.getElementById("OK").addEventListener("click", () => closeDialog(about));
  about.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    // OK is the default button: Enter presses it, except on the link.
    if (event.target === link) act((m) => m._tarlina_open_site());
    else closeDialog(about);
  });
}

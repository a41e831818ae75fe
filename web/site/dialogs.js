// SPDX-License-Identifier: MIT
// The page's modal windows, the About window and the help: one open at a
// time, the focus back where it was when they close; and the help's own
// keys (Enter and Escape close it).
import {forgetSaid} from "./announcer.js";
import {closeMenuForWindow} from "./menus.js";

const about = document.getElementById("Oprog"), help = document.getElementById("HelpWindow");
const focusBeforeDialog = new Map();

export const dialogOpen = () => about.open || help.open;

export function openDialog(dialog) {
  if (dialog.open || dialogOpen()) return;
  // Opened from a menu: the focus goes back where the menu was opened from.
  focusBeforeDialog.set(dialog, closeMenuForWindow() ?? document.activeElement);
  // What was said is not said again when the page behind comes back.
  forgetSaid();
  dialog.showModal();
  // The dialog itself takes the focus, so a screen reader says its title
  // and its text at once (Orca is silent on a button focused in a freshly
  // shown modal dialog); Tab reaches the button, Enter and Escape close it.
  dialog.focus();
}
// The focus goes back at once, in the same task as the key or click that
// closed the dialog: the dialog's own "close" event comes a task later,
// after keys that may already have moved the focus on.
function restoreFocus(dialog) {
  if (!focusBeforeDialog.has(dialog)) return;
  const back = focusBeforeDialog.get(dialog);
  focusBeforeDialog.delete(dialog);
  if (back && back.isConnected && back !== document.body && !back.disabled) back.focus();
}
export function closeDialog(dialog) {
  dialog.close();
  restoreFocus(dialog);
}

// Pushed (ShowHelp).
export function showHelp() {
  openDialog(help);
}

export function listenToDialogs() {
  for (const dialog of [about, help]) {
    dialog.addEventListener("close", () => restoreFocus(dialog));
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      closeDialog(dialog);
    });
  }
  document.getElementById("HelpWindowOK").addEventListener("click", () => closeDialog(help));
  help.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    closeDialog(help);
  });
}

// SPDX-License-Identifier: MIT
// What the game says to a screen reader: lines in the page's polite live
// region, #speech, the last few kept.
const speech = document.getElementById("speech");
// Words said are not read again with the page (a screen reader reads the
// whole page as it loads, the live region too): a line leaves the
// accessibility tree once the screen reader has surely taken it.
const kWordsKeptMs = 5000;
let lastAnnounced = "";
let announced = false; // words went to the live region since wordsTaken()

// Pushed (Announce).
export function announce(text) {
  // A screen reader drops a live region's words equal to those it got
  // last (Orca takes them for a repeated event), so an equal message in a
  // row gets a no-break space, which is not heard.
  const line = document.createElement("p");
  line.textContent = text === lastAnnounced ? `${text}\u00a0` : text;
  lastAnnounced = line.textContent;
  announced = true;
  setTimeout(() => line.setAttribute("aria-hidden", "true"), kWordsKeptMs);
  speech.appendChild(line);
  while (speech.children.length > 8) speech.firstChild.remove();
}
// Whether words went out since wordsTaken() was last called.
export const wordsWentOut = () => announced;
export function wordsTaken() {
  announced = false;
}
// What was said is not said again when the page behind a window comes back.
export function forgetSaid() {
  speech.replaceChildren();
}

// SPDX-License-Identifier: MIT
// List1, the interpretation list: the lines the game lists, each meaning
// described by its two cells for a screen reader, and selecting a line,
// which outlines the two cards that made it.
import {act, engine} from "./engine.js";

const list = document.getElementById("List1");
// The cells' words stand beside the list, hidden, so a line's own text
// stays the line; they go with the list's lines.
const lineCells = document.createElement("div");
lineCells.hidden = true;

// Pushed (ListAppend): the line as shown, and as said, its accessible name.
export function listAppend(text, spoken) {
  const item = document.createElement("li");
  item.setAttribute("role", "option");
  item.setAttribute("aria-selected", "false");
  item.id = `List1-${list.children.length}`;
  item.textContent = text;
  if (spoken !== text) item.setAttribute("aria-label", spoken);
  list.appendChild(item);
  item.scrollIntoView({block: "nearest"});
}
// Pushed (ListClear).
export function listClear() {
  list.replaceChildren();
  lineCells.replaceChildren();
  list.removeAttribute("aria-activedescendant");
}

// A listed meaning is described by its two cells in the game's words
// ("ряд 1, столбцы 2 и 3"), so a screen reader on the line hears which
// cards made it; the question and "Ничего!!!" get no description.
export function describeLines() {
  const m = engine();
  if (!m) return;
  for (const [line, item] of [...list.children].entries()) {
    if (item.dataset.described) continue;
    item.dataset.described = "true";
    const words = m.UTF8ToString(m._tarlina_line_description(line));
    if (!words) continue;
    const description = document.createElement("span");
    description.id = `${item.id}-cells`;
    description.textContent = words;
    lineCells.appendChild(description);
    item.setAttribute("aria-describedby", description.id);
  }
}

function selectLine(line) {
  const items = list.children;
  if (!items.length) return;
  line = Math.max(0, Math.min(items.length - 1, line));
  for (const item of items) item.setAttribute("aria-selected", "false");
  items[line].setAttribute("aria-selected", "true");
  items[line].scrollIntoView({block: "nearest"});
  list.setAttribute("aria-activedescendant", items[line].id);
  act((m) => m._tarlina_list_select(line));
}
// The selected line, else the current one the list was entered on, else -1.
const selectedLine = () => {
  const items = [...list.children];
  const selected = items.findIndex((item) => item.getAttribute("aria-selected") === "true");
  return selected >= 0 ? selected : items.findIndex((item) => item.id === list.getAttribute("aria-activedescendant"));
};

export function listenToList() {
  list.after(lineCells);
  list.addEventListener("click", (event) => {
    const item = event.target.closest("li");
    if (item) selectLine([...list.children].indexOf(item));
  });
  // Entering the list reads its current line: the selected one, or, while
  // none is, the first, the question, selected then (it outlines no cards),
  // so a screen reader does not call the line it lands on unselected.
  list.addEventListener("focus", () => {
    if (!list.getAttribute("aria-activedescendant") && list.children.length) selectLine(0);
  });
  list.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const line = selectedLine();
    const moves = {ArrowUp: line - 1, ArrowDown: line + 1, Home: 0, End: list.children.length - 1};
    if (!(event.key in moves)) return;
    event.preventDefault();
    selectLine(line < 0 && event.key.startsWith("Arrow") ? 0 : moves[event.key]);
  });
}

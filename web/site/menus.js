// SPDX-License-Identifier: MIT
// The menu bar with its two menus (the markup from the engine's menu
// table), worked by mouse or keyboard: the engine's menu-bar rule
// (MenuBarKey) opens a menu, picks an item by its letter or closes it; the
// arrows, Home, End, Enter and Space move and choose within it.
import {act} from "./engine.js";
import {keyOf, modifiersOf, typedLetter} from "./key_map.js";

const kSteps = window.tarlinaTables.menuSteps;
const menuBar = document.getElementById("menubar"), nonStop = document.getElementById("MenuNonStop");
const menus = [...document.querySelectorAll(".menu")].map((element) => ({
  button: element.querySelector("button"), popup: element.querySelector("[role=menu]"),
}));
const itemsOf = (menu) => [...menu.popup.querySelectorAll("[role^=menuitem]")];
let openMenu = -1;
let focusBeforeMenu = null; // where the focus goes back when a menu closes
const swallowed = new Set(); // pointers whose press closed a menu

export const menuOpen = () => openMenu >= 0;

// Pushed (SetNonStopChecked): "Без остановки" carries its mark or not.
export function setNonStopChecked(on) {
  nonStop.setAttribute("aria-checked", String(on));
}

// Whether this pointer's press closed a menu, and so is nobody else's;
// `released` forgets the press.
export function pressTakenByMenu(pointer, released = false) {
  return released ? swallowed.delete(pointer) : swallowed.has(pointer);
}

function showMenu(index, focusItem) {
  if (openMenu < 0 && !menuBar.contains(document.activeElement)) focusBeforeMenu = document.activeElement;
  hideMenus();
  const menu = menus[index];
  openMenu = index;
  menu.popup.hidden = false;
  menu.button.setAttribute("aria-expanded", "true");
  setMenuBarFocus(index);
  if (focusItem !== null) {
    const items = itemsOf(menu);
    items[(focusItem + items.length) % items.length].focus();
  } else if (menu.popup.contains(document.activeElement) || menus.some((other) => other.popup.contains(document.activeElement))) {
    menu.button.focus();
  }
}
export function hideMenus() {
  for (const menu of menus) {
    menu.popup.hidden = true;
    menu.button.setAttribute("aria-expanded", "false");
  }
  openMenu = -1;
}
// Closes the open menu; the focus goes back where it was, or to the menu's
// button when the menu bar had it.
function closeMenus() {
  const button = menus[openMenu]?.button;
  const back = focusBeforeMenu;
  focusBeforeMenu = null;
  // The focus moves before the menu hides: a screen reader whose focus
  // vanishes with the menu would take the next move silently.
  if (back && back.isConnected && back !== document.body && !back.disabled) back.focus();
  else button?.focus();
  hideMenus();
}
function setMenuBarFocus(index) {
  menus.forEach((menu, n) => (menu.button.tabIndex = n === index ? 0 : -1));
}
// The item's command runs with the menu still open: when it moves the
// focus (a question gives it to "Дальше") the focus goes there straight
// from the menu, at once, and the menu closes; a screen reader makes no
// stop at the place the menu was opened from. A dialog it opens goes back
// there; otherwise the focus goes back there now.
let choosing = false;
function choose(item) {
  choosing = true;
  try {
    act((m) => m._tarlina_menu(+item.dataset.item));
  } finally {
    choosing = false;
  }
  if (openMenu >= 0) closeMenus();
}
// Whether a menu item's command is running.
export const choosingFromMenu = () => choosing;
// A menu whose item moved the focus closes once the focus has left it.
export function closeMenuLeft() {
  if (openMenu >= 0 && !menus[openMenu].popup.contains(document.activeElement)) {
    focusBeforeMenu = null;
    hideMenus();
  }
}
// A window opened from a menu: the menu closes, and the element the focus
// goes back to when the window closes is where the menu was opened from;
// null when no menu is open.
export function closeMenuForWindow() {
  if (openMenu < 0) return null;
  const back = focusBeforeMenu ?? menus[openMenu].button;
  focusBeforeMenu = null;
  hideMenus();
  return back;
}

// What the engine's menu-bar rule does with a key: open a menu, pick an
// item of the open one, close it; false when the rule has no use for it.
function menuBarKey(event, m) {
  const step = m._tarlina_menu_key(openMenu, keyOf(event), modifiersOf(event), typedLetter(event));
  const kind = step >> kSteps.shift, value = step & 0xffff;
  if (kind === kSteps.open) showMenu(value, 0);
  else if (kind === kSteps.close) closeMenus();
  else if (kind === kSteps.pick) {
    const item = itemsOf(menus[openMenu]).find((element) => +element.dataset.item === value);
    if (item) choose(item);
  } else return false;
  return true;
}
// The keys of an open menu; true when the key was the menu's.
function openMenuKey(event, m) {
  if (menuBarKey(event, m)) return true;
  const items = itemsOf(menus[openMenu]);
  const at = items.indexOf(document.activeElement);
  if (event.ctrlKey || event.metaKey || event.altKey) return false;
  switch (event.key) {
  case "ArrowDown": items[(at + 1) % items.length].focus(); return true;
  case "ArrowUp": items[(at - 1 + items.length) % items.length].focus(); return true;
  case "Home": items[0].focus(); return true;
  case "End": items[items.length - 1].focus(); return true;
  case "Enter": case " ": if (at >= 0) choose(items[at]); return true;
  case "Tab": hideMenus(); return false;
  default: break;
  }
  // Any other character does nothing while a menu is open.
  return [...event.key].length === 1;
}
// The menu bar's buttons with the menus closed: the arrows move along the
// bar, Down, Up, Enter and Space open the menu.
function barButtonKey(event) {
  const onBar = menus.findIndex((menu) => menu.button === document.activeElement);
  if (onBar < 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) return false;
  const moves = {ArrowLeft: -1, ArrowRight: 1};
  if (event.key in moves) {
    const other = (onBar + moves[event.key] + menus.length) % menus.length;
    setMenuBarFocus(other);
    menus[other].button.focus();
    return true;
  }
  if (["ArrowDown", "Enter", " ", "ArrowUp"].includes(event.key)) {
    showMenu(onBar, event.key === "ArrowUp" ? -1 : 0);
    return true;
  }
  return false;
}
// A key for the menus, with the game `m` running: an open menu's, F10 and
// Alt with a menu's letter (the menu opens, its first item highlighted),
// or the menu bar's; true when the menus took it.
export function menuKey(event, m) {
  if (openMenu >= 0 && openMenuKey(event, m)) return true;
  return menuBarKey(event, m) || barButtonKey(event);
}

export function listenToMenus() {
  menus.forEach((menu, index) => {
    // A click on the menu bar leaves the focus where it was.
    menu.button.addEventListener("mousedown", (event) => event.preventDefault());
    menu.popup.addEventListener("mousedown", (event) => event.preventDefault());
    menu.button.addEventListener("click", () => (openMenu === index ? closeMenus() : showMenu(index, null)));
    menu.button.addEventListener("pointerenter", () => {
      if (openMenu >= 0 && openMenu !== index) showMenu(index, null);
    });
    menu.popup.addEventListener("click", (event) => {
      const item = event.target.closest("[role^=menuitem]");
      if (item) choose(item);
    });
  });
  // A press outside an open menu closes it and does nothing else.
  document.addEventListener("pointerdown", (event) => {
    if (openMenu < 0 || event.target.closest?.(".menu")) return;
    closeMenus();
    swallowed.add(event.pointerId);
    event.stopPropagation();
    event.preventDefault();
    const swallowClick = (click) => {
      click.stopPropagation();
      click.preventDefault();
    };
    document.addEventListener("click", swallowClick, {capture: true, once: true});
    setTimeout(() => document.removeEventListener("click", swallowClick, {capture: true}), 1000);
  }, {capture: true});
}

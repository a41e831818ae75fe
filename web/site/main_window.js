// SPDX-License-Identifier: MIT
// frmForma, the main window: the page's side of Controls, one function for
// each push of web/src/main_window.cpp (`controls`, handed to the engine
// module as it starts), its own widgets (Timer1, "Дальше", the focus),
// and the events that reach the game from the window as a whole: the
// focus moving, the keys, the window's size.
import {showAbout, listenToAbout} from "./about_window.js";
import {announce, wordsTaken, wordsWentOut} from "./announcer.js";
import {cellOf, focusCell, makeCells, nameCells, onBoard} from "./board_accessible.js";
import {boardChanged, paint, setBlocks} from "./board_pixels.js";
import {drawMarks, forgetHolds, listenToPresses, showFocusFrame, showOutline} from "./board_view.js";
import {dialogOpen, listenToDialogs, showHelp} from "./dialogs.js";
import {act, calling, engine, engineEnded} from "./engine.js";
import {keyOf, kNoKey, modifiersOf} from "./key_map.js";
import {describeLines, listAppend, listClear, listenToList} from "./list_view.js";
import {choosingFromMenu, closeMenuLeft, hideMenus, listenToMenus, menuKey, setNonStopChecked} from "./menus.js";
import {openWebAddress} from "./open_url.js";

const kFocus = window.tarlinaTables.focus;
const $ = (id) => document.getElementById(id);
const list = $("List1"), next = $("Command1");
let timer = 0;

// Pushed (SetTimerEnabled): Timer1 started (an interval above 0), its
// first tick a full interval from now, or stopped.
function setTimer(intervalMs) {
  clearInterval(timer);
  timer = intervalMs > 0 ? setInterval(() => act((m) => m._tarlina_timer_tick()), intervalMs) : 0;
}
// Pushed (SetNextEnabled).
function setNextEnabled(on) {
  next.disabled = !on;
}
// Pushed (MoveFocus): made when the call is over, so words said in the
// same call go first.
function moveFocus(target) {
  if (calling()) movedInCall = target;
  else focusOn(target);
}
// Pushed (Exit), "Выход": a page cannot close its tab, so the game says it ended.
function exitGame() {
  clearInterval(timer);
  timer = 0;
  forgetHolds();
  engineEnded();
  deferredFocus = null;
  hideMenus();
  $("stage").hidden = true;
  $("ended").hidden = false;
  $("restart").focus();
  // Said through the live region, which stays: a screen reader may say
  // nothing of a focus that lands in content shown in the same moment.
  announce($("endedText").textContent);
}

// The pushes, by the names web/src/main_window.cpp calls them.
export const controls = Object.freeze({
  boardChanged, listAppend, listClear, setTimer, setNextEnabled, setNonStopChecked, showFocusFrame, showOutline,
  moveFocus, showAbout, showHelp, openWebAddress, exitGame, announce,
});

// ---- After each call into the game. ----
let movedInCall = null; // where the game moved the focus in this call
// A screen reader speaks a focus move at once but a live region's words
// only after a short wait: with words to say, the move waits until they
// are queued (or until a key comes). A move from a menu's item is made at
// once, so the focus goes there straight from the menu.
export function afterCall() {
  const target = movedInCall;
  movedInCall = null;
  if (target !== null && wordsWentOut() && !choosingFromMenu()) deferFocus(target);
  else if (target !== null) focusOn(target);
  wordsTaken();
  settle();
}

function focusOn(target) {
  if (target === kFocus.Next) next.focus();
  else if (target === kFocus.List) list.focus();
  else if (target === kFocus.Board) focusCell()?.focus();
  closeMenuLeft();
}
// Long enough for the words to reach the screen reader's queue (it
// gathers a live region's changes for a tenth of a second), short against
// the words themselves.
const kFocusAfterWordsMs = 400;
let deferredFocus = null;
function deferFocus(target) {
  clearTimeout(deferredFocus?.timer);
  deferredFocus = {target, timer: setTimeout(applyDeferredFocus, kFocusAfterWordsMs)};
  document.documentElement.dataset.focusPending = "true";
}
function applyDeferredFocus() {
  if (!deferredFocus) return;
  clearTimeout(deferredFocus.timer);
  const {target} = deferredFocus;
  deferredFocus = null;
  delete document.documentElement.dataset.focusPending;
  act(() => focusOn(target));
}

const focusReports = []; // focus moves made while a call runs, reported after it
export function settle() {
  while (engine() && focusReports.length) {
    const [target, byKeyboard] = focusReports.shift();
    act((m) => m._tarlina_focus(target, byKeyboard ? 1 : 0));
  }
  nameCells(paint());
  describeLines();
}
function settleUnlessCalling() {
  if (!calling()) settle();
}

// ---- Focus: every move is reported, with whether Tab made it. ----
export function focusTarget(element) {
  if (onBoard(element)) return kFocus.Board;
  if (element === list) return kFocus.List;
  if (element === next) return kFocus.Next;
  return kFocus.Other;
}
let tabbing = false;
function listenToFocus() {
  document.addEventListener("focusin", (event) => {
    const cell = cellOf(event.target);
    // The board's focus is the game's cell, whichever cell was clicked.
    if (cell && cell !== focusCell()) {
      focusCell().focus();
      return;
    }
    focusReports.push([focusTarget(event.target), tabbing]);
    settleUnlessCalling();
  });
  document.addEventListener("keyup", (event) => {
    if (event.key === "Tab") tabbing = false;
  });
}

// ---- Keys: the menus' first, then the game's. ----
function listenToKeys() {
  // A key pressed while a focus move waits makes the move at once, and then
  // goes to the game as usual (which follows the game's focus).
  document.addEventListener("keydown", (event) => {
    if (!deferredFocus) return;
    applyDeferredFocus();
    // Space or Enter aimed at the old place press "Дальше" when the focus
    // has come to it, as they would had it been there already.
    if ((event.key === " " || event.key === "Enter") && document.activeElement === next && event.target !== next
        && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      event.stopPropagation();
      next.click();
    }
  }, {capture: true});
  document.addEventListener("keydown", (event) => {
    if (event.key === "Tab") tabbing = true;
    // F1 stays the page's while a window is open: no browser help over it.
    if (dialogOpen() && event.key === "F1") event.preventDefault();
    const m = engine();
    if (!m || dialogOpen() || event.defaultPrevented) return;
    if (menuKey(event, m)) {
      event.preventDefault();
      return;
    }
    const key = keyOf(event);
    if (key !== kNoKey && act((game) => game._tarlina_key(key, modifiersOf(event)))) event.preventDefault();
  });
}

// ---- The window's size: the page follows it (the first scaling ran in the head). ----
function rescale() {
  setBlocks(window.tarlinaScale().blocks);
  settleUnlessCalling();
  drawMarks();
}
function listenToSize() {
  window.addEventListener("resize", rescale);
  // Also when the viewport changes without a resize event (an emulated screen).
  new ResizeObserver(rescale).observe(document.documentElement);
  // And when the device pixel ratio changes at the same size (the window
  // moved to another screen, a phone's display zoom), which fires neither:
  // a query for the ratio as it is, asked anew after each change.
  const followRatio = () => matchMedia(`(resolution: ${devicePixelRatio || 1}dppx)`).addEventListener("change", () => {
    rescale();
    followRatio();
  }, {once: true});
  followRatio();
}

// Everything but the first frame: the board's cells, and every listener.
export function setUpMainWindow() {
  makeCells();
  listenToList();
  listenToSize();
  listenToFocus();
  listenToPresses();
  listenToMenus();
  listenToKeys();
  next.addEventListener("click", () => act((m) => m._tarlina_next_click()));
  listenToDialogs();
  listenToAbout();
  $("restart").addEventListener("click", () => location.reload());
}

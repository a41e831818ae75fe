// SPDX-License-Identifier: MIT
// pPole, the board, beside its pixels (board_pixels.js): the marks over it
// in whole device pixels (the focus frame and the matched cards'
// outlines), and the mouse and touch presses on it.
import {onBoard, rove, rovingCell} from "./board_accessible.js";
import {act, engine} from "./engine.js";
import {pressTakenByMenu} from "./menus.js";

const T = window.tarlinaTables;
const {width: kBoardWidth, height: kBoardHeight} = T.board;
const kButtons = T.buttons;
const canvas = document.getElementById("board"), marks = document.getElementById("marks");
const grid = document.getElementById("cells");

// ---- The marks over the board, in whole device pixels. ----
let frameShown = false;
let outlined = [];

// Pushed (ShowFocusFrame): the game's focus cell, its frame shown or not.
export function showFocusFrame(column, row, shown) {
  frameShown = shown;
  rove(column, row);
  drawMarks();
}
// Pushed (ShowOutline): the matched cards to outline, as column, row pairs.
export function showOutline(pairs) {
  outlined = [];
  for (let n = 0; n + 1 < pairs.length; n += 2) outlined.push({column: pairs[n], row: pairs[n + 1]});
  drawMarks();
}

// Device pixels per board pixel: the canvas's size on the screen.
function markScale() {
  return (canvas.getBoundingClientRect().width * (devicePixelRatio || 1)) / kBoardWidth;
}
export function drawMarks() {
  const m = engine();
  if (!m) return;
  const scale = markScale();
  const width = Math.round(kBoardWidth * scale), height = Math.round(kBoardHeight * scale);
  if (marks.width !== width || marks.height !== height) {
    marks.width = width;
    marks.height = height;
  }
  // One canvas pixel to a device pixel, from the board's corner: the
  // canvas's size in the board's own CSS pixels (scaled or not) times the
  // part of the board's device pixels it covers.
  const boardWidth = parseFloat(getComputedStyle(canvas).width);
  const size = `${(boardWidth * width) / (kBoardWidth * scale)}px ${(boardWidth * height) / (kBoardWidth * scale)}px`;
  if (marks.dataset.size !== size) {
    marks.dataset.size = size;
    [marks.style.width, marks.style.height] = size.split(" ");
  }
  const pen = marks.getContext("2d");
  pen.clearRect(0, 0, width, height);
  const draw = (kind, {column, row}) => {
    const at = m._tarlina_mark_bands(kind, column, row, scale) >> 2;
    const bands = m.HEAP32;
    for (let n = 0; n < bands[at]; ++n) {
      const [x, y, w, h, red, green, blue] = bands.subarray(at + 1 + 7 * n, at + 8 + 7 * n);
      pen.fillStyle = `rgb(${red}, ${green}, ${blue})`;
      pen.fillRect(x, y, w, h);
    }
  };
  for (const cell of outlined) draw(1, cell);
  if (frameShown) draw(0, rovingCell());
}

// ---- Mouse and touch on the board. ----
// Board pixels from a position on the page; fractional on scaled screens.
function boardPoint(event) {
  const rect = canvas.getBoundingClientRect();
  return [((event.clientX - rect.left) * kBoardWidth) / rect.width,
    ((event.clientY - rect.top) * kBoardHeight) / rect.height];
}
const kMouseButtons = [kButtons.left, kButtons.middle, kButtons.right]; // by PointerEvent.button
const buttonOf = (event) => (event.pointerType === "touch" ? kButtons.touch : kMouseButtons[event.button]);
const kButtonBits = [1, 4, 2]; // PointerEvent.buttons bits, by PointerEvent.button
const holds = new Map(); // a touch's long-press timer, by pointer
const forgetHold = (pointer) => {
  clearTimeout(holds.get(pointer));
  holds.delete(pointer);
};
// Every touch's long press given up ("Выход").
export function forgetHolds() {
  for (const pointer of holds.keys()) forgetHold(pointer);
}
const down = (event, button) =>
  act((m) => m._tarlina_pointer_down(event.pointerId, button, ...boardPoint(event), event.timeStamp));
const up = (event, button) =>
  act((m) => m._tarlina_pointer_up(event.pointerId, button, ...boardPoint(event), event.timeStamp));

// A press on the board is one over its cells, wherever the browser sends
// it: a touch near the board's edge may be handed to the nearest button
// ("Дальше" lies right under the board on a phone), but what lies under
// the finger decides.
const overBoard = (event) => onBoard(event.target) || onBoard(document.elementFromPoint(event.clientX, event.clientY));

export function listenToPresses() {
  document.addEventListener("contextmenu", (event) => {
    if (overBoard(event)) event.preventDefault();
  });
  document.addEventListener("pointerdown", (event) => {
    const button = buttonOf(event);
    if (!engine() || button === undefined || !overBoard(event)) return;
    // The board keeps the pointer, so its release reaches the game wherever
    // it happens, as on the desktop, also outside the window, and no button
    // the press was handed to sees a click.
    grid.setPointerCapture(event.pointerId);
    down(event, button);
    if (button === kButtons.touch) {
      const pointer = event.pointerId;
      forgetHold(pointer);
      holds.set(pointer, setTimeout(() => {
        holds.delete(pointer);
        act((m) => m._tarlina_pointer_held(pointer, performance.now()));
      }, T.longPressMs));
    }
  });
  // A second mouse button pressed or released while another is held.
  window.addEventListener("pointermove", (event) => {
    if (!engine() || event.pointerType === "touch" || event.button < 0 || kMouseButtons[event.button] === undefined) return;
    if (pressTakenByMenu(event.pointerId)) return;
    if (event.buttons & kButtonBits[event.button]) {
      if (onBoard(event.target)) down(event, kMouseButtons[event.button]);
    } else {
      up(event, kMouseButtons[event.button]);
    }
  });
  window.addEventListener("pointerup", (event) => {
    if (pressTakenByMenu(event.pointerId, true)) return;
    const button = buttonOf(event);
    if (event.pointerType === "touch") forgetHold(event.pointerId);
    if (button !== undefined) up(event, button);
  });
  window.addEventListener("pointercancel", (event) => {
    pressTakenByMenu(event.pointerId, true);
    forgetHold(event.pointerId);
    act((m) => m._tarlina_pointer_cancel(event.pointerId));
  });
}

// SPDX-License-Identifier: MIT
// The board for screen readers: its twenty cells over the board's canvas,
// each named by the game, the game's focus cell the one Tab reaches. A
// list box of cells, not a grid: each cell's name says its row and column
// already, and a screen reader adds a table's own (its
// size, a whole row on entry, "столбец 2" after each cell) to a grid's
// cells. The cells are made once the first frame is on the screen.
import {engine} from "./engine.js";

const {pitch: kCellPitch, columns: kColumns, rows: kRows} = window.tarlinaTables.board;
const grid = document.getElementById("cells");
const cells = [];
let roving = {column: 0, row: 0}; // the game's focus cell
let namesStale = true; // the board was first painted before the cells were made

export function makeCells() {
  for (let row = 0; row < kRows; ++row) {
    for (let column = 0; column < kColumns; ++column) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "option");
      cell.id = `cell-${column}-${row}`;
      const focused = column === roving.column && row === roving.row;
      cell.tabIndex = focused ? 0 : -1;
      // Every cell is selected, always: a screen reader then adds no «не
      // выбрано» to a cell's name. Selecting the focused cell as the focus
      // moves would not do: the reader may present the newly focused cell
      // before it has heard that it became selected.
      cell.setAttribute("aria-selected", "true");
      // In the window's pixels (page.css), as the board is laid out.
      cell.style.left = `calc(${kCellPitch * column} * var(--px))`;
      cell.style.top = `calc(${kCellPitch * row} * var(--px))`;
      cell.dataset.column = String(column);
      cell.dataset.row = String(row);
      grid.appendChild(cell);
      cells.push(cell);
    }
  }
}

export const onBoard = (element) => grid.contains(element);
// The board's cell an element is, or lies in; null for none.
export const cellOf = (element) => (grid.contains(element) ? element.closest("[role=option]") : null);
export const rovingCell = () => roving;
// The cell the board's focus belongs on.
export const focusCell = () => cells[roving.row * kColumns + roving.column];

// The game's focus cell moved: the cell Tab reaches, and the focus, when
// the board has it.
export function rove(column, row) {
  roving = {column, row};
  const cell = focusCell();
  if (!cell) return;
  for (const other of cells) other.tabIndex = -1;
  cell.tabIndex = 0;
  if (grid.contains(document.activeElement) && document.activeElement !== cell) cell.focus();
}

// The cells' names as the game says them, after the board was painted anew.
export function nameCells(painted) {
  const m = engine();
  if (!m || !cells.length || !(painted || namesStale)) return;
  namesStale = false;
  for (const cell of cells) cell.setAttribute("aria-label", m.UTF8ToString(m._tarlina_cell_name(+cell.dataset.column, +cell.dataset.row)));
}

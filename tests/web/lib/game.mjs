// SPDX-License-Identifier: MIT
// What the web tests share: the built site, the strip decoded here (not by
// the browser), and ways to read the page's board, cells and controls.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {readPng} from "./png.mjs";
import {tables} from "./tables.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../../..");
export const siteDir = fs.realpathSync(process.env.TARLINA_WEB_SITE || path.join(root, "build-web/site"));
// The same page over an engine whose site address is no web address.
export const notAWebAddressDir = fs.realpathSync(path.join(siteDir, "../not-a-web-address/site"));

export const kCardSize = 80, kCellPitch = 81, kColumns = 5, kRows = 4, kBoardWidth = 403, kBoardHeight = 324;
export const kBackground = [240, 240, 240, 255];

export const strip = readPng(fs.readFileSync(path.join(root, "assets/cards.png")));

// An 80 x 80 RGBA picture: card k of the strip, or the cell (c, r) of a board.
export function cardFromStrip(card) {
  return cut(strip, kCardSize * card, 0);
}
export function cellOf(board, column, row) {
  return cut(board, kCellPitch * column, kCellPitch * row);
}
// The board is 403 pixels wide, so its last column shows 79 of a card's 80;
// what lies outside the picture reads as transparent black.
function cut(picture, left, top) {
  const out = Buffer.alloc(kCardSize * kCardSize * 4);
  const width = Math.min(kCardSize, picture.width - left), height = Math.min(kCardSize, picture.height - top);
  for (let y = 0; y < height; ++y)
    picture.data.copy(out, y * kCardSize * 4, ((top + y) * picture.width + left) * 4, ((top + y) * picture.width + left + width) * 4);
  return out;
}

// An 80 x 80 picture as the board shows it in a cell of the given column.
export function asShownIn(card, column) {
  const out = Buffer.from(card);
  const width = Math.min(kCardSize, kBoardWidth - kCellPitch * column);
  for (let y = 0; y < kCardSize; ++y) out.fill(0, (y * kCardSize + width) * 4, (y + 1) * kCardSize * 4);
  return out;
}

// A quarter turn of an 80 x 80 picture, clockwise or counter-clockwise as
// seen on the screen.
export function turned(card, clockwise) {
  const out = Buffer.alloc(card.length);
  const last = kCardSize - 1;
  for (let y = 0; y < kCardSize; ++y)
    for (let x = 0; x < kCardSize; ++x) {
      const [tx, ty] = clockwise ? [last - y, x] : [y, last - x];
      card.copy(out, (ty * kCardSize + tx) * 4, (y * kCardSize + x) * 4, (y * kCardSize + x + 1) * 4);
    }
  return out;
}

export function isBackground(cell) {
  for (let i = 0; i < cell.length; i += 4) {
    if (cell[i + 3] === 0) continue; // outside the board
    if (cell[i] !== kBackground[0] || cell[i + 1] !== kBackground[1] || cell[i + 2] !== kBackground[2]) return false;
  }
  return true;
}

export async function openGame(browser, url, viewport = {width: 800, height: 480}) {
  const page = await browser.newPage(viewport);
  await page.goto(url);
  await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: "the laid-out board"});
  return page;
}

// The board's pixels as the page holds them: the canvas holds each as a
// square of a whole number of canvas pixels, read here at its corner.
export async function boardPixels(page) {
  const base64 = await page.evaluate((width, height) => {
    const canvas = document.getElementById("board");
    const blocks = canvas.width / width;
    if (canvas.height !== height * blocks || blocks !== Math.round(blocks)) throw new Error(`the canvas is ${canvas.width} x ${canvas.height}`);
    const all = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const bytes = new Uint8Array(width * height * 4);
    for (let y = 0; y < height; ++y)
      for (let x = 0; x < width; ++x) bytes.set(all.subarray(((y * canvas.width + x) * blocks) * 4, ((y * canvas.width + x) * blocks) * 4 + 4), (y * width + x) * 4);
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, kBoardWidth, kBoardHeight);
  return {width: kBoardWidth, height: kBoardHeight, data: Buffer.from(base64, "base64")};
}

// Where board pixel (x, y) lies in the viewport, in CSS pixels.
export async function boardPoint(page, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById("board").getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return [rect.left + ((x + 0.5) * rect.width) / kBoardWidth, rect.top + ((y + 0.5) * rect.height) / kBoardHeight];
}
export const cellMiddle = (page, column, row) =>
  boardPoint(page, kCellPitch * column + kCardSize / 2, kCellPitch * row + kCardSize / 2);

// The middle of an element, in CSS pixels of the viewport.
export async function middleOf(page, id) {
  return page.evaluate((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, id);
}
export async function clickOn(page, id) {
  const [x, y] = await middleOf(page, id);
  await page.click(x, y);
}
// A menu item chosen with the mouse: the menu, then the item.
export async function choose(page, menu, item) {
  await clickOn(page, menu);
  await page.waitFor(`!document.getElementById(${JSON.stringify(item)}).closest("[role=menu]").hidden`);
  await clickOn(page, item);
}

export const listLines = (page) => page.evaluate(() => [...document.querySelectorAll("#List1 > li")].map((li) => li.textContent));

// The board's cells in the accessibility tree (the options of the list box
// named "Поле"), in document order, by their names.
export async function accessibleCells(page) {
  await page.send("Accessibility.enable");
  const {nodes} = await page.send("Accessibility.getFullAXTree");
  return boardCells(nodes).map((node) => node.name?.value ?? "");
}
export function boardCells(nodes) {
  const board = nodes.find((node) => node.role?.value === "listbox" && node.name?.value === "Поле");
  const own = new Set(board?.childIds ?? []);
  return nodes.filter((node) => own.has(node.nodeId) && node.role?.value === "option");
}

// "Ряд 1, столбец 2: слева …, сверху …, справа …, снизу …" or "…: пусто".
export function parseCellName(name) {
  const match = /^(\d), (\d), (?:(пусто)|слева (.+), сверху (.+), справа (.+), снизу (.+))$/.exec(name);
  if (!match) throw new Error(`not a cell name: ${name}`);
  return {row: +match[1] - 1, column: +match[2] - 1, empty: !!match[3], sides: match[3] ? null : match.slice(4, 8)};
}

// ---- The marks over the board, read from the marks canvas in its own
// device pixels: the frame's bands are black 1, white 2, black 1 at a
// card's edge, the outline's the same in yellow 5 pixels further in (one
// unit per whole device pixel of the board's scale). ----
export async function markPixels(page) {
  // As base64, which every driver carries quickly, not as a list of numbers.
  const {width, height, base64} = await page.evaluate(() => {
    const marks = document.getElementById("marks");
    const data = marks.getContext("2d").getImageData(0, 0, marks.width, marks.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return {width: marks.width, height: marks.height, base64: btoa(text)};
  });
  return {width, height, data: Buffer.from(base64, "base64")};
}
function markColour(marks, x, y) {
  const at = (y * marks.width + x) * 4;
  return [...marks.data.subarray(at, at + 4)];
}
// The colour a mark shows `inset` units inside the top edge of cell (c, r), in its middle.
export function markAt(marks, column, row, inset) {
  const scale = marks.width / kBoardWidth, unit = Math.max(1, Math.round(scale));
  return markColour(marks, Math.round((kCellPitch * column + kCardSize / 2) * scale), Math.round(kCellPitch * row * scale) + inset * unit);
}
const isColour = (pixel, rgb) => pixel[3] === 255 && rgb.every((v, n) => pixel[n] === v);
export const kYellow = [255, 255, 0], kWhite = [255, 255, 255], kBlack = [0, 0, 0];
// The cells the outline marks, as [column, row].
export async function outlinedCells(page) {
  const marks = await markPixels(page);
  const out = [];
  for (let r = 0; r < kRows; ++r)
    for (let c = 0; c < kColumns; ++c)
      if (isColour(markAt(marks, c, r, 5), kBlack) && isColour(markAt(marks, c, r, 6), kYellow)
          && isColour(markAt(marks, c, r, 7), kYellow) && isColour(markAt(marks, c, r, 8), kBlack)) out.push([c, r]);
  return out;
}
// The cells the focus frame marks, as [column, row].
export async function framedCells(page) {
  const marks = await markPixels(page);
  const out = [];
  for (let r = 0; r < kRows; ++r)
    for (let c = 0; c < kColumns; ++c)
      if (isColour(markAt(marks, c, r, 0), kBlack) && isColour(markAt(marks, c, r, 1), kWhite)
          && isColour(markAt(marks, c, r, 2), kWhite) && isColour(markAt(marks, c, r, 3), kBlack)) out.push([c, r]);
  return out;
}

// The card and its angle (counter-clockwise, in degrees) in every cell of a
// board, told from the pixels against the strip; null for an empty cell.
export function cardsOnBoard(board) {
  const pictures = [];
  for (let card = 0; card < 20; ++card) {
    let picture = cardFromStrip(card);
    for (const angle of [0, 90, 180, 270]) {
      pictures.push({card, angle, picture});
      picture = turned(picture, false);
    }
  }
  const out = [];
  for (let r = 0; r < kRows; ++r)
    for (let c = 0; c < kColumns; ++c) {
      const cell = cellOf(board, c, r);
      const found = pictures.find(({picture}) => cell.equals(asShownIn(picture, c)));
      out.push(found ? {card: found.card, angle: found.angle} : null);
    }
  return out;
}

// ---- Checks the page's tests share, in Chromium and in every engine. ----
// The cell (c, r) of a board shows the 80 x 80 picture, as far as the board reaches.
export const cellShows = (board, column, row, card, what) =>
  assert.ok(cellOf(board, column, row).equals(asShownIn(card, column)), what);

// A right click on the start-up board's cell (2, 1) turns its card a
// quarter counter-clockwise, two left clicks then one quarter clockwise of
// where it began. Returns the cell's middle.
export async function checkMouseTurns(page) {
  const card = cardFromStrip(7);
  const [x, y] = await cellMiddle(page, 2, 1);
  await page.click(x, y, "right");
  cellShows(await boardPixels(page), 2, 1, turned(card, false), "a quarter counter-clockwise");
  await page.click(x, y, "left");
  await page.click(x, y, "left");
  cellShows(await boardPixels(page), 2, 1, turned(card, true), "two clockwise quarters back, one on");
  return [x, y];
}

// The About window, open: its title and lines as the engine's table has
// them, and modal: a click on the board behind it turns nothing.
export async function checkAboutShown(page) {
  const about = await page.evaluate(() => ({
    open: document.getElementById("Oprog").open, modal: document.getElementById("Oprog").matches(":modal"),
    title: document.getElementById("OprogTitle").textContent,
    lines: [...document.querySelectorAll("#OprogClient > .line")].map((line) => line.textContent),
  }));
  assert.deepEqual(about, {open: true, modal: true, title: tables.about.title, lines: tables.about.lines});
  const before = await boardPixels(page);
  const [x, y] = await cellMiddle(page, 0, 3);
  await page.click(x, y, "left");
  assert.ok((await boardPixels(page)).data.equals(before.data), "the board behind the About window takes no input");
}

// SPDX-License-Identifier: MIT
// A change of the device pixel ratio at the same CSS size (a window moved
// to another screen, a phone's display zoom) lays the page out anew, as a
// resize does: the page then looks as one opened at the new ratio, its
// board in whole device pixels. Firefox, over WebDriver BiDi, changes only
// the ratio and tells the page as a real screen would (Chromium's emulated
// device metrics change the ratio without telling the page anything: no
// resize, no media query's change, no resize of device pixels).
import assert from "node:assert/strict";
import {after, before, test} from "node:test";
import {isDeepStrictEqual} from "node:util";
import {launch, missing, openGameIn} from "./lib/engines.mjs";
import {boardPixels, siteDir} from "./lib/game.mjs";
import {readPng} from "./lib/png.mjs";
import {serve} from "./lib/server.mjs";

const skip = missing("firefox") || false;
let browser, server;
before(async () => {
  if (skip) return;
  server = await serve({"/": siteDir});
  browser = await launch("firefox");
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// What the layout shows: the layout's name, the board's canvas, its box in
// device pixels, how it is scaled, the marks' canvas and the frame on it.
async function layoutOf(page) {
  return page.evaluate(() => {
    const board = document.getElementById("board"), marks = document.getElementById("marks");
    const r = board.getBoundingClientRect(), ratio = devicePixelRatio;
    const list = document.getElementById("List1").getBoundingClientRect();
    return {
      name: document.documentElement.className, ratio, canvas: [board.width, board.height],
      box: [r.left, r.top, r.width, r.height].map((v) => Math.round(v * ratio * 100) / 100),
      list: [list.left, list.top, list.width, list.height].map((v) => Math.round(v * ratio * 100) / 100),
      rendering: getComputedStyle(board).imageRendering, marks: [marks.width, marks.height, digest(marks)],
    };
    // The marks' pixels in a number: the same frame drawn the same way.
    function digest(canvas) {
      const words = new Uint32Array(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.buffer);
      let hash = 2166136261;
      for (let n = 0; n < words.length; ++n) if (words[n]) hash = Math.imul(hash ^ words[n] ^ n, 16777619) >>> 0;
      return hash;
    }
  });
}

// Device pixels of the board on the screen that differ from their board
// pixel, where the board is shown a whole number of device pixels to a pixel.
async function unevenOnScreen(page) {
  // The board alone: the marks over it are hidden for the picture.
  await page.evaluate(() => (document.getElementById("marks").style.visibility = "hidden"));
  const shot = readPng(await page.screenshot());
  await page.evaluate(() => (document.getElementById("marks").style.visibility = ""));
  const board = await boardPixels(page);
  const [left, top, width] = await page.evaluate(() => {
    const r = document.getElementById("board").getBoundingClientRect();
    return [r.left, r.top, r.width].map((v) => Math.round(v * devicePixelRatio));
  });
  const blocks = width / 403;
  assert.ok(Number.isInteger(blocks), `the board ${width} device pixels wide`);
  let wrong = 0;
  for (let y = 0; y < 324 * blocks; ++y)
    for (let x = 0; x < width; ++x) {
      const s = ((top + y) * shot.width + left + x) * 4, b = (Math.floor(y / blocks) * 403 + Math.floor(x / blocks)) * 4;
      for (let c = 0; c < 3; ++c) if (shot.data[s + c] !== board.data[b + c]) ++wrong;
    }
  return wrong;
}

async function withGame(viewport, body) {
  const page = await openGameIn(browser, server.url, viewport);
  try {
    await body(page);
    assert.deepEqual(page.errors, [], "no errors in the page");
  } finally {
    await page.close();
  }
}

// A phone's display zoom, and a window moved to a screen of 1.5 device
// pixels per CSS pixel (where the wide layout goes from one to two device
// pixels per board pixel).
const kChanges = [
  {width: 360, height: 740, from: 2, to: 2.625, mobile: true, blocks: [2, 3]},
  {width: 1024, height: 700, from: 1, to: 1.5, mobile: false, blocks: [1, 1], whole: true},
];
for (const {width, height, from, to, mobile, blocks, whole} of kChanges)
  test(`${width} x ${height}: from ${from} to ${to} device pixels per CSS pixel the page lays out as if opened so`, {skip}, () =>
    withGame({width, height, deviceScaleFactor: from, mobile}, async (page) => {
      // The focus frame on the board, so the marks have something to show.
      await page.evaluate(() => document.getElementById("cell-0-0").focus());
      await page.key("ArrowRight");
      const before = await layoutOf(page);
      assert.equal(before.canvas[0], 403 * blocks[0]);
      assert.notEqual(before.marks[2], 2166136261, "the frame drawn");

      const fresh = await openGameIn(browser, server.url, {width, height, deviceScaleFactor: to, mobile});
      let expected;
      try {
        await fresh.evaluate(() => document.getElementById("cell-0-0").focus());
        await fresh.key("ArrowRight");
        expected = await layoutOf(fresh);
      } finally {
        await fresh.close();
      }
      assert.notDeepEqual(expected.box, before.box, "the new ratio asks for another layout");

      await page.setViewport({width, height, deviceScaleFactor: to, mobile});
      // The page lays out anew when it hears of the change: until then
      // (or for ten seconds) the old layout may still show.
      let after;
      for (const end = Date.now() + 10000; ;) {
        after = await layoutOf(page);
        if (isDeepStrictEqual(after, expected) || Date.now() > end) break;
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.deepEqual(after, expected, "laid out as a page opened at the new ratio");
      if (whole) assert.equal(await unevenOnScreen(page), 0, "device pixels that differ from their board pixel");
    }));

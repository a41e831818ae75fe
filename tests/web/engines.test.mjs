// SPDX-License-Identifier: MIT
// The core of the game test in each of the three browser engines Debian
// has, Chromium, Firefox and WebKitGTK (lib/engines.mjs): the start-up
// picture at a scale of two, a step-by-step and a non-stop spread against
// tarlina-deal, turns by mouse and touch, the About window, the keys and
// the phone layout. game.test.mjs goes into every detail in Chromium; this
// file shows that the page works the same in every engine, and that what
// the player sees is alike: the list's lines and edge, the disabled
// "Дальше", the About window's edge, the help's face and edge.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {after, before, describe, test} from "node:test";
import {kEngines, launch, missing, openGameIn} from "./lib/engines.mjs";
import {
  boardPixels, boardPoint, cardFromStrip, cardsOnBoard, cellMiddle, cellShows, checkAboutShown, checkMouseTurns, choose,
  clickOn, framedCells, kColumns, kRows, listLines, siteDir, turned,
} from "./lib/game.mjs";
import {readPng} from "./lib/png.mjs";
import {serve} from "./lib/server.mjs";
import {tables} from "./lib/tables.mjs";

const nextDisabled = (page) => page.evaluate(`document.getElementById("Command1").disabled`);
const ready = "document.documentElement.dataset.ready === 'true'";

// The deal tarlina-deal makes for a seed: the list and the board's rows of
// card:angle.
function dealOf(seed) {
  const [listed, rows] = execFileSync(process.env.TARLINA_DEAL, ["--seed", String(seed)], {encoding: "utf8"}).split("--\n");
  return {list: listed.trimEnd().split("\n"), rows: rows.trimEnd().split("\n")};
}
async function dealShown(page) {
  const cards = cardsOnBoard(await boardPixels(page));
  const rows = [];
  for (let r = 0; r < kRows; ++r)
    rows.push(cards.slice(r * kColumns, (r + 1) * kColumns).map((cell) => (cell ? `${cell.card}:${cell.angle}` : "-")).join(" "));
  return {list: await listLines(page), rows};
}

// What each engine showed, for the test that compares them, and the width
// of the help's first line of text, which engines round a little apart.
const seen = new Map();
const helpLines = new Map();

// Around a modal window only its backdrop: the page as it was, a little
// darker, in a band four pixels wide on every side (where an engine draws
// its focus ring). The pixels that are not, as text.
function aroundIsBackdrop(under, shot, [x, y, w, h]) {
  const rgb = (png, px, py) => [...png.data.subarray((py * png.width + px) * 4, (py * png.width + px) * 4 + 3)];
  const wrong = [];
  for (let d = 1; d <= 4; ++d)
    for (const [px, py] of [[x - d, y + (h >> 1)], [x + w - 1 + d, y + (h >> 1)], [x + (w >> 1), y - d], [x + (w >> 1), y + h - 1 + d]]) {
      const shown = rgb(shot, px, py), dimmed = rgb(under, px, py).map((v) => Math.round(v * 0.85));
      if (shown.some((v, k) => Math.abs(v - dimmed[k]) > 3)) wrong.push(`${px},${py}: ${shown} for ${dimmed}`);
    }
  return wrong;
}

// The three engines side by side: their tests wait mostly on the page's
// timers, so they share the cores well.
describe("three engines", {concurrency: kEngines.length}, () => {
for (const engine of kEngines) {
  const skip = missing(engine) || false;
  describe(engine, {skip, concurrency: 1}, () => {
    let browser, server;
    before(async () => {
      server = await serve({"/": siteDir});
      browser = await launch(engine);
    });
    after(async () => {
      await browser?.close();
      await server?.close();
    });
    async function withGame(viewport, query, body) {
      const page = await openGameIn(browser, `${server.url}${query}`, viewport);
      try {
        await body(page);
        assert.deepEqual(page.errors, [], "no errors in the page");
      } finally {
        await page.close();
      }
    }

    test("the start-up picture at a scale of two: the deck in card order, every board pixel two by two device pixels", () =>
      withGame({width: 1280, height: 760}, "", async (page) => {
        const board = await boardPixels(page);
        for (let r = 0; r < kRows; ++r)
          for (let c = 0; c < kColumns; ++c) cellShows(board, c, r, cardFromStrip(5 * r + c), `cell ${c},${r}`);
        // What the screen shows, in device pixels, with no marks over the board.
        const box = await page.evaluate(() => {
          const rect = (id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * devicePixelRatio));
          };
          document.getElementById("marks").style.visibility = "hidden";
          return {board: rect("board"), next: rect("Command1"), list: rect("List1")};
        });
        const screen = async () => {
          const shot = readPng(await page.screenshot());
          return (x, y) => [...shot.data.subarray((y * shot.width + x) * 4, (y * shot.width + x) * 4 + 3)].join(",");
        };
        let pixel = await screen();
        const [left, top, width] = box.board;
        assert.equal(width, 2 * 403, "two device pixels per board pixel");
        let wrong = 0;
        for (let y = 0; y < 2 * 324; ++y)
          for (let x = 0; x < width; ++x) {
            const b = ((y >> 1) * 403 + (x >> 1)) * 4;
            if (pixel(left + x, top + y) !== [...board.data.subarray(b, b + 3)].join(",")) ++wrong;
          }
        assert.equal(wrong, 0, "device pixels that differ from their board pixel");
        // "Дальше", disabled until a question is asked: its face, its border
        // and its caption's darkest grey.
        const [nx, ny, nw, nh] = box.next;
        let caption = 255;
        for (let y = ny + 4; y < ny + nh - 4; ++y)
          for (let x = nx + 4; x < nx + nw - 4; ++x) caption = Math.min(caption, +pixel(x, y).split(",")[0]);
        const next = {face: pixel(nx + 3, ny + 3), border: pixel(nx, ny + (nh >> 1)), caption};
        // The question's line selected: its band, down the list's right
        // part, where no text is, is the line's height.
        await page.key("3", {ctrl: true});
        const [lx, ly] = await page.evaluate(() => {
          const r = document.querySelector("#List1 > li").getBoundingClientRect();
          return [r.left + 5, r.top + r.height / 2];
        });
        await page.click(lx, ly);
        await page.evaluate(() => document.getElementById("List1").blur());
        pixel = await screen();
        const [listLeft, listTop, listWidth] = box.list;
        let line = 0;
        for (let y = listTop; y < listTop + 100; ++y) if (pixel(listLeft + listWidth - 12, y) === "0,0,128") ++line;
        // The list's sunken edge, side by side: left, top, right, bottom.
        const listHeight = box.list[3];
        const listEdge = [
          pixel(listLeft + 1, listTop + (listHeight >> 1)), pixel(listLeft + (listWidth >> 1), listTop + 1),
          pixel(listLeft + listWidth - 2, listTop + (listHeight >> 1)), pixel(listLeft + (listWidth >> 1), listTop + listHeight - 2),
        ];
        seen.set(engine, {...seen.get(engine), line, next, listEdge});
        assert.equal(line, 2 * 12, `a list line 12 pixels high, at a scale of two: the list at ${box.list}`);
      }));

    test("step by step, ?seed=7 deals what tarlina-deal --seed 7 deals", {skip: !process.env.TARLINA_DEAL && "TARLINA_DEAL is not set"},
      () => withGame(undefined, "?seed=7", async (page) => {
        await page.key("t", {ctrl: true});
        assert.equal(await page.evaluate(`document.getElementById("MenuNonStop").getAttribute("aria-checked")`), "false");
        await page.key("3", {ctrl: true});
        assert.equal(await nextDisabled(page), false, "Дальше enabled in a step-by-step spread");
        let presses = 0;
        while (!(await nextDisabled(page))) {
          await clickOn(page, "Command1");
          ++presses;
        }
        assert.equal(presses, 18);
        assert.deepEqual(await dealShown(page), dealOf(7));
      }));

    test("non-stop, ?seed=52 deals what tarlina-deal --seed 52 deals", {skip: !process.env.TARLINA_DEAL && "TARLINA_DEAL is not set"},
      () => withGame(undefined, "?seed=52", async (page) => {
        await choose(page, "Menu", "MenuLevel2");
        await page.waitFor(`document.querySelectorAll("#cells [aria-label$='пусто']").length === 0`,
          {timeout: 60000, what: "twenty ticks"});
        assert.equal(await nextDisabled(page), true);
        assert.deepEqual(await dealShown(page), dealOf(52));
      }));

    test("a right click turns counter-clockwise, a left one clockwise, a tap clockwise, a long press back", () =>
      withGame(undefined, "", async (page) => {
        await checkMouseTurns(page);
        const other = cardFromStrip(13); // cell (3, 2)
        const [tx, ty] = await cellMiddle(page, 3, 2);
        await page.touch(tx, ty, 20);
        cellShows(await boardPixels(page), 3, 2, turned(other, true), "a tap");
        await page.touch(tx, ty, 900);
        cellShows(await boardPixels(page), 3, 2, other, "a long press turns it back");
      }));

    test("the About window opens from its menu with its texts, modal, its raised edge and no focus ring, and closes with Enter", () =>
      withGame(undefined, "", async (page) => {
        const under = readPng(await page.screenshot());
        await choose(page, "Help", "HelpAbout");
        await checkAboutShown(page);
        const shot = readPng(await page.screenshot());
        const rgb = (png, x, y) => [...png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3)];
        const [x, y, w, h] = await page.evaluate(() => {
          const r = document.getElementById("OprogFrame").getBoundingClientRect();
          return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * devicePixelRatio));
        });
        assert.deepEqual(aroundIsBackdrop(under, shot, [x, y, w, h]), [], "pixels around the About window that are not its backdrop");
        const pixel = (px, py) => rgb(shot, px, py).join(",");
        const aboutEdge = [
          pixel(x + 1, y + (h >> 1)), pixel(x + (w >> 1), y + 1), pixel(x + w - 2, y + (h >> 1)), pixel(x + (w >> 1), y + h - 2),
        ];
        seen.set(engine, {...seen.get(engine), aboutEdge});
        await page.key("Enter");
        assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), false);
      }));

    test("the help opens with Shift+F1 in the page's face, raised, with no focus ring, and closes with Escape", () =>
      withGame(undefined, "", async (page) => {
        const under = readPng(await page.screenshot());
        await page.key("F1", {shift: true});
        await page.waitFor(`document.getElementById("HelpWindow").open`);
        const shot = readPng(await page.screenshot());
        const pixel = (x, y) => [...shot.data.subarray((y * shot.width + x) * 4, (y * shot.width + x) * 4 + 3)].join(",");
        const box = await page.evaluate(() => {
          const r = document.getElementById("HelpWindow").getBoundingClientRect();
          // The first part's text as laid out: how wide its first line is.
          const range = document.createRange();
          range.selectNodeContents(document.querySelector("#HelpWindowText > p"));
          return {rect: [r.left, r.top, r.width, r.height].map(Math.round), line: Math.round(range.getClientRects()[0].width)};
        });
        const [x, y, w, h] = box.rect;
        const helpEdge = [pixel(x, y + (h >> 1)), pixel(x + (w >> 1), y), pixel(x + w - 1, y + (h >> 1)), pixel(x + (w >> 1), y + h - 1)];
        assert.deepEqual(aroundIsBackdrop(under, shot, box.rect), [], "pixels around the help that are not its backdrop");
        seen.set(engine, {...seen.get(engine), help: {size: [w, h], helpEdge}});
        helpLines.set(engine, box.line);
        await page.key("Escape");
        assert.equal(await page.evaluate(`document.getElementById("HelpWindow").open`), false);
      }));

    test("keys: Tab reaches the board, the arrows move the frame, Space turns, Ctrl+T switches the mode", () =>
      withGame(undefined, "", async (page) => {
        const focused = () => page.evaluate(() => document.activeElement.id);
        for (let n = 0; n < 6 && (await focused()) !== "cell-0-0"; ++n) await page.key("Tab");
        assert.equal(await focused(), "cell-0-0", "Tab reaches the board");
        await page.key("ArrowRight");
        await page.key("ArrowDown");
        assert.equal(await focused(), "cell-1-1");
        assert.deepEqual(await framedCells(page), [[1, 1]], "the focused cell shows the frame");
        await page.key(" ");
        cellShows(await boardPixels(page), 1, 1, turned(cardFromStrip(6), true), "Space turns clockwise");
        const mode = () => page.evaluate(`document.getElementById("MenuNonStop").getAttribute("aria-checked")`);
        await page.key("t", {ctrl: true});
        assert.equal(await mode(), "false");
        await page.key("t", {ctrl: true});
        assert.equal(await mode(), "true");
      }));

    // WebKitGTK's window is at least 447 pixels wide: a large phone.
    test("a phone, 480 x 900 at two device pixels per pixel: the narrow layout, the board across, a tap to the pixel", () =>
      withGame({width: 480, height: 900, deviceScaleFactor: 2, mobile: true}, "", async (page) => {
        const layout = await page.evaluate(() => {
          const r = document.getElementById("board").getBoundingClientRect();
          const next = document.getElementById("Command1").getBoundingClientRect();
          return {name: document.documentElement.className, board: [r.left, r.width], next: next.top - r.bottom,
            canvas: document.getElementById("board").width, ratio: devicePixelRatio};
        });
        // 472 pixels across hold no whole number of device pixels per board
        // pixel: the board is drawn at three and scaled down.
        assert.deepEqual(layout, {name: "narrow", board: [4, 472], next: 4, canvas: 3 * 403, ratio: 2});
        // The gap pixel right of a card belongs to that card.
        const [x, y] = await boardPoint(page, 2 * 81 + 80, 81 + 40);
        await page.touch(x, y, 30);
        cellShows(await boardPixels(page), 2, 1, turned(cardFromStrip(7), true), "a tap on the gap pixel");
      }));
  });
}
});

test("the list's lines, its edge, the disabled Дальше, the About window's edge and the help look alike in every engine", (t) => {
  if (seen.size < 2) return t.skip("fewer than two engines ran");
  const [first, ...others] = [...seen];
  for (const [engine, look] of others) assert.deepEqual(look, first[1], `${engine} as ${first[0]}`);
  // The help's face: its first line as wide in every engine, within 2 %
  // (another face, or a serif one, is a tenth or more apart).
  const widths = [...helpLines.values()];
  assert.ok(Math.max(...widths) <= 1.02 * Math.min(...widths), `the help's first line: ${[...helpLines].join("; ")}`);
});

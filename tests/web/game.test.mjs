// SPDX-License-Identifier: MIT
// The web edition end to end: the built site served on 127.0.0.1, worked in
// headless Chromium with real mouse, touch and key events.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {describe, test} from "node:test";
import {isDeepStrictEqual} from "node:util";
import {siteInChromium, withGameAt} from "./lib/fixture.mjs";
import {serve} from "./lib/server.mjs";
import {tables} from "./lib/tables.mjs";
import {
  accessibleCells, asShownIn, boardCells, boardPixels, boardPoint, cardFromStrip, cardsOnBoard, cellMiddle, cellOf, cellShows,
  checkAboutShown, checkMouseTurns, choose, clickOn, framedCells, isBackground, kCellPitch, kColumns, kRows, listLines, markAt, markPixels, notAWebAddressDir, openGame,
  outlinedCells, parseCellName, root, siteDir, turned,
} from "./lib/game.mjs";

const shared = siteInChromium();

// Runs a test on a fresh page and fails it on any uncaught page error.
const withGame = (viewport, body) => withGameAt(shared, shared.server.url, viewport, body);
const placedCells = (board) => {
  let count = 0;
  for (let r = 0; r < kRows; ++r) for (let c = 0; c < kColumns; ++c) if (!isBackground(cellOf(board, c, r))) ++count;
  return count;
};

describe("start-up", () => {
  test("the window's title, menus, controls and layout in CSS pixels", () => withGame({width: 800, height: 480}, async (page) => {
    const state = await page.evaluate(() => {
      const $ = (id) => document.getElementById(id);
      const form = $("frmForma").getBoundingClientRect();
      const scale = form.width / $("frmForma").offsetWidth;
      const client = $("client").getBoundingClientRect();
      const box = (id) => {
        const r = $(id).getBoundingClientRect();
        return [(r.left - client.left) / scale, (r.top - client.top) / scale, r.width / scale, r.height / scale].map(Math.round);
      };
      // Each menu as it shows: its caption and underlined letter, and its
      // items' captions, letters, shortcuts and check marks ("-" a separator).
      const menus = [...document.querySelectorAll("#menubar > .menu")].map((menu) => {
        const title = menu.querySelector("button");
        return {
          caption: title.textContent, letter: title.querySelector("u")?.textContent,
          items: [...menu.querySelector("[role=menu]").children].map((li) => li.getAttribute("role") === "separator" ? "-" : [
            li.querySelector(".caption").textContent, li.querySelector("u")?.textContent ?? "",
            li.querySelector(".shortcut")?.textContent ?? "", li.getAttribute("aria-checked") === "true",
          ]),
        };
      });
      return {
        title: document.title, scale, client: [client.width / scale, client.height / scale], menus,
        board: box("board"), label: [...box("Label1").slice(0, 2), $("Label1").textContent],
        list: box("List1"), listLines: $("List1").children.length,
        next: [...box("Command1"), $("Command1").textContent, $("Command1").disabled],
      };
    });
    const w = tables.window;
    assert.equal(state.title, w.title);
    assert.deepEqual(state.client, [w.clientWidth, w.clientHeight]);
    const letterOf = (caption, at) => (at < 0 ? undefined : [...caption][at]);
    assert.deepEqual(state.menus, tables.menus.map((menu) => ({
      caption: menu.caption, letter: letterOf(menu.caption, menu.letterAt),
      items: menu.items.map((item) => item.command === "None" ? "-"
        : [item.caption, letterOf(item.caption, item.letterAt) ?? "", item.shortcut, item.checkedAtStart]),
    })));
    assert.deepEqual(state.board, w.board);
    assert.deepEqual(state.label, [...w.label.slice(0, 2), w.labelCaption]);
    assert.deepEqual(state.list, w.list);
    assert.equal(state.listLines, 0);
    assert.deepEqual(state.next, [...w.next, w.nextCaption, true]);
  }));

  test("the board's cells equal the strip's cards in card order", () => withGame(undefined, async (page) => {
    const board = await boardPixels(page);
    for (let r = 0; r < kRows; ++r)
      for (let c = 0; c < kColumns; ++c) cellShows(board, c, r, cardFromStrip(5 * r + c), `cell ${c},${r}`);
  }));

  test("the page's first frame already shows the laid-out board, and no request came before it", async () => {
    const page = await shared.browser.newPage({width: 800, height: 480});
    try {
      // Run before any script of the page: the first frame's callbacks see
      // the board as that frame paints it.
      await page.send("Page.addScriptToEvaluateOnNewDocument", {source: `requestAnimationFrame(() => {
        const canvas = document.getElementById("board");
        window.firstFrame = {board: canvas?.toDataURL(), requests: performance.getEntriesByType("resource").map((e) => e.name)};
      });`});
      await page.goto(shared.server.url);
      await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: "the laid-out board"});
      // The browser fetches the tab's icon by itself as soon as it has the
      // head, and on a busy machine that fetch may end before the parser
      // has passed the inline engine: no request of the page's own.
      const {board, requests, laidOut, icons} = await page.evaluate(() => ({
        ...window.firstFrame, laidOut: document.getElementById("board").toDataURL(),
        icons: [...document.querySelectorAll("link[rel~=icon]")].map((link) => link.href),
      }));
      assert.deepEqual(requests.filter((url) => !icons.includes(url)), [], "nothing requested before the first frame");
      assert.ok(board === laidOut, "the first frame's board is the laid-out deck");
      const pixels = await boardPixels(page);
      cellShows(pixels, 4, 3, cardFromStrip(19), "the laid-out deck's last card");
      assert.deepEqual(page.errors, [], "no errors in the page");
    } finally {
      await page.close();
    }
  });

  test("the deal timer runs at 500 ms: nothing is dealt before the first tick", () => withGame(undefined, async (page) => {
    // The first card of a non-stop spread falls one interval after the question.
    await page.evaluate(() => {
      document.getElementById("MenuLevel0").addEventListener("click", () => (window.asked = performance.now()));
      new MutationObserver(() => {
        if (!document.getElementById("cell-0-0").getAttribute("aria-label").endsWith("пусто")) window.dealt ??= performance.now();
      }).observe(document.getElementById("cell-0-0"), {attributes: true});
    });
    await choose(page, "Menu", "MenuLevel0");
    const delay = await page.waitFor("window.dealt && window.dealt - window.asked", {what: "the first card"});
    assert.ok(delay >= 490, `the first card fell ${delay} ms after the question`);
  }));
});

describe("turning cards by mouse and touch", () => {
  test("a right release turns counter-clockwise, a left one clockwise; other buttons and releases outside nothing", () =>
    withGame(undefined, async (page) => {
      const [x, y] = await checkMouseTurns(page);
      const before = await boardPixels(page);

      await page.click(x, y, "middle");
      // Pressed on the board, released over the list: the engine turns nothing.
      await page.press(x, y, "left");
      const [lx, ly] = await clickPointOf(page, "List1");
      await page.release(lx, ly, "left");
      // Pressed elsewhere, released on the board: not the board's release.
      await page.press(lx, ly, "right");
      await page.release(x, y, "right");
      // Released in the board's margin below the last row.
      const [mx, my] = await boardPoint(page, 10, kRows * kCellPitch + 0.2);
      await page.click(mx, my, "left");
      assert.ok((await boardPixels(page)).data.equals(before.data), "the board is unchanged");
    }));

  test("the context menu is suppressed on the board", () => withGame(undefined, async (page) => {
    await page.evaluate(() => addEventListener("contextmenu", (e) => (window.lastContextMenu = e.defaultPrevented)));
    const [x, y] = await cellMiddle(page, 0, 0);
    await page.click(x, y, "right");
    assert.equal(await page.evaluate("window.lastContextMenu"), true);
  }));

  test("a tap turns clockwise, a long press counter-clockwise", () => withGame(undefined, async (page) => {
    const card = cardFromStrip(13); // cell (3, 2)
    const [x, y] = await cellMiddle(page, 3, 2);
    await page.touch(x, y, 50);
    cellShows(await boardPixels(page), 3, 2, turned(card, true), "a tap");
    await page.touch(x, y, 900);
    cellShows(await boardPixels(page), 3, 2, card, "a long press turns it back");
  }));
});

async function clickPointOf(page, id) {
  return page.evaluate((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, id);
}

describe("spread control", () => {
  test("step by step: the question lays two cards, 18 presses of Дальше complete the spread", () =>
    withGame(undefined, async (page) => {
      await choose(page, "Menu", "MenuNonStop");
      assert.equal(await page.evaluate(`document.getElementById("MenuNonStop").getAttribute("aria-checked")`), "false");
      await choose(page, "Menu", "MenuLevel2");
      assert.equal((await listLines(page))[0], "Что будет?");
      assert.equal(placedCells(await boardPixels(page)), 2);
      const isDisabled = () => page.evaluate(`document.getElementById("Command1").disabled`);
      for (let press = 1; press <= 18; ++press) {
        assert.equal(await isDisabled(), false, `Дальше enabled before press ${press}`);
        await clickOn(page, "Command1");
        assert.equal(placedCells(await boardPixels(page)), 2 + press);
      }
      assert.equal(await isDisabled(), true, "Дальше disabled at the end");
      await listAgreesWithBoard(page);
    }));

  test("non-stop: the question empties the board and twenty ticks complete the spread", () =>
    withGame(undefined, async (page) => {
      await choose(page, "Menu", "MenuLevel1");
      assert.deepEqual(await listLines(page), ["Что есть?"]);
      assert.equal(placedCells(await boardPixels(page)), 0);
      await page.waitFor(`document.querySelectorAll("#cells [aria-label$='пусто']").length === 0`,
        {timeout: 60000, what: "twenty ticks"});
      assert.equal(placedCells(await boardPixels(page)), 20);
      // The timer has stopped: nothing more comes, and the mode item while
      // idle enables nothing.
      const lines = await listLines(page);
      await new Promise((resolve) => setTimeout(resolve, 1200));
      assert.deepEqual(await listLines(page), lines);
      await choose(page, "Menu", "MenuNonStop");
      assert.equal(await page.evaluate(`document.getElementById("Command1").disabled`), true);
      await listAgreesWithBoard(page);
    }));

  test("switching to step by step mid-spread stops the ticks and enables Дальше", () =>
    withGame(undefined, async (page) => {
      await choose(page, "Menu", "MenuLevel0");
      await page.waitFor(`document.querySelectorAll("#cells [aria-label$='пусто']").length <= 17`, {what: "three ticks"});
      await choose(page, "Menu", "MenuNonStop");
      const placed = placedCells(await boardPixels(page));
      await new Promise((resolve) => setTimeout(resolve, 1200));
      assert.equal(placedCells(await boardPixels(page)), placed, "no tick after the switch");
      await clickOn(page, "Command1");
      assert.equal(placedCells(await boardPixels(page)), placed + 1);
    }));
});

// Every listed meaning names a symbol that two touching cards show, and
// selecting it outlines exactly those two cards.
async function listAgreesWithBoard(page) {
  const lines = await listLines(page);
  const names = (await accessibleCells(page)).map(parseCellName);
  const at = (c, r) => names.find((n) => n.column === c && n.row === r);
  const meanings = lines.slice(1).filter((line) => line !== "Ничего!!!");
  assert.equal(lines.length === 2 && lines[1] === "Ничего!!!" ? 0 : lines.length - 1, meanings.length);
  for (let line = 1; line <= meanings.length; ++line) {
    const symbol = lines[line].split(" - ")[0];
    const [x, y] = await page.evaluate((line) => {
      const r = document.querySelectorAll("#List1 > li")[line].getBoundingClientRect();
      return [r.left + 5, r.top + r.height / 2];
    }, line);
    await page.click(x, y);
    const outlined = await outlinedCells(page);
    assert.equal(outlined.length, 2, `line ${line} outlines two cards`);
    const [[c1, r1], [c2, r2]] = outlined;
    assert.equal(Math.abs(c1 - c2) + Math.abs(r1 - r2), 1, `the two cards of "${lines[line]}" touch`);
    for (const [c, r] of outlined)
      assert.ok(at(c, r).sides.includes(symbol), `cell ${c},${r} shows ${symbol}: ${at(c, r).sides}`);
  }
}

describe("About window", () => {
  test("opens modal with its texts, opens only the configured address, closes with Enter", () =>
    withGame(undefined, async (page) => {
      await page.evaluate(() => {
        window.opened = [];
        window.open = (...args) => (window.opened.push(args), null);
      });
      await choose(page, "Help", "HelpAbout");
      // The picture loads when the window first shows.
      await page.waitFor(`document.getElementById("Image1").complete`, {what: "the About picture"});
      const about = await page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const client = $("OprogClient").getBoundingClientRect();
        const scale = client.width / $("OprogClient").offsetWidth;
        const at = (id) => {
          const r = $(id).getBoundingClientRect();
          return [(r.left - client.left) / scale, (r.top - client.top) / scale, r.width / scale, r.height / scale].map(Math.round);
        };
        const colour = (id) => getComputedStyle($(id)).backgroundColor;
        return {
          lines: [0, 1, 2, 3, 4].map((n) => [$(`AboutLine${n}`).textContent, ...at(`AboutLine${n}`).slice(0, 2)]),
          link: [$("OprogLink").textContent, ...at("OprogLink").slice(0, 2)],
          picture: [...at("Image1"), $("Image1").naturalWidth], ok: [...at("OK"), $("OK").textContent],
          rules: [at("RuleDark"), colour("RuleDark"), at("RuleLight"), colour("RuleLight")],
          flag: ["BandWhite", "BandBlue", "BandRed"].map((id) => [...at(id), colour(id)]),
          client: [client.width / scale, client.height / scale],
        };
      });
      await checkAboutShown(page);
      assert.deepEqual(about.client, [383, 208]);
      assert.deepEqual(about.lines, tables.about.lines.map((line, k) => [line, tables.about.textX, tables.about.textRows[k]]));
      assert.deepEqual(about.link, [tables.about.siteCaption, 192, 112]);
      assert.deepEqual(about.picture, [16, 8, 71, 126, 71]);
      assert.deepEqual(about.ok, [280, 160, 89, 33, "OK"]);
      assert.deepEqual(about.rules, [[17, 144, 352, 1], "rgb(0, 0, 0)", [17, 145, 352, 1], "rgb(255, 255, 255)"]);
      assert.deepEqual(about.flag, [
        [16, 152, 81, 16, "rgb(255, 255, 255)"], [16, 168, 81, 16, "rgb(0, 0, 255)"], [16, 184, 81, 15, "rgb(255, 0, 0)"],
      ]);


      await clickOn(page, "OprogLink");
      assert.deepEqual(await page.evaluate("window.opened"), [["https://tarlina.example.org", "_blank", "noopener"]]);
      await page.key("Enter");
      assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), false);
    }));

  test("the link opens nothing when the configured site is no web address", async () => {
    const own = await serve({"/": [notAWebAddressDir, siteDir]});
    const page = await openGame(shared.browser, own.url);
    try {
      await page.evaluate(() => {
        window.opened = [];
        window.open = (...args) => (window.opened.push(args), null);
      });
      await choose(page, "Help", "HelpAbout");
      await clickOn(page, "OprogLink");
      await page.key("Tab"); // from the dialog, which has the focus, to the link: Enter there opens it
      assert.equal(await page.evaluate("document.activeElement.id"), "OprogLink");
      await page.key("Enter");
      assert.deepEqual(await page.evaluate("window.opened"), []);
      assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), true);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
      await own.close();
    }
  });
});

describe("keyboard and screen readers", () => {
  test("arrow keys move a visible focus frame and Space, Shift+Space turn the focused card", () =>
    withGame(undefined, async (page) => {
      const focused = () => page.evaluate(() => document.activeElement.id);
      for (let n = 0; n < 6 && (await focused()) !== "cell-0-0"; ++n) await page.key("Tab");
      assert.equal(await focused(), "cell-0-0", "Tab reaches the board");
      await page.key("ArrowRight");
      await page.key("ArrowDown");
      await page.key("ArrowDown");
      assert.equal(await focused(), "cell-1-2");
      assert.deepEqual(await framedCells(page), [[1, 2]], "the focused cell shows the frame");
      const card = cardFromStrip(11);
      await page.key(" ");
      cellShows(await boardPixels(page), 1, 2, turned(card, true), "Space turns clockwise");
      await page.key(" ", {shift: true});
      await page.key(" ", {shift: true});
      cellShows(await boardPixels(page), 1, 2, turned(card, false), "Shift+Space counter-clockwise");
      await page.key("End");
      assert.equal(await focused(), "cell-4-3");
      await page.key("ArrowRight");
      assert.equal(await focused(), "cell-4-3", "the focus stops at the edge");
      await page.key("Home");
      assert.equal(await focused(), "cell-0-0");
    }));

  test("the cells' accessible names follow the board", () => withGame(undefined, async (page) => {
    const names = (await accessibleCells(page)).map(parseCellName);
    assert.equal(names.length, 20);
    const at = (c, r) => names.find((n) => n.column === c && n.row === r);
    for (let r = 0; r < kRows; ++r)
      for (let c = 0; c < kColumns; ++c) {
        const [left, top, right, bottom] = at(c, r).sides;
        // The start-up deck is seamless, also across the board's edges.
        assert.equal(right, at((c + 1) % kColumns, r).sides[0], `cell ${c},${r} right`);
        assert.equal(bottom, at(c, (r + 1) % kRows).sides[1], `cell ${c},${r} bottom`);
        assert.ok(left && top);
      }
    const [x, y] = await cellMiddle(page, 3, 1);
    await page.click(x, y, "left");
    const after = (await accessibleCells(page)).map(parseCellName);
    const [left, top, right, bottom] = at(3, 1).sides;
    assert.deepEqual(after.find((n) => n.column === 3 && n.row === 1).sides, [bottom, left, top, right], "turned clockwise");
    await choose(page, "Menu", "MenuLevel0");
    assert.ok((await accessibleCells(page)).every((name) => parseCellName(name).empty), "the question empties the board");
  }));

  test("the tree holds a menu bar, a board of 20 cells and the list as a polite live region", () =>
    withGame(undefined, async (page) => {
      await page.send("Accessibility.enable");
      const {nodes} = await page.send("Accessibility.getFullAXTree");
      const byRole = (role) => nodes.filter((n) => n.role?.value === role);
      const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
      const list = nodes.find((n) => n.role?.value === "listbox" && n.name?.value !== "Поле");
      assert.deepEqual(byRole("menubar").length, 1);
      // The board is a list box of cells, no grid: a screen reader would
      // add a table's size, rows and columns to the cells' own names.
      assert.equal(byRole("grid").length + byRole("gridcell").length, 0);
      assert.deepEqual(byRole("listbox").map((n) => n.name.value).sort(), ["Поле", list.name.value].sort());
      assert.equal(boardCells(nodes).length, 20);
      assert.equal(list.name.value, "Толкование символов");
      // What the game says goes to a polite status region.
      const [status] = byRole("status");
      assert.equal(property(status, "live"), "polite");
      await page.key("3", {ctrl: true});
      assert.match(await page.evaluate(`document.getElementById("speech").textContent`), /Что будет/);
    }));

  test("every menu item is reachable from the keyboard", () => withGame(undefined, async (page) => {
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.key("F10");
    // F10 opens «Меню» with its first item highlighted.
    const seen = [await focused()];
    for (let n = 0; n < 4; ++n) {
      await page.key("ArrowDown");
      seen.push(await focused());
    }
    assert.deepEqual(seen, ["MenuLevel0", "MenuLevel1", "MenuLevel2", "MenuNonStop", "MenuExit"]);
    await page.key("ArrowUp");
    await page.key("Enter");
    assert.equal(await page.evaluate(`document.getElementById("MenuNonStop").getAttribute("aria-checked")`), "false");
    assert.equal(await focused(), "Menu", "choosing closes the menu");
    await page.key("ArrowRight");
    assert.equal(await focused(), "Help");
    await page.key("Enter");
    assert.equal(await focused(), "HelpCalHelpl");
    await page.key("Enter"); // the help, as F1 shows it
    assert.equal(await page.evaluate(`document.getElementById("HelpWindow").open`), true);
    assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), false);
    await page.key("Escape");
    await page.key("F10");
    await page.key("ArrowRight");
    assert.equal(await focused(), "HelpCalHelpl");
    await page.key("ArrowDown");
    assert.equal(await focused(), "HelpAbout");
    await page.key("Escape");
    assert.equal(await page.evaluate(`document.getElementById("HelpItems").hidden`), true);
    await page.key("ArrowUp");
    assert.equal(await focused(), "HelpAbout");
    await page.key("Enter");
    assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), true);
    await page.key("Enter");
    // With the mark off, a question from the keyboard lays two cards.
    await page.key("F10");
    await page.key("ArrowDown");
    await page.key("Enter");
    assert.deepEqual(await listLines(page), ["Что есть?"].concat((await listLines(page)).slice(1)));
    assert.equal(placedCells(await boardPixels(page)), 2);
  }));
});

describe("screens", () => {
  test("on a scaled screen every board pixel is a solid block of whole device pixels", async () => {
    // 1.5 device pixels per CSS pixel: the page picks two device pixels per board pixel.
    await withGame({width: 1000, height: 700, deviceScaleFactor: 1.5}, async (page) => {
      const {readPng} = await import("./lib/png.mjs");
      const shot = readPng(await page.screenshot());
      const rect = await page.evaluate(() => {
        const r = document.getElementById("board").getBoundingClientRect();
        return [r.left * devicePixelRatio, r.top * devicePixelRatio, r.width * devicePixelRatio];
      });
      // Layout keeps positions in 64ths of a CSS pixel: whole to within
      // what that holds; the pixels below show the browser's device pixels.
      assert.ok(rect.every((v) => Math.abs(v - Math.round(v)) <= 1.5 / 64), `on whole device pixels: ${rect}`);
      rect.forEach((v, n) => (rect[n] = Math.round(v)));
      assert.equal(rect[2], 403 * 2, "two device pixels per board pixel");
      const board = await boardPixels(page);
      let wrong = 0;
      for (let y = 0; y < 324 * 2; ++y)
        for (let x = 0; x < 403 * 2; ++x) {
          const s = ((rect[1] + y) * shot.width + rect[0] + x) * 4, b = ((y >> 1) * 403 + (x >> 1)) * 4;
          if (shot.data[s] !== board.data[b] || shot.data[s + 1] !== board.data[b + 1] || shot.data[s + 2] !== board.data[b + 2]) ++wrong;
        }
      assert.equal(wrong, 0, "device pixels that differ from their board pixel");
    });
  });

  // Phones and tablets: the screen, the layout, the board's width in CSS
  // pixels (in the narrow layout the full width left beside two 4-pixel
  // margins, in whole device pixels) and the canvas pixels per board pixel.
  const kScreens = [
    {width: 360, height: 740, ratio: 1, layout: "narrow", board: 352, blocks: 1},
    {width: 360, height: 740, ratio: 2, layout: "narrow", board: 352, blocks: 2},
    {width: 360, height: 740, ratio: 2.625, layout: "narrow", board: 352, blocks: 3},
    {width: 360, height: 740, ratio: 3, layout: "narrow", board: 352, blocks: 3},
    {width: 412, height: 915, ratio: 2.625, layout: "narrow", board: 1060 / 2.625, blocks: 3},
    {width: 768, height: 1024, ratio: 1, layout: "narrow", board: 760, blocks: 2},
    {width: 1024, height: 768, ratio: 1, layout: "wide", board: 403, blocks: 1},
  ];
  // The marks, drawn one canvas pixel to a device pixel, also where the
  // wide layout's canvas is enlarged by the browser: desktops at 1.5 and 2.
  const kMarkScreens = [...kScreens, {width: 1000, height: 700, ratio: 1.5}, {width: 800, height: 480, ratio: 2}];
  // Board pixels to tap, each with the cell it belongs to: the last pixel of
  // a card, the first of another, and pixels of the gaps after a card,
  // across, down and in the corner (a gap pixel belongs to the card before it).
  const kTaps = [
    [2 * 81 + 79, 81 + 79, 2, 1], [3 * 81, 2 * 81, 3, 2], [80, 3 * 81 + 80, 0, 3], [81 + 80, 40, 1, 0],
    [4 * 81 + 40, 2 * 81 + 80, 4, 2], [2 * 81 + 80, 80, 2, 0],
  ];
  const screenName = ({width, height, ratio}) => `${width} x ${height} at ${ratio}x`;
  const boardBox = (page) => page.evaluate(() => {
    const r = document.getElementById("board").getBoundingClientRect();
    return {left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width};
  });

  for (const screen of kScreens)
    test(`${screenName(screen)}: the ${screen.layout} layout, the board ${screen.board.toFixed(1)} px wide and sharp, taps to the pixel`, () =>
      withGame({width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, mobile: screen.width < 500}, async (page) => {
        const {width, height, ratio} = screen;
        const layout = await page.evaluate(() => {
          const box = (id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return {left: r.left, right: r.right, top: r.top, bottom: r.bottom};
          };
          const board = document.getElementById("board");
          return {
            name: document.documentElement.className, scrollWidth: document.scrollingElement.scrollWidth,
            scrollHeight: document.scrollingElement.scrollHeight, clientWidth: document.documentElement.clientWidth,
            board: box("board"), list: box("List1"), next: box("Command1"), canvas: [board.width, board.height],
            rendering: getComputedStyle(board).imageRendering,
          };
        });
        const board = layout.board, across = board.right - board.left;
        assert.equal(layout.name, screen.layout);
        assert.ok(Math.abs(across - screen.board) < 0.02, `the board ${across} px wide`);
        assert.ok(Math.abs(board.bottom - board.top - (across * 324) / 403) < 0.02, "the board keeps its shape");
        // On whole device pixels: its corner and its width, as far as layout
        // holds them (in 64ths of a CSS pixel).
        for (const [what, value] of [["left", board.left], ["top", board.top], ["width", across]])
          assert.ok(Math.abs(value * ratio - Math.round(value * ratio)) <= ratio / 64, `the board's ${what} on a device pixel: ${value}`);
        if (width === 360) assert.ok((80 * across) / 403 >= 64, `cards of ${(80 * across) / 403} px`);
        // Drawn at a whole number of canvas pixels per board pixel, at or
        // above the device pixels it covers; scaled down smoothly, or shown
        // as it is where that number is the scale.
        assert.deepEqual(layout.canvas, [403 * screen.blocks, 324 * screen.blocks]);
        const whole = Math.abs((across * ratio) / 403 - screen.blocks) < 1e-3;
        assert.equal(layout.rendering, whole ? "pixelated" : "auto");
        const uneven = await page.evaluate(() => {
          const canvas = document.getElementById("board"), blocks = canvas.width / 403;
          const data = new Uint32Array(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.buffer);
          let count = 0;
          for (let y = 0; y < canvas.height; ++y)
            for (let x = 0; x < canvas.width; ++x)
              if (data[y * canvas.width + x] !== data[(y - (y % blocks)) * canvas.width + x - (x % blocks)]) ++count;
          return count;
        });
        assert.equal(uneven, 0, "canvas pixels that differ from their board pixel's corner");
        cellShows(await boardPixels(page), 4, 3, cardFromStrip(19), "the laid-out deck");

        assert.ok(layout.scrollWidth <= layout.clientWidth, `no sideways scrolling: ${layout.scrollWidth} > ${layout.clientWidth}`);
        assert.ok(layout.scrollHeight <= height, `no scrolling down: ${layout.scrollHeight}`);
        if (screen.layout === "narrow") {
          assert.ok(Math.abs(board.left - (width - board.right)) <= 1 / ratio + 0.02, `the board centred: ${JSON.stringify(board)}`);
          for (const part of ["board", "list", "next"]) {
            assert.ok(layout[part].left >= 0 && layout[part].right <= width, `${part} across: ${JSON.stringify(layout[part])}`);
            assert.ok(layout[part].bottom <= height, `${part} on the screen`);
          }
          assert.ok(layout.list.top >= board.bottom, "the list under the board");
          assert.ok(Math.abs(layout.next.top - board.bottom - 4) < 0.05, `Дальше 4 px under the board: ${layout.next.top}, ${board.bottom}`);
          assert.deepEqual([layout.list.left, layout.list.right], [4, width - 4], "the list across the width");
        }

        for (const [x, y, column, row] of kTaps) {
          const [px, py] = await boardPoint(page, x, y);
          await page.touch(px, py, 30);
          cellShows(await boardPixels(page), column, row, turned(cardFromStrip(5 * row + column), true), `a tap on board pixel ${x}, ${y}`);
        }
      }));

  // The focus frame and the outline over the board on the screen, in the
  // device pixels the engine gives them, on the cards they mark.
  for (const screen of kMarkScreens)
    test(`${screenName(screen)}: the marks lie on their cards, one canvas pixel to a device pixel`, () =>
      withGame({width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, mobile: screen.width < 500}, async (page) => {
        await page.goto(`${shared.server.url}?seed=7`);
        await page.waitFor("document.documentElement.dataset.ready === 'true'");
        await ctrlT(page);
        await page.key("3", {ctrl: true});
        while ((await listLines(page)).length < 2 && !(await nextDisabled(page))) await clickOn(page, "Command1");
        await page.evaluate(() => document.querySelectorAll("#List1 > li")[1].click());
        const [outlined] = await outlinedCells(page);
        assert.ok(outlined, "a meaning's card outlined");
        await page.evaluate(() => document.getElementById("cell-0-0").focus());
        await page.key("ArrowRight");
        await page.key("ArrowDown");
        assert.deepEqual(await framedCells(page), [[1, 1]]);
        const {readPng} = await import("./lib/png.mjs");
        const shot = readPng(await page.screenshot());
        const box = await boardBox(page), ratio = screen.ratio;
        const scale = (box.width * ratio) / 403, unit = Math.max(1, Math.round(scale));
        const [left, top] = [Math.round(box.left * ratio), Math.round(box.top * ratio)];
        const pixel = (x, y) => [...shot.data.subarray((y * shot.width + x) * 4, (y * shot.width + x) * 4 + 3)].join(",");
        // Down the middle of the card's top edge and across the middle of its
        // left edge, from `inset` units inside the card's corner, `by` device
        // pixels further in.
        const bands = ([column, row], inset, by) => {
          const x0 = left + Math.round(81 * column * scale), y0 = top + Math.round(81 * row * scale);
          const mx = left + Math.round((81 * column + 40) * scale), my = top + Math.round((81 * row + 40) * scale);
          const down = [], across = [];
          for (let n = by; n < 4 * unit + by; ++n) {
            down.push(pixel(mx, y0 + inset * unit + n));
            across.push(pixel(x0 + inset * unit + n, my));
          }
          return {down, across};
        };
        const [black, white, yellow] = ["0,0,0", "255,255,255", "255,255,0"];
        // A screen of no whole number of device pixels across (412 x 2.625)
        // is drawn a fraction of a pixel stretched: there the bands may lie a
        // device pixel further in, but never blurred.
        const slack = Number.isInteger(screen.width * ratio) ? [0] : [0, 1];
        for (const [what, cell, inset, colours] of [["focus frame", [1, 1], 0, [black, white, white, black]],
          ["outline", outlined, 5, [black, yellow, yellow, black]]]) {
          const expected = colours.flatMap((colour) => Array(unit).fill(colour));
          for (const axis of ["down", "across"])
            assert.ok(slack.some((by) => isDeepStrictEqual(bands(cell, inset, by)[axis], expected)),
              `the ${what}'s bands ${axis}: ${bands(cell, inset, 0)[axis]}`);
        }
        // Where a card is a whole number of device pixels (as far as layout
        // holds the board's width, in 64ths of a CSS pixel), every rectangle
        // of the engine's marks at that scale lies on the screen as drawn.
        if (Math.abs(scale - unit) > 1 / 64 || !tables.marks[unit]) return;
        for (const [what, cells, rectangles] of [["focus frame", [[1, 1]], tables.marks[unit].focusFrame],
          ["outline", await outlinedCells(page), tables.marks[unit].outline]])
          for (const [column, row] of cells) {
            const [x0, y0] = [left + 81 * column * unit, top + 81 * row * unit];
            let wrong = 0;
            for (const [bx, by, w, h, ...colour] of rectangles)
              for (let y = by; y < by + h; ++y)
                for (let x = bx; x < bx + w; ++x) if (pixel(x0 + x, y0 + y) !== colour.join(",")) ++wrong;
            assert.equal(wrong, 0, `device pixels of the ${what} on cell ${column},${row} not as the table draws them`);
          }
      }));

  // The menu's check marks on the screen at every scale the page is shown
  // at: beside the items the engine's table checks and no other, and the
  // mode's gone once the mode is switched with the mouse, back after again.
  for (const ratio of [1, 1.5, 2])
    test(`at ${ratio}x the menu shows a check mark beside the items the table checks, and the mode's follows a click`, () =>
      withGame({width: 1000, height: 700, deviceScaleFactor: ratio}, async (page) => {
        const menu = tables.menus[0];
        const items = menu.items.filter((item) => item.command !== "None");
        const {readPng} = await import("./lib/png.mjs");
        // Each item's device pixels of ink left of its caption, against the
        // item's own background (a highlighted item is drawn inverted).
        const marksShown = async () => {
          await clickOn(page, menu.name);
          await page.waitFor(`!document.getElementById(${JSON.stringify(items[0].name)}).closest("[role=menu]").hidden`);
          const boxes = await page.evaluate((names) => names.map((name) => {
            const item = document.getElementById(name).getBoundingClientRect();
            const caption = document.querySelector(`#${name} > .caption`).getBoundingClientRect();
            return [item.left, item.top, caption.left, item.bottom].map((v) => Math.round(v * devicePixelRatio));
          }), items.map((item) => item.name));
          const shot = readPng(await page.screenshot());
          const pixel = (x, y) => shot.data.readUInt32BE((y * shot.width + x) * 4);
          const ink = boxes.map(([left, top, right, bottom]) => {
            const background = pixel(left + 1, top + 1);
            let count = 0;
            for (let y = top + 1; y < bottom - 1; ++y) for (let x = left + 1; x < right; ++x) if (pixel(x, y) !== background) ++count;
            return count;
          });
          await page.key("Escape");
          return ink;
        };
        const expect = (nonStopOn) => items.map((item) => item.checkable && (item.command === "NonStop" ? nonStopOn : item.checkedAtStart));
        const check = (ink, wanted, what) => items.forEach((item, n) => assert.equal(ink[n] > 0, wanted[n],
          `${what}: ${item.caption} ${wanted[n] ? "has a check mark" : "has none"} (${ink[n]} device pixels of ink)`));
        const nonStop = items.find((item) => item.command === "NonStop");
        const atStart = await marksShown();
        check(atStart, expect(nonStop.checkedAtStart), "at start");
        // The mark as large as the scale: a whole ✓, not a dot or a clipped corner.
        const marked = atStart.find((count, n) => expect(nonStop.checkedAtStart)[n]);
        assert.ok(marked >= 8 * ratio * ratio, `a check mark of ${marked} device pixels at ${ratio}x`);
        await choose(page, menu.name, nonStop.name);
        check(await marksShown(), expect(!nonStop.checkedAtStart), "after a click on the mode");
        await choose(page, menu.name, nonStop.name);
        check(await marksShown(), expect(nonStop.checkedAtStart), "after a second click");
      }));

  test("a tap on the board's lower edge, right above Дальше, turns the card there and lays none", () =>
    withGame({width: 360, height: 740, deviceScaleFactor: 2.625, mobile: true}, async (page) => {
      await ctrlT(page);
      await page.key("1", {ctrl: true});
      for (let press = 0; press < 15; ++press) await clickOn(page, "Command1");
      assert.equal(placedCells(await boardPixels(page)), 17);
      assert.equal(await nextDisabled(page), false);
      const before = await boardPixels(page);
      const [x, y] = await boardPoint(page, 40, 323);
      await page.touch(x, y, 30);
      const board = await boardPixels(page);
      cellShows(board, 0, 3, turned(cellOf(before, 0, 3), true), "the card turned");
      assert.equal(placedCells(board), 17, "Дальше laid no card");
    }));

  test("a tablet turned both ways keeps the board's pixels, drawn at the new scale", () =>
    withGame({width: 768, height: 1024}, async (page) => {
      const [x, y] = await cellMiddle(page, 2, 1);
      await page.touch(x, y, 30);
      const turnedBoard = (await boardPixels(page)).data;
      for (const [width, height, blocks] of [[1024, 768, 1], [768, 1024, 2]]) {
        await page.setViewport({width, height});
        await page.waitFor(`document.getElementById("board").width === ${403 * blocks}`, {what: `${blocks} canvas pixels per board pixel`});
        assert.ok((await boardPixels(page)).data.equals(turnedBoard), `the board at ${width} x ${height}`);
        const box = await boardBox(page);
        assert.equal(box.width, width > height ? 403 : 760);
      }
    }));
});

describe("installing and ending", () => {
  test("the manifest's icons load and the service worker keeps the game playable offline", async () => {
    const own = await serve({"/": siteDir});
    const page = await openGame(shared.browser, own.url);
    try {
      const manifest = await page.evaluate(async () => {
        const href = document.querySelector("link[rel=manifest]").href;
        const json = await (await fetch(href)).json();
        const icons = await Promise.all(json.icons.map(async (icon) => {
          const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, href))).blob());
          return `${bitmap.width}x${bitmap.height}` === icon.sizes;
        }));
        return {name: json.name, display: json.display, icons};
      });
      assert.equal(manifest.name, tables.window.title, "the installed app is named as the window");
      assert.equal(manifest.display, "standalone");
      assert.ok(manifest.icons.length >= 4 && manifest.icons.every(Boolean), "every icon has its size");
      await page.waitFor("navigator.serviceWorker.controller !== null", {what: "the service worker"});
      await own.close(); // the server is gone: what loads now comes from the cache
      await page.reload();
      await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: "the page offline"});
      const board = await boardPixels(page);
      cellShows(board, 4, 3, cardFromStrip(19), "the board offline");
    } finally {
      await page.close();
      await own.close();
    }
  });

  test("Выход ends the game and offers to start it again", () => withGame(undefined, async (page) => {
    await choose(page, "Menu", "MenuLevel2");
    await choose(page, "Menu", "MenuExit");
    const ended = await page.evaluate(() => ({
      stage: document.getElementById("stage").hidden, ended: document.getElementById("ended").hidden,
      text: document.getElementById("endedText").textContent, focus: document.activeElement.id,
    }));
    assert.deepEqual(ended, {stage: true, ended: false, text: "Игра окончена.", focus: "restart"});
    await page.evaluate(`document.documentElement.dataset.ready = "restarting"`);
    await clickOn(page, "restart");
    await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: "the game started again"});
    assert.deepEqual(await listLines(page), []);
    cellShows(await boardPixels(page), 0, 0, cardFromStrip(0), "the laid-out deck again");
  }));
});

// ---- The page's glue to the game: pointers, keys, focus, marks, seeds. ----
const focusedId = (page) => page.evaluate(() => document.activeElement.id);
// Ctrl+T is one of the shortcuts Chromium keeps for itself (a new tab) and
// never hands to a page from the keyboard, so the tests send the page the key
// event it would get, where the focus is.
const ctrlT = (page) => page.evaluate(() => (document.activeElement || document.body).dispatchEvent(
  new KeyboardEvent("keydown", {key: "t", code: "KeyT", ctrlKey: true, bubbles: true, cancelable: true})));
const nextDisabled = (page) => page.evaluate(`document.getElementById("Command1").disabled`);

describe("pointers", () => {
  test("two fingers: A down, B down, B up, A up turns both cards clockwise", () => withGame(undefined, async (page) => {
    const [ax, ay] = await cellMiddle(page, 1, 0);
    const [bx, by] = await cellMiddle(page, 3, 2);
    const a = {id: 1, x: ax, y: ay}, b = {id: 2, x: bx, y: by};
    await page.touches([
      {type: "touchStart", points: [a]}, {type: "touchStart", points: [a, b]},
      {type: "touchEnd", points: [a]}, {type: "touchEnd", points: []},
    ]);
    const board = await boardPixels(page);
    cellShows(board, 1, 0, turned(cardFromStrip(1), true), "finger A's card");
    cellShows(board, 3, 2, turned(cardFromStrip(13), true), "finger B's card");
  }));

  test("on a screen scaled twice a click turns the card under the pointer, to the pixel", () =>
    withGame({width: 1300, height: 760}, async (page) => {
      assert.equal(await page.evaluate(`document.getElementById("board").getBoundingClientRect().width`), 806);
      // The last pixel of card (2, 1), the first of card (3, 2), and the last of the gap after (0, 3).
      for (const [x, y, column, row] of [[2 * 81 + 79, 81 + 79, 2, 1], [3 * 81, 2 * 81, 3, 2], [80, 3 * 81 + 80, 0, 3]]) {
        const [px, py] = await boardPoint(page, x, y);
        await page.click(px, py, "left");
        cellShows(await boardPixels(page), column, row, turned(cardFromStrip(5 * row + column), true), `cell ${column},${row}`);
      }
    }));

  test("a click that closes an open menu does nothing else", () => withGame(undefined, async (page) => {
    const menuHidden = () => page.evaluate(`document.getElementById("MenuItems").hidden`);
    // A click that closes a menu, on a card of the start-up deck and on Дальше.
    const closingClick = async ([x, y]) => {
      await clickOn(page, "Menu");
      assert.equal(await menuHidden(), false, "the menu is open");
      await page.click(x, y, "left");
      assert.equal(await menuHidden(), true, "the click closed the menu");
    };
    const before = await boardPixels(page);
    await closingClick(await cellMiddle(page, 3, 2));
    assert.ok((await boardPixels(page)).data.equals(before.data), "no card turned");
    // With the menu closed the same click turns the card.
    const [x, y] = await cellMiddle(page, 3, 2);
    await page.click(x, y, "left");
    cellShows(await boardPixels(page), 3, 2, turned(cardFromStrip(13), true), "a click on the closed board turns the card");

    await choose(page, "Menu", "MenuNonStop");
    await choose(page, "Menu", "MenuLevel0");
    await closingClick(await clickPointOf(page, "Command1"));
    assert.equal(placedCells(await boardPixels(page)), 2, "Дальше laid no card");
    await clickOn(page, "Command1");
    assert.equal(placedCells(await boardPixels(page)), 3, "with the menu closed Дальше lays one");
  }));
});

describe("keys and focus", () => {
  test("Ctrl+1, Ctrl+2, Ctrl+3 ask the questions and Ctrl+T switches the mode, from anywhere", () =>
    withGame(undefined, async (page) => {
      const checked = () => page.evaluate(`document.getElementById("MenuNonStop").getAttribute("aria-checked")`);
      await ctrlT(page);
      assert.equal(await checked(), "false");
      for (const [digit, question] of [["1", "Что было?"], ["2", "Что есть?"], ["3", "Что будет?"]]) {
        await page.key(digit, {ctrl: true});
        assert.equal((await listLines(page))[0], question, `Ctrl+${digit}`);
        assert.equal(placedCells(await boardPixels(page)), 2, `Ctrl+${digit} lays two cards step by step`);
      }
      // From the list too; Ctrl+T back to non-stop disables Дальше.
      await clickOn(page, "List1");
      await ctrlT(page);
      assert.equal(await checked(), "true");
      assert.equal(await nextDisabled(page), true);
      // Ctrl+Space turns nothing on the board.
      const [x, y] = await cellMiddle(page, 0, 0);
      await page.key("2", {ctrl: true});
      await page.click(x, y, "left");
      const before = await boardPixels(page);
      await page.key(" ", {ctrl: true});
      assert.ok((await boardPixels(page)).data.equals(before.data));
    }));

  test("menu letters: Alt+М and Alt+С open a menu at its first item, an item's letter picks it", () =>
    withGame(undefined, async (page) => {
      await page.key("м", {alt: true, code: "KeyV"});
      assert.equal(await page.evaluate(`document.getElementById("MenuItems").hidden`), false);
      assert.equal(await focusedId(page), "MenuLevel0");
      await page.key("о", {code: "KeyJ"});
      assert.equal(await page.evaluate(`document.getElementById("MenuNonStop").getAttribute("aria-checked")`), "false");
      assert.equal(await page.evaluate(`document.getElementById("MenuItems").hidden`), true, "picking closes the menu");
      await page.key("м", {alt: true, code: "KeyV"});
      await page.key("д", {code: "KeyL"});
      assert.equal((await listLines(page))[0], "Что будет?");
      await page.key("с", {alt: true, code: "KeyC"});
      assert.equal(await focusedId(page), "HelpCalHelpl");
      await page.key("о", {code: "KeyJ"});
      assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), true);
    }));

  test("step by step: Дальше takes the focus, the list has it at the end, a stray Space turns nothing", () =>
    withGame(undefined, async (page) => {
      await ctrlT(page);
      await page.key("1", {ctrl: true});
      // The focus moves once the question's words are given to the screen reader.
      await page.waitFor(`document.activeElement.id === "Command1"`, {what: "Дальше has the focus"});
      for (let press = 0; press < 18; ++press) {
        assert.equal(await focusedId(page), "Command1");
        await page.key(" ");
      }
      assert.equal(await nextDisabled(page), true);
      await page.waitFor(`!document.documentElement.dataset.focusPending`);
      assert.equal(await focusedId(page), "List1", "the list, with the meanings, has the focus");
      const before = await page.evaluate(() => [...document.querySelectorAll("#cells [role=option]")].map((c) => c.getAttribute("aria-label")));
      await page.key(" ");
      const after = await page.evaluate(() => [...document.querySelectorAll("#cells [role=option]")].map((c) => c.getAttribute("aria-label")));
      assert.deepEqual(after, before, "a Space meant for Дальше turns no card");
      await page.key("Tab", {shift: true});
      assert.equal(await focusedId(page), "cell-0-0");
      assert.deepEqual(await framedCells(page), [[0, 0]], "Tab into the board shows the frame");
      await page.key("ArrowRight");
      assert.equal(await focusedId(page), "cell-1-0");
      assert.deepEqual(await framedCells(page), [[1, 0]], "the keyboard on the board shows the frame");
      const [x, y] = await cellMiddle(page, 3, 3);
      await page.click(x, y, "left");
      assert.deepEqual(await framedCells(page), [], "a click hides it");
    }));

  test("the selected meaning's cards are outlined in yellow on the screen", () => withGame(undefined, async (page) => {
    // A seed whose spread lists a meaning after its first steps.
    await page.goto(`${shared.server.url}?seed=7`);
    await page.waitFor("document.documentElement.dataset.ready === 'true'");
    await ctrlT(page);
    await page.key("3", {ctrl: true});
    while ((await listLines(page)).length < 2 && !(await nextDisabled(page))) await clickOn(page, "Command1");
    const [x, y] = await page.evaluate(() => {
      const r = document.querySelectorAll("#List1 > li")[1].getBoundingClientRect();
      return [r.left + 5, r.top + r.height / 2];
    });
    await page.click(x, y);
    const outlined = await outlinedCells(page);
    assert.equal(outlined.length, 2);
    const {readPng} = await import("./lib/png.mjs");
    const shot = readPng(await page.screenshot());
    const rect = await page.evaluate(() => {
      const r = document.getElementById("board").getBoundingClientRect();
      return [r.left, r.top];
    });
    for (const [c, r] of outlined) {
      const [sx, sy] = [Math.round(rect[0] + c * kCellPitch + 40), Math.round(rect[1] + r * kCellPitch + 6)];
      const at = (sy * shot.width + sx) * 4;
      assert.deepEqual([...shot.data.subarray(at, at + 3)], [255, 255, 0], `cell ${c},${r} outlined in yellow`);
    }
    // Another line, or none, moves or clears it.
    await page.evaluate(() => document.getElementById("List1").focus());
    await choose(page, "Menu", "MenuLevel0");
    assert.deepEqual(await outlinedCells(page), [], "a new question clears the outline");
  }));
});

// The page's account of a spread step by step, against what the cells show:
// the meanings listed after each card are exactly the symbols the new card
// shares with its left and upper neighbours, and after the turns the matched
// halves face each other.
describe("the list against the board", () => {
  // A random spread, and one whose ninth card matches both neighbours
  // with its upper halves already facing (seed 52), so the upper pair is
  // left as it lies.
  for (const query of ["", "?seed=52"]) {
    test(`after every step of a step-by-step spread${query && `, ${query}`}`, () => withGame(undefined, async (page) => {
      if (query) {
        await page.goto(`${shared.server.url}${query}`);
        await page.waitFor("document.documentElement.dataset.ready === 'true'");
      }
      await ctrlT(page);
      await page.key("2", {ctrl: true});
      const symbolsOf = (name) => new Set(name.sides);
      let lines = await listLines(page);
      assert.equal(lines[0], "Что есть?");
      let checked = 1; // list lines accounted for
      let previous = []; // the cells' names before the step
      const before = (c, r) => previous.find((n) => n.column === c && n.row === r);
      for (let placed = 2; placed <= 20; ++placed) {
        if (placed > 2) await clickOn(page, "Command1");
        lines = await listLines(page);
        const names = (await page.evaluate(() =>
          [...document.querySelectorAll("#cells [role=option]")].map((cell) => cell.getAttribute("aria-label")))).map(parseCellName);
        const at = (c, r) => names.find((n) => n.column === c && n.row === r);
        assert.equal(names.filter((n) => !n.empty).length, placed, `${placed} cards on the board`);
        // The cards laid in this step: one, or two at the question.
        for (let index = placed === 2 ? 1 : placed - 1; index < placed; ++index) {
          const [c, r] = [index % kColumns, Math.floor(index / kColumns)];
          const mine = symbolsOf(at(c, r));
          const expected = [];
          for (const [nc, nr] of [[c - 1, r], [c, r - 1]]) {
            if (nc < 0 || nr < 0) continue;
            const shared = [...symbolsOf(at(nc, nr))].filter((s) => mine.has(s));
            if (shared.length) expected.push({shared, neighbour: [nc, nr]});
          }
          const got = lines.slice(checked, checked + expected.length).map((line) => line.split(" - ")[0]);
          expected.forEach(({shared}, n) =>
            assert.ok(shared.includes(got[n]), `card ${index + 1}: "${got[n]}" is one of the shared ${shared}`));
          checked += expected.length;
          // Matching turns are absolute and the later one wins. An upper match
          // whose halves already lie on the cards' facing edges turns neither
          // card: the new card then keeps its left match's turn, and the card
          // above keeps the angle it had.
          const upper = expected.find(({neighbour}) => neighbour[1] === r - 1);
          const left = expected.find(({neighbour}) => neighbour[1] === r);
          if (upper) {
            const symbol = got[expected.indexOf(upper)];
            const aboveUntouched = isDeepStrictEqual(at(c, r - 1).sides, before(c, r - 1).sides);
            const keptLeftTurn = left && aboveUntouched && at(c, r).sides[0] === got[expected.indexOf(left)];
            assert.ok(at(c, r).sides[1] === symbol || keptLeftTurn, `card ${index + 1} shows ${symbol} on top`);
            assert.ok(at(c, r - 1).sides[3] === symbol || aboveUntouched, `its upper neighbour shows ${symbol} below`);
          } else if (left) {
            assert.equal(at(c, r).sides[0], got[expected.indexOf(left)], `card ${index + 1} faces its left neighbour`);
          }
        }
        previous = names;
        const tail = placed === 20 && checked === 1 ? ["Ничего!!!"] : [];
        assert.deepEqual(lines.slice(checked), tail, `no other line after card ${placed}`);
      }
      assert.equal(await nextDisabled(page), true);
    }));
  }

  // The table of values every edition is tried with: what the page says of
  // each address is the engine's answer, word for word, and a seed it takes
  // deals what tarlina-deal deals for it (the address is read whole: once,
  // a seed after 511 bytes of query was cut short).
  const startTable = JSON.parse(fs.readFileSync(path.join(root, "tests/start_table.json"), "utf8")).rows
    .filter((row) => row.query !== undefined);
  for (const row of startTable)
    test(`the address of the table "${row.name}" gets the engine's answer`,
      { skip: !(process.env.TARLINA_DEAL && process.env.TARLINA_START_ANSWER) && "TARLINA_DEAL or TARLINA_START_ANSWER is not set" },
      () => withGame(undefined, async (page) => {
        const {execFileSync} = await import("node:child_process");
        const answer = JSON.parse(execFileSync(process.env.TARLINA_START_ANSWER, ["--query", row.query], {encoding: "utf8"}));
        await page.goto(`${shared.server.url}?${row.query}`);
        await page.waitFor("document.documentElement.dataset.ready === 'true'");
        assert.equal(await page.evaluate(() => document.getElementById("notice").textContent), answer.text);
        await ctrlT(page);
        await page.key("3", {ctrl: true});
        if (answer.seed === null) {
          // The clock deals: the question heads the list, with whatever
          // the first two cards made.
          assert.equal((await listLines(page))[0], "Что будет?");
          return;
        }
        const [listed, rows] = execFileSync(process.env.TARLINA_DEAL, ["--seed", answer.seed], {encoding: "utf8"}).split("--\n");
        while (!(await nextDisabled(page))) await clickOn(page, "Command1");
        assert.deepEqual(await listLines(page), listed.trimEnd().split("\n"));
        const cards = cardsOnBoard(await boardPixels(page));
        const board = [];
        for (let r = 0; r < kRows; ++r)
          board.push(cards.slice(r * kColumns, (r + 1) * kColumns).map(({card, angle}) => `${card}:${angle}`).join(" "));
        assert.deepEqual(board, rows.trimEnd().split("\n"));
      }));

  // A refused address is said on the page, in a line the player sees and
  // an alert a screen reader speaks; the cards then come from the clock.
  test("a seed that is no number is said on the page, and the page deals at random", () => withGame(undefined, async (page) => {
    const notice = () => page.evaluate(() => {
      const line = document.getElementById("notice");
      const box = line.getBoundingClientRect();
      return {text: line.textContent, role: line.getAttribute("role"), shown: box.width > 0 && box.height > 0
        && box.bottom <= innerHeight && getComputedStyle(line).visibility === "visible"};
    });
    for (const [query, value] of [["?seed=", ""], ["?seed=-1", "-1"], ["?seed=7x", "7x"], ["?seed=+7", " 7"],
      ["?seed=99999999999999999999999", "99999999999999999999999"], ["?other=1&seed=x", "x"]]) {
      await page.goto(`${shared.server.url}${query}`);
      await page.waitFor("document.documentElement.dataset.ready === 'true'");
      const said = await notice();
      assert.equal(said.role, "alert", query);
      assert.ok(said.shown && said.text.includes(`«${value}»`), `${query}: ${JSON.stringify(said)}`);
      await page.key("3", {ctrl: true});
      assert.deepEqual(await listLines(page), ["Что будет?"], query);
    }
    await page.goto(`${shared.server.url}?seed=7`);
    await page.waitFor("document.documentElement.dataset.ready === 'true'");
    assert.deepEqual(await notice(), {text: "", role: "alert", shown: false});
  }));
});

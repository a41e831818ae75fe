// SPDX-License-Identifier: MIT
// What the page shows after an action, where the action and its result lie
// apart: a long press while the finger is still down, a touch the browser
// cancels, the focus frame after Tab and then a click, the deal's pace from
// the page's own event times, the list's font, the second spread's meanings
// against its own cells, and a seed anywhere in the address.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {siteInChromium, withGameAt} from "./lib/fixture.mjs";
import {
  boardPixels, cardFromStrip, cellMiddle, cellOf, choose, clickOn, framedCells, listLines, outlinedCells, turned,
} from "./lib/game.mjs";
import {menuItems, tables} from "./lib/tables.mjs";

const shared = siteInChromium();
const withGame = (body, query = "") => withGameAt(shared, `${shared.server.url}${query}`, undefined, body);
const itemFor = (command, question = -1) => menuItems.find((i) => i.command === command && i.question === question).name;
const ready = (page) => page.waitFor("document.documentElement.dataset.ready === 'true'", {what: "the game"});
const nextEnabled = (page) => page.evaluate(`!document.getElementById("Command1").disabled`);

describe("what the page shows after an action", () => {
  test("a long press turns the card while the finger is still down, and its release turns nothing more", () =>
    withGame(async (page) => {
      const card = cardFromStrip(13); // cell (3, 2) at start-up
      const [x, y] = await cellMiddle(page, 3, 2);
      await page.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 1});
      await page.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x, y}]});
      // The page's own signal: the cell's name changes when the card turns.
      const name = await page.evaluate(`document.getElementById("cell-3-2").getAttribute("aria-label")`);
      await page.waitFor(`document.getElementById("cell-3-2").getAttribute("aria-label") !== ${JSON.stringify(name)}`,
        {timeout: 20 * tables.window.longPressMs, what: "the card turned under the finger"});
      assert.ok(cellOf(await boardPixels(page), 3, 2).equals(turned(card, false)), "turned counter-clockwise, finger down");
      await page.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
      assert.ok(cellOf(await boardPixels(page), 3, 2).equals(turned(card, false)), "the release turns nothing more");
    }));

  test("a touch the browser cancels (a scroll) is no tap", () => withGame(async (page) => {
    const card = cardFromStrip(7); // cell (2, 1)
    const [x, y] = await cellMiddle(page, 2, 1);
    await page.touches([{type: "touchStart", points: [{id: 1, x, y}]}, {type: "touchCancel", points: []}]);
    assert.ok(cellOf(await boardPixels(page), 2, 1).equals(card), "a cancelled touch turns nothing");
    await page.touches([{type: "touchStart", points: [{id: 2, x, y}]}, {type: "touchEnd", points: []}]);
    assert.ok(cellOf(await boardPixels(page), 2, 1).equals(turned(card, true)), "the next tap turns it");
  }));

  test("after Tab has brought the frame up, a click on a card takes it away", () => withGame(async (page) => {
    for (let n = 0; n < 8 && !/^cell-/.test(await page.evaluate("document.activeElement.id")); ++n) await page.key("Tab");
    assert.equal((await framedCells(page)).length, 1, "Tab to the board shows the frame");
    const [x, y] = await cellMiddle(page, 2, 2);
    await page.click(x, y, "left");
    assert.deepEqual(await framedCells(page), [], "a click hides it");
    await page.key("ArrowRight");
    assert.equal((await framedCells(page)).length, 1, "a key after the click shows it again");
  }));

  test("a non-stop spread deals at the engine's pace, by the page's own clock", () => withGame(async (page) => {
    // The time of every card's arrival, from the page's own events.
    await page.evaluate(() => {
      window.dealtAt = [];
      for (const cell of document.querySelectorAll("#cells [aria-label]"))
        new MutationObserver(() => {
          if (!cell.getAttribute("aria-label").endsWith("пусто") && !cell.dataset.dealtSeen) {
            cell.dataset.dealtSeen = "true";
            window.dealtAt.push(performance.now());
          }
        }).observe(cell, {attributes: true, attributeFilter: ["aria-label"]});
    });
    await choose(page, "Menu", itemFor("Ask", 0));
    // The question empties the board first, so every cell is dealt anew.
    const times = await page.waitFor("window.dealtAt.length >= 20 && window.dealtAt", {
      timeout: 40 * tables.window.dealIntervalMs, what: "twenty cards dealt"});
    const interval = (times[times.length - 1] - times[times.length - 20]) / 19;
    // Timers come late on a loaded machine, never early; nearly twice the
    // interval is a deal gone slow.
    assert.ok(interval >= 0.9 * tables.window.dealIntervalMs && interval <= 1.8 * tables.window.dealIntervalMs,
      `a card every ${tables.window.dealIntervalMs} ms: every ${Math.round(interval)} ms`);
  }));

  test("the list's lines are in the list's font", () => withGame(async (page) => {
    await choose(page, "Menu", itemFor("Ask", 1));
    const font = await page.evaluate(() => {
      const style = getComputedStyle(document.querySelector("#List1 > li"));
      return [style.fontSize, Number(style.fontWeight) >= 600];
    });
    assert.deepEqual(font, [`${tables.window.listFontPixels}px`, false]);
  }));

  test("a second spread's meanings are described and outlined by its own cells", () => withGame(async (page) => {
    // Seed 7 lists meanings in both of its first two spreads.
    await choose(page, "Menu", itemFor("NonStop"));
    for (const question of [2, 0]) {
      await choose(page, "Menu", itemFor("Ask", question));
      while (await nextEnabled(page)) await clickOn(page, "Command1");
    }
    const lines = await page.evaluate(() => [...document.querySelectorAll("#List1 > li")].map((li, index) => ({
      index, text: li.textContent, described: document.getElementById(li.getAttribute("aria-describedby"))?.textContent,
    })));
    const meanings = lines.filter((l) => l.described);
    assert.ok(meanings.length > 0, "the second spread lists a meaning");
    for (const {index, text, described} of meanings) {
      await page.evaluate((n) => document.querySelectorAll("#List1 > li")[n].scrollIntoView(), index);
      const [x, y] = await page.evaluate((n) => {
        const r = document.querySelectorAll("#List1 > li")[n].getBoundingClientRect();
        return [r.left + 5, r.top + r.height / 2];
      }, index);
      await page.click(x, y);
      const outlined = await outlinedCells(page);
      assert.equal(outlined.length, 2, text);
      // "ряд 1, столбцы 2 и 3" or "столбец 2, ряды 1 и 2", counted from one.
      const [c, r] = [outlined.map(([c]) => c + 1), outlined.map(([, r]) => r + 1)];
      const said = r[0] === r[1] ? `ряд ${r[0]}, столбцы ${Math.min(...c)} и ${Math.max(...c)}`
        : `столбец ${c[0]}, ряды ${Math.min(...r)} и ${Math.max(...r)}`;
      assert.equal(described, said, `${text}: described as the cells the board outlines`);
    }
  }, "?seed=7"));

  test("the same words twice in a row are said twice: an edge pressed twice", () => withGame(async (page) => {
    for (let n = 0; n < 8 && !/^cell-/.test(await page.evaluate("document.activeElement.id")); ++n) await page.key("Tab");
    await page.key("Home");
    await page.evaluate(() => {
      window.said = [];
      new MutationObserver((changes) => {
        for (const change of changes) for (const node of change.addedNodes) window.said.push(node.textContent);
      }).observe(document.querySelector("[aria-live]"), {childList: true, subtree: true});
    });
    await page.key("ArrowLeft");
    await page.key("ArrowLeft");
    const said = await page.evaluate("window.said");
    assert.equal(said.length, 2, `two utterances: ${JSON.stringify(said)}`);
    // The page may set two equal utterances apart by blanks a reader does not say.
    assert.equal(said[0].trim(), said[1].trim());
  }));

  test("a tablet turned both ways redraws the marks at the new scale", () =>
    withGameAt(shared, `${shared.server.url}?seed=7`, {width: 768, height: 1024}, async (page) => {
      await choose(page, "Menu", itemFor("NonStop"));
      await choose(page, "Menu", itemFor("Ask", 2));
      while ((await listLines(page)).length < 2) await clickOn(page, "Command1");
      await page.evaluate(() => document.querySelectorAll("#List1 > li")[1].scrollIntoView());
      const [x, y] = await page.evaluate(() => {
        const r = document.querySelectorAll("#List1 > li")[1].getBoundingClientRect();
        return [r.left + 5, r.top + r.height / 2];
      });
      await page.click(x, y);
      const outlined = await outlinedCells(page);
      assert.equal(outlined.length, 2, "a meaning's cards outlined");
      for (const [width, height, blocks] of [[1024, 768, 1], [768, 1024, 2]]) {
        await page.setViewport({width, height});
        await page.waitFor(`document.getElementById("board").width === ${403 * blocks}`, {what: `${blocks} canvas pixels per board pixel`});
        assert.deepEqual(await outlinedCells(page), outlined, `the outline at ${width} x ${height}`);
        if (blocks !== 1) continue;
        // Landscape shows the board at one screen pixel a board pixel: the
        // screen itself has the outline's bands, sharp, where the table puts them.
        const {readPng} = await import("./lib/png.mjs");
        const shot = readPng(await page.screenshot());
        const [left, top] = await page.evaluate(() => {
          const r = document.getElementById("board").getBoundingClientRect();
          return [Math.round(r.left), Math.round(r.top)];
        });
        for (const [c, r] of outlined)
          for (const [bx, by, w, h, ...colour] of tables.marks["1"].outline)
            for (let y = by; y < by + h; ++y)
              for (let x = bx; x < bx + w; ++x) {
                const at = ((top + r * tables.board.pitch + y) * shot.width + left + c * tables.board.pitch + x) * 4;
                assert.deepEqual([...shot.data.subarray(at, at + 3)], colour, `cell ${c},${r} at ${x},${y} on the screen`);
              }
      }
    }));

  test("the About window's text is drawn where the table puts its lines", () => withGame(async (page) => {
    await choose(page, "Help", itemFor("About"));
    await page.waitFor(`document.getElementById("Oprog").open`, {what: "the About window"});
    const client = await page.evaluate(() => {
      const r = document.getElementById("OprogClient").getBoundingClientRect();
      return [Math.round(r.left), Math.round(r.top)];
    });
    const {readPng} = await import("./lib/png.mjs");
    const shot = readPng(await page.screenshot());
    const ink = (x, y) => {
      const at = ((client[1] + y) * shot.width + client[0] + x) * 4;
      return shot.data[at] + shot.data[at + 1] + shot.data[at + 2] < 3 * 96;
    };
    // Each line's first row of ink below its top, and the text's left edge.
    const {textX, textRows, clientWidth} = tables.about;
    const starts = [];
    let leftmost = Infinity;
    textRows.forEach((top, k) => {
      const bottom = textRows[k + 1] ?? top + 24;
      for (let y = top; y < bottom; ++y)
        for (let x = textX - 16; x < clientWidth - 4; ++x)
          if (ink(x, y)) {
            if (starts.length === k) starts.push(y);
            leftmost = Math.min(leftmost, x);
          }
    });
    const offsets = starts.map((y, k) => y - textRows[k]);
    assert.equal(starts.length, textRows.length, `ink in every line: ${starts}`);
    assert.ok(Math.min(...offsets) >= 0 && Math.max(...offsets) - Math.min(...offsets) <= 1 && Math.max(...offsets) < 8,
      `the lines' ink starts at ${starts}, rows ${textRows}`);
    assert.ok(leftmost >= textX && leftmost <= textX + 3, `the text starts at x ${textX}: ink from ${leftmost}`);
  }));

  test("a seed is honoured wherever it stands in the address", () => withGame(async (page) => {
    const play = async (query) => {
      await page.goto(`${shared.server.url}${query}`);
      await ready(page);
      await choose(page, "Menu", itemFor("NonStop"));
      await choose(page, "Menu", itemFor("Ask", 2));
      while (await nextEnabled(page)) await clickOn(page, "Command1");
      return {lines: await listLines(page), board: (await boardPixels(page)).data};
    };
    const first = await play("?seed=7");
    for (const query of ["?lang=ru&seed=7", "?a=1&b=2&seed=7#top"]) {
      const other = await play(query);
      assert.deepEqual(other.lines, first.lines, query);
      assert.ok(other.board.equals(first.board), `${query}: the same board`);
    }
  }));
});

// SPDX-License-Identifier: MIT
// Every key of the engine's key table that works wherever the focus is,
// and every menu letter, as key events in Chromium, with the focus on the
// board, on the list and on «Дальше», and what each did as the page shows
// it: the question at the top of the list, the mode's check mark drawn in
// the menu, a window open, the game ended.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {siteInChromium, withGameAt} from "./lib/fixture.mjs";
import {cellMiddle, choose, clickOn, listLines} from "./lib/game.mjs";
import {menuItems, tables} from "./lib/tables.mjs";

const shared = siteInChromium();
const withGame = (body) => withGameAt(shared, shared.server.url, undefined, body);

const questions = menuItems.filter((item) => item.command === "Ask");
const nonStop = menuItems.find((item) => item.command === "NonStop");
// What the menu draws beside "Без остановки": its check mark, or nothing.
const markShown = (page) => page.evaluate((id) =>
  getComputedStyle(document.querySelector(`#${id} > .check`), "::before").content, nonStop.name);
// Every utterance the page hands its live region stays counted here.
const utterances = (page) => page.evaluate(() => {
  if (window.utterances === undefined) {
    window.utterances = 0;
    new MutationObserver((changes) => {
      for (const change of changes) window.utterances += change.addedNodes.length;
    }).observe(document.querySelector("[aria-live]"), {childList: true, subtree: true});
  }
  return window.utterances;
});
const shown = (page) => page.evaluate(() => ({
  about: document.getElementById("Oprog").open, help: document.getElementById("HelpWindow").open,
  ended: !document.getElementById("ended").hidden,
}));

// Sends a key of the table, "Ctrl+1" or "Shift+F1", at its place on the
// keyboard. Ctrl+T is one Chromium keeps for itself (a new tab) and never
// hands to a page from the keyboard, so the page gets the key event it
// would get, where the focus is.
async function sendKeys(page, keys) {
  const parts = keys.split("+");
  const key = parts.pop();
  const held = {ctrl: parts.includes("Ctrl"), shift: parts.includes("Shift"), alt: parts.includes("Alt")};
  assert.equal(parts.length, Object.values(held).filter(Boolean).length, `modifiers the test can send: ${keys}`);
  if (keys === "Ctrl+T") {
    await page.evaluate(() => (document.activeElement || document.body).dispatchEvent(
      new KeyboardEvent("keydown", {key: "t", code: "KeyT", ctrlKey: true, bubbles: true, cancelable: true})));
  } else {
    await page.key(key.length === 1 ? key.toLowerCase() : key, held);
  }
}

async function focusOn(page, place) {
  if (place === "board") {
    const [x, y] = await cellMiddle(page, 0, 0);
    await page.click(x, y, "left");
  } else {
    await clickOn(page, place === "list" ? "List1" : "Command1");
  }
  const want = {board: /^cell-/, list: /^List1$/, next: /^Command1$/}[place];
  assert.match(await page.evaluate(() => document.activeElement.id), want, `the focus on ${place}`);
}

// Not the page's: F1 is the browser's help (the page names Shift+F1), and
// the browser zooms the page itself.
const pageLeaves = (rule) => rule.keys === "F1" || rule.command.startsWith("Zoom");
const routes = {
  keys: tables.shortcuts.filter((rule) => !pageLeaves(rule))
    .map((rule) => ({...rule, what: rule.keys, send: (page) => sendKeys(page, rule.keys)})),
  letters: tables.letters.map((l) => ({
    ...l, what: `Alt+${l.menuLetter} ${l.letter}`,
    send: async (page) => {
      await page.key(l.menuLetter, {alt: true});
      await page.key(l.letter);
    },
  })),
};

describe("every shortcut and menu letter of the engine's table", () => {
  for (const place of ["board", "list", "next"])
    for (const [route, cases] of Object.entries(routes))
      test(`${route} with the focus on ${place === "next" ? "Дальше" : place}`, () => withGame(async (page) => {
        await choose(page, "Menu", nonStop.name); // step by step: Дальше stays enabled
        const ordered = [...cases].sort((a, b) => (a.command === "Exit") - (b.command === "Exit"));
        for (const c of ordered) {
          const what = `${c.what} (${c.item || "no item"}), focus on ${place}`;
          // A fresh step-by-step spread with another question, asked with the mouse.
          const other = questions.find((q) => q.question !== c.question);
          await choose(page, "Menu", other.name);
          assert.equal((await listLines(page))[0], other.caption, what);
          await focusOn(page, place);
          const before = {lines: await listLines(page), mark: await markShown(page), said: await utterances(page)};
          await c.send(page);
          if (c.command === "Ask") {
            assert.equal((await listLines(page))[0], questions.find((q) => q.question === c.question).caption, what);
          } else if (c.command === "NonStop") {
            assert.notEqual(await markShown(page), before.mark, `${what}: the mark changes`);
            if (place !== "next") await focusOn(page, place); // Дальше is off in a non-stop spread
            await c.send(page);
            assert.equal(await markShown(page), before.mark, `${what}: and back`);
          } else if (["About", "Help", "CallHelp"].includes(c.command)) {
            const window = c.command === "About" ? "about" : "help";
            assert.equal((await shown(page))[window], true, what);
            await page.key("Escape");
            assert.equal((await shown(page))[window], false, `${what}: Escape closes it`);
          } else if (c.command === "Repeat" || c.command === "Found") {
            // Words said again: a new utterance in the live region.
            assert.ok((await utterances(page)) > before.said, `${what}: something is said`);
          } else if (c.command === "Exit") {
            assert.equal((await shown(page)).ended, true, what);
          } else {
            assert.fail(`${what}: no check for the command ${c.command}`);
          }
        }
        assert.equal((await shown(page)).ended, true, "Выход came last and ended the game");
      }));
});

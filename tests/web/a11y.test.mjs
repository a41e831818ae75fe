// SPDX-License-Identifier: MIT
// The page as a screen reader gets it: Chromium's accessibility tree (roles,
// names, descriptions, the live region's words) after real key events, for
// the help, the About window, the menus, the board and the list.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {siteInChromium, withGameAt} from "./lib/fixture.mjs";
import {tables} from "./lib/tables.mjs";

const shared = siteInChromium();

const withGame = (body, query = "") => withGameAt(shared, `${shared.server.url}${query}`, undefined, body);

// The tree, with a way to find nodes by role and to read their texts.
async function tree(page) {
  await page.send("Accessibility.enable");
  const {nodes} = await page.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const text = (node) => {
    const own = node.role?.value === "StaticText" ? node.name?.value ?? "" : "";
    return own + (node.childIds ?? []).map((id) => (byId.has(id) ? text(byId.get(id)) : "")).join("");
  };
  return {
    nodes,
    byRole: (role) => nodes.filter((n) => n.role?.value === role && !n.ignored),
    text,
    description: (node) => node.description?.value ?? "",
  };
}
// "Без остановки" switched from the keyboard, through the menu (a browser
// keeps Ctrl+T for itself).
async function switchMode(page) {
  for (const key of ["F10", "ArrowDown", "ArrowDown", "ArrowDown", "Enter"]) await page.key(key);
}
const focusedId = (page) => page.evaluate(() => document.activeElement?.id ?? "");
const said = (page) => page.evaluate(() => [...document.getElementById("speech").children].map((p) => p.textContent));
// What a synthesizer spells out: colons, quotation marks, an address's marks,
// a dash between words or inside one.
const kSpelled = /[:"«»„“”@\/\\]| [-–—] |\p{L}-\p{L}|\p{L}\.\p{L}/u;
// The engine's words, asked from the page's own build of it.
const cellName = (page, column, row) =>
  page.evaluate(([c, r]) => {
    // The module is not global: read what the page wrote for the cell.
    return document.getElementById(`cell-${c}-${r}`).getAttribute("aria-label");
  }, [column, row]);

describe("dialogs", () => {
  // Shift+F1 is the web's key (a browser keeps F1 for its own help); F1
  // works too where the browser leaves it to the page.
  for (const [what, options] of [["Shift+F1", {shift: true}], ["F1", {}]]) {
    test(`${what} opens the help as a modal dialog named by its title, with its text, and Enter, Escape or OK close it`, () =>
      withGame(async (page) => {
        for (const close of ["Enter", "Escape", "OK"]) {
          await page.key("Tab");
          const before = await focusedId(page);
          await page.key("F1", options);
          assert.equal(await page.evaluate(`document.getElementById("HelpWindow").open`), true, `${what} opens`);
          assert.equal(await focusedId(page), "HelpWindow", "the dialog has the focus");
          const t = await tree(page);
          const [dialog] = t.byRole("dialog");
          assert.equal(dialog.name.value, "Справка");
          const text = t.text(dialog);
          // The web's parts from the tables, in order, under the title.
          assert.ok(text.startsWith(`Справка${tables.help.webParts[0]}`), text);
          assert.ok(tables.help.webParts.every((part) => text.includes(part)), text);
          assert.ok(text.includes("Ctrl+M"), "the web's key for the mode is named");
          assert.ok(!text.includes("Ctrl+T"), "not the desktop's");
          // The rest of the page is out of reach while it is open.
          assert.equal(t.byRole("listbox").length, 0, "modal");
          if (close === "OK") {
            await page.key("Tab");
            assert.equal(await focusedId(page), "HelpWindowOK");
            await page.key(" ");
          } else {
            await page.key(close);
          }
          assert.equal(await page.evaluate(`document.getElementById("HelpWindow").open`), false, `${close} closes`);
          assert.equal(await focusedId(page), before, `${close}: the focus is back`);
        }
      }));
  }

  test("the keys do nothing to the game while the help is open, and F1 there opens nothing else", () =>
    withGame(async (page) => {
      await page.key("F1", {shift: true});
      await page.key("3", {ctrl: true});
      assert.equal(await page.evaluate(`document.querySelectorAll("#List1 > li").length`), 0);
      await page.key("F1");
      assert.equal(await page.evaluate(`document.getElementById("Oprog").open`), false);
      assert.equal(await page.evaluate(`document.getElementById("HelpWindow").open`), true);
    }));

  test("About takes the focus itself, named by its title, its five lines and link inside, back to where it was", () =>
    withGame(async (page) => {
      await page.key("Tab");
      await page.key("Tab");
      const before = await focusedId(page);
      await page.key("F10");
      await page.key("ArrowRight");
      await page.key("End");
      await page.key("Enter");
      assert.equal(await focusedId(page), "Oprog");
      const t = await tree(page);
      const [dialog] = t.byRole("dialog");
      assert.equal(dialog.name.value, "О программе");
      // A screen reader reads each line's words, with nothing a synthesizer
      // would spell out; the lines stay on the screen as written.
      const text = t.text(dialog);
      const lines = await page.evaluate(() => [0, 1, 2, 3, 4].map((n) => document.getElementById(`AboutLine${n}`).textContent));
      assert.deepEqual(lines, tables.about.lines, "shown as written");
      assert.doesNotMatch(text, kSpelled, "nothing spelled out");
      for (const line of lines) assert.ok(!text.includes(line), `the shown ${line} is read in its spoken form`);
      const spoken = await page.evaluate(() => [...document.querySelectorAll("#Oprog .spoken")].map((p) => p.textContent));
      assert.equal(spoken.length, lines.length, "a spoken form for each line");
      for (const words of spoken) assert.ok(words && text.includes(words), `the dialog reads ${words}`);
      await page.key("Tab");
      assert.equal(await focusedId(page), "OprogLink");
      const link = (await tree(page)).nodes.find((n) => n.role?.value === "link");
      assert.doesNotMatch(link.name.value, kSpelled, `the link's name ${link.name.value}`);
      await page.key("Escape");
      assert.equal(await focusedId(page), before, "the focus is back where the menu was opened from");
    }));
});

describe("the main window", () => {
  // The page's name, which a screen reader announces as the page loads:
  // the title's spoken form, while the title shows its quotation marks.
  test("the document is named by the title's spoken form, and the title stays as written", () => withGame(async (page) => {
    assert.equal(await page.evaluate("document.title"), tables.window.title);
    const [root] = (await tree(page)).byRole("RootWebArea");
    // DevTools gives the root's computed name empty when its root
    // element's aria-label names it (the platform's tree, AT-SPI, carries
    // that label); its sources, in the order they take precedence, have it.
    const name = root.name.value || root.name.sources.find((source) => source.value?.value)?.value.value;
    assert.equal(name, tables.window.spokenTitle);
    assert.doesNotMatch(name, kSpelled);
  }));

  test("the menus are named by their captions, whole, though a letter is underlined", () => withGame(async (page) => {
    const t = await tree(page);
    const names = t.byRole("menuitem").filter((n) => ["Меню", "Справка"].includes(n.name?.value));
    assert.deepEqual(names.map((n) => n.name.value), ["Меню", "Справка"]);
    const html = await page.evaluate(`document.getElementById("Menu").innerHTML`);
    assert.match(html, /<u>/, "the letter is still drawn underlined");
  }));

  test("the page introduces the board once, with the web's help key, and the board is described the same", () =>
    withGame(async (page) => {
      const intro = await said(page);
      assert.deepEqual(intro, ["Поле пять на четыре. Справка по клавишам Shift и F1"]);
      const t = await tree(page);
      const board = t.byRole("listbox").find((n) => n.name.value === "Поле");
      assert.equal(board.name.value, "Поле");
      assert.equal(t.description(board), intro[0]);
      await page.key("3", {ctrl: true});
      assert.equal((await said(page)).filter((line) => line === intro[0]).length, 1, "said once");
    }));

  test("one arrow, one focused cell whose name is the engine's, and a turn spoken through the live region", () =>
    withGame(async (page) => {
      await page.key("Tab");
      await page.key("Tab");
      for (const [key, column, row] of [["ArrowRight", 1, 0], ["ArrowDown", 1, 1], ["ArrowLeft", 0, 1], ["End", 4, 3]]) {
        await page.key(key);
        assert.equal(await focusedId(page), `cell-${column}-${row}`, key);
        const t = await tree(page);
        const focused = t.nodes.filter((n) => n.role?.value !== "RootWebArea"
          && n.properties?.some((p) => p.name === "focused" && p.value.value));
        assert.equal(focused.length, 1, `${key}: one focused node`);
        assert.equal(focused[0].role.value, "option");
        assert.equal(focused[0].name.value, await cellName(page, column, row));
      }
      const before = await cellName(page, 4, 3);
      await page.key(" ");
      const after = await cellName(page, 4, 3);
      assert.notEqual(after, before, "the focused cell's name follows the turn");
      const last = (await said(page)).at(-1);
      assert.match(last, /^повёрнута по часовой стрелке, /);
      // The sides it says are those the cell's name now gives.
      assert.ok(after.endsWith(last.slice(last.indexOf(", ") + 2)), `${last} / ${after}`);
    }));

  test("equal words in a row reach the live region as different text, so each is spoken", () =>
    withGame(async (page) => {
      await page.key("Tab");
      await page.key("Tab");
      for (const key of ["Home", "ArrowLeft", "ArrowLeft", "ArrowUp"]) await page.key(key);
      const edge = (await said(page)).slice(-4);
      assert.deepEqual(edge.map((line) => line.trim()), Array(4).fill("край"), "four edges said");
      for (let n = 1; n < edge.length; ++n) assert.notEqual(edge[n], edge[n - 1], "each differs from the one before");
    }));

  test("words and a focus move made by one key: the words reach the live region first", () =>
    withGame(async (page) => {
      await switchMode(page);
      await page.key("1", {ctrl: true});
      await page.waitFor(`document.activeElement.id === "Command1"`);
      for (let n = 0; n < 17; ++n) await page.key(" ");
      // The order of what happens after the last card's key.
      await page.evaluate(() => {
        window.happened = [];
        new MutationObserver((records) => {
          for (const r of records) for (const node of r.addedNodes) window.happened.push(`words ${node.textContent}`);
        }).observe(document.getElementById("speech"), {childList: true});
        document.addEventListener("focusin", (event) => window.happened.push(`focus ${event.target.id}`));
      });
      await page.key(" ");
      await page.waitFor(`document.activeElement.id === "List1"`);
      const happened = await page.evaluate("window.happened");
      const focus = happened.indexOf("focus List1");
      const end = happened.findIndex((entry) => entry.startsWith("words расклад окончен"));
      assert.ok(end >= 0 && end < focus, happened.join(" | "));
      assert.equal(happened.filter((entry) => entry.startsWith("focus")).length, 1, "one focus move");
    }, "?seed=7"));

  test("step by step: the question, each card and each meaning reach the live region, and the end", () =>
    withGame(async (page) => {
      await switchMode(page);
      assert.match((await said(page)).at(-1), /^без остановки, выключено$/);
      await page.key("1", {ctrl: true});
      // The focus moves once the words are said.
      await page.waitFor(`document.activeElement.id === "Command1"`);
      const lines = () => page.evaluate(() => [...document.querySelectorAll("#List1 > li")].map((li) => li.textContent));
      // The words each input adds to the live region (it keeps the last
      // few lines only, so each is marked once read).
      const added = () => page.evaluate(() => [...document.getElementById("speech").children]
        .filter((p) => !p.dataset.read).map((p) => { p.dataset.read = "1"; return p.textContent; }));
      const meanings = async (from) => (await lines()).slice(from).filter((line) => line !== "Ничего!!!")
        .map((line) => line.replace(" - ", ", ").trimEnd());
      let heard = await added();
      const asked = await meanings(1);
      assert.deepEqual(heard.slice(-1), [asked.length ? `Что было? ${asked.join(". ")}. 2` : "Что было?"]);
      const all = [...heard];
      for (let card = 3; card <= 20; ++card) {
        const listed = (await lines()).length;
        await page.key(" ");
        heard = await added();
        // A card's meanings, then its place; a card with no meaning, nothing.
        const found = await meanings(listed);
        if (card < 20) assert.deepEqual(heard, found.length ? [`${found.join(". ")}. ${card}`] : [], `card ${card}`);
        all.push(...heard);
      }
      // The end says every meaning found.
      assert.match(all.at(-1), /^расклад окончен, /);
      for (const line of (await lines()).slice(1)) {
        if (line === "Ничего!!!") continue;
        assert.ok(all.at(-1).includes(line.replace(" - ", ", ").trimEnd()), `${line} is said at the end`);
      }
      await page.waitFor(`!document.documentElement.dataset.focusPending`);
      assert.equal(await focusedId(page), "List1", "the list, with the meanings, has the focus at the end");
    }, "?seed=7"));
});

describe("the list", () => {
  test("named by its label, entered on its current line, each meaning described by its two cells", () =>
    withGame(async (page) => {
      await switchMode(page);
      await page.key("1", {ctrl: true});
      await page.waitFor(`document.activeElement.id === "Command1"`);
      for (let n = 0; n < 18; ++n) await page.key(" ");
      await page.waitFor(`!document.documentElement.dataset.focusPending`);
      const t = await tree(page);
      const list = t.byRole("listbox").find((n) => n.name.value !== "Поле");
      // Named by its caption's words, without the colon a synthesizer would say.
      const caption = await page.evaluate(`document.getElementById("Label1").textContent`);
      assert.equal(list.name.value, caption.replace(/:\s*$/, ""));
      const options = t.byRole("option").filter((n) => list.childIds.includes(n.nodeId));
      const lines = await page.evaluate(() => [...document.querySelectorAll("#List1 > li")].map((li) => li.textContent));
      assert.ok(lines.length > 1, "seed 7 lists meanings");
      assert.equal(options.length, lines.length);
      // The question has no cells; each meaning names the two cells the
      // outline marks when it is selected, in words.
      assert.equal(t.description(options[0]), "");
      for (let line = 1; line < lines.length; ++line) {
        const words = t.description(options[line]);
        const inRow = /^ряд (\d), столбцы (\d) и (\d)$/.exec(words), inColumn = /^столбец (\d), ряды (\d) и (\d)$/.exec(words);
        assert.ok(inRow || inColumn, `${lines[line]}: ${words}`);
        const named = inRow
          ? [[+inRow[2] - 1, +inRow[1] - 1], [+inRow[3] - 1, +inRow[1] - 1]]
          : [[+inColumn[1] - 1, +inColumn[2] - 1], [+inColumn[1] - 1, +inColumn[3] - 1]];
        // The two cells touch, and both show a half of the listed symbol.
        assert.equal(Math.abs(named[0][0] - named[1][0]) + Math.abs(named[0][1] - named[1][1]), 1, words);
        const [symbol, meaning] = lines[line].split(" - ");
        // The line is named by its symbol and its meaning, no dash between.
        const spoken = options[line].name.value;
        assert.ok(spoken.startsWith(symbol) && spoken.endsWith(meaning.trimEnd()), `${lines[line]}: ${spoken}`);
        assert.doesNotMatch(spoken, kSpelled, spoken);
        for (const [column, row] of named) {
          const name = await page.evaluate((id) => document.getElementById(id).getAttribute("aria-label"), `cell-${column}-${row}`);
          assert.ok(name.includes(symbol), `${lines[line]}: ${name}`);
        }
      }
      // The spread's end gave the list the focus; Tab from the board comes
      // back to it: the current line is the first, the question, selected
      // as the list is entered; the first Down goes to the first meaning.
      assert.equal(await focusedId(page), "List1");
      await page.key("Tab", {shift: true});
      await page.key("Tab");
      assert.equal(await focusedId(page), "List1");
      assert.equal(await page.evaluate(`document.getElementById("List1").getAttribute("aria-activedescendant")`), "List1-0");
      // The line entered on is selected: a reader says no "не выбрано".
      assert.equal(await page.evaluate(`document.getElementById("List1-0").getAttribute("aria-selected")`), "true");
      await page.key("ArrowDown");
      assert.equal(await page.evaluate(`document.getElementById("List1").getAttribute("aria-activedescendant")`), "List1-1");
      assert.equal(await page.evaluate(`document.getElementById("List1-1").getAttribute("aria-selected")`), "true");
    }, "?seed=7"));
});

describe("the address", () => {
  // A refused seed reaches a screen reader as an alert, which it speaks as
  // it appears, with the words the player sees.
  test("a refused seed is an alert holding the words shown", () => withGame(async (page) => {
    const shown = await page.evaluate(() => document.getElementById("notice").textContent);
    const t = await tree(page);
    assert.deepEqual(t.byRole("alert").map((node) => t.text(node)), [shown]);
    assert.match(shown, /«abc»/);
  }, "?seed=abc"));

  // Empty, the alert is hidden: a reader going through the loading page
  // finds none to name.
  test("an address the game takes leaves no alert for a reader to find", () => withGame(async (page) => {
    const t = await tree(page);
    assert.deepEqual(t.byRole("alert"), []);
  }, "?seed=7"));
});

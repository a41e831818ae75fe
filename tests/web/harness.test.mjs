// SPDX-License-Identifier: MIT
// The page harness itself: a page that stops answering fails the test that
// drives it, with a message that says so, instead of hanging the run.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {Browser} from "./lib/chromium.mjs";
import {kEngines, launch, missing} from "./lib/engines.mjs";
import {serve} from "./lib/server.mjs";

// A short limit, so the test takes seconds; the tests' own is kAnswerMs.
const kLimitMs = 1500;
const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarlina-harness-"));
fs.writeFileSync(path.join(dir, "parse.html"), "<!DOCTYPE html><title>parse</title><script>for (;;);</script>");
fs.writeFileSync(path.join(dir, "later.html"), "<!DOCTYPE html><title>later</title><p>here</p>");
let server, browser;
before(async () => {
  server = await serve({"/": dir});
  browser = await Browser.launch({answerMs: kLimitMs});
});
after(async () => {
  await browser?.close();
  await server?.close();
  fs.rmSync(dir, {recursive: true, force: true});
});

const kStopped = /did not answer .* within 1\.5 s: the page stopped answering/;

test("a page whose parsing never ends fails its load with a clear message", async () => {
  const page = await browser.newPage();
  try {
    await assert.rejects(page.goto(`${server.url}parse.html`), kStopped);
  } finally {
    await page.close();
  }
});

test("a page that stops answering after its load fails the next evaluation and wait", async () => {
  const page = await browser.newPage();
  try {
    await page.goto(`${server.url}later.html`);
    assert.equal(await page.evaluate("document.title"), "later");
    await page.evaluate("setTimeout(() => { for (;;); })");
    await assert.rejects(page.waitFor("document.title === 'never'"), (error) => kStopped.test(error.message)
      && error.message.includes("asked: document.title === 'never'"));
  } finally {
    await page.close();
  }
});

// The same in the three engines' clients (lib/engines.mjs): the load, and
// a wait on a page that stopped answering after it loaded; the engines
// side by side, as they mostly wait.
describe("the engines' clients", {concurrency: kEngines.length}, () => {
for (const engine of kEngines)
  test(`${engine}: a page that never ends parsing, or stops answering later, fails with a clear message`,
    {skip: missing(engine) || false}, async () => {
      const other = await launch(engine, {answerMs: kLimitMs});
      try {
        const page = await other.newPage({width: 800, height: 480});
        try {
          await assert.rejects(page.goto(`${server.url}parse.html`), kStopped);
        } finally {
          await page.close();
        }
        const later = await other.newPage({width: 800, height: 480});
        try {
          await later.goto(`${server.url}later.html`);
          assert.equal(await later.evaluate("document.title"), "later");
          await later.evaluate("setTimeout(() => { for (;;); })");
          await assert.rejects(later.waitFor("document.title === 'never'"), (error) => kStopped.test(error.message)
            && error.message.includes("document.title === 'never'"));
        } finally {
          await later.close();
        }
      } finally {
        await other.close();
      }
    });
});

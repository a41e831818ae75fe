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

// A short limit, so the test takes seconds, yet longer than a loaded
// machine takes for a tiny page's ordinary calls; the tests' own is kAnswerMs.
const kLimitMs = 3000;
const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarlina-harness-"));
fs.writeFileSync(path.join(dir, "parse.html"), "<!DOCTYPE html><title>parse</title><script>for (;;);</script>");
fs.writeFileSync(path.join(dir, "later.html"), "<!DOCTYPE html><title>later</title><p>here</p>");
let server;
before(async () => (server = await serve({"/": dir})));
after(async () => {
  await server?.close();
  fs.rmSync(dir, {recursive: true, force: true});
});

const kStopped = new RegExp(`did not answer .* within ${kLimitMs / 1000} s: the page stopped answering`);

// The two ways a page stops answering: its parsing never ends, or a script
// it runs after its load never does; either fails the call that waits on
// it, and the message names the call.
const kStops = [
  {what: "a page whose parsing never ends fails its load with a clear message",
    run: (page) => assert.rejects(page.goto(`${server.url}parse.html`), kStopped)},
  {what: "a page that stops answering after its load fails the next evaluation and wait",
    run: async (page) => {
      await page.goto(`${server.url}later.html`);
      assert.equal(await page.evaluate("document.title"), "later");
      await page.evaluate("setTimeout(() => { for (;;); })");
      await assert.rejects(page.waitFor("document.title === 'never'"), (error) => kStopped.test(error.message)
        && error.message.includes("document.title === 'never'"));
    }},
];

// Each in the DevTools client (lib/chromium.mjs) and the three engines'
// clients (lib/engines.mjs), one after another: a page that never ends
// keeps a core busy until it is closed, which on a small machine would
// slow the other clients' ordinary calls past the limit.
const kClients = [
  {name: "the DevTools client", launch: () => Browser.launch({answerMs: kLimitMs}), skip: ""},
  ...kEngines.map((engine) => ({name: engine, launch: () => launch(engine, {answerMs: kLimitMs}), skip: missing(engine)})),
];
describe("every client", () => {
  for (const client of kClients)
    describe(client.name, {skip: client.skip || false}, () => {
      let browser;
      before(async () => (browser = await client.launch()));
      after(async () => browser?.close());
      for (const {what, run} of kStops)
        test(what, async () => {
          const page = await browser.newPage({width: 800, height: 480});
          try {
            await run(page);
          } finally {
            await page.close();
          }
        });
    });
});

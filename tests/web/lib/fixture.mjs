// SPDX-License-Identifier: MIT
// A test file's Chromium and the built site served on 127.0.0.1, both up
// before its first test and closed after its last, and a test run on a
// fresh page of the game.
import assert from "node:assert/strict";
import {after, before} from "node:test";
import {Browser} from "./chromium.mjs";
import {openGame, siteDir} from "./game.mjs";
import {serve} from "./server.mjs";

// {browser, server}, filled in before the file's first test.
export function siteInChromium() {
  const shared = {browser: null, server: null};
  before(async () => {
    shared.server = await serve({"/": siteDir});
    shared.browser = await Browser.launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// Runs body on a new page of the game at url, and fails it on any uncaught
// error in the page.
export async function withGameAt(shared, url, viewport, body) {
  const page = await openGame(shared.browser, url, viewport);
  try {
    await body(page);
    assert.deepEqual(page.errors, [], "no errors in the page");
  } finally {
    await page.close();
  }
}

// SPDX-License-Identifier: MIT
// A new build put on the server of an installed copy of the page, a server
// that lets the browser keep its files for ten minutes, as static hosts do:
// the app's next start runs the new build, and so does a start offline
// after it, from the service worker's cache. A page the player has begun
// with is not reloaded under them when the new build arrives.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";
import {Browser} from "./lib/chromium.mjs";
import {choose, listLines, siteDir} from "./lib/game.mjs";
import {serve} from "./lib/server.mjs";

// The second build differs where the player sees it, the page's
// background, and so, as a build's hash makes it, in its cache's name.
const kSecondBackground = "rgb(10, 20, 30)";

function secondBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarlina-second-build-"));
  fs.cpSync(siteDir, dir, {recursive: true});
  const index = path.join(dir, "index.html");
  const page = fs.readFileSync(index, "utf8");
  assert.ok(page.includes("</head>"));
  fs.writeFileSync(index, page.replace("</head>", `<style>body { background-color: ${kSecondBackground}; }</style>\n</head>`));
  const worker = path.join(dir, "sw.js");
  const script = fs.readFileSync(worker, "utf8");
  const named = /const CACHE = "tarlina-([0-9a-f]+)";/;
  assert.match(script, named, "the worker names its cache after the build");
  fs.writeFileSync(worker, script.replace(named, 'const CACHE = "tarlina-$1-second";'));
  return dir;
}

const shown = (page) => page.evaluate(() => ({
  ready: document.documentElement.dataset.ready, background: getComputedStyle(document.body).backgroundColor,
}));

let browser, second;
before(async () => {
  browser = await Browser.launch();
  second = secondBuild();
});
after(async () => {
  await browser?.close();
  if (second) fs.rmSync(second, {recursive: true, force: true});
});

// An app installed from a server of the first build that lets the browser
// keep its files ten minutes: body gets the installed page (its service
// worker in control), a start of the app in its own browser context, a
// deployment of the second build, and the server.
async function withInstalledApp(body) {
  const roots = {"/": siteDir};
  const server = await serve(roots, {cacheControl: "max-age=600"});
  let context;
  const start = async () => {
    context ??= await browser.newContext();
    const page = await browser.newPage({width: 800, height: 480, browserContextId: context});
    await page.goto(server.url);
    return page;
  };
  try {
    const page = await start();
    await page.waitFor("navigator.serviceWorker.controller !== null", {what: "the service worker"});
    await body({page, start, deploy: () => (roots["/"] = second), server});
  } finally {
    await server.close();
  }
}

// The app's next start runs the second build.
async function nextStartHasSecondBuild(start) {
  const page = await start();
  await page.waitFor(`document.documentElement.dataset.ready === "true" && `
    + `getComputedStyle(document.body).backgroundColor === "${kSecondBackground}"`,
  {what: "the new build at the next start"});
  await page.close();
}

test("an installed app runs a new build from its next start, online and then offline", () =>
  withInstalledApp(async ({page, start, deploy, server}) => {
    assert.notEqual((await shown(page)).background, kSecondBackground);
    await page.close();

    // The new build deployed; the app started once more, untouched.
    deploy();
    await nextStartHasSecondBuild(start);

    // Offline, the next start has the new build from the cache.
    await server.close();
    page = await start();
    await page.waitFor(`document.documentElement.dataset.ready === "true"`, {what: "the page offline"});
    assert.deepEqual(await shown(page), {ready: "true", background: kSecondBackground}, "the new build offline");
    await page.close();
  }));

test("a page in play keeps running when the new build arrives, and the next start has it", () =>
  withInstalledApp(async ({page, start, deploy}) => {
    await page.close();
    page = await start();
    await page.waitFor(`document.documentElement.dataset.ready === "true"`, {what: "the installed app"});
    await choose(page, "Menu", "MenuLevel2"); // a question asked: the spread runs
    await page.waitFor(`document.querySelectorAll("#List1 > li").length > 0`, {what: "the question listed"});
    const listed = await listLines(page);

    // The new build deployed and found while the spread runs: its worker
    // takes over, and the page, not loaded again, knows it.
    deploy();
    await page.evaluate(async () => {
      navigator.serviceWorker.addEventListener("controllerchange", () => (window.tookOver = true));
      await (await navigator.serviceWorker.getRegistration()).update();
    });
    await page.waitFor("window.tookOver === true", {what: "the new worker in control of the page as it was"});
    assert.deepEqual((await listLines(page)).slice(0, listed.length), listed, "the spread still on the page");
    assert.notEqual((await shown(page)).background, kSecondBackground);
    await page.close();

    await nextStartHasSecondBuild(start);
  }));

// SPDX-License-Identifier: MIT
// A new build put on the server of an installed copy of the page, a server
// that lets the browser keep its files for ten minutes, as static hosts do:
// the app's next start runs the new build, and so does a start offline
// after it, from the service worker's cache. A page the player has begun
// with is not reloaded under them when the new build arrives. The app is
// served from a folder, as a site may be, not from the server's root, and
// the second build's worker is written by the build's own script, so its
// cache's name is the one a build gives.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, test} from "node:test";
import {Browser} from "./lib/chromium.mjs";
import {choose, listLines, root, siteDir} from "./lib/game.mjs";
import {serve} from "./lib/server.mjs";

// The second build differs where the player sees it, the page's
// background, and so, as a build's hash makes it, in its cache's name.
const kSecondBackground = "rgb(10, 20, 30)";
// Where the app is served: a folder of the server, not its root.
const kFolder = "/games/tarlina/";

function worker(dir) {
  return fs.readFileSync(path.join(dir, "sw.js"), "utf8");
}

// The name of the cache the built worker fills.
function cacheName(dir) {
  const named = worker(dir).match(/const CACHE = "(tarlina-[0-9a-f]+)";/);
  assert.ok(named, "the worker names its cache after the build");
  return named[1];
}

// The files the built worker caches, but the folder itself ("./").
function cachedFiles(dir) {
  const list = worker(dir).match(/const FILES = \[([^\]]*)\]/);
  assert.ok(list, "the worker lists the files it caches");
  return [...list[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]).filter((file) => file !== "./");
}

// sw.js written anew for the files in dir, by the script the build runs.
function writeWorker(dir, files) {
  execFileSync("cmake", [`-DSITE_DIR=${dir}`, `-DTEMPLATE=${path.join(root, "web/site/sw.js.in")}`,
    `-DFILES=${files.join(";")}`, "-P", path.join(root, "web/make_service_worker.cmake")]);
}

function copyOfTheSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tarlina-second-build-"));
  fs.cpSync(siteDir, dir, {recursive: true});
  return dir;
}

function secondBuild() {
  const dir = copyOfTheSite();
  const index = path.join(dir, "index.html");
  const page = fs.readFileSync(index, "utf8");
  assert.ok(page.includes("</head>"));
  fs.writeFileSync(index, page.replace("</head>", `<style>body { background-color: ${kSecondBackground}; }</style>\n</head>`));
  writeWorker(dir, cachedFiles(siteDir));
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
  const roots = {[kFolder]: siteDir};
  const server = await serve(roots, {cacheControl: "max-age=600"});
  let context;
  const start = async () => {
    context ??= await browser.newContext();
    const page = await browser.newPage({width: 800, height: 480, browserContextId: context});
    await page.goto(new URL(kFolder, server.url).href);
    return page;
  };
  try {
    const page = await start();
    await page.waitFor("navigator.serviceWorker.controller !== null", {what: "the service worker of the app in a folder"});
    await body({page, start, deploy: () => (roots[kFolder] = second), server});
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

// A build that changes any one file the worker caches names its cache
// anew; with the old name the browser would keep the old files and the
// page would never update.
test("every file the worker caches is in its cache's name", () => {
  const files = cachedFiles(siteDir), first = cacheName(siteDir);
  const dir = copyOfTheSite();
  try {
    writeWorker(dir, files);
    assert.equal(cacheName(dir), first, "the same files give the same name");
    const unnamed = [];
    for (const file of files) {
      const full = path.join(dir, file), was = fs.readFileSync(full);
      fs.writeFileSync(full, Buffer.concat([was, Buffer.from("\n")]));
      writeWorker(dir, files);
      if (cacheName(dir) === first) unnamed.push(file);
      fs.writeFileSync(full, was);
    }
    assert.deepEqual(unnamed, [], "files whose change keeps the cache's name");
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
});

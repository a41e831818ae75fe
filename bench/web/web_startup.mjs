// SPDX-License-Identifier: MIT
// The web edition's start-up and size:
//   node bench/web_startup.mjs SITE_DIR [ROUNDS]
// Start-up is the time from navigation start to the first animation frame
// after the board shows the laid-out deck, in headless Chromium, for three
// pages side by side, rounds interleaved:
//   bare   a page of the game's size that only draws the decoded strip
//          onto a canvas (bench/web/web_bare.html);
//   floor  the game's own page, the same markup and style sheets, with its
//          scripts replaced by a minimal module that lays the strip out
//          on the board in card order and draws it (the page's own floor);
//   game   the game.
// Each in three ways of loading:
//   cold   a new browser with a new profile;
//   warm   a new tab in a profile that has loaded the page before (the
//          game's service worker installed and running);
//   new context  a new browser context (empty cache, no service worker)
//          in a browser that keeps running.
// Size is every file of the site compressed with gzip -9, as a server
// would send it.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";
import {Browser} from "../../tests/web/lib/chromium.mjs";
import {serve} from "../../tests/web/lib/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = fs.realpathSync(process.argv[2] || path.join(here, "../../build-web/site"));
const rounds = Number(process.argv[3] || 31);
const kViewport = {width: 800, height: 480};

// The floor page: the built index.html without its scripts and the engine's
// preload, with a preload of the strip and a module that lays out and draws
// what the game's first frame shows.
const kFloorModule = `
const root = document.documentElement;
root.classList.add("wide");
for (const [name, value] of Object.entries({"--px": "1px", "--stage-width": "628px", "--stage-height": "356px",
  "--stage-left": "86px"})) root.style.setProperty(name, value);
const board = document.getElementById("board").getContext("2d");
fetch("cards.png").then((response) => response.blob())
  .then((blob) => createImageBitmap(blob, {premultiplyAlpha: "none", colorSpaceConversion: "none"}))
  .then((strip) => {
    board.fillStyle = "#f0f0f0";
    board.fillRect(0, 0, 403, 324);
    for (let card = 0; card < 20; ++card)
      board.drawImage(strip, 80 * card, 0, 80, 80, 81 * (card % 5), 81 * Math.floor(card / 5), 80, 80);
    requestAnimationFrame(() => {
      performance.mark("tarlina-first-frame");
      setTimeout(() => (root.dataset.ready = "true"));
    });
  });
`;
function floorPage(index) {
  let page = index.replace(/<script\b[^>]*>[\s\S]*?<\/script>\s*/g, "").replace(/<link rel="preload" href="game.wasm"[^>]*>\s*/, "");
  if (/<script\b/.test(page) || !page.includes("</body>")) throw new Error("index.html: cannot make the floor page");
  page = page.replace("<head>", '<head>\n<base href="../">');
  // The floor asks for the strip as early as the markup lets it.
  if (!page.includes('href="cards.png"')) page = page.replace("</title>", '</title>\n<link rel="preload" href="cards.png" as="fetch" crossorigin>');
  return page.replace("</body>", `<script type="module">${kFloorModule}</script>\n</body>`);
}
const floorDir = fs.mkdtempSync(path.join(os.tmpdir(), "tarlina-floor-"));
fs.writeFileSync(path.join(floorDir, "index.html"), floorPage(fs.readFileSync(path.join(site, "index.html"), "utf8")));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};
const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return [sorted[Math.floor((sorted.length - 1) / 4)], sorted[Math.ceil((3 * (sorted.length - 1)) / 4)]];
};

async function firstFrame(page, url) {
  await page.goto(url);
  await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: `${url} drawn`});
  const time = await page.evaluate(`performance.getEntriesByName("tarlina-first-frame")[0].startTime`);
  if (page.errors.length) throw new Error(`${url}: ${page.errors.join("\n")}`);
  return time;
}

const server = await serve({"/": site, "/bench/": here, "/floor/": floorDir});
const urls = {bare: `${server.url}bench/web_bare.html`, floor: `${server.url}floor/`, game: server.url};
const names = Object.keys(urls);
const modes = ["cold", "warm", "new context"];
const times = Object.fromEntries(modes.map((mode) => [mode, Object.fromEntries(names.map((name) => [name, []]))]));

// A tab in a new browser with a new profile.
async function cold(url) {
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage(kViewport);
    return await firstFrame(page, url);
  } finally {
    await browser.close();
  }
}

const browser = await Browser.launch();
try {
  // The warm profiles: one browser context per page that loaded it once,
  // and for the game until its service worker controls the page.
  const contexts = {};
  for (const name of names) {
    contexts[name] = await browser.newContext();
    const page = await browser.newPage({...kViewport, browserContextId: contexts[name]});
    await firstFrame(page, urls[name]);
    if (name === "game") {
      await page.waitFor("navigator.serviceWorker.controller !== null", {what: "the service worker"});
    }
    await page.close();
  }
  const fresh = async (name) => {
    const page = await browser.newPage(kViewport);
    try {
      return await firstFrame(page, urls[name]);
    } finally {
      await page.close();
    }
  };
  // Warm the disk and the browser once.
  for (const name of names) await fresh(name);
  for (let round = 0; round < rounds; ++round) {
    // Rotate the order of the pages and of the ways of loading by round.
    const order = names.map((_, n) => names[(n + round) % names.length]);
    for (let m = 0; m < modes.length; ++m) {
      const mode = modes[(m + round) % modes.length];
      for (const name of order) {
        let time;
        if (mode === "cold") time = await cold(urls[name]);
        else if (mode === "new context") time = await fresh(name);
        else {
          const page = await browser.newPage({...kViewport, browserContextId: contexts[name]});
          try {
            time = await firstFrame(page, urls[name]);
            if (name === "game" && !(await page.evaluate("navigator.serviceWorker.controller !== null")))
              throw new Error("the warm game page is not under its service worker");
          } finally {
            await page.close();
          }
        }
        times[mode][name].push(time);
      }
    }
  }
} finally {
  await browser.close();
  await server.close();
  fs.rmSync(floorDir, {recursive: true, force: true});
}

console.log(`Start-up to the first frame with the laid-out board, headless Chromium, ms, median (quartiles) of ${rounds} interleaved rounds:`);
const cell = (values) => {
  const [low, high] = quartiles(values);
  return `${median(values).toFixed(1)} (${low.toFixed(1)}–${high.toFixed(1)})`.padEnd(20);
};
console.log(`  ${"".padEnd(12)} ${names.map((name) => name.padEnd(20)).join(" ")} game / floor (target 1.05)`);
for (const mode of modes) {
  const row = times[mode];
  console.log(`  ${mode.padEnd(12)} ${names.map((name) => cell(row[name])).join(" ")} ${(median(row.game) / median(row.floor)).toFixed(3)}`);
}
console.log(`  game warm / game cold: ${(median(times.warm.game) / median(times.cold.game)).toFixed(3)} (target at most 1)`);

const files = [];
const walk = (dir) => {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(file);
    else files.push(file);
  }
};
walk(site);
let raw = 0, gzip = 0;
const rows = files.map((file) => {
  const bytes = fs.readFileSync(file);
  const packed = zlib.gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  gzip += packed;
  return [path.relative(site, file), bytes.length, packed];
}).sort((a, b) => b[2] - a[2]);
console.log(`Site size: ${files.length} files, ${(raw / 1024).toFixed(1)} KB, ${(gzip / 1024).toFixed(1)} KB with gzip (target 150 KB)`);
for (const [name, size, packed] of rows) console.log(`  ${name.padEnd(24)} ${String(size).padStart(7)} ${String(packed).padStart(7)}`);

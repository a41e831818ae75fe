// SPDX-License-Identifier: MIT
// The web edition's start-up and size:
//   node bench/web_startup.mjs SITE_DIR [RUNS]
// Start-up is the time from navigation start to the first animation frame
// after the board shows the laid-out deck, against a bare page of the same
// size that only draws the decoded strip onto a canvas (bench/web_bare.html),
// in headless Chromium, runs interleaved, each in a fresh browser context
// (empty cache, no service worker). Size is every file of the site
// compressed with gzip -9, as a server would send it.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import {fileURLToPath} from "node:url";
import {Browser} from "../web/tests/lib/chromium.mjs";
import {serve} from "../web/tests/lib/server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = fs.realpathSync(process.argv[2] || path.join(here, "../build-web/site"));
const runs = Number(process.argv[3] || 21);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};

async function firstFrame(browser, url) {
  const page = await browser.newPage({width: 800, height: 480});
  try {
    await page.goto(url);
    await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: `${url} drawn`});
    return await page.evaluate(`performance.getEntriesByName("tarlina-first-frame")[0].startTime`);
  } finally {
    await page.close();
  }
}

const server = await serve({"/": site, "/bench/": here});
const browser = await Browser.launch();
const times = {game: [], bare: []};
try {
  const urls = {game: server.url, bare: `${server.url}bench/web_bare.html`};
  await firstFrame(browser, urls.game); // warm the browser and the disk cache once
  await firstFrame(browser, urls.bare);
  for (let run = 0; run < runs; ++run) {
    const order = run % 2 ? ["bare", "game"] : ["game", "bare"];
    for (const name of order) times[name].push(await firstFrame(browser, urls[name]));
  }
} finally {
  await browser.close();
  await server.close();
}

const game = median(times.game), bare = median(times.bare);
console.log(`Start-up to the first frame with the laid-out board, headless Chromium, median of ${runs} interleaved runs:`);
console.log(`  game page ${game.toFixed(1)} ms, bare page (strip on a canvas) ${bare.toFixed(1)} ms, ratio ${(game / bare).toFixed(2)} (target 1.25)`);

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

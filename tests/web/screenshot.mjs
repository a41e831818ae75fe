// SPDX-License-Identifier: MIT
// Writes a screenshot of the page in headless Chromium:
//   node screenshot.mjs SITE_DIR OUT.png [question [WIDTHxHEIGHT@RATIO [STEPS]]]
// With a question (0..2) it plays STEPS presses of "Дальше" (twelve unless
// given) of a spread step by step and selects the first meaning before the shot.
import fs from "node:fs";
import {Browser} from "./lib/chromium.mjs";
import {serve} from "./lib/server.mjs";

const [site, out, question, screen = "636x360@1", steps = "12"] = process.argv.slice(2);
const [, width, height, ratio] = /^(\d+)x(\d+)@([\d.]+)$/.exec(screen);
const server = await serve({"/": fs.realpathSync(site)});
const browser = await Browser.launch();
try {
  const page = await browser.newPage({width: +width, height: +height, deviceScaleFactor: +ratio, mobile: +width < 500});
  await page.goto(server.url);
  await page.waitFor("document.documentElement.dataset.ready === 'true'");
  if (question !== undefined) {
    await page.evaluate(`document.getElementById("MenuNonStop").click(), document.getElementById("MenuLevel${question}").click()`);
    for (let n = 0; n < +steps; ++n) await page.evaluate(`document.getElementById("Command1").click()`);
    await page.evaluate(`document.querySelectorAll("#List1 > li")[1]?.click()`);
  }
  await page.evaluate("new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))");
  fs.writeFileSync(out, await page.screenshot());
  if (page.errors.length) throw new Error(page.errors.join("\n"));
} finally {
  await browser.close();
  await server.close();
}

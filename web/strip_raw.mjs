// SPDX-License-Identifier: MIT
// Turns the card strip into raw 32-bit pixels, 0xFFRRGGBB words in
// little-endian order (B, G, R, 255 bytes), for the engine's suites built
// to WebAssembly: the desktop build makes the same file with Qt.
//   node strip_raw.mjs CARDS_PNG OUT_RAW
import fs from "node:fs";
import {readPng} from "./tests/lib/png.mjs";

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error("usage: node strip_raw.mjs CARDS_PNG OUT_RAW");
  process.exit(2);
}
const {width, height, data} = readPng(fs.readFileSync(input));
const raw = Buffer.alloc(width * height * 4);
for (let i = 0; i < width * height; ++i) raw.set([data[i * 4 + 2], data[i * 4 + 1], data[i * 4], 255], i * 4);
fs.writeFileSync(output, raw);

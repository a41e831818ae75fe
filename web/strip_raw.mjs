// SPDX-License-Identifier: MIT
// Turns the card strip into raw 32-bit pixels, 0xFFRRGGBB words in
// little-endian order (B, G, R, 255 bytes), for the engine's suites built
// to WebAssembly: the desktop build makes the same file with Qt.
// With `packed`, the strip for the web game's module instead: its colours
// and its runs, which web_strip.cpp unpacks into the page's R, G, B, A bytes:
//   a 16-bit little-endian count of colours, that many R, G, B, 255 bytes,
//   then, in pixel order row after row, pairs of bytes: a colour's index and a
//   run's length - 1.
//   node strip_raw.mjs CARDS_PNG OUT_RAW [packed]
import fs from "node:fs";
import {readPng} from "../tests/web/lib/png.mjs";

const [input, output, form = "raw"] = process.argv.slice(2);
if (!input || !output || !["raw", "packed"].includes(form)) {
  console.error("usage: node strip_raw.mjs CARDS_PNG OUT_RAW [packed]");
  process.exit(2);
}
const {width, height, data} = readPng(fs.readFileSync(input));
const count = width * height;

function raw() {
  const out = Buffer.alloc(count * 4);
  for (let i = 0; i < count; ++i) out.set([data[i * 4 + 2], data[i * 4 + 1], data[i * 4], 255], i * 4);
  return out;
}

function packed() {
  const colours = new Map(), runs = [];
  const colourOf = (i) => (data[i * 4] << 16) | (data[i * 4 + 1] << 8) | data[i * 4 + 2];
  for (let i = 0; i < count;) {
    const colour = colourOf(i);
    if (!colours.has(colour)) colours.set(colour, colours.size);
    let run = 1;
    while (run < 256 && i + run < count && colourOf(i + run) === colour) ++run;
    runs.push(colours.get(colour), run - 1);
    i += run;
  }
  if (colours.size > 256) throw new Error(`${input}: ${colours.size} colours, more than a packed strip holds`);
  const head = Buffer.alloc(2 + 4 * colours.size);
  head.writeUInt16LE(colours.size, 0);
  for (const [colour, index] of colours) head.set([colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF, 255], 2 + 4 * index);
  return Buffer.concat([head, Buffer.from(runs)]);
}

fs.writeFileSync(output, form === "packed" ? packed() : raw());

// SPDX-License-Identifier: MIT
// Writes a file's bytes as base64 text, for the engine's code inline in the page.
//   node base64.mjs IN OUT
import fs from "node:fs";

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error("usage: node base64.mjs IN OUT");
  process.exit(2);
}
fs.writeFileSync(output, fs.readFileSync(input).toString("base64"));

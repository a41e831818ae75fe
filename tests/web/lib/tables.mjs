// SPDX-License-Identifier: MIT
// The engine's tables as the build wrote them (tarlina-tables): what the
// page's windows must show, from the same source the page is made from.
import fs from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const file = process.env.TARLINA_TABLES || path.join(root, "build/tables.json");
if (!fs.existsSync(file)) throw new Error(`${file} is missing: build the target tables-json, or set TARLINA_TABLES`);
export const tables = JSON.parse(fs.readFileSync(file, "utf8"));

// Every item that does something, with its menu's index.
export const menuItems = tables.menus.flatMap((menu, index) =>
  menu.items.filter((item) => item.command !== "None").map((item) => ({...item, menu: index})));

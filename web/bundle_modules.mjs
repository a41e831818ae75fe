// SPDX-License-Identifier: MIT
// Puts the page's ES modules into one script for index.html:
//   node bundle_modules.mjs ENTRY OUT
// so the page runs them without asking for a file, and runs them where the
// parser meets the script, as the first frame needs (a module script would
// wait for the whole page). Each module imported (by a relative path)
// becomes a function that runs its code the first time it is imported and
// returns its exports: a static import runs it where the import stands,
// before the importing module's own code, as in the browser; an import()
// runs it when that expression is reached, so what the entry loads only
// after the first frame costs nothing before it. Its imports become
// constants taken from those exports. The whole is one strict async
// function, so the entry's own code may await. Only what the page's
// modules use is understood: named imports, import() of a module beside
// it and `export` before a declaration; anything else stops the build.
import fs from "node:fs";
import path from "node:path";
import {createRequire} from "node:module";

// Debian's acorn, as Emscripten's own tools use it (found through NODE_PATH).
const require = createRequire(import.meta.url);
const acorn = require("acorn");
const walk = require("acorn-walk");

const [entry, out] = process.argv.slice(2).map((file) => path.resolve(file));
const order = []; // the modules, each after what it imports
const sources = new Map();

function fail(file, node, why) {
  throw new Error(`${path.relative(process.cwd(), file)}:${node ? node.start : 0}: ${why}`);
}

// The module's code with its imports and exports rewritten; its imports
// visited first.
function visit(file, trail = []) {
  if (sources.has(file)) return;
  if (trail.includes(file)) fail(file, null, `imports itself through ${trail.map((f) => path.basename(f)).join(" → ")}`);
  const code = fs.readFileSync(file, "utf8");
  const tree = acorn.parse(code, {ecmaVersion: 2022, sourceType: "module"});
  const edits = []; // [start, end, text], applied from the end
  const exports = [];
  const beside = (node, source) => {
    if (source.type !== "Literal" || !String(source.value).startsWith("./")) fail(file, node, "imports something that is not a module beside it");
    const from = path.resolve(path.dirname(file), source.value);
    visit(from, [...trail, file]);
    return from;
  };
  walk.simple(tree, {
    ImportExpression(node) {
      edits.push([node.start, node.end, `Promise.resolve().then(${moduleName(beside(node, node.source))})`]);
    },
  });
  for (const node of tree.body) {
    if (node.type === "ImportDeclaration") {
      const from = beside(node, node.source);
      const names = node.specifiers.map((s) => {
        if (s.type !== "ImportSpecifier") fail(file, s, "only named imports are understood");
        return s.imported.name === s.local.name ? s.local.name : `${s.imported.name}: ${s.local.name}`;
      });
      edits.push([node.start, node.end, `const {${names.join(", ")}} = ${moduleName(from)}();`]);
    } else if (node.type === "ExportNamedDeclaration") {
      if (!node.declaration || node.source) fail(file, node, "only `export` before a declaration is understood");
      const declaration = node.declaration;
      if (declaration.type === "VariableDeclaration") {
        for (const d of declaration.declarations) {
          if (d.id.type !== "Identifier") fail(file, d, "only plain names are exported");
          exports.push(d.id.name);
        }
      } else {
        exports.push(declaration.id.name);
      }
      edits.push([node.start, declaration.start, ""]);
    } else if (node.type.startsWith("Export")) {
      fail(file, node, "only `export` before a declaration is understood");
    }
  }
  let body = code;
  for (const [start, end, text] of edits.sort((a, b) => b[0] - a[0])) body = body.slice(0, start) + text + body.slice(end);
  sources.set(file, {body, exports});
  order.push(file);
}

const moduleName = (file) => `module_${path.basename(file, ".js").replace(/\W/g, "_")}`;

visit(entry);
const parts = order.map((file) => {
  const {body, exports} = sources.get(file);
  const header = `// ---- ${path.basename(file)} ----\n`;
  if (file === entry) return header + body;
  return `${header}const ${moduleName(file)} = once(() => {\n${body}\nreturn {${exports.join(", ")}};\n});\n`;
});
const names = order.map(moduleName);
if (new Set(names).size !== names.length) throw new Error("two modules of the same name");
// A module's code runs at its first import only; later ones get the same exports.
const once = `const once = (run) => {
  let exports = null;
  return () => (exports ??= run());
};
`;
const script = `"use strict";\n(async () => {\n${once}\n${parts.join("\n")}\n})();\n`;
if (script.includes("</script")) throw new Error("a module holds </script");
fs.writeFileSync(out, script);

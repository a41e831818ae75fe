// SPDX-License-Identifier: MIT
// Start-up, run before the rest of the page is parsed: the engine, which
// holds the card strip as well, compiled from its code inline in the page
// (make_page.cmake writes it here as base64), so the first frame waits for
// no request at all. startup.js instantiates it from window.tarlinaStart.
"use strict";

window.tarlinaStart = (() => {
  const code = "%GAME_WASM_BASE64%";
  const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(code) : Uint8Array.from(atob(code), (c) => c.charCodeAt(0));
  return {engine: new WebAssembly.Module(bytes)};
})();

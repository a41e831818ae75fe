// SPDX-License-Identifier: MIT
// The first frame: the engine instantiated from the code start.js compiled,
// the strip put into its memory, the deck laid out and painted on the
// board's canvas, and nothing else on the way. page.js, the rest of the
// page, sets up once that frame is on the screen (tarlinaBoard.shown).
"use strict";

window.tarlinaBoard = (() => {
  const {width: kBoardWidth, height: kBoardHeight} = tarlinaTables.board;
  const canvas = document.getElementById("board");
  const context = canvas.getContext("2d");

  // What the engine pushes before page.js is set up: the board's changes
  // are taken here, anything else is kept for page.js to hand on (early).
  const early = [];
  let changed = false;
  window.tarlinaPage = new Proxy({boardChanged: () => (changed = true)}, {
    get: (own, name) => own[name] ?? ((...args) => early.push([name, args])),
  });

  // The canvas holds each board pixel as a square of `blocks` canvas pixels
  // (scale.js); above one, the engine's pixels go through a canvas of the
  // board's size and are drawn enlarged without smoothing.
  let image = null, blocks = 1, source = null;
  function setBlocks(count) {
    if (count === blocks && canvas.width === kBoardWidth * count) return;
    blocks = count;
    canvas.width = kBoardWidth * count;
    canvas.height = kBoardHeight * count;
    changed = true;
  }
  // Paints the engine's board if it changed since; says whether it did.
  function paint() {
    if (!changed || !image) return false;
    changed = false;
    if (blocks === 1) {
      context.putImageData(image, 0, 0);
      return true;
    }
    source ??= new OffscreenCanvas(kBoardWidth, kBoardHeight).getContext("2d");
    source.putImageData(image, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(source.canvas, 0, 0, canvas.width, canvas.height);
    return true;
  }

  const engine = TarlinaModule({
    instantiateWasm(imports, receive) {
      tarlinaStart.engine.then((code) => receive(new WebAssembly.Instance(code, imports)));
      return {};
    },
  }).then((module) => {
    module._tarlina_strip(); // the engine's first call sets up its memory: not on the way to the strip
    return module;
  });

  // The deck laid out in card order, as the strip arrives.
  const started = Promise.all([engine, tarlinaStart.strip]).then(([module, strip]) => {
    const {width, height} = tarlinaTables.strip;
    if (strip.width !== width || strip.height !== height) throw new Error("cards.png is not the strip");
    const at = module._tarlina_strip();
    return strip.copyTo(module.HEAPU8.subarray(at, at + width * height * 4)).then((order) => {
      if (order !== "RGBA") module._tarlina_strip_to_rgba(order.startsWith("BGR") ? 1 : 0);
      image = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, module._tarlina_board(), kBoardWidth * kBoardHeight * 4),
        kBoardWidth, kBoardHeight);
      setBlocks(tarlinaScale().blocks);
      module._tarlina_start();
      paint();
      return module;
    });
  });
  // Once the laid-out board is on the screen: the frame's start is the
  // start-up benchmark's mark, and the page sets up after that frame.
  const shown = started.then((module) => new Promise((resolve) => requestAnimationFrame(() => {
    performance.mark("tarlina-first-frame");
    setTimeout(() => resolve(module));
  })));

  return {shown, early, setBlocks, paint, changed: () => (changed = true)};
})();

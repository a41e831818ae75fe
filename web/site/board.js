// SPDX-License-Identifier: MIT
// The first frame: the engine instantiated from the code start.js compiled,
// the deck laid out and painted on the board's canvas before the page's
// first layout, and nothing else on the way. page.js, the rest of the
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

  // The deck laid out in card order as soon as the engine is instantiated,
  // which is at once.
  const started = TarlinaModule({
    instantiateWasm(imports, receive) {
      receive(new WebAssembly.Instance(tarlinaStart.engine, imports));
      return {};
    },
  }).then((module) => {
    image = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, module._tarlina_board(), kBoardWidth * kBoardHeight * 4),
      kBoardWidth, kBoardHeight);
    setBlocks(tarlinaScale().blocks);
    module._tarlina_start();
    paint();
    return module;
  });
  // Once the laid-out board is on the screen: the frame's start is the
  // start-up benchmark's mark, and the page sets up after that frame.
  const shown = started.then((module) => new Promise((resolve) => requestAnimationFrame(() => {
    performance.mark("tarlina-first-frame");
    setTimeout(() => resolve(module));
  })));

  return {shown, early, setBlocks, paint, changed: () => (changed = true)};
})();

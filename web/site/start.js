// SPDX-License-Identifier: MIT
// Start-up, run before the rest of the page is parsed (index.html has
// already asked for both files with <link rel=preload>): the engine is
// compiled as soon as its bytes are in, and the card strip decoded by the
// browser once. page.js takes both from window.tarlinaStart.
"use strict";

window.tarlinaStart = (() => {
  const bytesOf = (file) => fetch(file).then((response) => response.arrayBuffer());

  // The decoded strip as {width, height, copyTo(view)}: copyTo writes its
  // pixels into a view (the engine's memory) and resolves to their byte
  // order, "RGBA", "RGBX", "BGRA" or "BGRX" (X: a byte of no meaning).
  // Straight from the image decoder where the browser has one, in the
  // decoder's own byte order (converting costs more than the engine's
  // swap); otherwise drawn onto a canvas and read back.
  function decodeStrip(bytes) {
    if (!("ImageDecoder" in window)) return drawStrip(bytes);
    const decoder = new ImageDecoder({data: bytes, type: "image/png", colorSpaceConversion: "none",
      premultiplyAlpha: "none"});
    return decoder.decode().then(({image}) => {
      const native = ["RGBA", "RGBX", "BGRA", "BGRX"].includes(image.format);
      const format = native ? image.format : "RGBA";
      return {
        width: image.codedWidth, height: image.codedHeight,
        copyTo: (view) => (native ? image.copyTo(view) : image.copyTo(view, {format}))
          .then(() => (image.close(), decoder.close(), format)),
      };
    });
  }
  function drawStrip(bytes) {
    return createImageBitmap(new Blob([bytes]), {premultiplyAlpha: "none", colorSpaceConversion: "none"})
      .then((bitmap) => {
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d", {willReadFrequently: true});
        canvas.drawImage(bitmap, 0, 0);
        bitmap.close();
        const pixels = canvas.getImageData(0, 0, canvas.canvas.width, canvas.canvas.height);
        return {width: pixels.width, height: pixels.height, copyTo: (view) => (view.set(pixels.data), Promise.resolve("RGBA"))};
      });
  }

  return {
    // The engine's module: a module this small compiles at once, in the
    // task its bytes arrive in.
    engine: bytesOf("game.wasm").then((bytes) => new WebAssembly.Module(bytes)),
    strip: bytesOf("cards.png").then((bytes) => decodeStrip(bytes).catch(() => drawStrip(bytes))),
  };
})();

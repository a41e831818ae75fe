// SPDX-License-Identifier: MIT
// Scaling: the page takes the layout that gives the larger board, "wide"
// (the desktop's, list beside the board) or "narrow" (list under the board,
// for phones held upright).
// In the wide layout the whole window is scaled as one, by a whole number
// of device pixels per pixel, so every card pixel stays a sharp square; its
// sizes are given in the window's pixels (--px, page.css), so its text is
// laid out at the size it is shown.
// In the narrow one only the board is scaled, centred, to the full width
// the screen leaves (or the height, if that is shorter), in whole device
// pixels across; the menu bar, "Дальше" and the list keep CSS pixels and use
// the screen's full width. Where that width is no whole number of device
// pixels per card pixel, the page draws the board at the next whole number
// above it and the browser scales it down smoothly (tarlinaScale() says by
// how many: `blocks`).
// index.html runs this before the body exists, so the first layout is
// already the right one; the page calls tarlinaScale() again when the
// window's size or the device pixel ratio changes.
"use strict";

window.tarlinaScale = (() => {
  const {board: kBoard, window: kWindow, about: kAbout} = tarlinaTables;
  // The page's own frames around the engine's windows: the menu bar above
  // the main window's client area, the About window's title bar and border.
  const kMenuBarHeight = 20, kAboutTitleHeight = 20, kAboutBorder = 2, kMargin = 4;
  const kWide = {width: kWindow.width, height: kWindow.height + kMenuBarHeight};
  const kAboutFrame = {width: kAbout.width + 2 * kAboutBorder, height: kAbout.height + kAboutTitleHeight + 2 * kAboutBorder};
  // The narrow layout's height under the board: "Дальше", the label and a
  // list of at least five lines.
  const kUnderBoard = kMargin + kWindow.nextHeight + 8 + kWindow.labelHeight + 4 + 100 + kMargin;
  // The narrow layout at the desktop's sizes, for the choice between the two.
  const kNarrow = {width: kBoard.width + 2 * kMargin, height: kBoard.height + 272};

  // The engine's rule of whole scales (engine/zoom.h, WholeSteps), the one
  // the desktop and Windows windows zoom by: a module of a few hundred bytes
  // with no imports, compiled here at once. Steps of one device pixel per
  // pixel are 1 / ratio CSS pixels.
  const wholeSteps = (() => {
    const bytes = Uint8Array.from(atob("%SCALE_RULE_BASE64%"), (c) => c.charCodeAt(0));
    const rule = new WebAssembly.Instance(new WebAssembly.Module(bytes)).exports.whole_steps;
    return (box, room, ratio) => rule(box.width, box.height, room.width, room.height, 1 / ratio);
  })();

  // A whole number of CSS pixels at or below `css` that is also a whole
  // number of device pixels, so that layout (which keeps positions in
  // fractions of a CSS pixel) puts the scaled parts exactly on the device grid.
  function onDevicePixel(css, ratio) {
    const start = Math.max(0, Math.floor(css));
    for (let k = start; k >= 0 && k > start - 16; --k)
      if (Math.abs(k * ratio - Math.round(k * ratio)) < 1e-6) return k;
    return start;
  }

  // CSS pixels per pixel for a width x height box in a width x height room:
  // a whole number of device pixels per pixel, or, where not even one fits,
  // whatever fits the width.
  function fitScale(box, room, ratio) {
    const blocks = wholeSteps(box, room, ratio);
    return blocks >= 1 ? blocks / ratio : room.width / box.width;
  }

  function choose({width, height, ratio}) {
    // Device pixels per pixel for each layout, fitting the window both ways.
    const fit = (layout) => wholeSteps(layout, {width, height}, ratio);
    const wide = fit(kWide), narrow = fit(kNarrow);
    // The larger board wins; on a tie a window taller than wide takes the
    // narrow layout.
    return wide >= 1 && (wide > narrow || (wide === narrow && width >= height)) ? "wide" : "narrow";
  }

  let applied = "", blocks = 1;
  // Writes the layout as the root element's class and the sizes as its
  // custom properties; reads nothing from the document, so costs no layout,
  // and writes nothing when the viewport has not changed. Returns the device
  // pixels per card pixel the board's canvas holds.
  function apply(viewport = {width: innerWidth, height: innerHeight, ratio: devicePixelRatio || 1}) {
    const key = `${viewport.width}x${viewport.height}@${viewport.ratio}`;
    if (key === applied) return {blocks};
    applied = key;
    const {width, height, ratio} = viewport;
    const name = choose(viewport);
    const root = document.documentElement;
    root.classList.toggle("wide", name === "wide");
    root.classList.toggle("narrow", name === "narrow");
    const room = {width: width - 2 * kMargin, height: height - 2 * kMargin};
    const scale = name === "wide" ? fitScale(kWide, viewport, ratio) : fitScale(kAboutFrame, room, ratio);
    const about = {width: kAboutFrame.width * scale, height: kAboutFrame.height * scale};
    // The windows' pixels: the wide layout scales the whole window, the
    // narrow one only the board (below) and the About window.
    const sizes = {
      "--px": `${name === "wide" ? scale : 1}px`,
      "--about-px": `${scale}px`,
      "--about-width": `${about.width}px`,
      "--about-height": `${about.height}px`,
      "--about-left": `${onDevicePixel((width - about.width) / 2, ratio)}px`,
      "--about-top": `${onDevicePixel((height - about.height) / 2, ratio)}px`,
    };
    blocks = 1;
    if (name === "wide") {
      Object.assign(sizes, {
        "--board-rendering": "pixelated",
        "--stage-width": `${kWide.width * scale}px`,
        "--stage-height": `${kWide.height * scale}px`,
        "--stage-left": `${onDevicePixel((width - kWide.width * scale) / 2, ratio)}px`,
      });
    } else {
      const boardRoom = {width: room.width, height: Math.max(height - kMenuBarHeight - kMargin - kUnderBoard, 1)};
      // Whole device pixels across the room, and the card pixels' size.
      const fit = Math.min(boardRoom.width / kBoard.width, boardRoom.height / kBoard.height);
      const across = Math.max(1, Math.floor(kBoard.width * fit * ratio + 1e-6));
      const board = across / ratio / kBoard.width;
      blocks = Math.max(1, Math.ceil(board * ratio - 1e-6));
      const whole = Math.abs(board * ratio - blocks) < 1e-6;
      const top = onDevicePixel(kMenuBarHeight + kMargin, ratio);
      Object.assign(sizes, {
        "--board-scale": String(board),
        "--board-width": `${across / ratio}px`,
        "--board-height": `${kBoard.height * board}px`,
        "--board-rendering": whole ? "pixelated" : "auto",
        "--board-left": `${Math.round((width * ratio - across) / 2) / ratio}px`,
        "--board-top": `${top - kMenuBarHeight}px`,
        "--board-bottom": `${top - kMenuBarHeight + kBoard.height * board}px`,
      });
    }
    for (const [property, value] of Object.entries(sizes)) root.style.setProperty(property, value);
    return {blocks};
  }

  apply();
  return apply;
})();

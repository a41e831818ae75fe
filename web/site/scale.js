// Scaling: the whole page grows by a whole number of device pixels per
// pixel, so every card pixel stays a sharp square, and takes the layout
// that gives the larger board: "wide" (the desktop's, list beside the
// board) or "narrow" (list under the board, for phones held upright).
// index.html runs this before the body exists, so the first layout is
// already the right one; the page calls tarlinaScale() again on resizes.
"use strict";

window.tarlinaScale = (() => {
  const kLayouts = {wide: {width: 628, height: 356}, narrow: {width: 411, height: 596}};
  const kAboutFrame = {width: 387, height: 232}; // the About window's client area, title bar and frame

  // A whole number of CSS pixels at or below `css` that is also a whole
  // number of device pixels, so that layout (which keeps positions in
  // fractions of a CSS pixel) puts the scaled page exactly on the device grid.
  function onDevicePixel(css, ratio) {
    const start = Math.max(0, Math.floor(css));
    for (let k = start; k >= 0 && k > start - 16; --k)
      if (Math.abs(k * ratio - Math.round(k * ratio)) < 1e-6) return k;
    return start;
  }

  function choose({width, height, ratio}) {
    // Device pixels per pixel for each layout, fitting the window both ways.
    const fit = (layout) => Math.floor(Math.min(width / layout.width, height / layout.height) * ratio);
    const wide = fit(kLayouts.wide), narrow = fit(kLayouts.narrow);
    // The larger board wins; on a tie a window taller than wide takes the
    // narrow layout.
    const name = wide >= 1 && (wide > narrow || (wide === narrow && width >= height)) ? "wide" : "narrow";
    const blocks = name === "wide" ? wide : narrow;
    // Below one device pixel per pixel no whole number fits: shrink to the width.
    const scale = blocks >= 1 ? blocks / ratio : width / kLayouts[name].width;
    return {name, layout: kLayouts[name], scale};
  }

  // Writes the layout as the root element's class and the sizes as its
  // custom properties; reads nothing from the document, so costs no layout.
  function apply(viewport = {width: innerWidth, height: innerHeight, ratio: devicePixelRatio || 1}) {
    const {name, layout, scale} = choose(viewport);
    const root = document.documentElement;
    root.classList.toggle("wide", name === "wide");
    root.classList.toggle("narrow", name === "narrow");
    const about = {width: kAboutFrame.width * scale, height: kAboutFrame.height * scale};
    const sizes = {
      "--scale": String(scale),
      "--stage-width": `${layout.width * scale}px`,
      "--stage-height": `${layout.height * scale}px`,
      "--stage-left": `${onDevicePixel((viewport.width - layout.width * scale) / 2, viewport.ratio)}px`,
      "--about-width": `${about.width}px`,
      "--about-height": `${about.height}px`,
      "--about-left": `${onDevicePixel((viewport.width - about.width) / 2, viewport.ratio)}px`,
      "--about-top": `${onDevicePixel((viewport.height - about.height) / 2, viewport.ratio)}px`,
    };
    for (const [property, value] of Object.entries(sizes)) root.style.setProperty(property, value);
  }

  apply();
  return apply;
})();

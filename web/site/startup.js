// SPDX-License-Identifier: MIT
// Main, the start-up: the engine instantiated from the code start.js
// compiled, the deck laid out and painted on the board's canvas before the
// page's first layout (rendering waits for the mark after this script,
// index.html), and nothing else on the way to that frame: only the
// engine's calls (engine.js) and the board's pixels (board_pixels.js) are
// loaded before it. The main window (main_window.js, which brings the
// page's other modules: the cells, their names, the listeners) and the
// service worker set up once the frame is on the screen.
import {boardChanged, paint, showBoardOf} from "./board_pixels.js";
import {act, engineStarted} from "./engine.js";

// What the engine pushes before the main window is set up: the board's
// changes are taken here, any other push is kept, in order, for the main
// window to be handed once it is.
const early = [];
const pushes = new Proxy({boardChanged}, {
  get: (own, name) => own[name] ?? ((...args) => early.push([name, args])),
});

const module = await window.TarlinaModule({
  pushes,
  instantiateWasm(imports, receive) {
    receive(new WebAssembly.Instance(window.tarlinaStart.engine, imports));
    return {};
  },
});
showBoardOf(module);
module._tarlina_start();
paint();

// Once the laid-out board is on the screen: the frame's start is the
// start-up benchmark's mark, and the page sets up after that frame.
await new Promise((resolve) => requestAnimationFrame(() => {
  performance.mark("tarlina-first-frame");
  setTimeout(resolve);
}));

const {afterCall, controls, focusTarget, settle, setUpMainWindow} = await import("./main_window.js");
const {announce} = await import("./announcer.js");
engineStarted(module, afterCall);
setUpMainWindow();
// From now on each push goes straight to its function; first, those the
// engine made on the way to the first frame.
module.pushes = controls;
for (const [name, args] of early.splice(0)) controls[name](...args);
settle();
// Said once, as the page opens: what the board is and where the help is.
announce(document.getElementById("boardDescription").textContent);
// The page had the focus before the game: tell it where. The board is
// not focused from here: Orca would stay in browse mode and keep the
// arrows; Tab brings a screen reader into the board in focus mode.
if (document.activeElement && document.activeElement !== document.body)
  act((m) => m._tarlina_focus(focusTarget(document.activeElement), 0));
document.documentElement.dataset.ready = "true";
if ("serviceWorker" in navigator) takeUpdates();

// The page starts from the service worker's cache, and the browser looks
// for a new build meanwhile. A new worker takes over once it has cached
// that build; a page not yet touched then loads again from it, so an
// installed app runs the new build from the start it was found at. One the
// player has begun with keeps running, and the next start has the new
// build. The worker's script itself is never taken from the HTTP cache.
function takeUpdates() {
  const wasControlled = navigator.serviceWorker.controller !== null;
  let touched = false;
  for (const type of ["keydown", "pointerdown"])
    addEventListener(type, () => { touched = true; }, {capture: true, once: true});
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (wasControlled && !touched) location.reload();
  });
  navigator.serviceWorker.register("sw.js", {updateViaCache: "none"}).catch(() => {});
}

// SPDX-License-Identifier: MIT
// The game compiled to WebAssembly, as the page's modules call it. A call
// runs the game, which pushes its changes into the page's controls while
// it runs (main_window.js, one function per push); once the outermost
// call has returned, the page finishes what those changes leave to do
// (main_window.js: the focus move the game asked for, the focus moves to
// report, the board to paint, the names to bring up to date).
let module = null; // the engine module once the game started; null after "Выход"
let depth = 0;
let afterCall = () => {};

export function engineStarted(started, afterEachCall) {
  module = started;
  afterCall = afterEachCall;
}
// No further input reaches the game.
export function engineEnded() {
  module = null;
}
export const engine = () => module;

// Runs call(module), the game pushing into the page while it runs, and
// finishes after the outermost call; nothing while the game is not running.
export function act(call) {
  if (!module) return undefined;
  ++depth;
  let result;
  try {
    result = call(module);
  } finally {
    --depth;
  }
  if (depth === 0) afterCall();
  return result;
}
// Whether a call into the game is running.
export const calling = () => depth > 0;

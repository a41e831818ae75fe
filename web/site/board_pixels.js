// SPDX-License-Identifier: MIT
// pPole's pixels: the engine's board on the board's canvas, all the first
// frame needs of the board (the marks and presses: board_view.js).
const {width: kBoardWidth, height: kBoardHeight} = window.tarlinaTables.board;
const canvas = document.getElementById("board");
const context = canvas.getContext("2d");

// The canvas holds each board pixel as a square of `blocks` canvas pixels
// (scale.js); above one, the engine's pixels go through a canvas of the
// board's size and are drawn enlarged without smoothing.
let image = null, blocks = 1, source = null, changed = false;

// The board's pixel memory inside the engine module, shown from now on.
export function showBoardOf(module) {
  image = new ImageData(new Uint8ClampedArray(module.HEAPU8.buffer, module._tarlina_board(), kBoardWidth * kBoardHeight * 4),
    kBoardWidth, kBoardHeight);
  setBlocks(window.tarlinaScale().blocks);
}
export function setBlocks(count) {
  if (count === blocks && canvas.width === kBoardWidth * count) return;
  blocks = count;
  canvas.width = kBoardWidth * count;
  canvas.height = kBoardHeight * count;
  changed = true;
}
// Pushed (ClearBoard, BoardPixelsChanged): painted once the call returns.
export function boardChanged() {
  changed = true;
}
// Paints the engine's board if it changed since; says whether it did.
export function paint() {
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

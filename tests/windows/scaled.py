#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real tarlina.exe under Wine on a screen scaled to 200 %: the board
window is twice the size and shows every picture pixel as a sharp 2 x 2
block of the start-up layout, never blurred, and a click lands on the
picture pixel under it: screen pixel 161 is picture pixel 80.5, the gap
after the first card, which belongs to that card; 162 is the second card.
The arrows' focus frame shows on the screen, in the engine's bands at 2 x,
on each cell it reaches and on no other.

    scaled.py TARLINA_EXE INSPECT_EXE STRIP_RAW TABLES_JSON

Needs DISPLAY and WINEPREFIX (wine-session.sh); sets the prefix's screen
scale for the run and puts it back afterwards.
"""
import json
import subprocess
import sys
import time

# wintest refuses to run outside a session of its own.
from wintest import marked, screenshot, set_screen_scale, start_up_picture

SCALE = 2
exe, inspect_exe, strip_raw, tables_json = sys.argv[1:5]
with open(tables_json, encoding="utf-8") as f:
    TABLES = json.load(f)
FRAME = TABLES["marks"][str(SCALE)]["focusFrame"]
BOARD = TABLES["board"]
CARD, PITCH, BOARD_W, BOARD_H = BOARD["card"], BOARD["pitch"], BOARD["width"], BOARD["height"]
picture = start_up_picture(strip_raw, PITCH, CARD)


def board_rect():
    out = subprocess.run(["wine", inspect_exe], capture_output=True, timeout=60).stdout.decode()
    for line in out.splitlines():
        if line.startswith("board "):
            return [int(v) for v in line.split()[1:5]]
    return None


set_screen_scale(SCALE)
game = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
failures = 0
try:
    rect = None
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline and not rect:
        rect = board_rect()
        time.sleep(0.3)
    if not rect or [rect[2] - rect[0], rect[3] - rect[1]] != [BOARD_W * SCALE, BOARD_H * SCALE]:
        print("FAIL board at 200 %%: %s" % rect)
        sys.exit(1)
    print("ok   board at 200 %%: %d x %d" % (rect[2] - rect[0], rect[3] - rect[1]))
    bad = None
    while time.monotonic() < deadline:
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True).stdout
        width = int(subprocess.run(["xdpyinfo"], capture_output=True, text=True).stdout
                    .split("dimensions:")[1].split("x")[0])
        bad = 0
        for y in range(BOARD_H):
            for x in range(BOARD_W):
                want = picture(x, y)
                want = want and bytes(want)
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        i = 3 * ((rect[1] + SCALE * y + dy) * width + rect[0] + SCALE * x + dx)
                        got = shot[i:i + 3]
                        if (want is not None and got != want) or (want is None and got != shot[
                                3 * ((rect[1] + SCALE * y) * width + rect[0] + SCALE * x):][:3]):
                            bad += 1
        if bad == 0:
            break
        time.sleep(0.5)
    print(("ok   " if bad == 0 else "FAIL ") + "every picture pixel is a sharp 2 x 2 block of the layout "
          "(%s screen pixels differ)" % bad)
    failures += bad != 0

    def names(*cells):
        out = subprocess.run(["wine", inspect_exe, "cells", *cells], capture_output=True, timeout=60).stdout.decode()
        return [line.split(" ", 2)[2] for line in out.splitlines() if line.startswith("cell-name ")]

    def board_name():
        out = subprocess.run(["wine", inspect_exe], capture_output=True, timeout=60).stdout.decode()
        return next((line[len("board-name "):] for line in out.splitlines() if line.startswith("board-name ")), None)

    layout = ["%d:0" % k for k in range(20)]
    # Screen x of each click from the board's left, the cell it must turn
    # clockwise, and the arrows that frame that cell from the first.
    for x, cell, arrows in ((161, 0, []), (162, 1, ["Right"]), (400, 2, ["Right", "Right"])):
        subprocess.run(["xdotool", "mousemove", str(rect[0] + x), str(rect[1] + 80), "click", "1"], check=True)
        layout[cell] = "%d:270" % cell
        for key in ["Home", *arrows]:
            subprocess.run(["xdotool", "key", key], check=True)
            time.sleep(0.15)
        want = names(*layout)[cell]
        got = None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and got != want:
            got = board_name()
            time.sleep(0.3)
        print(("ok   " if got == want else "FAIL ") + "a click at screen x %d turns cell %d: %s" % (x, cell, got))
        failures += got != want
        framed = []
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and framed != [cell]:
            shot = screenshot()
            framed = [k for k in range(3) if marked(shot, rect, FRAME, (k, 0), SCALE, PITCH)]
        print(("ok   " if framed == [cell] else "FAIL ") + "the focus frame on the screen at 200 %% on cell %d: %s"
              % (cell, framed))
        failures += framed != [cell]
finally:
    if game.poll() is None:
        game.kill()
        game.wait()
    set_screen_scale(1)
sys.exit(1 if failures else 0)

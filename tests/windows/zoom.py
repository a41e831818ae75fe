#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real tarlina.exe under Wine, zoomed from the keyboard: Ctrl+= (and
Ctrl++, the keypad's +) doubles the client area and every picture pixel
becomes a sharp 2 x 2 block with the focus frame on its device pixels;
the reader's cells lie on the cards; one step more than the screen holds
does nothing; the choice is in the registry (HKCU\\Software\\Tarlina, Zoom)
and comes back in the next run; Ctrl+- and the keypad's - and Ctrl+0 go
back. Sizes and marks come from the engine's tables (tarlina-inspect).

    zoom.py TARLINA_EXE INSPECT_EXE READER_EXE STRIP_RAW [SHOTS_DIR]

With SHOTS_DIR, the window at 1 x and 2 x is saved there as PNG files.
Needs DISPLAY and WINEPREFIX (wine-session.sh) on a screen with room for
the window at 2 x but not at 3 x.
"""
import os
import subprocess
import sys

from wintest import (check, finish, inspect, keys, main_window, rect, screenshot, start, start_up_picture, stop,
                     wait_for, xdo)

exe, inspect_exe, reader, strip_raw = sys.argv[1:5]
shots = sys.argv[5] if len(sys.argv) > 5 else None

tables = subprocess.run(["wine", inspect_exe, "marks", "1", "0", "0"], capture_output=True, timeout=60).stdout.decode()
facts = dict(line.rstrip("\r").split(" ", 1) for line in tables.splitlines() if not line.startswith("band "))
CLIENT = [int(v) for v in facts["client"].split()]
PITCH, CARD = int(facts["pitch"]), int(facts["card"])
BOARD = [5 * PITCH - 2, 4 * PITCH]
picture = start_up_picture(strip_raw, PITCH, CARD)


def bands(scale, *cells):
    """{(x, y): (r, g, b)} of the marks on cells at scale, from the engine."""
    out = subprocess.run(["wine", inspect_exe, "marks", str(scale), *[str(v) for c in cells for v in c]],
                         capture_output=True, timeout=60).stdout.decode()
    pixels = {}
    for line in out.splitlines():
        if line.startswith("band "):
            x, y, w, h, r, g, b = (int(v) for v in line.split()[1:8])
            for yy in range(y, y + h):
                for xx in range(x, x + w):
                    pixels[(xx, yy)] = (r, g, b)
    return pixels


def board_wrong(board, zoom, marks):
    """How many screen pixels of the board are not their picture pixel's
    zoom x zoom block or the mark's colour."""
    shot = screenshot()
    data, width = shot
    gap = None
    wrong = 0
    for y in range(BOARD[1] * zoom):
        for x in range(BOARD[0] * zoom):
            i = 3 * ((board[1] + y) * width + board[0] + x)
            got = tuple(data[i:i + 3])
            want = marks.get((x, y)) or picture(x // zoom, y // zoom)
            if want is None:  # a gap: one colour everywhere
                gap = gap or got
                want = gap
            wrong += got != want
    return wrong


def zoom_of(game_facts):
    board = rect(game_facts, "board")
    return (board[2] - board[0]) // BOARD[0]


def wait_zoom(zoom, what):
    got = wait_for(what, lambda: (lambda f: f if "board" in f and zoom_of(f) == zoom else None)(inspect(inspect_exe)))
    return got or inspect(inspect_exe)


def stored():
    out = subprocess.run(["wine", "reg", "query", r"HKCU\Software\Tarlina", "/v", "Zoom"], capture_output=True,
                         timeout=60).stdout.decode("utf-8", "replace")
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "Zoom" and parts[1] == "REG_DWORD":
            return int(parts[2], 16)
    return None


def reader_cells():
    out = subprocess.run(["wine", reader, "table"], capture_output=True, timeout=60).stdout.decode("utf-8", "replace")
    cells = {}
    for line in out.splitlines():
        if line.startswith("cell "):
            parts = line.split(" ", 8)
            cells[int(parts[1])] = [int(v) for v in parts[4:8]]
    return cells


def save(window, name):
    if shots:
        os.makedirs(shots, exist_ok=True)
        l, t, r, b = window
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (r - l, b - t, l, t), "+repage",
                        os.path.join(shots, name)], check=True)


def focus_board(game_facts):
    # With no window manager the keys go to the window under the pointer:
    # a place inside the window at 1 x and at 2 x.
    main = rect(game_facts, "main")
    xdo("mousemove", main[0] + 300, main[1] + 150)
    wait_for("the board focused", lambda: inspect(inspect_exe).get("focus-id") == "200")


subprocess.run(["wine", "reg", "delete", r"HKCU\Software\Tarlina", "/f"], capture_output=True, timeout=60)
game = start(exe)
try:
    f = main_window(inspect_exe)
    main = rect(f, "main")
    check([main[2] - main[0], main[3] - main[1]] == CLIENT, "at 1 x the client area is %s: %s" % (CLIENT, main))
    check(stored() is None, "nothing stored before a zoom key")
    focus_board(f)
    save(main, "windows-zoom-1x.png")
    keys("ctrl+equal")
    f = wait_zoom(2, "Ctrl+= zooms to 2 x")
    main, board = rect(f, "main"), rect(f, "board")
    check([main[2] - main[0], main[3] - main[1]] == [2 * v for v in CLIENT],
          "at 2 x the client area is twice the table's: %s" % main)
    check([board[2] - board[0], board[3] - board[1]] == [2 * v for v in BOARD], "the board twice: %s" % board)
    check(stored() == 2, "the registry holds Zoom 2")
    # The focus frame on the first cell: Home is the keyboard on the board.
    keys("Home")
    marks = bands(2, (0, 0))
    wrong = None
    for _ in range(20):
        wrong = board_wrong(board, 2, marks)
        if not wrong:
            break
    check(wrong == 0, "every picture pixel a 2 x 2 block, the frame on its device pixels (%s differ)" % wrong)
    cells = wait_for("the reader's cells", reader_cells)
    want = {k: [board[0] + 2 * PITCH * ((k - 1) % 5), board[1] + 2 * PITCH * ((k - 1) // 5), 2 * CARD, 2 * CARD]
            for k in range(1, 21)}
    check(cells == want, "each reader's cell rectangle is its card's at 2 x")
    save(rect(f, "main"), "windows-zoom-2x.png")
    keys("ctrl+equal", "ctrl+plus", "ctrl+KP_Add")
    check(zoom_of(inspect(inspect_exe)) == 2 and stored() == 2, "no step beyond what the screen holds")
    # The keys still reach the game: one step down and up again.
    keys("ctrl+minus")
    wait_zoom(1, "Ctrl+- to 1 x")
    keys("ctrl+equal")
    wait_zoom(2, "Ctrl+= to 2 x again")
    stop(game)

    game = start(exe)
    f = main_window(inspect_exe)
    main = rect(f, "main")
    check([main[2] - main[0], main[3] - main[1]] == [2 * v for v in CLIENT], "the next run opens at 2 x: %s" % main)
    focus_board(f)
    keys("ctrl+minus")
    f = wait_zoom(1, "Ctrl+- back to 1 x")
    check(stored() == 1, "the registry holds Zoom 1")
    keys("ctrl+KP_Add")
    wait_zoom(2, "the keypad's + to 2 x")
    keys("ctrl+KP_Subtract")
    wait_zoom(1, "the keypad's - to 1 x")
    keys("ctrl+plus")
    wait_zoom(2, "Ctrl++ to 2 x")
    keys("ctrl+0")
    f = wait_zoom(1, "Ctrl+0 back to 1 x")
    main = rect(f, "main")
    check([main[2] - main[0], main[3] - main[1]] == CLIENT and stored() == 1, "Ctrl+0 leaves 1 x stored: %s" % main)
finally:
    stop(game)
finish()

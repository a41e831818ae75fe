#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The real tarlina.exe under Wine, worked as a person would: with the mouse
and keyboard through xdotool, checked on screenshots of the X display and
through tarlina-inspect, which reads the game's windows with Win32 messages.

    e2e.py TARLINA_EXE INSPECT_EXE STRIP_RAW TABLES_JSON [SHOT_DIR]

Needs DISPLAY and WINEPREFIX set (wine-session.sh does that). Menus are
worked by keyboard (F10, arrows, Enter), as Wine keeps them out of reach
of other processes.
"""
import json
import os
import subprocess
import sys
import time

import wintest
from wintest import TIMEOUT, check, finish, keys, rect, wait_for, xdo

CARDS = 20
exe, inspect_exe, strip_raw, tables_json = sys.argv[1:5]
shots = sys.argv[5] if len(sys.argv) > 5 else None
with open(tables_json, encoding="utf-8") as f:
    BOARD = json.load(f)["board"]
CARD, PITCH, COLUMNS, ROWS = BOARD["card"], BOARD["pitch"], BOARD["columns"], BOARD["rows"]
BOARD_W, BOARD_H = BOARD["width"], BOARD["height"]


def inspect(*args):
    return wintest.inspect(inspect_exe, *args)


def choose(menu, item):
    """Menu `menu` (0 Меню, 1 Справка), item `item` counted without separators."""
    keys("F10", *["Right"] * menu, "Down", *["Down"] * item, "Return")


# The strip, and every card at every angle, as screen RGB bytes.
with open(strip_raw, "rb") as f:
    bgra = f.read()
assert len(bgra) == CARDS * CARD * CARD * 4, "strip has the wrong size"


def strip_rgb(card, x, y):
    i = 4 * (y * CARDS * CARD + card * CARD + x)
    return bgra[i + 2:i + 3] + bgra[i + 1:i + 2] + bgra[i:i + 1]


def turned(card, angle, width):
    """The card turned counter-clockwise by angle, by plain index arithmetic."""
    n = CARD - 1
    source = {
        0: lambda x, y: (x, y),
        90: lambda x, y: (n - y, x),
        180: lambda x, y: (n - x, n - y),
        270: lambda x, y: (y, n - x),
    }[angle]
    return b"".join(strip_rgb(card, *source(x, y)) for y in range(CARD) for x in range(width))


# The keyboard's focus frame covers a four-pixel ring of the framed card, so
# a card is also known by what lies inside that ring.
RING = 4
FACES, INSIDE = {}, {}


def inside(img, width):
    return b"".join(img[3 * (y * width + RING):3 * (y * width + width - RING)] for y in range(RING, CARD - RING))


for width in (CARD, BOARD_W - 4 * PITCH):
    for card in range(CARDS):
        for angle in (0, 90, 180, 270):
            img = turned(card, angle, width)
            FACES[(width, img)] = INSIDE[(width, inside(img, width))] = (card, angle)


def screenshot(name=None):
    shot = wintest.screenshot()
    if shots and name:
        subprocess.run(["import", "-window", "root", os.path.join(shots, name + ".png")])
    return shot


def board_cells(board, exact=False):
    """(card, angle) in each cell, "empty", or None for a picture that is no
    card; exact leaves no room for a focus frame."""
    pixels, width = screenshot()
    left, top = board[0], board[1]

    def cell(c, r):
        w = min(CARD, BOARD_W - PITCH * c)
        rows = []
        for y in range(CARD):
            i = 3 * ((top + PITCH * r + y) * width + left + PITCH * c)
            rows.append(pixels[i:i + 3 * w])
        img = b"".join(rows)
        middle = img if exact else inside(img, w)
        if middle == middle[:3] * (len(middle) // 3):
            return "empty"
        return FACES.get((w, img)) or (None if exact else INSIDE.get((w, inside(img, w))))

    return {(c, r): cell(c, r) for r in range(ROWS) for c in range(COLUMNS)}


def placed(cells):
    return [cells[(k % COLUMNS, k // COLUMNS)] for k in range(CARDS) if cells[(k % COLUMNS, k // COLUMNS)] != "empty"]


def window_icons():
    """The icon sizes the X window of the main window offers the desktop."""
    # Wine names the X window's class after the program.
    found = subprocess.run(["xdotool", "search", "--class", "tarlina.exe"], capture_output=True, text=True).stdout.split()
    for window in found:
        prop = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], capture_output=True, text=True).stdout
        sizes = [part.split(")")[0] for part in prop.split("Icon (")[1:]]
        if sizes:
            return sizes
    return None


def centre(board, c, r):
    return board[0] + PITCH * c + CARD // 2, board[1] + PITCH * r + CARD // 2


game = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    facts = wait_for("the main window", lambda: (lambda f: f if "board" in f else None)(inspect()))
    check(facts.get("title") == 'Пасьянс "Тарлина"', "title: " + facts.get("title", ""))
    main = rect(facts, "main")
    check(main[2] - main[0] == 628 and main[3] - main[1] == 336, "client area 628 x 336: %s" % main)
    board = rect(facts, "board")
    check(board[2] - board[0] == BOARD_W and board[3] - board[1] == BOARD_H, "board %d x %d: %s" % (BOARD_W, BOARD_H, board))
    check(facts.get("list") == "0" and facts.get("next") == "0", "empty list, Дальше disabled")
    xdo("mousemove", main[0] + 500, main[1] + 150)  # keys go to the window under the pointer

    # Start-up: the strip's cards in card order, cell for cell, unturned.
    layout = {(k % COLUMNS, k // COLUMNS): (k, 0) for k in range(CARDS)}
    cells = wait_for("the laid-out deck", lambda: (lambda s: s if s == layout else None)(board_cells(board, exact=True)))
    check(cells == layout, "start-up board equals the strip cell for cell")
    screenshot("startup")
    check(wait_for("the window icon", window_icons) == ["32 x 32", "16 x 16"],
          "the window shows its icon at 32 and 16 pixels")

    # A right click turns a card a quarter counter-clockwise; nothing else moves.
    xdo("mousemove", *centre(board, 2, 1), "click", 3)
    after = dict(layout)
    after[(2, 1)] = (7, 90)
    check(wait_for("the turned card", lambda: board_cells(board) == after), "right click turns card 7 to 90")

    # A press on the board released over the list turns nothing.
    xdo("mousemove", *centre(board, 0, 0), "mousedown", 1)
    xdo("mousemove", main[0] + 500, main[1] + 150, "mouseup", 1)
    xdo("mousemove", *centre(board, 3, 3), "click", 1)  # then a left click: clockwise
    after[(3, 3)] = (18, 270)
    check(wait_for("the clicked card", lambda: board_cells(board) == after),
          "release off the board turns nothing; a left click turns clockwise")

    # The keyboard: the frame moves, the board's name follows it, Space turns.
    keys("Home")
    check(wait_for("the board's name", lambda: inspect().get("board-name", "").startswith("1, 1, ")),
          "Home frames the first cell")
    keys("Right", "Down", "shift+space")
    name = wait_for("the board's name", lambda: (lambda n: n if n.startswith("2, 2, ") else None)(
        inspect().get("board-name", "")))
    after[(1, 1)] = (6, 90)
    check(wait_for("the turned card", lambda: board_cells(board)[(1, 1)] == (6, 90)),
          "Shift+Space turns the framed card counter-clockwise: " + str(name))

    # Step by step: uncheck "Без остановки", ask "Что будет?".
    choose(0, 3)
    choose(0, 2)
    facts = wait_for("the question", lambda: (lambda f: f if f["line"][:1] == ["Что будет?"] else None)(inspect()))
    check(facts.get("next") == "1", "Дальше enabled in a step-by-step spread")
    first = wait_for("two cards", lambda: (lambda s: s if len(placed(s)) == 2 else None)(board_cells(board)))
    check(first is not None and all(v is not None for v in first.values()), "the question lays two cards")
    time.sleep(1.5)  # no timer runs: still two
    check(len(placed(board_cells(board))) == 2, "no card falls by itself")
    button = rect(facts, "next-rect")
    for press in range(18):
        xdo("mousemove", (button[0] + button[2]) // 2, (button[1] + button[3]) // 2, "click", 1)
        wait_for("card %d" % (press + 3), lambda: len(placed(board_cells(board))) >= press + 3)
    cells = board_cells(board)
    screenshot("spread")
    check(all(v not in (None, "empty") for v in cells.values()), "18 presses fill the board")
    facts = wait_for("Дальше disabled", lambda: (lambda f: f if f.get("next") == "0" else None)(inspect()))
    check(facts is not None, "the twentieth card greys Дальше out")
    order = [cells[(k % COLUMNS, k // COLUMNS)][0] for k in range(CARDS)] if all(
        isinstance(v, tuple) for v in cells.values()) else []
    check(len(set(order)) == CARDS, "every card once: %s" % order)
    if order and facts:
        expected = inspect("expect", *map(str, order)).get("expect", [])
        check(facts["line"] == ["Что будет?"] + expected,
              "the list agrees with the board: %s" % facts["line"])

    # About: opens over the main window, Enter closes it.
    choose(1, 1)
    facts = wait_for("the About window", lambda: (lambda f: f if "about" in f else None)(inspect()))
    if facts:
        about = rect(facts, "about")
        check(facts.get("about-title") == "О программе", "About title")
        check(about[2] - about[0] == 383 and about[3] - about[1] == 208, "About client 383 x 208: %s" % about)
        check(facts.get("about-link-text") == "tarlina.example.org", "link caption " + facts.get("about-link-text", ""))
        screenshot("about")
        keys("Return")
        check(wait_for("About closed", lambda: "about" not in inspect()), "Enter closes the About window")

    # Выход ends the program with status 0.
    xdo("mousemove", main[0] + 500, main[1] + 150)
    choose(0, 4)
    try:
        status = game.wait(timeout=TIMEOUT)
        check(status == 0, "Выход ends the process with status %d" % status)
    except subprocess.TimeoutExpired:
        check(False, "Выход ends the process")
finally:
    if game.poll() is None:
        game.kill()

finish()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tarlina.exe --seed 7 under Wine as a screen reader meets it, through
oleacc from another process (tarlina-reader): the board is a table of
twenty cells named as the engine names them, each where it is drawn, at
every system scale of the table below (LogPixels 96 and 192); the
focused cell follows the arrows and is announced cell by cell; a turned
card's new name is announced; and every line the spread lists is said
(in the game's words) wherever the focus is.

    reader.py TARLINA_EXE INSPECT_EXE READER_EXE TARLINA_DEAL TABLES_JSON
"""
import json
import os
import subprocess
import sys
import tempfile

from wintest import (answer, check, finish, inspect, keys, main_window, rect, run, set_screen_scale, start, stop,
                     wait_for, wait_until, xdo)

exe, inspect_exe, reader, deal, tables_json = sys.argv[1:6]
with open(tables_json, encoding="utf-8") as f:
    BOARD = json.load(f)["board"]
SEED = "7"
# The system scales the cells' rectangles are read at: the prefix's own
# first, where the rest of the test runs, then 200 %.
SYSTEM_SCALES = (1, 2)
ROLE_TABLE, ROLE_CELL = 0x18, 0x1D
FOCUSED, SELECTED, FOCUSABLE = 0x4, 0x2, 0x100000


def table():
    """The reader's view: the table line, its description, cells by child
    id as (role, state, [l, t, w, h], name), and the focused child."""
    _, out, _ = run(["wine", reader, "table"])
    view = {"cells": {}}
    for raw in out.decode("utf-8", "replace").splitlines():
        key, _, value = raw.rstrip("\r").partition(" ")
        if key == "cell":
            parts = value.split(" ", 7)
            view["cells"][int(parts[0])] = (int(parts[1]), int(parts[2]), [int(v) for v in parts[3:7]], parts[7])
        else:
            view[key] = value
    return view


def cells_on_cards(facts, view, scale):
    """Checks that the board is the table's size times the system scale on
    the screen and each cell's rectangle its card's there."""
    board = rect(facts, "board")
    check([board[2] - board[0], board[3] - board[1]] == [BOARD["width"] * scale, BOARD["height"] * scale],
          "at %d %% the board is %d x %d: %s" % (100 * scale, BOARD["width"] * scale, BOARD["height"] * scale, board))
    pitch, card, columns = BOARD["pitch"] * scale, BOARD["card"] * scale, BOARD["columns"]
    want = {k: [board[0] + pitch * ((k - 1) % columns), board[1] + pitch * ((k - 1) // columns), card, card]
            for k in range(1, 21)}
    cells = view.get("cells", {})
    wrong = {k: cells[k][2] for k in cells if cells[k][2] != want.get(k)}
    check(sorted(cells) == sorted(want) and not wrong,
          "at %d %% each cell's screen rectangle is its card's: wrong %s" % (100 * scale, wrong))


def heard(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\r\n") for line in f]
    except OSError:
        return []


out = subprocess.run([deal, "--seed", SEED], capture_output=True, text=True, check=True).stdout.splitlines()
lines = out[:out.index("--")]
deck = ["%d:0" % k for k in range(20)]
start_names = answer(inspect_exe, "cell-name", "cells", *deck)
turned = list(deck)
turned[7] = "7:270"  # a clockwise quarter
turned_name = answer(inspect_exe, "cell-name", "cells", *turned)[7]
words = inspect(inspect_exe, "spoken", *lines, need="spoken", timeout=120)
spoken = words["spoken"]
check(len(start_names) == 20 and len(spoken) == len(lines), "the engine's names and words for the test")

log = os.path.join(tempfile.mkdtemp(), "heard.txt")
game = start(exe, "--seed", SEED)
watcher = None
try:
    facts = main_window(inspect_exe)
    main = rect(facts, "main")
    # The window under the pointer gets the keys; the board the focus.
    xdo("mousemove", main[0] + 500, main[1] + 150)
    wait_for("the board focused", lambda: inspect(inspect_exe).get("focus-id") == "200")
    watcher = subprocess.Popen(["wine", reader, "watch", log], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    wait_for("the reader listening", lambda: "ready" in heard(log))

    view = wait_for("the table", lambda: (lambda v: v if v.get("cells") else None)(table()))
    check(view.get("table") == "%d 20" % ROLE_TABLE, "the board is a table of 20: %s" % view.get("table"))
    check(view.get("table-description") == "Поле пять на четыре. Справка по клавише F1",
          "the table describes itself: %s" % view.get("table-description"))
    cells = view.get("cells", {})
    check(sorted(cells) == list(range(1, 21)), "children 1..20")
    check(all(c[0] == ROLE_CELL for c in cells.values()), "every child is a cell")
    check([cells.get(k, (0, 0, [], ""))[3] for k in range(1, 21)] == start_names,
          "the cells are named as the engine names the laid-out deck")
    cells_on_cards(facts, view, SYSTEM_SCALES[0])
    check(all(c[1] & FOCUSABLE for c in cells.values()), "every cell can take the focus")
    # The board has had the focus since the window opened, with no key on
    # it yet: its focused cell tells the help key.
    check(view.get("focus-description") == words.get("hint"),
          "the focused cell tells the help key at start: %s" % view.get("focus-description"))

    # Keyboard use on the board: the focus moves cell by cell.
    keys("Home", "Right", "Right", "Down")
    view = wait_for("the focus on cell 8", lambda: (lambda v: v if v.get("focus") == "8" else None)(table()))
    cells = (view or {}).get("cells", {})
    check(bool(cells) and cells[8][1] & FOCUSED and cells[8][1] & SELECTED, "the focused cell says so")
    check("focus-description" not in (view or {}), "after a key on the board no cell tells the help key again")
    check(bool(cells) and not any(cells[k][1] & FOCUSED for k in cells if k != 8), "no other cell is focused")
    want_focus = ["focus 2 " + start_names[1], "focus 3 " + start_names[2], "focus 8 " + start_names[7]]
    got = wait_for("the focus events", lambda: (lambda h: h if all(w in h for w in want_focus) else None)(heard(log)))
    focus_events = [h for h in (got or heard(log)) if h.startswith("focus ")]
    check(focus_events[-3:] == want_focus, "a focus event for each cell on the way: %s" % focus_events)

    # A card turned: its cell's new name, in the table and as an event.
    keys("space")
    wait_for("the name event", lambda: "name 8 " + turned_name in heard(log))
    view = table()
    check(view.get("cells", {}).get(8, (0, 0, [], ""))[3] == turned_name, "the turned card's cell has its new name")
    names = [h for h in heard(log) if h.startswith("name ")]
    check(names == ["name 8 " + turned_name], "one name change, the turned cell's: %s" % names)

    # A spread dealt by itself: each listed line is said, the board keeping the focus.
    keys("ctrl+3")

    def said():
        return [w for h in heard(log) if h.startswith("announce ") for w in h[9:].split(" | ")]

    def all_said(told):
        return all(any(s in w for w in told) for s in spoken)

    said_words = wait_until("every listed line said", said, all_said)
    check(all_said(said_words), "every listed line is said: %s; heard %s" % (
        [s for s in spoken if not any(s in w for w in said_words)], said_words))
    # The spread's end last, with every meaning found.
    said_words = wait_until("the end said", said, lambda w: bool(w) and w[-1] == words.get("end"))
    check(bool(said_words) and said_words[-1] == words.get("end"),
          "the end says the count and every meaning: %s" % (said_words[-1:] or None))
    # The list and its lines named as the game says them.
    out = subprocess.run(["wine", reader, "list"], capture_output=True, timeout=60).stdout.decode("utf-8", "replace")
    listed = [line.rstrip("\r")[5:] for line in out.splitlines() if line.startswith("item ")]
    named = [line.rstrip("\r")[10:] for line in out.splitlines() if line.startswith("list-name ")]
    check(named == [words.get("list-name")], "the list is named as said: %s" % named)
    check(listed == spoken, "each line of the list is named as the game says it: %s" % " | ".join(listed))
    keys("ctrl+q")
    wait_for("the reader done", lambda: "end" in heard(log))
finally:
    stop(game)
    if watcher:
        try:
            watcher.wait(timeout=30)
        except subprocess.TimeoutExpired:
            watcher.kill()
            watcher.wait()

# The other system scales: the table's cells where the cards are drawn.
for scale in SYSTEM_SCALES[1:]:
    set_screen_scale(scale)
    game = start(exe, "--seed", SEED)
    try:
        facts = main_window(inspect_exe)
        view = wait_for("the table at %d %%" % (100 * scale),
                        lambda: (lambda v: v if v.get("cells") else None)(table())) or {}
        if facts:
            cells_on_cards(facts, view, scale)
    finally:
        stop(game)
        set_screen_scale(SYSTEM_SCALES[0])
finish()

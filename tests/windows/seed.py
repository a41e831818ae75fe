#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tarlina.exe --seed 7 under Wine, played from the keyboard (Ctrl+T, Ctrl+3,
then Space on "Дальше" until it greys out), deals what the engine alone
deals for 7: the list line for line, and every cell's name, read by walking
the board's focus frame over the cells, as tarlina-deal --seed 7 prints
the board (card:angle, row by row). A line of the list chosen with the
arrows outlines two touching cards on the screen that both show its
symbol. Every command line of the table of values (tests/start_table.json)
that the engine takes with a seed lists what tarlina-deal lists for that
seed.

    seed.py TARLINA_EXE INSPECT_EXE TARLINA_DEAL TARLINA_START_ANSWER TABLES_JSON
"""
import json
import os
import subprocess
import sys

from wintest import answer, check, finish, inspect, keys, main_window, marked, rect, screenshot, start, stop, \
    wait_for, wait_until, xdo

exe, inspect_exe, deal, answer_tool, tables_json = sys.argv[1:6]
with open(tables_json, encoding="utf-8") as f:
    TABLES = json.load(f)
SEED = "7"

out = subprocess.run([deal, "--seed", SEED], capture_output=True, text=True, check=True).stdout.splitlines()
split = out.index("--")
lines, cells = out[:split], " ".join(out[split + 1:]).split()
names = answer(inspect_exe, "cell-name", "cells", *cells)


def play(args, want):
    """Starts the game with `args`, plays the spread and checks its list."""
    facts = main_window(inspect_exe)
    main = rect(facts, "main")
    xdo("mousemove", main[0] + 500, main[1] + 150)  # keys go to the window under the pointer
    keys("ctrl+t", "ctrl+3")
    check(wait_for("Дальше focused", lambda: inspect(inspect_exe).get("focus-id") == "203"),
          "Дальше takes the focus in a step-by-step spread")
    for press in range(18):
        keys("space")
    facts = wait_until("Дальше disabled", lambda: inspect(inspect_exe), lambda f: f.get("next") == "0")
    check(facts["line"] == want, "%s: the list is the engine's: %s" % (" ".join(args), facts["line"]))
    return facts


with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "start_table.json"), encoding="utf-8") as f:
    for row in json.load(f)["rows"]:
        if "args" not in row:
            continue
        taken = json.loads(subprocess.run([answer_tool, "--args", *row["args"]], check=True, capture_output=True,
                                          text=True).stdout)
        if taken["action"] != "play" or taken["seed"] is None:
            continue
        listed = subprocess.run([deal, "--seed", taken["seed"]], capture_output=True, text=True,
                                check=True).stdout.splitlines()
        game = start(exe, *row["args"])
        try:
            play(row["args"], listed[:listed.index("--")])
        finally:
            stop(game)

game = start(exe, "--seed", SEED)
try:
    facts = play(["--seed", SEED], lines)
    check(facts.get("focus-id") == "202", "the list, with the meanings, has the focus at the end: %s"
          % facts.get("focus-id"))
    # A Space meant for "Дальше" turns no card: the board below is still the
    # engine's deal, card by card and turn by turn.
    keys("space", "shift+Tab")
    check(wait_for("the board focused", lambda: inspect(inspect_exe).get("focus-id") == "200"),
          "Shift+Tab from the list reaches the board")
    got = []
    for k in range(20):
        keys("Home", *["Down"] * (k // 5), *["Right"] * (k % 5))
        want = names[k]
        got.append(wait_until("cell %d" % k, lambda: inspect(inspect_exe).get("board-name"), lambda n: n == want,
                              timeout=20))
    check(got == names, "every cell's name is the engine's for --seed %s: %s" % (SEED, got))

    # Each meaning chosen in the list: its two cards outlined on the screen.
    board = rect(facts, "board")
    outline, pitch = TABLES["marks"]["1"]["outline"], TABLES["board"]["pitch"]

    def outlined():
        shot = screenshot()
        return [(c, r) for r in range(4) for c in range(5) if marked(shot, board, outline, (c, r), 1, pitch)]

    keys("Tab")
    check(wait_for("the list focused", lambda: inspect(inspect_exe).get("focus-id") == "202"), "Tab reaches the list")
    keys("Home")
    for index, line in enumerate(lines[1:], start=1):
        if line == "Ничего!!!":
            continue
        keys("Down")
        symbol = line.split(" - ")[0]
        cells_seen = wait_for("an outline for " + line, lambda: (lambda o: o if len(o) == 2 else None)(outlined()))
        if not cells_seen:
            continue
        (c1, r1), (c2, r2) = cells_seen
        check(abs(c1 - c2) + abs(r1 - r2) == 1 and all(symbol in names[5 * r + c] for c, r in cells_seen),
              "line %d, %s, outlines two touching cards that show it: %s" % (index, line, cells_seen))
finally:
    stop(game)
finish()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The table of values every edition is tried with (tests/start_table.json),
on tarlina.exe under Wine: each command line the engine refuses, or answers
with the help or the version, shows the engine's text in a message box, read
through the window system, and once its OK button is clicked the program
ends with status 2 for a refusal, 0 for the others; a command line the
engine takes without a seed opens the main window (seed.py plays the seeded
ones).

    start_table.py TARLINA_EXE INSPECT_EXE TARLINA_START_ANSWER
"""
import json
import os
import subprocess
import sys

from wintest import check, finish, inspect, main_window, rect, start, stop, wait_for, wait_until, xdo

exe, inspect_exe, answer_tool = sys.argv[1:4]
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "start_table.json")
with open(TABLE, encoding="utf-8") as f:
    rows = [row for row in json.load(f)["rows"] if "args" in row]

for row in rows:
    answer = json.loads(subprocess.run([answer_tool, "--args", *row["args"]], check=True, capture_output=True,
                                       text=True).stdout)
    if answer["action"] == "play":
        if answer["seed"] is None:
            game = start(exe, *row["args"])
            try:
                check(main_window(inspect_exe) is not None, "%s: the main window opens" % row["name"])
            finally:
                stop(game)
        continue
    game = start(exe, *row["args"])
    try:
        # Either a message box, or a main window where the program took the
        # command line for good: no need to wait longer for the box then.
        def box_or_window():
            facts = inspect(inspect_exe, "message")
            if "message-ok" not in facts and "main" in inspect(inspect_exe):
                facts["main"] = True
            return facts

        shown = wait_until("%s: a message box" % row["name"], box_or_window, lambda f: "message-ok" in f or "main" in f)
        want = answer["text"].rstrip("\n").split("\n")
        check(shown.get("message-line") == want,
              "%s: the message box says the engine's text: %s" % (row["name"], shown.get("message-line")))
        check("main" not in inspect(inspect_exe), "%s: and no main window" % row["name"])
        if "message-ok" in shown:
            ok = rect(shown, "message-ok")
            xdo("mousemove", (ok[0] + ok[2]) // 2, (ok[1] + ok[3]) // 2, "click", "1")
        # A program that runs on says so in the check, and stop() ends it.
        try:
            status = game.wait(timeout=60 if "main" not in shown else 1)
        except subprocess.TimeoutExpired:
            status = None
        want_status = 2 if answer["action"] == "refuse" else 0
        check(status == want_status, "%s: after OK the program ends with status %d: %s" % (
            row["name"], want_status, "still running, ended" if status is None else status))
    finally:
        stop(game)
finish()

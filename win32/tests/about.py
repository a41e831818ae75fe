#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The About window of the real program under Wine: its five lines of text
where the window's table puts them (x 112, rows 8, 32, 56, 88 and 112), its
link reached by Tab and opened by Enter, Space and a click, and, in a build
whose site is no web address, a link that opens nothing. A stand-in browser
(tarlina-inspect record) is registered for https and javascript addresses
in the Wine prefix and writes down every address the shell hands it.

    about.py TARLINA_EXE UNSAFE_SITE_EXE INSPECT_EXE
"""
import os
import subprocess
import sys
import tempfile
import time

from wintest import check, finish, inspect, keys, own_server, pixel, rect, screenshot, start, stop, wait_for, xdo

exe, unsafe_exe, inspect_exe = sys.argv[1:4]
TEXT_X, TEXT_ROWS = 112, [8, 32, 56, 88, 112]
SITE = "https://tarlina.example.org"
LINK_ID, OK_ID = "300", "1"

work = tempfile.mkdtemp(prefix="tarlina-about.")
opened = os.path.join(work, "opened.txt")


def windows_path(path):
    return subprocess.run(["winepath", "-w", path], capture_output=True, text=True).stdout.strip()


def register_browser():
    command = '"%s" record "%s" "%%1"' % (windows_path(inspect_exe), windows_path(opened))
    for scheme in ("https", "javascript"):
        key = "HKCR\\" + scheme
        for args in (["/ve", "/d", "URL:" + scheme], ["/v", "URL Protocol", "/d", ""]):
            subprocess.run(["wine", "reg", "add", key, *args, "/f"], capture_output=True, check=True)
        subprocess.run(["wine", "reg", "add", key + "\\shell\\open\\command", "/ve", "/d", command, "/f"],
                       capture_output=True, check=True)


def recorded():
    try:
        with open(opened, encoding="utf-8") as f:
            return [line.rstrip("\r\n") for line in f]
    except FileNotFoundError:
        return []


def open_about():
    facts = wait_for("the main window", lambda: (lambda f: f if "board" in f else None)(inspect(inspect_exe)))
    main = rect(facts, "main")
    xdo("mousemove", main[0] + 500, main[1] + 150)  # keys go to the window under the pointer
    keys("F10", "Right", "Down", "Down", "Return")  # Справка, О программе
    return wait_for("the About window", lambda: (lambda f: f if "about" in f else None)(inspect(inspect_exe)))


def text_rows_and_left(about):
    """Rows of dark pixels right of the picture, grouped into runs, and the
    leftmost dark column: where the black text lies."""
    left, top = about[0], about[1]
    shot = screenshot()
    rows, leftmost = [], None
    for y in range(0, 144):
        dark = [x for x in range(100, 375) if max(pixel(shot, left + x, top + y)) < 80]
        if dark:
            rows.append(y)
            leftmost = min(dark) if leftmost is None else min(leftmost, min(dark))
    runs = []
    for y in rows:
        if runs and y == runs[-1][1] + 1:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    return [r[0] for r in runs], leftmost


def use_link(about_facts):
    """Tab to the link, then Enter, Space and a click on it."""
    keys("Tab")
    check(wait_for("the link's focus", lambda: inspect(inspect_exe).get("focus-id") == LINK_ID),
          "Tab moves the focus from OK to the link")
    keys("Return")
    time.sleep(0.5)
    keys("space")
    time.sleep(0.5)
    link = rect(about_facts, "about-link")
    xdo("mousemove", (link[0] + link[2]) // 2, (link[1] + link[3]) // 2, "click", 1)


own_server()
register_browser()

game = start(exe)
try:
    facts = open_about()
    if facts:
        about = rect(facts, "about")
        check(facts.get("focus-id") == OK_ID, "OK has the focus when the About window opens")
        starts, leftmost = wait_for("the About text", lambda: (lambda s: s if len(s[0]) == 5 else None)(
            text_rows_and_left(about))) or ([], None)
        offset = starts[0] - TEXT_ROWS[0] if starts else None
        check(len(starts) == 5 and all(s - row == offset for s, row in zip(starts, TEXT_ROWS)) and 0 <= offset < 8,
              "five lines of text at rows %s: ink starts at %s" % (TEXT_ROWS, starts))
        check(leftmost is not None and TEXT_X <= leftmost <= TEXT_X + 3,
              "the text starts at x %d: ink from %s" % (TEXT_X, leftmost))
        check(facts.get("about-link-text") == "tarlina.example.org", "link caption " + facts.get("about-link-text", ""))
        use_link(facts)
        got = wait_for("three addresses opened", lambda: (lambda r: r if len(r) >= 3 else None)(recorded()))
        check(got == [SITE] * 3, "Enter, Space and a click each open %s: %s" % (SITE, got))
        keys("Escape")
        check(wait_for("About closed", lambda: "about" not in inspect(inspect_exe)), "Escape closes the About window")
    keys("ctrl+q")
    try:
        check(game.wait(timeout=60) == 0, "Ctrl+Q ends the program")
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q ends the program")
finally:
    stop(game)

# A site that is no web address: the link is there and opens nothing.
os.remove(opened) if os.path.exists(opened) else None
game = start(unsafe_exe)
try:
    facts = open_about()
    if facts:
        use_link(facts)
        keys("Escape")
        check(wait_for("About closed", lambda: "about" not in inspect(inspect_exe)), "Escape closes the About window")
        time.sleep(8)  # room for a browser the shell would have started
        check(recorded() == [], "a javascript: site opens nothing: %s" % recorded())
finally:
    stop(game)
finish()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The About window of the real program under Wine: its five lines of text
where the window's table puts them (x 112, rows 8, 32, 56, 88 and 112), the
main window's title, the About window, its lines and its link as a screen
reader gets them through oleacc (the engine's spoken forms), its
link reached by Tab and opened by Enter, Space and a click, and, in a build
whose site is no web address, a link that opens nothing. A stand-in browser
(tarlina-stand-in-browser) is registered for https and javascript addresses
in the Wine prefix and writes down every address the shell hands it.

    about.py TARLINA_EXE UNSAFE_SITE_EXE INSPECT_EXE BROWSER_EXE
"""
import os
import subprocess
import sys
import tempfile
import time

from wintest import check, finish, inspect, keys, pixel, rect, screenshot, start, stop, wait_for, xdo

exe, unsafe_exe, inspect_exe, browser_exe = sys.argv[1:5]
TEXT_X, TEXT_ROWS = 112, [8, 32, 56, 88, 112]
SITE = "https://tarlina.example.org"
LINK_ID, OK_ID = "300", "1"

work = tempfile.mkdtemp(prefix="tarlina-about.")
opened = os.path.join(work, "opened.txt")


def windows_path(path):
    return subprocess.run(["winepath", "-w", path], capture_output=True, text=True).stdout.strip()


def register_browser():
    command = '"%s" "%s" "%%1"' % (windows_path(browser_exe), windows_path(opened))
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
    MAIN[:] = main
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


def to_link(about):
    """The About window active again (a browser started takes the focus
    away) and its focus on the link, by Tab."""
    xdo("mousemove", about[0] + 200, about[1] + 190, "click", 1)  # a bare spot of the window
    if inspect(inspect_exe).get("focus-id") == OK_ID:
        keys("Tab")
    return wait_for("the link's focus", lambda: inspect(inspect_exe).get("focus-id") == LINK_ID)


def use_link(about_facts, opens):
    """Enter, Space and a click on the link, each after Tab has brought the
    focus to it; with `opens`, each is waited for."""
    about, link = rect(about_facts, "about"), rect(about_facts, "about-link")
    check(to_link(about), "Tab moves the focus from OK to the link")
    keys("Return")
    if opens:
        wait_for("the address opened by Enter", lambda: len(recorded()) >= 1)
    to_link(about)
    keys("space")
    if opens:
        wait_for("the address opened by Space", lambda: len(recorded()) >= 2)
    xdo("mousemove", (link[0] + link[2]) // 2, (link[1] + link[3]) // 2, "click", 1)


def close_about(about_facts):
    about = rect(about_facts, "about")
    xdo("mousemove", about[0] + 200, about[1] + 190, "click", 1)
    keys("Escape")
    check(wait_for("About closed", lambda: "about" not in inspect(inspect_exe)), "Escape closes the About window")


# What a reader must get: the engine's words, nothing a synthesizer spells.
SAID = inspect(inspect_exe, "spoken", need="title-said", timeout=120)
SPELLED = (":", "«", "»", "\"", "@", " - ")
ROLE_STATIC_TEXT, ROLE_PUSH_BUTTON, ROLE_LINK = 0x29, 0x2B, 0x1E


def check_reader_view(view):
    check(view.get("reader-title") == SAID["title-said"],
          "the main window is named as said: %s" % view.get("reader-title"))
    check(view.get("reader-about") == SAID["about-title-said"],
          "the About window is named as said: %s" % view.get("reader-about"))
    items = view.get("reader-about-item", [])
    lines = [i.partition(" ")[2] for i in items if i.startswith("%d " % ROLE_STATIC_TEXT)]
    check(lines == SAID["about-said"], "the About lines as static text, each as said: %s" % lines)
    links = [i.partition(" ")[2] for i in items if i.startswith("%d " % ROLE_LINK)]
    check(links == [SAID["site-said"]], "the site as a link named in words: %s" % links)
    check(sum(i.startswith("%d " % ROLE_PUSH_BUTTON) for i in items) == 1 and len(items) == 7,
          "and OK, nothing else: %s" % items)
    names = [view.get("reader-title", ""), view.get("reader-about", "")] + [i.partition(" ")[2] for i in items]
    check(not [n for n in names if any(mark in n for mark in SPELLED)],
          "no name holds a mark a synthesizer would spell out: %s" % names)


MAIN = []
register_browser()

game = start(exe)
try:
    facts = open_about()
    if facts:
        check_reader_view(inspect(inspect_exe, "reader"))
        about = rect(facts, "about")
        check(facts.get("focus-id") == OK_ID, "OK has the focus when the About window opens")
        # Centred on the screen's work area, frame and all.
        frame, work = rect(facts, "about-frame"), rect(facts, "work")
        centre, middle = [(frame[k] + frame[k + 2]) / 2 for k in (0, 1)], [(work[k] + work[k + 2]) / 2 for k in (0, 1)]
        check(all(abs(a - b) <= 1 for a, b in zip(centre, middle)),
              "the About window is centred on the screen: its centre %s, the screen's %s" % (centre, middle))
        starts, leftmost = wait_for("the About text", lambda: (lambda s: s if len(s[0]) == 5 else None)(
            text_rows_and_left(about))) or ([], None)
        # The ink of a line starts a few pixels below its row, one pixel
        # earlier or later with the line's first letters.
        offsets = [s - row for s, row in zip(starts, TEXT_ROWS)]
        check(len(starts) == 5 and 0 <= min(offsets) and max(offsets) - min(offsets) <= 1 and max(offsets) < 8,
              "five lines of text at rows %s: ink starts at %s" % (TEXT_ROWS, starts))
        check(leftmost is not None and TEXT_X <= leftmost <= TEXT_X + 3,
              "the text starts at x %d: ink from %s" % (TEXT_X, leftmost))
        check(facts.get("about-link-text") == "tarlina.example.org", "link caption " + facts.get("about-link-text", ""))
        use_link(facts, True)
        got = wait_for("three addresses opened", lambda: (lambda r: r if len(r) >= 3 else None)(recorded()))
        check(got == [SITE] * 3, "Enter, Space and a click each open %s: %s" % (SITE, got))
        close_about(facts)
    xdo("mousemove", MAIN[0] + 500, MAIN[1] + 8, "click", 1)  # the window active again, on its label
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
        use_link(facts, False)
        close_about(facts)
        time.sleep(8)  # room for a browser the shell would have started
        check(recorded() == [], "a javascript: site opens nothing: %s" % recorded())
finally:
    stop(game)
finish()

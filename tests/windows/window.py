#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The main window of the real program under Wine: every menu caption as
Windows holds it, Ctrl+Space doing nothing on the board, the deal timer's
pace in a non-stop spread, and the window's size held: taken back when
another client resizes it with no window manager, and kept under a window
manager (openbox) that shades it, resizes it and unshades it.

    window.py TARLINA_EXE INSPECT_EXE STRIP_RAW TABLES_JSON
"""
import ctypes
import json
import os
import subprocess
import sys
import time

from wintest import answer, check, finish, inspect, keys, main_window, pixel, rect, screenshot, start, \
    start_window_manager, stop, wait_for, wait_until, xdo

exe, inspect_exe, strip_raw, tables_json = sys.argv[1:5]
with open(tables_json, encoding="utf-8") as f:
    TABLES = json.load(f)
PITCH, CARD, COLUMNS, ROWS = (TABLES["board"][k] for k in ("pitch", "card", "columns", "rows"))
DEAL_MS = TABLES["window"]["dealIntervalMs"]
CLIENT = (TABLES["window"]["clientWidth"], TABLES["window"]["clientHeight"])


def marked(caption, at):
    """A caption as a Windows menu holds it: '&' before its letter."""
    return caption if at < 0 else caption[:at] + "&" + caption[at:]


# Every caption from the engine's table: '&' before the letter that picks
# it, the shortcut after a tab, the check mark as at start-up.
MENUS = ["%d %s" % (k, marked(m["caption"], m["letterAt"])) for k, m in enumerate(TABLES["menus"])]
ITEMS = ["%d %d %d %s" % (k, j, item["checkedAtStart"],
                          marked(item["caption"], item["letterAt"]) + ("\t" + item["shortcut"] if item["shortcut"] else ""))
         for k, m in enumerate(TABLES["menus"]) for j, item in enumerate(m["items"])]


def placed_count(board, shot):
    """Cells whose inside, well clear of any frame, is not the bare board."""
    left, top = board[0], board[1]
    bare = pixel(shot, left + CARD, top + 10)  # a gap between two cells
    count = 0
    for r in range(ROWS):
        for c in range(COLUMNS):
            x0, y0 = left + PITCH * c, top + PITCH * r
            if any(pixel(shot, x0 + 14 + 9 * i, y0 + 14 + 9 * j) != bare for i in range(6) for j in range(6)):
                count += 1
    return count


class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_char * 96)]


def set_shaded(window, on):
    """Asks the window manager to shade or unshade the window, as its title
    bar's button would (_NET_WM_STATE)."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    event = XClientMessage()
    event.type = 33  # ClientMessage
    event.send_event = 1
    event.window = window
    event.message_type = x.XInternAtom(display, b"_NET_WM_STATE", 0)
    event.format = 32
    event.data[0] = 1 if on else 0  # add or remove
    event.data[1] = x.XInternAtom(display, b"_NET_WM_STATE_SHADED", 0)
    event.data[3] = 1  # from an application
    x.XSendEvent(display, x.XDefaultRootWindow(display), 0, (1 << 19) | (1 << 20), ctypes.byref(event))
    x.XFlush(display)
    x.XCloseDisplay(display)


def x_resize(window, width, height):
    """XResizeWindow from a client of its own, as another program would;
    back once the X server has carried it out."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    x.XResizeWindow(display, window, width, height)
    x.XSync(display, 0)
    x.XCloseDisplay(display)


def x_size(window):
    """The X window's size as the X server has it."""
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    return int(fields.get("Width", 0)), int(fields.get("Height", 0))


def x_property(window, name):
    return subprocess.run(["xprop", "-id", str(window), name], capture_output=True, text=True).stdout


def size_of(facts, key):
    r = rect(facts, key)
    return r[2] - r[0], r[3] - r[1]


game = start(exe)
try:
    facts = main_window(inspect_exe)
    main, board = rect(facts, "main"), rect(facts, "board")
    xdo("mousemove", main[0] + 500, main[1] + 150)  # keys go to the window under the pointer

    menus = wait_for("the menus", lambda: (lambda f: f if f.get("item") else None)(inspect(inspect_exe, "menus")))
    check(menus.get("menu") == MENUS, "menu bar captions: %s" % menus.get("menu"))
    check(menus.get("item") == ITEMS, "menu item captions and check marks: %s" % menus.get("item"))

    # Ctrl+Space turns nothing; Space then turns the framed card once.
    keys("Home")
    names = answer(inspect_exe, "cell-name", "cells", *["%d:0" % k for k in range(20)])
    turned = answer(inspect_exe, "cell-name", "cells", "0:270", *["%d:0" % k for k in range(1, 20)])
    check(wait_for("the first cell framed", lambda: inspect(inspect_exe).get("board-name") == names[0]),
          "Home frames the first cell: " + names[0])
    keys("ctrl+space", "space")
    check(wait_for("one turn", lambda: inspect(inspect_exe).get("board-name") == turned[0]),
          "Ctrl+Space does nothing, Space turns once: " + turned[0])

    # A non-stop spread: a card every half second, timed from the screen.
    keys("ctrl+1")
    seen = {}
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline and 20 not in seen:
        count = placed_count(board, screenshot())
        seen.setdefault(count, time.monotonic())
    if check(1 in seen and 20 in seen, "the non-stop spread fills the board"):
        interval = (seen[20] - seen[1]) / 19 * 1000
        # Timers only come late on a loaded machine, never early.
        check(0.9 * DEAL_MS <= interval <= 1.8 * DEAL_MS, "a card every %d ms: %.0f ms" % (DEAL_MS, interval))

    # With no window manager another client's resize reaches the X window
    # itself: the game takes its size back, the list and "Дальше" whole.
    window = int(wait_for("the X window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "Тарлина"], capture_output=True, text=True).stdout.split())[0])
    own = x_size(window)
    for asked in ((900, 500), (172, 350)):
        x_resize(window, *asked)
        back = wait_until("the size taken back from %d x %d" % asked, lambda: x_size(window), lambda s: s == own)
        check(back == own, "without a window manager, %d x %d asked by another client: the window is %d x %d again: "
              "%d x %d" % (asked + own + back))
    facts = inspect(inspect_exe)
    check(size_of(facts, "main") == CLIENT, "and its client area %d x %d: %s" % (CLIENT + (size_of(facts, "main"),)))

    # Under a window manager: shaded, resized, unshaded, the size holds.
    wm = start_window_manager()
    if check(wm is not None, "openbox manages the screen"):
        framed = wait_for("the game framed", lambda: len(x_property(window, "_NET_FRAME_EXTENTS").split(",")) == 4)
        check(framed, "openbox frames the game's window")
        set_shaded(window, True)
        wait_for("shaded", lambda: "_NET_WM_STATE_SHADED" in x_property(window, "_NET_WM_STATE"))
        xdo("windowsize", window, 752, 288)
        set_shaded(window, False)
        wait_for("unshaded", lambda: "_NET_WM_STATE_SHADED" not in x_property(window, "_NET_WM_STATE"))
        xdo("windowsize", window, 752, 288)
        time.sleep(1)  # nothing to wait for: a size that holds sends no event
        facts = inspect(inspect_exe)
        check(size_of(facts, "main") == CLIENT,
              "the client area stays %d x %d: %s" % (CLIENT + (size_of(facts, "main"),)))
        next_rect, main = rect(facts, "next-rect"), rect(facts, "main")
        check(next_rect[3] <= main[3], "Дальше stays inside the window: %s in %s" % (next_rect, main))
        stop(wm)
finally:
    stop(game)
finish()

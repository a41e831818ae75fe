#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every key of the engine's key table that works wherever the focus is,
and every menu letter (Alt with the menu's, then the item's), sent with
xdotool to the real program under Wine with the focus on the board, on the
list and on «Дальше», and what each did, read back from the windows: the
question's line at the top of the list, the mode's check mark in the menu
as Windows holds it, a window opened, the program ended, and the keyboard's
focus still on a control. One game per focus and route, "Выход" last.

    keys.py TARLINA_EXE INSPECT_EXE TABLES_JSON
"""
import json
import sys

from wintest import check, finish, inspect, keys, main_window, start, stop, wait_for, xdo

exe, inspect_exe, tables_json = sys.argv[1:4]
with open(tables_json, encoding="utf-8") as f:
    TABLES = json.load(f)
MENUS = TABLES["menus"]
FOCUS_CLASS = {"board": "ppole", "list": "listbox", "next": "button"}  # window classes, in any case


def keysym(letter):
    """The X keysym xdotool types a letter by: its Unicode one."""
    return "U%04X" % ord(letter)


def xdotool_keys(text):
    """"Ctrl+T" as xdotool's "ctrl+t", "Shift+F1" as "shift+F1", "Ctrl++" as "ctrl+plus"."""
    held = []
    while any(text.startswith(m + "+") and len(text) > len(m) + 1 for m in ("Ctrl", "Shift", "Alt")):
        modifier, text = text.split("+", 1)
        held.append(modifier.lower())
    key = {"=": "equal", "+": "plus", "-": "minus"}.get(text, text.lower() if len(text) == 1 else text)
    return "+".join(held + [key])


def rule_keys(command):
    """The first key of the table that gives the command, as xdotool sends it."""
    return xdotool_keys(next(rule["keys"] for rule in TABLES["shortcuts"] if rule["command"] == command))


def client_width():
    main = inspect(inspect_exe).get("main", "0 0 0 0").split()
    return int(main[2]) - int(main[0])


# F2 and F3 say words again and show nothing on the screen: left out here.
HEARD_ONLY = ("Repeat", "Found")
ROUTES = {
    "keys": [dict(rule, what=rule["keys"], send=[xdotool_keys(rule["keys"])]) for rule in TABLES["shortcuts"]
             if rule["command"] not in HEARD_ONLY],
    "letters": [dict(l, what="Alt+%s %s" % (l["menuLetter"], l["letter"]),
                     send=["alt+" + keysym(l["menuLetter"]), keysym(l["letter"])]) for l in TABLES["letters"]],
}


def place_in_menu(name):
    """Where F10 and the arrows find an item: its menu, its place among the
    menu's items (separators skipped), and its place counting them."""
    for m, menu in enumerate(MENUS):
        items = [item for item in menu["items"] if item["command"] != "None"]
        for position, item in enumerate(items):
            if item["name"] == name:
                return m, position, menu["items"].index(item)
    raise KeyError(name)


QUESTIONS = {item["question"]: item for menu in MENUS for item in menu["items"] if item["command"] == "Ask"}
NON_STOP = [item for menu in MENUS for item in menu["items"] if item["command"] == "NonStop"][0]


def focused():
    return inspect(inspect_exe).get("focus", "").lower()


def focus_on(place):
    """Tab until the place has the focus, as the window system says."""
    now = None
    for _ in range(4):
        now = focused()
        if now == FOCUS_CLASS[place]:
            return True
        keys("Tab")
    return check(False, "Tab brings the focus to %s: it is on %r" % (place, now))


def by_menu(name):
    """Picks an item with F10 and the arrows, from the board: the route
    the test prepares the game with, apart from the ones it tries."""
    focus_on("board")
    m, position, _ = place_in_menu(name)
    keys("F10", *["Right"] * m, "Down", *["Down"] * position, "Return")


def non_stop_checked():
    """The mode's check mark as Windows holds it; None when unread."""
    facts = wait_for("the menus", lambda: (lambda f: f if f.get("item") else None)(inspect(inspect_exe, "menus")))
    m, _, listed = place_in_menu(NON_STOP["name"])
    for row in facts.get("item") or []:
        k, j, checked = row.split(" ")[:3]
        if int(k) == m and int(j) == listed:
            return checked == "1"
    return None


def first_line(facts):
    return (facts.get("line") or [None])[0]


def ask(question):
    """A fresh step-by-step spread with that question."""
    by_menu(QUESTIONS[question]["name"])
    return wait_for("the question asked", lambda: first_line(inspect(inspect_exe)) == QUESTIONS[question]["caption"])


def run(place, route):
    game = start(exe)
    try:
        facts = main_window(inspect_exe)
        main = [int(v) for v in facts["main"].split()]
        xdo("mousemove", main[0] + 500, main[1] + 150)  # keys go to the window under the pointer
        if non_stop_checked():
            by_menu(NON_STOP["name"])
        check(non_stop_checked() is False, "%s, %s: step by step to begin with" % (place, route))
        cases = sorted(ROUTES[route], key=lambda c: c["command"] == "Exit")
        for case in cases:
            what = "%s (%s) with the focus on %s" % (case["what"], case["item"] or "no item", place)
            command = case["command"]
            # Another question than the one about to be asked, so that «Дальше» can take the focus.
            ask(next(q for q in sorted(QUESTIONS) if q != case["question"]))
            focus_on(place)
            if command == "NonStop":
                before = non_stop_checked()
                keys(*case["send"])
                check(wait_for(what, lambda: non_stop_checked() == (not before)), what + ": the mark turns")
                if place != "next":  # «Дальше» is off in a non-stop spread
                    focus_on(place)
                keys(*case["send"])
                check(wait_for(what, lambda: non_stop_checked() == before), what + ": and back")
            elif command == "Ask":
                caption = QUESTIONS[case["question"]]["caption"]
                keys(*case["send"])
                check(wait_for(what, lambda: first_line(inspect(inspect_exe)) == caption),
                      what + ": the list begins " + caption)
            elif command in ("About", "Help", "CallHelp"):
                # The help opens at its first part.
                title = TABLES["about"]["title"] if command == "About" else TABLES["help"]["windowsFirstTitle"]
                keys(*case["send"])
                shown = wait_for(what, lambda: inspect(inspect_exe).get("about-title"))
                check(shown == title, what + ": the window %s opens: %s" % (title, shown))
                keys("Escape")
                wait_for("the window closed", lambda: "about" not in inspect(inspect_exe))
            elif command.startswith("Zoom"):
                # From 1 x, or from one step up for the keys that go back; the
                # zoom is kept for the next run, so each case ends at 1 x.
                single = client_width()
                if command != "ZoomIn":
                    keys(rule_keys("ZoomIn"))
                    wait_for("one step up", lambda: client_width() > single)
                keys(*case["send"])
                grows = command == "ZoomIn"
                check(wait_for(what, lambda: (client_width() > single) if grows else (client_width() == single)),
                      what + ": the window is %s" % ("larger" if grows else "back at 1 x"))
                keys(rule_keys("ZoomReset"))
                wait_for("back at 1 x", lambda: client_width() == single)
            elif command == "Exit":
                keys(*case["send"])
                try:
                    code = game.wait(60)
                except Exception:
                    code = None
                check(code == 0, what + ": the program ends with status 0: %s" % code)
                continue
            else:
                check(False, what + ": no check for the command " + command)
            # Whatever it did, the keyboard still reaches a control.
            check(wait_for(what + ", a focus", lambda: focused() in FOCUS_CLASS.values()),
                  what + ": the focus is left on a control: %r" % focused())
    finally:
        stop(game)


for place in ("board", "list", "next"):
    for route in ROUTES:
        run(place, route)
finish()

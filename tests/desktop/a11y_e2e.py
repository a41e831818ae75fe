#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The installed game read as a screen reader reads it.

Installs the game into a temporary prefix and starts it on a virtual
display of its own (scripts/on-xvfb.sh) under a
session D-Bus of its own, where the accessibility bus (at-spi2-core) is
started on demand. It then reads the game over AT-SPI with pyatspi, as Orca
does, and plays a spread with xdotool key events alone:

- the board is a table of 4 rows and 5 columns whose cell names match the
  cards the screenshot shows, turned as they are shown;
- the menus' letters set the mode and ask a question, "Дальше" has the focus
  and lays every card, and the board has the focus back at the end;
- the list read over AT-SPI holds the lines the board's cards make, and every
  one of them was raised as a notification, the event Orca speaks;
- the About window's texts and link are there to be read.

usage: a11y_e2e.py BUILD_DIR ASSETS_DIR
"""
import collections
import json
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from checks import check, fail

COLUMNS, ROWS, CARD, PITCH = 5, 4, 80, 81
SIDES = ("слева ", "сверху ", "справа ", "снизу ")
EMPTY = "пусто"
NOTHING = "Ничего!!!"
LAST_SHOT = []


def wait_for(condition, what, seconds=20.0):
    """Polls until condition() is true; a generous limit for a loaded machine."""
    end = time.time() + seconds
    while True:
        pump(0.05)
        value = condition()
        if value:
            return value
        if time.time() > end:
            if LAST_SHOT:
                keep = os.path.join(tempfile.gettempdir(), "tarlina-a11y-failure.ppm")
                with open(keep, "wb") as f:
                    f.write(LAST_SHOT[0])
                print("the window's last picture is " + keep)
            fail("timed out waiting for " + what)


# --- pictures -------------------------------------------------------------

def read_ppm(data):
    """A binary PPM as (width, height, rows of RGB bytes)."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("not an 8-bit PPM")
    rows = [data[pos + y * width * 3: pos + (y + 1) * width * 3] for y in range(height)]
    return width, height, rows


def crop(picture, x, y, w, h):
    return tuple(picture[2][y + k][x * 3:(x + w) * 3] for k in range(h))


def turned(square, angle):
    """A square of pixels turned counter-clockwise by angle degrees, as the
    board shows a card: at 90 the card's top edge faces left."""
    n = len(square)
    px = [[square[y][x * 3:x * 3 + 3] for x in range(n)] for y in range(n)]
    for _ in range(angle // 90):
        # Counter-clockwise: the source pixel (x, y) goes to (y, n-1-x).
        px = [[px[x][n - 1 - y] for x in range(n)] for y in range(n)]
    return tuple(b"".join(row) for row in px)


# The marks the board draws over a card (the focus frame, a meaning's
# outline) keep within this many pixels of its edge; cards are told apart by
# what lies inside.
MARGIN = 10


def inner(square):
    return tuple(row[MARGIN * 3:(CARD - MARGIN) * 3] for row in square[MARGIN:CARD - MARGIN])


def card_faces(strip):
    """Every card at every angle, keyed by its pixels inside the margin."""
    faces = {}
    for card in range(20):
        square = crop(strip, card * CARD, 0, CARD, CARD)
        for angle in (0, 90, 180, 270):
            faces[inner(turned(square, angle))] = (card, angle)
    if len(faces) != 80:
        fail("the cards cannot be told apart inside the margin")
    return faces


# --- AT-SPI ---------------------------------------------------------------

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

events = []


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except Exception:  # a source gone meanwhile
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.01)


def find(node, role, name=None):
    """The first object of that role (and name) below node, breadth first."""
    queue = [node]
    while queue:
        current = queue.pop(0)
        try:
            if current.getRoleName() == role and (name is None or current.name == name):
                return current
            queue.extend(current[i] for i in range(current.childCount))
        except Exception:
            continue
    return None


def focused(obj):
    return obj.getState().contains(pyatspi.STATE_FOCUSED)


# --- the run --------------------------------------------------------------

class Game:
    def __init__(self, build_dir, assets_dir, args=()):
        self.tmp = tempfile.TemporaryDirectory(prefix="tarlina-a11y-")
        self.game = None
        # A check that fails while the game starts leaves by sys.exit; the
        # game must not outlive the test and keep it waiting.
        atexit.register(self.close)
        prefix = os.path.join(self.tmp.name, "prefix")
        subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        # The program the installed desktop entry starts.
        entry = os.path.join(prefix, "share", "applications", "org.example.Tarlina.desktop")
        with open(entry, encoding="utf-8") as f:
            execs = [line[5:].strip() for line in f if line.startswith("Exec=")]
        self.program = execs[0] if execs else ""
        check(os.access(self.program, os.X_OK), "the game installs")
        strip_ppm = subprocess.run(["convert", os.path.join(assets_dir, "cards.png"), "-depth", "8", "ppm:-"],
                                   check=True, capture_output=True).stdout
        self.faces = card_faces(read_ppm(strip_ppm))

        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for key in ("QT_SCALE_FACTOR", "QT_ACCESSIBILITY_DISABLE"):
            self.env.pop(key, None)
        self.game = subprocess.Popen([self.program] + list(args), env=self.env)
        self.app = wait_for(self.find_app, "the game on the accessibility bus", 60)
        self.frame = wait_for(lambda: find(self.app, "frame"), "the main window")
        self.window = wait_for(self.window_id, "the main window on the display")
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env, check=True)

    def close(self):
        if self.game is not None and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        self.tmp.cleanup()

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop[i]
            if app is not None and app.name == "tarlina":
                return app
        return None

    def window_id(self):
        # By the game's process, not by its Cyrillic title, which a C locale
        # cannot match.
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)], env=self.env,
                             capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def keys(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), env=self.env, check=True)

    def shot(self):
        data = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True).stdout
        LAST_SHOT[:] = [data]
        return read_ppm(data) if data else None


def board_origin(game, shot):
    """Where the board starts in the window: the start-up deck's first card,
    four pixels in from the left, below the menu bar."""
    for y in range(4, 80):
        if game.faces.get(inner(crop(shot, 4, y, CARD, CARD))) == (0, 0):
            return 4, y
    return None


def cards_shown(game, shot, origin):
    """(card, angle) in every cell as the screenshot shows it; None if empty."""
    shown = {}
    for row in range(ROWS):
        for column in range(COLUMNS):
            square = crop(shot, origin[0] + PITCH * column, origin[1] + PITCH * row, CARD, CARD)
            shown[(column, row)] = game.faces.get(inner(square))
    return shown


def cell_names(table):
    return {(c, r): cell_at(table, r, c).name for r in range(ROWS) for c in range(COLUMNS)}


def cell_at(table, row, column):
    """The board's cells are its twenty children, row by row."""
    return table[row * COLUMNS + column]


def sides_of(name):
    """The four symbols of a cell name, left, top, right, bottom; None if empty."""
    parts = name.split(", ")
    if len(parts) < 3 or not parts[0].isdigit() or not parts[1].isdigit():
        fail("a cell name of an unknown form: " + name)
    if parts[2:] == [EMPTY]:
        return None
    parts = parts[2:]
    if len(parts) != 4 or any(not p.startswith(s) for p, s in zip(parts, SIDES)):
        fail("a cell name of an unknown form: " + name)
    return tuple(p[len(s):] for p, s in zip(parts, SIDES))


def expected_name(edges, column, row, card_angle):
    head = "%d, %d, " % (row + 1, column + 1)
    if card_angle is None:
        return head + EMPTY
    card, angle = card_angle
    quarters = angle // 90
    # At a counter-clockwise angle of a quarters, side s shows edge (s + a) mod 4.
    return head + ", ".join(SIDES[s] + edges[card][(s + quarters) % 4] for s in range(4))


def expected_lines(edges, shown, question):
    """The list a spread with this final board made: row by row, each card
    against its left and then its upper neighbour, the first symbol they
    share, searching the later card's edges in order."""
    lines = [question]
    for row in range(ROWS):
        for column in range(COLUMNS):
            card = shown[(column, row)][0]
            for neighbour in ((column - 1, row), (column, row - 1)):
                if neighbour not in shown:
                    continue
                theirs = edges[shown[neighbour][0]]
                for symbol in edges[card]:
                    if symbol in theirs:
                        lines.append(symbol)
                        break
    return lines if len(lines) > 1 else [question, NOTHING]


def main():
    for tool in ("dbus-run-session", "xdotool", "import", "convert", "cmake"):
        if not shutil.which(tool):
            fail(tool + " is missing: run scripts/install-deps.sh")
    if not os.environ.get("DISPLAY") or os.environ.get("TARLINA_XVFB") != os.environ["DISPLAY"]:
        fail("needs a display of its own: run it under scripts/on-xvfb.sh")
    if os.environ.get("TARLINA_A11Y_SESSION") != "1":
        # A session bus of our own; the accessibility bus starts on it, with
        # its socket in a runtime folder of our own, so runs side by side
        # never meet.
        runtime = tempfile.mkdtemp(prefix="tarlina-a11y-run-")
        os.chmod(runtime, 0o700)
        env = dict(os.environ, TARLINA_A11Y_SESSION="1", XDG_RUNTIME_DIR=runtime)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv, env)

    for event_type in ("object:state-changed:showing", "object:state-changed:focused",
                       "object:property-change:accessible-name", "object:children-changed"):
        pyatspi.Registry.registerEventListener(on_event, event_type)

    game = Game(sys.argv[1], sys.argv[2])
    try:
        edges = play(game)
    finally:
        game.close()
    try:
        for args, seed in seeded_command_lines(sys.argv[1]):
            seeded = Game(sys.argv[1], sys.argv[2], args)
            try:
                play_seeded(seeded, sys.argv[1], edges, args, seed)
            finally:
                seeded.close()
    finally:
        shutil.rmtree(os.environ["XDG_RUNTIME_DIR"], ignore_errors=True)
    print("PASS", flush=True)


def play(game):
    table = wait_for(lambda: find(game.frame, "table", "Поле"), "the board as a table")
    # No table interface: with one, Orca reads a whole row on Up and Down.
    has_table = True
    try:
        table.queryTable()
    except NotImplementedError:
        has_table = False
    check(table.childCount == 20 and not has_table and all(table[k].getRoleName() == "table cell" for k in range(20)),
          "the board is a table of 20 cells, without the table interface")
    check("F1" in table.description and "пять на четыре" in table.description,
          "the board's description tells its shape and where the help is")

    # Start-up: the deck in card order, as the picture shows it.
    shot = wait_for(lambda: (lambda s: s if s and board_origin(game, s) else None)(game.shot()),
                    "the laid-out deck on the screen")
    origin = board_origin(game, shot)
    shown = cards_shown(game, shot, origin)
    check(all(shown[(k % 5, k // 5)] == (k, 0) for k in range(20)), "the screenshot shows the deck in card order")
    names = wait_for(lambda: (lambda n: n if all(sides_of(v) for v in n.values()) else None)(cell_names(table)),
                     "every cell named")
    edges = {k: sides_of(names[(k % 5, k // 5)]) for k in range(20)}
    symbols = [s for k in edges for s in edges[k]]
    check(all(symbols.count(s) == 2 for s in symbols) and len(set(symbols)) == 40,
          "the cells name forty symbols, each on two cards")
    check(all(edges[k][2] == edges[k + 1][0] for k in range(20) if k % 5 < 4)
          and all(edges[k][3] == edges[k + 5][1] for k in range(15)),
          "touching cells name the same symbol on the sides that touch, as the seamless picture shows")

    # The focus is on the board's first cell; the arrows move it.
    first = cell_at(table, 0, 0)
    wait_for(lambda: focused(first), "the first cell focused")
    del events[:]
    game.keys("Right", "Down", "End", "Left")
    target = cell_at(table, 3, 3)
    wait_for(lambda: focused(target), "the focus on row 4, column 4")
    focus_names = [e[2] for e in events if e[0] == "object:state-changed:focused" and e[1] == "table cell" and e[3]]
    check(focus_names[-4:] == [names[(1, 0)], names[(1, 1)], names[(4, 3)], names[(3, 3)]],
          "every arrow raised the focus on its cell: " + " | ".join(focus_names[-4:]))

    # Space turns the focused card clockwise, Shift+Space back: the name and
    # the picture agree, and the new name is raised as a notification.
    del events[:]
    game.keys("space")
    wait_for(lambda: target.name != names[(3, 3)], "the turned cell's new name")
    shot = game.shot()
    now = cards_shown(game, shot, origin)
    check(now[(3, 3)] == (18, 270), "Space turned the card a quarter clockwise on the screen")
    check(target.name == expected_name(edges, 3, 3, now[(3, 3)]), "its name follows the turn: " + target.name)
    said = "повёрнута по часовой стрелке, " + target.name.split(", ", 2)[2]
    wait_for(lambda: any(e[0] == "object:state-changed:showing" and e[1] == "notification" and e[2] == said
                         for e in events), "the turn raised as a notification")
    game.keys("shift+space")
    wait_for(lambda: target.name == names[(3, 3)], "Shift+Space turning it back")

    # The mode through the menu letters: Alt+М opens "Меню", "о" is
    # "Без остановки". Then F10 and "е" ask "Что есть?".
    mode = find(game.frame, "check menu item", "Без остановки") or find(game.frame, "menu item", "Без остановки")
    check(mode is not None and mode.getState().contains(pyatspi.STATE_CHECKED), "the mode item is checked at start")
    game.keys("alt+Cyrillic_em")
    menu = find(game.frame, "menu item", "Меню")
    wait_for(lambda: find(menu, "popup menu").getState().contains(pyatspi.STATE_SHOWING), "Alt+М opening the menu")
    game.keys("Cyrillic_o")
    wait_for(lambda: not mode.getState().contains(pyatspi.STATE_CHECKED), "the letter unchecking the mode")
    del events[:]
    game.keys("F10")
    wait_for(lambda: find(menu, "popup menu").getState().contains(pyatspi.STATE_SHOWING), "F10 opening the menu")
    game.keys("Cyrillic_ie")
    button = find(game.frame, "push button", "Дальше")
    wait_for(lambda: focused(button), "\"Дальше\" taking the focus as the spread starts")
    lines_list = find(game.frame, "list")

    def filled():
        return sum(1 for v in cell_names(table).values() if not v.endswith(EMPTY))

    check(filled() == 2, "the question laid two cards")
    # "Дальше" until the end, Enter and Space in turn.
    for k in range(18):
        before = filled()
        game.keys("Return" if k % 2 else "space")
        wait_for(lambda: filled() == before + 1, "card %d laid" % (before + 1))
    wait_for(lambda: not button.getState().contains(pyatspi.STATE_SENSITIVE), "\"Дальше\" greyed out at the end")
    wait_for(lambda: focused(lines_list), "the focus on the list, where the meanings are, at the end")

    # The list over AT-SPI, against the board on the screen.
    pump(0.5)
    listed = [lines_list[i].name for i in range(lines_list.childCount)]
    shot = game.shot()
    shown = cards_shown(game, shot, origin)
    check(all(shown[cell] is not None for cell in shown), "the screenshot shows twenty cards")
    final = cell_names(table)
    check(all(final[(c, r)] == expected_name(edges, c, r, shown[(c, r)]) for c in range(5) for r in range(4)),
          "every cell's name matches its card and turn on the screen")
    want = expected_lines(edges, shown, "Что есть?")
    # Each line is read as the game says it: "КОРОНА, успех" for "КОРОНА - успех".
    got = [line if k == 0 or line == NOTHING else line.split(", ")[0] for k, line in enumerate(listed)]
    check(got == want, "the list read over AT-SPI holds the lines the board's cards make: " + " | ".join(listed))
    announced = [e[2] for e in events if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3]]
    spoken = [line for line in listed if line != NOTHING]
    # The question, then one utterance per press that listed a meaning:
    # the meanings, then the card's place; a press that listed none says
    # nothing; the end alone, with every meaning found.
    steps, end = announced[:-1], announced[-1]
    places = [re.fullmatch(r"(?:Что есть\? )?(?:[А-ЯЁ ]{3,}, [^.]+\. )+(\d+)", a) for a in steps[1:]]
    numbers = [int(m.group(1)) for m in places if m]
    check(steps and steps[0].startswith("Что есть?") and all(places) and numbers == sorted(set(numbers))
          and all(2 < n < 20 for n in numbers),
          "the question, then each press of \"Дальше\" that listed a meaning said it and the card's place last: "
          + " | ".join(steps))
    # The lines the last card listed are said by the end alone.
    joined = ". ".join(steps)
    at, said = 0, 0
    for line in spoken:
        at = joined.find(line, at)
        if at < 0:
            break
        said += 1
    check(said >= 1 and said + 2 >= len(spoken),
          "the lines listed before the last card were said in order, each before its card's place (%d of %d)"
          % (said, len(spoken)))
    check(end.startswith("расклад окончен, ") and all(line in end for line in spoken[1:]),
          "the spread's end says every meaning found: " + end)
    print("figures: %d lines listed, %d notifications raised" % (len(listed), len(announced)))
    kinds = collections.Counter("%s on %s" % (e[0], e[1]) for e in events)
    print("events during the spread: " + "; ".join("%s: %d" % kv for kv in sorted(kinds.items())))

    # The About window: Alt+С opens "Справка", "о" is "О программе".
    game.keys("alt+Cyrillic_es")
    help_menu = find(game.frame, "menu item", "Справка")
    wait_for(lambda: find(help_menu, "popup menu").getState().contains(pyatspi.STATE_SHOWING), "Alt+С opening Справка")
    game.keys("Cyrillic_o")
    dialog = wait_for(lambda: find(game.app, "dialog", "О программе"), "the About window")
    # Its painted lines are paragraphs, not loose labels, which Orca would
    # read besides the window's description.
    labels = [dialog[i].name for i in range(dialog.childCount) if dialog[i].getRoleName() == "paragraph"]
    # Each in its spoken form: nothing a synthesizer would spell out.
    check(len(labels) == 5 and any(t.startswith("Версия") for t in labels)
          and not any(mark in t for t in labels for mark in (":", "\"", "«", "»", "@", " - ")),
          "the About window's texts are readable, in words: " + " | ".join(labels))
    link = find(dialog, "link")
    check(link is not None and "." not in link.name and "/" not in link.name and link.name,
          "its link is said in words: " + (link.name if link else "none"))
    check(link is not None and dialog.description == ". ".join(labels) + " " + link.name,
          "the About window's description is its five lines and the site, in order: " + dialog.description)
    actions = link.queryAction()
    action_names = [actions.getName(i).lower() for i in range(actions.nActions)]
    check("press" in action_names, "its link can be pressed: " + ", ".join(action_names))
    game.keys("Tab")
    wait_for(lambda: focused(link), "Tab reaching the link")
    game.keys("Escape")
    wait_for(lambda: find(game.app, "dialog", "О программе") is None, "Escape closing the About window")
    return edges


def seeded_command_lines(build_dir):
    """--seed 7, and every command line of the table of values every edition
    is tried with that the engine takes with a seed, with that seed."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "start_table.json")
    with open(table, encoding="utf-8") as f:
        rows = json.load(f)["rows"]
    lines = [(["--seed", "7"], "7")]
    for row in rows:
        if "args" not in row:
            continue
        answer = json.loads(subprocess.run([os.path.join(build_dir, "tools", "tarlina-start-answer"), "--args"]
                                           + row["args"], check=True, capture_output=True, text=True).stdout)
        if answer["action"] == "play" and answer["seed"] is not None:
            lines.append((row["args"], answer["seed"]))
    return lines


def play_seeded(game, build_dir, edges, args, seed):
    """A seeded command line played from the keyboard deals what the engine
    alone deals for its seed."""
    said = " ".join(args)
    out = subprocess.run([os.path.join(build_dir, "tools", "tarlina-deal"), "--seed", seed], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    split = out.index("--")
    # The lines as read: a comma where the list shows " - ".
    want_lines = [line.replace(" - ", ", ", 1).rstrip() for line in out[:split]]
    want_board = {}
    for r, row in enumerate(out[split + 1:]):
        for c, item in enumerate(row.split()):
            card, angle = item.split(":")
            want_board[(c, r)] = (int(card), int(angle))
    table = wait_for(lambda: find(game.frame, "table", "Поле"), "the seeded game's board")
    wait_for(lambda: all(sides_of(v) for v in cell_names(table).values()), "the seeded game's deck laid out")
    game.keys("ctrl+t", "ctrl+3")
    button = find(game.frame, "push button", "Дальше")
    wait_for(lambda: focused(button), "\"Дальше\" focused in the seeded game")
    for k in range(18):
        game.keys("Return" if k % 2 else "space")
    wait_for(lambda: not button.getState().contains(pyatspi.STATE_SENSITIVE), "\"Дальше\" greyed out after 18 presses")
    lines_list = find(game.frame, "list")
    pump(0.5)
    listed = [lines_list[i].name for i in range(lines_list.childCount)]
    check(listed == want_lines, "%s lists what tarlina-deal --seed %s lists: %s" % (said, seed, " | ".join(listed)))
    names = cell_names(table)
    check(all(names[cell] == expected_name(edges, cell[0], cell[1], want_board[cell]) for cell in want_board),
          "%s lays the board tarlina-deal --seed %s lays, card by card and turn by turn" % (said, seed))
    print("figures: %s listed %d lines, as the engine alone" % (said, len(listed)))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The desktop game played blind: the built program run with Orca, driven
from the keyboard alone, and what Orca says checked.

usage: orca_desktop.py BUILD_DIR

A --seed 7 game, so the meanings are known beforehand from tarlina-deal:
a step-by-step spread (Ctrl+T, Ctrl+3, Space on "Дальше" 18 times), a
non-stop one (Ctrl+T, Ctrl+1), the list entered with Tab and walked with
the arrows, the board walked with the arrows, a card turned with Space, the
mode switched, the menus walked with Left, Right and Alt+letter, the help
(F1) and the About window.
Prints the figures measured; exits 77 (skipped) only when Orca is not
installed, 1 on a failure.
"""
import json
import os
import re
import shutil
import subprocess
import sys

from checks import check, fail  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from orca_session import is_key_echo  # noqa: E402

SKIP = 77
SPELLED = ("двоеточие", "кавычка", "дефис", "тире", "собака", "косая черта", "точка")
HINT = "Справка по клавише F1"
# A card laid in step-by-step play that made a meaning: the meanings, then
# its number.
PLACE = r"(?:^|[.?] )%s\.?$"
MEANINGS_AND_PLACE = re.compile(r"^(?:Что \w+\? )?(?:[А-ЯЁ ]{3,}, [^.]+\. )+(\d+)\.?$")
CELL = re.compile(r"^(\d), (\d), (?:пусто|слева .+, сверху .+, справа .+, снизу .+)\.?$")
# A meaning's two cells, as its line's description says them.
CELLS = re.compile(r"^(?:ряд \d, столбцы \d и \d|столбец \d, ряды \d и \d|ряд \d, столбец \d и ряд \d, столбец \d)\.?$")
# The About window's five lines as said, top to bottom, by how each begins.
ABOUT_LINES = ("Автор Команда Тарлины", "Версия 2 0", "Дата 8 июля 2008 год", "Электронная почта ", "Сайт ")


def spoken_line(line):
    """A listed line as the game says it: "КОРОНА - успех" as "КОРОНА, успех"."""
    return line.replace(" - ", ", ", 1).rstrip(" ")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not shutil.which("orca"):
        print("SKIP: Orca is not installed (scripts/install-deps.sh test installs it)", flush=True)
        return SKIP
    from orca_session import OrcaSession, SessionError

    build = sys.argv[1]
    program = os.path.join(build, "ui", "tarlina")
    deal = subprocess.run([os.path.join(build, "tools", "tarlina-deal"), "--seed", "7"], check=True,
                          capture_output=True, text=True).stdout.splitlines()
    listed = deal[:deal.index("--")]
    with open(os.path.join(build, "tables.json"), encoding="utf-8") as f:
        help_parts = json.load(f)["help"]["desktopParts"]

    try:
        with OrcaSession(wait_other=2400) as s:
            s.start_program([program, "--seed", "7"])
            s.wait_for_speech(r"^1, 1, ", timeout=60)
            s.wait_for_speech(re.escape(HINT), timeout=20)
            print("ok: the help key is told as the game starts", flush=True)
            s.wait_for_quiet(1.5)
            check_step_spread(s, listed)
            meanings = check_non_stop_spread(s)
            check_list(s, meanings)
            check_board(s)
            check_menus(s)
            check_help_and_about(s, help_parts)
            said = [u.text for u in s.spoken()]
            for word in SPELLED + ("уведомление",):
                holding = [t for t in said if word in t]
                check(not holding, "nothing says \"%s\"" % word, "heard " + " | ".join(holding))
            titles = [t for t in said if "Пасьянс" in t]
            check(titles, "the window's title is heard")
            print("transcript: the title as heard: %r" % (titles[-1] if titles else None), flush=True)
    except SessionError as e:
        fail(str(e))
    print("PASS", flush=True)
    return 0


def between(s, start, end=None):
    return [u for u in s.spoken() if u.time >= start and (end is None or u.time < end)]


def check_step_spread(s, listed):
    sent = s.keys("ctrl+t")
    s.wait_for_speech(r"без остановки, выключено", since=sent)
    print("ok: Ctrl+T says the mode is off", flush=True)
    sent = s.keys("ctrl+3")
    s.wait_for_speech(r"Что будет\?", since=sent)
    s.wait_for_quiet(1.0)
    per_step, heard_after, places = [], [], []
    for n in range(3, 21):
        sent = s.keys("space")
        # A card with no meaning says nothing: Orca's echo of the key alone.
        s.wait_for_speech(r"^пробел" if n < 20 else r"расклад окончен, ", since=sent)
        s.wait_for_quiet(0.8)
        step = [u for u in between(s, sent) if not is_key_echo(u.text)]
        per_step.append(len(step))
        if n == 20:
            print("transcript: heard after the last card: %r" % " | ".join(u.text for u in step), flush=True)
            continue
        # The meanings come first, then the card's place; or nothing.
        said = MEANINGS_AND_PLACE.match(step[0].text) if step else None
        check(not step or (len(step) == 1 and said and int(said.group(1)) == n),
              "card %d says nothing, or its meanings and then its place: %r" % (n, [u.text for u in step]))
        if said:
            places.append(n)
            heard_after.append(step[0].time - sent)
    check(places, "the step spread lists meanings before its last card")
    print("ok: of 18 presses of Space on \"Дальше\", those that listed a meaning said it, then the card's place"
          " (%s); the others nothing" % places, flush=True)
    end = s.wait_for_speech(r"расклад окончен, ", timeout=5)
    print("ok: the end of the spread is said", flush=True)
    print("transcript: the words after the last card: %r" % end.text, flush=True)
    for line in listed[1:]:
        if line == "Ничего!!!":
            continue
        want = spoken_line(line)
        check(want in end.text, "the end says the listed meaning: " + want, "heard %r" % end.text)
    print("figures: utterances per step (besides the key's own) %s, mean %.2f" % (
        per_step, sum(per_step) / len(per_step)), flush=True)
    if heard_after:
        print("figures: seconds from the key that listed a meaning to the meaning heard: mean %.3f, max %.3f"
              % (sum(heard_after) / len(heard_after), max(heard_after)), flush=True)


def check_non_stop_spread(s):
    sent = s.keys("ctrl+t")
    s.wait_for_speech(r"без остановки, включено", since=sent)
    sent = s.keys("ctrl+1")
    s.wait_for_speech(r"Что было\?", since=sent)
    end = s.wait_for_speech(r"расклад окончен, ", since=sent, timeout=40)
    said = [u.text for u in between(s, sent) if not is_key_echo(u.text)]
    check(not any(re.search(PLACE % r"\d+", t) for t in said), "a non-stop spread says no cards, and its end",
          "heard " + " | ".join(said))
    s.wait_for_quiet(1.0)
    # The meanings as the end says them, "ДЕРЕВО, одиночество" for the
    # line "ДЕРЕВО - одиночество", as the list's lines are said too.
    return end.text.rstrip(".").split(". ")[1:]


def check_list(s, meanings):
    """Tab from the board to the list: its current line, the question, is
    said after the list; each arrow says the line it reaches and its cells."""
    check(len(meanings) >= 2, "the non-stop spread listed meanings to walk: %s" % " | ".join(meanings))
    # The step spread's end left the focus on the list; to the board first,
    # which tells its help key again.
    sent = s.keys("shift+Tab")
    s.wait_for_speech(r"^\d, \d, ", since=sent)
    s.wait_for_speech(re.escape(HINT), since=sent)
    print("ok: Shift+Tab back to the board tells the help key", flush=True)
    s.wait_for_quiet(1.0)
    sent = s.keys("Tab")
    s.wait_for_speech(r"^Толкование символов", since=sent)
    s.wait_for_speech(r"^Что было\?", since=sent)
    s.wait_for_quiet(1.0)
    said = [u.text for u in between(s, sent)]
    check(said.index(next(t for t in said if t.startswith("Что было?")))
          > said.index(next(t for t in said if t.startswith("Толкование символов"))),
          "entering the list says its current line after the list: " + " | ".join(said))
    heard = []
    for key, want in [("Down", m) for m in meanings] + [("Up", m) for m in reversed(meanings[:-1])]:
        sent = s.keys(key)
        s.wait_for_speech(r"^" + re.escape(want), since=sent)
        s.wait_for_quiet(1.0)
        said = [u.text for u in between(s, sent) if u.text.strip() and not is_key_echo(u.text)]
        lines = [t for t in said if t.rstrip(".") == want]
        cells = [t for t in said if CELLS.match(t)]
        check(len(lines) == 1 and len(cells) == 1 and said.index(cells[0]) == said.index(lines[0]) + 1,
              "%s says the line %s once, then its cells: %s" % (key, want, " | ".join(said)))
        heard.append(len(said))
        if len(heard) == 1:
            print("transcript: a list line as heard: %r" % lines, flush=True)
    print("figures: utterances per arrow in the list %s" % heard, flush=True)
    sent = s.keys("shift+Tab")
    s.wait_for_speech(r"^\d, \d, ", since=sent)
    s.wait_for_quiet(1.0)


def check_board(s):
    # The board has the focus back at the end: Home, then the arrows.
    sent = s.keys("Home")
    s.wait_for_quiet(1.0)
    timings = []
    for key, want in (("Down", (2, 1)), ("Down", (3, 1)), ("Right", (3, 2)), ("Up", (2, 2)), ("End", (4, 5))):
        sent = s.keys(key)
        u = s.wait_for_speech(r"^\d, \d, ", since=sent)
        s.wait_for_quiet(1.0)
        said = [x.text for x in between(s, sent) if not is_key_echo(x.text)]
        cells = [t for t in said if CELL.match(t)]
        check(len(cells) == 1 and tuple(int(g) for g in CELL.match(cells[0]).groups()) == want,
              "%s names one cell, %d, %d: %s" % (key, want[0], want[1], " | ".join(said)))
        timings.append((u.time - sent, len(u.text)))
    print("figures: seconds from an arrow to its cell heard %s; characters said %s" % (
        ["%.3f" % t for t, _ in timings], [n for _, n in timings]), flush=True)
    sent = s.keys("Right")
    s.wait_for_speech(r"край", since=sent)
    print("ok: an arrow at the edge says \"край\"", flush=True)
    sent = s.keys("space")
    s.wait_for_speech(r"повёрнута по часовой стрелке, слева ", since=sent)
    print("ok: Space says the card turned clockwise", flush=True)
    sent = s.keys("ctrl+t")
    s.wait_for_speech(r"без остановки, выключено", since=sent)
    print("ok: Ctrl+T says the mode's new state", flush=True)
    s.wait_for_quiet(1.0)


def keys_to_focused_window(s, *names):
    """Keys to whichever window has the keyboard focus now (a dialog), not
    the main window that OrcaSession.keys focuses first."""
    sent = s.now()
    s.run(["xdotool", "key", "--delay", "80"] + list(names))
    return sent


def check_menus(s):
    """From one open menu to the other with Right, Left and Alt+С: the new
    menu's first item is heard, and nothing of the window below between."""
    sent = s.keys("F10")
    s.wait_for_speech(r"^Что было\?", since=sent)
    s.wait_for_quiet(1.0)
    for keys, want in ((("Right",), "Вызов справки"), (("Left",), "Что было?"), (("Left",), "Вызов справки"),
                       (("Right",), "Что было?"), (("alt+Cyrillic_es",), "Вызов справки")):
        sent = s.keys(*keys)
        s.wait_for_speech(r"^" + re.escape(want), since=sent)
        s.wait_for_quiet(1.0)
        said = [u.text for u in between(s, sent) if u.text.strip() not in ("левый alt",)]
        check(said and said[-1].startswith(want) and not any(t.startswith(("Поле", "Пасьянс")) or CELL.match(t)
                                                             for t in said),
              "%s in an open menu goes straight to %s: %s" % ("+".join(keys), want, " | ".join(said)))
    sent = s.keys("Escape", "Escape", delay_ms=400)
    s.wait_for_speech(r"^\d, \d, ", since=sent)
    s.wait_for_quiet(1.0)


def check_help_and_about(s, help_parts):
    """F1: the help's parts (the tables'), one box each, Enter on to the
    next, each heard with its title; the seconds each took to hear; then the
    About window read whole as the synthesizer gets it."""
    parts, seconds = len(help_parts), []
    for part, text in enumerate(help_parts, 1):
        sent = s.keys("F1") if part == 1 else keys_to_focused_window(s, "Return")
        s.wait_for_speech(r"Справка %d из %d" % (part, parts), since=sent)
        s.wait_for_speech(re.escape(" ".join(text.split()[:2])), since=sent)
        s.wait_for_quiet(1.0)
        said = [h for h in s.heard()
                if h.queued >= sent and h.start is not None and h.end is not None and not is_key_echo(h.text)]
        check(any(text in h.text and not h.cut for h in said), "help part %d is heard whole" % part,
              [h.text for h in said])
        print("transcript: help part %d as the synthesizer got it: %r" % (part, " | ".join(h.text for h in said)),
              flush=True)
        seconds.append(max(h.end for h in said) - min(h.start for h in said))
    print("ok: F1 reads the help in %d parts, Enter stepping on" % parts, flush=True)
    print("figures: seconds to hear the help's parts %s, %.1f in all"
          % (", ".join("%.1f" % t for t in seconds), sum(seconds)), flush=True)
    s.wait_for_quiet(1.0)
    keys_to_focused_window(s, "Escape")
    s.wait_for_quiet(1.0)
    sent = s.keys("F10", "Right", "Down", "Return", delay_ms=400)
    s.wait_for_speech(r"Версия 2 0", since=sent)
    s.wait_for_speech(r"Сайт tarlina", since=sent)
    s.wait_for_speech(r"^OK ", since=sent)
    s.wait_for_quiet(1.0)
    heard = [u.text for u in between(s, sent)]
    opened = " ".join(heard)
    print("transcript: the About window as heard: %r" % " | ".join(heard), flush=True)
    counts = [opened.count(line) for line in ABOUT_LINES]
    print("figures: times each About line is said as the window opens %s" % counts, flush=True)
    check(counts == [1] * len(ABOUT_LINES), "the About window says each of its five lines once")
    check([opened.index(line) for line in ABOUT_LINES] == sorted(opened.index(line) for line in ABOUT_LINES),
          "the About window says its five lines in order")
    sent = keys_to_focused_window(s, "Tab")
    link = s.wait_for_speech(r"ссылка", since=sent)
    check("tarlina example org" in link.text and "https" not in link.text,
          "the link is said in words: %r" % link.text)
    sent = keys_to_focused_window(s, "Tab")
    s.wait_for_speech(r"^OK ", since=sent)
    print("ok: Tab reaches the link and OK again", flush=True)
    s.wait_for_quiet(1.0)
    keys_to_focused_window(s, "Escape")
    s.wait_for_quiet(1.0)


if __name__ == "__main__":
    sys.exit(main())

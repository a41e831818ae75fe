#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A step-by-step spread played blind, at the pace of the words: the real
Orca speaking through espeak-ng at its real speed (tests/a11y/orca_session.py),
Space pressed as soon as the synthesizer falls silent, on the desktop
edition and on the web page in Chromium.

    bench/a11y/blind_spread.py --desktop build/ui/tarlina --web build-web/site [--runs N] [--presses]

For each edition and run it prints the seconds per spread (from the
question's key to the end of the last words), the seconds from each press
to the beginning of its words, and from a press that lists a meaning to
that meaning (the words begin with it), and the words after the last
card, and where a press's time goes: to Orca's echo of the key, the echo,
to the game's words, the words and the silence before the next press (with
--presses, press by press). A sighted player's keyboard spread is the reference: the same
presses with nothing to wait for but the eye, 10 to 20 seconds, so the goal
is at most 40 seconds a spread and 1.5 seconds from a press to its meaning.
"""
import argparse
import os
import re
import signal
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "a11y"))
from orca_session import ON_XVFB, OrcaSession, SessionError, heard_lines, is_key_echo, on_own_display  # noqa: E402

SIGHTED_SECONDS = (10, 20)
GOAL_SPREAD, GOAL_MEANING = 40.0, 1.5
END = "расклад окончен"
# Orca's echo of Space: a card with no meaning says nothing else.
SPACE_ECHO = "^пробел"
# A meaning as said: its symbol in capitals, a comma, its words.
MEANING = re.compile(r"^[А-ЯЁ ]{3,}, ")
# Seconds of silence taken for "the words stopped": more than the gap
# between two messages of one answer.
SILENCE = 0.25


def play(s, question_keys, mode_keys):
    """One spread from the question to its end; the figures."""
    for key in mode_keys:
        s.keys(key)
        s.wait_for_quiet(SILENCE, timeout=60)
    start = s.keys(*question_keys)
    s.wait_for_heard(r"Что было", since=start, timeout=30)
    s.wait_for_quiet(SILENCE, timeout=60)
    question = step_times(start, [x for x in s.heard() if x.start is not None and x.queued >= start], s.now())
    presses, to_words, to_meaning, steps = 0, [], [], []
    while True:
        sent = s.keys("space")
        presses += 1
        s.wait_for_heard(r"%s|%s" % (SPACE_ECHO, END), since=sent, timeout=30)
        s.wait_for_quiet(SILENCE, timeout=90)
        began = [x for x in s.heard() if x.start is not None and x.queued >= sent]
        said = [x for x in began if not is_key_echo(x.text)]
        if said:
            to_words.append(said[0].start - sent)
        if said and MEANING.match(said[0].text):
            to_meaning.append(said[0].start - sent)
        steps.append(step_times(sent, began, s.now()))
        if any(END in x.text for x in said):
            break
        if presses > 30:
            raise SessionError("no end after %d presses" % presses)
    last = [x for x in s.heard() if x.start is not None and x.queued >= sent and not is_key_echo(x.text)]
    end = max(x.end for x in last if x.end is not None)
    return {"spread": end - start, "presses": presses, "to_words": to_words, "to_meaning": to_meaning,
            "after_last": [x.text for x in last], "steps": steps, "question": question}


def step_times(sent, began, pressed_next):
    """Where one press's time went: from the key to the echo's beginning,
    the echo (Orca's name of the key), from the echo's end to the game's
    words, the words, and the silence until the next press; with the words
    as the synthesizer got them."""
    echo = [x for x in began if is_key_echo(x.text)]
    words = [x for x in began if not is_key_echo(x.text)]
    first = min([x.start for x in began], default=sent)
    echo_end = max([x.end for x in echo if x.end is not None], default=first)
    words_start = min([x.start for x in words], default=echo_end)
    words_end = max([x.end for x in words if x.end is not None], default=words_start)
    return {"to_echo": first - sent, "echo": echo_end - first, "to_words": words_start - echo_end,
            "words": words_end - words_start, "silence": pressed_next - words_end,
            "text": " | ".join(x.text for x in words)}


def excerpts(s, about_keys):
    """What the synthesizer got for the window's title (as the program
    started), a list line (Down from the list the end gave the focus) and
    the About window."""
    title = [x.text for x in s.heard() if "Тарлина" in x.text][:1]
    sent = s.keys("Down")
    s.wait_for_quiet(0.5, timeout=60)
    line = [x.text for x in s.heard() if x.queued >= sent and not is_key_echo(x.text)]
    for key in about_keys[:-1]:
        s.keys(key)
        s.wait_for_quiet(0.3, timeout=60)
    sent = s.keys(about_keys[-1])
    s.wait_for_heard(r"О программе", since=sent, timeout=30)
    s.wait_for_quiet(0.5, timeout=60)
    about = [x.text for x in s.heard() if x.queued >= sent and not is_key_echo(x.text)]
    return {"title": title, "line": line, "about": about}


def desktop(program, runs):
    results = []
    for _ in range(runs):
        with OrcaSession(wait_other=900) as s:
            s.start_program([program, "--seed", "7"])
            s.wait_for_heard(r".", timeout=60)
            s.wait_for_quiet(1.0, timeout=60)
            results.append(play(s, ["ctrl+1"], ["ctrl+t"]))
            results[-1].update(excerpts(s, ["F10", "Right", "Down", "Return"]))
            results[-1]["heard"] = heard_lines(s.heard())
    return results


def web(site, runs):
    results = []
    for _ in range(runs):
        with OrcaSession(wait_other=900) as s:
            url = s.serve(site) + "index.html?seed=7"
            s.start_program(s.chromium_command(url))
            s.wait_for_heard(r"^Поле пять на четыре", timeout=60)
            s.wait_for_say_all_end()
            s.wait_for_quiet(1.0, timeout=60)
            # Into the board and the mode off with the web's key.
            results.append(play(s, ["ctrl+1"], ["Tab", "Tab", "ctrl+m"]))
            results[-1].update(excerpts(s, ["F10", "Right", "End", "Return"]))
            results[-1]["heard"] = heard_lines(s.heard())
    return results


def report(name, results, show_presses=False):
    spreads = [r["spread"] for r in results]
    words = [t for r in results for t in r["to_words"]]
    meanings = [t for r in results for t in r["to_meaning"]]
    print("%s, %d run(s), seed 7, %d presses of Space:" % (name, len(results), results[0]["presses"]))
    print("  seconds per spread: %s (median %.1f; goal <= %.0f; a sighted player %d-%d)"
          % (", ".join("%.1f" % t for t in spreads), statistics.median(spreads), GOAL_SPREAD, *SIGHTED_SECONDS))
    print("  seconds from a press to its words: median %.2f, max %.2f" % (statistics.median(words), max(words)))
    if meanings:
        print("  seconds from a press to its meaning: median %.2f, max %.2f over %d meanings (goal <= %.1f)"
              % (statistics.median(meanings), max(meanings), len(meanings), GOAL_MEANING))
    steps = [t for r in results for t in r["steps"]]
    print("  each press, mean seconds: %s" % ", ".join(
        "%s %.2f" % (part.replace("_", " "), statistics.mean(t[part] for t in steps))
        for part in ("to_echo", "echo", "to_words", "words", "silence")))
    print("  a spread's seconds, summed over its presses: %s" % ", ".join(
        "%s %.1f" % (part.replace("_", " "), sum(t[part] for t in steps) / len(results))
        for part in ("to_echo", "echo", "to_words", "words", "silence")))
    print("  the question, seconds: %s" % "; ".join(
        "%.1f (%s)" % (sum(r["question"][part] for part in ("to_echo", "echo", "to_words", "words")),
                       ", ".join("%s %.2f" % (part.replace("_", " "), r["question"][part])
                                 for part in ("to_echo", "echo", "to_words", "words")))
        for r in results))
    print("  the question's words: " + results[-1]["question"]["text"])
    if show_presses:
        print("  the last run, press by press (to echo, echo, to words, words, silence: words):")
        for t in results[-1]["steps"]:
            print("    %.2f %.2f %.2f %.2f %.2f: %s" % (t["to_echo"], t["echo"], t["to_words"], t["words"],
                                                   t["silence"], t["text"]))
        print("  what the synthesizer got in the last run (began, ended):")
        print("\n".join("    " + line for line in results[-1]["heard"]))
    print("  words after the last card: " + " | ".join(results[-1]["after_last"]))
    for what in ("title", "line", "about"):
        print("  as the synthesizer got it, %s: %s" % (what, " | ".join(results[-1][what])))
    sys.stdout.flush()


def main():
    if not on_own_display():
        os.execv(ON_XVFB, [ON_XVFB, sys.executable] + sys.argv)
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--desktop", metavar="PROGRAM", help="the desktop game")
    parser.add_argument("--web", metavar="SITE", help="the built site")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--presses", action="store_true",
                        help="print each press's times and words, and all the last run's speech")
    args = parser.parse_args()

    def leave(signum, frame):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGHUP, leave)
    try:
        if args.desktop:
            report("desktop", desktop(args.desktop, args.runs), args.presses)
        if args.web:
            report("web (Chromium)", web(args.web, args.runs), args.presses)
    except SessionError as e:
        print("blind_spread: " + str(e), file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 130
    return 0


if __name__ == "__main__":
    sys.exit(main())

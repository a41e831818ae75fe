# SPDX-License-Identifier: MIT
"""What the Windows edition's tests share: reporting, polling, the inspect
helper, xdotool and screenshots of the X display. Needs DISPLAY and
WINEPREFIX (wine-session.sh)."""
import subprocess
import sys
import time

TIMEOUT = 90  # seconds for anything to show on a loaded machine
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def finish():
    print("%d failure(s)" % len(failures))
    sys.exit(1 if failures else 0)


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls condition() until it returns something true; the last value."""
    deadline = time.monotonic() + timeout
    value = None
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    check(False, "in time: " + what)
    return value


def inspect(inspect_exe, *args):
    """The facts tarlina-inspect prints: lists for line, expect, cell-name,
    menu and item; one value for any other key."""
    facts = {"line": []}
    try:
        out = subprocess.run(["wine", inspect_exe, *args], capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        return facts
    for raw in out.stdout.decode("utf-8", "replace").splitlines():
        key, _, value = raw.rstrip("\r").partition(" ")
        if key in ("line", "cell-name"):
            facts.setdefault(key, []).append(value.partition(" ")[2])
        elif key in ("expect", "menu", "item", "spoken", "message-line"):
            facts.setdefault(key, []).append(value)
        else:
            facts[key] = value
    return facts


def rect(facts, key):
    return [int(v) for v in facts[key].split()]


def xdo(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def keys(*names):
    for name in names:
        xdo("key", name)
        time.sleep(0.15)


def screenshot():
    """The whole display as RGB bytes, and its width."""
    out = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True, check=True)
    size = subprocess.run(["xdpyinfo"], capture_output=True, text=True).stdout
    width = int(size.split("dimensions:")[1].split("x")[0])
    return out.stdout, width


def pixel(shot, x, y):
    data, width = shot
    i = 3 * (y * width + x)
    return tuple(data[i:i + 3])


def own_server():
    """A Wine server with no pipe of ours, so no reader of a helper's output
    waits for a server that keeps the pipe open (the session may have one)."""
    subprocess.run(["wineserver", "-p"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def start(exe, *args):
    return subprocess.Popen(["wine", exe, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main_window(inspect_exe):
    return wait_for("the main window", lambda: (lambda f: f if "board" in f else None)(inspect(inspect_exe)))


def stop(game):
    if game.poll() is None:
        game.kill()
        game.wait()


def marked(shot, board, bands, cell, scale, pitch):
    """Whether the screen shows a mark's bands (from the engine's tables, for
    cell (0, 0) at this scale) over `cell` of the board whose top left is on
    the screen at board[0], board[1]."""
    left, top = board[0] + pitch * scale * cell[0], board[1] + pitch * scale * cell[1]
    return all(pixel(shot, left + x, top + y) == (red, green, blue)
               for bx, by, w, h, red, green, blue in bands for y in range(by, by + h) for x in range(bx, bx + w))

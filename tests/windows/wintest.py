# SPDX-License-Identifier: MIT
"""What the Windows edition's tests share: reporting, polling, the inspect
helper, xdotool and screenshots of the X display, a window manager. Needs
DISPLAY and WINEPREFIX (wine-session.sh), and uses the Wine server and the
services that session started."""
import atexit
import ctypes
import os
import subprocess
import sys
import tempfile
import time

TIMEOUT = 90  # seconds for anything to show on a loaded machine
failures = []

# The Wine server, Wine's services and its desktop process belong to the
# session, started there with no pipe of anyone's; a test that started them
# by its first wine would leave them holding its own output.
if not os.environ.get("WINEPREFIX") or os.environ.get("TARLINA_WINE_SESSION") != os.environ["WINEPREFIX"]:
    sys.exit("needs a Windows session of its own: run it under tests/windows/wine-session.sh")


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


class HelperFailed(RuntimeError):
    """A helper that had to answer did not: its command, status and stderr."""


def run(argv, timeout=60):
    """Runs a program to its end; (status, stdout, stderr) as bytes. One that
    is not done in time is killed and waited for: status None. The output
    goes through files, not pipes: what a Windows program starts (Wine's
    desktop process, should it be gone) keeps Wine's stderr, and a pipe
    would keep its reader waiting for that process too."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        try:
            status = process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            status = None
        out.seek(0)
        err.seek(0)
        return status, out.read(), err.read()


def wait_until(what, fetch, ok, timeout=TIMEOUT):
    """Fetches until ok(value) holds; returns the last value fetched either
    way, so that a check after a wait that gave up shows what there was."""
    deadline = time.monotonic() + timeout
    while True:
        value = fetch()
        if ok(value):
            return value
        if time.monotonic() >= deadline:
            check(False, "in time: " + what)
            return value
        time.sleep(0.2)


def inspect(inspect_exe, *args, need=None, timeout=60):
    """The facts tarlina-inspect prints: lists for line, expect, cell-name,
    menu and item; one value for any other key. Its exit status is under
    "status" (None after a time-out) and what it wrote to stderr under
    "stderr", so a wait that gives up can say why. need: a key the answer
    must hold (for the reads that need no window: cell-name, expect,
    spoken); without it HelperFailed is raised with the status and stderr."""
    status, out, err = run(["wine", inspect_exe, *args], timeout=timeout)
    facts = {"line": [], "status": status, "stderr": err.decode("utf-8", "replace").strip()}
    for raw in out.decode("utf-8", "replace").splitlines():
        key, _, value = raw.rstrip("\r").partition(" ")
        if key in ("line", "cell-name"):
            facts.setdefault(key, []).append(value.partition(" ")[2])
        elif key in ("expect", "menu", "item", "spoken", "message-line", "about-said", "reader-about-item"):
            facts.setdefault(key, []).append(value)
        elif key not in ("status", "stderr"):
            facts[key] = value
    if need and (status != 0 or need not in facts):
        raise HelperFailed("tarlina-inspect %s gave no %s: %s, stderr %r" % (
            " ".join(args[:1]), need, "timed out after %ds" % timeout if status is None else "status %d" % status,
            facts["stderr"]))
    return facts


def answer(inspect_exe, need, *args):
    """What the engine computes for the test through tarlina-inspect (the
    cells' names, the expected lines, the spoken words): the list under
    need; HelperFailed, with the helper's status and stderr, if there is none."""
    return inspect(inspect_exe, *args, need=need, timeout=120)[need]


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


def x_selection_owner(name):
    """The window that owns the X selection, or 0."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        return 0
    try:
        return x.XGetSelectionOwner(display, x.XInternAtom(display, name.encode(), 0))
    finally:
        x.XCloseDisplay(display)


def start_window_manager():
    """openbox, once it manages the screen, or None. A window manager takes
    the screen's WM_S0 selection first and names the same window on the root
    as _NET_SUPPORTING_WM_CHECK last, once it redirects the root's requests;
    the two agreeing is no stale property of an earlier one."""
    log = tempfile.TemporaryFile()
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdin=subprocess.DEVNULL, stdout=log, stderr=log)

    def managing():
        owner = x_selection_owner("WM_S0")
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
        return wm.poll() is not None or (owner != 0 and check.strip().endswith(" %#x" % owner))

    wait_for("openbox managing the screen", managing)
    if wm.poll() is not None:
        log.seek(0)
        check(False, "openbox exited (%d): %s" % (wm.returncode, log.read().decode("utf-8", "replace").strip()))
        return None
    if not managing():
        stop(wm)
        return None
    return wm


started = []  # (process, command line) of every game start() began


def start(exe, *args):
    process = subprocess.Popen(["wine", exe, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append((process, " ".join([os.path.basename(exe), *args])))
    return process


@atexit.register
def end_games_left_running():
    """However the test ends (its checks, an exception that escaped, a
    wait that gave up), no game of its outlives it: one still running is
    ended, said, and fails the test, so that the next test in the session
    does not find a second main window. The reason the test ended, a
    traceback for an exception, is printed before this runs."""
    left = [what for process, what in started if process.poll() is None]
    for process, _ in started:
        stop(process)
    if left:
        print("FAIL the test ended with the game still running, ended now: %s" % "; ".join(left), flush=True)
        os._exit(1)


def main_window(inspect_exe):
    return wait_for("the main window", lambda: (lambda f: f if "board" in f else None)(inspect(inspect_exe)))


def stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()


def set_screen_scale(scale):
    """The prefix's screen scale for the programs started from now on:
    LogPixels, 96 dots per inch times scale (192 for 200 %)."""
    subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(96 * scale), "/f"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   timeout=60)


def start_up_picture(strip_raw, pitch, card, cards=20):
    """picture(x, y): the start-up layout's picture pixel (x, y) as an RGB
    tuple, or None in a gap, from the card strip as BGRA bytes (card k at
    x k * card) laid out row by row, five cards a row, pitch apart."""
    with open(strip_raw, "rb") as f:
        bgra = f.read()

    def picture(x, y):
        c, r = x // pitch, y // pitch
        cx, cy = x - pitch * c, y - pitch * r
        if cx >= card or cy >= card:
            return None
        i = 4 * (cy * cards * card + (5 * r + c) * card + cx)
        return (bgra[i + 2], bgra[i + 1], bgra[i])

    return picture


def marked(shot, board, bands, cell, scale, pitch):
    """Whether the screen shows a mark's bands (from the engine's tables, for
    cell (0, 0) at this scale) over `cell` of the board whose top left is on
    the screen at board[0], board[1]."""
    left, top = board[0] + pitch * scale * cell[0], board[1] + pitch * scale * cell[1]
    return all(pixel(shot, left + x, top + y) == (red, green, blue)
               for bx, by, w, h, red, green, blue in bands for y in range(by, by + h) for x in range(bx, bx + w))

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture of the Windows edition for the README: the game in a Wine
virtual desktop (which draws the Windows frame and title bar), in the
middle of a non-stop "Что будет?" spread, at zoom 1 or another (Ctrl+=).

    screenshot.py TARLINA_EXE INSPECT_EXE OUT_PNG [ZOOM]

Needs DISPLAY and WINEPREFIX (wine-session.sh).
"""
import subprocess
import sys
import time

exe, inspect_exe, out = sys.argv[1:4]
zoom = int(sys.argv[4]) if len(sys.argv) > 4 else 1
# The zoom chosen in an earlier run would come back: none is stored.
subprocess.run(["wine", "reg", "delete", r"HKCU\Software\Tarlina", "/f"], stdout=subprocess.DEVNULL,
               stderr=subprocess.DEVNULL)
desktop = subprocess.Popen(["wine", "explorer", "/desktop=Tarlina,%dx%d" % (660 * zoom, 420 * zoom), exe],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def facts():
    text = subprocess.run(["wine", inspect_exe], capture_output=True, timeout=60).stdout.decode()
    return dict(line.partition(" ")[::2] for line in text.splitlines())


deadline = time.monotonic() + 90
while time.monotonic() < deadline and "board" not in facts():
    time.sleep(0.3)
window = subprocess.run(["xdotool", "search", "--name", "Tarlina"], capture_output=True, text=True).stdout.split()[0]
subprocess.run(["xdotool", "mousemove", "--window", window, "400", "200"])
time.sleep(1)
subprocess.run(["xdotool", "key", "ctrl+3"])  # Что будет?
time.sleep(6.2)  # a dozen cards at one every half second
subprocess.run(["xdotool", "key", "ctrl+t"])  # stop: Без остановки off
time.sleep(1)
subprocess.run(["xdotool", "mousemove", "--window", window, "650", "410"])
time.sleep(0.5)
for _ in range(zoom - 1):
    subprocess.run(["xdotool", "key", "ctrl+equal"])
    time.sleep(1)
# The window and a rim of the desktop; the zoom adds to the client area
# alone, the frame, title and menu bars stay.
crop = "%dx%d+0+0" % (640 + 628 * (zoom - 1), 386 + 336 * (zoom - 1))
subprocess.run(["import", "-window", window, "-crop", crop, "+repage", out], check=True)
desktop.kill()

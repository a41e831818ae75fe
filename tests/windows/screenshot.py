#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture of the Windows edition for the README: the game in a Wine
virtual desktop (which draws the Windows frame and title bar), in the
middle of a non-stop "Что будет?" spread.

    screenshot.py TARLINA_EXE INSPECT_EXE OUT_PNG

Needs DISPLAY and WINEPREFIX (wine-session.sh).
"""
import subprocess
import sys
import time

exe, inspect_exe, out = sys.argv[1:4]
subprocess.run(["wineserver", "-p"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
desktop = subprocess.Popen(["wine", "explorer", "/desktop=Tarlina,660x420", exe],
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
for key in ["F10", "Down", "Down", "Down", "Return"]:  # Меню, Что будет?
    subprocess.run(["xdotool", "key", key])
    time.sleep(0.2)
time.sleep(6.2)  # a dozen cards at one every half second
subprocess.run(["xdotool", "key", "F10", "Down", "Down", "Down", "Down", "Return"])  # stop: Без остановки off
time.sleep(1)
subprocess.run(["xdotool", "mousemove", "--window", window, "650", "410"])
time.sleep(0.5)
# The window and a rim of the desktop.
subprocess.run(["import", "-window", window, "-crop", "640x386+0+0", "+repage", out], check=True)
desktop.kill()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows edition under Wine: from the start of the process
to the main window shown with its laid-out board, against a bare Win32 window of the same
size built the same way; interleaved runs, medians. Both are the
benchmark's builds, which print "first-frame" once that frame is painted
and quit: tarlina_probed.exe is tarlina.exe from the same sources with that
probe added. Also the sizes of the shipped tarlina.exe and the bare window.

    startup.py BUILD_WINDOWS [RUNS]

Needs DISPLAY and WINEPREFIX (wine-session.sh). One Wine server stays up
for all runs, as on a desktop where Wine already runs.
"""
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else int(os.environ.get("STARTUP_RUNS", "30"))
programs = {"bare window": os.path.join(build, "bench", "bare-window.exe"),
            "tarlina.exe": os.path.join(build, "tarlina_probed.exe")}
shipped = {"bare window": programs["bare window"], "tarlina.exe": os.path.join(build, "tarlina.exe")}


def once(exe):
    start = time.monotonic()
    child = subprocess.Popen(["wine", exe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = child.stdout.readline()
    elapsed = time.monotonic() - start
    child.wait(timeout=60)
    if not line.startswith(b"first-frame"):
        raise SystemExit("%s did not report its first frame" % exe)
    return elapsed * 1000


# A server that stays up for all runs (the session may have one already).
subprocess.run(["wineserver", "-p"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for exe in programs.values():  # warm the caches once
    once(exe)
times = {name: [] for name in programs}
for _ in range(runs):
    for name, exe in programs.items():
        times[name].append(once(exe))

floor = statistics.median(times["bare window"])
print("Start-up under Wine on Xvfb, median of %d interleaved runs:" % runs)
for name, values in times.items():
    median = statistics.median(values)
    print("  %-12s %7.1f ms  (min %.1f, max %.1f)  ratio %.3f" % (name, median, min(values), max(values), median / floor))
for name, exe in shipped.items():
    print("  size of %-12s %8d bytes" % (name, os.path.getsize(exe)))

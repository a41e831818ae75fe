#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the Windows edition under Wine: from the start of the process
to the main window mapped, and to its first finished frame (for the game, the
laid-out board), against two floors of the same size built the same way: a
bare Win32 window with a menu, a list and a button that paints nothing, and
the same window with a DIB of the strip's cards painted in a child window,
the strip read the way the game reads it. Interleaved runs, medians with
their spread, the peak memory of each process, and the game's start-up by
steps. All three are the benchmark's builds, which print "mapped" once
the window is shown and "first-frame" once that frame is painted, and
quit: tarlina_probed.exe is tarlina.exe from the same sources with that
probe added. Also the sizes of the shipped tarlina.exe and the floors.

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
runs = int(sys.argv[2]) if len(sys.argv) > 2 else int(os.environ.get("STARTUP_RUNS", "21"))
programs = {"bare window": os.path.join(build, "bench", "bare-window.exe"),
            "DIB floor": os.path.join(build, "bench", "dib-floor.exe"),
            "tarlina.exe": os.path.join(build, "tarlina_probed.exe")}
shipped = dict(programs, **{"tarlina.exe": os.path.join(build, "tarlina.exe")})


def once(exe):
    """Map and first-frame times seen from here (ms), peak memory (MB) and the
    program's own steps (ms since its process was created)."""
    start = time.monotonic()
    child = subprocess.Popen(["wine", exe], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    seen, steps = {}, {}
    for line in child.stdout:
        now = (time.monotonic() - start) * 1000
        words = line.decode(errors="replace").split()
        if words[:1] == ["step"] and len(words) == 3:
            steps[words[1]] = float(words[2])
        elif words:
            seen[words[0]] = now
            if words[0] == "first-frame":
                break
    child.stdout.close()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if "first-frame" not in seen or "mapped" not in seen:
        raise SystemExit("%s did not report its window and its first frame" % exe)
    return seen["mapped"], seen["first-frame"], usage.ru_maxrss / 1024, steps


for exe in programs.values():  # warm the caches once
    once(exe)
results = {name: [] for name in programs}
for _ in range(runs):
    for name, exe in programs.items():
        results[name].append(once(exe))


def median(values):
    return statistics.median(values)


def spread(values):
    return "%.1f–%.1f" % (min(values), max(values))


floor = "DIB floor"
print("Start-up under Wine on Xvfb, medians of %d interleaved runs (min–max):" % runs)
print("  %-12s %21s %21s %17s" % ("", "mapped, ms", "first frame, ms", "peak, MB"))
for name, values in results.items():
    row = []
    for k in range(3):
        these = [v[k] for v in values]
        base = median([v[k] for v in results[floor]])
        row.append("%6.1f %-11s %4.2f×" % (median(these), "(" + spread(these) + ")", median(these) / base)
                   if k < 2 else "%5.1f %4.2f×" % (median(these), median(these) / base))
    print("  %-12s %s" % (name, "  ".join(row)))
print("Each program's steps, ms since its process was created (median):")
names = []
for values in results.values():
    for steps in (v[3] for v in values):
        names += [n for n in steps if n not in names]
names.sort(key=lambda n: median([v[3][n] for vs in results.values() for v in vs if n in v[3]]))
print("  %-12s" % "" + "".join("%12s" % n for n in names))
for name, values in results.items():
    cells = []
    for n in names:
        these = [v[3][n] for v in values if n in v[3]]
        cells.append("%12.1f" % median(these) if these else "%12s" % "-")
    print("  %-12s" % name + "".join(cells))
for name, exe in shipped.items():
    print("  size of %-12s %8d bytes" % (name, os.path.getsize(exe)))

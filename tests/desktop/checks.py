# SPDX-License-Identifier: MIT
"""How the desktop's Python harnesses report: a line per check, and the
first failure ends the run with status 1."""
import sys


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok: " + message, flush=True)

# SPDX-License-Identifier: MIT
"""How the desktop's Python harnesses report: a line per check, and the
first failure ends the run with status 1."""
import sys


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def check(condition, message, shown=None):
    """shown: what was there, added to the message of a failure only."""
    if not condition:
        fail(message if shown is None else "%s: %s" % (message, shown))
    print("ok: " + message, flush=True)

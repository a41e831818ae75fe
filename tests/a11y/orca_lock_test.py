#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Orca session's lock is one per user whatever TMPDIR says: a session
taking it under one TMPDIR is refused while a session under another holds
it, and nothing of the lock lies under either. No Orca is started: each
side only takes the lock, as a session does before it starts anything,
with the search for a running Orca left out (one may run beside this).
Should a real session hold the lock now, both sides must be refused by
that same holder.

    orca_lock_test.py
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# A session's side: takes the lock and holds it until its stdin ends.
SIDE = r"""
import os, sys
sys.path.insert(0, sys.argv[1])
import orca_session
orca_session.other_orcas = lambda: []
session = orca_session.OrcaSession(wait_other=0)
try:
    session.take_the_orca_lock()
except orca_session.SessionError as e:
    print("refused " + str(e), flush=True)
    sys.exit(0)
print("held %d" % os.getpid(), flush=True)
sys.stdin.read()
"""
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def side(tmpdir, **kwargs):
    env = dict(os.environ, TMPDIR=tmpdir)
    return subprocess.Popen([sys.executable, "-c", SIDE, HERE], env=env, text=True, stdout=subprocess.PIPE,
                            **kwargs)


with tempfile.TemporaryDirectory() as first_dir, tempfile.TemporaryDirectory() as second_dir:
    first = side(first_dir, stdin=subprocess.PIPE)
    try:
        first_said = first.stdout.readline().strip()
        second = side(second_dir, stdin=subprocess.DEVNULL)
        try:
            second_said = second.communicate(timeout=60)[0].strip()
        except subprocess.TimeoutExpired:
            second.kill()
            second_said = second.communicate()[0].strip()
        if first_said.startswith("held "):
            pid = first_said.split()[1]
            check(second_said.startswith("refused ") and "pid and command: %s " % pid in second_said,
                  "a session under another TMPDIR is refused while pid %s holds the lock: %r" % (pid, second_said))
        else:
            check(first_said.startswith("refused ") and second_said == first_said,
                  "both sessions are refused by the same holder: %r and %r" % (first_said, second_said))
        for name, folder in (("first", first_dir), ("second", second_dir)):
            check(os.listdir(folder) == [], "nothing of the lock under the %s TMPDIR: %s" % (name, os.listdir(folder)))
    finally:
        first.stdin.close()
        first.wait(timeout=60)
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)

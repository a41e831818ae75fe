#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a blind player hears: a program run with the screen reader Orca.

Runs the program under test in a private session and reads what Orca says
about it from Orca's debug log, one "SPEECH OUTPUT" line per utterance:

- a temporary folder is HOME, XDG_RUNTIME_DIR and the XDG config, data and
  cache folders, so nothing of the user's own settings is read or written;
- the display is one of its own: whoever uses the session runs under
  scripts/on-xvfb.sh (the command line below goes there itself), so runs
  never share one and nothing is read off somebody's desktop;
- a session D-Bus of its own, with the accessibility bus
  (at-spi-bus-launcher, which starts at-spi2-registryd) on it;
- the dconf keys that say a screen reader is on, written with gsettings
  into the private home's dconf database;
- real speech at its real pace: a PulseAudio server of its own (its
  socket in the private runtime folder, a null sink as its only and
  default sink, which consumes sound in real time and plays nothing
  aloud) and speech-dispatcher speaking with espeak-ng into it, its
  configuration and log (level 5) in the private folder; the log says
  when each utterance began and ended or was cut (heard());
- Orca with --debug-file, made line-buffered by an orca-customizations.py
  in its private settings folder, so each utterance can be waited for.

Orca refuses to start while another Orca of the same user runs (it asks
pgrep), and then it would read that one's desktop. So the session takes a
lock, one per user in a fixed place (not under TMPDIR, which runs side by
side may set differently), checks pgrep, and waits as long as it is told
to, then refuses. A session that fails keeps its temporary folder, with
Orca's log and every other, and says where. Every
process the session starts carries a marker in its environment; closing the
session ends the program, Orca, speech-dispatcher and the buses, and
then any process still carrying the marker (the ones D-Bus activated), also
on an exception, a timeout, Ctrl+C or SIGTERM.

As a library:

    with OrcaSession() as s:
        s.start_program(["build/ui/tarlina"])
        s.wait_for_speech(r"Поле", timeout=30)
        sent = s.keys("Right")
        heard = s.wait_for_speech(r"^1, 2, ", since=sent)
        print(heard.time - sent)
        s.wait_for_silence()        # the synthesizer has said it all
        for h in s.heard():         # what the synthesizer got, and when
            print(h.start, h.end, h.cut, h.text)

From the command line it prints the transcript: every key sent, every
utterance and every cut, in seconds since the program started, and then
what the synthesizer got, each with when it began and ended:

    python3 tests/a11y/orca_session.py --keys "ctrl+t ctrl+3 space space" -- build/ui/tarlina
    python3 tests/a11y/orca_session.py --serve build-web/site --chromium index.html --keys "Tab"
"""
import argparse
import contextlib
import datetime
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from typing import NamedTuple, Optional

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ON_XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "on-xvfb.sh")
SPEECHD_MODULES = "/usr/lib/speech-dispatcher-modules"
SPEECHD_ESPEAK_CONF = "/etc/speech-dispatcher/modules/espeak-ng.conf"
NULL_SINK = "orca_session_null"
MARKER_VARIABLE = "ORCA_SESSION_MARKER"
# One lock per user on the machine, whatever TMPDIR says.
LOCK_PATH = "/tmp/orca-session-%d.lock"

# Orca's debug lines start with the local wall-clock time.
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d{6}) - (.*)$")
# An utterance: speech.py writes the text between quotes, then an optional
# " voice=NAME" and the voice's settings, which start with "{" or "ACSS".
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=(\S+))?(?: ?[{A].*)?$", re.S)
# Orca reads a web page aloud as it loads ("say all"), one line after the
# other, each fetched when the one before has been spoken, so on a busy
# machine the pause between two lines can be longer than any silence a test
# would wait for. Its log says when such a reading begins, and nothing when
# it ends; these lines, run with Orca's settings, log both, so a test can
# wait for the reading's end before the keys it sends move the caret away.
SAY_ALL_BEGAN = "SESSION: say all began"
SAY_ALL_ENDED = "SESSION: say all ended"
SAY_ALL_MARKS = """
import orca.speech
_session_say_all = orca.speech.sayAll
def _session_logged_say_all(lines, callback):
    def logged():
        orca.debug.println(orca.debug.LEVEL_INFO, "%s", True)
        try:
            yield from lines
        finally:
            # Run out, interrupted by a key or dropped: the reading is over.
            orca.debug.println(orca.debug.LEVEL_INFO, "%s", True)
    return _session_say_all(logged(), callback)
orca.speech.sayAll = _session_logged_say_all
""" % (SAY_ALL_BEGAN, SAY_ALL_ENDED)
# Orca stops what it is saying (speech.stop, a cancel to speech-dispatcher)
# when a new key press interrupts the presentation.
INTERRUPT = "DEFAULT: Interrupting presentation"

# Orca's echo of a key pressed, as the synthesizer gets it: the key's name
# ("пробел", "табуляция", "f1", "левый shift") or a typed letter alone. A
# lone digit is no echo: the game's own words, the number of a card laid.
KEY_ECHO = re.compile(r"^(?:пробел|табуляция|return|escape|f\d+|левый (?:shift|control|alt)|[^\W\d_])\s*$",
                      re.I)


def is_key_echo(text):
    """Whether a message is Orca's echo of a key, not the program's words."""
    return bool(KEY_ECHO.match(text))


# speech-dispatcher's log: "[Sat Jan  2 13:19:13 2027 : 491105] speechd: ..."
# (the microseconds unpadded); a message's later lines carry no stamp.
SPEECHD_STAMP = re.compile(r"^\[\w{3} (\w{3}) +(\d+) (\d\d):(\d\d):(\d\d) (\d{4}) : (\d+)\] speechd: *(.*)$")
SPEECHD_QUEUED = re.compile(r"^Queueing message \|(.*)\| with priority \d+$", re.S)
# Replies to the client: 225 the message's id, 701 begin, 702 end, 703 cancel.
# A reply's lines end in "\r"; its last line is "|".
SPEECHD_REPLY = re.compile(r"^\d+:REPLY:\|(225|701|702|703)-(\d+)\r?(?:\n|$)")
SPEECHD_EVENTS = {"701": "start", "702": "end", "703": "cut"}
MONTHS = ("Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec")


class SessionError(RuntimeError):
    pass


class Utterance(NamedTuple):
    """time: seconds since the program started (negative before it);
    kind: "speech" for what Orca said, "interrupt" where Orca cut short
    whatever it was still saying."""
    time: float
    kind: str
    text: str
    voice: Optional[str] = None


def other_orcas():
    """Pids of Orcas of this user, found as Orca itself looks for them."""
    out = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    return [int(p) for p in out.split()]


def tail(path, lines=12):
    """The last lines of a log, on one line, for an error message."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return " | ".join(line.rstrip() for line in f.readlines()[-lines:]) or "(empty)"
    except OSError as e:
        return "(unreadable: %s)" % e


def on_own_display():
    """Whether this process runs on a display of its own from on-xvfb.sh."""
    return bool(os.environ.get("DISPLAY")) and os.environ.get("TARLINA_XVFB") == os.environ["DISPLAY"]


class Heard(NamedTuple):
    """One message as the synthesizer got it (Orca's markup taken out), in
    seconds since the program started: queued, start (None: never begun,
    cut while queued), end (None while it is still being said), cut (ended
    before its last word)."""
    text: str
    queued: float
    start: Optional[float]
    end: Optional[float]
    cut: bool


def ssml_text(ssml):
    """The words of the SSML Orca sends (<speak>, word marks, escapes)."""
    text = re.sub(r"<[^>]*>", "", ssml)
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&apos;", "'") \
        .replace("&amp;", "&")


class SpeechLog:
    """Reads speech-dispatcher's log as it grows: each message queued,
    begun, ended or cancelled, by its id. Only whole new lines are read
    each time, so polling it stays cheap however long the log gets."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = b""
        self.entry = None  # [time, text] of the entry whose lines are being read
        self.queued_text = None  # the message queued last, awaiting its id
        self.messages = {}  # id -> {"text", "queued", "start", "end", "cut"}
        self.order = []
        self.unfinished = set()  # ids neither ended nor cancelled yet
        self.last_stamp = 0.0

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        data = self.pending + data
        lines = data.split(b"\n")
        self.pending = lines.pop()
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            match = SPEECHD_STAMP.match(line)
            if match:
                self.finish_entry()
                mon, day, h, m, sec, year, us = match.groups()[:7]
                stamp = datetime.datetime(int(year), MONTHS.index(mon) + 1, int(day), int(h), int(m), int(sec),
                                          int(us)).timestamp()
                # speech-dispatcher takes the seconds and the microseconds
                # from two clock readings, so across a second's turn a stamp
                # can read a second early; the log runs forward in time.
                if stamp < self.last_stamp - 0.5:
                    stamp += 1.0
                self.last_stamp = stamp
                self.entry = [stamp, match.group(8)]
            elif self.entry:
                self.entry[1] += "\n" + line
        # The last entry may go on in lines not yet written, except a reply
        # whose closing "|" is there.
        if self.entry and self.entry[1].endswith("\n|") and SPEECHD_REPLY.match(self.entry[1]):
            self.finish_entry()

    def finish_entry(self):
        if not self.entry:
            return
        stamp, text = self.entry
        self.entry = None
        queued = SPEECHD_QUEUED.match(text)
        if queued:
            self.queued_text = (stamp, ssml_text(queued.group(1)))
            return
        reply = SPEECHD_REPLY.match(text)
        if not reply:
            return
        code, ident = reply.groups()
        if code == "225":
            if self.queued_text:
                self.messages[ident] = {"text": self.queued_text[1], "queued": self.queued_text[0],
                                        "start": None, "end": None, "cut": False}
                self.order.append(ident)
                self.unfinished.add(ident)
                self.queued_text = None
            return
        message = self.messages.get(ident)
        if not message:
            return
        event = SPEECHD_EVENTS[code]
        if event == "start":
            message["start"] = stamp
            return
        if event == "end":
            message["end"] = stamp
        else:
            message["end"], message["cut"] = stamp, True
        self.unfinished.discard(ident)

    def heard(self, base):
        self.read()
        rel = lambda t: None if t is None else round(t - base, 3)  # noqa: E731
        return [Heard(m["text"], rel(m["queued"]), rel(m["start"]), rel(m["end"]), m["cut"])
                for m in (self.messages[i] for i in self.order)]

    def busy(self):
        """Whether a message is being said or waits to be."""
        self.read()
        return bool(self.unfinished)

    def count(self):
        """How many messages the synthesizer has been given."""
        self.read()
        return len(self.order)


class OrcaSession:
    def __init__(self, lang="ru_RU.UTF-8", wait_other=0.0, keep=False, log=None):
        """lang: the locale of Orca and the program (Orca's role names and
        messages follow it); built privately with localedef when the
        system lacks it. wait_other: seconds to wait for another Orca to
        end before refusing. keep: leave the temporary folder (logs) in
        place. log: a file for the session's own progress, or None."""
        self.lang = lang
        self.wait_other = wait_other
        self.keep = keep
        self.log = log
        self.tmp = None
        self.lock = None
        self.processes = []  # (name, Popen), in start order
        self.program = None
        self.window = None
        self.started_at = None  # the program's start, time.time()
        self.env = None
        self.debug_path = None
        self.marker = None
        self.speech = None  # SpeechLog, once speech-dispatcher runs
        self.failed = False  # the temporary folder, with every log, is kept

    # --- the session ----------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException as e:
            self.failed = not isinstance(e, KeyboardInterrupt)
            self.close()
            raise
        return self

    def __exit__(self, exc_type, *exc):
        if exc_type is not None and not issubclass(exc_type, KeyboardInterrupt):
            self.failed = True
        self.close()

    def say(self, message):
        if self.log:
            print("orca_session: " + message, file=self.log, flush=True)

    def start(self):
        if not on_own_display():
            raise SessionError("needs a display of its own: run it under " + ON_XVFB)
        for tool in ("dbus-daemon", "gsettings", "speech-dispatcher", "pulseaudio", "pactl", "orca", "xdotool",
                     "pgrep"):
            if not shutil.which(tool):
                raise SessionError(tool + " is missing: run scripts/install-deps.sh test")
        self.take_the_orca_lock()
        self.tmp = tempfile.mkdtemp(prefix="orca-session-")
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700)
        self.marker = os.path.basename(self.tmp)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "SPEECHD", "XDG_", "GSETTINGS", "QT_", "LC_", "GTK_", "PULSE_"))}
        env.update({
            MARKER_VARIABLE: self.marker,
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "GSETTINGS_BACKEND": "dconf",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "LANG": self.lang,
            "LANGUAGE": self.lang.split(".")[0],
            "LC_ALL": self.lang,
        })
        self.env = env
        self.private_locale()

        self.say("display " + env["DISPLAY"])

        # The session bus; it starts dconf-service when gsettings writes.
        read_end, write_end = os.pipe()
        self.spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise SessionError("the session D-Bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.say("session bus " + address)

        # A screen reader is on, as GNOME's settings say it.
        for schema, key in (("org.gnome.desktop.a11y.applications", "screen-reader-enabled"),
                            ("org.gnome.desktop.interface", "toolkit-accessibility")):
            self.run(["gsettings", "set", schema, key, "true"])
            value = self.run(["gsettings", "get", schema, key]).strip()
            if value != "true":
                raise SessionError("gsettings did not keep %s %s: %s" % (schema, key, value))
        if not os.path.exists(os.path.join(env["XDG_CONFIG_HOME"], "dconf", "user")):
            raise SessionError("the dconf database was not written in the private home")

        # The accessibility bus, started now rather than on first use so a
        # failure shows here. Its name is waited for without calling it: a
        # call to org.a11y.Bus before the launcher owns the name has D-Bus
        # start a second launcher, and the one that loses the name exits.
        self.spawn("at-spi-bus-launcher", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        self.wait(lambda: "boolean true" in self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], check=False) or "",
                  "the accessibility bus", 60)
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                  "org.a11y.Bus.GetAddress"])

        self.start_pulseaudio()
        self.start_speech_dispatcher()
        self.start_orca()
        return self

    def take_the_orca_lock(self):
        """One session at a time per user, and no Orca of anyone else's.
        The lock's place comes from the user id alone, never from TMPDIR:
        two runs with different TMPDIRs still meet at the same lock, instead
        of each starting an Orca and the second's Orca refusing (exit 1).
        Waits, up to wait_other seconds, for the holder's session to end and
        for any other Orca of the user to go."""
        path = LOCK_PATH % os.getuid()
        self.lock = open(path, "a+")
        end = time.time() + self.wait_other
        told = None
        while True:
            try:
                fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                orcas = other_orcas()
                if not orcas:
                    self.lock.seek(0)
                    self.lock.truncate()
                    self.lock.write("%d %s\n" % (os.getpid(), " ".join(sys.argv)))
                    self.lock.flush()
                    return
                fcntl.flock(self.lock, fcntl.LOCK_UN)
                why = "another Orca of this user is running (pid %s)" % ", ".join(map(str, orcas))
            except BlockingIOError:
                self.lock.seek(0)
                why = "another orca_session holds %s (pid and command: %s)" % (path, self.lock.read().strip())
            if time.time() >= end:
                self.lock.close()
                self.lock = None
                raise SessionError("refusing to start after %gs: %s; Orca allows one per user"
                                   % (self.wait_other, why))
            if why != told:
                # Said whether or not the session logs: a run that waits
                # for minutes says why.
                print("orca_session: waiting: " + why, file=self.log or sys.stderr, flush=True)
                told = why
            time.sleep(0.2)

    def private_locale(self):
        """The locale, compiled into the temporary folder if the system
        does not have it (the locales package's sources suffice)."""
        name = self.lang
        have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        norm = name.replace("UTF-8", "utf8")
        if name in have or norm in have:
            return
        base, _, charset = name.partition(".")
        path = os.path.join(self.tmp, "locale")
        os.makedirs(path, exist_ok=True)
        result = subprocess.run(["localedef", "-i", base, "-f", charset or "UTF-8", os.path.join(path, name)],
                                capture_output=True, text=True)
        if result.returncode not in (0, 1):  # 1: built, with warnings
            raise SessionError("cannot build the locale %s: %s" % (name, result.stderr.strip()))
        self.env["LOCPATH"] = path

    def start_pulseaudio(self):
        """A sound server of the session's own, in its runtime folder, with
        one sink: a null sink, which takes sound at the pace it plays and
        discards it, so speech lasts as long as it would aloud."""
        config = os.path.join(self.tmp, "pulse-client.conf")
        with open(config, "w") as f:
            # No client of the session starts a server of its own.
            f.write("autospawn = no\n")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native")
        self.env["PULSE_CLIENTCONFIG"] = config
        self.env["PULSE_SERVER"] = "unix:" + socket
        # -n: no system default script; no exit while idle (the speech comes
        # in bursts with silence between); nothing shared outside the folder.
        self.spawn("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                  "--disable-shm=yes", "--log-target=stderr",
                                  "-L", "module-native-protocol-unix socket=" + socket,
                                  "-L", "module-null-sink sink_name=%s" % NULL_SINK])
        self.wait(lambda: os.path.exists(socket), "PulseAudio's socket", 20)
        self.run(["pactl", "set-default-sink", NULL_SINK])
        default = self.run(["pactl", "get-default-sink"]).strip()
        if default != NULL_SINK:
            raise SessionError("PulseAudio's default sink is %r, not the null sink" % default)
        self.say("PulseAudio at " + socket)

    def start_speech_dispatcher(self):
        """speech-dispatcher speaking with espeak-ng through PulseAudio; its
        log at level 5 has each message, its id and its begin, end and
        cancel events, with the time to the microsecond."""
        conf_dir = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        self.speechd_log = os.path.join(self.tmp, "speechd-log")
        os.makedirs(os.path.join(conf_dir, "modules"))
        os.makedirs(self.speechd_log)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket))
        module_conf = os.path.join(conf_dir, "modules", "espeak-ng.conf")
        if os.path.exists(SPEECHD_ESPEAK_CONF):
            shutil.copy(SPEECHD_ESPEAK_CONF, module_conf)
        else:
            open(module_conf, "w").close()
        with open(os.path.join(conf_dir, "speechd.conf"), "w") as f:
            f.write('LogLevel 5\n'
                    'LogDir "%s"\n'
                    'AudioOutputMethod "pulse"\n'
                    'AudioPulseDevice "%s"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n'
                    'DefaultLanguage "%s"\n'
                    'DisableAutoSpawn\n' % (self.speechd_log, NULL_SINK, self.lang.split("_")[0]))
        self.spawn("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                         "--config-dir", conf_dir, "--module-dir", SPEECHD_MODULES,
                                         "--communication-method", "unix_socket", "--socket-path", socket,
                                         "--pid-file", os.path.join(self.tmp, "speechd.pid")])
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.wait(lambda: os.path.exists(socket), "speech-dispatcher's socket", 20)
        self.speech = SpeechLog(os.path.join(self.speechd_log, "speech-dispatcher.log"))

    def start_orca(self):
        prefs = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            # Orca opens its debug file block-buffered; line buffering lets
            # the session read each utterance as it is said.
            f.write("import orca.debug\n"
                    "if orca.debug.debugFile:\n"
                    "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
            f.write(SAY_ALL_MARKS)
        self.debug_path = os.path.join(self.tmp, "orca-debug.out")
        self.spawn("orca", ["orca", "--debug-file", self.debug_path])
        self.wait(lambda: "ORCA: Startup complete" in self.read_debug(), "Orca to start", 60)
        self.say("Orca is up")

    # --- processes --------------------------------------------------------

    def spawn(self, name, argv, pass_fds=(), env=None):
        """Starts a process in a process group of its own, its output in
        NAME.log in the temporary folder."""
        with open(os.path.join(self.tmp, name + ".log"), "ab") as output:
            process = subprocess.Popen(argv, env=env or self.env, pass_fds=pass_fds, start_new_session=True,
                                       stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT)
        self.processes.append((name, process))
        return process

    def run(self, argv, check=True):
        """A command in the session; its output, or None if it failed and
        check is false."""
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            if check:
                raise SessionError("%s failed: %s" % (" ".join(argv), result.stderr.strip()))
            return None
        return result.stdout

    def wait(self, condition, what, timeout):
        end = time.time() + timeout
        while True:
            value = condition()
            if value:
                return value
            for name, process in self.processes:
                if process.poll() is not None and name != "program":
                    self.failed = True
                    log = os.path.join(self.tmp, name + ".log")
                    raise SessionError("%s exited (%s) while waiting for %s; its log, kept in %s, ends: %s"
                                       % (name, process.returncode, what, log, tail(log)))
            if time.time() > end:
                raise SessionError("timed out after %gs waiting for %s" % (timeout, what))
            time.sleep(0.05)

    def close(self):
        """Ends everything the session started, newest first, then whatever
        still carries the marker; removes the temporary folder unless kept."""
        for name, process in reversed(self.processes):
            if process.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    with contextlib.suppress(ProcessLookupError):
                        os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
            # The group may outlive its leader (activated helpers).
            with contextlib.suppress(ProcessLookupError, PermissionError):
                os.killpg(process.pid, signal.SIGKILL)
        self.processes = []
        if self.marker:
            for _ in range(20):
                left = self.marked_processes()
                if not left:
                    break
                for pid in left:
                    with contextlib.suppress(ProcessLookupError):
                        os.kill(pid, signal.SIGKILL)
                time.sleep(0.1)
        if self.tmp:
            if self.failed:
                print("orca_session: the session failed; its logs are kept in " + self.tmp, file=sys.stderr,
                      flush=True)
            elif self.keep:
                self.say("kept " + self.tmp)
            else:
                shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None
        if self.lock:
            self.lock.close()
            self.lock = None

    def marked_processes(self):
        needle = ("%s=%s" % (MARKER_VARIABLE, self.marker)).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as f:
                    if needle in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                continue
        return found

    # --- the program ------------------------------------------------------

    def start_program(self, argv, env=None, window_timeout=60):
        """Starts the program and gives its window the keyboard focus; time
        0 of the transcript is just before it starts."""
        self.started_at = time.time()
        self.program = self.spawn("program", argv, env=dict(self.env, **(env or {})))
        self.window = self.wait(self.find_window, "the program's window", window_timeout)
        self.run(["xdotool", "windowfocus", "--sync", self.window])
        self.say("program window " + self.window)
        return self.program

    def find_window(self):
        if self.program.poll() is not None:
            raise SessionError("the program exited (%s) before it showed a window" % self.program.returncode)
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)], check=False)
        return out.split()[0] if out and out.split() else None

    def serve(self, directory):
        """Serves the folder over HTTP on a free local port, for the
        session's life; returns the base URL."""
        log = os.path.join(self.tmp, "http.log")
        self.spawn("http", [sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                            "--directory", os.path.abspath(directory)])
        line = self.wait(lambda: re.search(r"port (\d+)", open(log).read()), "the HTTP server", 20)
        return "http://127.0.0.1:%s/" % line.group(1)

    def chromium_command(self, url, browser="chromium"):
        """A Chromium that Orca can read: a real window on the session's
        display (headless Chromium shows nothing to AT-SPI), the page as an
        app window without the browser's own bars, and a profile in the
        private home that offers no translation, whose bubble would take
        the focus from the page."""
        profile = os.path.join(self.env["HOME"], "chromium")
        os.makedirs(os.path.join(profile, "Default"), exist_ok=True)
        with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
            f.write('{"translate": {"enabled": false}}\n')
        argv = [browser, "--force-renderer-accessibility", "--user-data-dir=" + profile, "--no-first-run",
                "--no-default-browser-check", "--disable-gpu", "--app=" + url]
        if os.getuid() == 0:
            # Root needs --no-sandbox; --test-type drops the warning bar it
            # brings, which Tab would reach and Orca would read.
            argv[1:1] = ["--no-sandbox", "--test-type"]
        return argv

    def now(self):
        """Seconds since the program started."""
        return time.time() - self.started_at

    def keys(self, *names, delay_ms=80):
        """Sends the keys (xdotool names: "Right", "ctrl+3", "space") to the
        program's window; returns the time just before the first."""
        if self.window is None:
            raise SessionError("no program window to send keys to")
        self.run(["xdotool", "windowfocus", "--sync", self.window])
        sent = self.now()
        self.run(["xdotool", "key", "--delay", str(delay_ms)] + list(names))
        return sent

    # --- what Orca said ---------------------------------------------------

    def read_debug(self):
        try:
            with open(self.debug_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def utterances(self):
        """Everything Orca said, and where it cut its speech short, in
        order, as Utterance(time, kind, text, voice)."""
        base = self.started_at if self.started_at is not None else time.time()
        result = []
        entries = []
        for line in self.read_debug().split("\n"):
            match = STAMP.match(line)
            if match:
                entries.append([match, match.group(5)])
            elif entries and line.startswith(" " * 18):
                # println indents a message's later lines by 18 spaces.
                entries[-1][1] += "\n" + line[18:]
        for match, text in entries:
            speech = SPEECH.match(text)
            if speech:
                kind, said, voice = "speech", speech.group(1), speech.group(2)
            elif text.startswith(INTERRUPT):
                kind, said, voice = "interrupt", "", None
            else:
                continue
            result.append(Utterance(round(self.stamp_to_time(match, base) - base, 3), kind, said, voice))
        return result

    @staticmethod
    def stamp_to_time(match, base):
        h, m, s, us = (int(match.group(k)) for k in range(1, 5))
        day = datetime.datetime.fromtimestamp(base).replace(hour=h, minute=m, second=s, microsecond=us)
        stamp = day.timestamp()
        # A run across midnight: the stamp nearest the base is meant.
        if stamp - base > 43200:
            stamp -= 86400
        elif base - stamp > 43200:
            stamp += 86400
        return stamp

    def spoken(self):
        return [u for u in self.utterances() if u.kind == "speech"]

    def wait_for_speech(self, pattern, timeout=20.0, since=None):
        """The first utterance matching the regular expression pattern said
        at or after since (seconds since the program started; by default
        any time); raises SessionError after timeout seconds."""
        regex = re.compile(pattern)

        def heard():
            for u in self.spoken():
                if (since is None or u.time >= since) and regex.search(u.text):
                    return u
            return None
        try:
            return self.wait(heard, "Orca to say /%s/" % pattern, timeout)
        except SessionError as e:
            said = "; ".join("%.3f %r" % (u.time, u.text) for u in self.spoken()[-8:])
            raise SessionError("%s; last said: %s" % (e, said)) from None

    def heard(self):
        """What the synthesizer got, message by message, as Heard(text,
        queued, start, end, cut), in seconds since the program started."""
        if not self.speech:
            return []
        return self.speech.heard(self.started_at if self.started_at is not None else time.time())

    def speaking(self):
        """Whether the synthesizer is saying something or has some queued."""
        return bool(self.speech and self.speech.busy())

    def wait_for_heard(self, pattern, timeout=20.0, since=None, whole=False):
        """The first message matching pattern that the synthesizer was given
        at or after since and began (or, with whole, said to its end uncut)."""
        regex = re.compile(pattern)

        def found():
            for h in self.heard():
                if h.start is None or (since is not None and h.queued < since) or not regex.search(h.text):
                    continue
                if not whole or (h.end is not None and not h.cut):
                    return h
            return None
        try:
            return self.wait(found, "the synthesizer to say /%s/" % pattern, timeout)
        except SessionError as e:
            said = "; ".join("%.3f %r" % (h.start or -1, h.text) for h in self.heard()[-8:])
            raise SessionError("%s; last heard: %s" % (e, said)) from None

    def wait_for_say_all_end(self, timeout=180.0):
        """Waits until every page reading Orca began has ended (at once when
        none began)."""
        def over():
            log = self.read_debug()
            return log.count(SAY_ALL_ENDED) >= log.count(SAY_ALL_BEGAN)
        self.wait(over, "Orca to finish reading the page", timeout)

    def wait_for_quiet(self, seconds=1.5, timeout=120.0):
        """Waits until the synthesizer has nothing left to say and has been
        given nothing new for the given seconds (everything Orca says goes
        to it, and its log is read only as it grows)."""
        end = time.time() + timeout
        count, still_since = self.speech.count(), time.time()
        while time.time() < end:
            time.sleep(0.05)
            now_count = self.speech.count()
            if now_count != count or self.speech.busy():
                count, still_since = now_count, time.time()
            elif time.time() - still_since >= seconds:
                return
        raise SessionError("Orca kept talking for %gs" % timeout)


def transcript_lines(utterances, keys):
    """The utterances and the keys sent, merged by time."""
    rows = [(u.time, "said" if u.kind == "speech" else "cut", u.text) for u in utterances]
    rows += [(t, "key", k) for t, k in keys]
    rows.sort(key=lambda r: r[0])
    return ["%9.3f  %-4s  %s" % r for r in rows]


def heard_lines(heard):
    """What the synthesizer got: begin and end (or cut), then the words."""
    def stamp(t):
        return "%9.3f" % t if t is not None else "        -"
    return ["%s %s %-4s %s" % (stamp(h.start), stamp(h.end),
                               "cut" if h.cut and h.start is not None else "lost" if h.cut else "",
                               h.text.replace("\n", " / ")) for h in heard]


def main():
    if not on_own_display():
        os.execv(ON_XVFB, [ON_XVFB, sys.executable] + sys.argv)
    parser = argparse.ArgumentParser(description="Runs a program with Orca and prints what Orca says.")
    parser.add_argument("--keys", default="", help="xdotool key names, space-separated, sent one by one")
    parser.add_argument("--pause", type=float, default=1.5, help="seconds of silence awaited after each key")
    parser.add_argument("--startup", type=float, default=3.0, help="seconds of silence awaited after start-up")
    parser.add_argument("--lang", default="ru_RU.UTF-8", help="Orca's and the program's locale")
    parser.add_argument("--wait-other", type=float, default=0, help="seconds to wait for another Orca to end")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder with every log")
    parser.add_argument("--verbose", action="store_true", help="tell how the session starts")
    parser.add_argument("--serve", metavar="DIR", help="serve DIR over HTTP; --chromium's page is relative to it")
    parser.add_argument("--chromium", metavar="URL", help="open the page in Chromium instead of running a program")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- the program and its arguments")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if bool(command) == bool(args.chromium):
        parser.error("give either a program (... -- PROGRAM [ARGS]) or --chromium URL")

    # SIGTERM and SIGHUP end the session as Ctrl+C does, through close().
    def leave(signum, frame):
        raise KeyboardInterrupt
    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGHUP, leave)

    sent = []
    session = OrcaSession(lang=args.lang, wait_other=args.wait_other, keep=args.keep,
                          log=sys.stderr if args.verbose else None)
    try:
        with session:
            if args.chromium:
                url = args.chromium
                if args.serve:
                    url = session.serve(args.serve) + url.lstrip("/")
                command = session.chromium_command(url)
            session.start_program(command)
            try:
                session.wait_for_quiet(args.startup, timeout=60)
                for key in args.keys.split():
                    sent.append((session.keys(key), key))
                    session.wait_for_quiet(args.pause, timeout=60)
            finally:
                # What was heard up to a failure helps to see why.
                print("\n".join(transcript_lines(session.utterances(), sent)), flush=True)
                print("\nheard (began, ended):\n" + "\n".join(heard_lines(session.heard())), flush=True)
                if args.keep:
                    print("logs in " + session.tmp, file=sys.stderr)
    except SessionError as e:
        print("orca_session: " + str(e), file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 130
    return 0


if __name__ == "__main__":
    sys.exit(main())

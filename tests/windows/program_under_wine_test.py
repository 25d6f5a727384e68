#!/usr/bin/env python3
"""stopwatch.exe as a Windows user runs it: under Wine with its X11 driver, on an Xvfb display of
this test's own, driven from other processes by stopwatch-send.exe and by a probe that reads the
window as Windows tools do.

program_under_wine_test.py BIN_DIR PROBE WINEPREFIX

Checks: the window comes up and stopwatch-send.exe finds it; a snapshot taken by the command
message records a time inside the window measured around the start and snapshot sends; the
readout font's files lie hidden beside the executable while it runs; translucency and a thread
priority chosen from the menus are what Windows reports; a close asks before quitting and No
keeps the program running; Exit, Yes ends it and takes the font files away.
"""
import os
import re
import subprocess
import sys
import time
from pathlib import Path

from captured import run_captured, run_checked

SEND_TIMEOUT = 60


def now() -> float:
    # Wine's performance counter runs on the raw monotonic clock: the same clock here.
    return time.clock_gettime(time.CLOCK_MONOTONIC_RAW)


def fail(message: str) -> None:
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what: str, check, timeout: float = 60.0):
    deadline = now() + timeout
    while now() < deadline:
        result = check()
        if result:
            return result
        time.sleep(0.1)
    fail(f"gave up waiting for {what}")


class Session:
    """One clean Wine session on one Xvfb display, ended whatever happens."""

    def __init__(self, prefix: Path):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}", WINEPREFIX=str(prefix), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("WINEPATH", None)
        # A wine server left from another display would serve this one too.
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env)

    def run(self, *args: str, timeout: float = SEND_TIMEOUT) -> subprocess.CompletedProcess:
        return run_captured(list(args), self.env, timeout)

    def wine(self, *args: str, timeout: float = SEND_TIMEOUT) -> subprocess.CompletedProcess:
        return self.run("wine", *args, timeout=timeout)

    def drive(self, *args: str) -> subprocess.CompletedProcess:
        """Runs a command that drives the program; its failure ends the test, saying which."""
        return run_checked(list(args), self.env, SEND_TIMEOUT)

    def end(self) -> None:
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env)
        self.xvfb.terminate()
        self.xvfb.wait()


def x_window(session: Session, title: str) -> str:
    found = session.run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$")
    return found.stdout.split()[0] if found.returncode == 0 and found.stdout.split() else ""


def keys(session: Session, *sequence: str) -> None:
    """Types into the window that has the keyboard."""
    for key in sequence:
        session.drive("xdotool", "key", "--clearmodifiers", key)
        time.sleep(0.3)


def hidden(session: Session, path: Path) -> bool:
    listing = session.wine("cmd", "/c", "attrib", "Z:" + str(path).replace("/", "\\")).stdout
    attributes = listing.split("Z:")[0] if "Z:" in listing else ""
    return "H" in attributes


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    bin_dir, probe, prefix = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    program, client = bin_dir / "stopwatch.exe", str(bin_dir / "stopwatch-send.exe")
    font_files = [bin_dir / "DIGIRU.TTF", bin_dir / "DIGIRU.FOT"]
    for leftover in font_files:
        leftover.unlink(missing_ok=True)
    prefix.mkdir(parents=True, exist_ok=True)

    session = Session(prefix)
    try:
        def send(code: int) -> None:
            session.drive("wine", client, str(code))

        # Wine's own start in a new prefix takes long; a first client run pays for it.
        session.wine(client, "--help")
        started = now()
        running = subprocess.Popen(["wine", str(program)], env=session.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window captioned Stopwatch", lambda: x_window(session, "Stopwatch"))
        print(f"start to window: {now() - started:.2f} s")
        # A code that nothing answers to: the client finds the window and gets its reply.
        wait_for("stopwatch-send.exe to reach the window", lambda: session.wine(client, "999").returncode == 0)

        for font in font_files:
            if not font.exists():
                fail(f"{font.name} is not beside the executable while it runs")
            if not hidden(session, font):
                fail(f"{font.name} is not hidden")

        before_start = now()
        send(101)
        after_start = now()
        time.sleep(1.0)
        before_snapshot = now()
        send(1)
        after_snapshot = now()
        send(112)

        viewer = wait_for("the snapshot viewer", lambda: x_window(session, "View Snapshot"))
        # No window manager: a click into the list gives the viewer the keyboard.
        session.drive("xdotool", "mousemove", "--window", viewer, "100", "100", "click", "1")
        keys(session, "ctrl+a", "ctrl+c")
        copied = session.drive("wine", probe, "clipboard").stdout
        lines = [line for line in copied.splitlines() if re.match(r"\s*1 = ", line)]
        if len(lines) != 1:
            fail(f"the viewer's copy holds no one line of snapshot 1: {copied!r}")
        counts, frequency = map(int, re.search(r"\(\s*(\d+)/(\d+)\)", lines[0]).groups())
        recorded = counts / frequency
        shortest, longest = before_snapshot - after_start, after_snapshot - before_start
        print(f"snapshot 1: {recorded:.7f} s, sends bound it to [{shortest:.7f}, {longest:.7f}] s")
        if not shortest <= recorded <= longest:
            fail("the recorded time lies outside the window measured around the sends")

        # View > Transparent > 50%, then Option > Thread Priority > Highest (below Time
        # Critical, where the pacing thread starts).
        # The main window takes the keyboard as Windows gives it: as the foreground window.
        def to_main_window(*sequence: str) -> None:
            session.drive("wine", probe, "focus")
            keys(session, *sequence)

        to_main_window("alt+v", "t", *["Down"] * 5, "Return")
        alpha = int(session.drive("wine", probe, "alpha").stdout.strip())
        print(f"alpha at 50%: {alpha}")
        if alpha not in (127, 128):
            fail(f"the window's layered alpha is {alpha}, not half of 255")
        to_main_window("alt+o", "t", "Down", "Return")
        priorities = [int(p) for p in session.drive("wine", probe, "priorities").stdout.split()]
        print(f"thread priorities: {priorities}")
        THREAD_PRIORITY_HIGHEST = 2
        if priorities.count(THREAD_PRIORITY_HIGHEST) != 1:
            fail("no one thread of the program runs at the highest priority")

        # A close asks first; No keeps the program.
        session.drive("wine", probe, "close")
        wait_for("the quit question", lambda: x_window(session, "Information"))
        keys(session, "n")
        wait_for("the question to go", lambda: not x_window(session, "Information"))
        # The question's own event loop ended as it went, so a command sent now is taken in the
        # main loop, once the close has run its course: by the reply, a close that went on would
        # have hidden the main window.
        answered = session.wine(client, "999").returncode == 0
        shown = session.wine(probe, "shown").stdout.splitlines()
        if not answered or "Stopwatch" not in shown or running.poll() is not None:
            fail(f"No on the quit question ended the program or hid its window (shown: {shown})")

        # Start/Pause > Exit, then Yes.
        to_main_window("alt+s", "e")
        wait_for("the quit question after Exit", lambda: x_window(session, "Information"))
        keys(session, "y")
        running.wait(timeout=60)
        wait_for("the font files to go", lambda: not any(f.exists() for f in font_files), 20)
        print("passed")
    finally:
        session.end()


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads the running program's accessibility tree through AT-SPI, as a screen reader does.

Usage: atspi_tree_test.py STOPWATCH STOPWATCH-SEND
Runs inside a session bus (dbus-run-session) on an X display (xvfb-run).
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_support import check, finish, nodes, stopwatch_app, wait_for

program, send = sys.argv[1], sys.argv[2]


def named(app, role, name):
    return [n for r, nm, n in nodes(app) if r == role and nm == name]


def send_command(*words):
    subprocess.run([send, *words], check=True, timeout=30)


env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
proc = subprocess.Popen([program], env=env)
try:
    wait_for(lambda: subprocess.run([send, "--timeout", "1", "snap", "all"],
                                    capture_output=True).returncode == 0,
             "the program answers stopwatch-send")
    app = wait_for(stopwatch_app, "the program on the accessibility bus")
    send_command("start", "1")
    time.sleep(1.2)

    readout = re.compile(r"watch 1 elapsed (\d\d):(\d\d):(\d\d), (\d{6}) µs")
    first = [m for r, nm, n in nodes(app) if (m := readout.fullmatch(nm or ""))]
    check(len(first) == 1, f"one readout of watch 1, found {[m.group(0) for m in first]}")
    if first:
        seconds = int(first[0].group(3)) + int(first[0].group(4)) / 1e6
        check(seconds >= 1.0, f"the running watch shows its time: {first[0].group(0)}")

    for role, name in [("push button", "Pause watch 1"), ("push button", "Stop watch 1"),
                       ("push button", "Snapshot watch 1"), ("check box", "Show watch 1"),
                       ("check box", "Show watch 8")]:
        check(len(named(app, role, name)) == 1, f"a {role} named {name!r}")
    check(not named(app, "push button", "Start watch 1"), "no Start button for a running watch")

    show1 = named(app, "check box", "Show watch 1")
    show2 = named(app, "check box", "Show watch 2")
    if show1 and show2:
        check(show1[0].getState().contains(pyatspi.STATE_CHECKED), "Show watch 1 is checked")
        check(not show2[0].getState().contains(pyatspi.STATE_CHECKED),
              "Show watch 2 is not checked")
        # A screen reader's user shows watch 2 by toggling its check box.
        action = show2[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Toggle" in names, f"Show watch 2 can be toggled: {names}")
        if "Toggle" in names:
            action.doAction(names.index("Toggle"))
            wait_for(lambda: show2[0].getState().contains(pyatspi.STATE_CHECKED),
                     "Show watch 2 checked after toggling it", 5)

    # The readout is read anew each time, not remembered.
    time.sleep(1.1)
    later = [m for r, nm, n in nodes(app) if (m := readout.fullmatch(nm or ""))]
    check(bool(first) and bool(later) and later[0].group(0) != first[0].group(0),
          "the readout's name follows the running watch")

    # The status bar's panels read their texts; panel 2 holds the handle.
    handle = re.compile(r"-?\d+\[H[0-9A-F]{8}\]")
    check(any(handle.fullmatch(nm or "") for r, nm, n in nodes(app)),
          "a status panel reads the window handle")
finally:
    proc.kill()
    proc.wait()

finish("accessibility tree: all checks passed")

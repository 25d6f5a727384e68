"""What the tests that read the program through AT-SPI share: checks that collect their
failures, waiting for a state, and finding the program and the nodes of its tree."""
import sys
import time

import pyatspi

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def wait_for(probe, what, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} within {seconds} s")


def stopwatch_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Stopwatch":
            return app
    return None


def nodes(app):
    """Every node of the tree as (role name, name, node)."""
    found = []
    stack = [app]
    while stack:
        node = stack.pop()
        found.append((node.getRoleName(), node.name, node))
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return found


def finish(passed):
    """Ends the test: the number of failed checks, or what passed."""
    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print(passed)

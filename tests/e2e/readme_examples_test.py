#!/usr/bin/python3
"""Runs the README's scripting examples, as printed there, against the running program.

Usage: readme_examples_test.py README STOPWATCH STOPWATCH-SEND
Runs inside a session bus (dbus-run-session) on an X display (xvfb-run). The shell
example finds stopwatch-send on the PATH, as a user's shell would.
"""
import os
import re
import subprocess
import sys
import tempfile
import textwrap
import time

readme, program, send = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def example_after(marker):
    """The indented block that follows the first line containing `marker`."""
    lines = open(readme, encoding="utf-8").read().splitlines()
    start = next(i for i, line in enumerate(lines) if marker in line) + 1
    while not lines[start].strip():
        start += 1
    block = []
    for line in lines[start:]:
        if line.strip() and not line.startswith("    "):
            break
        block.append(line)
    return textwrap.dedent("\n".join(block)).strip() + "\n"


def run(args, stdin, cwd, env):
    done = subprocess.run(args, input=stdin, cwd=cwd, env=env, capture_output=True,
                          text=True, timeout=60)
    check(done.returncode == 0, f"{args[0]} exited {done.returncode}: {done.stderr}")
    return done.stdout


env = dict(os.environ, QT_QPA_PLATFORM="xcb",
           PATH=os.path.dirname(send) + os.pathsep + os.environ["PATH"])
home = tempfile.mkdtemp()
proc = subprocess.Popen([program], env=dict(env, HOME=home))
try:
    deadline = time.monotonic() + 20
    while subprocess.run([send, "status"], capture_output=True, env=env).returncode != 0:
        if time.monotonic() > deadline:
            sys.exit("FAIL: the program did not take the bus name within 20 s")
        time.sleep(0.1)

    # Python: start watch 2, a split time at Enter, read it back.
    python = example_after("From Python")
    check("import dbus" in python, "the Python example was not found")
    out = run([sys.executable, "-c", python], "\n", home, env).splitlines()
    check(len(out) == 2, f"the Python example printed {out}")
    # input() writes its prompt to standard output, ahead of the first printed line.
    check(bool(out) and re.search(r"watch 2 at \d+\.\d{6} s, running: True$", out[0]),
          f"the Python example's first line: {out[:1]}")
    check(out[1:] and out[1].startswith("       1 = "), f"its split time: {out[1:]}")

    # Shell: three laps of watch 1 at Enter, the split times written to laps.txt.
    shell = example_after("A lap timer from a shell")
    check("laps.txt" in shell, "the shell example was not found")
    run(["bash", "-c", shell], "\n\n\n", home, env)
    laps = open(os.path.join(home, "laps.txt"), encoding="utf-8").read().splitlines()
    check([lap[:11] for lap in laps] == [f"       {n} = " for n in (1, 2, 3)],
          f"laps.txt: {laps}")
    status = run([send, "status"], "", home, env).splitlines()
    check(status[:1] and status[0].startswith("1 shown paused "), f"status after: {status}")
finally:
    proc.kill()
    proc.wait()

if failures:
    sys.exit(f"{len(failures)} check(s) failed")
print("the README's scripting examples ran as printed")

#!/usr/bin/env python3
"""The release step refuses a catalogue whose translations drop, add or rename a placeholder,
and names each such text; a catalogue whose placeholders match passes and is compiled.
Arguments: the release script, then lrelease.
"""
import os
import subprocess
import sys
import tempfile

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'

MATCHING = """<context><name>TfrmMain</name>
<message><source>Desktop keys: %1 of %2</source><translation>Kürzel: %2, davon %1</translation></message>
<message><source>%1%</source><translation>%1 %</translation></message>
<message numerus="yes"><source>%n line(s)</source>
<translation><numerusform>%n Zeile</numerusform><numerusform>%n Zeilen</numerusform></translation></message>
</context>
"""

FAULTY = """<context><name>TfrmMain</name>
<message><source>Not bound: %1</source><translation>Nicht zugewiesen</translation></message>
<message><source>Version %1</source><translation>Version %1 (%2)</translation></message>
<message><source>Time: %1</source><translation>Zeit: %L1</translation></message>
<message><source>Changed: %1</source><translation>Geändert: %2</translation></message>
<message numerus="yes"><source>%n line(s)</source>
<translation><numerusform>eine Zeile</numerusform><numerusform>%n Zeilen</numerusform></translation></message>
</context>
"""


def release(script, lrelease, folder, body):
    ts = os.path.join(folder, "stopwatch_de.ts")
    qm = os.path.join(folder, "stopwatch_de.qm")
    with open(ts, "w", encoding="utf-8") as f:
        f.write(HEAD + body + "</TS>\n")
    run = subprocess.run([sys.executable, script, "--lrelease", lrelease, ts, qm],
                         capture_output=True, text=True)
    return run.returncode, run.stderr, os.path.exists(qm)


def main():
    script, lrelease = sys.argv[1:]
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        code, said, compiled = release(script, lrelease, folder, MATCHING)
        if code != 0 or not compiled:
            faults.append(f"matching placeholders refused (exit {code}):\n{said}")
    with tempfile.TemporaryDirectory() as folder:
        code, said, compiled = release(script, lrelease, folder, FAULTY)
        if code == 0 or compiled:
            faults.append("a catalogue with wrong placeholders was compiled")
        # "%L1" for "%1" is the same number, written the locale's way: no fault.
        for named in ('"Nicht zugewiesen"', '"Version %1 (%2)"', '"Geändert: %2"',
                      '"eine Zeile"'):
            if named not in said:
                faults.append(f"{named} not named:\n{said}")
        if '"Zeit: %L1"' in said or '"%n Zeilen"' in said:
            faults.append(f"a matching translation named as a fault:\n{said}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

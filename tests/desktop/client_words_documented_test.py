#!/usr/bin/python3
"""Every command word that stopwatch-send --help lists is in its man page and, as an example,
in the scripting notes (doc/scripting.md).

Usage: client_words_documented_test.py STOPWATCH-SEND MAN-PAGE SCRIPTING-NOTES
The help is checked against the command table by the scripting service's end-to-end test;
this keeps the two documents in step with it.
"""
import re
import subprocess
import sys

send, man_page, notes = sys.argv[1:4]
help_text = subprocess.run([send, "--help"], capture_output=True, text=True, check=True).stdout
# "  snap N      snapshot of watch N": the word, then " N" where it takes a watch.
entries = re.findall(r"^  ([a-z][a-z -]*?)(?: (N))? {2,}\S", help_text, re.MULTILINE)
if len(entries) < 2:
    sys.exit(f"FAIL: no command words found in the help:\n{help_text}")

man = open(man_page, encoding="utf-8").read()
notes_text = open(notes, encoding="utf-8").read()
missing = []
for word, watch in entries:
    roff = word.replace("-", "\\-")
    if watch:
        in_man = f'.BI "{roff} " N' in man
    else:
        in_man = re.search(rf"^\.B {re.escape(roff)}$", man, re.MULTILINE)
    example = f"stopwatch-send {word}" + (" 1" if watch else "")
    if not in_man:
        missing.append(f"the man page lacks '{word}{' N' if watch else ''}'")
    if not re.search(rf"^    {re.escape(example)}\s", notes_text, re.MULTILINE):
        missing.append(f"{notes} lacks the example '{example}'")
if missing:
    sys.exit("FAIL: " + "; ".join(missing))
print(f"{len(entries)} command words, each in the man page and the scripting notes")

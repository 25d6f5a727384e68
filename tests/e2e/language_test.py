#!/usr/bin/python3
"""The real program in German, read through its accessibility tree as a screen reader does.

Usage: language_test.py STOPWATCH STOPWATCH-SEND CATALOGUE LOCALES
CATALOGUE is translations/stopwatch_de.ts, LOCALES a folder of compiled locales (LOCPATH)
with de_DE.UTF-8 and en_US.UTF-8. Runs inside a session bus (dbus-run-session) on an X
display (xvfb-run). The program runs twice, in English and in German, with the same
regional settings for numbers and times: its menus follow the language, the snapshot line
and the client's output do not.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

from atspi_support import check, finish, nodes, stopwatch_app, wait_for

program, send, catalogue, locales = sys.argv[1:5]

# The menus and some of their items, by their English texts in the program's source.
MENU_TEXTS = ["S&napshot", "&View", "&Option", "&Help", "&Start All", "Stop All",
              "&Exit", "Snapshot &List", "&Toolbar", "&Statusbar", "&About..."]


def translations(path):
    """The main window's texts of the catalogue: English -> translation."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        if context.findtext("name") != "TfrmMain":
            continue
        for message in context.iter("message"):
            found[message.findtext("source")] = message.findtext("translation")
    return found


def shown(text):
    """A menu text as the menu shows it: without the mnemonic's ampersand."""
    return re.sub(r"&(?!&)", "", text)


def menu_names(app):
    roles = ("menu", "menu item", "check menu item", "radio menu item")
    return {name for role, name, node in nodes(app) if role in roles}


def client(*words):
    return subprocess.run([send, *words], capture_output=True, text=True, timeout=30).stdout


def masked(text):
    """The bytes that make the format: every digit stands for any digit, and so does a space
    that pads a number to its width, as a longer time fills it with a digit."""
    return re.sub(r" *\d+", lambda number: "0" * len(number.group()), text)


def run(language_env):
    """Menu names, snapshot line and status lines of one run of the program."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    # The regional settings stay the same in both runs.
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LOCPATH=locales,
               LC_NUMERIC="en_US.UTF-8", LC_TIME="en_US.UTF-8", **language_env)
    proc = subprocess.Popen([program], env=env)
    try:
        wait_for(lambda: subprocess.run([send, "--timeout", "1", "status"],
                                        capture_output=True).returncode == 0,
                 "the program answers stopwatch-send")
        app = wait_for(stopwatch_app, "the program on the accessibility bus")
        names = wait_for(lambda: menu_names(app), "menu items in the accessibility tree")
        client("start", "1")
        client("snap", "1")
        client("pause", "1")
        return names, client("lines", "1"), client("status")
    finally:
        proc.kill()
        proc.wait()


german = translations(catalogue)
english_names, english_lines, english_status = run({"LANG": "en_US.UTF-8"})
german_names, german_lines, german_status = run({"LANGUAGE": "de", "LANG": "de_DE.UTF-8"})

for text in MENU_TEXTS:
    check(shown(text) in english_names, f"the English menus show {shown(text)!r}")
    translation = german.get(text)
    check(bool(translation) and shown(translation) != shown(text),
          f"the catalogue translates {text!r}: {translation!r}")
    if translation:
        check(shown(translation) in german_names,
              f"the German menus show {shown(translation)!r}, found {sorted(german_names)}")
        check(shown(text) not in german_names, f"no English {shown(text)!r} in the German menus")

check(english_lines.count("\n") == 1 and german_lines.count("\n") == 1,
      f"one snapshot line each: {english_lines!r}, {german_lines!r}")
check(masked(german_lines) == masked(english_lines),
      f"the same snapshot line format: {german_lines!r} against {english_lines!r}")
check(masked(german_status) == masked(english_status),
      f"the same status lines: {german_status!r} against {english_status!r}")

finish("German under LANGUAGE=de: all checks passed")

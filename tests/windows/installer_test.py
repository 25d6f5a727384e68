#!/usr/bin/env python3
"""The Windows installer under Wine, without a display (Wine's null driver).

installer_test.py INSTALLER PROBE WINEPREFIX LANGUAGE...

Installs silently (/S) into a new prefix, checks the files, the Start menu shortcut and the
Uninstall entry; starts the installed program and drives it with the installed
stopwatch-send.exe, and sees through the probe (window_probe.exe) that the program did what it
was told; checks that the program wrote nothing into its folder; uninstalls silently and checks
that nothing the installer put there is left. Qt's catalogue of each LANGUAGE ("de", "pt_BR")
must be installed beside the program.
"""
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

from captured import run_captured, run_checked

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Stopwatch"
FOLDER_KEY = r"HKLM\Software\Palvoro\Stopwatch"
INSTALLED_FILES = [
    "bin/stopwatch.exe", "bin/stopwatch-send.exe", "bin/Qt6Core.dll", "bin/Qt6Gui.dll",
    "bin/Qt6Widgets.dll", "bin/libstdc++-6.dll", "bin/libgcc_s_seh-1.dll",
    "bin/libwinpthread-1.dll", "bin/platforms/qwindows.dll", "bin/styles/qwindowsvistastyle.dll",
    "share/doc/palvoro-stopwatch/guide.html", "share/doc/palvoro-stopwatch/copyright.txt",
    "share/doc/palvoro-stopwatch/images/main.png", "Uninstall.exe",
]


def registry_values(prefix: Path, key: str) -> set[str] | None:
    """The value names of a key under HKLM as the prefix's wine server saved them once it
    ended, or None without the key. Read from the server's file rather than through reg.exe:
    on a loaded machine, starting reg.exe right after a server had ended now and then failed
    inside Wine ("ShellExecuteEx failed: Internal error") and looked like a missing key."""
    header = "[" + key.removeprefix("HKLM\\").replace("\\", "\\\\").lower() + "]"
    values = None
    for line in (prefix / "system.reg").read_text(errors="replace").splitlines():
        if line.startswith("["):
            if values is not None:
                break
            if line.lower().rsplit("]", 1)[0] + "]" == header:
                values = set()
        elif values is not None and line.startswith('"'):
            values.add(line[1:].split('"=', 1)[0])
    return values


def fail(message: str) -> None:
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def main() -> None:
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    installer, probe, prefix = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    installed_files = INSTALLED_FILES + [f"bin/translations/qtbase_{language}.qm"
                                         for language in sys.argv[4:]]
    shutil.rmtree(prefix, ignore_errors=True)
    prefix.mkdir(parents=True)
    env = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "WINEPATH"):
        env.pop(name, None)

    def run(*args: str, timeout: float = 300) -> subprocess.CompletedProcess:
        return run_captured(list(args), env, timeout)

    run("wineboot", "-i")
    run_checked(["wine", "reg", "add", r"HKCU\Software\Wine\Drivers", "/v", "Graphics", "/d", "null",
                 "/f"], env, 300)
    run("wineserver", "-w")
    try:
        started = time.monotonic()
        if run("wine", str(installer), "/S").returncode != 0:
            fail("the silent install failed")
        run("wineserver", "-w")
        print(f"installed in {time.monotonic() - started:.1f} s")

        folder = prefix / "drive_c/Program Files/Stopwatch"
        missing = [name for name in installed_files if not (folder / name).is_file()]
        if missing:
            fail(f"not installed: {missing}")
        shortcuts = list((prefix / "drive_c").rglob("Start Menu/Programs/Stopwatch/Stopwatch.lnk"))
        if len(shortcuts) != 1:
            fail(f"no one Start menu shortcut: {shortcuts}")
        if registry_values(prefix, FOLDER_KEY) is None:
            fail(f"the installer did not record its folder under {FOLDER_KEY}")
        entry = registry_values(prefix, UNINSTALL_KEY) or set()
        for value in ("DisplayName", "UninstallString", "DisplayIcon"):
            if value not in entry:
                fail(f"the Uninstall entry has no {value}: {sorted(entry)}")

        # The installed program, driven by the installed client.
        bin_dir = r"C:\Program Files\Stopwatch\bin"
        before = sorted(p.relative_to(folder) for p in folder.rglob("*"))
        program = subprocess.Popen(["wine", bin_dir + r"\stopwatch.exe"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        client = bin_dir + r"\stopwatch-send.exe"
        deadline = time.monotonic() + 120
        while run("wine", client, "999").returncode != 0:
            if time.monotonic() > deadline or program.poll() is not None:
                fail("the installed stopwatch-send.exe never reached the installed program")
            time.sleep(0.5)

        def shown() -> list[str]:
            return run_checked(["wine", probe, "shown"], env, 60).stdout.splitlines()

        if shown() != ["Stopwatch"]:
            fail(f"the program starts with other windows than its main window: {shown()}")
        # Start watch 1, take its snapshot, stop all: the snapshot shows the viewer, as
        # auto-show is on.
        for code in ("101", "1", "112"):
            run_checked(["wine", client, code], env, 300)
        deadline = time.monotonic() + 60
        windows = shown()
        while sorted(windows) != ["Stopwatch", "View Snapshot"]:
            if time.monotonic() > deadline:
                fail(f"the snapshot sent by the installed client showed no viewer: {windows}")
            time.sleep(0.5)
            windows = shown()
        after = sorted(p.relative_to(folder) for p in folder.rglob("*"))
        if after != before:
            fail(f"the installed program wrote into its folder: {set(after) - set(before)}")
        run("wineserver", "-k")
        run("wineserver", "-w")

        # The uninstaller copies itself away and runs from there: wait for the whole session.
        if run("wine", str(folder / "Uninstall.exe"), "/S").returncode != 0:
            fail("the silent uninstall failed")
        run("wineserver", "-w")
        left = [str(p) for p in [folder, *shortcuts] if p.exists()]
        left += [key for key in (UNINSTALL_KEY, FOLDER_KEY)
                 if registry_values(prefix, key) is not None]
        if left:
            fail(f"left after uninstalling: {left}")
        print("passed")
    finally:
        run("wineserver", "-k")
        run("wineserver", "-w")


if __name__ == "__main__":
    main()

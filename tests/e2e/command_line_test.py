"""The program's command line as a user tries it: --help and --version answer and end the
program without a display; an unknown option is reported in one line and no window opens."""
import os
import subprocess
import sys
import tempfile

program, version = sys.argv[1], sys.argv[2]
failures = []


def run(arguments, display):
    env = dict(os.environ)
    env.pop("WAYLAND_DISPLAY", None)
    if not display:
        env.pop("DISPLAY", None)
    with tempfile.TemporaryDirectory() as runtime:
        # Qt would otherwise warn that it has no runtime folder, a line of its own.
        env["XDG_RUNTIME_DIR"] = runtime
        os.chmod(runtime, 0o700)
        return subprocess.run([program] + arguments, env=env, capture_output=True, text=True,
                              timeout=30)


def check(what, condition, result):
    if not condition:
        failures.append(f"{what}: exit {result.returncode}, out {result.stdout!r}, "
                        f"error {result.stderr!r}")


for option in ("--help", "-h"):
    result = run([option], display=False)
    check(option, result.returncode == 0 and result.stdout.startswith("Usage:")
          and "--global-shortcuts" in result.stdout and "--version" in result.stdout
          and result.stderr == "", result)

result = run(["--version"], display=False)
check("--version", result.returncode == 0 and result.stdout == f"stopwatch {version}\n"
      and result.stderr == "", result)

# Qt's own options are Qt's: one of them is no request for the version or the help.
result = run(["-reverse", "--no-such-option"], display=True)
check("-reverse", result.returncode != 0 and "stopwatch 0" not in result.stdout
      and "Usage:" not in result.stdout and "no-such-option" in result.stderr
      and "reverse" not in result.stderr, result)

# With a display: the program would start, but the option is reported first.
result = run(["--no-such-option"], display=True)
lines = result.stderr.splitlines()
check("unknown option", result.returncode != 0 and len(lines) == 1
      and "no-such-option" in lines[0] and result.stdout == "", result)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("command line: --help, -h, --version and an unknown option as a user expects")

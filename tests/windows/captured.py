"""Runs a command and returns what it printed, through files rather than pipes: the first Wine
program of a session starts Wine's services, which keep a pipe they inherit open long after
the program has ended, so waiting for a pipe's end would wait for them."""
import subprocess
import sys
import tempfile


def run_captured(args: list[str], env: dict, timeout: float) -> subprocess.CompletedProcess:
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        done = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                              text=True, timeout=timeout)
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(args, done.returncode, out.read(), err.read())


def run_checked(args: list[str], env: dict, timeout: float) -> subprocess.CompletedProcess:
    """run_captured for a command that drives the program and must work: when it fails, the
    test ends saying which command it was, its exit code and its error output."""
    done = run_captured(args, env, timeout)
    if done.returncode != 0:
        print(f"FAIL: {' '.join(args)} exited with {done.returncode}: {done.stderr.strip()!r}",
              file=sys.stderr)
        sys.exit(1)
    return done

"""Runs a command and returns what it printed, through files rather than pipes: the first Wine
program of a session starts Wine's services, which keep a pipe they inherit open long after
the program has ended, so waiting for a pipe's end would wait for them."""
import subprocess
import tempfile


def run_captured(args: list[str], env: dict, timeout: float) -> subprocess.CompletedProcess:
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        done = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                              text=True, timeout=timeout)
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(args, done.returncode, out.read(), err.read())

#!/usr/bin/env python3
"""However the program ends, it leaves nothing in the temporary folder: not after SIGTERM,
SIGINT or SIGHUP, which end it cleanly, nor when its display goes away; and what a run
killed outright had to leave, the next start removes, touching nothing that is not
certainly the program's own.

Each run gets a temporary folder of its own (TMPDIR) to look into.

Usage: ending.py PROGRAM    (exit code 77 when Xvfb or xdotool is missing)
"""

import fcntl
import os
import signal
import sys
import time

from desktop_session import TIMEOUT, Failure, run_checks

OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}


def ours(tmp):
    return sorted(n for n in os.listdir(tmp) if n.startswith("orb7zg"))


def wait_started(s, tmp, before=()):
    """Until the run has made its settings folder; returns the folder's name."""
    def probe():
        if s.app.poll() is not None:
            raise Failure(f"the program ended with {s.app.returncode}")
        new = [n for n in ours(tmp) if n not in before]
        return new[0] if new else None
    name = s.wait(probe, "the program's settings folder", timeout=TIMEOUT)
    time.sleep(0.5)  # the event loop running
    return name


def ends_cleanly_on_signals(s):
    """SIGTERM, SIGINT and SIGHUP end the program cleanly"""
    wrong = []
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        tmp = s.own_folder(f"tmp-{sig.name}")
        s.start(extra_env={**OFFSCREEN, "TMPDIR": tmp}, wait_window=False)
        wait_started(s, tmp)
        code = s.end(sig)
        if code != 0:
            wrong.append(f"{sig.name}: exit code {code}")
        if ours(tmp):
            wrong.append(f"{sig.name}: left {ours(tmp)}")
    if wrong:
        raise Failure("; ".join(wrong))


def lost_display(s):
    """A lost display leaves nothing behind"""
    s.start_display()
    xvfb = s.procs[-1]
    tmp = s.own_folder("tmp")
    s.start(extra_env={"TMPDIR": tmp})
    wait_started(s, tmp)
    xvfb.kill()
    xvfb.wait()
    s.procs.remove(xvfb)
    code = s.app.wait(TIMEOUT)
    s.procs.remove(s.app)
    s.app = None
    print(f"  the program ended with {code} when its display went")
    if ours(tmp):
        raise Failure(f"left {ours(tmp)}")


def age(path, seconds=300):
    then = time.time() - seconds
    os.utime(path, (then, then), follow_symlinks=False)


def killed_run_is_cleaned_up(s):
    """A start removes what a killed run left, and nothing else"""
    tmp = s.own_folder("tmp")
    s.start(extra_env={**OFFSCREEN, "TMPDIR": tmp}, wait_window=False)
    killed = wait_started(s, tmp)
    s.end(signal.SIGKILL)
    if killed not in ours(tmp):
        raise Failure("a killed run could not remove its folder, yet it is gone")
    age(os.path.join(tmp, killed))

    # Folders that are not certainly a dead run's, all old enough.
    keep = {}
    running = os.path.join(tmp, "orb7zg-settings-Runnin")
    os.mkdir(running)
    lock = os.open(running, os.O_RDONLY)
    fcntl.flock(lock, fcntl.LOCK_EX)
    keep["a running program's"] = running
    for why, name in [("named otherwise", "orb7zg-Ab12Cd"),
                      ("named almost alike", "orb7zg-settings-Ab12Cd3")]:
        keep[why] = os.path.join(tmp, name)
        os.mkdir(keep[why])
    target = os.path.join(tmp, "target")
    os.mkdir(target)
    link = os.path.join(tmp, "orb7zg-settings-Link00")
    os.symlink(target, link)
    keep["a link"] = link
    keep["a link's target"] = target
    for path in keep.values():
        age(path)

    before = ours(tmp)
    s.start(extra_env={**OFFSCREEN, "TMPDIR": tmp}, wait_window=False)
    own = wait_started(s, tmp, before)
    gone = killed not in ours(tmp)
    code = s.end()
    os.close(lock)
    wrong = []
    if not gone:
        wrong.append(f"the killed run's {killed} is still there")
    if code != 0:
        wrong.append(f"exit code {code}")
    for why, path in keep.items():
        if not os.path.lexists(path):
            wrong.append(f"{why} {os.path.basename(path)} was removed")
    if own in ours(tmp):
        wrong.append(f"the run's own {own} stayed")
    if wrong:
        raise Failure("; ".join(wrong))


if __name__ == "__main__":
    sys.exit(run_checks([ends_cleanly_on_signals, lost_display, killed_run_is_cleaned_up],
                        "Xvfb", "xdotool"))

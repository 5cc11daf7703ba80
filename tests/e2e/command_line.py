#!/usr/bin/env python3
"""Qt takes nothing from the command line: its options among the arguments change neither
the window nor the switches, which come from the first argument alone.

Each run's window is compared pixel by pixel with the window of a run that has only the
arguments the program itself reads.

Usage: command_line.py PROGRAM    (exit code 77 when Xvfb, xdotool or import is missing)
"""

import sys

from desktop_session import Ended, Failure, run_checks

# Arguments, and the arguments whose window they must give.
CASES = [
    (["-reverse"], []),                  # not mirrored
    (["-style", "foo", "/G"], []),       # /G is not the first argument
    (["-platform", "nosuch"], []),       # no abort, the display as before
    (["-display", "nosuch:0"], []),
    (["/G", "-reverse"], ["/G"]),
]


def same_windows(s):
    """Qt's options on the command line change nothing"""
    s.start_display()
    baselines = {}
    wrong = []
    for args, like in CASES:
        if tuple(like) not in baselines:
            s.start(*like)
            baselines[tuple(like)] = s.settled_shot()
            s.end()
        try:
            s.start(*args)
            shot = s.settled_shot()
            s.end()
        except (Failure, Ended) as e:
            wrong.append(f"{args}: {e}")
            if s.app is not None:
                s.end()
            continue
        expected = baselines[tuple(like)]
        if (shot.width, shot.height) != (expected.width, expected.height):
            wrong.append(f"{args}: window {shot.width} x {shot.height} instead of "
                         f"{expected.width} x {expected.height}")
        elif shot.data != expected.data:
            differing = sum(1 for a, b in zip(shot.data[::3], expected.data[::3]) if a != b)
            wrong.append(f"{args}: the window differs from that of {like} "
                         f"in about {differing} pixels")
    if wrong:
        raise Failure("; ".join(wrong))


if __name__ == "__main__":
    sys.exit(run_checks([same_windows], "Xvfb", "xdotool", "import"))

"""What the end-to-end checks beyond the user's story share: several runs of the program in
one X display, each with its own environment and arguments, ended one by one."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from user_story import TITLE, TIMEOUT, Failure, Session, die_with_parent

SKIPPED = 77


class Ended(Exception):
    """The program ended while it was waited for; no use waiting longer."""


def missing_tools(*tools):
    return [t for t in tools if not shutil.which(t)]


def child_setup():
    # A test run in the background starts with SIGINT ignored; the program is to meet the
    # signals as a user's shell would send them.
    for sig in (signal.SIGINT, signal.SIGHUP, signal.SIGTERM):
        signal.signal(sig, signal.SIG_DFL)
    die_with_parent()


class Runs(Session):
    """A display and any number of program runs in it, one at a time."""

    def __init__(self, program, workdir):
        super().__init__(program, workdir)
        self.extra_env = {}

    def env(self):
        env = super().env()
        env.update(self.extra_env)
        if self.display is None:  # an offscreen run
            env.pop("DISPLAY")
        return env

    def start(self, *args, extra_env=None, wait_window=True):
        self.extra_env = dict(extra_env or {})
        log = open(os.path.join(self.workdir, "program.log"), "ab")
        self.app = subprocess.Popen([self.program, *args], cwd=self.workdir, env=self.env(),
                                    stdout=log, stderr=subprocess.STDOUT,
                                    preexec_fn=child_setup)
        self.procs.append(self.app)
        self.wid = self.wait_window(f"^{TITLE}$") if wait_window else None
        return self.app

    def wait_window(self, title):
        def probe():
            if self.app is not None and self.app.poll() is not None:
                raise Ended(f"the program ended with {self.app.returncode}")
            return self.windows(title)
        return self.wait(probe, f"window {title!r}")[0].decode()

    def end(self, sig=signal.SIGTERM):
        """Ends the current run with `sig` and returns its exit code."""
        app, self.app = self.app, None
        if app.poll() is None:
            app.send_signal(sig)
        try:
            code = app.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
            raise Failure(f"the program did not end on signal {sig}")
        self.procs.remove(app)
        return code

    def settled_shot(self):
        """The window once two screenshots in a row agree."""
        previous = None

        def probe():
            nonlocal previous
            if self.app.poll() is not None:
                raise Ended(f"the program ended with {self.app.returncode}")
            shot = self.shot()
            same = previous is not None and shot.ppm == previous.ppm
            previous = shot
            return shot if same else None
        time.sleep(0.2)
        return self.wait(probe, "the window to settle")


def run_checks(checks, *tools):
    """Runs each check(session) in a fresh workdir; returns the exit code for CTest."""
    if len(sys.argv) < 2:
        print(f"usage: {sys.argv[0]} PROGRAM")
        return 2
    missing = missing_tools(*tools)
    if missing:
        print(f"skipped: {', '.join(missing)} not installed")
        return SKIPPED
    program = os.path.abspath(sys.argv[1])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    failed = 0
    for check in checks:
        workdir = tempfile.mkdtemp(prefix="orb7-e2e-")
        session = Runs(program, workdir)
        try:
            check(session)
            print(f"ok: {check.__doc__.strip().splitlines()[0]}")
        except (Failure, Ended) as e:
            failed += 1
            print(f"FAILED: {check.__doc__.strip().splitlines()[0]}: {e}")
            log = os.path.join(workdir, "program.log")
            if os.path.exists(log):
                with open(log, "rb") as f:
                    print("program output:\n" + f.read().decode(errors="replace"))
        finally:
            session.stop()
            shutil.rmtree(workdir, ignore_errors=True)
    return 1 if failed else 0

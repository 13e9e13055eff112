"""What both window-session tests do around their walk: the command line,
a skip where the X tools are missing, a folder of their own with the demo
company, the X session, a hard time limit, and the folder kept for a look
when the walk fails."""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from breltpay import Installation, faketime_library
from xsession import SessionError, XSession, load_factor, missing_tools

SKIPPED = 77
# Seconds a walk may take on an idle machine; a busy machine stretches it by
# its load, up to HARD_LIMIT, which CTest's own limit is a little longer than.
TIME_LIMIT = 540
HARD_LIMIT = 1740
# CTest's limit (TIMEOUT in CMakeLists.txt): no program of a walk outlives it.
CTEST_LIMIT = 1800
_started = time.monotonic()


def _out_of_time(signum, frame):
    taken = time.monotonic() - _started
    allowed = min(TIME_LIMIT * load_factor(), HARD_LIMIT)
    if taken < allowed:
        signal.alarm(max(1, round(allowed - taken)))
        return
    raise SessionError(f"the walk took longer than {taken:.0f} s ({TIME_LIMIT} s idle, stretched by the load)")


def run(name, walk):
    """Runs walk(session, install, renders) and returns the exit status."""
    parser = argparse.ArgumentParser(description=f"The {name} window-session test.")
    parser.add_argument("--bin", required=True, help="the folder of breltpay-report and breltpay-demo")
    parser.add_argument("--renders", required=True, help="where the screenshots go, under a folder of their own")
    args = parser.parse_args()
    missing = missing_tools() + ([] if faketime_library() else ["libfaketime (the faketime package)"])
    if missing:
        print("skipped: the window session needs " + ", ".join(missing), file=sys.stderr)
        return SKIPPED
    signal.signal(signal.SIGALRM, _out_of_time)
    signal.alarm(TIME_LIMIT)
    renders = os.path.join(args.renders, name)
    shutil.rmtree(renders, ignore_errors=True)
    os.makedirs(renders)
    work = tempfile.mkdtemp(prefix=f"breltpay-{name}-")
    try:
        install = Installation(os.path.abspath(args.bin), work, CTEST_LIMIT - (time.monotonic() - _started))
        install.write_demo_company()
        with XSession(os.path.join(work, "x")) as session:
            walk(session, install, renders)
    except (SessionError, subprocess.SubprocessError, OSError) as failure:
        print(f"FAILED: {failure}\nthe test's folder is kept: {work}\nscreenshots: {renders}", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0

"""The harness reads what a child writes on a pipe to the end of its line:
a child that writes a line in two writes, as the X server writes its display
number, finds the pipe still open for the second, however the two writes
fall around the harness's read."""

import os
import subprocess
import sys

from xsession import _read_line

# The child writes the number, waits until the harness has taken it off the
# pipe, then writes the newline: exactly the moment at which a reader that
# stops at its first read has already closed the pipe.
CHILD = r"""
import fcntl, os, struct, sys, termios, time
fd = int(sys.argv[1])
os.write(fd, b"12")
while struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0]:
    time.sleep(0.01)
try:
    os.write(fd, b"\n")
except BrokenPipeError:
    sys.exit(3)
"""


def main():
    read_end, write_end = os.pipe()
    child = subprocess.Popen([sys.executable, "-c", CHILD, str(write_end)], pass_fds=(write_end,))
    os.close(write_end)
    try:
        line = _read_line(read_end, "the child's line", 30)
    finally:
        os.close(read_end)
    status = child.wait()
    if line != "12\n" or status != 0:
        print(f"FAILED: read {line!r}, the child ended with status {status} (3: its newline found the pipe closed)",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

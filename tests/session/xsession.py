"""A real X display for the window-session tests: a virtual X server, a small
window manager, real input through the XTEST extension (xdotool), window
geometry as the server and the window manager see it, and screenshots of the
whole screen with the window manager's frames.

Every wait is for a condition, polled, with a bound; nothing here waits a
fixed time. A bound is what the wait may take on an idle machine, stretched
by the machine's load (load_factor): a suite run while every processor is
kept busy twice over waits as long as it must, and an idle one fails as soon
as before."""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import time

TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import")

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    """Children go with the test: a test killed by its time-out leaves no
    X server or window manager behind."""
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def without_faked_clock(environ):
    """A copy of the environment with no faked clock: libfaketime taken out
    of LD_PRELOAD and its settings dropped. The X server, the window manager
    and the X tools run on the machine's clock even in a walk that was itself
    started under a faked one."""
    env = {name: value for name, value in environ.items()
           if not name.startswith("FAKETIME") and name not in ("NO_FAKE_STAT", "DONT_FAKE_MONOTONIC")}
    preload = [library for library in environ.get("LD_PRELOAD", "").replace(":", " ").split()
               if not os.path.basename(library).startswith("libfaketime")]
    env.pop("LD_PRELOAD", None)
    if preload:
        env["LD_PRELOAD"] = " ".join(preload)
    return env


class SessionError(AssertionError):
    pass


def _read_line(fd, what, timeout):
    """What a child writes on a pipe up to and with its newline, or all it
    wrote when it closed the pipe first. The X server writes its display
    number and the newline in two writes, and ends when the second finds the
    pipe closed: the pipe stays open until the line is whole. timeout is the
    bound on an idle machine, stretched by the load."""
    data = b""
    started = time.monotonic()
    while not data.endswith(b"\n"):
        left = timeout * load_factor() - (time.monotonic() - started)
        ready, _, _ = select.select([fd], [], [], max(left, 0))
        if not ready:
            raise SessionError(f"timed out after {time.monotonic() - started:.0f} s waiting for {what} "
                               f"(it had written {data!r})")
        chunk = os.read(fd, 64)
        if not chunk:
            break
        data += chunk
    return data.decode(errors="replace")


def load_factor():
    """How many times slower than on an idle machine a step runs now: the
    tasks that want a processor, per processor (the last minute's average or
    this moment's count, whichever is more), and never less than 1."""
    with open("/proc/loadavg") as loadavg:
        fields = loadavg.read().split()
    processors = os.cpu_count() or 1
    return max(1.0, float(fields[0]) / processors, int(fields[3].split("/")[0]) / processors)


def wait_for(what, probe, timeout=20.0, interval=0.1):
    """Polls probe() until it gives a true value, which is returned. timeout
    is the bound on an idle machine; it is stretched by the highest load
    seen while waiting. Fails naming what was awaited once the bound has
    passed."""
    started = time.monotonic()
    factor = 1.0
    while True:
        value = probe()
        if value:
            return value
        waited = time.monotonic() - started
        factor = max(factor, load_factor())
        if waited >= timeout * factor:
            raise SessionError(f"timed out after {waited:.0f} s ({timeout:.0f} s idle, the machine's load "
                               f"x{factor:.1f}) waiting for {what}")
        time.sleep(interval)


# How long the program, the X server and the window manager stay asleep
# before a step counts as done, and the processor time they may use
# meanwhile (a blinking cursor), as a share of it.
QUIET_SECONDS = 0.5
QUIET_SHARE = 0.05


def _activity(pids):
    """The processor time every thread of the processes has used, in
    nanoseconds, and whether any thread runs or waits for a processor or the
    disk. A process that has ended counts as asleep."""
    used, busy = 0, False
    for pid in pids:
        tasks = f"/proc/{pid}/task"
        try:
            threads = os.listdir(tasks)
        except OSError:
            continue
        for thread in threads:
            try:
                with open(f"{tasks}/{thread}/stat") as stat:
                    state = stat.read().rsplit(")", 1)[1].split()[0]
                with open(f"{tasks}/{thread}/schedstat") as schedstat:
                    used += int(schedstat.read().split()[0])
            except (OSError, IndexError, ValueError):
                continue  # the thread ended
            busy = busy or state in ("R", "D")
    return used, busy


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def inside(self, other):
        return (self.x >= other.x and self.y >= other.y and self.right <= other.right
                and self.bottom <= other.bottom)

    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def __eq__(self, other):
        return (self.x, self.y, self.width, self.height) == (other.x, other.y, other.width, other.height)

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


class Window:
    """A top-level window as the X server shows it: its inner area (the
    client) and its frame (the client with the window manager's border)."""

    def __init__(self, wid, name, client, frame, viewable):
        self.wid, self.name, self.client, self.frame, self.viewable = wid, name, client, frame, viewable

    def __repr__(self):
        return f"<window {self.wid} {self.name!r} client {self.client} frame {self.frame}>"


class XSession:
    def __init__(self, folder, width=1280, height=1024):
        self.folder = folder
        self.screen = Rect(0, 0, width, height)
        self.display = None
        self._server = None
        self._manager = None
        self._programs = []  # what popen started on this display

    # --- the display and the window manager ---------------------------------

    def start(self, attempts=3):
        """Starts the X server and the window manager; a start that fails
        (a busy machine, a display number taken at the same moment) is tried
        again."""
        for attempt in range(1, attempts + 1):
            try:
                return self._start()
            except (SessionError, subprocess.SubprocessError):
                self.stop()
                if attempt == attempts:
                    raise

    def _start(self):
        os.makedirs(self.folder, exist_ok=True)
        read_end, write_end = os.pipe()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{self.screen.width}x{self.screen.height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), env=without_faked_clock(os.environ), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "xvfb.log"), "w"),
            preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            number = _read_line(read_end, "the X server's display number", 30).strip()
        finally:
            os.close(read_end)
        if not number.isdigit():
            raise SessionError(f"the X server gave no display number: {number!r}")
        self.display = ":" + number
        wait_for("the X server", self._server_answers, 10)
        config = os.path.join(self.folder, "wm-config")
        os.makedirs(config, exist_ok=True)
        self._manager = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env({"XDG_CONFIG_HOME": config}),
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.folder, "openbox.log"), "w"),
            preexec_fn=_die_with_parent)
        wait_for("the window manager", lambda: "window id" in self._run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False))

    def _server_answers(self):
        if self._server.poll() is not None:
            raise SessionError("the X server ended at its start: " + open(os.path.join(self.folder, "xvfb.log")).read())
        return subprocess.run(["xprop", "-root", "-len", "0", "WM_NAME"], env=self.env(), capture_output=True,
                              timeout=15 * load_factor()).returncode == 0

    def stop(self):
        for process in (self._manager, self._server):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()

    def env(self, extra=None):
        env = without_faked_clock(os.environ)
        env["DISPLAY"] = self.display
        env.update(extra or {})
        return env

    def popen(self, command, **kwargs):
        """Starts a program on this display; it dies with the test."""
        program = subprocess.Popen(command, preexec_fn=_die_with_parent, **kwargs)
        self._programs.append(program)
        return program

    def _run(self, command, check=True, timeout=15):
        result = subprocess.run(command, env=self.env(), capture_output=True, text=True,
                                timeout=timeout * load_factor())
        if check and result.returncode != 0:
            raise SessionError(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    # --- windows --------------------------------------------------------------

    def window_ids(self, pid):
        """The viewable top-level windows of a process."""
        out = self._run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        return [int(line) for line in out.split()]

    def window(self, wid):
        info = self._run(["xwininfo", "-id", str(wid)], check=False)
        if not info:
            return None
        field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        client = Rect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))
        extents = self._run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False)
        numbers = [int(n) for n in re.findall(r"\d+", extents.split("=", 1)[-1])] if "=" in extents else []
        left, right, top, bottom = numbers if len(numbers) == 4 else (0, 0, 0, 0)
        frame = Rect(client.x - left, client.y - top, client.width + left + right, client.height + top + bottom)
        name = self._run(["xdotool", "getwindowname", str(wid)], check=False).rstrip("\n")
        return Window(wid, name, client, frame, "IsViewable" in info)

    def viewable(self, wid):
        """Whether the window is on the screen, in one look (window() takes
        three)."""
        return "IsViewable" in self._run(["xwininfo", "-id", str(wid)], check=False)

    def windows(self, pid):
        found = [self.window(wid) for wid in self.window_ids(pid)]
        return [w for w in found if w and w.viewable]

    def wait_window(self, pid, name=None, timeout=30, exclude=()):
        """A viewable window of the process, named name when given, that is
        not one of exclude, once the window manager has placed it. A window
        that leaves the screen while it settles (a screen the step shows and
        hides again at once) is passed over, and the search goes on."""
        what = f"a window {name!r}" if name is not None else "a new window"
        passed_over = set()

        def probe():
            for w in self.windows(pid):
                if w.wid in exclude or w.wid in passed_over:
                    continue
                if name is None or (re.fullmatch(name, w.name) if isinstance(name, re.Pattern) else w.name == name):
                    return w
            return None
        deadline = time.monotonic() + timeout * load_factor()
        while True:
            found = wait_for(what, probe, max(deadline - time.monotonic(), 0.1))
            placed = self.settled(found.wid)
            if placed.viewable:
                return placed
            passed_over.add(found.wid)

    def settled(self, wid, timeout=30):
        """The window once its place and size have stopped changing, or at
        once when it has left the screen (the caller sees it unviewable).
        The programs and the window manager have first done all they were
        doing: a window they still place would look settled between two
        looks on a slow machine."""
        self.wait_idle(f"window {wid} to be placed")
        last = [None]

        def probe():
            w = self.window(wid)
            if w and not w.viewable:
                return w
            if w and last[0] and w.frame == last[0].frame and w.client == last[0].client:
                return w
            last[0] = w
            return None
        return wait_for(f"window {wid} to settle", probe, timeout, interval=0.25)

    def wait_idle(self, what, timeout=60):
        """Waits until the programs started on this display have done all a
        step asked of them: they, the X server and the window manager asleep,
        none of their threads running or waiting for a processor or the disk,
        and next to no processor time used, for QUIET_SECONDS in a row. A
        step's work, however slow the machine, keeps one of them busy; a
        blinking cursor does not. It is the wait for what has no window or
        file to show for it: a key's effect on a field, a pop-up menu opened,
        nothing more asked once a question is answered."""
        pids = [process.pid for process in [self._server, self._manager, *self._programs]
                if process and process.poll() is None]
        stretch = [None, 0.0]  # the time used and the moment when the present quiet began

        def probe():
            used, busy = _activity(pids)
            now = time.monotonic()
            if busy:
                stretch[0] = None
                return False
            if stretch[0] is None:
                stretch[0], stretch[1] = used, now
                return False
            lasted = now - stretch[1]
            if used - stretch[0] > QUIET_SHARE * max(lasted, QUIET_SECONDS) * 1e9:
                stretch[0], stretch[1] = used, now
                return False
            return lasted >= QUIET_SECONDS
        wait_for(what, probe, timeout, interval=0.05)

    def wait_gone(self, pid, wid, timeout=20):
        wait_for(f"window {wid} to close", lambda: wid not in self.window_ids(pid), timeout)

    def close_with_alt_f4(self, pid, wid, attempts=4):
        """Closes the window as a clerk does with Alt+F4, pressing it again
        while the window stays: now and then the window manager passes the
        key on to the program (it arrives as F4 with Alt held) instead of
        closing the window, and the clerk presses it again."""
        for attempt in range(1, attempts + 1):
            self.activate(wid)
            self.key("alt+F4")
            try:
                self.wait_gone(pid, wid, timeout=10)
                return
            except SessionError:
                if attempt == attempts:
                    raise

    # --- input ------------------------------------------------------------------

    def activate(self, wid):
        self._run(["xdotool", "windowactivate", "--sync", str(wid)], check=False, timeout=10)
        wait_for(f"window {wid} to take the focus",
                 lambda: self._run(["xdotool", "getactivewindow"], check=False).strip() == str(wid), 10)

    def click(self, wid, x, y, button=1, hold=None):
        """Clicks at a point of the window's inner area, in pixels; with hold
        (a key such as "ctrl"), that key held down for the click."""
        w = self.window(wid)
        # XTEST events keep their order in the server: the click lands where
        # the pointer was moved to, with the key down.
        pressed = ["keydown", hold] if hold else []
        released = ["keyup", hold] if hold else []
        self._run(["xdotool", "mousemove", str(w.client.x + x), str(w.client.y + y), *pressed, "click", str(button),
                   *released])

    def double_click(self, wid, x, y):
        """Two clicks at a point of the window's inner area, in pixels, close
        enough together to count as a double click."""
        w = self.window(wid)
        self._run(["xdotool", "mousemove", str(w.client.x + x), str(w.client.y + y), "click", "--repeat", "2",
                   "--delay", "80", "1"])

    def key(self, *keys):
        for k in keys:
            self._run(["xdotool", "key", "--delay", "40", k])

    def keys_at_once(self, *keys):
        """The keys pressed one right after the other, as fast as a clerk's
        fingers run on: the program may not yet have answered the first."""
        self._run(["xdotool", "key", "--delay", "0", *keys])

    def type(self, text):
        self._run(["xdotool", "type", "--delay", "40", text])

    # --- pictures ---------------------------------------------------------------

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self._run(["import", "-window", "root", path], timeout=30)

    def raw_pixels(self, crop, *options):
        """The raw RGB bytes of an area of the screen ("WxH+X+Y"), as import
        writes them with the options given."""
        return subprocess.run(["import", "-window", "root", "-crop", crop, *options, "rgb:-"], env=self.env(),
                              capture_output=True, timeout=30 * load_factor(), check=True).stdout

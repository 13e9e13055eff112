"""The built program as a clerk runs it: its own home, desktop, drive folders
and odbc.ini in a test folder, the demo company DEMO, and the program started
on the xcb platform of an XSession."""

import configparser
import contextlib
import datetime
import glob
import os
import sqlite3
import subprocess
import time

from screen_check import (area_of, centre, file_complete, pixels, require, require_centred, require_fills_screen,
                          require_on_screen, twips, wait_changed)
from xsession import SessionError, load_factor, wait_for, without_faked_clock

# How long a window that ends the program may stay on the screen after the
# click on an idle machine: the clerk sees Exit take at once. A busy machine
# stretches it by its load.
EXIT_LEAVES_WITHIN = 0.8


def faketime_library():
    """libfaketime as Debian's faketime package installs it, the build for
    programs with threads, or None: a walk's programs run under it."""
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1") + glob.glob("/usr/lib/faketime/libfaketimeMT.so.1"))
    return found[0] if found else None


def read_database(database, sql, *args):
    """The rows of a query, on a connection closed at once: a connection left
    open holds the file, and the program rightly refuses to reset a temporary
    database that another program holds."""
    with contextlib.closing(sqlite3.connect(database, timeout=10)) as db:
        return db.execute(sql, args).fetchall()


class Installation:
    def __init__(self, bin_folder, folder, longest):
        """longest: the seconds a walk may last at most, from now."""
        self.bin = bin_folder
        self.folder = folder
        self.home = os.path.join(folder, "home")
        # The suite starts its programs in its own folder, which holds "TempData".
        self.suite = os.path.join(folder, "drives", "c", "BreltPay")
        self.desktop = os.path.join(self.home, "Desktop")
        self.odbc_ini = os.path.join(folder, "odbc.ini")
        for sub in ("home/Desktop", "config", "runtime", "drives", "logs"):
            os.makedirs(os.path.join(folder, sub), exist_ok=True)
        os.chmod(os.path.join(folder, "runtime"), 0o700)
        self._runs = 0
        self._settings = None  # a breltpay.ini of the walk's own, when it needs one
        # The walk's one day, read from the clock once: the demo company is
        # written on it and every program is started on a clock faked from
        # outside it to read that day, its time of day moving with the
        # machine's. A walk that starts less than `longest` before midnight
        # sets its programs' clocks back by as much as it could run past
        # midnight, so that a walk the machine's midnight passes through
        # stays on the day its data were written for. A road takes its dates
        # from here.
        started = datetime.datetime.now()
        self.today = started.date()
        midnight = datetime.datetime.combine(self.today + datetime.timedelta(days=1), datetime.time())
        self._behind = max(datetime.timedelta(), started + datetime.timedelta(seconds=longest) - midnight)

    def start_on_clock(self, env):
        """Sets env to start a program on the walk's clock: libfaketime's
        start-at moment, the machine's moment now (set back near midnight),
        from which the program's clock runs on as the machine's does. The
        steady clock is left alone, so that the event loop, timers and the
        program's own waits measure time as they do on the machine (faked,
        a wait on a deadline of it would hang for as long as the clock is
        set off); the times of files are left alone too."""
        moment = datetime.datetime.now() - self._behind
        env.update({
            "LD_PRELOAD": " ".join(filter(None, [env.get("LD_PRELOAD"), faketime_library()])),
            "FAKETIME": moment.strftime("@%Y-%m-%d %H:%M:%S"),
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "NO_FAKE_STAT": "1",
        })

    def env(self, session=None):
        env = without_faked_clock(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "BRELTPAY_DRIVES": os.path.join(self.folder, "drives"),
            "ODBCINI": self.odbc_ini,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        })
        for name in ("BRELTPAY_CONFIG", "USERPROFILE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
            env.pop(name, None)
        if self._settings:
            env["BRELTPAY_CONFIG"] = self._settings
        # A variable that once made the program answer its prompts unseen: every
        # walk answers real prompts on the screen with it set, so the program a
        # clerk runs is seen to read no such switch.
        env["BRELTPAY_UI"] = "scripted"
        if session:
            env["DISPLAY"] = session.display
        self.start_on_clock(env)
        return env

    def use_settings(self, text):
        """Starts the programs from now on with a settings file of the walk's
        own (`$BRELTPAY_CONFIG`), holding text."""
        self._settings = os.path.join(self.folder, "config", "breltpay.ini")
        with open(self._settings, "w") as settings:
            settings.write(text)

    def write_demo_company(self):
        result = subprocess.run([os.path.join(self.bin, "breltpay-demo"), "--company", "DEMO"],
                                env=self.env(), capture_output=True, text=True,
                                timeout=300 * load_factor())
        if result.returncode != 0:
            raise SessionError("breltpay-demo failed: " + result.stderr)

    def company_database(self):
        ini = configparser.ConfigParser()
        ini.read(self.odbc_ini)
        return ini["DEMO"]["Database"]

    def query(self, sql, *args):
        return read_database(self.company_database(), sql, *args)

    def start(self, session, command_line, program="breltpay-report", *more):
        """Starts breltpay-report with one argument, as the suite does (or
        another program of the bin folder, with more arguments)."""
        self._runs += 1
        log = os.path.join(self.folder, "logs", f"run-{self._runs}.log")
        program = session.popen([os.path.join(self.bin, program), command_line, *more], env=self.env(session),
                                cwd=self.suite, stdout=subprocess.DEVNULL, stderr=open(log, "w"))
        return Run(program, log)


class Run:
    def __init__(self, process, log):
        self.process = process
        self.log = log
        self.pid = process.pid

    def alive(self):
        return self.process.poll() is None

    def require_alive(self, step):
        if not self.alive():
            raise SessionError(f"the program ended (status {self.process.returncode}) after: {step}\n"
                               + open(self.log).read())

    def wait_end(self, timeout=20):
        wait_for("the program to end", lambda: not self.alive(), timeout)
        return self.process.returncode

    def stop(self):
        if self.alive():
            self.process.kill()
            self.process.wait(10)


class ReturnRoad:
    """A monthly return screen walked as a clerk walks it. A road names its
    command line, its screen's title and places (left, top, width, height in
    twips), and walks its own steps with the ones here."""

    command_line = None
    title = None
    screen_name = None
    picture_prefix = ""
    display_button = None
    view_report_button = None
    exit_button = None
    employee_list = None
    # The viewer's toolbar: Print follows the page buttons, the page label
    # and the zoom list.
    viewer_print = (7940, 30, 1000, 360)

    def __init__(self, session, install, renders):
        self.session = session
        self.install = install
        self.renders = renders
        self.step_number = 0
        self.run = None
        self.screen = None
        self.known = []  # the program's windows that stay while a step runs

    # --- the steps' common checks -------------------------------------------

    def picture(self, name):
        self.step_number += 1
        self.session.screenshot(os.path.join(self.renders, f"{self.picture_prefix}{self.step_number:02d}-{name}.png"))

    def still_there(self, step):
        """The program runs and the return screen is on the screen, as it was."""
        self.run.require_alive(step)
        now = self.session.window(self.screen.wid)
        require(now is not None and now.viewable, f"the {self.screen_name} screen is gone after: {step}")
        require_on_screen(self.session, now)

    def click(self, window, rect):
        self.session.activate(window.wid)
        self.session.click(window.wid, *centre(rect))

    def new_window(self, timeout=30):
        """A window of the program that was not there before the step."""
        return self.session.wait_window(self.run.pid, exclude=self.known, timeout=timeout)

    def answer_message(self, step):
        """A message box came up: it is seen whole and centred, answered with
        its default button, and the program and its screen stay."""
        box = self.new_window()
        require_centred(self.session, box)
        self.picture(step.replace(" ", "-"))
        self.session.activate(box.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, box.wid)
        self.still_there(f"answering the message of {step}")

    # --- the steps every return screen has ----------------------------------

    def start(self):
        self.run = self.install.start(self.session, self.command_line)
        self.screen = self.session.wait_window(self.run.pid, self.title)
        self.known.append(self.screen.wid)
        require_centred(self.session, self.screen)
        require(len(self.session.windows(self.run.pid)) == 1, "the launcher stays hidden behind the return screen")
        self.check_started()
        self.picture("started")

    def check_started(self):
        """What a road checks of its screen as it opens, besides its place."""

    def display(self):
        area = area_of(*self.employee_list)
        empty = pixels(self.session, self.screen, area)
        self.click(self.screen, self.display_button)
        wait_changed(self.session, self.screen, area, empty, "the employee list to fill")
        self.still_there("Display")
        self.picture("displayed")

    def tick_three(self):
        area = area_of(*self.employee_list)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = self.employee_list
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 2500), twips(top) + 40)
        self.session.key("Home", "space", "Down", "space", "Down", "space")
        wait_changed(self.session, self.screen, area, before, "the ticks to show")
        self.still_there("ticking three employees")
        self.picture("ticked")

    def view_report(self):
        self.click(self.screen, self.view_report_button)
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60)
        viewer = require_fills_screen(self.session, viewer)
        self.known.append(viewer.wid)
        self.still_there("View Report")
        self.picture("viewer")
        return viewer

    def print_to_file(self, viewer, pdf, dialog_picture=None):
        """Print on the viewer, and the print dialog sent to a PDF file; the
        message that names the file written is answered."""
        self.click(viewer, self.viewer_print)
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        if dialog_picture:
            self.picture(dialog_picture)
        # Qt's own print dialog: "Print to File (PDF)" is the printer where
        # no printer is set up; Alt+F is its output file.
        self.session.activate(dialog.wid)
        self.session.key("alt+f")
        self.session.key("ctrl+a")
        self.session.type(pdf)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        wait_for("the printed PDF", lambda: file_complete(pdf), timeout=60)
        self.answer_message("printed")

    def close_viewer(self, viewer):
        self.session.close_with_alt_f4(self.run.pid, viewer.wid)
        self.known.remove(viewer.wid)
        self.still_there("closing the viewer")

    def leaves_at_once(self, window, step):
        """A window that ends the program leaves the screen at once, not only
        once the program has let go of all it held."""
        clicked = time.monotonic()
        wait_for(f"the window to leave the screen after {step}", lambda: not self.session.viewable(window.wid), 20)
        taken = time.monotonic() - clicked
        allowed = EXIT_LEAVES_WITHIN * load_factor()
        require(taken <= allowed, f"the window stayed {taken:.1f} s on the screen after {step} (at most "
                                  f"{allowed:.1f} s at this load)")

    def exit(self):
        self.click(self.screen, self.exit_button)
        self.leaves_at_once(self.screen, "Exit")
        status = self.run.wait_end()
        require(status == 0, f"Exit ended the program with status {status}")


def walk_road(road_class, session, install, renders, held_up):
    """Walks a road, with a picture where it failed and the program stopped
    in any case."""
    road = road_class(session, install, renders)
    try:
        road.walk()
    except SessionError:
        road.picture("failed")
        raise
    finally:
        if road.run:
            road.run.stop()
    print(held_up)

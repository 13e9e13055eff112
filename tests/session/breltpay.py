"""The built program as a clerk runs it: its own home, desktop, drive folders
and odbc.ini in a test folder, the demo company DEMO, and the program started
on the xcb platform of an XSession."""

import configparser
import os
import sqlite3
import subprocess

from xsession import SessionError, wait_for


class Installation:
    def __init__(self, bin_folder, folder):
        self.bin = bin_folder
        self.folder = folder
        self.home = os.path.join(folder, "home")
        self.desktop = os.path.join(self.home, "Desktop")
        self.odbc_ini = os.path.join(folder, "odbc.ini")
        for sub in ("home/Desktop", "config", "runtime", "drives", "logs"):
            os.makedirs(os.path.join(folder, sub), exist_ok=True)
        os.chmod(os.path.join(folder, "runtime"), 0o700)
        self._runs = 0

    def env(self, session=None):
        env = dict(os.environ)
        env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "BRELTPAY_DRIVES": os.path.join(self.folder, "drives"),
            "ODBCINI": self.odbc_ini,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        })
        for name in ("BRELTPAY_UI", "BRELTPAY_CONFIG", "USERPROFILE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"):
            env.pop(name, None)
        if session:
            env["DISPLAY"] = session.display
        return env

    def write_demo_company(self):
        result = subprocess.run([os.path.join(self.bin, "breltpay-demo"), "--company", "DEMO"],
                                env=self.env(), capture_output=True, text=True, timeout=300)
        if result.returncode != 0:
            raise SessionError("breltpay-demo failed: " + result.stderr)

    def company_database(self):
        ini = configparser.ConfigParser()
        ini.read(self.odbc_ini)
        return ini["DEMO"]["Database"]

    def query(self, sql, *args):
        with sqlite3.connect(self.company_database(), timeout=10) as db:
            return db.execute(sql, args).fetchall()

    def start(self, session, command_line):
        """Starts breltpay-report with one argument, as the suite does."""
        self._runs += 1
        log = os.path.join(self.folder, "logs", f"run-{self._runs}.log")
        program = session.popen([os.path.join(self.bin, "breltpay-report"), command_line], env=self.env(session),
                                cwd=self.home, stdout=subprocess.DEVNULL, stderr=open(log, "w"))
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

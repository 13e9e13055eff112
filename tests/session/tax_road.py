"""The monthly tax return's main road walked in a real window session, as a
clerk walks it: start on the demo company, the period and the tax area,
Display, tick three employees, View Report, print to a PDF file, Disk ->
confirm -> the CP39 file on the desktop, every message answered, Exit. After
each step the program and its screen must still be there, and what the step
made must be right.

    tax_road.py --bin build/bin --renders build/renders/session"""

import glob
import os
import subprocess
import sys
import time

import session_main
from screen_check import (area_of, pixels, require, require_centred, require_fills_screen, require_on_screen,
                          twips, wait_changed)
from xsession import SessionError, wait_for

# Places on the tax return screen (left, top, width, height in twips).
PAY_PERIOD_ENTRY = (300 + 1300, 220, 1400, 375)
TAX_AREA_ENTRY = (3780 + 900, 220, 1200, 288)
DISPLAY = (6840, 348, 1215, 540)
VIEW_REPORT = (8400, 240, 1455, 612)
DISK = (8400, 840, 1455, 612)
EXIT = (8400, 2280, 1455, 612)
EMPLOYEE_LIST = (240, 3000, 7836, 3132)
# The viewer's toolbar: Print follows the page buttons, the page label and
# the zoom list.
VIEWER_PRINT = (7940, 30, 1000, 360)


def centre(rect):
    left, top, width, height = rect
    return twips(left + width / 2), twips(top + height / 2)


class Road:
    def __init__(self, session, install, renders):
        self.session = session
        self.install = install
        self.renders = renders
        self.step_number = 0
        self.run = None
        self.screen = None
        self.known = []

    def picture(self, name):
        self.step_number += 1
        self.session.screenshot(os.path.join(self.renders, f"tax-{self.step_number:02d}-{name}.png"))

    def still_there(self, step):
        self.run.require_alive(step)
        now = self.session.window(self.screen.wid)
        require(now is not None and now.viewable, f"the tax return screen is gone after: {step}")
        require_on_screen(self.session, now)

    def click(self, window, rect):
        self.session.activate(window.wid)
        self.session.click(window.wid, *centre(rect))

    def new_window(self, timeout=30):
        return self.session.wait_window(self.run.pid, exclude=self.known, timeout=timeout)

    def answer_message(self, step):
        """A message box: seen whole and centred, answered with its default
        button (Yes where it asks), and the program and its screen stay."""
        box = self.new_window()
        require_centred(self.session, box)
        self.picture(step.replace(" ", "-"))
        self.session.activate(box.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, box.wid)
        self.still_there(f"answering the message of {step}")

    def walk(self):
        period, area = self.busiest_month()
        self.start()
        self.fill_field(PAY_PERIOD_ENTRY, period)
        self.fill_field(TAX_AREA_ENTRY, area)
        self.display()
        self.tick_three()
        viewer = self.view_report()
        self.print_to_pdf(viewer, period, area)
        self.close_viewer(viewer)
        self.cp39(period, area)
        self.exit()

    def busiest_month(self):
        """The latest month and a tax area in it with at least three employees
        with tax deducted."""
        rows = self.install.query(
            "SELECT strftime('%m-%Y', p.Pay_Date), e.Tax_Area FROM Payslip p JOIN Employee e USING (Employee_No) "
            "WHERE p.TaxAfterZakat + p.CP38 > 0 GROUP BY 1, 2 HAVING count(DISTINCT p.Employee_No) >= 3 "
            "ORDER BY max(p.Pay_Date) DESC, count(DISTINCT p.Employee_No) DESC LIMIT 1")
        require(rows, "the demo company has no month with three employees' tax in one area")
        return rows[0]

    def start(self):
        self.run = self.install.start(self.session, "admin;DEMO;Monthly TAX Return")
        self.screen = self.session.wait_window(self.run.pid, "Monthly Tax Return")
        self.known.append(self.screen.wid)
        require_centred(self.session, self.screen)
        require(len(self.session.windows(self.run.pid)) == 1, "the launcher stays hidden behind the return screen")
        self.picture("started")

    def fill_field(self, rect, text):
        self.click(self.screen, rect)
        self.session.key("End", *["BackSpace"] * 10)
        self.session.type(text)
        self.session.key("Tab")
        self.still_there(f"typing {text}")

    def display(self):
        area = area_of(*EMPLOYEE_LIST)
        empty = pixels(self.session, self.screen, area)
        self.click(self.screen, DISPLAY)
        wait_changed(self.session, self.screen, area, empty, "the employee list to fill")
        self.still_there("Display")
        self.picture("displayed")

    def tick_three(self):
        area = area_of(*EMPLOYEE_LIST)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = EMPLOYEE_LIST
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 2500), twips(top) + 40)
        self.session.key("Home", "space", "Down", "space", "Down", "space")
        wait_changed(self.session, self.screen, area, before, "the ticks to show")
        self.still_there("ticking three employees")
        self.picture("ticked")

    def view_report(self):
        self.click(self.screen, VIEW_REPORT)
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60)
        require_fills_screen(self.session, viewer)
        self.known.append(viewer.wid)
        self.still_there("View Report")
        self.picture("viewer")
        return viewer

    def print_to_pdf(self, viewer, period, area):
        self.click(viewer, VIEWER_PRINT)
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        pdf = os.path.join(self.install.folder, "tax-return.pdf")
        self.session.activate(dialog.wid)
        self.session.key("alt+f")
        self.session.key("ctrl+a")
        self.session.type(pdf)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        wait_for("the printed PDF", lambda: file_complete(pdf), timeout=60)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
        printed = wait_for("the print marks of three employees",
                           lambda: (lambda m: m if len(m) == 3 else None)(
                               self.marked("MonthlyTaxReport", period, area)))
        # A long name wraps onto a second line: the numbers say who is printed.
        for number in printed:
            require(f" {number} " in text, f"the printed return lacks {number}")
        require(f"({period})" in text, "the printed return names its month")
        self.still_there("printing")

    def close_viewer(self, viewer):
        self.session.activate(viewer.wid)
        self.session.key("alt+F4")
        self.session.wait_gone(self.run.pid, viewer.wid)
        self.known.remove(viewer.wid)
        self.still_there("closing the viewer")

    def cp39(self, period, area):
        before = set(glob.glob(os.path.join(self.install.desktop, "CP39_*.TXT")))
        self.click(self.screen, DISK)
        self.answer_message("cp39 confirmation")
        self.answer_message("operation completed")
        written = set(glob.glob(os.path.join(self.install.desktop, "CP39_*.TXT"))) - before
        require(len(written) == 1, f"the CP39 file is not on the desktop: {sorted(written)}")
        data = open(written.pop(), "rb").read()
        lines = data.split(b"\r\n")
        require(lines[-1] == b"" and b"\n" not in data.replace(b"\r\n", b""), "CP39 lines end in CR LF")
        month, year = period.split("-")
        require(lines[0].startswith(b"H") and lines[0][21:27] == f"{year}{month}".encode(),
                f"the CP39 header names the month: {lines[0]!r}")
        disk = self.marked("MonthlyTaxDisk", period, area)
        require(len(lines) - 2 == len(disk) and disk == self.marked("MonthlyTaxReport", period, area),
                f"the disk marks {disk} are the employees of the file's {len(lines) - 2} lines")
        for number in disk:
            require(any(line.startswith(b"D") and line[126:136].rstrip() == number.encode() for line in lines),
                    f"the CP39 file has no line of {number}")
        self.still_there("CP39")
        self.picture("cp39-written")

    def exit(self):
        self.click(self.screen, EXIT)
        status = self.run.wait_end()
        require(status == 0, f"Exit ended the program with status {status}")

    def marked(self, table, period, area):
        return sorted(row[0] for row in self.install.query(
            f"SELECT Employee_No FROM {table} WHERE Pay_Period = ? AND Tax_Area = ?", period, area))


def file_complete(path):
    if not os.path.exists(path) or os.path.getsize(path) == 0:
        return False
    size = os.path.getsize(path)
    time.sleep(0.3)
    return os.path.getsize(path) == size


def walk(session, install, renders):
    road = Road(session, install, renders)
    try:
        road.walk()
    except SessionError:
        road.picture("failed")
        raise
    finally:
        if road.run:
            road.run.stop()
    print("the tax return's road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("tax-road", walk))

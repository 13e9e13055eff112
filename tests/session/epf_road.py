"""The EPF return's main road walked in a real window session, as a clerk
walks it: start on the demo company, the period, Display, tick three
employees, View Report, untick the first and tick a fourth beside the
viewer, print to a PDF file (the three viewed are printed and marked), tick
the three again, export, Disk -> Form A, every message answered, Exit.
After each step the program and its screen must still be there, and what
the step made must be right.

    epf_road.py --bin build/bin --renders build/renders/session"""

import glob
import os
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import (area_of, file_complete, pixels, require, require_centred, require_on_screen, twips,
                          wait_changed)
from xsession import wait_for

# Places on the EPF return screen (left, top, width, height in twips).
PAY_PERIOD_ENTRY = (300 + 1300, 135, 1400, 375)
DISPLAY = (7080, 480, 975, 612)
VIEW_REPORT = (8280, 120, 1575, 612)
DISK = (8280, 840, 1575, 612)
EXIT = (8280, 2160, 1575, 612)
EMPLOYEE_LIST = (240, 3240, 7836, 4932)
# The viewer's toolbar: Export follows Print.
VIEWER_EXPORT = (9000, 30, 1000, 360)
# The disk chooser's Print button, inside its frame.
CHOOSER_PRINT = (60 + 120, 4080, 1575, 612)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Monthly EPF Return"
    title = "Monthly EPF Return"
    screen_name = "EPF return"
    display_button = DISPLAY
    view_report_button = VIEW_REPORT
    exit_button = EXIT
    employee_list = EMPLOYEE_LIST

    # --- the road ----------------------------------------------------------------

    def walk(self):
        period = self.latest_period()
        self.start()
        self.no_record_to_print()
        self.enter_period(period)
        self.display()
        self.tick_three()
        viewer = self.view_report()
        self.swap_first_for_fourth("ticks-changed-beside-viewer")
        self.session.activate(viewer.wid)
        self.print_to_pdf(viewer, period)
        self.swap_first_for_fourth("ticks-back", viewer)
        self.export(viewer)
        self.close_viewer(viewer)
        self.form_a(period)
        self.exit()

    def latest_period(self):
        ((latest,),) = self.install.query(
            "SELECT strftime('%m-%Y', max(Pay_Date)) FROM Payslip WHERE EESEPF + EEREPF > 0")
        require(latest, "the demo company has no EPF contributions")
        return latest

    def check_started(self):
        list_bottom = EMPLOYEE_LIST[1] + EMPLOYEE_LIST[3]
        require(self.screen.client.height >= twips(list_bottom),
                f"the employee list is cut at the bottom of {self.screen}")

    def no_record_to_print(self):
        self.click(self.screen, VIEW_REPORT)
        self.answer_message("no record to print")

    def enter_period(self, period):
        self.type_period("13-2026")
        self.session.key("Tab")
        self.answer_message("invalid month")
        self.type_period(period)
        self.session.key("Tab")
        self.still_there("entering the period")

    def type_period(self, text):
        self.click(self.screen, PAY_PERIOD_ENTRY)
        self.session.key("End", *["BackSpace"] * 10)
        self.session.type(text)

    def swap_first_for_fourth(self, picture, back_to=None):
        """On the return screen, the first row's tick turned over and the
        fourth's: the first unticked and the fourth ticked, or the other way
        back."""
        area = area_of(*EMPLOYEE_LIST)
        self.session.activate(self.screen.wid)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = EMPLOYEE_LIST
        self.session.click(self.screen.wid, twips(left + 2500), twips(top) + 40)
        self.session.key("Home", "space", "Down", "Down", "Down", "space")
        wait_changed(self.session, self.screen, area, before, "the ticks to change")
        self.still_there("changing the ticks")
        self.picture(picture)
        if back_to:
            self.session.activate(back_to.wid)

    def print_to_pdf(self, viewer, period):
        pdf = os.path.join(self.install.folder, "epf-return.pdf")
        self.print_to_file(viewer, pdf, dialog_picture="print-dialog")
        require(open(pdf, "rb").read(5) == b"%PDF-", "the printed file is not a PDF")
        # In reading order a name that wraps within its column stays together.
        text = " ".join(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout.split())
        printed = wait_for("the print marks of three employees",
                           lambda: (lambda m: m if len(m) == 3 else None)(self.marked("MonthlyEPFReport", period)))
        for number in printed:
            name = self.employee_name(number)
            require(name in text, f"the printed return lacks {name}")
        # The marks are the paper's, whatever the ticks now: the paper names
        # three members, those marked (by their identity card numbers, as
        # two employees may share a name).
        require("Total (members: 3)" in text, "the printed return does not hold the three members viewed")
        for number in printed:
            ic = self.install.query("SELECT New_IC_No FROM Employee WHERE Employee_No = ?", number)[0][0]
            require(ic in text, f"the printed return lacks {number}, marked as printed")
        self.still_there("printing")
        require(self.session.window(viewer.wid) is not None, "the viewer is gone after printing")

    def export(self, viewer):
        self.click(viewer, VIEWER_EXPORT)
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        self.picture("export-dialog")
        # A bare name lands in the folder the dialog starts in: the desktop.
        # The workbook filter is chosen, so the name becomes a workbook's.
        self.session.activate(dialog.wid)
        self.session.type("epf-return.pdf")
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        workbook = os.path.join(self.install.desktop, "epf-return.xls")
        wait_for("the exported workbook on the desktop", lambda: file_complete(workbook), timeout=60)
        self.answer_message("exported")
        require(open(workbook, "rb").read(4) == b"\xd0\xcf\x11\xe0", "the export is not a workbook")
        require(not os.path.exists(os.path.join(self.install.desktop, "epf-return.pdf")),
                "a workbook was written under a PDF's name")
        self.still_there("Export")
        require(self.session.window(viewer.wid) is not None, "the viewer is gone after Export")

        self.click(viewer, VIEWER_EXPORT)
        dialog = self.new_window()
        self.session.activate(dialog.wid)
        self.session.key("Escape")
        self.session.wait_gone(self.run.pid, dialog.wid)
        self.still_there("Export cancelled")
        require(self.session.window(viewer.wid) is not None, "the viewer is gone after a cancelled Export")
        self.picture("exported")

    def form_a(self, period):
        self.click(self.screen, DISK)
        chooser = self.session.wait_window(self.run.pid, "Disk")
        require_centred(self.session, chooser)
        self.known.append(chooser.wid)
        self.picture("disk-chooser")
        self.click(chooser, CHOOSER_PRINT)
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        self.picture("form-a-dialog")
        before = set(glob.glob(os.path.join(self.install.desktop, "EPFORMA_*")))
        self.session.activate(dialog.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        self.answer_message("operation completed")
        written = set(glob.glob(os.path.join(self.install.desktop, "EPFORMA_*"))) - before
        require(len(written) == 1, f"the Form A file is not on the desktop: {sorted(written)}")
        data = open(written.pop(), "rb").read()
        lines = data.split(b"\r\n")
        require(lines[-1] == b"" and b"\n" not in data.replace(b"\r\n", b""), "Form A lines end in CR LF")
        require(len(lines) == 7, f"Form A holds header, employer, three members and trailer: {lines}")
        require(lines[0].startswith(b"00EPF MONTHLY FORM A"), "Form A starts with its header record")
        month, year = period.split("-")
        contribution = (int(month) % 12 + 1, int(year) + (1 if month == "12" else 0))
        require(lines[1][21:27] == b"%02d%04d" % contribution, "Form A's employer record names the month after")
        require(lines[5].startswith(b"990000003"), "Form A's trailer counts three members")
        disk = self.marked("MonthlyEPFDisk", period)
        require(disk == self.marked("MonthlyEPFReport", period) and len(disk) == 3,
                f"the disk marks {disk} are the printed employees'")
        for number, member in zip(disk, sorted(lines[2:5], key=lambda line: line[76:96])):
            require(member.startswith(b"02") and f" {number} ".encode() in member,
                    f"Form A's member record {member!r} is {number}'s")
        self.still_there("Form A")
        self.picture("form-a-written")

    # --- the company database --------------------------------------------------

    def marked(self, table, period):
        return sorted(row[0] for row in self.install.query(
            f"SELECT Employee_No FROM {table} WHERE Pay_Period = ?", period))

    def employee_name(self, number):
        return self.install.query("SELECT Employee_Name FROM Employee WHERE Employee_No = ?", number)[0][0]


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the EPF road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("epf-road", walk))

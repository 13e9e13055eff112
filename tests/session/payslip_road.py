"""Payslips of staff whose names are written in Han and in Tamil, walked in a
real window session as a clerk walks them: the launcher's "Monthly PaySlip"
on the demo company, the month's pay dates, the employee range set to one
employee, View Report (the viewer's page shows the name), Export as a PDF
document and Print to a PDF file through the print dialog, both holding the
name; once for a Chinese name and once for a Tamil one, then Exit. The
PDFs' pages are drawn to PNGs beside the screenshots, to be looked at.

    payslip_road.py --bin build/bin --renders build/renders/session"""

import os
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import file_complete, require, require_fills_screen, require_on_screen
from xsession import wait_for

# Places on the launcher's "Monthly PaySlip" screen (left, top, width,
# height in twips): its fields' entries follow their 2000-twip labels from
# 300; its button frame stands at 6500, 280.
PAY_DATE_FROM = (2300, 300, 1600, 285)
PAY_DATE_TO = (2300, 900, 1600, 285)
EMPLOYEE_FROM = (2300, 1500, 2400, 285)
EMPLOYEE_TO = (2300, 2100, 2400, 285)
VIEW_REPORT = (6500 + 120, 280, 1332, 650)
LAUNCHER_EXIT = (6500 + 120, 280 + 720, 1332, 650)
# The viewer's toolbar: Export follows Print.
VIEWER_EXPORT = (9000, 30, 1000, 360)

# The demo's staff named in their scripts: what each payslip's PDF must read back.
NAMES = [("chinese", "TAN WEI MING 陈伟明"), ("tamil", "GOPAL A/L SEKAR கோபால் சேகர்")]


def pdf_text(pdf):
    return " ".join(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout.split())


class Road(ReturnRoad):
    command_line = "admin;DEMO;Monthly PaySlip"
    screen_name = "Monthly PaySlip"
    picture_prefix = "payslip-"
    view_report_place = VIEW_REPORT
    exit_place = LAUNCHER_EXIT
    # A listing's name column wraps a long name onto a second line, so there
    # the name reads back word by word rather than in one run.
    name_may_wrap = False

    def walk(self):
        self.start_launcher()
        for label, name in NAMES:
            number, first, last = self.employee_and_month(name)
            self.set_range(label, first, last, number)
            viewer = self.view_report()
            self.picture(f"{label}-viewer")
            self.export_pdf(viewer, label, name)
            self.print_pdf(viewer, label, name)
            self.close_viewer(viewer)
        self.exit_launcher()

    def start_launcher(self):
        self.run = self.install.start(self.session, self.command_line)
        self.screen = self.session.wait_window(self.run.pid)
        self.session.settled(self.screen.wid)
        self.known.append(self.screen.wid)
        require_on_screen(self.session, self.screen)
        self.picture("launcher")

    def employee_and_month(self, name):
        rows = self.install.query(
            "SELECT e.Employee_No, max(p.Pay_Date) FROM Employee e JOIN Payslip p ON p.Employee_No = e.Employee_No "
            "WHERE e.Employee_Name = ? GROUP BY e.Employee_No", name)
        require(len(rows) == 1, f"the demo company has no payslip of {name}")
        number, pay_date = rows[0]
        year, month, day = pay_date[:10].split("-")
        return number, f"01-{month}-{year}", f"{day}-{month}-{year}"

    def enter(self, place, text):
        self.click(self.screen, place)
        self.session.key("End", *["BackSpace"] * 12)
        self.session.type(text)
        self.session.key("Tab")
        self.session.wait_idle("the date to be taken")

    def set_range(self, label, first, last, number):
        self.enter(PAY_DATE_FROM, first)
        self.enter(PAY_DATE_TO, last)
        self.enter(EMPLOYEE_FROM, number)
        self.enter(EMPLOYEE_TO, number)
        self.still_there(f"entering the month and employee {number}")
        self.picture(f"{label}-range")

    def view_report(self):
        self.click(self.screen, self.view_report_place)
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60, exclude=self.known)
        viewer = require_fills_screen(self.session, viewer)
        self.known.append(viewer.wid)
        # The viewer draws its first page once the report is laid out.
        self.session.wait_idle("the first page to be drawn")
        self.still_there("View Report")
        return viewer

    def export_pdf(self, viewer, label, name):
        """Export, the file type list set to its last entry, the PDF document."""
        pdf = os.path.join(self.install.folder, f"{self.picture_prefix}{label}-export.pdf")
        self.click(viewer, VIEWER_EXPORT)
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        self.session.activate(dialog.wid)
        self.session.key("ctrl+a")
        self.session.type(pdf)
        self.session.key("Tab", "End")
        self.picture(f"{label}-export-dialog")
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        wait_for("the exported PDF", lambda: file_complete(pdf), timeout=60)
        self.answer_message(f"{label} exported")
        self.check_pdf(pdf, name, f"{label}-export")
        self.still_there("Export")
        require(self.session.window(viewer.wid) is not None, "the viewer is gone after Export")

    def print_pdf(self, viewer, label, name):
        pdf = os.path.join(self.install.folder, f"{self.picture_prefix}{label}-print.pdf")
        self.print_to_file(viewer, pdf)
        self.check_pdf(pdf, name, f"{label}-print")
        self.still_there("printing")
        require(self.session.window(viewer.wid) is not None, "the viewer is gone after printing")

    def check_pdf(self, pdf, name, picture):
        require(open(pdf, "rb").read(5) == b"%PDF-", f"{pdf} is not a PDF")
        text = pdf_text(pdf)
        read_back = name in text or (self.name_may_wrap and all(word in text for word in name.split()))
        require(read_back, f"{os.path.basename(pdf)} does not read back {name}: {text[:300]}")
        self.step_number += 1
        stem = os.path.join(self.renders, f"{self.picture_prefix}{self.step_number:02d}-{picture}-page")
        subprocess.run(["pdftoppm", "-r", "110", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem], check=True)

    def exit_launcher(self):
        self.click(self.screen, self.exit_place)
        status = self.run.wait_end()
        require(status == 0, f"Exit ended the program with status {status}")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the payslips of names in Han and Tamil hold up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("payslip-road", walk))

"""The monthly tax return's main road walked in a real window session, as a
clerk walks it: start on the demo company, the period and the tax area,
Display (which names an employee of the month whose record gives no tax
area), tick three employees, View Report, print to a PDF file, Disk ->
confirm -> the CP39 file on the desktop; then two of the three left without
a name, Display, tick, Disk -> confirm -> refused naming both, no file;
every message answered, Exit. After each step the program and its screen
must still be there, and what the step made must be right.

    tax_road.py --bin build/bin --renders build/renders/session"""

import contextlib
import glob
import os
import re
import sqlite3
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import require
from xsession import wait_for

# Places on the tax return screen (left, top, width, height in twips).
PAY_PERIOD_ENTRY = (300 + 1300, 220, 1400, 375)
TAX_AREA_ENTRY = (3780 + 900, 220, 1200, 288)
DISPLAY = (6840, 348, 1215, 540)
VIEW_REPORT = (8400, 240, 1455, 612)
DISK = (8400, 900, 1455, 612)
EXIT = (8400, 2280, 1455, 612)
EMPLOYEE_LIST = (240, 3000, 7836, 3132)

# The printed return's Tax Ref. No. column: its left edge from the paper's, in
# millimetres; every text before it on its line ends at least GAP_MM before.
TAX_REF_COLUMN_MM = 15 + 68
GAP_MM = 2.0
POINTS_PER_MM = 72 / 25.4


class Road(ReturnRoad):
    command_line = "admin;DEMO;Monthly TAX Return"
    title = "Monthly Tax Return"
    screen_name = "tax return"
    picture_prefix = "tax-"
    display_button = DISPLAY
    view_report_button = VIEW_REPORT
    exit_button = EXIT
    employee_list = EMPLOYEE_LIST

    def walk(self):
        period, area = self.busiest_month()
        self.give_tax_references(area)
        self.take_an_area_away(period, area)
        self.start()
        self.fill_field(PAY_PERIOD_ENTRY, period)
        self.fill_field(TAX_AREA_ENTRY, area)
        self.display()
        self.answer_message("no tax area named")
        self.tick_three()
        viewer = self.view_report()
        self.print_to_pdf(viewer, period, area)
        self.close_viewer(viewer)
        self.cp39(period, area)
        self.cp39_refused_without_names(period, area)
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

    def give_tax_references(self, area):
        """Every employee of the area holds a tax reference, so that each of
        the three ticked prints one for the column check, whichever three
        the demo's day of writing has listed first (its daily pay day decides
        who is paid in the month)."""
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            db.execute("UPDATE Employee SET Tax_Code = 'SG ' || (80000000000 + rowid) "
                       "WHERE Tax_Area = ? AND trim(ifnull(Tax_Code, '')) = ''", (area,))
            db.commit()

    def take_an_area_away(self, period, area):
        """Two employees of another area with tax deducted in the month lose
        their tax area: one has none, the other his area's code with a
        trailing blank, which the Tax Area list does not offer. No area of
        the list lists them, and Display names both."""
        rows = self.install.query(
            "SELECT e.Employee_No FROM Payslip p JOIN Employee e USING (Employee_No) "
            "WHERE strftime('%m-%Y', p.Pay_Date) = ? AND e.Tax_Area <> ? GROUP BY 1 "
            "HAVING sum(p.TaxAfterZakat + p.CP38) > 0 LIMIT 2", period, area)
        require(len(rows) == 2,
                f"the demo company has no two employees of another area than {area} with tax in {period}")
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            db.execute("UPDATE Employee SET Tax_Area = NULL WHERE Employee_No = ?", (rows[0][0],))
            db.execute("UPDATE Employee SET Tax_Area = Tax_Area || ' ' WHERE Employee_No = ?", (rows[1][0],))
            db.commit()

    def fill_field(self, rect, text):
        self.click(self.screen, rect)
        self.session.key("End", *["BackSpace"] * 10)
        self.session.type(text)
        self.session.key("Tab")
        self.still_there(f"typing {text}")

    def print_to_pdf(self, viewer, period, area):
        pdf = os.path.join(self.install.folder, "tax-return.pdf")
        self.print_to_file(viewer, pdf)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
        printed = wait_for("the print marks of three employees",
                           lambda: (lambda m: m if len(m) == 3 else None)(
                               self.marked("MonthlyTaxReport", period, area)))
        # A long name wraps onto a second line: the numbers say who is printed.
        for number in printed:
            require(f" {number} " in text, f"the printed return lacks {number}")
        require(f"({period})" in text, "the printed return names its month")
        self.check_tax_ref_column_apart(pdf)
        self.still_there("printing")
        self.step_number += 1
        stem = os.path.join(self.renders, f"{self.picture_prefix}{self.step_number:02d}-printed-page")
        subprocess.run(["pdftoppm", "-r", "110", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem], check=True)

    def check_tax_ref_column_apart(self, pdf):
        """On each printed line the name (or whatever stands before the Tax
        Ref. No. column) ends at least 2 mm before the column's first word,
        read from the words' boxes in the PDF."""
        boxes = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"],
                               capture_output=True, text=True).stdout
        words = [(float(x0), float(y0), float(x1), word) for x0, y0, x1, word in
                 re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>',
                            boxes)]
        column = TAX_REF_COLUMN_MM * POINTS_PER_MM
        lines = 0
        for x0, y0, _, word in words:
            if abs(x0 - column) > 0.5:
                continue
            before = [x1 for bx0, by0, x1, _ in words if abs(by0 - y0) < 1.5 and bx0 < column - 0.5]
            if not before:
                continue
            lines += 1
            gap = (x0 - max(before)) / POINTS_PER_MM
            require(gap >= GAP_MM - 0.05, f"the text before {word} ends {gap:.2f} mm before the Tax Ref. No. column")
        require(lines >= 3, f"the printed return shows {lines} lines with a tax reference")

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

    def cp39_refused_without_names(self, period, area):
        """Two of the employees written lose their names: listed anew and
        ticked, they refuse the CP39 file in one message naming both, and no
        file is written."""
        named = self.marked("MonthlyTaxDisk", period, area)[:2]
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            db.execute("UPDATE Employee SET Employee_Name = NULL WHERE Employee_No = ?", (named[0],))
            db.execute("UPDATE Employee SET Employee_Name = '   ' WHERE Employee_No = ?", (named[1],))
            db.commit()
        self.click(self.screen, DISPLAY)
        self.answer_message("no tax area named again")
        self.tick_three()
        before = set(glob.glob(os.path.join(self.install.desktop, "CP39_*.TXT")))
        self.click(self.screen, DISK)
        self.answer_message("cp39 confirmation without names")
        self.answer_message("cp39 refused without names")
        written = set(glob.glob(os.path.join(self.install.desktop, "CP39_*.TXT"))) - before
        require(not written, f"a CP39 file was written of employees without a name: {sorted(written)}")
        self.still_there("CP39 refused")

    def marked(self, table, period, area):
        return sorted(row[0] for row in self.install.query(
            f"SELECT Employee_No FROM {table} WHERE Pay_Period = ? AND Tax_Area = ?", period, area))


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the tax return's road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("tax-road", walk))

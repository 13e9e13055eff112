"""The variance report walked in a real window session, as a clerk walks it:
start on the demo company, click a detail field so that its codes show, set
a condition on it, pick the present period with the period picker (it opens
just under Period From, whole on the screen), Print (both periods' rows are built and the report
opens), print the report to a PDF file (it names the company and the two
periods compared; its first page drawn to a PNG beside the screenshots),
close the report, Exit. After each step the program and its screen
must still be there, and what the step made must be right.

    variance_road.py --bin build/bin --renders build/renders/session"""

import os
import re
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, read_database, walk_road
from screen_check import area_of, pixels, require, require_under_field, twips, wait_changed

# Places on the variance screen (left, top, width, height in twips).
FIELD_LIST = (120, 120, 5040, 7260)
EDITOR = (5280, 5040, 7740, 2340)
SET = (5280 + 4440, 5040 + 270, 900, 345)
PRINT = (10020, 7500, 1335, 495)
EXIT = (11460, 7500, 1335, 495)
# The present Period From box and the "..." beside it (in the selection frame at 5280, 60).
PERIOD_FROM = (5280 + 120 + 1080, 60 + 300, 1200, 315)
PERIOD_FROM_PICKER = (5280 + 120 + 2310, 60 + 300, 420, 315)
# The period picker's March button (in its frame at 60, 0: the third of the first row).
PICKER_MARCH = (60 + 120 + 2 * 1125, 720, 1095, 375)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Monthly Variance Report"
    title = "Employee Variance Report"
    screen_name = "variance"
    picture_prefix = "variance-"
    exit_button = EXIT

    def walk(self):
        self.start()
        self.show_codes()
        self.pick_present_period()
        self.print_report()
        self.exit()

    def show_codes(self):
        area = area_of(*EDITOR)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = FIELD_LIST
        # Rows 2 to 6 are the detail fields (Overtime to Leave Pay): the
        # fourth row's place lies among them whatever the font's height.
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 1800), twips(top) + 20 + 3 * 15 + 7)
        wait_changed(self.session, self.screen, area, before, "the field's codes to show in the editor")
        self.still_there("clicking a detail field")
        self.picture("codes")
        self.click(self.screen, SET)
        self.still_there("Set")

    def pick_present_period(self):
        """The "..." beside Period From opens the period picker on this year;
        its March goes into both boxes of the present period, which the
        printed report names."""
        self.click(self.screen, PERIOD_FROM_PICKER)
        picker = self.session.wait_window(self.run.pid, "Period")
        self.picture("period-picker")
        require_under_field(self.session, self.session.window(picker.wid), self.session.window(self.screen.wid),
                            PERIOD_FROM, "the period picker")
        self.click(picker, PICKER_MARCH)
        self.session.wait_gone(self.run.pid, picker.wid)
        self.still_there("picking March in the period picker")
        self.picture("period-picked")

    def print_report(self):
        viewer = self.view_report()
        temp = os.path.join(self.install.folder, "drives", "c", "BreltPay", "TempData", "Temp.mdb")
        sides = dict(read_database(temp, "SELECT Variance_Side, count(*) FROM Variance_Report GROUP BY Variance_Side"))
        require(sides.get("Previous", 0) > 0, f"the compared month's rows are in the table: {sides}")
        self.check_printed_heading(viewer)
        self.close_viewer(viewer)

    def check_printed_heading(self, viewer):
        pdf = os.path.join(self.install.folder, "variance-print.pdf")
        self.print_to_file(viewer, pdf)
        self.still_there("printing")
        text = " ".join(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout.split())
        company = self.install.query("SELECT Company_Name FROM SA_Company_Profile")[0][0]
        require(f"Company: {company}" in text, f"the printed report does not name {company}: {text[:300]}")
        periods = r"Present period \d\d-\d{4} to \d\d-\d{4}, compared with \d\d-\d{4} to \d\d-\d{4}"
        require(re.search(periods, text), f"the printed report does not say its periods: {text[:300]}")
        year = self.install.today.year
        picked = f"Present period 03-{year} to 03-{year}"
        require(picked in text, f"the printed report does not name the picked month ({picked}): {text[:300]}")
        for choice in ("Pay mode: ", "Business units: ", "Projects: ", "Employees: "):
            require(choice in text, f"the printed report does not name the screen's {choice.rstrip(': ')}: {text[:400]}")
        self.step_number += 1
        stem = os.path.join(self.renders, f"{self.picture_prefix}{self.step_number:02d}-print-page")
        subprocess.run(["pdftoppm", "-r", "110", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem], check=True)

    view_report_button = PRINT


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the variance report's road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("variance-road", walk))

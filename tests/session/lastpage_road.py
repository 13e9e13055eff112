"""The two listings of payslips walked to their last page in a real window
session, as a clerk reads their totals: the "Months Worked Report" for the
demo company's whole last year of pay, and "Return Of Persons Employed" for
its last month with the screen's presets. Each: View Report, the viewer's
last-page button (the page's picture taken), Export as a PDF document. The
PDF's last page must print every total whole and apart from the next (the
Months Worked totals equal to the database's sums) on its line "Total", and
is drawn to a PNG
beside the screenshots, to be looked at.

    lastpage_road.py --bin build/bin --renders build/renders/session"""

import os
import re
import subprocess
import sys

import payslip_road
import session_main
from breltpay import walk_road
from screen_check import file_complete, require
from xsession import wait_for

# The viewer's toolbar: the last-page button is the fourth of the page buttons.
VIEWER_LAST_PAGE = (60 + 3 * 1060, 30, 1000, 360)

# A printed figure, whole: an amount with its thousands grouped and both
# decimals, or a count of hours with the decimals it is stored to.
FIGURE = re.compile(r"^-?\d{1,3}(,\d{3})*\.\d{2,4}$")


def last_page_text(pdf):
    pages = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout)
                .group(1))
    text = subprocess.run(["pdftotext", "-layout", "-f", str(pages), "-l", str(pages), pdf, "-"],
                          capture_output=True, text=True).stdout
    return pages, text


def amount(value):
    return f"{value:,.2f}"


class MonthsWorked(payslip_road.Road):
    command_line = "admin;DEMO;Months Worked Report"
    screen_name = "Months Worked Report"
    picture_prefix = "lastpage-months-"
    view_report_place = (6000 + 120, 280, 1332, 650)
    exit_place = (6000 + 120, 280 + 720, 1332, 650)
    pay_date_from = (2300, 300, 1600, 285)
    pay_date_to = (2300, 700, 1600, 285)

    def walk(self):
        self.start_launcher()
        year = self.install.query("SELECT max(substr(Pay_Date, 1, 4)) FROM Payslip")[0][0]
        self.enter(self.pay_date_from, f"01-01-{year}")
        self.enter(self.pay_date_to, f"31-12-{year}")
        self.still_there("entering the year")
        self.picture("year")
        basic, epf = self.install.query(
            "SELECT round(sum(Basic), 2), round(sum(EESEPF), 2) FROM View_Licensing_Report "
            "WHERE substr(Pay_Date, 1, 4) = ?", year)[0]
        self.read_to_the_end("months-worked", [amount(basic), amount(epf)])
        self.exit_launcher()

    def read_to_the_end(self, label, totals):
        viewer = self.view_report()
        self.picture("first-page")
        self.click(viewer, VIEWER_LAST_PAGE)
        # The viewer lays out the pages it has not laid out yet and draws the last.
        self.session.wait_idle("the last page to be laid out and drawn")
        self.still_there("the last page")
        self.picture("last-page")
        pdf = os.path.join(self.install.folder, f"{self.picture_prefix}export.pdf")
        self.export_last_page(viewer, pdf)
        self.check_totals(pdf, totals)
        self.close_viewer(viewer)

    def export_last_page(self, viewer, pdf):
        self.click(viewer, payslip_road.VIEWER_EXPORT)
        dialog = self.new_window()
        self.session.activate(dialog.wid)
        self.session.key("ctrl+a")
        self.session.type(pdf)
        self.session.key("Tab", "End", "Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        wait_for("the exported PDF", lambda: file_complete(pdf), timeout=120)
        self.answer_written_message()
        self.still_there("Export")

    def answer_written_message(self):
        """The message naming the file written, where the export shows one:
        once the program is done with the export, it is on the screen or
        there is none."""
        self.session.wait_idle("the export to end")
        shown = [w for w in self.session.windows(self.run.pid) if w.wid not in self.known]
        if not shown:
            return
        box = self.session.settled(shown[0].wid)
        self.picture("export-message")
        self.session.activate(box.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, box.wid)

    def check_totals(self, pdf, totals):
        pages, text = last_page_text(pdf)
        lines = [line for line in text.splitlines() if line.strip()]
        # The grand totals stand on the line the word Total begins, under the
        # last row, and on the line under it, where every second total stands.
        starts = [at for at, line in enumerate(lines) if line.split()[0] == "Total"]
        require(starts, f"the last page holds no line of totals: {lines[-3:]!r}")
        total_line = lines[starts[-1]].split()[1:]
        require(total_line and all(FIGURE.match(word) for word in total_line),
                f"a total on the last page is cut or runs into the next: {lines[starts[-1]]!r}")
        under = lines[starts[-1] + 1].split() if starts[-1] + 1 < len(lines) else []
        if under and all(FIGURE.match(word) for word in under):
            total_line += under
        for total in totals:
            require(total in total_line, f"the last page's totals {total_line} lack {total}")
        self.step_number += 1
        stem = os.path.join(self.renders, f"{self.picture_prefix}{self.step_number:02d}-pdf-last-page")
        subprocess.run(["pdftoppm", "-r", "110", "-png", "-singlefile", "-f", str(pages), "-l", str(pages), pdf, stem],
                       check=True)


class PersonsEmployed(MonthsWorked):
    command_line = "admin;DEMO;Return Of Persons Employed"
    screen_name = "Return Of Persons Employed"
    picture_prefix = "lastpage-persons-"
    view_report_place = (6500 + 120, 280, 1332, 650)
    exit_place = (6500 + 120, 280 + 720, 1332, 650)
    pay_month = (2300, 300, 1600, 285)

    def walk(self):
        self.start_launcher()
        last = self.install.query("SELECT max(substr(Pay_Date, 1, 7)) FROM Payslip")[0][0]
        year, month = last.split("-")
        self.enter(self.pay_month, f"{month}-{year}")
        self.still_there("entering the month")
        self.picture("month")
        self.read_to_the_end("persons-employed", [])
        self.exit_launcher()


def walk(session, install, renders):
    walk_road(MonthsWorked, session, install, renders, "the Months Worked Report reads whole to its last page")
    walk_road(PersonsEmployed, session, install, renders, "the Return Of Persons Employed reads whole to its last page")


if __name__ == "__main__":
    sys.exit(session_main.run("lastpage-road", walk))

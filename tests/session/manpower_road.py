"""The "Manpower Position Report" walked in a real window session as a clerk
walks it: the launcher's screen on the demo company's last pay month, View
Report (the viewer's page shows the head counts of the company and its sister
company), Print to a PDF file through the print dialog, then Exit. Both of
the report's tables add up to the people paid in the month, each counted
once whatever his number of payslips; the PDF's first page is drawn to a PNG
beside the screenshots, to be looked at.

Then "Employment Structure and Payroll Cost" on the same month, its pay mode
picked from the drop-down list (the list offers the codes; the last, M, is
picked): the printed page names the pay mode Monthly and counts the
monthly-paid people only, with their basic pay.

    manpower_road.py --bin build/bin --renders build/renders/session"""

import calendar
import configparser
import os
import re
import subprocess
import sys

import payslip_road
import session_main
from breltpay import read_database, walk_road
from screen_check import require

# Places on the launcher's "Manpower Position Report" screen (left, top,
# width, height in twips): its pay dates' entries follow their 2000-twip
# labels at 300 and 900; its button frame stands at 4600, 280.
PAY_DATE_FROM = (2300, 300, 1600, 285)
PAY_DATE_TO = (2300, 900, 1600, 285)
VIEW_REPORT = (4600 + 120, 280, 1332, 650)
LAUNCHER_EXIT = (4600 + 120, 280 + 720, 1332, 650)

# The group's sister company of the demo company, as its data source names it.
SISTER = "KDT_RN_PZ"


class Road(payslip_road.Road):
    command_line = "admin;DEMO;Manpower Position Report"
    screen_name = "Manpower Position Report"
    picture_prefix = "manpower-"
    view_report_place = VIEW_REPORT
    exit_place = LAUNCHER_EXIT

    def walk(self):
        self.start_launcher()
        first, last, paid = self.last_month()
        self.enter(PAY_DATE_FROM, first)
        self.enter(PAY_DATE_TO, last)
        self.still_there("entering the month")
        self.picture("month")
        viewer = self.view_report()
        self.picture("viewer")
        pdf = os.path.join(self.install.folder, "manpower-print.pdf")
        self.print_to_file(viewer, pdf)
        self.check_pdf(pdf, "Manpower Position Report", "print")
        layout = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
        totals = re.findall(r"^\s*Total((?:\s+[\d,]+)+)\s*$", layout, re.MULTILINE)
        require(len(totals) == 2, f"the report prints {len(totals)} totals' lines, not one per table: {totals}")
        for table, line in enumerate(totals, 1):
            people = int(line.split()[-1].replace(",", ""))
            require(people == paid, f"table {table} adds up to {people}, but {paid} people were paid")
        self.close_viewer(viewer)
        self.exit_launcher()

    def last_month(self):
        """The demo company's last pay month, and the people paid in it by the
        company and its sister company."""
        ((last_paid,),) = self.install.query("SELECT max(Pay_Date) FROM Payslip")
        year, month = int(last_paid[:4]), int(last_paid[5:7])
        days = calendar.monthrange(year, month)[1]
        period = (f"{year:04d}-{month:02d}-01", f"{year:04d}-{month:02d}-{days:02d} 99")
        people = "SELECT count(DISTINCT Employee_No) FROM Payslip WHERE Pay_Date BETWEEN ? AND ?"
        ini = configparser.ConfigParser()
        ini.read(self.install.odbc_ini)
        paid = self.install.query(people, *period)[0][0] + read_database(ini[SISTER]["Database"], people, *period)[0][0]
        return f"01-{month:02d}-{year:04d}", f"{days:02d}-{month:02d}-{year:04d}", paid


# Places on the launcher's "Employment Structure and Payroll Cost" screen:
# the pay mode's entry follows its 2000-twip label from 300 at 1500, its
# open button just after the entry; the button frame stands at 6500, 280.
STRUCTURE_PAY_MODE_BUTTON = (3760, 1500, 300, 285)
STRUCTURE_VIEW_REPORT = (6500 + 120, 280, 1332, 650)
STRUCTURE_EXIT = (6500 + 120, 280 + 720, 1332, 650)


class StructureRoad(Road):
    command_line = "admin;DEMO;Employment Structure and Payroll Cost"
    screen_name = "Employment Structure and Payroll Cost"
    picture_prefix = "structure-"
    view_report_place = STRUCTURE_VIEW_REPORT
    exit_place = STRUCTURE_EXIT

    def walk(self):
        self.start_launcher()
        first, last, _ = self.last_month()
        self.enter(PAY_DATE_FROM, first)
        self.enter(PAY_DATE_TO, last)
        self.pick_last_pay_mode()
        viewer = self.view_report()
        self.picture("viewer")
        pdf = os.path.join(self.install.folder, "structure-print.pdf")
        self.print_to_file(viewer, pdf)
        self.check_pdf(pdf, "Employment Structure and Payroll Cost", "print")
        layout = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
        require("Pay mode: Monthly" in layout, f"the page does not name the pay mode picked: {layout[:400]!r}")
        people, basic = self.monthly_paid(first, last)
        totals = re.findall(r"^\s*Total((?:\s+[\d,.]+)+)\s*$", layout, re.MULTILINE)
        require(len(totals) == 1, f"the report prints {len(totals)} totals' lines: {totals}")
        figures = totals[0].split()
        require(figures[5] == f"{people:,}" and figures[6] == f"{basic:,.2f}",
                f"the totals {figures} are not the {people} monthly-paid people and their basic pay {basic:,.2f}")
        self.close_viewer(viewer)
        self.exit_launcher()

    def pick_last_pay_mode(self):
        """Opens the pay mode's list by its button and picks its last row."""
        self.click(self.screen, STRUCTURE_PAY_MODE_BUTTON)
        self.session.wait_idle("the pay mode list to open")
        self.picture("pay-mode-list")
        self.session.key("End", "Return")
        self.session.wait_idle("the pay mode to be picked")
        self.still_there("picking the pay mode")
        self.picture("pay-mode-picked")

    def monthly_paid(self, first, last):
        """The people paid monthly in the month, and their basic pay."""
        day, month, year = first.split("-")
        last_day = last.split("-")[0]
        rows = self.install.query(
            "SELECT count(DISTINCT Employee_No), round(sum(Basic), 2) FROM Payslip WHERE Pay_Mode = 'M' AND "
            "Pay_Date BETWEEN ? AND ?", f"{year}-{month}-{day}", f"{year}-{month}-{last_day} 99")
        return rows[0]


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the manpower position report counts people in a window session")
    walk_road(StructureRoad, session, install, renders,
              "the employment structure counts the pay mode picked from its list in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("manpower-road", walk))

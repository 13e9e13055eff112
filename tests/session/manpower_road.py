"""The "Manpower Position Report" walked in a real window session as a clerk
walks it: the launcher's screen on the demo company's last pay month, View
Report (the viewer's page shows the head counts of the company and its sister
company), Print to a PDF file through the print dialog, then Exit. Both of
the report's tables add up to the people paid in the month, each counted
once whatever his number of payslips; the PDF's first page is drawn to a PNG
beside the screenshots, to be looked at.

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


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the manpower position report counts people in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("manpower-road", walk))

"""A listing of payslips, the "Months Worked Report", walked in a real window
session as a clerk walks it: the launcher's screen on the demo company's
month in which a member of staff named in Tamil was last paid, View Report
(the viewer's page shows the month's rows), Export as a PDF document and
Print to a PDF file through the print dialog, both reading back that name as
it is written, then Exit. The PDFs' first pages are drawn to PNGs beside the
screenshots, to be looked at.

    columns_road.py --bin build/bin --renders build/renders/session"""

import sys

import payslip_road
import session_main
from breltpay import walk_road

# Places on the launcher's "Months Worked Report" screen (left, top, width,
# height in twips): its pay dates' entries follow their 2000-twip labels at
# 300 and 700; its button frame stands at 6000, 280.
PAY_DATE_FROM = (2300, 300, 1600, 285)
PAY_DATE_TO = (2300, 700, 1600, 285)
VIEW_REPORT = (6000 + 120, 280, 1332, 650)
LAUNCHER_EXIT = (6000 + 120, 280 + 720, 1332, 650)

NAME = "GOPAL A/L SEKAR கோபால் சேகர்"


class Road(payslip_road.Road):
    command_line = "admin;DEMO;Months Worked Report"
    screen_name = "Months Worked Report"
    picture_prefix = "columns-"
    view_report_place = VIEW_REPORT
    exit_place = LAUNCHER_EXIT
    name_may_wrap = True

    def walk(self):
        self.start_launcher()
        _, first, last = self.employee_and_month(NAME)
        self.enter(PAY_DATE_FROM, first)
        self.enter(PAY_DATE_TO, last)
        self.still_there("entering the month")
        self.picture("month")
        viewer = self.view_report()
        self.picture("viewer")
        self.export_pdf(viewer, "months-worked", NAME)
        self.print_pdf(viewer, "months-worked", NAME)
        self.close_viewer(viewer)
        self.exit_launcher()


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "a listing of payslips holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("columns-road", walk))

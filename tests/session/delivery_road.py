"""Where the viewer's files and the fixed exports go, walked in a real window
session as a clerk walks them: "Position And Sex Statistics" in the viewer,
Export accepted under the name it proposes (a workbook on the desktop, the
message naming it), Export again under that name (the question comes, No
goes back to the dialog and keeps the first file), Print to a PDF file
accepted as offered (the file lands on the desktop, the message names it);
then "Employee Detail Listing" Export from its launcher (the workbook at its
fixed place on drive C:, the message naming it), and again (No keeps it).

    delivery_road.py --bin build/bin --renders build/renders/session"""

import os
import sys

import payslip_road
import session_main
from breltpay import walk_road
from screen_check import file_complete, require, require_centred, require_on_screen
from xsession import wait_for

TITLE = "Position And Sex Statistics"
# The statistics' launcher: its button frame stands at 5700, 280.
VIEW_REPORT = (5700 + 120, 280, 1332, 650)
LAUNCHER_EXIT = (5700 + 120, 280 + 720, 1332, 650)
# The listing's launcher: Export stands under View Report in the button
# frame at 6500, 280; the listing type is the second drop-down.
LISTING_EXPORT = (6500 + 120, 280 + 720 + 20, 1332, 630)
LISTING_EXIT = (6500 + 120, 280 + 1440, 1332, 630)
LISTING_ENTRY = (1605, 3720, 2640, 255)


class Road(payslip_road.Road):
    command_line = "admin;DEMO;Position And Sex Statistics"
    screen_name = "Position And Sex Statistics"
    picture_prefix = "delivery-"
    view_report_place = VIEW_REPORT
    exit_place = LAUNCHER_EXIT

    def walk(self):
        # The launcher's own dates, today's, as it opens.
        self.start_launcher()
        viewer = self.view_report()
        self.picture("viewer")
        workbook = os.path.join(self.install.desktop, TITLE + ".xls")
        self.export_as_proposed(viewer, workbook)
        self.export_again_refused(viewer, workbook)
        self.print_as_offered(viewer)
        self.close_viewer(viewer)
        self.exit_launcher()
        self.known = []
        self.listing_export()

    # --- the viewer ------------------------------------------------------------

    def told(self, step):
        """A message box came up: seen whole and centred, answered with its
        default button; the box is returned gone."""
        box = self.new_window()
        require_centred(self.session, box)
        self.picture(step)
        self.session.activate(box.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, box.wid)

    def save_dialog(self, picture):
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        self.session.settled(dialog.wid)
        self.picture(picture)
        self.session.activate(dialog.wid)
        return dialog

    def export_as_proposed(self, viewer, workbook):
        self.click(viewer, payslip_road.VIEWER_EXPORT)
        dialog = self.save_dialog("export-dialog")
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        wait_for("the exported workbook on the desktop", lambda: file_complete(workbook), timeout=60)
        self.told("export-named")
        require(open(workbook, "rb").read(4) == b"\xd0\xcf\x11\xe0", "the export is not a workbook")
        self.still_there("Export")

    def export_again_refused(self, viewer, workbook):
        with open(workbook, "r+b") as book:
            book.seek(0, os.SEEK_END)
            book.write(b"first export")
        before = open(workbook, "rb").read()
        self.click(viewer, payslip_road.VIEWER_EXPORT)
        dialog = self.save_dialog("export-again-dialog")
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        # The question, then the dialog again on the name refused.
        self.told("export-again-asks")
        again = self.save_dialog("export-again-back-in-dialog")
        self.session.key("Escape")
        self.session.wait_gone(self.run.pid, again.wid)
        self.session.wait_idle("the refused export to end")
        require(open(workbook, "rb").read() == before, "No replaced the first export")
        self.still_there("Export refused")
        require(self.session.window(viewer.wid) is not None, "the viewer is gone after a refused Export")

    def print_as_offered(self, viewer):
        pdf = os.path.join(self.install.desktop, TITLE + ".pdf")
        self.click(viewer, self.viewer_print)
        dialog = self.new_window()
        require_on_screen(self.session, dialog)
        self.session.settled(dialog.wid)
        self.picture("print-dialog")
        self.session.activate(dialog.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, dialog.wid)
        wait_for("the printed PDF on the desktop", lambda: file_complete(pdf), timeout=60)
        self.told("print-named")
        require(open(pdf, "rb").read(5) == b"%PDF-", "the printed file is not a PDF")
        self.still_there("printing")

    # --- the employee detail listing's export ------------------------------------

    def listing_export(self):
        self.screen_name = "Employee Detail Listing"
        self.command_line = "admin;DEMO;Employee Detail Listing"
        self.start_launcher()
        self.click(self.screen, LISTING_ENTRY)
        self.session.key("ctrl+a")
        self.session.type("Employee Listing")
        self.session.key("Tab")
        self.session.wait_idle("the listing to be chosen")
        workbook = os.path.join(self.install.folder, "drives", "c", "EmployeeDetails.xls")
        self.click(self.screen, LISTING_EXPORT)
        wait_for("the employee details workbook", lambda: file_complete(workbook), timeout=60)
        self.told("listing-export-named")
        require(open(workbook, "rb").read(4) == b"\xd0\xcf\x11\xe0", "EmployeeDetails.xls is not a workbook")
        self.still_there("the listing's Export")

        before = open(workbook, "rb").read()
        self.click(self.screen, LISTING_EXPORT)
        self.told("listing-export-again-asks")
        self.session.wait_idle("the refused export to end")
        require(open(workbook, "rb").read() == before, "No replaced the first employee details workbook")
        self.still_there("the listing's Export refused")
        self.exit_place = LISTING_EXIT
        self.exit_launcher()


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the viewer's files and the fixed exports say where they went")


if __name__ == "__main__":
    sys.exit(session_main.run("delivery-road", walk))

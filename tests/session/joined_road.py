"""The date joined/ceased report's road walked in a real window session, as a
clerk walks it: start on "Employee Detail Listing", choose the listing
"Date Joined/Ceased Report" for this month, View Report, the month's screen
over the launcher, another month typed into its Month box, Process of that month, sort by employee number, Preview and close the
report, Exit back to the launcher, Exit. After each step the program and its
windows must still be there, and what the step made must be right.

    joined_road.py --bin build/bin --renders build/renders/session"""

import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, pixels, require, require_centred, require_on_screen, wait_changed
from xsession import wait_for

# Places on the launcher (left, top, width, height in twips): its button
# frame stands at 6500, 280; the listing type is the second drop-down.
VIEW_REPORT = (6500 + 120, 280 + 20, 1332, 630)
LAUNCHER_EXIT = (6500 + 120, 280 + 1440, 1332, 630)
REPORT_ENTRY = (1605, 3720, 2640, 255)

# Places on the date joined/ceased screen.
MONTH = (1200, 240, 1332, 288)
PROCESS = (9240, 156, 1812, 612)
EMPLOYEE_LIST = (240, 840, 10932, 5052)
SORT_BY_NUMBER = (240 + 600, 6000 + 360, 1572, 192)
PREVIEW = (240 + 5400, 6000 + 240, 1452, 492)
SCREEN_EXIT = (9480, 6120, 1572, 612)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Employee Detail Listing"
    title = "Date Joined/Ceased Report"
    screen_name = "date joined/ceased"
    picture_prefix = "joined-"

    def walk(self):
        self.month = self.install.today.strftime("%m-%Y")
        self.start_launcher()
        self.choose_listing()
        self.open_screen()
        self.type_month()
        self.process()
        self.preview_by_number()
        self.exit_screen()
        self.exit_launcher()

    def start_launcher(self):
        self.run = self.install.start(self.session, self.command_line)
        self.launcher = self.session.wait_window(self.run.pid)
        self.session.settled(self.launcher.wid)
        self.known.append(self.launcher.wid)
        require_on_screen(self.session, self.launcher)
        self.picture("launcher")

    def choose_listing(self):
        self.click(self.launcher, REPORT_ENTRY)
        self.session.key("ctrl+a")
        self.session.type("Date Joined/Ceased Report")
        self.session.key("Tab")
        self.session.wait_idle("the listing to be chosen")
        self.run.require_alive("choosing the listing")
        self.picture("listing-chosen")

    def open_screen(self):
        self.click(self.launcher, VIEW_REPORT)
        self.screen = self.session.wait_window(self.run.pid, self.title, timeout=60)
        self.known.append(self.screen.wid)
        require_centred(self.session, self.screen)
        self.still_there("View Report")
        self.picture("screen-opened")

    def type_month(self):
        """The clerk's month, not the launcher's, is the one processed: the
        month other than this one in which most joined or left."""
        launcher_month = self.month
        months = self.install.query(
            "SELECT m, count(*) FROM (SELECT substr(Commencing_Date, 4) AS m FROM Employee "
            "UNION ALL SELECT substr(Terminate_Date, 4) FROM Employee WHERE Terminate_Date <> '') "
            "WHERE m <> ? GROUP BY m ORDER BY count(*) DESC, m", launcher_month)
        require(months, "the demo company has nobody who joined or left in another month")
        self.month = months[0][0]
        self.launcher_rows = self.install.query(
            "SELECT count(*) FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = ?", launcher_month)[0][0]
        self.launcher_month = launcher_month
        self.click(self.screen, MONTH)
        self.session.type(self.month)
        self.session.key("Tab")
        self.session.wait_idle("the month to be taken")
        self.still_there("typing the month")
        self.picture("month-typed")

    def process(self):
        movers = self.install.query(
            "SELECT count(*) FROM Employee WHERE substr(Commencing_Date, 4) = ? OR substr(Terminate_Date, 4) = ?",
            self.month, self.month)[0][0]
        require(movers > 0, f"the demo company has nobody who joined or left in {self.month}")
        area = area_of(*EMPLOYEE_LIST)
        empty = pixels(self.session, self.screen, area)
        self.click(self.screen, PROCESS)
        stored = wait_for("the month's rows", lambda: self.install.query(
            "SELECT count(*) FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = ?", self.month)[0][0] or None)
        require(stored == movers, f"{stored} rows stored for the {movers} who joined or left in {self.month}")
        untouched = self.install.query(
            "SELECT count(*) FROM tblTemp_Date_Joined_Ceased_Report WHERE GetMonth = ?", self.launcher_month)[0][0]
        require(untouched == self.launcher_rows, f"the launcher's month {self.launcher_month} was processed too")
        wait_changed(self.session, self.screen, area, empty, "the list to fill")
        self.still_there("Process")
        self.picture("processed")

    def preview_by_number(self):
        self.click(self.screen, SORT_BY_NUMBER)
        self.click(self.screen, PREVIEW)
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60, exclude=self.known)
        require_on_screen(self.session, viewer)
        self.run.require_alive("Preview")
        self.picture("preview")
        self.session.close_with_alt_f4(self.run.pid, viewer.wid)
        self.still_there("closing the preview")

    def exit_screen(self):
        self.click(self.screen, SCREEN_EXIT)
        self.session.wait_gone(self.run.pid, self.screen.wid)
        self.run.require_alive("Exit on the date joined/ceased screen")
        require(self.session.window(self.launcher.wid).viewable, "the launcher stays after its listing's screen")
        self.picture("back-on-the-launcher")

    def exit_launcher(self):
        self.click(self.launcher, LAUNCHER_EXIT)
        self.leaves_at_once(self.launcher, "Exit on the launcher")
        status = self.run.wait_end()
        require(status == 0, f"Exit ended the program with status {status}")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the date joined/ceased road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("joined-road", walk))

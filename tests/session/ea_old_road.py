"""The older EA statement screen walked in a real window session. Nothing in
the program opens it: the program is started by breltpay-screen-host, which
has the launcher's EA/EC Form button list the year's statements on the
current screen and opens the older screen on that year and list. Then, as
a clerk walks it: a row clicked, Print and the viewer on the EA statements,
the viewer closed, Cancel (the launcher stays), Exit on the launcher. After
each step the program and its windows must still be there, and what the
step made must be right.

    ea_old_road.py --bin build/bin --renders build/renders/session"""

import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, pixels, require, require_on_screen, wait_changed

# Places on the launcher (left, top, width, height in twips): its Exit stands
# below the EA/EC Form button in the button frame at 5500, 280.
LAUNCHER_EXIT = (5500 + 120, 280 + 880, 1332, 650)

# Places on the older statement screen.
STATEMENT_LIST = (120, 480, 11025, 1800)
FIRST_ROW = (1000, 480 + 300, 2000, 240)
TAB_PANEL = (240, 2760, 10785, 4920)
PRINT = (7200, 7920, 1215, 375)
CANCEL = (9930, 7920, 1215, 375)


class Road(ReturnRoad):
    command_line = "admin;DEMO;EA/EC Form"
    title = "EA Form"
    screen_name = "older statement"
    picture_prefix = "ea-old-"

    def walk(self):
        self.start()
        self.load_first_row()
        viewer = self.print_statements()
        self.close_viewer(viewer)
        self.picture("viewer-closed")
        self.cancel()
        self.exit_launcher()

    def start(self):
        self.run = self.install.start(self.session, self.command_line, "breltpay-screen-host", "old-ea")
        self.screen = self.session.wait_window(self.run.pid, self.title, timeout=60)
        self.launcher = self.session.wait_window(self.run.pid, exclude=[self.screen.wid], timeout=10)
        self.known.extend([self.screen.wid, self.launcher.wid])
        require_on_screen(self.session, self.screen)
        shown = self.session.windows(self.run.pid)
        require(len(shown) == 2, f"the launcher and the older screen alone show: {[w.name for w in shown]}")
        self.picture("started")

    def load_first_row(self):
        area = area_of(*TAB_PANEL)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, FIRST_ROW)
        wait_changed(self.session, self.screen, area, before, "the statement to show")
        self.still_there("clicking the first row")
        self.picture("row-clicked")

    def print_statements(self):
        self.click(self.screen, PRINT)
        viewer = self.new_window(timeout=60)
        require(viewer.name == "Report", f"Print opened {viewer.name!r}, not the viewer")
        require_on_screen(self.session, viewer)
        self.known.append(viewer.wid)
        self.still_there("Print")
        self.picture("viewer")
        return viewer

    def cancel(self):
        self.click(self.screen, CANCEL)
        self.session.wait_gone(self.run.pid, self.screen.wid)
        self.run.require_alive("Cancel on the older screen")
        require(self.session.window(self.launcher.wid).viewable, "the launcher stays after the older screen")

    def exit_launcher(self):
        self.click(self.launcher, LAUNCHER_EXIT)
        status = self.run.wait_end()
        require(status == 0, f"Exit ended the program with status {status}")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the older statement screen's road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("ea-old-road", walk))

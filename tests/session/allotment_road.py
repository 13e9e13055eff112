"""The home allotment screen's main road walked in a real window session, as
a clerk walks it: start on the demo company, open the search panel, View the
month's batches, load the month's batch, view the Maybank report, write the
Maybank diskette file and the online file (every message answered, each
completion naming the file written with its full path, which is there), a
second diskette file the same day (the clerk is asked before the first is
replaced, and Enter keeps it), Cancel. After each step the program and its
screen must still be there, and what the step made must be right.

    allotment_road.py --bin build/bin --renders build/renders/session"""

import glob
import os
import sys
import time

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, pixels, require, twips, wait_changed
from xsession import wait_for

# Places on the home allotment screen (left, top, width, height in twips).
SEARCH = (4380, 105, 375, 345)
VIEW = (5500, 555 + 270, 1100, 375)
SEARCH_LIST = (120, 555 + 780, 10920, 2700)
LINES = (120, 3000, 11160, 3840)
PRINT = (120, 7440, 1335, 495)
DISK = (1560, 7440, 1335, 495)
ONLINE = (3000, 7440, 1700, 495)
CANCEL = (9945, 7440, 1335, 495)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Home Allotment"
    title = "Home allotment"
    screen_name = "home allotment"
    picture_prefix = "allotment-"
    exit_button = CANCEL

    def walk(self):
        reference = self.months_batch()
        self.start()
        self.search()
        self.load(reference)
        viewer = self.maybank_report()
        self.close_viewer(viewer)
        diskette = self.bank_file(DISK, "a", "ADV_????????.TXT", b"H   10 ", "diskette")
        self.bank_file(ONLINE, "c", "ADV_??????????????.TXT", b"H", "online")
        self.second_diskette(diskette)
        self.exit()

    def months_batch(self):
        rows = self.install.query(
            "SELECT Reference_No FROM Home_Allotment WHERE Reference_No LIKE 'HOME/%' ORDER BY Reference_No DESC LIMIT 1")
        require(rows, "the demo company has no home allotment batch of the month")
        return rows[0][0]

    def search(self):
        self.click(self.screen, SEARCH)
        area = area_of(*SEARCH_LIST)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, VIEW)
        wait_changed(self.session, self.screen, area, before, "the month's batches to be listed")
        self.still_there("View")
        self.picture("search")

    def load(self, reference):
        area = area_of(*LINES)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = SEARCH_LIST
        # The first batch listed is the month's only one.
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 900), twips(top + 330))
        wait_changed(self.session, self.screen, area, before, f"the lines of {reference} to be listed")
        self.still_there("loading the batch")
        self.picture("loaded")

    def maybank_report(self):
        self.click(self.screen, PRINT)
        # The pop-up menu holds the keyboard: its first item is the Maybank
        # report.
        time.sleep(1)
        self.session.key("Down", "Return")
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60)
        self.known.append(viewer.wid)
        self.still_there("the Maybank report")
        self.picture("maybank-report")
        return viewer

    def bank_file(self, button, drive, pattern, header, name):
        folder = os.path.join(self.install.folder, "drives", drive)
        before = set(glob.glob(os.path.join(folder, pattern)))
        self.click(self.screen, button)
        self.answer_message(f"{name} confirmation")
        # The message names the file's full path on this machine (its picture).
        self.answer_message(f"{name} completed")
        written = wait_for(f"the {name} file", lambda: set(glob.glob(os.path.join(folder, pattern))) - before or None)
        path = written.pop()
        data = open(path, "rb").read()
        lines = data.split(b"\r\n")
        require(lines[-1] == b"" and b"\n" not in data.replace(b"\r\n", b""), f"the {name} file's lines end in CR LF")
        require(lines[0].startswith(header), f"the {name} file begins with its header: {lines[0][:20]!r}")
        require(lines[-2].startswith(b"T"), f"the {name} file ends with its trailer: {lines[-2][:20]!r}")
        self.still_there(f"the {name} file")
        return path

    def second_diskette(self, path):
        """The day's diskette file is there: Disk asks before replacing it,
        naming it, and Enter (No) keeps it as it was."""
        kept = open(path, "rb").read()
        self.click(self.screen, DISK)
        self.answer_message("second diskette confirmation")
        # The question names the file; Enter answers No.
        self.answer_message("replace the day's diskette file")
        time.sleep(1)
        require(len(self.session.windows(self.run.pid)) == 1, "nothing more is asked once the file is kept")
        require(open(path, "rb").read() == kept, "the day's first diskette file is kept")
        self.still_there("keeping the day's diskette file")
        self.picture("diskette-kept")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the home allotment road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("allotment-road", walk))

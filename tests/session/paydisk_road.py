"""The payment-to-disk screen walked in a real window session. Its only
opener is the launcher's "To Disk" item, on a pop-up menu of a hidden
button: the program is started by breltpay-screen-host, which chooses that
item once the start-up has run. Then, as a clerk walks it: the first
payment clicked and then unchosen by a Ctrl+click on it (the boxes empty and
Update is off, and stores nothing), a remark on the first payment, its Disk Amount set to 0.00 to hold it back, and Update,
Print and the report, Confirm and the payment data file on drive A (every
message answered), Cancel. After each step the
program and its screen must still be there, and what the step made must be
right.

    paydisk_road.py --bin build/bin --renders build/renders/session"""

import os
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, pixels, require, require_on_screen, twips, wait_changed
from xsession import wait_for

# Places on the payment-to-disk screen (left, top, width, height in twips).
REMARK = (1080, 1020, 4800, 315)
DISK_AMOUNT = (7040, 1020, 1200, 315)
UPDATE = (8400, 990, 1095, 375)
# The boxes over the list and their Update button.
ENTRY = (240, 960, 9300, 440)
PAYMENTS = (240, 1500, 10785, 4350)
PRINT = (240, 6480, 1215, 420)
CONFIRM = (8400, 6480, 1215, 420)
CANCEL = (9720, 6480, 1215, 420)
REMARK_TEXT = "PAID WITH BONUS"


class Road(ReturnRoad):
    command_line = "admin;DEMO;Bank Listing (Monthly)"
    title = "Payment To Disk"
    screen_name = "payment-to-disk"
    picture_prefix = "paydisk-"

    def walk(self):
        self.start()
        self.ctrl_click_unchooses()
        self.remark_first_payment()
        viewer = self.print_report()
        self.close_viewer(viewer)
        self.payment_data_file()
        self.cancel()

    def start(self):
        self.run = self.install.start(self.session, self.command_line, "breltpay-screen-host", "to-disk")
        self.screen = self.session.wait_window(self.run.pid, self.title, timeout=60)
        self.known.extend(w.wid for w in self.session.windows(self.run.pid))
        # Its place is left to the window manager; it must be on the screen whole.
        require_on_screen(self.session, self.screen)
        rows = self.install.query("SELECT COUNT(*) FROM Payment_To_Disk")
        require(rows[0][0] > 0, "the screen stored no payment rows as it loaded")
        self.picture("started")

    def click_first_payment(self, hold=None):
        left, top, _, _ = PAYMENTS
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 1500), twips(top + 390), hold=hold)

    def ctrl_click_unchooses(self):
        """The first payment clicked fills the boxes and turns Update on; a
        Ctrl+click on it leaves no payment chosen: the boxes are as they
        opened, Update is off again, and clicking it stores nothing."""
        entry = area_of(*ENTRY)
        # As the screen opens no payment is chosen; the keyboard is in the
        # payment date, above the boxes.
        empty = pixels(self.session, self.screen, entry)
        stored = self.install.query("SELECT * FROM Payment_To_Disk ORDER BY 1, 2, 3")
        self.click_first_payment()
        wait_changed(self.session, self.screen, entry, empty, "the first payment to be shown for Update")
        self.picture("first-payment-chosen")
        self.click_first_payment(hold="ctrl")
        wait_for("the boxes to empty and Update to turn off once the payment is Ctrl+clicked",
                 lambda: pixels(self.session, self.screen, entry) == empty, 30)
        self.still_there("Ctrl+click")
        self.picture("first-payment-ctrl-clicked")
        self.click(self.screen, UPDATE)
        self.session.wait_idle("a click on Update while it is off")
        require(len(self.session.windows(self.run.pid)) == len(self.known),
                "Update while it is off asks nothing")
        require(self.install.query("SELECT * FROM Payment_To_Disk ORDER BY 1, 2, 3") == stored,
                "Update while it is off stores nothing")

    def remark_first_payment(self):
        self.click_first_payment()
        self.click(self.screen, REMARK)
        self.session.key("ctrl+a")
        self.session.type(REMARK_TEXT)
        self.click(self.screen, DISK_AMOUNT)
        self.session.key("ctrl+a")
        self.session.type("0.00")
        area = area_of(*PAYMENTS)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, UPDATE)
        wait_for("the remark and the payment held back to be stored", lambda: self.install.query(
            "SELECT COUNT(*) FROM Payment_To_Disk WHERE Remark = ? AND Amount = 0", REMARK_TEXT)[0][0] == 1 or None)
        wait_changed(self.session, self.screen, area, before, "the remark to show in the list")
        self.still_there("Update")
        self.picture("remark-updated")

    def print_report(self):
        self.click(self.screen, PRINT)
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60)
        self.known.append(viewer.wid)
        self.still_there("Print")
        self.picture("report")
        return viewer

    def payment_data_file(self):
        path = os.path.join(self.install.folder, "drives", "a", "DATAFILE")
        self.click(self.screen, CONFIRM)
        self.answer_message("confirmation")
        self.answer_message("completed")
        wait_for("the payment data file", lambda: os.path.exists(path) or None)
        data = open(path, "rb").read()
        require(len(data) > 0, "the payment data file holds the payments")
        self.still_there("the payment data file")

    def cancel(self):
        self.click(self.screen, CANCEL)
        self.session.wait_gone(self.run.pid, self.screen.wid)
        self.run.require_alive("Cancel")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the payment-to-disk road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("paydisk-road", walk))

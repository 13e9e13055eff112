"""The payment listing's main road walked in a real window session, as a
clerk walks it: start on the demo company, find the saved listing of the
month, open its print screen, print bank listing B, choose the bank pay type
and write the Maybank file (every message answered), Cancel, Exit. After each
step the program and its screens must still be there, and what the step made
must be right.

    listing_road.py --bin build/bin --renders build/renders/session"""

import glob
import os
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, centre, pixels, require, twips, wait_changed
from xsession import wait_for

# Places on the payment listing screen (left, top, width, height in twips).
SEARCH = (4240, 340, 400, 300)
LINES = (360, 2880, 10755, 4575)
PRINT = (5160, 8040, 1335, 420)
EXIT = (9720, 8040, 1335, 420)
# On the search window: the list inside its frame.
SEARCH_LIST = (240, 300, 10920, 5220)
# On the print screen.
PAY_TYPE = (1440, 2190, 3495, 315)
PRINT_LINES = (240, 3480, 11415, 3975)
PRINT_PRINT = (10320, 240, 1335, 495)
PRINT_DISK = (10320, 840, 1335, 495)
PRINT_CANCEL = (10320, 1440, 1335, 495)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Bank Listing (Monthly)"
    title = "Payment Listing"
    screen_name = "payment listing"
    picture_prefix = "listing-"
    exit_button = EXIT

    def walk(self):
        reference, lines = self.saved_listing()
        self.start()
        self.find(reference)
        printing = self.print_screen(lines)
        viewer = self.bank_listing_b(printing)
        self.close_viewer(viewer)
        self.maybank_file(printing)
        self.cancel(printing)
        self.exit()

    def saved_listing(self):
        rows = self.install.query(
            "SELECT h.Payment_Ref_No, count(*) FROM tblPayment_Listing_Header h "
            "JOIN tblPayment_Listing_Details d ON d.Payment_Ref_No = h.Payment_Ref_No "
            "GROUP BY h.Payment_Ref_No ORDER BY h.Payment_Ref_No DESC LIMIT 1")
        require(rows, "the demo company has no saved payment listing")
        return rows[0]

    def find(self, reference):
        self.click(self.screen, SEARCH)
        search = self.new_window()
        self.known.append(search.wid)
        self.picture("search")
        area = area_of(*LINES)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = SEARCH_LIST
        # The newest listing is listed first.
        self.session.activate(search.wid)
        self.session.double_click(search.wid, twips(left + 900), twips(top + 390))
        self.session.wait_gone(self.run.pid, search.wid)
        self.known.remove(search.wid)
        wait_changed(self.session, self.screen, area, before, f"the lines of {reference} to be listed")
        self.still_there("choosing the saved listing")
        self.picture("loaded")

    def print_screen(self, lines):
        self.click(self.screen, PRINT)
        printing = self.new_window()
        self.known.append(printing.wid)
        require(self.session.window(printing.wid).viewable, "the print screen shows")
        self.still_there("Print")
        self.picture("print-screen")
        return printing

    def bank_listing_b(self, printing):
        self.click(printing, PRINT_PRINT)
        # The pop-up menu holds the keyboard: layout B is its second item.
        self.session.wait_idle("the pop-up menu to open")
        self.session.key("Down", "Down", "Return")
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60)
        self.known.append(viewer.wid)
        self.still_there("bank listing B")
        self.picture("bank-listing-b")
        return viewer

    def maybank_file(self, printing):
        # The pay types are listed by name: "BANK (2)" comes first.
        self.click(printing, PAY_TYPE)
        self.session.key("Down")
        self.session.wait_idle("the pay type to be chosen")
        self.picture("bank-pay-type")
        before = set(glob.glob(os.path.join(self.install.desktop, "RC_Payment_SP_*.TXT")))
        self.click(printing, PRINT_DISK)
        # The bank menu: Maybank is its second item.
        self.session.wait_idle("the bank menu to open")
        self.session.key("Down", "Down", "Return")
        self.answer_message("maybank confirmation")
        self.answer_message("maybank written")
        written = wait_for("the Maybank file", lambda: set(
            glob.glob(os.path.join(self.install.desktop, "RC_Payment_SP_*.TXT"))) - before or None, timeout=60)
        data = open(written.pop(), "rb").read()
        records = data.split(b"\r\n")
        require(records[-1] == b"" and b"\n" not in data.replace(b"\r\n", b""), "the Maybank file's lines end in CR LF")
        require(len(records) > 3, f"the Maybank file holds payments: {len(records) - 1} lines")
        self.still_there("the Maybank file")

    def cancel(self, printing):
        self.click(printing, PRINT_CANCEL)
        self.session.wait_gone(self.run.pid, printing.wid)
        self.known.remove(printing.wid)
        self.still_there("Cancel on the print screen")
        self.picture("back-to-listing")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the payment listing road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("listing-road", walk))

"""The home allotment screen's road to an older batch's diskette file, walked
in a real window session as a clerk walks it: start on the demo company, open
the search panel, widen its payment dates to every batch, View, load the
oldest batch listed (one of the months before), write its Maybank diskette
file, Cancel. The file holds one credit record for each of the batch's lines
of employees banking with Maybank, each account whole in its field.

    allotment_older_road.py --bin build/bin --renders build/renders/session"""

import glob
import os
import sys

import session_main
from allotment_road import DISK, SEARCH, SEARCH_LIST, VIEW, Road
from breltpay import walk_road
from screen_check import area_of, pixels, require, wait_changed
from xsession import wait_for

# The search panel's first payment date (left, top, width, height in twips).
DATE_FROM = (120 + 1850, 555 + 300, 1400, 315)


class OlderRoad(Road):
    picture_prefix = "allotment-older-"

    def walk(self):
        reference = self.oldest_batch()
        self.start()
        self.search_every_batch()
        self.load(reference)
        self.older_diskette(reference)
        self.exit()

    def oldest_batch(self):
        rows = self.install.query(
            "SELECT Reference_No FROM Home_Allotment GROUP BY Reference_No "
            "ORDER BY substr(Payment_Date, 7, 4) || substr(Payment_Date, 4, 2) || substr(Payment_Date, 1, 2) "
            "LIMIT 1")
        require(rows and not rows[0][0].startswith("HOME/"), "the demo company has no batch of an earlier month")
        return rows[0][0]

    def search_every_batch(self):
        self.click(self.screen, SEARCH)
        self.session.wait_idle("the search to show")
        self.click(self.screen, DATE_FROM)
        self.session.key("End", "shift+Home")
        self.session.type("01-01-2000")
        self.session.key("Tab")
        area = area_of(*SEARCH_LIST)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, VIEW)
        wait_changed(self.session, self.screen, area, before, "every batch to be listed")
        self.still_there("View")
        self.picture("every-batch")

    def maybank_lines(self, reference):
        return self.install.query(
            "SELECT h.Ac_No FROM Home_Allotment h JOIN Employee e USING (Employee_No) JOIN Bank b "
            "ON b.Bank_Code = e.Bank WHERE h.Reference_No = ? AND (b.Description LIKE '%MAYBANK%' OR "
            "b.Description LIKE '%MALAYAN%')", reference)

    def older_diskette(self, reference):
        accounts = [row[0] for row in self.maybank_lines(reference)]
        require(accounts, f"the batch {reference} has lines of employees banking with Maybank")
        folder = os.path.join(self.install.folder, "drives", "a")
        before = set(glob.glob(os.path.join(folder, "ADV_????????.TXT")))
        self.click(self.screen, DISK)
        self.answer_message("older diskette confirmation")
        self.answer_message("older diskette completed")
        written = wait_for("the older batch's diskette file",
                           lambda: set(glob.glob(os.path.join(folder, "ADV_????????.TXT"))) - before or None)
        data = open(written.pop(), "rb").read()
        records = data.split(b"\r\n")[:-1]
        require(records[0].startswith(b"H   10 "), f"the diskette file begins with its header: {records[0][:20]!r}")
        credits = [r for r in records if r.startswith(b"D      C")]
        require(len(credits) == len(accounts),
                f"the diskette file holds {len(credits)} credit records for the batch's {len(accounts)} Maybank lines")
        written_accounts = sorted(r[19:31].decode().rstrip() for r in credits)
        require(written_accounts == sorted(accounts), f"the accounts are written whole: {written_accounts}")
        self.still_there("the older batch's diskette file")
        self.picture("older-diskette-written")


def walk(session, install, renders):
    walk_road(OlderRoad, session, install, renders, "the older home allotment batch makes its diskette file")


if __name__ == "__main__":
    sys.exit(session_main.run("allotment-older-road", walk))

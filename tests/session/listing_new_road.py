"""A new payment listing walked in a real window session, as a clerk walks
it: start "Bank Listing (Monthly)" on the demo company (its hidden launcher
holds this month), New, the last month's batch and pay dates typed, Process
Payment, Save, Print, the bank listing printed to a PDF, which must show that
listing's pay dates, lines and total; then the RHB BulkPay pay date prompt
left by Esc and by Cancel, and an impossible date refused and emptied from
its box, with no file written and no running number used. Exit.

    listing_new_road.py --bin build/bin --renders build/renders/session"""

import calendar
import glob
import os
import re
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, pixels, require, wait_changed
from xsession import wait_for

# Places on the payment listing screen (left, top, width, height in twips).
DESCRIPTION = (1800, 840, 6375, 285)
PAY_DATE_FROM = (1800, 1320, 1455, 285)
PAY_DATE_TO = (4080, 1320, 1455, 285)
BATCH = (1800, 1800, 3000, 315)
PROCESS = (9240, 1920, 1815, 735)
LINES = (360, 2880, 10755, 4575)
NEW = (360, 8040, 1335, 420)
SAVE = (1680, 8040, 1335, 420)
PRINT = (5160, 8040, 1335, 420)
EXIT = (9720, 8040, 1335, 420)
# On the print screen.
PRINT_PRINT = (10320, 240, 1335, 495)
PRINT_DISK = (10320, 840, 1335, 495)
PRINT_CANCEL = (10320, 1440, 1335, 495)
# On the RHB pay date prompt: its buttons sit in a frame at (120, 60).
PAY_DATE_BOX = (120 + 960, 60 + 780, 1935, 405)
PAY_DATE_CONFIRM = (120 + 480, 60 + 1380, 1335, 495)
PAY_DATE_CANCEL = (120 + 2040, 60 + 1380, 1335, 495)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Bank Listing (Monthly)"
    title = "Payment Listing"
    screen_name = "payment listing"
    picture_prefix = "listing-new-"
    exit_button = EXIT

    def walk(self):
        batch, date_from, date_to = self.last_batch()
        self.start()
        # The hidden launcher holds this month; the listing is of another.
        this_month = self.install.today.strftime("%m-%Y")
        require(this_month != date_from[3:], f"the listing's month {date_from[3:]} must not be this month")
        self.new_listing(batch, date_from, date_to)
        reference = self.save()
        printing = self.print_screen()
        viewer = self.bank_listing(printing)
        self.check_printed(viewer, reference, date_from, date_to)
        self.close_viewer(viewer)
        self.rhb_pay_date(printing)
        self.click(printing, PRINT_CANCEL)
        self.session.wait_gone(self.run.pid, printing.wid)
        self.known.remove(printing.wid)
        self.exit()

    def last_batch(self):
        """The latest monthly batch paid before this month, and its month's
        first and last days."""
        rows = self.install.query(
            "SELECT Batch, substr(min(Pay_Date), 1, 7) FROM Payslip WHERE Pay_Mode = 'M' "
            "AND substr(Pay_Date, 1, 7) < ? GROUP BY Batch ORDER BY 2 DESC LIMIT 1", self.install.today.strftime("%Y-%m"))
        require(rows, "the demo company has no monthly batch before this month")
        batch, month = rows[0]
        year, number = int(month[:4]), int(month[5:7])
        last = calendar.monthrange(year, number)[1]
        return batch, f"01-{number:02d}-{year}", f"{last:02d}-{number:02d}-{year}"

    def type_field(self, rect, text):
        self.click(self.screen, rect)
        self.session.key("End", "shift+Home", "BackSpace")
        self.session.type(text)
        self.session.key("Tab")

    def new_listing(self, batch, date_from, date_to):
        self.click(self.screen, NEW)
        self.type_field(DESCRIPTION, "NEW LISTING OF THE LAST MONTH")
        self.type_field(PAY_DATE_FROM, date_from)
        self.type_field(PAY_DATE_TO, date_to)
        self.type_field(BATCH, batch)
        self.still_there("typing the new listing's fields")
        self.picture("typed")
        area = area_of(*LINES)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, PROCESS)
        self.answer_message("process completed")
        wait_changed(self.session, self.screen, area, before, "the computed lines to be listed")
        self.picture("processed")

    def save(self):
        before = {row[0] for row in self.install.query("SELECT Payment_Ref_No FROM tblPayment_Listing_Header")}
        self.click(self.screen, SAVE)
        self.answer_message("save question")
        added = wait_for("the saved listing", lambda: {row[0] for row in self.install.query(
            "SELECT Payment_Ref_No FROM tblPayment_Listing_Header")} - before or None)
        require(len(added) == 1, f"one listing is saved: {added}")
        self.picture("saved")
        return added.pop()

    def print_screen(self):
        self.click(self.screen, PRINT)
        printing = self.new_window()
        self.known.append(printing.wid)
        self.still_there("Print")
        self.picture("print-screen")
        return printing

    def bank_listing(self, printing):
        # The demo keeps time-sheet rate formulas: Print prints the layout of
        # the pay type at once, layout B for every pay type but cash.
        self.click(printing, PRINT_PRINT)
        viewer = self.session.wait_window(self.run.pid, "Report", timeout=60)
        self.known.append(viewer.wid)
        self.still_there("bank listing")
        self.picture("bank-listing")
        return viewer

    def check_printed(self, viewer, reference, date_from, date_to):
        count, total = self.install.query(
            "SELECT count(*), round(sum(Amount), 2) FROM tblPayment_Listing_Details "
            "WHERE Payment_Ref_No = ? AND Amount > 0", reference)[0]
        require(count > 0, f"the listing {reference} has payments")
        pdf = os.path.join(self.install.folder, "bank-listing.pdf")
        self.print_to_file(viewer, pdf)
        text = " ".join(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout.split())
        require(f": {reference}" in text, f"the printed listing names {reference}")
        require(f": {date_from} to {date_to}" in text, f"the printed listing's pay dates are {date_from} to {date_to}")
        require(re.search(r": \d\d-\d\d-\d{4} to", text).group(0) == f": {date_from} to",
                "the printed listing shows no other pay dates")
        # The grand total comes last, after each bank's.
        totals = re.findall(r"(\d+) payment\(s\) ([\d,]+\.\d\d)", text)
        require(totals and "Grand total" in text, "the printed listing has its grand total")
        printed_count, printed_total = totals[-1]
        require(int(printed_count) == count, f"the printed listing counts {printed_count} payments, not {count}")
        require(printed_total == f"{total:,.2f}", f"the printed total is {printed_total}, not {total:,.2f}")

    # --- the RHB BulkPay pay date prompt -------------------------------------

    def open_pay_date(self, printing):
        self.click(printing, PRINT_DISK)
        # The bank menu: RHB BulkPay is its third item.
        self.session.wait_idle("the bank menu to open")
        self.session.key("Down", "Down", "Down", "Return")
        prompt = self.session.wait_window(self.run.pid, "Payment Date")
        self.known.append(prompt.wid)
        return prompt

    def left(self, prompt, how):
        self.session.wait_gone(self.run.pid, prompt.wid)
        self.known.remove(prompt.wid)
        self.still_there(f"leaving the pay date prompt by {how}")

    def rhb_pay_date(self, printing):
        numbers = self.install.query("SELECT Last_Date, Last_No FROM W_Payslip_Code")
        files = lambda: glob.glob(os.path.join(self.install.desktop, "*.csv")) + glob.glob(
            os.path.join(self.install.desktop, "*.pdf"))
        before = files()

        prompt = self.open_pay_date(printing)
        self.picture("rhb-pay-date")
        self.session.activate(prompt.wid)
        self.session.type("01122026")
        self.session.key("Escape")
        self.left(prompt, "Esc")

        prompt = self.open_pay_date(printing)
        self.click(prompt, PAY_DATE_CANCEL)
        self.left(prompt, "Cancel")

        prompt = self.open_pay_date(printing)
        self.click(prompt, PAY_DATE_BOX)
        self.session.type("31022026")
        self.click(prompt, PAY_DATE_CONFIRM)
        box = self.new_window()
        self.picture("impossible-pay-date")
        self.session.activate(box.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, box.wid)
        require(self.session.window(prompt.wid) is not None, "the pay date prompt stays after a refused date")
        self.picture("refused-pay-date-emptied")
        self.session.activate(prompt.wid)
        self.session.key("Escape")
        self.left(prompt, "Esc after a refused date")

        require(files() == before, "no RHB BulkPay file or listing was written")
        require(self.install.query("SELECT Last_Date, Last_No FROM W_Payslip_Code") == numbers,
                "no running number of the day was used")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the new payment listing road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("listing-new-road", walk))

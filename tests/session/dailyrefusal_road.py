"""A refusal that names many lines, read and closed on the screen in a real
window session on the demo company, as a clerk meets it: "Bank Listing
(Daily)", a new listing of the last daily batch processed and saved, its
print screen with every line ticked, the foreign workers paid in cash among
them; then ODBC Bank, which takes every ticked line, and Maybank with the
cash pay type chosen. Each refuses its file in one message that names every
cash line: the message box stands whole on the screen, its list scrolls in
a part of the box, and its button, on the screen, is clicked with the
mouse. No file is written, and the dialogs and screens stay. The boxes are
in the road's pictures.

    dailyrefusal_road.py --bin build/bin --renders build/renders/session"""

import sys

import session_main
from bankrefusal_road import Road as BankRefusalRoad
from breltpay import walk_road
from listing_new_road import Road as NewListingRoad
from listing_road import PAY_TYPE
from screen_check import require, require_on_screen

# The bottom band of a message box that holds its buttons, in pixels.
BUTTON_BAND = 44


class Road(NewListingRoad, BankRefusalRoad):
    command_line = "admin;DEMO;Bank Listing (Daily)"
    picture_prefix = "dailyrefusal-"

    def walk(self):
        batch, date_from, date_to = self.last_daily_batch()
        self.start()
        self.new_listing(batch, date_from, date_to)
        reference = self.save()
        cash = self.install.query(
            "SELECT count(*) FROM tblPayment_Listing_Details d JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type "
            "WHERE d.Payment_Ref_No = ? AND t.Description = 'CASH'", reference)[0][0]
        require(cash >= 10, f"the daily listing {reference} has many cash lines: {cash}")
        printing = self.print_screen()
        self.odbc_refused(printing)
        self.cash_pay_type(printing)
        self.maybank_refused(printing)
        self.cancel(printing)
        self.exit()

    def last_daily_batch(self):
        """The latest daily batch, and the first and last pay dates of its
        payslips (dd-mm-yyyy)."""
        rows = self.install.query(
            "SELECT Batch, substr(min(Pay_Date), 1, 10), substr(max(Pay_Date), 1, 10) FROM Payslip "
            "WHERE Pay_Mode = 'D' GROUP BY Batch ORDER BY 3 DESC LIMIT 1")
        require(rows, "the demo company has a daily batch")
        batch, first, last = rows[0]
        text = lambda iso: f"{iso[8:10]}-{iso[5:7]}-{iso[0:4]}"
        return batch, text(first), text(last)

    def button_of(self, box):
        """The centre of the box's button, in pixels of its inner part: what
        differs from the box's own colour in the band along its bottom."""
        width, height = box.client.width, box.client.height
        crop = f"{width}x{BUTTON_BAND}+{box.client.x}+{box.client.y + height - BUTTON_BAND}"
        raw = self.session.raw_pixels(crop, "-depth", "8")
        at = lambda x, y: raw[(y * width + x) * 3:(y * width + x) * 3 + 3]
        ground = at(1, BUTTON_BAND - 2)
        drawn = [(x, y) for y in range(BUTTON_BAND) for x in range(width // 3, width - 2) if at(x, y) != ground]
        require(drawn, f"the message box {box} shows a button along its bottom")
        xs, ys = [x for x, _ in drawn], [y for _, y in drawn]
        return (min(xs) + max(xs)) // 2, height - BUTTON_BAND + (min(ys) + max(ys)) // 2

    def refusal(self, dialog, name):
        """The refusal stands whole on the screen, however many lines it
        names; its button is clicked where it shows, and the dialog stays."""
        step = f"{name} refusal"
        box = self.new_window()
        require_on_screen(self.session, box)
        self.picture(step.replace(" ", "-"))
        x, y = self.button_of(box)
        require(0 <= box.client.x + x < self.session.screen.right and box.client.y + y < self.session.screen.bottom,
                f"the button of the {step} is on the screen")
        self.session.click(box.wid, x, y)
        self.session.wait_gone(self.run.pid, box.wid)
        self.still_there(f"clicking the button of the {step}")
        now = self.session.window(dialog.wid)
        require(now is not None and now.viewable, f"the dialog stays after the {step}")

    def cash_pay_type(self, printing):
        # The pay types are listed by name: BANK, CASH, CHEQUE.
        self.click(printing, PAY_TYPE)
        self.session.key("Down", "Down")
        self.session.wait_idle("the pay type to be chosen")
        self.picture("cash-pay-type")

    def maybank_refused(self, printing):
        self.bank_item(printing, 2)
        self.answer_message("maybank confirmation")
        self.refusal(printing, "maybank")
        self.no_file("RC_Payment_SP_*.TXT", "Maybank")


def walk(session, install, renders):
    walk_road(Road, session, install, renders,
              "a refusal naming the cash lines of a daily listing is read and closed on the screen")


if __name__ == "__main__":
    sys.exit(session_main.run("dailyrefusal-road", walk))

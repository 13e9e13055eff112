"""A refused pay date on the payment listing walked in a real window session,
as a clerk meets it: start "Bank Listing (Monthly)" on the demo company,
type a pay date of nine digits into Pay Date From and leave the box: the
date is refused, the box is emptied, and Pay Date To holds no refused text;
Save then asks for the pay date and stores nothing. An impossible day typed
into Pay Date To is refused and emptied the same way. Last, an impossible day
typed into Pay Date From and Exit clicked straight away: the program ends at
that first click, with no message in the way.

    listing_date_road.py --bin build/bin --renders build/renders/session"""

import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, pixels, require

# Places on the payment listing screen (left, top, width, height in twips).
DESCRIPTION = (1800, 840, 6375, 285)
PAY_DATE_FROM = (1800, 1320, 1455, 285)
PAY_DATE_TO = (4080, 1320, 1455, 285)
SAVE = (1680, 8040, 1335, 420)
EXIT = (9720, 8040, 1335, 420)


def shows_text(session, window, rect):
    """Whether a box shows text: more dark pixels inside its frame than its
    blinking caret makes."""
    x, y, width, height = area_of(*rect)
    raw = pixels(session, window, (x + 3, y + 3, width - 6, height - 6))
    return sum(1 for i in range(0, len(raw) - 2, 3) if max(raw[i], raw[i + 1], raw[i + 2]) < 110) > 30


class Road(ReturnRoad):
    command_line = "admin;DEMO;Bank Listing (Monthly)"
    title = "Payment Listing"
    screen_name = "payment listing"
    picture_prefix = "listing-date-"
    exit_button = EXIT

    def walk(self):
        self.start()
        require(shows_text(self.session, self.screen, PAY_DATE_FROM), "Pay Date From shows this month's first day")
        self.type_over(DESCRIPTION, "A LISTING WITH A REFUSED PAY DATE")
        self.session.key("Tab")
        self.refused(PAY_DATE_FROM, "011020265", "nine-digits-refused")
        require(not shows_text(self.session, self.screen, PAY_DATE_TO),
                "Pay Date To holds no refused date after Pay Date From was emptied")
        self.nothing_saved()
        self.refused(PAY_DATE_TO, "31022026", "impossible-day-refused")
        self.exit_from_a_refused_date()

    def type_over(self, rect, text):
        self.click(self.screen, rect)
        self.session.key("End", "shift+Home", "BackSpace")
        self.session.type(text)

    def refused(self, rect, text, step):
        """Typed and left by Tab: the refusal is told, and the box is empty."""
        self.type_over(rect, text)
        self.session.key("Tab")
        self.answer_message(step)
        require(not shows_text(self.session, self.screen, rect), f"the refused {text} is still in its box")
        self.picture(step + "-box-emptied")

    def nothing_saved(self):
        before = self.install.query("SELECT count(*) FROM tblPayment_Listing_Header")
        self.click(self.screen, SAVE)
        self.answer_message("pay date required")
        require(self.install.query("SELECT count(*) FROM tblPayment_Listing_Header") == before,
                "a listing was saved without its pay dates")

    def exit_from_a_refused_date(self):
        self.type_over(PAY_DATE_FROM, "31022026")
        self.picture("impossible-day-typed")
        self.exit()


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "a refused pay date is emptied and Exit leaves in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("listing-date-road", walk))

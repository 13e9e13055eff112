"""The payment listing's choices walked in a real window session, as a clerk
makes them: start on the demo company, find the saved listing of the month,
open the day picker of the first pay date (it opens under that date, inside
the listing's window) and close it, open the print screen and choose "Employee
Name" in Sort By from its list once (the lines are sorted at once), Cancel,
then Delete and Enter at its question (No is the default: the listing stays),
Exit.

    listing_choices_road.py --bin build/bin --renders build/renders/session"""

import sys

import session_main
from breltpay import walk_road
from listing_road import PRINT_CANCEL, PRINT_LINES, Road
from screen_check import area_of, pixels, require, require_under_field, wait_changed

# On the payment listing screen (left, top, width, height in twips).
PAY_DATE_FROM = (1800, 1320, 1455, 285)
PAY_DATE_FROM_PICKER = (3270, 1320, 300, 300)
DELETE = (3000, 8040, 1335, 420)
# On the print screen: the arrow at the right end of Sort By.
SORT_BY_ARROW = (6480 + 3495 - 150, 2190, 150, 315)


class ChoicesRoad(Road):
    picture_prefix = "listing-choices-"

    def walk(self):
        reference, lines = self.saved_listing()
        self.start()
        self.find(reference)
        self.day_picker()
        printing = self.print_screen(lines)
        self.sort_by_name(printing)
        self.cancel(printing)
        self.delete_kept(reference)
        self.exit()

    def day_picker(self):
        self.click(self.screen, PAY_DATE_FROM_PICKER)
        picker = self.new_window()
        self.picture("day-picker")
        require_under_field(self.session, self.session.window(picker.wid), self.session.window(self.screen.wid),
                            PAY_DATE_FROM, "the day picker")
        self.session.close_with_alt_f4(self.run.pid, picker.wid)
        self.still_there("closing the day picker")

    def sort_by_name(self, printing):
        area = area_of(*PRINT_LINES)
        before = pixels(self.session, printing, area)
        self.click(printing, SORT_BY_ARROW)
        self.session.wait_idle("the Sort By list to open")
        self.picture("sort-by-list")
        # The list holds "Employee No." and "Employee Name": the second.
        self.session.key("Down", "Down", "Return")
        wait_changed(self.session, printing, area, before, "the lines to be sorted by name at the first choice")
        self.still_there("choosing Employee Name")
        self.picture("sorted-by-name")

    def delete_kept(self, reference):
        self.click(self.screen, DELETE)
        # Enter answers the question with its default button, No.
        self.answer_message("delete question")
        self.session.wait_idle("the answer to be taken")
        kept = self.install.query("SELECT count(*) FROM tblPayment_Listing_Header WHERE Payment_Ref_No = ?", reference)
        require(kept[0][0] == 1, f"Enter at the delete question keeps the listing {reference}")
        self.picture("listing-kept")


def walk(session, install, renders):
    walk_road(ChoicesRoad, session, install, renders, "the payment listing's choices hold up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("listing-choices-road", walk))

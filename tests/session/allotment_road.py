"""The home allotment screen's main road walked in a real window session, as
a clerk walks it: start on the demo company, open the search panel, View the
month's batches, load the month's batch, view the Maybank report, write the
Maybank diskette file and the online file (every message answered, each
completion naming the file written with its full path, which is there), a
second diskette file the same day (the clerk is asked before the first is
replaced, and Enter keeps it), a line's amount typed after entering the box
by Tab and a click (what is typed replaces the amount) and updated, "3955,25"
typed key by key into the amount (the comma stays) and refused by name when
the clerk clicks Employee No. and types there at once (the keys reach no box,
the amount keeps the focus, nothing is stored), the amount corrected, another
box typed into and the line updated, an amount copied from another box with
Ctrl+C and pasted with Ctrl+V and the line updated, the batch's
remarks copied and pasted into Employee No. (too long: refused, nothing
left under the box), another
line clicked and then the next line's tick box clicked (the ticked line is
highlighted, shown and updated; the line clicked first is left as it was),
another batch of the month loaded while a line is open for Update (the entry starts
afresh: nothing is rewritten from the other batch), a line of that batch
clicked and then unchosen by a click under the last line, and again by a
Ctrl+click on it (each time the entry empties and its button reads Add), a
line chosen again, its amount typed and updated, a third batch of the month
of three Maybank lines of 9,999,999,999,999.99 loaded and Disk pressed (its
total does not fit the file: refused in one message once confirmed, before
the day's diskette file is offered for replacing, which is kept), a line
chosen and New pressed (the entry empties, the account holder's boxes among
it), the month's batch's reference typed with a trailing blank and left by
Tab (refused as existing, nothing stored), Cancel.
After each step the program and its
screen must still be there, and what the step made must be right.

    allotment_road.py --bin build/bin --renders build/renders/session"""

import contextlib
import glob
import os
import sqlite3
import sys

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
NEW = (6720, 7440, 1335, 495)
CANCEL = (9945, 7440, 1335, 495)
REFERENCE_NO = (1680, 120, 2400, 315)
EMPLOYEE_NAME = (5900, 1260, 5380, 315)
# The entry box of Employee No., left of its list button.
EMPLOYEE_NO = (1700, 1260, 2300, 315)
# Under Employee No.'s entry box, where a drop-down field's description
# shows, over the boxes below.
UNDER_EMPLOYEE_NO = (1680, 1260 + 315, 2300, 300)
# The batch's Remarks.
REMARKS = (1680, 540, 9600, 555)
AMOUNT = (1680, 1660, 1500, 315)
ADVANCE_REMARK = (4950, 1660, 6330, 315)
ADD = (10080, 2430, 1200, 420)
# The entry above the list: its boxes and its Add/Update button.
ENTRY = (120, 1200, 11160, 1700)
# A list's rows in pixels: the first row's middle below the list's top, and
# the height of a row.
FIRST_ROW = twips(330)
ROW_HEIGHT = 20
# A row's tick box, in pixels from the list's left edge.
TICK_BOX = 11


class Road(ReturnRoad):
    command_line = "admin;DEMO;Home Allotment"
    title = "Home allotment"
    screen_name = "home allotment"
    picture_prefix = "allotment-"
    exit_button = CANCEL

    def walk(self):
        reference = self.months_batch()
        other = self.later_batch(reference)
        self.start()
        # The entry as it is with no line in it, for New to be compared with.
        self.empty_entry = pixels(self.session, self.screen, area_of(*ENTRY))
        self.search()
        # The month's batch is listed first, by its earlier payment date.
        self.load(reference)
        viewer = self.maybank_report()
        self.close_viewer(viewer)
        diskette = self.bank_file(DISK, "a", "ADV_????????.TXT", b"H   10 ", "diskette")
        self.bank_file(ONLINE, "c", "ADV_??????????????.TXT", b"H", "online")
        self.second_diskette(diskette)
        self.amount_typed_after_tab_and_click(reference)
        self.refused_amount_then_another_box(reference)
        self.amount_pasted(reference)
        self.employee_no_paste_refused(reference)
        self.tick_box_then_update(reference)
        self.other_batch_with_update_open(reference, other)
        self.choice_cleared_then_update(other)
        self.too_large_a_total(reference, diskette)
        self.new_batch_of_a_reference_typed_with_a_blank(reference)
        self.exit()

    def months_batch(self):
        rows = self.install.query(
            "SELECT Reference_No FROM Home_Allotment WHERE Reference_No LIKE 'HOME/%' ORDER BY Reference_No DESC LIMIT 1")
        require(rows, "the demo company has no home allotment batch of the month")
        return rows[0][0]

    def later_batch(self, reference):
        """A second batch of the month, keyed later in the month: two lines
        like the month's batch's first two, paid on the 20th."""
        other = reference.replace("HOME/", "EXTRA/")
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            db.execute(
                "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, "
                "Remark, Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No, Add_User, Add_Date, Add_Time, "
                "Update_User, Update_Date, Update_Time) SELECT ID, ?, '20' || substr(Payment_Date, 3), Advance_Remark, "
                "Employee_No, Amount + 5, 'EXTRA ALLOTMENT', Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No, "
                "Add_User, Add_Date, Add_Time, Update_User, Update_Date, Update_Time FROM Home_Allotment "
                "WHERE Reference_No = ? AND ID <= 2", (other, reference))
            db.commit()
        return other

    def lines_stored(self):
        return self.install.query("SELECT Reference_No, ID, Employee_No, Amount FROM Home_Allotment "
                                  "ORDER BY Reference_No, ID")

    def search(self, listed="the month's batches", picture="search"):
        self.click(self.screen, SEARCH)
        area = area_of(*SEARCH_LIST)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, VIEW)
        wait_changed(self.session, self.screen, area, before, f"{listed} to be listed")
        self.still_there("View")
        self.picture(picture)

    def load(self, reference, below=0, picture="loaded"):
        """The batch listed `below` pixels under the search list's first row
        clicked: its lines are listed."""
        area = area_of(*LINES)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = SEARCH_LIST
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 900), twips(top) + FIRST_ROW + below)
        wait_changed(self.session, self.screen, area, before, f"the lines of {reference} to be listed")
        self.still_there(f"loading {reference}")
        self.picture(picture)

    def maybank_report(self):
        self.click(self.screen, PRINT)
        # The pop-up menu holds the keyboard: its first item is the Maybank
        # report.
        self.session.wait_idle("the pop-up menu to open")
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

    def disk_answered(self, path, confirmation, then, done):
        """Disk pressed with the day's diskette file there: its confirmation
        and one more message answered with their default button, after which
        nothing more is asked and the file is as it was."""
        kept = open(path, "rb").read()
        self.click(self.screen, DISK)
        self.answer_message(confirmation)
        self.answer_message(then)
        self.session.wait_idle(f"the program to be done once {done}")
        require(len(self.session.windows(self.run.pid)) == 1, f"nothing more is asked once {done}")
        require(open(path, "rb").read() == kept, "the day's first diskette file is kept")
        self.still_there(done)

    def second_diskette(self, path):
        """The day's diskette file is there: Disk asks before replacing it,
        naming it, and Enter (No) keeps it as it was."""
        # The question names the file; Enter answers No.
        self.disk_answered(path, "second diskette confirmation", "replace the day's diskette file",
                           "the day's diskette file is kept")
        self.picture("diskette-kept")


    def choose_line(self, row):
        """A line of the list clicked: the entry shows it for Update."""
        area = area_of(*AMOUNT)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = LINES
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 900), twips(top) + FIRST_ROW + row * ROW_HEIGHT)
        wait_changed(self.session, self.screen, area, before, f"line {row + 1} to be shown for Update")

    def lines_shown(self, reference):
        """The batch's lines as the list shows them, by the employee's name:
        (Reference_No, ID, Employee_No) each."""
        return [(reference,) + tuple(line) for line in self.install.query(
            "SELECT Home_Allotment.ID, Home_Allotment.Employee_No FROM Home_Allotment LEFT JOIN Employee ON "
            "Employee.Employee_No = Home_Allotment.Employee_No WHERE Reference_No = ? "
            "ORDER BY Employee.Employee_Name, Home_Allotment.ID", reference)]

    def amount_typed_after_tab_and_click(self, reference):
        """The amount box entered by Tab selects the amount; the clerk then
        clicks into it and types 80: the line's amount becomes 80.00, not the
        80 put before or into the old amount."""
        stored = self.lines_stored()
        require(not any(amount == 80 for _, _, _, amount in stored), "no line of the demo is of 80.00 already")
        self.choose_line(0)
        self.click(self.screen, EMPLOYEE_NAME)
        self.session.key("Tab")
        self.click(self.screen, AMOUNT)
        self.session.type("80")
        self.still_there("typing 80 into the amount")
        self.picture("amount-typed")
        self.click(self.screen, ADD)
        self.session.wait_idle("Update to be done")
        self.still_there("Update")
        now = self.lines_stored()
        changed = [(old, new) for old, new in zip(stored, now) if old != new]
        require(len(now) == len(stored) and len(changed) == 1 and changed[0][1][0] == reference
                and changed[0][1][3] == 80,
                f"Update stores 80.00 as the chosen line's amount, and changes nothing else: {changed}")
        self.picture("amount-updated")

    def refused_amount_then_another_box(self, reference):
        """"3955,25" typed key by key into the amount keeps its comma. The
        clerk clicks Employee No. and at once types "E00010" there: the
        amount is refused by name, its message over the screen, the keys
        reach no box (Employee No. is as it was), the amount keeps the focus
        and nothing is stored. The clerk types 3955.25 over the refused text,
        then types into another box, Advance Remark, and updates: the line
        stores both, its employee unchanged."""
        stored = self.lines_stored()
        self.choose_line(0)
        self.click(self.screen, AMOUNT)
        self.session.key("ctrl+a")
        self.session.type("3955,25")
        self.session.wait_idle("3955,25 to be typed")
        self.still_there("typing 3955,25 into the amount")
        self.picture("amount-comma-typed")
        employee = area_of(*EMPLOYEE_NO)
        before = pixels(self.session, self.screen, employee)
        self.click(self.screen, EMPLOYEE_NO)
        self.session.type("E00010")
        # '"3955,25" is not a number: ... The focus stays in this box for it
        # to be corrected.' (its picture)
        self.answer_message("amount refused")
        require(pixels(self.session, self.screen, employee) == before,
                "the keys typed after the click reach no box: Employee No. is as it was")
        require(self.lines_stored() == stored, f"nothing is stored once the amount is refused: {self.lines_stored()}")
        # The amount kept the focus, its text selected: what is typed replaces it.
        self.session.type("3955.25")
        self.click(self.screen, ADVANCE_REMARK)
        self.session.key("ctrl+a")
        self.session.type("AFTER REFUSAL")
        self.session.wait_idle("the remark to be typed")
        self.picture("amount-corrected-remark-typed")
        self.click(self.screen, ADD)
        self.one_line_updated(stored, reference, 3955.25, "AFTER REFUSAL")
        self.still_there("Update after a refused amount")
        self.picture("refused-amount-corrected-updated")

    def one_line_updated(self, stored, reference, amount, remark):
        """Update stores the amount and the advance remark as the chosen
        line's of the batch, its employee kept, and changes nothing else."""
        wait_for(f"Update to store {amount}", lambda: self.lines_stored() != stored)
        now = self.lines_stored()
        changed = [(old, new) for old, new in zip(stored, now) if old != new]
        require(len(now) == len(stored) and len(changed) == 1 and changed[0][1][0] == reference
                and changed[0][0][:3] == changed[0][1][:3] and changed[0][1][3] == amount,
                f"Update stores {amount} as the chosen line's amount, its employee kept, and changes nothing else: "
                f"{changed}")
        _, key, _, _ = changed[0][1]
        stored_remark = self.install.query(
            "SELECT Advance_Remark FROM Home_Allotment WHERE Reference_No = ? AND ID = ?", reference, key)
        require(stored_remark == [(remark,)], f"the remark typed is stored with it: {stored_remark}")

    def amount_pasted(self, reference):
        """"1,250.50" typed into Advance Remark and copied with Ctrl+C, the
        remark then typed over; the amount's text replaced by a paste with
        Ctrl+V, which the amount box takes whole, and the line updated by a
        click on Update: the line stores 1250.50 and the remark typed."""
        stored = self.lines_stored()
        self.choose_line(0)
        self.click(self.screen, ADVANCE_REMARK)
        self.session.key("ctrl+a")
        self.session.type("1,250.50")
        self.session.key("ctrl+a", "ctrl+c")
        self.session.type("PASTED AMOUNT")
        amount = area_of(*AMOUNT)
        before = pixels(self.session, self.screen, amount)
        self.click(self.screen, AMOUNT)
        self.session.key("ctrl+a", "ctrl+v")
        wait_changed(self.session, self.screen, amount, before, "the amount to show the text pasted")
        self.still_there("pasting into the amount")
        self.picture("amount-pasted")
        self.click(self.screen, ADD)
        self.one_line_updated(stored, reference, 1250.5, "PASTED AMOUNT")
        self.still_there("Update of a pasted amount")
        self.picture("amount-pasted-updated")

    def employee_no_paste_refused(self, reference):
        """The batch's remarks, longer than Employee No. holds, copied from
        their box with Ctrl+C and pasted into the empty Employee No.: refused
        by name, and once the message is answered nothing is left under the
        box (a bare strip stood there, over the boxes below, while the clerk
        stayed in the box)."""
        ((remark,),) = self.install.query("SELECT Remark FROM Home_Allotment WHERE Reference_No = ? LIMIT 1",
                                          reference)
        require(len(remark or "") > 10, f"the batch's remarks {remark!r} fit in Employee No.")
        self.click(self.screen, REMARKS)
        self.session.key("ctrl+a", "ctrl+c")
        self.click(self.screen, EMPLOYEE_NO)
        self.session.wait_idle("the click into Employee No. to be taken")
        under = area_of(*UNDER_EMPLOYEE_NO)
        before = pixels(self.session, self.screen, under)
        self.session.key("ctrl+v")
        # 'Nothing was pasted into Employee No.: it holds at most 10
        # characters, ...' (its picture)
        self.answer_message("employee no paste refused")
        self.session.wait_idle("the screen to be drawn again after the message")
        self.picture("employee-no-after-refused-paste")
        require(pixels(self.session, self.screen, under) == before,
                "something was left under Employee No. after its paste was refused")

    def tick_box_then_update(self, reference):
        """Line 1 clicked, then line 2's tick box: the entry shows line 2,
        which is highlighted, and Update writes line 2 alone."""
        shown = self.lines_shown(reference)
        require(len(shown) >= 2, f"the demo's batch {reference} has two lines")
        stored = self.lines_stored()
        self.choose_line(0)
        area = area_of(*AMOUNT)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = LINES
        self.session.click(self.screen.wid, twips(left) + TICK_BOX, twips(top) + FIRST_ROW + ROW_HEIGHT)
        wait_changed(self.session, self.screen, area, before, "line 2 to be shown after its tick box is clicked")
        self.picture("tick-box-clicked")
        self.click(self.screen, EMPLOYEE_NAME)
        self.session.key("Tab")
        self.session.type("123")
        self.click(self.screen, ADD)
        self.session.wait_idle("Update to be done")
        self.still_there("Update after a tick box")
        now = self.lines_stored()
        changed = [(old, new) for old, new in zip(stored, now) if old != new]
        ticked = shown[1]
        require(len(now) == len(stored) and len(changed) == 1 and changed[0][0][:3] == ticked
                and changed[0][1][:3] == ticked and changed[0][1][3] == 123,
                f"Update stores 123.00 as line 2's amount ({ticked}), its employee kept, and changes nothing else: "
                f"{changed}")
        self.picture("tick-box-updated")

    def other_batch_with_update_open(self, reference, other):
        """A line of the month's batch open for Update, the later batch
        loaded: the entry is empty and the button reads Add again, so that
        pressing it asks for an employee and no line of either batch is
        rewritten."""
        self.choose_line(1)
        self.picture("line-open-for-update")
        stored = self.lines_stored()
        self.search("the month's two batches", "search-two-batches")
        self.load(other, ROW_HEIGHT, "other-batch-loaded")
        self.click(self.screen, ADD)
        # "Employee No. is required.": the entry is a new one (its picture).
        self.answer_message("no employee in the new entry")
        require(self.lines_stored() == stored, f"no line of {reference} or {other} is changed by loading {other}")

    def click_under_lines(self):
        """A click on the list's empty space, well under its last line and
        above its scroll bar."""
        left, top, _, height = LINES
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 900), twips(top + height) - 60)

    def ctrl_click_line(self, row):
        left, top, _, _ = LINES
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 900), twips(top) + FIRST_ROW + row * ROW_HEIGHT, hold="ctrl")

    def choice_cleared_then_update(self, other):
        """The later batch's two lines listed: a line clicked and then
        unchosen, by a click under the last line and by a Ctrl+click on it,
        leaves the entry as empty as with no line clicked, its button reading
        Add (pressing it asks for an employee and writes nothing); a line
        chosen again and its amount typed is updated."""
        shown = self.lines_shown(other)
        require(len(shown) == 2, f"the batch {other} has two lines, with room under them: {shown}")
        stored = self.lines_stored()
        entry = area_of(*ENTRY)
        # The entry as it is with no line chosen and the list holding the
        # keyboard, as it will after each way of unchoosing a line.
        self.click_under_lines()
        self.session.wait_idle("a click under the lines with none chosen")
        empty = pixels(self.session, self.screen, entry)
        for name, unchoose in (("clicked-under-the-lines", self.click_under_lines),
                               ("line-ctrl-clicked", lambda: self.ctrl_click_line(0))):
            self.choose_line(0)
            require(pixels(self.session, self.screen, entry) != empty, "the clicked line is shown in the entry")
            self.picture(f"{name}-before")
            unchoose()
            wait_for(f"the entry to empty once the line is {name}",
                     lambda: pixels(self.session, self.screen, entry) == empty, 30)
            self.still_there(name.replace("-", " "))
            self.picture(name)
            self.click(self.screen, ADD)
            # "Employee No. is required.": the button adds (its picture).
            self.answer_message(f"no employee once {name.replace('-', ' ')}")
            require(self.lines_stored() == stored, f"nothing is stored once the line is {name}: {self.lines_stored()}")
        self.choose_line(1)
        self.click(self.screen, AMOUNT)
        self.session.key("ctrl+a")
        self.session.type("64")
        self.click(self.screen, ADD)
        wait_for("Update to store the chosen line's amount", lambda: self.lines_stored() != stored)
        now = self.lines_stored()
        changed = [(old, new) for old, new in zip(stored, now) if old != new]
        require(len(now) == len(stored) and len(changed) == 1 and changed[0][0][:3] == shown[1]
                and changed[0][1][:3] == shown[1] and changed[0][1][3] == 64,
                f"Update stores 64.00 as line 2's amount ({shown[1]}), and changes nothing else: {changed}")
        self.still_there("Update once a line is chosen again")
        self.picture("chosen-again-updated")

    def too_large_a_total(self, reference, diskette):
        """A third batch of the month, paid on the 25th: three lines of
        9,999,999,999,999.99 into a Maybank account of the month's batch,
        whose total, 29,999,999,999,999.97, the diskette file's total field
        does not hold. Disk asks its confirmation and then refuses the file
        in one message, before the day's diskette file is offered for
        replacing: that file is kept, and nothing is stored."""
        huge = reference.replace("HOME/", "HUGE/")
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            maybank = db.execute(
                "SELECT Home_Allotment.ID FROM Home_Allotment INNER JOIN Employee ON Employee.Employee_No = "
                "Home_Allotment.Employee_No INNER JOIN Bank ON Bank.Bank_Code = Employee.Bank WHERE Reference_No = ? "
                "AND upper(Bank.Description) LIKE 'MALAYAN%' ORDER BY Home_Allotment.ID LIMIT 1", (reference,)).fetchone()
            require(maybank, f"the batch {reference} has a line of a Maybank employee")
            for line in (1, 2, 3):
                db.execute(
                    "INSERT INTO Home_Allotment (ID, Reference_No, Payment_Date, Advance_Remark, Employee_No, Amount, "
                    "Remark, Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No) SELECT ?, ?, "
                    "'25' || substr(Payment_Date, 3), Advance_Remark, Employee_No, 9999999999999.99, 'TOO LARGE', "
                    "Ac_Holder, Ac_Holder_Old_IC, Ac_Holder_New_IC, Ac_No FROM Home_Allotment "
                    "WHERE Reference_No = ? AND ID = ?", (line, huge, reference, maybank[0]))
            db.commit()
        stored = self.lines_stored()
        self.search("the month's three batches", "search-three-batches")
        # The search list's rows are 13 pixels high; the batch is the third.
        self.load(huge, 2 * 13, "too-large-batch-loaded")
        # The refusal names the total and says once that no file was
        # written and the payment date was not stored (its picture).
        self.disk_answered(diskette, "too large a total confirmation", "too large a total refused",
                           "the file of too large a total is refused")
        require(self.lines_stored() == stored, "nothing is stored when the file is refused")

    def new_batch_of_a_reference_typed_with_a_blank(self, reference):
        """A line chosen, its holder's boxes filled, and New pressed: the
        entry empties whole. The month's batch's reference typed with a
        blank after it and left by Tab is the reference of a stored batch,
        and is refused; nothing is stored."""
        self.search("the month's batches again", "search-for-new")
        self.load(reference, 0, "month-batch-loaded-again")
        self.choose_line(0)
        self.picture("line-chosen-before-new")
        self.click(self.screen, NEW)
        wait_for("New to empty the entry",
                 lambda: pixels(self.session, self.screen, area_of(*ENTRY)) == self.empty_entry, 30)
        self.picture("new-entry-empty")
        stored = self.lines_stored()
        self.click(self.screen, REFERENCE_NO)
        self.session.type(reference + " ")
        self.session.key("Tab")
        # "Reference No. already exist in system database." (its picture).
        self.answer_message("reference with a blank refused")
        require(self.lines_stored() == stored, "nothing is stored once the reference is refused")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the home allotment road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("allotment-road", walk))

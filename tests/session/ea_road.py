"""The yearly statements' road walked in a real window session, as a clerk
walks it: start on "EA/EC Form", the launcher's EA/EC Form button for this
year and the branch KUC (the company's second statement year: the demo
company has last year's), the statement screen beside the launcher, the new
year's statements printed at once, before any Generate EA, to a PDF file
(the first statement's page prints the designation that statement holds,
and 0.00 in a box nothing has filled), the list sorted by employee number
and shown at its end (every row numbered, the three-digit ones too), a row
clicked, every tab looked at, the job designation retyped, an amount
corrected and saved (the confirmation and the success answered), an amount
of tab D clicked into and typed over (what is typed replaces the figure, it
is not put before it), the first row clicked again and the Down arrow
pressed, an amount typed and saved (the statement saved is the highlighted
row's, the first row's is untouched), the launcher's Branch typed KL and
not pressed and an amount typed on a row and saved (it goes to that row's
statement of KUC, the area listed), last year typed on the launcher and
its EA/EC Form pressed with that statement shown, then Save (refused, last
year's statements unchanged) and this year listed again, a row
right-clicked (highlighted, its statement shown, before the pop-up), Print
and the viewer on the EA statements (the first
shows this year's designation, not last year's), the EC form chosen, Print
and the viewer on the EC statements, Alt+P with the focus on the EC option
and the viewer on the EC statements again, the EA form chosen and Alt+P
(the EA statements), C.P. 8D and the viewer on it, each
viewer closed, Exit on the screen (the launcher stays), Exit on the launcher.
Then an employee whose only statement of last year is of KUC moves to KL
(as the payroll program moves him), and the program is started again: last
year typed on the launcher, the EA/EC Form button, Print to a PDF file (he
is on one statement page, with his statement's gross) and Disk (he is on
one line of the Kuching file): his year is printed and written once, under
the area he left. After each step the program and its windows must still be
there, and what the step made must be right.

    ea_road.py --bin build/bin --renders build/renders/session"""

import contextlib
import os
import re
import sqlite3
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, walk_road
from screen_check import area_of, centre, pixels, require, require_centred, require_on_screen, twips, wait_changed
from xsession import wait_for

# Places on the launcher (left, top, width, height in twips): its button
# frame stands at 5500, 280; the year's box stands right of its label.
EA_EC_FORM = (5500 + 120, 280, 1332, 650)
YEAR = (300 + 1200, 300, 2500 - 1200, 285)
BRANCH = (300 + 1200, 900, 4000 - 1200, 285)
LAUNCHER_EXIT = (5500 + 120, 280 + 880, 1332, 650)

# Places on the statement screen.
STATEMENT_LIST = (120, 1080, 9432, 1812)
EMPLOYEE_NO_HEADER = (120 + 840, 1080, 1200, 240)
FIRST_ROW = (1000, 1080 + 300, 2000, 240)
THIRD_ROW = (1000, 1080 + 300 + 2 * 200, 2000, 200)
TABS = [(120 + 680 * i, 3000, 680, 330) for i in range(5)]
TAB_PANEL = (240, 3360, 10785, 4710)
JOB_DESIGNATION = (240 + 4560, 3360 + 270 + 3 * 315, 6000, 285)
GRATUITY_AMOUNT = (240 + 8760, 3360 + 270 + 7 * 315, 1800, 285)
APPROVED_DONATIONS = (240 + 8760, 3360 + 270 + 3 * 315, 1800, 285)
EXEMPT_TYPE_1 = (240 + 600, 3360 + 270 + 315, 7800, 285)
EXEMPT_AMOUNT_1 = (240 + 8760, 3360 + 270 + 315, 1800, 285)
SAVE = (120, 8220, 1215, 375)
PRINT = (1455, 8220, 1815, 375)
CP8D = (3390, 8220, 2535, 375)
DISK = (6045, 8220, 1215, 375)
EA_FORM = (120 + 240, 450 + 195, 1455, 255)
EC_FORM = (120 + 1920, 450 + 195, 1455, 255)
STATEMENT_EXIT = (9930, 8220, 1215, 375)
TAB_NAMES = ["a-particulars", "b-income", "c-arrears-benefits", "d-deductions", "e-exempt"]
# This year's designation of the first statement, typed on tab A.
DESIGNATION = "SENIOR FIELD SUPERVISOR"
# The gratuity typed on the row the Down arrow highlights.
ARROWED_GRATUITY = "1234"
# The donations typed on a row while the launcher's Branch shows another area.
BRANCH_TYPED_DONATIONS = "321"
# An amount copied and pasted into an "Exempted Amount" box, which holds 10
# characters: it is refused whole, not cut to 1,234,567.
LONG_AMOUNT = "1,234,567.89"


class Road(ReturnRoad):
    command_line = "admin;DEMO;EA/EC Form"
    screen_name = "statement"
    picture_prefix = "ea-"

    def walk(self):
        self.start_launcher()
        self.open_statements()
        self.print_before_generate()
        self.sort_and_show_the_end()
        self.look_at_tabs()
        self.correct_and_save()
        self.paste_a_long_amount_and_save()
        self.arrow_and_save()
        self.save_with_another_branch_typed()
        self.reopen_for_last_year_and_save()
        self.right_click_a_row()
        self.view_report(PRINT, "print-ea", "Print EA Form")
        self.choose_ec()
        self.view_report(PRINT, "print-ec", "Print EC Form")
        self.view_report("alt+p", "print-ec-alt-p", "Alt+P after the EC form was chosen")
        self.choose_ea()
        self.view_report("alt+p", "print-ea-alt-p", "Alt+P after the EA form was chosen")
        self.view_report(CP8D, "cp8d", "C.P. 8D")
        self.exit_statements()
        self.exit_launcher()
        self.move_an_employee()
        self.start_launcher()
        self.type_last_year()
        self.open_statements(self.last_year())
        self.print_the_moved_employee()
        self.write_the_moved_employee()
        self.exit_statements()
        self.exit_launcher()

    # The years of the walk: the demo company's, which every program started
    # reads as its own (never the clock's now, which may have passed midnight).
    def this_year(self):
        return str(self.install.today.year)

    def last_year(self):
        return str(self.install.today.year - 1)

    def start_launcher(self):
        self.run = self.install.start(self.session, self.command_line)
        self.launcher = self.session.wait_window(self.run.pid)
        self.session.settled(self.launcher.wid)
        self.known.append(self.launcher.wid)
        require_on_screen(self.session, self.launcher)
        self.picture("launcher")

    def open_statements(self, year=None):
        self.click(self.launcher, EA_EC_FORM)
        self.screen = self.session.wait_window(self.run.pid, "EA Form", timeout=60)
        self.session.settled(self.screen.wid)
        self.known.append(self.screen.wid)
        require_centred(self.session, self.screen)
        year = year or self.this_year()
        seeded = self.install.query("SELECT count(*) FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC'", year)
        require(seeded[0][0] > 0, f"no statement of {year} and KUC was seeded")
        self.still_there("the EA/EC Form button")
        require(self.session.window(self.launcher.wid).viewable, "the launcher stays beside the statement screen")
        self.picture(f"statements-listed-{year}")

    def print_before_generate(self):
        """The statements the EA/EC Form button has just made print as they
        are: the first page, the first employee by name, prints the
        designation his statement holds and 0.00 where nothing is filled."""
        viewer, pages = self.print_statements("Print before Generate EA", "print-before-generate")
        first_page = pages[0]
        printed = re.search(r"2\. Job designation[ \t]+(\S.*?)\s*$", first_page, re.MULTILINE)
        require(printed, f"the first statement prints no job designation:\n{first_page}")
        ((name, designation),) = self.install.query(
            "SELECT EA_Form_New.Employee_Name, EA_Form_New.Job_Designation FROM EA_Form_New INNER JOIN Employee "
            "ON EA_Form_New.Employee_No = Employee.Employee_No WHERE EA_Year = ? AND EA_Form_New.TAX_Area = 'KUC' "
            "ORDER BY Employee.Employee_Name LIMIT 1", self.this_year())
        require(designation, f"{name}'s new statement holds no designation")
        require(name in first_page, f"the first page is not {name}'s statement")
        require(printed.group(1) == designation,
                f"{name}'s statement prints the designation {printed.group(1)!r}, not its own {designation!r}")
        borne = re.search(r"\(d\) Income tax borne by the employer in respect of the employee\s+(\S+)", first_page)
        require(borne and borne.group(1) == "0.00",
                f"the empty box of income tax borne prints {borne.group(1) if borne else None!r}, not 0.00")
        self.close_viewer(viewer)

    def print_statements(self, step, name):
        """Print on the statement screen (a message the print gives first,
        naming whom it leaves out, looked at and answered), the viewer, and
        the statements printed to a PDF file: the viewer and the text of
        each page."""
        self.click(self.screen, PRINT)
        window = self.new_window(timeout=60)
        if window.name != "Report":
            self.known.append(window.wid)
            self.picture(f"{name}-left-out")
            self.session.activate(window.wid)
            self.session.key("Return")
            self.session.wait_gone(self.run.pid, window.wid)
            self.known.remove(window.wid)
            window = self.new_window(timeout=60)
        require(window.name == "Report", f"Print opened {window.name!r}, not the viewer")
        self.known.append(window.wid)
        self.still_there(step)
        self.picture(f"viewer-{name}")
        pdf = os.path.join(self.install.folder, f"ea-{name}.pdf")
        self.print_to_file(window, pdf)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
        return window, text.split("\f")

    def sort_and_show_the_end(self):
        """Sorted by employee number, the first row's statement loaded, the
        list's end shown and the list back at its top."""
        area = area_of(*STATEMENT_LIST)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, EMPLOYEE_NO_HEADER)
        wait_changed(self.session, self.screen, area, before, "the list to sort by employee number")
        self.picture("statements-sorted")
        self.load_first_row()
        for key, what in (("End", "end"), ("Home", "top")):
            before = pixels(self.session, self.screen, area)
            self.session.key(key)
            wait_changed(self.session, self.screen, area, before, f"the list to show its {what}")
            self.still_there(f"the list's {what}")
            self.picture(f"statements-{what}")

    def load_first_row(self):
        area = area_of(*TAB_PANEL)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, FIRST_ROW)
        wait_changed(self.session, self.screen, area, before, "the statement to show")
        self.still_there("clicking the first row")

    def look_at_tabs(self):
        for rect, name in zip(TABS, TAB_NAMES):
            self.click(self.screen, rect)
            self.session.wait_idle(f"the tab {name} to show")
            self.still_there(f"the tab {name}")
            self.picture(f"tab-{name}")

    def correct_and_save(self):
        self.click(self.screen, TABS[0])
        self.click(self.screen, JOB_DESIGNATION)
        self.session.key("End", "shift+Home")
        self.session.type(DESIGNATION)
        self.session.key("Tab")
        self.click(self.screen, TABS[1])
        self.click(self.screen, GRATUITY_AMOUNT)
        self.session.key("End", *["BackSpace"] * 6)
        self.session.type("2500")
        self.session.key("Tab")
        self.click(self.screen, TABS[3])
        self.click(self.screen, APPROVED_DONATIONS)
        self.session.type("7")
        self.picture("donation-typed")
        self.session.key("Tab")
        self.click(self.screen, SAVE)
        self.answer_message("save confirmation")
        self.answer_message("saved")
        saved = wait_for("the corrected gratuity", lambda: self.install.query(
            "SELECT count(*) FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Gratuity_Amt = 2500",
            self.this_year())[0][0] or None)
        require(saved == 1, f"{saved} statements hold the corrected gratuity")
        donations = self.install.query(
            "SELECT Approved_Donations FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Gratuity_Amt = 2500",
            self.this_year())[0][0]
        require(donations == 7, f"the donations typed over as 7 were saved as {donations}")
        self.check_designations()

    def paste_a_long_amount_and_save(self):
        """An amount longer than an "Exempted Amount" box holds, copied on
        the screen through the clipboard and pasted into the first one, Enter
        typed at once: the box takes none of it, says so at once (the message
        seen whole, and still there after the Enter), and the save that
        follows stores what the box shows, not 1234567.00."""
        year = self.this_year()
        condition = "FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Gratuity_Amt = 2500"
        ((employee, exempt_type, exempt_amount),) = self.install.query(
            f"SELECT Employee_No, Tax_Exempted_Type_1, Tax_Exempted_Amout_1 {condition}", year)
        self.click(self.screen, TABS[4])
        self.click(self.screen, EXEMPT_TYPE_1)
        self.session.key("End", "shift+Home")
        self.session.type(LONG_AMOUNT)
        self.session.key("ctrl+a", "ctrl+c", "End", "shift+Home")
        if exempt_type:
            self.session.type(exempt_type)
        else:
            self.session.key("Delete")
        self.click(self.screen, EXEMPT_AMOUNT_1)
        # Enter typed right after the paste, before its message is on the
        # screen: the message stays for the clerk to read, not flashed away.
        self.session.keys_at_once("ctrl+v", "Return")
        box = self.new_window()
        self.session.wait_idle("the Enter typed after the paste to be taken")
        require(self.session.viewable(box.wid), "the paste's message went with the Enter typed right after the paste")
        self.answer_message("long amount pasted")
        self.picture("long-amount-refused")
        self.click(self.screen, SAVE)
        self.answer_message("save confirmation after the paste")
        self.answer_message("saved after the paste")
        self.session.wait_idle("the save after the paste")
        ((stored_type, stored_amount),) = self.install.query(
            f"SELECT Tax_Exempted_Type_1, Tax_Exempted_Amout_1 {condition}", year)
        require(stored_amount == (exempt_amount or 0),
                f"{employee}'s first exempted amount was stored as {stored_amount} after {LONG_AMOUNT} was pasted, "
                f"not the {exempt_amount} the box showed")
        # The type typed back comes in capitals, as every key of the box does.
        require((stored_type or "") == (exempt_type or "").strip().upper(),
                f"{employee}'s first exempted type was stored as {stored_type!r}, not {exempt_type!r}")

    def arrow_and_save(self):
        """The first row clicked, then the Down arrow: the tabs show the
        highlighted row's statement, and the amount typed there is saved into
        it, not into the first row's."""
        year = self.this_year()
        (first,) = self.install.query(
            "SELECT Employee_No FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Gratuity_Amt = 2500",
            year)[0]
        (second,) = self.install.query(
            "SELECT min(Employee_No) FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Employee_No > ?",
            year, first)[0]
        require(second, f"no statement follows {first}'s in the list")
        self.click(self.screen, TABS[1])
        # The first row's statement is the one shown already: clicking it
        # again changes nothing to wait for.
        self.click(self.screen, FIRST_ROW)
        self.session.wait_idle("the click on the first row again to be taken")
        self.still_there("clicking the first row again")
        self.picture("first-row-clicked-again")
        area = area_of(*TAB_PANEL)
        before = pixels(self.session, self.screen, area)
        self.session.key("Down")
        wait_changed(self.session, self.screen, area, before, "the highlighted row's statement to show")
        self.still_there("the Down arrow in the list")
        self.picture("arrowed-to-the-second-row")
        self.click(self.screen, GRATUITY_AMOUNT)
        self.session.key("End", "shift+Home")
        self.session.type(ARROWED_GRATUITY)
        self.session.key("Tab")
        self.picture("arrowed-row-typed")
        self.click(self.screen, SAVE)
        self.answer_message("arrowed row's save confirmation")
        self.answer_message("arrowed row saved")
        saved = wait_for("the arrowed row's gratuity", lambda: self.install.query(
            "SELECT Employee_No FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Gratuity_Amt = ?",
            year, int(ARROWED_GRATUITY)) or None)
        require([row[0] for row in saved] == [second],
                f"the gratuity typed on {second}'s highlighted row was saved into {[row[0] for row in saved]}")
        kept = self.install.query(
            "SELECT Gratuity_Amt FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Employee_No = ?",
            year, first)[0][0]
        require(kept == 2500, f"{first}'s statement, clicked first, now holds the gratuity {kept}")

    def save_with_another_branch_typed(self):
        """KL typed in the launcher's Branch, its EA/EC Form not pressed: the
        screen still lists this year's KUC statements and says so. The third
        row clicked shows its KUC statement; the donations typed there and
        saved go into it, and no statement of KL changes. KUC typed back."""
        year = self.this_year()
        statements = "SELECT * FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KL' ORDER BY Employee_No"
        other_area = self.install.query(statements, year)
        self.type_branch("KL")
        self.picture("branch-typed-not-pressed")
        area = area_of(*TAB_PANEL)
        before = pixels(self.session, self.screen, area)
        self.click(self.screen, THIRD_ROW)
        wait_changed(self.session, self.screen, area, before, "the third row's statement of KUC to show")
        self.still_there("clicking a row with another branch typed")
        self.click(self.screen, TABS[3])
        self.click(self.screen, APPROVED_DONATIONS)
        self.session.key("End", "shift+Home")
        self.session.type(BRANCH_TYPED_DONATIONS)
        self.session.key("Tab")
        self.picture("donations-typed-with-another-branch-typed")
        self.click(self.screen, SAVE)
        self.answer_message("save confirmation with another branch typed")
        self.answer_message("saved with another branch typed")
        saved = wait_for("the donations typed with another branch typed", lambda: self.install.query(
            "SELECT Employee_No, TAX_Area FROM EA_Form_New WHERE EA_Year = ? AND Approved_Donations = ?",
            year, int(BRANCH_TYPED_DONATIONS)) or None)
        require(len(saved) == 1 and saved[0][1] == "KUC",
                f"the donations typed on a row of the KUC list were saved into {saved}, not one statement of KUC")
        require(self.install.query(statements, year) == other_area, "a statement of KL changed")
        self.type_branch("KUC")

    def type_branch(self, branch):
        self.click(self.launcher, BRANCH)
        self.session.key("End", "shift+Home")
        self.session.type(branch)
        self.session.key("Tab")
        self.run.require_alive(f"typing the branch {branch}")

    def reopen_for_last_year_and_save(self):
        """With the highlighted row's statement of this year shown, last year
        typed on the launcher and its EA/EC Form pressed: the screen starts
        afresh on last year's list, and Save asks for a row of that list
        first (one message, no confirmation) and writes nothing: last year's
        statements stay as they were. This year typed again and the button
        pressed bring this year's list back."""
        statements = "SELECT * FROM EA_Form_New WHERE EA_Year = ? ORDER BY Employee_No, TAX_Area"
        before = self.install.query(statements, self.last_year())
        require(before, f"the demo company holds no statement of {self.last_year()}")
        self.relist(self.last_year())
        self.click(self.screen, SAVE)
        self.answer_message("save refused after another year listed")
        self.session.wait_idle("the program to be done once the refusal is answered")
        more = [w.name for w in self.session.windows(self.run.pid) if w.wid not in self.known]
        require(not more, f"Save on a list filled again went on to {more}")
        require(self.install.query(statements, self.last_year()) == before,
                "Save after EA/EC Form for last year changed last year's statements")
        self.relist(self.this_year())

    def right_click_a_row(self):
        """On the list just filled, with no row chosen: a right-click on the
        third row highlights it and shows its statement on the tabs before
        the pop-up opens; Escape closes the pop-up, the row stays chosen."""
        area = area_of(*TAB_PANEL)
        before = pixels(self.session, self.screen, area)
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, *centre(THIRD_ROW), button=3)
        wait_changed(self.session, self.screen, area, before, "the right-clicked row's statement to show")
        self.picture("row-right-clicked")
        self.session.key("Escape")
        self.session.wait_idle("the pop-up to close")
        self.still_there("the pop-up closed")
        self.picture("pop-up-closed")

    def relist(self, year):
        """The year typed on the launcher and EA/EC Form pressed, the
        statement screen left open beside it."""
        self.type_year(year)
        area = area_of(*STATEMENT_LIST)
        before = pixels(self.session, self.screen, area)
        self.click(self.launcher, EA_EC_FORM)
        wait_changed(self.session, self.screen, area, before, f"the statements of {year} to be listed")
        self.still_there(f"EA/EC Form for {year}")
        self.picture(f"relisted-{year}")

    def check_designations(self):
        """The retyped designation is this year's only: last year's
        statement keeps the one it had."""
        year = self.install.today.year
        employee = self.install.query(
            "SELECT Employee_No FROM EA_Form_New WHERE EA_Year = ? AND TAX_Area = 'KUC' AND Gratuity_Amt = 2500",
            str(year))[0][0]
        positions = dict(self.install.query(
            "SELECT EA_Year, Position_Description FROM tblEA_Position WHERE Employee_No = ?", employee))
        require(positions.get(str(year)) == DESIGNATION,
                f"{employee}'s designation of {year} was saved as {positions.get(str(year))!r}")
        require(positions.get(str(year - 1)) not in (None, DESIGNATION),
                f"{employee}'s designation of {year - 1} reads {positions.get(str(year - 1))!r}")

    def choose_ec(self):
        self.click(self.screen, EC_FORM)
        self.session.wait_idle("the EC form to be chosen")
        self.still_there("choosing the EC form")
        self.picture("ec-form")

    def choose_ea(self):
        self.click(self.screen, EA_FORM)
        self.session.wait_idle("the EA form to be chosen")
        self.still_there("choosing the EA form")

    def view_report(self, button, name, step):
        """The button clicked, or the access key pressed on the screen with
        the focus where the last click left it (an option button)."""
        if isinstance(button, str):
            self.session.activate(self.screen.wid)
            self.session.key(button)
        else:
            self.click(self.screen, button)
        viewer = self.new_window(timeout=60)
        require(viewer.name == "Report", f"{step} opened {viewer.name!r}, not the viewer")
        require_on_screen(self.session, viewer)
        self.known.append(viewer.wid)
        self.still_there(step)
        self.picture(f"viewer-{name}")
        self.close_viewer(viewer)

    def exit_statements(self):
        self.click(self.screen, STATEMENT_EXIT)
        self.session.wait_gone(self.run.pid, self.screen.wid)
        self.run.require_alive("Exit on the statement screen")
        require(self.session.window(self.launcher.wid).viewable, "the launcher stays after the statement screen")

    def exit_launcher(self):
        self.click(self.launcher, LAUNCHER_EXIT)
        status = self.run.wait_end()
        require(status == 0, f"Exit ended the program with status {status}")
        self.known.clear()

    def move_an_employee(self):
        """The first employee by name paid last year whose one statement of
        that year is of KUC moves to KL, while the program is closed."""
        rows = self.install.query(
            "SELECT s.Employee_No, s.Employee_Name, s.Gross_Salary_Amt, s.Gross_Salary_Amt + ifnull(s.Bonus_Amt, 0) "
            "FROM EA_Form_New s INNER JOIN Employee e "
            "ON e.Employee_No = s.Employee_No WHERE s.EA_Year = ? AND s.TAX_Area = 'KUC' AND e.Tax_Area = 'KUC' "
            "AND s.Gross_Salary_Amt > 0 AND NOT EXISTS (SELECT 1 FROM EA_Form_New o WHERE o.Employee_No = "
            "s.Employee_No AND o.EA_Year = s.EA_Year AND o.TAX_Area <> 'KUC') ORDER BY s.Employee_Name LIMIT 1",
            self.last_year())
        require(rows, f"no employee of KUC has a statement of {self.last_year()}")
        self.moved, self.moved_name, self.moved_gross, self.moved_remuneration = rows[0]
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            db.execute("UPDATE Employee SET Tax_Area = 'KL' WHERE Employee_No = ?", (self.moved,))
            db.commit()

    def type_last_year(self):
        self.type_year(self.last_year())
        self.picture("launcher-last-year")

    def type_year(self, year):
        self.click(self.launcher, YEAR)
        self.session.key("End", "shift+Home")
        self.session.type(year)
        self.session.key("Tab")
        self.run.require_alive(f"typing the year {year}")

    def print_the_moved_employee(self):
        """Last year's statements of KUC print the moved employee's once:
        one page names him, with his statement's gross. The print names
        nobody left out for him: it holds his year."""
        window, pages = self.print_statements("Print last year's statements", "moved-employee")
        his = [page for page in pages if re.search(rf"3\. Staff no\. / payroll no\.\s+{self.moved}\b", page)]
        require(len(his) == 1, f"{self.moved} {self.moved_name} prints on {len(his)} statements of KUC, not 1")
        require(self.moved_name in his[0], f"{self.moved}'s page does not name {self.moved_name}")
        gross = f"{self.moved_gross:,.2f}"
        require(gross in his[0], f"{self.moved}'s page does not print his statement's gross {gross}")
        self.close_viewer(window)

    def write_the_moved_employee(self):
        """Disk writes the Kuching file of last year with the moved
        employee's line once; the completion message names nobody for him."""
        self.click(self.screen, DISK)
        self.answer_message("disk question")
        box = self.new_window()
        require_centred(self.session, box)
        self.picture("disk-written")
        self.session.activate(box.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, box.wid)
        (code,) = self.install.query("SELECT Kuching_Tax_Code FROM SA_Company_Profile")[0]
        number = "".join(c for c in code if c.isdigit()).rjust(10, "0")
        path = os.path.join(self.install.desktop, f"P{number}_{self.last_year()}.TXT")
        wait_for("the Borang E file", lambda: os.path.exists(path) or None)
        lines = open(path, encoding="latin-1", newline="").read().split("\r\n")
        his = [line for line in lines if line.startswith(self.moved_name + "|")]
        require(len(his) == 1, f"the Kuching file holds {len(his)} lines of {self.moved_name}, not 1")
        remuneration = str(int(self.moved_remuneration))
        require(his[0].split("|")[7] == remuneration,
                f"{self.moved_name}'s line writes the gross {his[0].split('|')[7]}, not {remuneration}")
        self.still_there("Disk")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the statements' road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("ea-road", walk))

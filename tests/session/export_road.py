"""The business-unit summary export walked in a real window session, as a
clerk walks it: start on the demo company, choose the staff profile, add a
field and save the profile, type a month's pay dates (Date To entered by Tab
and a click), Export (the message names the pay dates exported), every
message answered, the workbook Book1.xls opened by an independent reader and read
row by row against the result table, Close. After each step the program and
its screen must still be there, and what the step made must be right.

    export_road.py --bin build/bin --renders build/renders/session"""

import os
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, read_database, walk_road
from screen_check import area_of, pixels, require, twips, wait_changed
from xsession import load_factor

# Places on the export screen (left, top, width, height in twips).
SAVE_PROFILE = (7380, 90, 1380, 375)
FIELD_LIST = (120, 600, 3900, 8040)
EXPORT_LIST = (4860, 600, 3900, 8040)
MOVE = (4140, 2640, 600, 420)
DATE_FROM = (10140, 510, 1500, 315)
DATE_TO = (12840, 510, 1500, 315)
EXPORT = (11940, 8160, 1335, 480)
CLOSE = (13425, 8160, 1335, 480)
# The independent reader of workbooks the tests share.
READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "sheet", "read_workbook.pl")


def read_workbook(path):
    """The sheets and cells an independent reader finds: the sheet names in
    order, and each cell's text by (sheet, row, column)."""
    out = subprocess.run(["perl", READER, path], capture_output=True, text=True,
                         timeout=120 * load_factor())
    require(out.returncode == 0, f"the reader cannot open {path}: {out.stderr}")
    sheets, cells = [], {}
    for line in out.stdout.splitlines():
        fields = line.split("\t")
        if fields[0] == "sheet":
            sheets.append(fields[2])
        elif fields[0] == "cell":
            cells[(fields[1], int(fields[2]), int(fields[3]))] = fields[5]
    return sheets, cells


def cell_text(value):
    """A table value as the reader shows its cell: numbers in full, texts as
    they are, an empty value as no cell."""
    if value is None or value == "":
        return None
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    if isinstance(value, float):
        return "%.17g" % value
    return str(value)


class Road(ReturnRoad):
    command_line = "admin;DEMO;Business Unit Summary - Export"
    title = "Business Unit Summary Report"
    screen_name = "export"
    picture_prefix = "export-"
    exit_button = CLOSE

    def walk(self):
        first, last, month = self.pay_dates()
        self.start()
        self.choose_staff_profile()
        self.add_first_field()
        self.save_profile()
        self.type_dates(first, last)
        self.export(month)
        self.exit()

    def pay_dates(self):
        """The month before the demo's last month of pay: its first and last
        day as the clerk types them, eight digits, and its pay dates."""
        start, end = self.install.query(
            "SELECT date(max(Pay_Date), 'start of month', '-1 month'), date(max(Pay_Date), 'start of month', '-1 day') "
            "FROM Payslip")[0]
        month = [row[0] for row in self.install.query(
            "SELECT DISTINCT strftime('%d-%m-%Y', Pay_Date) FROM Payslip WHERE Pay_Date >= ? AND Pay_Date < date(?, "
            "'+1 day') ORDER BY Pay_Date", start, end)]
        require(month, f"the demo company pays nobody from {start} to {end}")
        digits = lambda iso: iso[8:10] + iso[5:7] + iso[0:4]
        return digits(start), digits(end), month

    def choose_staff_profile(self):
        area = area_of(*EXPORT_LIST)
        before = pixels(self.session, self.screen, area)
        # The profile box has the focus when the screen opens; its list holds
        # PAYROLL, STAFF, NEW: the next one down, then leaving the box loads it.
        self.session.activate(self.screen.wid)
        self.session.key("Down", "Tab")
        wait_changed(self.session, self.screen, area, before, "the staff profile's fields")
        self.still_there("choosing the STAFF profile")
        self.picture("staff-profile")

    def add_first_field(self):
        area = area_of(*EXPORT_LIST)
        before = pixels(self.session, self.screen, area)
        left, top, _, _ = FIELD_LIST
        self.session.activate(self.screen.wid)
        self.session.click(self.screen.wid, twips(left + 1200), twips(top) + 30)
        self.click(self.screen, MOVE)
        wait_changed(self.session, self.screen, area, before, "the field to join the export list")
        self.still_there("moving a field")
        self.picture("field-added")

    def save_profile(self):
        self.click(self.screen, SAVE_PROFILE)
        self.answer_message("profile saved")
        fields = [row[0] for row in self.install.query(
            "SELECT Parameter FROM Business_Unit_Summary_Profile_Details WHERE Profile_No = 'STAFF' ORDER BY ID")]
        require(fields and fields[-1] == "PaySlip No", f"the saved STAFF profile ends in the added field: {fields}")

    def type_dates(self, first, last):
        """Date From entered by a click, Date To by Tab and then a click into
        it: the first click into a box whose whole date is selected keeps it
        selected, however the box was entered, so each date typed replaces the
        box's value whole (both boxes are full, and a caret placed by the
        click would take no digit)."""
        self.click(self.screen, DATE_FROM)
        self.session.type(first)
        self.session.key("Tab")
        self.click(self.screen, DATE_TO)
        self.session.type(last)
        self.session.key("Tab")
        self.still_there(f"typing {first} and {last}")
        self.picture("dates-typed")

    def export(self, month):
        self.click(self.screen, EXPORT)
        # The message names the pay dates exported (its picture).
        self.answer_message("exported")
        temp = os.path.join(self.install.folder, "drives", "c", "BreltPay", "TempData", "Temp.mdb")
        exported = [row[0] for row in read_database(
            temp, "SELECT DISTINCT \"Pay Date\" FROM Employee_Details_Export "
                  "ORDER BY substr(\"Pay Date\", -4) || substr(\"Pay Date\", 4, 2) || substr(\"Pay Date\", 1, 2)")]
        require(exported and set(exported) <= set(month),
                f"the export holds the pay dates {exported}, not those of the month typed, {month}")
        columns = [row[1] for row in read_database(temp, "PRAGMA table_info(BreltPayrollExport)")]
        rows = read_database(temp, "SELECT count(*) FROM BreltPayrollExport")[0][0]
        require(columns[:2] == ["Employee No", "Employee Name"] and columns[-1] == "PaySlip No",
                f"the result holds the profile's columns: {columns}")
        require(rows > 0, "the result table is empty")
        self.still_there("Export")
        self.picture("export-done")
        book = os.path.join(self.install.folder, "drives", "c", "BreltPay", "TempData", "Book1.xls")
        self.read_book(book, temp, columns)

    def read_book(self, book, temp, columns):
        """The workbook holds the result table: its column names on the first
        row, then every row in the table's order, cell by cell."""
        sheets, cells = read_workbook(book)
        require(sheets == ["BreltPayrollExport"], f"the workbook's sheets are {sheets}")
        names = [cells.get(("BreltPayrollExport", 0, c)) for c in range(len(columns))]
        require(names == columns, f"the workbook's first row is {names}, not the columns {columns}")
        rows = read_database(temp, "SELECT * FROM BreltPayrollExport ORDER BY rowid")
        for r, row in enumerate(rows, start=1):
            for c, value in enumerate(row):
                found = cells.get(("BreltPayrollExport", r, c))
                require(found == cell_text(value), f"row {r}, column {columns[c]}: the workbook shows {found!r}, "
                        f"the table holds {value!r}")
        last = max(row for (_, row, _) in cells)
        require(last == len(rows), f"the workbook's last row is {last}, the table has {len(rows)} rows")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the export's road holds up in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("export-road", walk))

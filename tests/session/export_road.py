"""The business-unit summary export walked in a real window session, as a
clerk walks it: start on the demo company, choose the staff profile, add a
field and save the profile, set the pay dates, Export, every message
answered, the workbook Book1.xls opened by an independent reader and read
row by row against the result table, Close. After each step the program and
its screen must still be there, and what the step made must be right.

    export_road.py --bin build/bin --renders build/renders/session"""

import os
import subprocess
import sys

import session_main
from breltpay import ReturnRoad, read_database, walk_road
from screen_check import area_of, pixels, require, twips, wait_changed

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
    out = subprocess.run(["perl", READER, path], capture_output=True, text=True, timeout=120)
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
        first, last = self.pay_dates()
        self.start()
        self.choose_staff_profile()
        self.add_first_field()
        self.save_profile()
        self.fill_date(DATE_FROM, first)
        self.fill_date(DATE_TO, last)
        self.export()
        self.exit()

    def pay_dates(self):
        rows = self.install.query("SELECT strftime('%d-%m-%Y', min(Pay_Date)), strftime('%d-%m-%Y', max(Pay_Date)) "
                                  "FROM Payslip")
        return rows[0]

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

    def fill_date(self, rect, text):
        self.click(self.screen, rect)
        self.session.key("End", *["BackSpace"] * 10)
        self.session.type(text)
        self.session.key("Tab")
        self.still_there(f"typing {text}")

    def export(self):
        self.click(self.screen, EXPORT)
        self.answer_message("exported")
        temp = os.path.join(self.install.folder, "drives", "c", "BreltPay", "TempData", "Temp.mdb")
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

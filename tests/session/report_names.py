"""Every report name the launcher knows, and names it does not know, each
started once in a real window session: the program shows a window that is
on the screen, whole, where its screen says it opens, and its close box
closes it. A screen whose choice opens a report of its own is also asked for
that report, which must come up in the viewer with rows.

    report_names.py --bin build/bin --renders build/renders/session"""

import configparser
import os
import re
import sys

import session_main
from breltpay import read_database
from screen_check import centre, require, require_centred, require_fills_screen
from xsession import SessionError, wait_for

REPORT_NAMES = [
    "Daily PaySlip", "Monthly PaySlip", "Daily PaySlip Batch", "Daily PaySlip Summary",
    "Daily PaySlip Summary By Project", "Monthly PaySlip Summary", "Daily PaySlip Expense Summary",
    "Monthly Payroll Summary", "Yearly Payroll Summary", "Monthly Advance Summary", "Print Incentive Pay",
    "Bank Listing (Daily)", "Bank Listing (Monthly)", "Monthly EPF Return", "Monthly SOCSO Return",
    "Monthly TAX Return", "Monthly BF Return", "Monthly Zakat Return", "PTPTN", "Tabung Haji",
    "Pembangunan Sumber Manusia - Contribution", "EA/EC Form", "EA Summary Return", "Employee Detail Listing",
    "Employment Structure and Payroll Cost", "Average-Pay By Position Report", "Return Of Persons Employed",
    "Monthly Manpower Cost Report", "Months Worked Report", "Manpower Position Report",
    "Position And Sex Statistics", "Active And Inactive Employees Report", "Monthly Variance Report",
    "Race And Sex Statistics", "Business Unit Summary - Export", "Home Allotment",
]

# Names the launcher does not know, the empty one and a letter-case slip
# among them: the launcher's smallest window.
UNKNOWN_NAMES = ["No Such Report", "", "monthly epf return", "Monthly EPF Return "]

# Screens whose close box closes them without ending the program (the home
# allotment screen's does so by design): the test then ends the program once
# the window is gone.
CLOSING_ONLY = {"Home Allotment"}

# The one name shown straight in the report viewer, which opens maximised.
MAXIMISED = {"Race And Sex Statistics"}

# Screens whose Report field chooses a report of the temporary database: the
# choice, the field's entry and View Report (left, top, width, height in
# twips), and the temporary table the report reads.
REPORT_CHOICES = {
    "Position And Sex Statistics": ("Race And Sex Statistics Report", (2305, 2020, 2640, 255),
                                    (5700 + 120, 280 + 20, 1332, 630), "Employee"),
}


def file_name(name):
    return re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-") or "empty-name"


def temp_rows(install, table):
    ini = configparser.ConfigParser()
    ini.read(install.odbc_ini)
    return read_database(ini["Temp"]["Database"], f"SELECT count(*) FROM {table}")[0][0]


def view_choice(session, install, run, window, renders, number, name):
    """Chooses the screen's report, asks for it and closes the viewer."""
    choice, entry, view_report, table = REPORT_CHOICES[name]
    session.activate(window.wid)
    session.click(window.wid, *centre(entry))
    session.key("ctrl+a")
    session.type(choice)
    session.key("Tab")
    session.wait_idle("the report to be chosen")
    session.click(window.wid, *centre(view_report))
    viewer = session.wait_window(run.pid, "Report", timeout=60, exclude=[window.wid])
    viewer = require_fills_screen(session, viewer)
    session.screenshot(os.path.join(renders, f"{number:02d}-{file_name(choice)}.png"))
    run.require_alive(f"viewing {choice!r}")
    require(temp_rows(install, table) > 0, f"{choice!r}: the report's table {table} holds no rows")
    session.close_with_alt_f4(run.pid, viewer.wid)
    run.require_alive(f"closing {choice!r}")


def open_and_close(session, install, renders, number, name):
    command_line = "admin;DEMO" if name == "" else "admin;DEMO;" + name
    run = install.start(session, command_line)
    try:
        window = session.wait_window(run.pid, timeout=60)
        others = [w for w in session.windows(run.pid) if w.wid != window.wid]
        require(not others, f"{name!r}: more than one window at start: {others}")
        session.screenshot(os.path.join(renders, f"{number:02d}-{file_name(name)}.png"))
        if name in MAXIMISED:
            window = require_fills_screen(session, window)
        else:
            require_centred(session, window)
        run.require_alive(f"opening {name!r}")
        if name in REPORT_CHOICES:
            view_choice(session, install, run, window, renders, number, name)
        session.close_with_alt_f4(run.pid, window.wid)
        if name in CLOSING_ONLY:
            wait_for(f"{name!r}: no window left", lambda: not session.windows(run.pid))
        else:
            status = run.wait_end()
            require(status == 0, f"{name!r}: closing ended the program with status {status}")
        return window
    finally:
        run.stop()


def walk(session, install, renders):
    failures = []
    for number, name in enumerate(REPORT_NAMES + UNKNOWN_NAMES, 1):
        try:
            window = open_and_close(session, install, renders, number, name)
            print(f"{name!r}: {window}")
        except SessionError as failure:
            session.screenshot(os.path.join(renders, f"{number:02d}-{file_name(name)}-failed.png"))
            failures.append(f"{name!r}: {failure}")
    if failures:
        raise SessionError("\n".join(failures))


if __name__ == "__main__":
    sys.exit(session_main.run("report-names", walk))

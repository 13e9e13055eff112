"""The bank files that a bank cannot pay refused in a real window session on
the demo company, as a clerk meets them: the month's saved listing, one of
its bank transfers paid into a bank code that has no bank row, its print
screen opened with every row ticked, then ODBC Bank, which asks for no pay
type, with the cash and cheque lines ticked among the others; Public Bank,
which pays every bank transfer and cannot route that one; then the cheque
pay type chosen and HSBC Bank. Each file is refused before anything
is written, in one message that names every line it cannot pay; no file is
left on the desktop, the dialog stays for the clerk, and the program and
its screens stay. The messages are in the road's pictures.

    bankrefusal_road.py --bin build/bin --renders build/renders/session"""

import contextlib
import glob
import os
import sqlite3
import sys

import session_main
from bankfiles_road import HSBC_CONFIRM, HSBC_EXIT, ODBC_CLOSE, ODBC_CONFIRM, Road as BankFilesRoad
from breltpay import walk_road
from listing_road import PAY_TYPE
from screen_check import require


class Road(BankFilesRoad):
    picture_prefix = "bankrefusal-"

    def walk(self):
        reference, lines = self.saved_listing()
        unpaid = self.install.query(
            "SELECT count(*) FROM tblPayment_Listing_Details d JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type "
            "WHERE d.Payment_Ref_No = ? AND t.Description = 'CHEQUE' AND trim(coalesce(d.Account_No, '')) = ''",
            reference)[0][0]
        require(unpaid > 0, f"the demo listing {reference} has cheque lines without an account")
        self.unrouted_transfer(reference)
        self.start()
        self.find(reference)
        printing = self.print_screen(lines)
        self.odbc_refused(printing)
        self.public_bank_refused(printing)
        self.cheque_pay_type(printing)
        self.hsbc_refused(printing)
        self.cancel(printing)
        self.exit()

    def unrouted_transfer(self, reference):
        """One bank transfer of the listing paid into the bank code AMB, which
        the payroll's bank codes do not hold: no file can route it."""
        with contextlib.closing(sqlite3.connect(self.install.company_database(), timeout=10)) as db:
            changed = db.execute(
                "UPDATE tblPayment_Listing_Details SET Bank = 'AMB' WHERE rowid = (SELECT d.rowid FROM "
                "tblPayment_Listing_Details d JOIN Pay_Type t ON t.Pay_Type = d.Pay_Type WHERE d.Payment_Ref_No = ? "
                "AND t.Description = 'BANK' AND trim(coalesce(d.Account_No, '')) <> '' ORDER BY d.IDD LIMIT 1)",
                (reference,)).rowcount
            db.commit()
        require(changed == 1, f"the demo listing {reference} has a bank transfer")
        require(not self.install.query("SELECT 1 FROM Bank WHERE Bank_Code = 'AMB'"), "AMB has no bank row")

    def public_bank_refused(self, printing):
        self.bank_item(printing, 1)
        self.answer_message("public bank refused")
        self.no_file("*.xls", "Public Bank")

    def no_file(self, pattern, name):
        written = glob.glob(os.path.join(self.install.desktop, pattern))
        require(not written, f"the refused {name} file is not on the desktop: {written}")

    def refusal(self, dialog, name):
        """The refusal is a message over the dialog; once answered, the
        dialog stays for the clerk to mend the lines and try again."""
        self.answer_message(f"{name} refused")
        now = self.session.window(dialog.wid)
        require(now is not None and now.viewable, f"the {name} dialog stays after its refusal")

    def odbc_refused(self, printing):
        self.bank_item(printing, 6)
        dialog = self.dialog("odbc")
        self.type_odbc(dialog)
        self.click(dialog, ODBC_CONFIRM)
        self.refusal(dialog, "odbc")
        self.no_file("ODBC_Pay*.TXT", "ODBC Bank")
        self.close_dialog(dialog, ODBC_CLOSE, "ODBC Bank")

    def cheque_pay_type(self, printing):
        # The pay types are listed by name: BANK, CASH, CHEQUE.
        self.click(printing, PAY_TYPE)
        self.session.key("Down", "Down", "Down")
        self.session.wait_idle("the pay type to be chosen")
        self.picture("cheque-pay-type")

    def hsbc_refused(self, printing):
        self.bank_item(printing, 5)
        dialog = self.dialog("hsbc")
        self.type_hsbc(dialog)
        self.click(dialog, HSBC_CONFIRM)
        self.answer_message("hsbc confirmation")
        self.refusal(dialog, "hsbc")
        self.no_file("RC_Payment_SP_*.TXT", "HSBC")
        self.close_dialog(dialog, HSBC_EXIT, "HSBC")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "the bank files refuse the lines a bank cannot pay in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("bankrefusal-road", walk))

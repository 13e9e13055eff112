"""Every bank file of the payment listing written in a real window session
on the demo company, as a clerk writes them: the month's saved listing, its
print screen, the bank pay type, then from the Disk button's bank menu
Public Bank, Maybank, RHB BulkPay, CIMB BulkPay, HSBC Bank and ODBC Bank,
each dialog filled as the clerk fills it and every message answered (Public
Bank and CIMB first telling what they pay of every bank line, ticked or
not). Each file is written; the message that ends it, which names the file with its
full path on this machine, is in the road's pictures. RHB BulkPay is saved a
second time under the first file's name: one question names the file and its
listing, and Yes replaces both.

    bankfiles_road.py --bin build/bin --renders build/renders/session"""

import glob
import os
import sys

import session_main
from breltpay import walk_road
from listing_road import PAY_TYPE, PRINT_CANCEL, PRINT_DISK, Road as ListingRoad
from screen_check import require, require_centred
from xsession import wait_for

# Places on the bank dialogs (left, top, width, height in twips).
RHB_DATE = (960, 780, 1935, 405)
RHB_CONFIRM = (1260, 1380, 1335, 495)
CIMB_CONFIRM = (2160, 1320, 1215, 435)
CIMB_CANCEL = (3480, 1320, 1215, 435)
HSBC_DATE = (2820, 240, 1455, 315)
HSBC_NET_ID = (2820, 1200, 3000, 315)
HSBC_ACCOUNT = (2820, 1680, 4500, 315)
HSBC_CONFIRM = (4740, 2760, 1215, 435)
HSBC_EXIT = (6060, 2760, 1215, 435)
ODBC_BRANCH = (2100, 720, 1000, 315)
ODBC_NAME = (2100, 1200, 4600, 315)
ODBC_ACCOUNT = (2100, 1680, 3000, 315)
ODBC_CONFIRM = (4200, 2400, 1215, 435)
ODBC_CLOSE = (5520, 2400, 1215, 435)


class Road(ListingRoad):
    picture_prefix = "bankfiles-"

    def walk(self):
        reference, lines = self.saved_listing()
        self.start()
        self.find(reference)
        printing = self.print_screen(lines)
        self.bank_pay_type(printing)
        written = [
            self.public_bank(printing),
            self.maybank(printing),
            self.rhb_over(printing, self.rhb(printing)),
            self.cimb(printing),
            self.hsbc(printing),
            self.odbc(printing),
        ]
        require(len(set(written)) == len(written), f"each bank file is a file of its own: {written}")
        self.cancel(printing)
        self.exit()

    def bank_pay_type(self, printing):
        # The pay types are listed by name: "BANK (2)" comes first.
        self.click(printing, PAY_TYPE)
        self.session.key("Down")
        self.session.wait_idle("the pay type to be chosen")

    def bank_item(self, printing, position):
        """Chooses the bank menu's item at position (1 for Public Bank)."""
        self.click(printing, PRINT_DISK)
        self.session.wait_idle("the bank menu to open")
        self.session.key(*(["Down"] * position), "Return")

    def dialog(self, name):
        dialog = self.new_window()
        self.known.append(dialog.wid)
        self.picture(f"{name}-dialog")
        return dialog

    def close_dialog(self, dialog, button, name):
        self.click(dialog, button)
        self.session.wait_gone(self.run.pid, dialog.wid)
        self.known.remove(dialog.wid)
        self.still_there(f"closing the {name} dialog")

    def desktop_files(self, pattern):
        return set(glob.glob(os.path.join(self.install.desktop, pattern)))

    def written(self, pattern, before, name):
        """The one file of the pattern that the step wrote on the desktop."""
        new = wait_for(f"the {name} file", lambda: self.desktop_files(pattern) - before or None, timeout=60)
        require(len(new) == 1, f"one {name} file is written: {sorted(new)}")
        path = new.pop()
        require(os.path.getsize(path) > 0, f"the {name} file holds its records: {path}")
        return path

    def type_into(self, dialog, field, text):
        self.click(dialog, field)
        self.session.key("ctrl+a")
        self.session.type(text)

    def public_bank(self, printing):
        before = self.desktop_files("*.xls")
        self.bank_item(printing, 1)
        # Public Bank pays every bank line, ticked or not: the clerk is told
        # what it pays first, and agrees.
        self.answer_message("public bank pays every bank line")
        self.answer_message("public bank written")
        return self.written("*.xls", before, "Public Bank")

    def maybank(self, printing):
        before = self.desktop_files("RC_Payment_SP_*.TXT")
        self.bank_item(printing, 2)
        self.answer_message("maybank confirmation")
        self.answer_message("maybank written")
        return self.written("RC_Payment_SP_*.TXT", before, "Maybank")

    def rhb(self, printing):
        before = self.desktop_files("*.csv")
        self.bank_item(printing, 3)
        dialog = self.dialog("rhb")
        self.type_into(dialog, RHB_DATE, self.install.today.strftime("%d%m%Y"))
        self.click(dialog, RHB_CONFIRM)
        # The save dialog proposes the day's name on the desktop.
        save = self.new_window(timeout=60)
        self.picture("rhb-save-dialog")
        self.session.activate(save.wid)
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, save.wid)
        self.answer_message("rhb written")
        path = self.written("*.csv", before, "RHB BulkPay")
        require(os.path.isfile(path[:-4] + ".pdf"), "the RHB BulkPay listing is beside its file")
        if self.session.window(dialog.wid) is not None and self.session.window(dialog.wid).viewable:
            self.session.close_with_alt_f4(self.run.pid, dialog.wid)
        self.session.wait_gone(self.run.pid, dialog.wid)
        self.known.remove(dialog.wid)
        self.still_there("the RHB BulkPay file")
        return path

    def rhb_over(self, printing, earlier):
        """RHB BulkPay saved under the earlier file's name: one question names
        the file and its listing beside it, and Yes replaces both."""
        listing = earlier[:-4] + ".pdf"
        files = {path: os.stat(path).st_ino for path in (earlier, listing)}
        self.bank_item(printing, 3)
        dialog = self.dialog("rhb-over")
        self.type_into(dialog, RHB_DATE, self.install.today.strftime("%d%m%Y"))
        self.click(dialog, RHB_CONFIRM)
        save = self.new_window(timeout=60)
        self.session.activate(save.wid)
        self.session.key("ctrl+a")
        self.session.type(os.path.basename(earlier))
        self.picture("rhb-over-earlier-name")
        self.session.key("Return")
        self.session.wait_gone(self.run.pid, save.wid)
        question = self.new_window()
        require_centred(self.session, question)
        self.picture("rhb-over-asks-for-both")
        self.session.activate(question.wid)
        self.session.key("y")
        self.session.wait_gone(self.run.pid, question.wid)
        self.answer_message("rhb written over")
        for path, inode in files.items():
            require(os.stat(path).st_ino != inode, f"{path} is replaced once the clerk agreed")
        if self.session.window(dialog.wid) is not None and self.session.window(dialog.wid).viewable:
            self.session.close_with_alt_f4(self.run.pid, dialog.wid)
        self.session.wait_gone(self.run.pid, dialog.wid)
        self.known.remove(dialog.wid)
        self.still_there("the RHB BulkPay file written over")
        return earlier

    def cimb(self, printing):
        before = self.desktop_files("AP*.txt")
        self.bank_item(printing, 4)
        dialog = self.dialog("cimb")
        self.click(dialog, CIMB_CONFIRM)
        self.answer_message("cimb pays every bank line")
        self.answer_message("cimb written")
        path = self.written("AP*.txt", before, "CIMB")
        self.close_dialog(dialog, CIMB_CANCEL, "CIMB")
        return path

    def hsbc(self, printing):
        before = self.desktop_files("RC_Payment_SP_*.TXT")
        self.bank_item(printing, 5)
        dialog = self.dialog("hsbc")
        self.type_hsbc(dialog)
        self.picture("hsbc-typed")
        self.click(dialog, HSBC_CONFIRM)
        self.answer_message("hsbc confirmation")
        self.answer_message("hsbc written")
        path = self.written("RC_Payment_SP_*.TXT", before, "HSBC")
        with open(path, encoding="latin-1", newline="") as written:
            batch = written.read().split("\r\n")[1].split(",")
        require(batch[10] == "20261215", f"the HSBC file's value date is the date typed: {batch[10]}")
        require(batch[11] == "514099887766", f"the HSBC file's debit account is the account typed: {batch[11]}")
        self.close_dialog(dialog, HSBC_EXIT, "HSBC")
        return path

    def type_hsbc(self, dialog):
        # A click into a box and the keys, as a clerk types: the date box that
        # has the focus when the dialog opens, and the account the dialog
        # fills from the last export, each take the typed value whole.
        self.click(dialog, HSBC_DATE)
        self.session.type("15122026")
        self.click(dialog, HSBC_ACCOUNT)
        self.session.type("514099887766")
        self.type_into(dialog, HSBC_NET_ID, "NET0001")

    def type_odbc(self, dialog):
        self.type_into(dialog, ODBC_BRANCH, "12345")
        self.type_into(dialog, ODBC_NAME, "DEMO PLANTATION")
        self.type_into(dialog, ODBC_ACCOUNT, "514012345678")

    def odbc(self, printing):
        before = self.desktop_files("ODBC_Pay*.TXT")
        self.bank_item(printing, 6)
        dialog = self.dialog("odbc")
        self.type_odbc(dialog)
        self.picture("odbc-filled")
        self.click(dialog, ODBC_CONFIRM)
        self.answer_message("odbc written")
        path = self.written("ODBC_Pay*.TXT", before, "ODBC Bank")
        self.close_dialog(dialog, ODBC_CLOSE, "ODBC Bank")
        return path


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "every bank file of the payment listing is written in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("bankfiles-road", walk))

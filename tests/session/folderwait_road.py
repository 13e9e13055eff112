"""A write that waits for a folder another program holds, walked in a real
window session: the business-unit export puts its workbook in place in
"TempData", whose lock this test holds as a program putting a file in place
there would (the screen's own pay dates will do). While the export waits, a notice naming the folder shows over
the screen, painted whole; once the folder is let go the export ends as
always and the notice is gone.

    folderwait_road.py --bin build/bin --renders build/renders/session"""

import fcntl
import os
import sys

import session_main
from breltpay import walk_road
from export_road import EXPORT
from export_road import Road as ExportRoad
from screen_check import require, require_on_screen

NOTICE_TEXT_WIDTH = 300  # pixels: the folder's name at the least


class Road(ExportRoad):
    picture_prefix = "folderwait-"

    def walk(self):
        # The export waits for the folder for as long as the setting lets it,
        # 5 seconds unless set: the walk holds the folder while it looks at
        # the notice, which a busy machine can make take longer, so it lets
        # the export wait the longest the setting allows.
        self.install.use_settings("[Files]\nFolderWaitSeconds=600\n")
        self.start()
        self.export_while_the_folder_is_held()
        self.exit()

    def export_while_the_folder_is_held(self):
        folder = os.path.join(self.install.folder, "drives", "c", "BreltPay", "TempData")
        held = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
        try:
            fcntl.flock(held, fcntl.LOCK_EX)
            self.click(self.screen, EXPORT)
            notice = self.new_window(timeout=60)
            require_on_screen(self.session, notice)
            require(notice.client.width >= NOTICE_TEXT_WIDTH, f"the notice is too narrow to name the folder: {notice}")
            screen = self.session.window(self.screen.wid)
            require(notice.client.inside(screen.frame), f"the notice {notice} is not over the screen {screen}")
            self.picture("waiting")
            self.run.require_alive("waiting for the folder")
        finally:
            os.close(held)
        self.session.wait_gone(self.run.pid, notice.wid)
        self.answer_message("exported")


def walk(session, install, renders):
    walk_road(Road, session, install, renders, "a write's wait for a held folder shows in a window session")


if __name__ == "__main__":
    sys.exit(session_main.run("folderwait-road", walk))

"""The layer check on small trees: what passes, and each way a folder can
reach up or sideways, which must fail with a line naming the file, the line
and the include or link."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

# A tree whose every include and link goes down or stays in its folder.
SOUND = {
    "src/platform/winenv/Paths.h": "#pragma once\n",
    "src/platform/db/Connection.h": '#pragma once\n#include "platform/winenv/Paths.h"\n#include <QString>\n',
    "src/foundation/Globals.cpp": '#include "foundation/Globals.h"\n#include "platform/db/Connection.h"\n',
    "src/foundation/Globals.h": "#pragma once\n",
    "src/payments/frmBank.cpp": '#include "payments/frmBank.h"\n#include "controls/TextBox.h"\n',
    "src/payments/frmBank.h": "#pragma once\n",
    "src/controls/TextBox.h": '#pragma once\n#include "foundation/Globals.h"\n',
    "src/launcher/frmReport.cpp": '#include "catalogue/Viewer.h"\n#include "payments/frmBank.h"\n',
    "src/catalogue/Viewer.h": '#pragma once\n#include "returns/frmReturn.h"\n',
    "src/returns/frmReturn.h": '#pragma once\n#include "exports/frmOnline.h"\n',
    "src/exports/frmOnline.h": '#pragma once\n#include "diskfiles/File.h"\n',
    "src/diskfiles/File.h": "#pragma once\n",
    "src/foundation/CMakeLists.txt": "add_library(bp_foundation STATIC Globals.cpp)\n"
                                     "target_link_libraries(bp_foundation PUBLIC bp_db Qt6::Widgets)\n",
    "src/platform/db/CMakeLists.txt": "add_library(bp_db STATIC Connection.cpp)\n",
    "src/payments/CMakeLists.txt": "add_library(bp_payments STATIC frmBank.cpp)\n"
                                   "target_link_libraries(bp_payments PUBLIC\n  bp_foundation)\n",
}

# Each case: the file added or replaced, its text, and what the failure names.
BREAKS = [
    ("a screen reached from a lower folder", "src/controls/Picker.cpp",
     '#include "controls/TextBox.h"\n#include "payments/frmBank.h"\n',
     'src/controls/Picker.cpp:2: #include "payments/frmBank.h"  (payments is above controls)'),
    ("a peer", "src/payments/frmOther.cpp", '#include "exports/frmOnline.h"\n',
     'src/payments/frmOther.cpp:1: #include "exports/frmOnline.h"  (payments and exports are peers)'),
    ("the launcher from a data step", "src/catalogue/Step.cpp", '  #  include "launcher/frmReport.h"\n',
     'src/catalogue/Step.cpp:1: #  include "launcher/frmReport.h"  (launcher is above catalogue)'),
    ("a higher part of the floor", "src/platform/db/Query.cpp", '#include "platform/report/Engine.h"\n',
     'src/platform/db/Query.cpp:1: #include "platform/report/Engine.h"  (platform/report is above platform/db)'),
    ("a link up", "src/foundation/CMakeLists.txt",
     "add_library(bp_foundation STATIC Globals.cpp)\ntarget_link_libraries(bp_foundation PUBLIC bp_db\n  bp_payments)\n",
     "src/foundation/CMakeLists.txt:2: bp_foundation links bp_payments  (payments is above foundation)"),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as top:
        for name, text in files.items():
            path = pathlib.Path(top, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(SCRIPT), top], capture_output=True, text=True)
        return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def test_a_tree_that_keeps_the_order_passes_silently(self):
        self.assertEqual(run_check(SOUND), (0, ""))

    def test_each_reach_up_or_sideways_fails_naming_the_line(self):
        for case, name, text, fault in BREAKS:
            with self.subTest(case):
                code, out = run_check({**SOUND, name: text})
                self.assertEqual(code, 1)
                lines = out.splitlines()
                self.assertEqual(lines[0], "layer order broken: " + fault)
                self.assertEqual(len(lines), 2, out)
                self.assertTrue(lines[1].startswith("A folder under src/ may use only itself"), out)

    def test_a_tree_without_src_is_told(self):
        with tempfile.TemporaryDirectory() as top:
            done = subprocess.run([sys.executable, str(SCRIPT), top], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("is not a folder", done.stderr)


if __name__ == "__main__":
    unittest.main()

/*
 * Runs a whole export script through script::Engine and checks the exact bytes it leaves on disk.
 * The script builds fixed-width records with Left, Space, Right, String and CLng and writes them
 * through Scripting.FileSystemObject streams, with drive C: mapped into a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TempFolder.h"
#include "platform/script/Engine.h"
#include "platform/script/ScriptError.h"

// A user-defined export as a clerk writes one: fixed-width lines built with
// the built-in functions, written through the file objects.
namespace {

const char* const kExport = R"vb(Option Explicit
Dim fso, out, i, amounts, names
Set fso = CreateObject("Scripting.FileSystemObject")
Set out = fso.CreateTextFile("C:\Export\bank.txt", True)
names = Array("Ali", "Siti Aminah binti Abdullah", "Tan")
amounts = Array(1234.5, 99, 0.1 + 0.2)
For i = 0 To UBound(names)
  out.WriteLine FixedWidth(names(i), 10) & Sen(amounts(i), 10)
Next
out.Close

Function FixedWidth(text, size)
  FixedWidth = Left(text & Space(size), size)
End Function

Function Sen(amount, size)
  Sen = Right(String(size, "0") & CLng(amount * 100), size)
End Function
)vb";

TEST(ExportScriptTest, WritesFixedWidthLines) {
  TempFolder folder;
  // The drive folder must be named before the script runs so that C:\Export resolves inside the
  // temporary folder; the variable is cleared again before the file is checked.
  qputenv("BRELTPAY_DRIVES", folder.File("drives").toUtf8());
  ASSERT_TRUE(QDir().mkpath(folder.File("drives/c/Export")));

  script::Engine engine;
  try {
    engine.ExecuteStatement(QString::fromUtf8(kExport));
  } catch (const script::ScriptError& error) {
    ADD_FAILURE() << error.Number() << " " << error.Description().toStdString() << " line " << error.Line();
  }
  qunsetenv("BRELTPAY_DRIVES");

  QFile file(folder.File("drives/c/Export/bank.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Names are cut or padded to ten characters, so the long name becomes "Siti Amina". Amounts are
  // in hundredths, zero-padded to ten: 1234.5 gives 123450, and (0.1 + 0.2) * 100 is rounded by
  // CLng to 30.
  EXPECT_EQ(file.readAll(), QByteArray("Ali       0000123450\r\n"
                                       "Siti Amina0000009900\r\n"
                                       "Tan       0000000030\r\n"));
}

}  // namespace

/*
 * Google tests of sheet::Workbook that check saving and cell-setting calls refuse bad input by
 * throwing SheetError, and that a save that fails leaves no file behind. Some tests check the
 * folder listing after a failed save, others check the bytes of the file at the name. One test
 * reads the saved workbook back through the ReadBackTest fixture. Another calls
 * winenv::AgreeToReplace before a file appears at the name, to check that only the file the clerk
 * agreed to is replaced.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>
#include <memory>

#include "FullDisk.h"
#include "ReadBackFixture.h"
#include "TempFolder.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/winenv/FileAtName.h"

namespace {

using sheet::SheetError;
using sheet::Workbook;

TEST(WorkbookSaveTest, UnwritableTargetThrowsAndLeavesNoFile) {
  TempFolder folder;
  QFile plain(folder.File("plain.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  Workbook book;
  book.AddSheet("Sheet1").SetText(0, 0, "x");

  // The three targets are a path inside a folder that does not exist, a path below a regular file,
  // and the temporary folder itself. Each one must throw a message that contains the path.
  for (const QString& target : {folder.File("missing/book.xls"), folder.File("plain.txt/book.xls"), folder.Path()}) {
    try {
      book.Save(target);
      ADD_FAILURE() << "saved to " << target.toStdString();
    } catch (const SheetError& e) {
      EXPECT_TRUE(e.Text().contains(target)) << e.Text().toStdString();
    }
  }
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"plain.txt"}));
}

TEST(WorkbookSaveTest, AFullDiskIsToldAsSuchAndLeavesNoFile) {
  TempFolder folder;
  FullDisk disk(folder.File("full"));
  // The test is skipped, not failed, when the small disk could not be mounted.
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk";
  Workbook book;
  book.AddSheet("Sheet1").SetText(0, 0, "x");
  const QString target = disk.File("book.xls");
  try {
    book.Save(target);
    ADD_FAILURE() << "saved";
  } catch (const SheetError& e) {
    EXPECT_TRUE(e.Text().startsWith("Cannot write the workbook \"" + target + "\": the disk is full (the file needs "))
        << e.Text().toStdString();
  }
  EXPECT_FALSE(QFile::exists(target));
}

TEST(WorkbookSaveTest, WorkbooksThatCannotBeWrittenLeaveNoFile) {
  TempFolder folder;
  const auto withFont = [](const QString& name, double points) {
    auto book = std::make_unique<Workbook>();
    sheet::CellStyle style;
    style.font.name = name;
    style.font.points = points;
    book->AddSheet("S").SetText(0, 0, "x", style);
    return book;
  };
  const struct {
    const char* what;
    std::unique_ptr<Workbook> book;
  } cases[] = {
      {"no sheet", std::make_unique<Workbook>()},
      {"font name too long", withFont(QString(32, 'f'), 10)},
      {"font size zero", withFont("Arial", 0)},
      {"font size too large", withFont("Arial", 410)},
  };
  // The cases are a book with no sheet, a 32-character font name, a size of 0 points and a size of
  // 410 points. The check after them shows 31 characters and 409 points are accepted.
  for (const auto& c : cases) {
    EXPECT_THROW(c.book->Save(folder.File("bad.xls")), SheetError) << c.what;
    EXPECT_FALSE(QFile::exists(folder.File("bad.xls"))) << c.what;
  }
  EXPECT_NO_THROW(withFont(QString(31, 'f'), 409)->Save(folder.File("good.xls")));
}

TEST(WorkbookSaveTest, SheetNamesAreChecked) {
  Workbook book;
  book.AddSheet("Payroll");
  for (const QString& name : {QString(""), QString(32, 'a'), QString("a/b"), QString("a\\b"), QString("Q1?"),
                              QString("x*"), QString("[x]"), QString("a:b"), QString("PAYROLL")}) {
    EXPECT_THROW(book.AddSheet(name), SheetError) << name.toStdString();
  }
  EXPECT_NO_THROW(book.AddSheet(QString(31, 'a')));
  EXPECT_EQ(book.Sheets().size(), 2u);
}

TEST(WorkbookSaveTest, CellsOutsideTheSheetAndBadValuesAreRefused) {
  Workbook book;
  sheet::Worksheet& s = book.AddSheet("S");
  // These calls map the bounds: rows 65536 and columns 256 are refused, as are negatives, NaN,
  // infinity and text of 32768 characters, while 32767 characters are accepted.
  EXPECT_THROW(s.SetText(65536, 0, "x"), SheetError);
  EXPECT_THROW(s.SetText(0, 256, "x"), SheetError);
  EXPECT_THROW(s.SetNumber(-1, 0, 1), SheetError);
  EXPECT_THROW(s.SetNumber(0, -1, 1), SheetError);
  EXPECT_THROW(s.SetNumber(0, 0, std::nan("")), SheetError);
  EXPECT_THROW(s.SetNumber(0, 0, std::numeric_limits<double>::infinity()), SheetError);
  EXPECT_THROW(s.SetText(0, 0, QString(32768, 'x')), SheetError);
  EXPECT_THROW(s.SetColumnWidth(0, 256), SheetError);
  EXPECT_THROW(s.SetRowHeight(0, 410), SheetError);
  // A merge whose first row, 2, comes after its last row, 1, is refused.
  EXPECT_THROW(s.Merge(2, 0, 1, 0), SheetError);
  EXPECT_NO_THROW(s.SetText(0, 0, QString(32767, 'x')));
}

using WorkbookReplaceTest = ReadBackTest;

TEST_F(WorkbookReplaceTest, SavingAgainReplacesTheFile) {
  Workbook first;
  first.AddSheet("Old").SetText(0, 0, "old");
  first.Save(folder.File("book.xls"));
  Workbook second;
  second.AddSheet("New").SetNumber(0, 0, 2);

  const ReadWorkbook read = SaveAndRead(second);
  // A read-back of only "New", with book.xls the only file in the folder, shows the second save
  // replaced the first file and left nothing beside it.
  EXPECT_EQ(read.sheets, QStringList({"New"}));
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList({"book.xls"}));
}

// A workbook is put in place only over the file the clerk agreed to
// replace: over one saved at the name after the clerk was asked, it is not
// written, and that file stays as it was.
TEST(WorkbookSaveTest, AFileTheClerkDidNotAgreeToReplaceStays) {
  TempFolder folder;
  const QString target = folder.File("SOCSO_June_2026_1.xls");
  // Agreement is given while no file exists at the name; the file written right after it is one
  // the clerk never agreed to replace.
  winenv::AgreeToReplace(target);
  QFile other(target);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("another clerk's listing");
  other.close();
  Workbook book;
  book.AddSheet("Sheet1").SetText(0, 0, "x");
  try {
    book.Save(target);
    ADD_FAILURE() << "the other clerk's listing was replaced";
  } catch (const SheetError& e) {
    EXPECT_EQ(e.Text(), "The workbook \"" + target +
                            "\" was not written: a file of that name was saved there after the name was chosen, and "
                            "it is not replaced.");
  }
  // Reopening the file checks its bytes, not only that it still exists.
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), "another clerk's listing");
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList({"SOCSO_June_2026_1.xls"}));
}

}  // namespace

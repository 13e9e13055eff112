#pragma once

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "WorkbookReader.h"
#include "platform/sheet/Workbook.h"
#include "platform/winenv/FileAtName.h"

// Saves a workbook in a temporary folder and reads it back with the
// independent reader. A test saves one name again and again, as a clerk who
// agrees to replace the file each time.
class ReadBackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  }

  ReadWorkbook SaveAndRead(const sheet::Workbook& book) {
    const QString path = folder.File("book.xls");
    winenv::AgreeToReplace(path);
    book.Save(path);
    QString error;
    std::optional<ReadWorkbook> read = ReadWithIndependentReader(path, &error);
    if (!read) {
      ADD_FAILURE() << "The reader refused the workbook: " << error.toStdString();
      return {};
    }
    return *read;
  }

  TempFolder folder;
};

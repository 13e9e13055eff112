#pragma once

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "WorkbookReader.h"
#include "platform/sheet/Workbook.h"

// Saves a workbook in a temporary folder and reads it back with the
// independent reader.
class ReadBackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  }

  ReadWorkbook SaveAndRead(const sheet::Workbook& book) {
    const QString path = folder.File("book.xls");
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

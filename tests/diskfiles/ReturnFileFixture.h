#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <vector>

#include "CompanyDatabase.h"
#include "QtPrint.h"
#include "UnloadAllForms.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/winenv/Clock.h"

// A file's bytes, or a text naming the missing file.
inline QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing " + path.toUtf8() + ">";
}

// A statutory file written from a return screen's list on a small company
// ACME: HOME is the test's folder (the desktop lies below it), the clock is
// fixed by the test, and the screen's list is filled as Display leaves it.
// Every setting is put back afterwards.
template <class Screen>
class ReturnFileTest : public CompanyDatabaseTest {
 protected:
  // A row of the screen's list as the writer reads it.
  struct ListRow {
    const char* employeeNo;
    const char* disk;
    bool ticked;
  };

  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    previousHome = qgetenv("HOME");
    qputenv("HOME", folder.Path().toUtf8());
    SystemFunction::CompanyId = "ACME";
  }

  void TearDown() override {
    UnloadAllForms();
    SystemFunction::CompanyId.clear();
    winenv::Clock::Release();
    qputenv("HOME", previousHome);
    CompanyDatabaseTest::TearDown();
  }

  // The screen, loaded, on the pay period.
  void OpenScreen(const QString& period) {
    screen = &forms::Forms::get<Screen>();
    screen->txtPay_Period.SetText(period);
  }

  // Sub-item 1 the employee number, sub-item 3 the Disk column.
  void FillList(const std::vector<ListRow>& rows) {
    forms::ListView& list = screen->ListViewAdvance;
    for (const ListRow& row : rows) {
      forms::ListItem& item = list.ListItems().Add(QStringLiteral("Name of ") + row.employeeNo);
      item.SetSubItems(1, row.employeeNo);
      item.SetSubItems(2, "No");
      item.SetSubItems(3, row.disk);
      item.SetChecked(row.ticked);
    }
  }

  QStringList DiskColumn() const {
    QStringList disk;
    const forms::ListView& list = screen->ListViewAdvance;
    for (int i = 1; i <= list.ListItems().Count(); ++i) disk << list.ListItems()(i).SubItems(3);
    return disk;
  }

  // The marks of a disk table in the order they were written, the first
  // `columns` columns of each joined by "|".
  static QStringList Marks(const QString& table, int columns) {
    QStringList marks;
    const db::Recordset rows =
        DBConnection::CompanyConnection().OpenNative("SELECT * FROM " + table + " ORDER BY rowid");
    for (const db::Recordset::Row& row : rows.Rows()) {
      QStringList values;
      for (int column = 0; column < columns; ++column) values << row[column].toString();
      marks << values.join('|');
    }
    return marks;
  }

  std::vector<forms::ScriptedUi::Prompt> Messages() const { return ui->Prompts(forms::PromptKind::MsgBox); }

  QByteArray previousHome;
  Screen* screen = nullptr;
  forms::ScriptedUi* ui = nullptr;
};

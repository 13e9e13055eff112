#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "LauncherFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"

// A row of a return screen's list as the report step reads it.
struct ReturnListRow {
  QString employeeNo;
  QString detail;  // the fourth column: the amount, or the month of a half-year return
  bool ticked;
  QString printed = QStringLiteral("No");
};

// A return's report asked for from its screen on the demo company, sorted
// by employee number and signed by its person in charge LIM SOON HOCK; the
// report the request opened is forgotten after the test.
template <class Screen>
class ReturnReportTest : public LauncherTest {
 protected:
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  // The screen as the launcher opens it, on the period.
  void OpenScreen(const QString& command, const QString& period) {
    Launch(command);
    screen = &forms::Forms::get<Screen>();
    screen->txtPay_Period.SetText(period);
    screen->cboSort_By.SetText("Employee No.");
    screen->cboPerson_In_Charge.SetText("LIM SOON HOCK");
  }

  // The list as Display leaves it: sub-item 1 the employee number, 2 the
  // print mark, 3 the disk mark, 4 the row's detail.
  void Fill(const std::vector<ReturnListRow>& rows) {
    forms::ListView& list = screen->ListViewAdvance;
    list.ListItems().Clear();
    for (const ReturnListRow& row : rows) {
      forms::ListItem& item = list.ListItems().Add("Name of " + row.employeeNo);
      item.SetSubItems(1, row.employeeNo);
      item.SetSubItems(2, row.printed);
      item.SetSubItems(3, "No");
      item.SetSubItems(4, row.detail);
      item.SetChecked(row.ticked);
    }
  }

  // Display, then the rows of the employees given ticked: the list as the
  // printed returns compare it with the payroll.
  void DisplayAndTick(const QStringList& employees) {
    screen->cmdView.Click();
    forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(employees.contains(rows(i).SubItems(1)));
  }

  // The text of a column on the employee's row.
  QString Shown(const QString& employeeNo, int column) const {
    const forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i)
      if (rows(i).SubItems(1) == employeeNo) return rows(i).SubItems(column);
    return {};
  }

  // View Report, with the viewer open as the screen leaves it.
  void Request() {
    forms::Forms::get<frmCrystal_Report>().Show();
    forms::Forms::get<frmReport>().OpenReport();
  }

  frmCrystal_Report& Viewer() { return forms::Forms::get<frmCrystal_Report>(); }

  Screen* screen = nullptr;
};

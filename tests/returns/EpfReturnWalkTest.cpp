/*
 * Runs a clerk's month on the demo company's EPF return screen, from Display through a printed
 * return to the Form A disk file. Three rows are ticked. View Report opens the report viewer,
 * whose print is answered with a PDF path and read back as text. The disk chooser then writes Form
 * A to an answered save path. After each output, the tables MonthlyEPFReport and MonthlyEPFDisk
 * are queried for the period and compared with the sorted ticked numbers, and the list's Printed
 * and Disk columns must show Yes on exactly the three ticked rows.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "PdfText.h"
#include "ReturnScreenFixture.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

using forms::Forms;
using forms::PromptKind;
namespace col = ReturnList;

// The clerk's month on the demo company: Display, tick three employees,
// view and print the return, then write the EPF Form A file from the
// chooser. The print and disk marks name exactly those employees.
TEST_F(EpfReturnTest, TheMonthlyRoadFromDisplayToTheFormAFile) {
  const QString period = "06-2025";
  // Employee numbers marked in a table for the period, sorted to match the ticked list sorted
  // below.
  const auto marked = [&](const QString& table) {
    return EmployeeNumbers("SELECT Employee_No FROM " + table + " WHERE Pay_Period = '" + period +
                           "' ORDER BY Employee_No");
  };
  Launch("Monthly EPF Return");
  auto& screen = Forms::get<frmMonthly_EPF_Return>();
  ASSERT_EQ(screen.cboReport_Type.Text(), "EPF RETURN");
  screen.txtPay_Period.SetText(period);
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  // More than three rows, so the fourth stays unticked and can show No.
  ASSERT_GT(list.ListItems().Count(), 3);
  SaveWindow(screen, "walk-1-epf-return-listed");

  Tick(list, {1, 2, 3});
  QStringList ticked, names;
  for (int row : {1, 2, 3}) {
    ticked << list.ListItems()(row).SubItems(col::kEmployeeNo);
    names << list.ListItems()(row).Text();
  }
  ticked.sort();

  screen.cmdViewReport.Click();
  auto& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  SaveWindow(viewer, "walk-2-viewer-epf-return");

  const QString pdf = folder.File("epf-return.pdf");
  ui->AnswerPrinter(pdf);
  viewer.cmdPrint.Click();
  const QString printed = PdfPages(pdf).join("\n");
  for (const QString& name : names) EXPECT_TRUE(PrintsWhole(printed, name)) << name.toStdString() << "\n" << printed.toStdString();
  // Only the three ticked rows are counted on the print.
  EXPECT_TRUE(printed.contains(QRegularExpression("Number of employees\\s+:\\s*3\\b"))) << printed.toStdString();
  EXPECT_EQ(marked("MonthlyEPFReport"), ticked);
  EXPECT_EQ(Column(list, col::kPrinted).mid(0, 4), (QStringList{"Yes", "Yes", "Yes", "No"}));

  screen.cmdDisk.Click();
  auto& chooser = Forms::get<frmEPF_Socso_Disk>();
  ASSERT_TRUE(chooser.Visible());
  SaveWindow(chooser, "walk-3-disk-chooser");
  // Chooser items are 1-based; the first is the Form A entry.
  chooser.Listview_Disk.SetSelectedItem(&chooser.Listview_Disk.ListItems()(1));
  ASSERT_EQ(chooser.Listview_Disk.SelectedItem()->SubItems(1), "Disk File");
  const QString formA = folder.File("EPFORMA_062025.txt");
  ui->AnswerSave(formA);
  chooser.cmdPrint.Click();

  QFile file(formA);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 7);  // header, employer, three members, trailer, and the end after the last CR LF
  EXPECT_TRUE(lines[0].startsWith("00EPF MONTHLY FORM A"));
  // Six characters from offset 21 must read 072025, one month after the 06-2025 period.
  EXPECT_TRUE(lines[1].mid(21, 6) == "072025");
  EXPECT_TRUE(lines[5].startsWith("990000003"));
  EXPECT_EQ(marked("MonthlyEPFDisk"), ticked);
  EXPECT_EQ(Column(list, col::kDisk).mid(0, 4), (QStringList{"Yes", "Yes", "Yes", "No"}));
  EXPECT_TRUE(Messages().back().text.startsWith("Operation completed.\n\nThe file was written to:\n/"));
}

}  // namespace

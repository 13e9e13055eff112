#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <string>
#include <vector>

#include "LauncherFixture.h"
#include "PassedParameters.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

// The launcher on a demo company whose payslips are replaced by a few written
// here, and a program folder of the test's own whose Report folder holds
// definition files that only declare parameters: what a data step prepared is
// read from the company database and from the opened report.
class PayslipDataStepsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(programFolder.File("Report"));
    qputenv("BRELTPAY_PROGRAM_FOLDER", programFolder.Path().toUtf8());
    qunsetenv("BRELTPAY_CONFIG");
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
    qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  }

  // A definition file named after the report with count text parameters;
  // the one at multiPosition takes several values.
  void AddDefinition(const QString& fileName, int count, int multiPosition = 0) {
    QString text = "title: " + fileName + "\n";
    for (int position = 1; position <= count; ++position)
      text += QStringLiteral("parameter: P%1, text%2\n").arg(position).arg(position == multiPosition ? ", multi" : "");
    WriteProgramFile("Report/" + fileName + ".rpt", text);
  }

  void WriteProgramFile(const QString& name, const QString& text) {
    QFile file(programFolder.File(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  // Asks for the report from the launcher's screen as View Report does.
  void Request(const QString& reportName) {
    SystemFunction::ReportName = reportName;
    forms::Forms::get<frmCrystal_Report>().Show();
    forms::Forms::get<frmReport>().OpenReport();
  }

  static QString SelectionFormula() { return ReportDeclare::OpenedReport().RecordSelectionFormula(); }

  void Company(const QString& statements) { DBConnection::CompanyConnection().ExecuteNative(statements); }

  // The rows of a native query, each its values joined by "|".
  QStringList Rows(const QString& sql) {
    QStringList rows;
    const db::Recordset read = DBConnection::CompanyConnection().OpenNative(sql);
    for (const db::Recordset::Row& row : read.Rows()) {
      QStringList values;
      for (const QVariant& value : row) values << value.toString();
      rows << values.join('|');
    }
    return rows;
  }

  TempFolder programFolder;
};

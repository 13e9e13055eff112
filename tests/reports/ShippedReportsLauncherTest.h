#pragma once

#include <QDir>
#include <QFile>

#include "LauncherFixture.h"
#include "TempFolder.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

// The launcher on a demo company, its Report folder a copy of the shipped
// definition files in a program folder of the test's own.
class ShippedReportsLauncherTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    const QString reports = programFolder.File(QStringLiteral("Report"));
    QDir().mkpath(reports);
    for (const QString& name : QDir(QStringLiteral(REPORTS_DIR)).entryList({QStringLiteral("*.rpt")}))
      QFile::copy(QStringLiteral(REPORTS_DIR "/") + name, reports + '/' + name);
    qputenv("BRELTPAY_PROGRAM_FOLDER", programFolder.Path().toUtf8());
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
    qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  }

  TempFolder programFolder;
};

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "TempFolder.h"
#include "exports/ExportRequest.h"
#include "exports/ExportRun.h"
#include "platform/db/Connection.h"

// A company database of the test's own, from the company schema, with a few
// employees, payslips, detail rows and history rows written by the test,
// and a temporary database from the template with the allowance columns the
// export screen adds.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Native SQL on the company database.
  void Company(const QString& sql) { company.ExecuteNative(sql); }

  // The request of the fixture's month: January 2025, both business units.
  static ExportRequest January(const QStringList& hiddenFields);

  // Runs the export as the screen's Export does once its checks pass.
  // Whether the run found a row to export (a run that finds none keeps the
  // last run's tables).
  bool Run(const ExportRequest& request);

  // A table's rows as text: one heading line per row ("[" and the values of
  // the order columns "]"), then "column = value" for each value that is
  // neither Null nor empty, numbers in their short form.
  QString Dump(const QString& table, const QString& orderBy);

  static QString Expected(const QString& name);

  TempFolder folder;
  db::Connection company;
  db::Connection temp;
};

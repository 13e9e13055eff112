#pragma once

#include <QString>

// The launcher's own steps that some data steps run, handed down by the
// launcher with each request: the builders of the payroll summary and the
// manpower position tables, the statement branch parameters, and the
// sub-report key, which the steps that serve a key once clear. Each behaves
// as the launcher's member of the same name; a builder that returns false has
// told the clerk why it failed.
class LauncherSteps {
 public:
  virtual ~LauncherSteps() = default;

  virtual bool InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo) = 0;
  virtual void RunUpdateSQL(const QString& GetType) = 0;
  virtual bool ManPowerPositionReport() = 0;
  virtual void PrintBrangEAOrEAPayslipDetail() = 0;
  virtual void SetTag(const QString& Tag) = 0;
};

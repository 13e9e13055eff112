// The launcher's request for a report: its values as they stand when the
// report is asked for, and its own members for the steps that run them,
// handed to the catalogue's runner.
#include "catalogue/LauncherSteps.h"
#include "catalogue/ReportRunner.h"
#include "launcher/LauncherValuesOf.h"
#include "launcher/frmReport.h"

namespace {

class LauncherMemberSteps final : public LauncherSteps {
 public:
  LauncherMemberSteps(frmReport& launcher, const LauncherValues& values)
      : launcher_(launcher), branch_(values.ComboBoxFieldText(1).value_or(QString())) {}

  bool InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo) override {
    return launcher_.InsertIntoMonthlyPayrollSummaryTemp(GetPayMode, BUNo);
  }
  void RunUpdateSQL(const QString& GetType) override { launcher_.RunUpdateSQL(GetType); }
  bool ManPowerPositionReport() override { return launcher_.ManPowerPositionReport(); }
  void PrintBrangEAOrEAPayslipDetail() override { launcher_.PrintBrangEAOrEAPayslipDetail(branch_); }
  void SetTag(const QString& Tag) override { launcher_.SetTag(Tag); }

 private:
  frmReport& launcher_;
  // The branch of the request, which the statement screen's may give.
  QString branch_;
};

}  // namespace

void frmReport::OpenReport() {
  const LauncherValues values = Launcher::ValuesOf(*this);
  LauncherMemberSteps steps(*this, values);
  RunReport(values, steps);
}

void frmReport::OpenStatementReport(const QString& year, const QString& taxArea) {
  LauncherValues values = Launcher::ValuesOf(*this);
  values.textFields[1] = year;
  values.comboBoxFields[1] = taxArea;
  LauncherMemberSteps steps(*this, values);
  RunReport(values, steps);
}

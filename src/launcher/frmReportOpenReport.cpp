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
  explicit LauncherMemberSteps(frmReport& launcher) : launcher_(launcher) {}

  bool InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo) override {
    return launcher_.InsertIntoMonthlyPayrollSummaryTemp(GetPayMode, BUNo);
  }
  void RunUpdateSQL(const QString& GetType) override { launcher_.RunUpdateSQL(GetType); }
  void ManPowerPositionReport() override { launcher_.ManPowerPositionReport(); }
  void PrintBrangEAOrEAPayslipDetail() override { launcher_.PrintBrangEAOrEAPayslipDetail(); }
  void SetTag(const QString& Tag) override { launcher_.SetTag(Tag); }

 private:
  frmReport& launcher_;
};

}  // namespace

void frmReport::OpenReport() {
  LauncherMemberSteps steps(*this);
  RunReport(Launcher::ValuesOf(*this), steps);
}

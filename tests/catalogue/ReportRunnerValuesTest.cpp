#include <QPair>

#include "PayslipDataStepsFixture.h"
#include "catalogue/ReportRunner.h"

namespace {

using forms::Forms;

// The launcher's steps as a data step asks for them, recorded; each builder
// reports its tables made.
class RecordedSteps final : public LauncherSteps {
 public:
  bool InsertIntoMonthlyPayrollSummaryTemp(QString& GetPayMode, QString& BUNo) override {
    copies << QPair<QString, QString>(GetPayMode, BUNo);
    return true;
  }
  void RunUpdateSQL(const QString& GetType) override { calls << "RunUpdateSQL " + GetType; }
  bool ManPowerPositionReport() override {
    calls << "ManPowerPositionReport";
    return true;
  }
  void PrintBrangEAOrEAPayslipDetail() override { calls << "PrintBrangEAOrEAPayslipDetail"; }
  void SetTag(const QString& Tag) override { calls << "SetTag " + Tag; }

  QList<QPair<QString, QString>> copies;
  QStringList calls;
};

// The values of a request whose dates and pay mode are none of the
// launcher's own, so that what the report receives shows where it was read.
LauncherValues RequestValues(const QString& reportName, const QString& tag) {
  LauncherValues values;
  values.reportName = reportName;
  values.tag = tag;
  values.textFields = {{0, QString()}, {1, "1-3-2025"}, {2, "31-03-2025"}};
  values.comboBoxFields = {{0, QString()}, {1, "Daily"}};
  values.businessUnits = {{"HQ", true}, {"KCH", false}, {"MRI", true}};
  return values;
}

TEST_F(PayslipDataStepsTest, TheRunnerPreparesTheReportFromTheValuesItIsHanded) {
  Launch("Employee Detail Listing");
  AddDefinition("Manpower Position Report", 2);
  AddDefinition("Monthly Payroll Summary By BU", 5);
  const struct {
    const char* reportName;
    const char* tag;
    QStringList calls;
    QList<QPair<QString, QString>> copies;
    Parameters parameters;
  } cases[] = {
      {"Manpower Position Report", "", {"ManPowerPositionReport"}, {}, {"01-03-2025", "31-03-2025"}},
      {"Monthly Payroll Summary",
       "Monthly Payroll Summary By BU",
       {"RunUpdateSQL A"},
       {{"D%", "'HQ', 'MRI', "}},
       {"DEMO PLANTATION & ENGINEERING SDN BHD", "01-03-2025", "31-03-2025", "Daily", "HQ, MRI"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reportName);
    RecordedSteps steps;
    Forms::get<frmCrystal_Report>().Show();
    RunReport(RequestValues(c.reportName, c.tag), steps);
    EXPECT_EQ(steps.calls, c.calls);
    EXPECT_EQ(steps.copies, c.copies);
    EXPECT_EQ(PassedParameters(), c.parameters);
    Forms::Unload<frmCrystal_Report>();
  }
}

}  // namespace

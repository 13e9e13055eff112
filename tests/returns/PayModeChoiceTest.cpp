// Every monthly return lists, prints and keeps in its report table an
// employee whose pay mode holds nothing (Null) where it lists one whose pay
// mode is blank: with every pay mode chosen. A pay mode chosen lists its own
// employees alone, neither of those two.
#include "EveryReturnScreen.h"
#include "LayoutTexts.h"

namespace {

using forms::Forms;

// January 2024, which the small demo company does not pay: PM is monthly-
// paid, PD daily-paid, PB's pay mode is blank and PN's holds nothing; each
// has one payslip of the month carrying every return's deduction.
constexpr const char* kPayroll = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Category, Pay_Mode, Tax_Area, New_IC_No, IC_No, Nationality,
      Foreign_Workers) VALUES
    ('PM', 'MODE MONTHLY', 'KCH', 'M', 'KUC', '800101-13-6001', '800101-13-6001', 'MAL', 0),
    ('PD', 'MODE DAILY', 'KCH', 'D', 'KUC', '800101-13-6002', '800101-13-6002', 'MAL', 0),
    ('PB', 'MODE BLANK', 'KCH', '', 'KUC', '800101-13-6003', '800101-13-6003', 'MAL', 0),
    ('PN', 'MODE NULL', 'KCH', NULL, 'KUC', '800101-13-6004', '800101-13-6004', 'MAL', 0);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, EESEPF, EEREPF, EPF_Base, EESSOCSO,
      EERSOCSO, SOCSO_Base, EESSIP, EERSIP, TaxAfterZakat, CP38, ThisZakat, BF)
    SELECT 'S' || Employee_No, Employee_No, Pay_Mode, '2024-01-31 00:00:00', 'KCH', 110, 130, 1000, 5, 17.5, 1000,
      2, 2, 50, 0, 20, 3 FROM Employee WHERE Employee_No IN ('PM', 'PD', 'PB', 'PN');
)";

class PayModeChoiceTest : public EveryReturnScreenTest {
 public:
  QString Payroll() const override { return kPayroll; }

  // Every row ticked, then View Report: the test's employees the print
  // holds a line of, in number order.
  QStringList Printed(MonthlyReturnScreen& screen, const char* menu) {
    forms::ListItemCollection& rows = screen.ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(true);
    ui->Clear();
    if (menu) ui->AnswerMenu(menu);
    screen.cmdViewReport.Click();
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(no report)"};
    QStringList printed;
    const std::pair<const char*, const char*> employees[] = {
        {"PB", "MODE BLANK"}, {"PD", "MODE DAILY"}, {"PM", "MODE MONTHLY"}, {"PN", "MODE NULL"}};
    // A line of its own, or of the employee's group (the Baitumal fund
    // return's months).
    for (const report::BandKind kind : {report::BandKind::Detail, report::BandKind::GroupFooter})
      for (const QStringList& line : BandTexts(*content, kind))
        for (const auto& [number, name] : employees)
          if ((line.contains(number) || line.contains(name)) && !printed.contains(number)) printed << number;
    printed.sort();
    return printed;
  }
};

TEST_F(PayModeChoiceTest, EveryPayModeTakesANullPayModeAsABlankOneAndAPayModeChosenTakesNeither) {
  for (const EveryReturnScreen* returned : kEveryReturnScreen) {
    SCOPED_TRACE(returned->name);
    MonthlyReturnScreen& screen = returned->open(*this);
    const struct {
      QString payMode;
      QStringList taken;
    } choices[] = {{"", {"PB", "PD", "PM", "PN"}}, {returned->daily, {"PD"}}, {returned->monthly, {"PM"}}};
    for (const auto& choice : choices) {
      SCOPED_TRACE(choice.payMode.toStdString());
      screen.cboPay_Mode.SetText(choice.payMode);
      screen.cmdView.Click();
      EXPECT_EQ(Listed(screen), choice.taken);
      EXPECT_EQ(Printed(screen, returned->menu), choice.taken);
      if (returned == &kZakatScreen) {
        EXPECT_EQ(EmployeeNumbers("SELECT Employee_No FROM tblReport_Zakat ORDER BY Employee_No"), choice.taken);
      }
    }
  }
}

}  // namespace

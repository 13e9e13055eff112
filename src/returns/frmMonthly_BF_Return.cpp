// The monthly Baitumal fund return screen: its layout, the range of months
// it lists, its list and the period key of its marks.
#include "returns/frmMonthly_BF_Return.h"

#include <QFont>

#include "diskfiles/UnreadAmounts.h"
#include "platform/db/SqlText.h"

namespace {

using ReturnList::ListColumn;
using ReturnList::Text;

const ListColumn kEmployeeColumns[] = {
    {"Employee Name", 4601}, {"Employee No", 1500}, {"Printed", 0},
    {"Disk", 0},             {"Period", 1440},      {"No.", 500},
};

// The running number, the last column, is shown first.
constexpr int kRowNumberColumn = ReturnList::kRowNumber + 1;
constexpr long kLockedGrey = 0xE0E0E0;

// It keeps no disk marks and never reads its print marks back: a print
// mark is keyed by the row's month, which the period field does not name.
ReturnScreenRules BaitumalFundRules() {
  ReturnScreenRules rules;
  rules.typeWord = "BF";
  rules.dailyPayMode = "D";
  rules.monthlyPayMode = "M";
  rules.printMarkTable = "MonthlyBFReport";
  rules.readsBackMarks = false;
  rules.requiredMessage = "Pay Period is required.";
  rules.rangeOfMonths = true;
  rules.columnPositions = {{kRowNumberColumn, 1}};
  rules.amountColumns = diskfiles::kBaitumalAmounts;
  return rules;
}

}  // namespace

const QString frmMonthly_BF_Return::kWithDeduction =
    QStringLiteral("Payslip.BF <> 0 AND stored_amount(Payslip.BF) <> 0");

frmMonthly_BF_Return::frmMonthly_BF_Return()
    : MonthlyReturnScreen("frmMonthly_BF_Return", "Monthly BF Return", BaitumalFundRules()) {
  ReturnList::AddColumns(ListViewAdvance, kEmployeeColumns);
  DesignOwnLayout();
  SetTabOrder({&txtPay_Period, &txtPay_Period_To, &cmdView, &cboPay_Mode, &cboSort_By, &cboPerson_In_Charge,
               &ListViewBusiness_Unit, &ListViewAdvance, &cmdViewReport, &cmdClose});
  txtPay_Period.LostFocus = [this] { txtPay_Period_LostFocus(); };
}

// The screen is narrower than the frame's layout; the range's end sits
// beside its start, the buttons in a column on the right.
void frmMonthly_BF_Return::DesignOwnLayout() {
  Move(0, 0, 9600, 8280);
  txtPay_Period.Move(300, 180, 3285, 375);

  txtPay_Period_To.Move(3960, 180, 2685, 375);
  txtPay_Period_To.SetLabelName("To");
  txtPay_Period_To.SetLabelWidth(900);
  txtPay_Period_To.SetMandatory("Period To");
  txtPay_Period_To.SetFormat(kMonthAndYear);
  txtPay_Period_To.SetLocked(true);
  txtPay_Period_To.SetBackColor(kLockedGrey);

  cboPay_Mode.Move(300, 600, 3048, 288);
  QFont sortFont("Arial");
  sortFont.setPointSizeF(8.25);
  lblSort_By.SetFont(sortFont);
  lblSort_By.Move(3960, 630, 975, 255);
  cboSort_By.Move(4845, 600, 1610, 288);
  cboPerson_In_Charge.Move(300, 1008, 6120, 288);
  DesignDropDown(cboPerson_In_Charge, "Person In Charge", 1300, "SELECT NAME FROM TBLPERSON_IN_CHARGE ORDER BY NAME",
                 "5500;");

  cmdView.Move(6840, 180, 1215, 612);
  cmdViewReport.Move(8280, 180, 1095, 612);
  cmdClose.Move(8280, 1080, 1095, 612);

  ListViewBusiness_Unit.Move(240, 1440, 7812, kBusinessUnitListHeight);
  lblClear_All.Move(5880, 3060, 972, 252);
  lblSelectAll.Move(6960, 3060, 1092, 252);
  ListViewAdvance.Move(240, 3360, 7836, 4692);
  Label1.Move(5520, 8088, 1212, 252);
  Label2.Move(6720, 8088, 1452, 252);
  lblSelect_Unprinted.Move(3120, 8280, 1935, 255);
}

QString frmMonthly_BF_Return::YearMonth(const QString& period) { return period.right(4) + "-" + period.left(2); }

// The range ends at the half-year end of its first month's year.
void frmMonthly_BF_Return::txtPay_Period_LostFocus() {
  const QString start = txtPay_Period.Text();
  txtPay_Period_To.SetText((start.left(2) <= QLatin1String("06") ? "06-" : "12-") + start.right(4));
}

bool frmMonthly_BF_Return::RequiredFieldsGiven() const {
  return !txtPay_Period.Text().trimmed().isEmpty() && !txtPay_Period_To.Text().trimmed().isEmpty();
}

std::vector<MonthlyReturnScreen::ListChoice> frmMonthly_BF_Return::ListChoices() const {
  std::vector<ListChoice> choices = MonthlyReturnScreen::ListChoices();
  choices.push_back({QStringLiteral("Period To"), txtPay_Period_To.Text().trimmed(), Choice::PeriodTo});
  return choices;
}

// The months are compared as "yyyyMM", which the engine reads as a range of
// pay dates.
QString frmMonthly_BF_Return::MonthsCondition() const {
  const auto month = [](const QString& period) { return db::SqlText(period.right(4) + period.left(2)); };
  return "Format(Payslip.Pay_Date, 'yyyyMM') BETWEEN '" + month(txtPay_Period.Text()) + "' AND '" +
         month(txtPay_Period_To.Text()) + "' ";
}

QString frmMonthly_BF_Return::ListCondition(const ListClauses& clauses) const {
  return MonthsCondition() + clauses.payMode + " " + clauses.businessUnits + " " + clauses.employeeAccess + " " +
         clauses.leftOut;
}

// The months of each employee with a deduction, each with the month's
// deductions added, read as the print reads them (an amount stored as text
// is the amount it reads as; only a deduction stored as other than nothing
// needs reading). An employee's months follow one another.
QString frmMonthly_BF_Return::ListQuery(const ListClauses& clauses) const {
  return "SELECT Employee.Employee_No, Employee.Employee_Name, Format(Payslip.Pay_Date, 'yyyy-MM') AS PayPeriod, "
         "stored_sum(Payslip.BF) AS BF FROM Employee INNER JOIN Payslip ON Employee.Employee_No = "
         "Payslip.Employee_No WHERE " +
         ListCondition(clauses) + " AND " + kWithDeduction +
         " GROUP BY Employee.Employee_No, Employee.Employee_Name, Format(Payslip.Pay_Date, 'yyyy-MM') " +
         clauses.order + ", Employee.Employee_No, PayPeriod";
}

// The list shows no amount, yet the print declares the month's deduction to
// the sen: the row keeps it, so that the print finds a deduction changed
// since.
QStringList frmMonthly_BF_Return::ListRow(const db::Recordset& record, RowContext& context) const {
  context.heldFigures = {ReturnList::SenIfAmount(record.Fields("BF"))};
  return {Text(record.Fields("Employee_Name")),
          Text(record.Fields("Employee_No")),
          ReturnList::kNotMarked,
          ReturnList::kNotMarked,
          Text(record.Fields("PayPeriod")),
          context.rowNumber};
}

void frmMonthly_BF_Return::UnsetAllDiskMarks() { ClearMarkColumn(ReturnList::kDisk); }

// A print mark carries its row's month: one row's mark is that month's,
// and every mark of the screen is one of a month of the range.
QString frmMonthly_BF_Return::UnsetPeriodCondition(const forms::ListItem* row) const {
  if (row) return "Pay_Period = '" + db::SqlText(row->SubItems(ReturnList::kAmount)) + "'";
  return "Pay_Period BETWEEN '" + db::SqlText(YearMonth(txtPay_Period.Text())) + "' AND '" +
         db::SqlText(YearMonth(txtPay_Period_To.Text())) + "'";
}

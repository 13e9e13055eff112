// Display on a monthly return screen: the employees of the screen's list
// query, restricted by pay mode, the ticked business units and the user's
// access, then their print and disk marks for the period. The list is
// refilled whole, every row unticked.
#include <algorithm>

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/OtherUnitPayslips.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/PayModeCondition.h"
#include "foundation/SystemGlobals.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "returns/MonthlyReturnScreen.h"
#include "foundation/ShownErrors.h"

namespace {

// SQLite's count of the commits other connections made to the company
// database, as this connection sees it.
qint64 CompanyDataVersion() {
  return DBConnection::CompanyConnection().OpenNative(QStringLiteral("PRAGMA data_version")).Fields(0).toLongLong();
}

}  // namespace

void MonthlyReturnScreen::cmdView_Click() {
  SystemFunction::RunShowingErrors([this] { DispalyEmployee(); });
}

void MonthlyReturnScreen::DispalyEmployee() {
  const QString access = SystemFunction::GetAccessFilter("Employee_No", SystemFunction::UserId);
  const auto accessClause = [&access](const QString& column) {
    return access.isEmpty() ? QString() : "AND " + column + access;
  };
  if (!RequiredFieldsGiven()) {
    if (rules_.requiredMessage.isEmpty())
      ListViewAdvance.ListItems().Clear();
    else
      forms::Ui::Current().MsgBox(rules_.requiredMessage, forms::vbInformation, QStringLiteral("Required"));
    return;
  }
  const QString payModeCode = PayModeCode();
  const forms::Hourglass hourglass(*this);
  const QString businessUnits = BusinessUnitClause();
  // The choices are those the query reads; they stand for the list only
  // once it is whole (a query that fails leaves the list as it was, of
  // choices then unknown).
  const std::vector<ListChoice> choices = ListChoices();
  const QStringList units = TickedBusinessUnits();
  listedChoices_.reset();
  displayFailed_ = true;
  // Read before the list, so that whatever is committed after it counts.
  payrollVersion_ = CompanyDataVersion();
  // Who the list leaves out, told once it is whole: the employees an amount
  // of whose is stored as no amount, and those no choice of the screen lists.
  QString leftOut;
  if (businessUnits.isEmpty()) {
    ListViewAdvance.ListItems().Clear();
  } else {
    ListClauses clauses{SystemFunction::PayModeCondition(QStringLiteral("Employee.Pay_Mode"), payModeCode + '%'),
                        db::SqlText(txtPay_Period.Text().trimmed()),
                        businessUnits,
                        accessClause("Employee.Employee_No"),
                        OrderClause(),
                        QString()};
    // Read before the list, as the payroll stood when it was read.
    const QHash<QString, QStringList> outside =
        !rules_.rangeOfMonths ? diskfiles::PayslipsOutside(txtPay_Period.Text().trimmed(), units)
                              : QHash<QString, QStringList>();
    leftOut = FillListLeavingOutUnread(clauses, outside);
    AfterListFilled(clauses);
    const QString onNoList = OnNoListText(clauses);
    if (!onNoList.isEmpty()) leftOut += (leftOut.isEmpty() ? QString() : QStringLiteral("\n\n")) + onNoList;
  }
  listedChoices_ = choices;
  listedUnits_ = units;
  displayFailed_ = false;
  if (rules_.readsBackMarks) {
    ReadBackMarks(rules_.printMarkTable, "Printed", ReturnList::kPrinted,
                  accessClause(rules_.printMarkTable + ".Employee_No"));
    if (!rules_.diskMarkTable.isEmpty())
      ReadBackMarks(rules_.diskMarkTable, "Disk", ReturnList::kDisk,
                    accessClause(rules_.diskMarkTable + ".Employee_No"));
  }
  if (!leftOut.isEmpty()) forms::Ui::Current().MsgBox(leftOut, forms::vbInformation);
  // An empty list would otherwise leave the clerk guessing whether Display
  // ran at all.
  if (!businessUnits.isEmpty() && ListViewAdvance.ListItems().Count() == 0)
    forms::Ui::Current().MsgBox("No record for " + diskfiles::ShownValue(txtPay_Period.Text().trimmed()) + ".",
                                forms::vbInformation,
                                QStringLiteral("No Record"));
}

bool MonthlyReturnScreen::RequiredFieldsGiven() const { return !txtPay_Period.Text().trimmed().isEmpty(); }

QString MonthlyReturnScreen::ListQuery(const ListClauses&) const { return {}; }

QString MonthlyReturnScreen::ListCondition(const ListClauses& clauses) const {
  return "Format(Payslip.Pay_Date, 'MM-yyyy') = '" + clauses.period + "' " + clauses.payMode + " " +
         clauses.businessUnits + " " + clauses.employeeAccess + " " + clauses.leftOut;
}

QStringList MonthlyReturnScreen::ListRow(const db::Recordset&, RowContext&) const { return {}; }

void MonthlyReturnScreen::AfterListFilled(const ListClauses&) {}

QString MonthlyReturnScreen::OnNoListText(const ListClauses&) const { return {}; }

QString MonthlyReturnScreen::PayModeCode() const {
  const QString payMode = cboPay_Mode.Text().trimmed();
  if (payMode == rules_.dailyPayMode) return QStringLiteral("D");
  if (payMode == rules_.monthlyPayMode) return QStringLiteral("M");
  return {};
}

std::vector<MonthlyReturnScreen::ListChoice> MonthlyReturnScreen::ListChoices() const {
  return {{QStringLiteral("Pay Period"), txtPay_Period.Text().trimmed(), Choice::PayPeriod},
          {QStringLiteral("Pay Mode"), PayModeCode(), Choice::RowsOnly},
          {QStringLiteral("Business Units"), TickedBusinessUnits().join(QLatin1Char('\n')), Choice::BusinessUnits},
          {QStringLiteral("Sort By"), OrderClause(), Choice::SortBy}};
}

std::vector<MonthlyReturnScreen::Choice> MonthlyReturnScreen::ChoicesRead(ListOutput output) const {
  switch (output) {
    case ListOutput::Print:
      return {Choice::PayPeriod, Choice::BusinessUnits, Choice::SortBy, Choice::TaxArea, Choice::PeriodTo};
    case ListOutput::File:
      return {Choice::PayPeriod, Choice::TaxArea};
    case ListOutput::BankListing:
      return {Choice::PayPeriod, Choice::BusinessUnits};
    case ListOutput::OnlineBanking:
      return {Choice::PayPeriod};
  }
  return {};
}

diskfiles::ListedUnits MonthlyReturnScreen::ListedBusinessUnits() const {
  if (!listedChoices_) return std::nullopt;
  return listedUnits_;
}

bool MonthlyReturnScreen::PayrollChangedSinceDisplay() const {
  return !payrollVersion_ || !listedChoices_ || CompanyDataVersion() != *payrollVersion_;
}

bool MonthlyReturnScreen::ListStillShowsChoices(ListOutput output) const {
  if (ListViewAdvance.ListItems().Count() == 0) return true;
  QString why;
  // Only Display fills the list: without one there are no choices to
  // compare.
  if (!listedChoices_ && !displayFailed_) return true;
  if (!listedChoices_) {
    why = QStringLiteral("The last Display of the list did not finish, so the list may not show the employees of "
                         "the choices on the screen.");
  } else {
    QStringList changed;
    const std::vector<Choice> read = ChoicesRead(output);
    for (const ListChoice& now : ListChoices()) {
      if (std::find(read.begin(), read.end(), now.choice) == read.end()) continue;
      const auto listed = std::find_if(listedChoices_->begin(), listedChoices_->end(),
                                       [&now](const ListChoice& choice) { return choice.name == now.name; });
      if (listed == listedChoices_->end() || listed->value != now.value) changed << now.name;
    }
    if (changed.isEmpty()) return true;
    why = QStringLiteral("The list shows the employees of the choices of its last Display, and since then %1 "
                         "changed: %2.")
              .arg(changed.size() == 1 ? QStringLiteral("this choice") : QStringLiteral("these choices"),
                   changed.join(QStringLiteral(", ")));
  }
  const bool print = output == ListOutput::Print;
  forms::Ui::Current().MsgBox(
      why + (print ? QStringLiteral(" Nothing was printed.") : QStringLiteral(" No file was written.")) +
          QStringLiteral(" Press Display to list the employees of the choices now made, then tick those to %1 and %2.")
              .arg(print ? QStringLiteral("print") : QStringLiteral("export"),
                   print ? QStringLiteral("press View Report again") : QStringLiteral("ask for the file again")),
      forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Display"));
  return false;
}

QStringList MonthlyReturnScreen::TickedBusinessUnits() const {
  QStringList codes;
  const forms::ListItemCollection& units = ListViewBusiness_Unit.ListItems();
  for (int i = 1; i <= units.Count(); ++i)
    if (units(i).Checked()) codes << units(i).Text();
  return codes;
}

// The ticked units' condition; "" when none is ticked. The blank unit holds
// the payslips without a unit code.
QString MonthlyReturnScreen::BusinessUnitClause() const {
  const QStringList codes = TickedBusinessUnits();
  return codes.isEmpty() ? QString() : " AND " + SystemFunction::ChosenCodesCondition("Payslip.BU_Code", codes);
}

QString MonthlyReturnScreen::OrderClause() const {
  const QString sortBy = cboSort_By.Text();
  return sortBy.isEmpty() || sortBy == QLatin1String("Employee Name")
             ? QStringLiteral(" ORDER BY Employee.Employee_Name ")
             : QStringLiteral(" ORDER BY Employee.Employee_No ");
}

QString MonthlyReturnScreen::FillListLeavingOutUnread(ListClauses& clauses,
                                                     const QHash<QString, QStringList>& outside) {
  try {
    FillList(ListQuery(clauses), outside);
    return {};
  } catch (const db::DbError& error) {
    if (!error.NotAnAmount()) throw;
    const std::vector<diskfiles::UnreadAmount> unread =
        diskfiles::UnreadAmounts(ListCondition(clauses), rules_.amountColumns);
    if (unread.empty()) throw;
    // On the payslip's own number, so that the payslips are left out before
    // the amounts counted of them are read.
    clauses.leftOut =
        " AND Payslip.Employee_No NOT IN (" + diskfiles::SqlInList(diskfiles::UnreadEmployees(unread)) + ") ";
    FillList(ListQuery(clauses), outside);
    return diskfiles::UnreadAmountsText(
        unread, QStringLiteral("Left out of the list, as an amount of the payroll is stored as no amount:"),
        diskfiles::ListAnew(rules_.rangeOfMonths));
  }
}

// The query runs before the list is emptied, so a query that fails leaves
// the list as it was.
void MonthlyReturnScreen::FillList(const QString& listQuery, const QHash<QString, QStringList>& outside) {
  if (listQuery.isEmpty()) {
    ListViewAdvance.ListItems().Clear();
    return;
  }
  db::Recordset records = DBConnection::CompanyConnection().OpenRecordset(listQuery);
  forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  rows.Clear();
  ReturnList::NationalityCountries countries;
  for (; !records.Eof(); records.MoveNext()) {
    RowContext context{QString::number(rows.Count() + 1), countries, {}};
    const QStringList texts = ListRow(records, context);
    if (texts.isEmpty()) continue;
    forms::ListItem* row = SystemFunction::AddListViewRow(ListViewAdvance, texts.value(0), texts.mid(1));
    const ReturnList::HeldWithRow held{
        std::move(context.heldFigures),
        outside.isEmpty() ? QStringList() : outside.value(ReturnList::NumberKey(texts.value(ReturnList::kEmployeeNo)))};
    if (row) row->SetTag(ReturnList::HeldTag(held));
  }
}

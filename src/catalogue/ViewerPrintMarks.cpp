#include "catalogue/ViewerPrintMarks.h"

#include <QSet>

#include "diskfiles/MarkTable.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/ReportDocument.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

// Every return report prints the employee of each of its rows; the Baitumal
// fund return's rows are payslips, each of its month.
const QString kEmployee = QStringLiteral("{Employee.Employee_No}");
const QString kMonth = QStringLiteral("Totext({Payslip.Pay_Date}, \"yyyy-MM\")");

template <class Screen>
MonthlyReturnScreen* Loaded() {
  return forms::Forms::IsLoaded<Screen>() ? &forms::Forms::get<Screen>() : nullptr;
}

QStringList TaxValues(const MonthlyReturnScreen& screen) {
  const auto& tax = static_cast<const frmMonthly_Tax_Return&>(screen);
  return {tax.txtPay_Period.Text(), tax.cboTax_Area.Text()};
}

QStringList PeriodValues(const MonthlyReturnScreen& screen) { return {screen.txtPay_Period.Text()}; }

// Each printed row carries its own month.
QStringList NoValues(const MonthlyReturnScreen&) { return {}; }

struct PrintedReturn {
  const char* reportName;
  const char* markTable;
  MonthlyReturnScreen* (*screen)();
  // What a mark carries after the employee number, as the screen shows it
  // when the report is laid out.
  QStringList (*markValues)(const MonthlyReturnScreen& screen);
  bool monthPerRow = false;
};

// Compared in this order with the report name, exactly.
const PrintedReturn kPrintedReturns[] = {
    {"Monthly TAX Return", "MonthlyTaxReport", Loaded<frmMonthly_Tax_Return>, TaxValues},
    {"Monthly EPF Return", "MonthlyEPFReport", Loaded<frmMonthly_EPF_Return>, PeriodValues},
    {"Monthly SOCSO Return", "MonthlySOCSOReport", Loaded<frmMonthly_SOCSO_Return>, PeriodValues},
    {"Monthly BF Return", "MonthlyBFReport", Loaded<frmMonthly_BF_Return>, NoValues, true},
    {"Monthly Zakat Return", "MonthlyZakatReport", Loaded<frmMonthly_Zakat_Return>, PeriodValues},
};

// A list row's printed row: its employee, and on the Baitumal fund screen
// its month.
QStringList PrintedRowOf(const forms::ListItem& row, bool monthPerRow) {
  QStringList key{row.SubItems(ReturnList::kEmployeeNo)};
  if (monthPerRow) key << row.SubItems(ReturnList::kAmount);
  return key;
}

// The choices the list was displayed for that its rows' marks carry: the
// period and the tax area. A Baitumal fund row carries its own month.
std::vector<MonthlyReturnScreen::ListChoice> ListedFor(const MonthlyReturnScreen& screen, const PrintedReturn& printed) {
  using Choice = MonthlyReturnScreen::Choice;
  std::vector<MonthlyReturnScreen::ListChoice> listedFor;
  if (printed.monthPerRow || !screen.Listed()) return listedFor;
  for (const MonthlyReturnScreen::ListChoice& choice : *screen.Listed())
    if (choice.choice == Choice::PayPeriod || choice.choice == Choice::TaxArea) listedFor.push_back(choice);
  return listedFor;
}

// The rows of the employees (and months) marked read "Yes", while the list
// is displayed for the period (and tax area) of the marks.
void ShowMarked(const PrintedReturn& printed, const ViewedReturn& viewed, const QSet<QStringList>& marked) {
  MonthlyReturnScreen* screen = printed.screen();
  if (!screen || marked.isEmpty() || ListedFor(*screen, printed) != viewed.listedFor) return;
  const forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (marked.contains(PrintedRowOf(rows(i), printed.monthPerRow))) rows(i).SetSubItems(ReturnList::kPrinted, "Yes");
}

}  // namespace

std::optional<ViewedReturn> ViewingReturn(report::ReportDocument& report) {
  for (int index = 0; index < static_cast<int>(std::size(kPrintedReturns)); ++index) {
    const PrintedReturn& printed = kPrintedReturns[index];
    if (SystemFunction::ReportName != QLatin1String(printed.reportName)) continue;
    const MonthlyReturnScreen* screen = printed.screen();
    if (!screen) return std::nullopt;
    report.SetRowKeys(printed.monthPerRow ? QStringList{kEmployee, kMonth} : QStringList{kEmployee});
    return ViewedReturn{index, printed.markValues(*screen), ListedFor(*screen, printed)};
  }
  return std::nullopt;
}

void MarkPrintedReturn(const ViewedReturn& viewed, const std::vector<QStringList>& printedRows) {
  const PrintedReturn& printed = kPrintedReturns[viewed.index];
  // A report's rows may repeat an employee (and month): one mark each.
  std::vector<MarkTable::Key> keys;
  QSet<QStringList> seen;
  for (const QStringList& row : printedRows) {
    if (seen.contains(row)) continue;
    seen.insert(row);
    keys.push_back(row + viewed.markValues);
  }
  std::optional<db::DbError> failure;
  std::size_t standing = 0;
  db::Connection& company = DBConnection::CompanyConnection();
  try {
    db::Transaction transaction(company);
    standing = MarkTable::AddEach(company, printed.markTable, keys, failure);
    transaction.Commit();
  } catch (const db::DbError& error) {
    // Nothing was kept: the first failure is the one to tell.
    if (!failure) failure = error;
    standing = 0;
  }
  QSet<QStringList> marked;
  for (std::size_t i = 0; i < standing; ++i) marked.insert(keys[i].mid(0, keys[i].size() - viewed.markValues.size()));
  ShowMarked(printed, viewed, marked);
  if (failure) forms::Ui::Current().MsgBox(failure->Text(), forms::vbOKOnly + forms::vbCritical);
}

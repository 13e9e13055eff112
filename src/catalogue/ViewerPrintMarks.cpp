#include "catalogue/ViewerPrintMarks.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Ui.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

constexpr int kEmployeeNoColumn = 1;
constexpr int kPrintedColumn = 2;
constexpr int kRowPeriodColumn = 4;

// A return screen as its marks are taken from it: the list, and for a row the
// values its mark carries between the employee number and the printed flag.
struct MarkSource {
  forms::ListView& list;
  std::function<QStringList(const forms::ListItem& row)> periodValues;
};

MarkSource TaxMarks() {
  auto& screen = forms::Forms::get<frmMonthly_Tax_Return>();
  return {screen.ListViewAdvance, [&screen](const forms::ListItem&) {
            return QStringList{screen.txtPay_Period.Text(), screen.cboTax_Area.Text()};
          }};
}

template <class Screen>
MarkSource ScreenPeriodMarks() {
  auto& screen = forms::Forms::get<Screen>();
  return {screen.ListViewAdvance,
          [&screen](const forms::ListItem&) { return QStringList{screen.txtPay_Period.Text()}; }};
}

// The Baitumal fund list spans several months; each row carries its own.
MarkSource RowPeriodMarks() {
  return {forms::Forms::get<frmMonthly_BF_Return>().ListViewAdvance,
          [](const forms::ListItem& row) { return QStringList{row.SubItems(kRowPeriodColumn)}; }};
}

struct PrintedReturn {
  const char* reportName;
  const char* markTable;
  MarkSource (*source)();
};

// Compared in this order with the report name, exactly.
const PrintedReturn kPrintedReturns[] = {
    {"Monthly TAX Return", "MonthlyTaxReport", TaxMarks},
    {"Monthly EPF Return", "MonthlyEPFReport", ScreenPeriodMarks<frmMonthly_EPF_Return>},
    {"Monthly SOCSO Return", "MonthlySOCSOReport", ScreenPeriodMarks<frmMonthly_SOCSO_Return>},
    {"Monthly BF Return", "MonthlyBFReport", RowPeriodMarks},
    {"Monthly Zakat Return", "MonthlyZakatReport", ScreenPeriodMarks<frmMonthly_Zakat_Return>},
};

const PrintedReturn* PrintedReturnNamed(const QString& reportName) {
  for (const PrintedReturn& printed : kPrintedReturns)
    if (reportName == QLatin1String(printed.reportName)) return &printed;
  return nullptr;
}

// The mark's values go in by position, in the table's column order.
QString MarkStatement(const QString& table, const QString& employeeNo, const QStringList& periodValues) {
  QStringList literals{db::SqlLiteral(employeeNo)};
  for (const QString& value : periodValues) literals << db::SqlLiteral(value);
  literals << db::SqlLiteral("Yes");
  return "INSERT INTO " + table + " VALUES(" + literals.join(", ") + ")";
}

bool AwaitsMark(const forms::ListItem& row) {
  return row.Checked() && row.SubItems(kPrintedColumn) == QLatin1String("No");
}

}  // namespace

// The marks are written in one transaction, committed up to the first
// failure, and the rows show "Yes" only once their marks are committed.
void MarkPrintedReturns() {
  const PrintedReturn* printed = PrintedReturnNamed(SystemFunction::ReportName);
  if (!printed) return;
  const MarkSource source = printed->source();
  db::Connection& company = DBConnection::CompanyConnection();

  std::vector<forms::ListItem*> marked;
  std::optional<QString> failure;
  try {
    db::Transaction transaction(company);
    const int rowCount = source.list.ListItems().Count();
    for (int index = 1; index <= rowCount && !failure; ++index) {
      forms::ListItem& row = source.list.ListItems().Item(index);
      if (!AwaitsMark(row)) continue;
      try {
        company.Execute(MarkStatement(printed->markTable, row.SubItems(kEmployeeNoColumn), source.periodValues(row)));
        marked.push_back(&row);
      } catch (const db::DbError& error) {
        failure = error.Text();
      }
    }
    transaction.Commit();
  } catch (const db::DbError& error) {
    marked.clear();
    if (!failure) failure = error.Text();
  }
  for (forms::ListItem* row : marked) row->SetSubItems(kPrintedColumn, "Yes");
  if (failure) forms::Ui::Current().MsgBox(*failure, forms::vbOKOnly + forms::vbCritical);
}

#include "catalogue/ViewerPrintMarks.h"

#include <QStringList>
#include <functional>

#include "diskfiles/OneMarkPerEmployee.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ReturnMarks.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Ui.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"

namespace {

// A return screen as its marks are taken from it: the list, and for a row the
// values its mark carries between the employee number and the printed flag.
struct MarkSource {
  const MonthlyReturnScreen& screen;
  forms::ListView& list;
  std::function<QStringList(const forms::ListItem& row)> periodValues;
};

MarkSource TaxMarks() {
  auto& screen = forms::Forms::get<frmMonthly_Tax_Return>();
  return {screen, screen.ListViewAdvance, [&screen](const forms::ListItem&) {
            return QStringList{screen.txtPay_Period.Text(), screen.cboTax_Area.Text()};
          }};
}

template <class Screen>
MarkSource ScreenPeriodMarks() {
  auto& screen = forms::Forms::get<Screen>();
  return {screen, screen.ListViewAdvance,
          [&screen](const forms::ListItem&) { return QStringList{screen.txtPay_Period.Text()}; }};
}

// The Baitumal fund list spans several months; each row carries its own.
MarkSource RowPeriodMarks() {
  auto& screen = forms::Forms::get<frmMonthly_BF_Return>();
  return {screen, screen.ListViewAdvance,
          [](const forms::ListItem& row) { return QStringList{row.SubItems(ReturnList::kAmount)}; }};
}

struct PrintedReturn {
  const char* reportName;
  const char* markTable;
  MarkSource (*source)();
  // The zakat list has a row per employee and distinct amount; its marks go
  // once per employee and period.
  bool rowsPerAmount = false;
};

// Compared in this order with the report name, exactly.
const PrintedReturn kPrintedReturns[] = {
    {"Monthly TAX Return", "MonthlyTaxReport", TaxMarks},
    {"Monthly EPF Return", "MonthlyEPFReport", ScreenPeriodMarks<frmMonthly_EPF_Return>},
    {"Monthly SOCSO Return", "MonthlySOCSOReport", ScreenPeriodMarks<frmMonthly_SOCSO_Return>},
    {"Monthly BF Return", "MonthlyBFReport", RowPeriodMarks},
    {"Monthly Zakat Return", "MonthlyZakatReport", ScreenPeriodMarks<frmMonthly_Zakat_Return>, true},
};

const PrintedReturn* PrintedReturnNamed(const QString& reportName) {
  for (const PrintedReturn& printed : kPrintedReturns)
    if (reportName == QLatin1String(printed.reportName)) return &printed;
  return nullptr;
}

}  // namespace

bool MarkPrintedReturns() {
  const PrintedReturn* printed = PrintedReturnNamed(SystemFunction::ReportName);
  if (!printed) return true;
  const MarkSource source = printed->source();
  // The viewer stays open beside the screen: marks carry the screen's
  // period, which must still be the list's.
  if (!source.screen.ListStillShowsChoices(MonthlyReturnScreen::ListOutput::Print)) return false;
  OneMarkPerEmployee once(source.list, ReturnList::kPrinted);
  ReturnMarks::Admits admits;
  if (printed->rowsPerAmount) admits = [&once](const QString& employeeNo) { return once.Admits(employeeNo); };
  try {
    ReturnMarks::MarkTickedRows(source.list, ReturnList::kPrinted, printed->markTable, source.periodValues, admits);
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly + forms::vbCritical);
  }
  if (printed->rowsPerAmount) once.ShowOnEveryRow(source.list);
  return true;
}

// Export: the checks, the run that fills the work table and the result
// table of the temporary database, and the workbook of the result.
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "diskfiles/WrittenFile.h"
#include "exports/ExportConditions.h"
#include "exports/ExportPayDates.h"
#include "exports/ExportRun.h"
#include "exports/ExportWorkbook.h"
#include "exports/frmBusinessUnitSummaryReport.h"
#include "foundation/DBConnection.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/FileAtName.h"
#include "platform/winenv/WinEnv.h"

namespace {

void Tell(const QString& message, const QString& title) {
  forms::Ui::Current().MsgBox(message, forms::vbOKOnly + forms::vbInformation, title);
}

QString Shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// The end of a run says which pay dates it exported and where its rows went:
// the result table, and the workbook that holds them, or why the workbook
// could not be written.
QString Exported(const QString& temporaryDatabase, const QString& book, const QString& bookFailure) {
  QString message =
      QStringLiteral("Record has been successfully export.\n\n") +
      ExportPayDates::Sentence(ExportPayDates::Exported(DBConnection::TempDbConnection())) +
      QStringLiteral("\n\nThe rows are in the table BreltPayrollExport of the temporary database:\n") +
      Shown(temporaryDatabase);
  if (bookFailure.isEmpty())
    return message + QStringLiteral("\n\nand, under their column names, in the workbook:\n") + Shown(book);
  return message + QStringLiteral("\n\nThe workbook \"%1\" could not be written: %2").arg(Shown(book), bookFailure);
}

// The rows into the run's workbook; why not, when it fails. The tables hold
// the rows whatever becomes of the workbook.
QString WriteWorkbook(const QString& book) {
  try {
    ExportWorkbook::Write(DBConnection::TempDbConnection(), book);
  } catch (const std::exception& error) {
    return QString::fromStdString(error.what());
  }
  return QString();
}

// A run that found nothing keeps the last export whole, its tables and its
// workbook: the clerk is told which choice found nothing and where the last
// export still stands.
QString NothingFound(const ExportRequest& request, const QString& temporaryDatabase, const QString& book) {
  return QStringLiteral("Nothing was exported: no %1 of the chosen business units, employees, projects and pay mode "
                        "has a pay date from %2 to %3.\n\nThe last export is kept: its rows in the tables "
                        "Employee_Details_Export and BreltPayrollExport of the temporary database:\n%4\n\nand "
                        "its workbook:\n%5")
      .arg(request.withoutPayslip ? QStringLiteral("employee") : QStringLiteral("payslip"),
           request.payDateFrom.trimmed(), request.payDateTo.trimmed(), Shown(temporaryDatabase), Shown(book));
}

QStringList TickedTexts(const forms::ListView& list, int column) {
  QStringList texts;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).Checked()) texts << (column == 0 ? rows(i).Text() : rows(i).SubItems(column));
  return texts;
}

}  // namespace

ExportRequest frmBusinessUnitSummaryReport::Request() const {
  ExportRequest request;
  const forms::ListItemCollection& chosen = ListViewFieldExport.ListItems();
  for (int i = 1; i <= chosen.Count(); ++i) request.hiddenFields << chosen(i).SubItems(1);
  request.payDateFrom = txtPayDateFrom.Text();
  request.payDateTo = txtPayDateTo.Text();
  request.businessUnits = TickedTexts(ListViewBusinessUnit, 0);
  request.employees = TickedTexts(ListViewEmployeeNo, 1);
  request.employeeFrom = cboEmployeeNoFrom.Text();
  request.employeeTo = cboEmployeeNoTo.Text();
  request.projectFrom = cboProject_From.Text();
  request.projectTo = cboProject_To.Text();
  request.payMode = cboPay_Mode.Text();
  request.withoutPayslip = optEmployee.Value();
  return request;
}

// The hourglass shows while the run works and goes before every message,
// whatever happens. A failing statement leaves both tables as they were and
// the clerk is told what failed.
void frmBusinessUnitSummaryReport::cmdExport_Click() {
  const QString folder = winenv::CurrentFolder() + "/TempData/";
  const QString book = folder + "Book1.xls";
  const ExportRequest request = Request();
  try {
    std::optional<forms::Hourglass> hourglass(std::in_place, *this);
    const ExportRun::ColumnChoice choice =
        ExportRun::ChooseColumns(DBConnection::CompanyConnection(), request.hiddenFields);
    hourglass.reset();
    if (choice.columns.isEmpty()) return Tell("Please select at one field to export", "Required");
    if (request.payDateFrom.trimmed().isEmpty() || request.payDateTo.trimmed().isEmpty())
      return Tell("Pay Date From and Pay Date To are required.", "Required");
    if (!ExportConditions::IsoDate(request.payDateFrom) || !ExportConditions::IsoDate(request.payDateTo))
      return Tell("Pay Date From and Pay Date To must be dates (dd-mm-yyyy).", "Required");
    if (request.businessUnits.isEmpty()) return Tell("You must select at least one business unit.", "Required");
    hourglass.emplace(*this);
    const bool found = ExportRun::Build(DBConnection::TempDbConnection(),
                                        DBConnection::CompanyConnection().DatabasePath(), request, choice);
    hourglass.reset();
    if (!found) return Tell(NothingFound(request, DBConnection::TempDbConnection().DatabasePath(), book), "Export");
  } catch (const std::exception& error) {
    forms::Ui::Current().MsgBox("The export stopped and changed nothing: " + QString::fromStdString(error.what()),
                                forms::vbOKOnly + forms::vbCritical, "Export");
    return;
  }
  // What a stopped run left beside "Book1.xls" goes first, as it does before
  // every written file.
  diskfiles::ClearStoppedRuns({book}, "Export");
  QString bookFailure;
  {
    const forms::Hourglass hourglass(*this);
    // "Book1.xls" is the program's own working copy, made afresh by every
    // run that goes through: the run's workbook replaces it unasked, built
    // whole beside it and put in its place in one step, so that a run
    // stopped on the way leaves the last export's workbook as it was.
    winenv::AgreeToReplace(book);
    bookFailure = WriteWorkbook(book);
  }
  Tell(Exported(DBConnection::TempDbConnection().DatabasePath(), book, bookFailure), "Export");
}

// The export of the online banking screen: the upload file of the ticked
// employees, from the layout of the bank's file format, to the desktop.
#include <QDir>
#include <algorithm>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/WrittenFile.h"
#include "exports/OnlineBankingHash.h"
#include "exports/OnlineBankingLayout.h"
#include "exports/OnlineBankingOutput.h"
#include "exports/OnlineBankingRecords.h"
#include "exports/frmOnline_Banking.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "platform/db/SqlText.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/sheet/OneSheet.h"

namespace {

const QString kExportTitle = QStringLiteral("Export");

qint64 TickedCount(const forms::ListItemCollection& rows) {
  qint64 ticked = 0;
  for (int i = 1; i <= rows.Count(); ++i) ticked += rows(i).Checked() ? 1 : 0;
  return ticked;
}

// A file without a detail record would tell the bank of no employee while
// the clerk is told it was written: it is refused before it is begun.
void RefuseFileWithoutDetail(const onlinebanking::Layout& layout, qint64 ticked, const QString& fileFormat,
                             const QString& paymentType) {
  if (ticked == 0)
    throw diskfiles::DiskFileError(QStringLiteral(
        "No record to export: no employee is ticked on the return screen. Tick the employees to pay there. No file "
        "was written."));
  if (layout.detail.empty())
    throw diskfiles::DiskFileError(
        QStringLiteral("No record to export: the %1 %2 layout has no detail field, so the file would name no "
                       "employee. Add the detail fields in File Format. No file was written.")
            .arg(fileFormat, paymentType));
}

// A layout whose detail record writes the employee's name (a record link
// to it, no default value before it) declares the name of each ticked
// employee: a row without one refuses the file, every such employee named
// in the one message, with where the name is entered.
void RefuseNameless(const onlinebanking::Layout& layout, const forms::ListItemCollection& rows) {
  const auto name = [](const onlinebanking::FieldRow& field) {
    return field.defaultValue.isEmpty() && field.source == onlinebanking::Source::EmployeeName;
  };
  const bool writesName = std::any_of(layout.detail.begin(), layout.detail.end(), name);
  if (!writesName) return;
  diskfiles::NamelessEmployees nameless(true);
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).Checked()) nameless.Check(rows(i).SubItems(ReturnList::kEmployeeNo), rows(i).Text());
  nameless.RefuseAny(QStringLiteral("No file was written."));
}

// The bank reads the workbook's one sheet, a row per record: records that
// would run past it refuse the file before it is begun.
void RefuseRecordsPastOneSheet(const onlinebanking::Layout& layout, qint64 ticked) {
  const qint64 records = (layout.header.empty() ? 0 : 1) + (layout.detail.empty() ? 0 : ticked) + (layout.footer.empty() ? 0 : 1);
  if (!sheet::FitsOneSheet(records))
    throw diskfiles::DiskFileError(sheet::RowsPastOneSheet(QStringLiteral("The online banking workbook"), records));
}

}  // namespace

void frmOnline_Banking::ExportRecord(const QString&, const QString& FileFormat, const QString& Payment_Type) {
  forms::Ui& ui = forms::Ui::Current();
  if (ui.MsgBox("Ready to export file to your desktop.  Proceed?", forms::vbYesNo, "EPF Return") != forms::vbYes)
    return;
  try {
    ExportFile(FileFormat, Payment_Type);
  } catch (const diskfiles::DiskFileError& error) {
    ui.MsgBox(error.Text(), forms::vbInformation, kExportTitle);
  }
}

// Everything that can refuse the file is settled before it is opened, and
// the file replaces the old one only once complete.
void frmOnline_Banking::ExportFile(const QString& FileFormat, const QString& Payment_Type) {
  forms::Ui& ui = forms::Ui::Current();
  const QString fileName = SystemFunction::LookupValue(
      "File_Name", "tblOnline_Banking_File_Name",
      "File_Format = " + db::SqlLiteral(FileFormat) + " AND Payment_Type = " + db::SqlLiteral(Payment_Type));
  if (fileName.trimmed().isEmpty()) {
    ui.MsgBox("File name not found.", forms::vbInformation, kExportTitle);
    return;
  }
  const onlinebanking::OutputKind kind = onlinebanking::OutputKindOf(fileName);
  if (kind == onlinebanking::OutputKind::None) {
    ui.MsgBox("The file name " + diskfiles::QuotedValue(fileName) +
                  " names neither a text file (.TXT) nor a workbook (.XLS).",
              forms::vbInformation, kExportTitle);
    return;
  }
  if (!paymentTypeForm.list)
    throw diskfiles::DiskFileError("There is no return of the payment type \"" + Payment_Type + "\".");
  const QString path = OutputEPFSOCSOTAXToDisk::GetDesktopPath() + "/" + fileName;
  {
    const forms::Hourglass hourglass(*this);
    if (!WriteFile(FileFormat, Payment_Type, kind, path, paymentTypeForm)) return;
  }
  ui.MsgBox(diskfiles::WrittenTo("Operation completed.", path), forms::vbInformation, kExportTitle);
}

bool frmOnline_Banking::WriteFile(const QString& FileFormat, const QString& Payment_Type,
                                  onlinebanking::OutputKind kind, const QString& path,
                                  const onlinebanking::PaymentTypeForm& returnScreen) {
  db::Connection& company = DBConnection::CompanyConnection();
  const onlinebanking::Layout layout =
      onlinebanking::ReadLayout(company, FileFormat, Payment_Type, kind == onlinebanking::OutputKind::Workbook);
  const forms::ListView& list = *returnScreen.list;
  const onlinebanking::Totals totals = onlinebanking::TickedTotals(list);
  const onlinebanking::ScreenValues screen{txtPayment_Date.Text(),  txtSystem_Reference_ID.Text(),
                                           txtContact_Person.Text(), txtContact_No.Text(),
                                           txtSocso_No_Employer.Text(), txtAccount_Name.Text(),
                                           txtBank_Account_No.Text(), txtCorporate_ID.Text()};
  const QString payPeriod = returnScreen.payPeriod();
  onlinebanking::RecordContext context{totals, QString(), nullptr, screen, payPeriod};
  const forms::ListItemCollection& rows = list.ListItems();
  const qint64 ticked = TickedCount(rows);
  if (kind == onlinebanking::OutputKind::Workbook) RefuseRecordsPastOneSheet(layout, ticked);

  const std::unique_ptr<onlinebanking::Output> output = onlinebanking::OpenOutput(kind, path);
  onlinebanking::ExportProcess(*output, layout.header, context);
  for (int i = 1; i <= rows.Count(); ++i) {
    if (!rows(i).Checked()) continue;
    context.row = &rows(i);
    onlinebanking::ExportProcess(*output, layout.detail, context);
  }
  context.row = nullptr;
  const bool socsoHash = FileFormat == "MAYBANK" && Payment_Type == "SOCSO";
  context.hashValue = onlinebanking::GetFileHashValue(
      list, FileFormat, Payment_Type,
      socsoHash ? SystemFunction::LookupValue("SOCSO_Code", "SA_Company_Profile", QString()) : QString());
  onlinebanking::ExportProcess(*output, layout.footer, context);
  // Refused, and asked, once every record is made, so that a layout's own
  // faults are told first and a refused file asks nothing.
  RefuseFileWithoutDetail(layout, ticked, FileFormat, Payment_Type);
  RefuseNameless(layout, rows);
  if (!diskfiles::MayReplace(path, kExportTitle)) return false;
  output->Finish();
  return true;
}

void frmOnline_Banking::ExportBaseOnFileName(onlinebanking::Output& output, const QString& GetFileName,
                                             const QString& ExportedFieldValue, const QString& IsStop, int C) {
  const bool stop = IsStop == QLatin1String("YES");
  switch (onlinebanking::OutputKindOf(GetFileName)) {
    case onlinebanking::OutputKind::Text:
      output.Field(C, ExportedFieldValue);
      if (stop) output.EndLine();
      break;
    case onlinebanking::OutputKind::Workbook:
      if (!stop) output.Field(C, ExportedFieldValue);
      break;
    case onlinebanking::OutputKind::None:
      break;
  }
}

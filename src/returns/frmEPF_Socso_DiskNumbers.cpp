#include <QDateTime>
#include <cmath>
#include <exception>

#include "diskfiles/FileProcedures.h"
#include "foundation/DBConnection.h"
#include "foundation/NumericText.h"
#include "platform/db/Recordset.h"
#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

constexpr int kIddColumn = 2;

// The format rows' keys are whole numbers; any other text names no row,
// and only a number is ever put into the statements.
std::optional<qlonglong> RowKey(const QString& idd) {
  bool ok = false;
  const qlonglong key = idd.trimmed().toLongLong(&ok);
  return ok ? std::optional<qlonglong>(key) : std::nullopt;
}

QString Today() { return winenv::Clock::Now().date().toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

QString frmEPF_Socso_Disk::SelectedIdd() {
  const forms::ListItem* selected = Listview_Disk.SelectedItem();
  return selected ? selected->SubItems(kIddColumn) : QString();
}

QString frmEPF_Socso_Disk::GLast_Number(const QString& IDD) {
  const std::optional<qlonglong> key = RowKey(IDD);
  if (!key) return QString();
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      QStringLiteral("SELECT Last_Print_Date, Last_Number FROM tblEPF_SOCSO_Disk WHERE IDD = %1").arg(*key));
  if (rows.Rows().empty()) return QString();
  const db::Recordset::Row& row = rows.Rows().front();
  if (row[0].toString() != Today()) return QStringLiteral("1");
  const QString last = row[1].toString().trimmed();
  if (!SystemFunction::NumericText::IsNumeric(last)) return QStringLiteral("1");
  // A stored number with decimals is taken as the whole number it rounds to.
  return QString::number(static_cast<qlonglong>(std::nearbyint(last.toDouble())) + 1);
}

void frmEPF_Socso_Disk::Update_Last_Number(const QString& IDD) {
  const std::optional<qlonglong> key = RowKey(IDD);
  if (!key) return;
  const QString number = GLast_Number(IDD);
  DBConnection::CompanyConnection().Execute(
      QStringLiteral("UPDATE tblEPF_SOCSO_Disk SET Last_Print_Date = '%1', Last_Number = '%2' WHERE IDD = %3")
          .arg(Today(), number)
          .arg(*key));
}

// Any failure of the dialog, a cancel included, answers "" and so ends the
// output silently.
QString frmEPF_Socso_Disk::AskForPath(const QString& filter, const QString& fileName) {
  try {
    const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
    ExportFileDialog.SetFilter(filter);
    ExportFileDialog.SetFilterIndex(1);
    ExportFileDialog.SetCancelError(true);
    ExportFileDialog.SetInitDir(desktop);
    ExportFileDialog.SetFileName(winenv::MapPath(desktop + "\\" + fileName));
    ExportFileDialog.ShowSave();
    return winenv::MapPath(ExportFileDialog.FileName());
  } catch (const std::exception&) {
    return QString();
  }
}

QString frmEPF_Socso_Disk::SaveAsPath(const QString& TheFileName) {
  return AskForPath(QStringLiteral("Excel Files (*.xls)|*.xls"), TheFileName + ".xls");
}

QString frmEPF_Socso_Disk::SaveAsText(const QString& TheFileName) {
  return AskForPath(QStringLiteral("Text Files (*.txt)|*.txt"), TheFileName + ".txt");
}

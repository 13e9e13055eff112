#include "catalogue/HomeAllotmentReports.h"

#include "catalogue/DataStepSupport.h"
#include "catalogue/LauncherSteps.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/DiskFileError.h"
#include "payments/HomeAllotmentReportLines.h"
#include "payments/HomeAllotmentStore.h"
#include "payments/frmHomeAllotment.h"
#include "platform/db/DbError.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

using DataStep::ColumnText;
using DataStep::FirstRow;
using DataStep::Pass;
using HomeAllotmentReportLines::Side;

const QString kTitle = QStringLiteral("Home Allotment");

// The lines of the report asked for, by the launcher's Tag.
std::optional<Side> SideOf(const QString& tag) {
  if (tag == QLatin1String("Home Allotment Report(All)")) return Side::Others;
  if (tag.isEmpty()) return Side::Maybank;
  if (tag == QLatin1String("Home Allotment Activities Tracking Report")) return Side::Every;
  return std::nullopt;
}

QString KeyList(const std::vector<qint64>& keys) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(keys.size()));
  for (const qint64 key : keys) texts << QString::number(key);
  // A report of no line selects none.
  return texts.isEmpty() ? QStringLiteral("NULL") : texts.join(',');
}

// The batch's lines the report prints, each by its stored key, with the
// employee's name and his bank's description: the columns a company's
// View_Home_Allotment has, read from the lines themselves, so that the
// reports print exactly the lines chosen whatever else a site's view holds
// or lacks. The amount is the one the list shows and the files pay, in
// whole sen by the one reading of a stored amount (a line is of no
// payslip), which the reports declare: each total is the sum of the
// figures printed above it.
QString LinesQuery(const QString& reference, const std::vector<qint64>& keys) {
  return "SELECT Employee.Employee_Name AS Employee_Name, Home_Allotment.Ac_No AS Bank_Account_No, "
         "Home_Allotment.Ac_Holder AS Bank_Account_Name_Holder, "
         "amount_sen(Home_Allotment.Amount, Home_Allotment.Employee_No, Null, 'Home_Allotment.Amount') AS Amount, "
         "Home_Allotment.Reference_No AS Reference_No, Home_Allotment.Employee_No AS Employee_No, "
         "Home_Allotment.Ac_Holder_Old_IC AS Ac_Holder_Old_IC, Home_Allotment.Ac_Holder_New_IC AS Ac_Holder_New_IC, "
         "Bank.Description AS Description "
         "FROM (Home_Allotment LEFT JOIN Employee ON Employee.Employee_No = Home_Allotment.Employee_No) "
         "LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code "
         "WHERE " +
         HomeAllotmentStore::ReferenceIs(reference, QStringLiteral("Home_Allotment")) +
         " AND Home_Allotment.rowid IN (" + KeyList(keys) + ")";
}

void Refuse(const QString& why) {
  forms::Forms::Unload<frmCrystal_Report>();
  forms::Ui::Current().MsgBox(why, forms::vbInformation, kTitle);
}

}  // namespace

bool PrepareHomeAllotmentReport(const LauncherValues& launcher, LauncherSteps& steps) {
  const frmHomeAllotment& screen = forms::Forms::get<frmHomeAllotment>();
  const std::optional<db::Recordset> company =
      FirstRow(QStringLiteral("SELECT Company_Name, Person_In_Charge, [Position] FROM SA_Company_Profile "));
  Pass(1, ColumnText(company, "Company_Name"));
  Pass(2, ColumnText(company, "Position"));
  Pass(3, ColumnText(company, "Person_In_Charge"));
  Pass(4, screen.txtPaymentDate.Text());
  Pass(5, screen.cboReferenceNo.Text());

  if (!screen.AnyLineTicked()) {
    Refuse(QStringLiteral("No record to print."));
    return false;
  }
  const std::optional<Side> side = SideOf(launcher.tag);
  auto& report = ReportDeclare::CurrentReport();
  if (side && report) {
    std::vector<qint64> keys;
    try {
      keys = HomeAllotmentReportLines::PrintedKeys(screen, *side);
    } catch (const diskfiles::DiskFileError& error) {
      Refuse(error.Text());
      return false;
    } catch (const db::DbError& error) {
      Refuse(error.Text());
      return false;
    }
    report->SetSQLQueryString(LinesQuery(screen.cboReferenceNo.Text(), keys));
  }
  steps.SetTag(QString());
  return true;
}

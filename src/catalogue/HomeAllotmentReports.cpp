#include "catalogue/HomeAllotmentReports.h"

#include "catalogue/DataStepSupport.h"
#include "catalogue/LauncherSteps.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/Quoting.h"
#include "payments/BankRoute.h"
#include "payments/frmHomeAllotment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

using DataStep::ColumnText;
using DataStep::FirstRow;
using DataStep::Pass;

// The ticked lines' keys, joined by commas: each report prints exactly the
// lines ticked, as the files pay them, not every line of a ticked employee,
// and tells apart lines of one ID. A line the list holds without a key
// matches none.
QString TickedLines(const frmHomeAllotment& screen) {
  QStringList keys;
  for (const forms::ListItem* line : screen.TickedLines()) {
    const std::optional<qint64> key = frmHomeAllotment::LineKeyOf(*line);
    keys << (key ? QString::number(*key) : QStringLiteral("NULL"));
  }
  return keys.join(',');
}

// The bank condition that closes the query, by the report asked for. The
// other banks' report takes every line the Maybank one does not, a line
// whose bank has no row (no description) among them, so that each line is
// on one of the two. Maybank's lines are known by the rule the Maybank
// files pay them by.
std::optional<QString> BankCondition(const QString& tag) {
  const QString bank = QStringLiteral("Bank.Description");
  const QString maybank = payments::OwnBankCondition(bank, payments::OwnBank::Maybank);
  if (tag == QLatin1String("Home Allotment Report(All)"))
    return " ) AND (" + bank + " IS NULL OR NOT " + maybank + ")";
  if (tag.isEmpty()) return " ) AND " + maybank;
  if (tag == QLatin1String("Home Allotment Activities Tracking Report")) return QStringLiteral(" )");
  return std::nullopt;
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

  const QString lines = TickedLines(screen);
  if (lines.isEmpty()) {
    forms::Forms::Unload<frmCrystal_Report>();
    forms::Ui::Current().MsgBox(QStringLiteral("No record to print."), forms::vbInformation,
                                QStringLiteral("Home Allotment"));
    return false;
  }
  const std::optional<QString> condition = BankCondition(launcher.tag);
  auto& report = ReportDeclare::CurrentReport();
  if (condition && report) {
    QString reference = screen.cboReferenceNo.Text();
    SystemFunction::DoubleApostrophe(reference);
    // The batch's lines are read as the Maybank files read them, each by
    // its stored key, with the employee's name and his bank's description:
    // the columns a company's View_Home_Allotment has, and no other, so
    // that the reports print exactly the ticked lines whatever else a
    // site's view holds or lacks.
    report->SetSQLQueryString(
        "SELECT Employee.Employee_Name AS Employee_Name, Home_Allotment.Ac_No AS Bank_Account_No, "
        "Home_Allotment.Ac_Holder AS Bank_Account_Name_Holder, Home_Allotment.Amount AS Amount, "
        "Home_Allotment.Reference_No AS Reference_No, Home_Allotment.Employee_No AS Employee_No, "
        "Home_Allotment.Ac_Holder_Old_IC AS Ac_Holder_Old_IC, Home_Allotment.Ac_Holder_New_IC AS Ac_Holder_New_IC, "
        "Bank.Description AS Description "
        "FROM (Home_Allotment LEFT JOIN Employee ON Employee.Employee_No = Home_Allotment.Employee_No) "
        "LEFT JOIN Bank ON Employee.Bank = Bank.Bank_Code "
        "WHERE Home_Allotment.Reference_No = '" +
        reference + "' AND Home_Allotment.rowid IN (" + lines + *condition);
  }
  steps.SetTag(QString());
  return true;
}

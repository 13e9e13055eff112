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
  const QString bank = QStringLiteral("`View_Home_Allotment`.`Description`");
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
    report->SetSQLQueryString(
        "SELECT `View_Home_Allotment`.`Employee_Name`, `View_Home_Allotment`.`Bank_Account_No`, "
        "`View_Home_Allotment`.`Bank_Account_Name_Holder`, `View_Home_Allotment`.`Amount`, "
        "`View_Home_Allotment`.`Reference_No`, `View_Home_Allotment`.`Employee_No`, "
        "`View_Home_Allotment`.`Ac_Holder_Old_IC`, `View_Home_Allotment`.`Ac_Holder_New_IC`, "
        "`View_Home_Allotment`.`Description` "
        "FROM   `View_Home_Allotment` `View_Home_Allotment` "
        "WHERE `View_Home_Allotment`.`Reference_No` = '" +
        reference + "' AND `View_Home_Allotment`.`Line_Key` IN (" + lines + *condition);
  }
  steps.SetTag(QString());
  return true;
}

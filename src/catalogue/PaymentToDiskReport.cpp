#include "catalogue/PaymentToDiskReport.h"

#include "catalogue/DataStepSupport.h"
#include "catalogue/LauncherSteps.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/DiskFileError.h"
#include "payments/PaymentToDiskFiles.h"
#include "payments/PayslipNetPay.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

using DataStep::ColumnText;
using DataStep::ComboBoxField;
using DataStep::TextField;
using DataStep::FirstRow;
using DataStep::Pass;

// The ticked rows' payslip numbers, each a literal, joined by commas.
QString TickedPayslips(const forms::ListView& list, int payslipColumn) {
  QStringList payslips;
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    if (list.ListItems()(i).Checked()) payslips << "'" + db::SqlText(list.ListItems()(i).SubItems(payslipColumn)) + "'";
  return payslips.join(',');
}

// The disk amount as the list shows it and the files pay it, in whole sen
// by the one reading of a stored amount (the report declares it), so that
// the total is the sum of the figures printed above it.
const QString kAmountInSen = QStringLiteral(
    "amount_sen(`Payment_To_Disk`.`Amount`, `Payslip`.`Employee_No`, `Payslip`.`PaySlip_No`, "
    "'Payment_To_Disk.Amount') AS Amount");

// The payslip's earnings and deductions as the payslip prints them, in whole
// sen, so that the one less the other is the net pay the list shows.
const QString kEarningsAndDeductions = payments::PayslipEarningsSenSql(QStringLiteral("Payslip")) + " AS Earnings, " +
                                       payments::PayslipDeductionsSenSql(QStringLiteral("Payslip")) + " AS Deductions";

// The viewer closes and the clerk is told why nothing is printed.
bool Refused(const QString& why) {
  forms::Forms::Unload<frmCrystal_Report>();
  forms::Ui::Current().MsgBox(why, forms::vbInformation, QStringLiteral("Payment to disk"));
  return false;
}

}  // namespace

bool PreparePaymentToDiskReport(const LauncherValues& launcher, LauncherSteps& steps) {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  const bool secondTab = launcher.tag == QLatin1String("Online Payment To Disk2");
  const QString payslips =
      secondTab ? TickedPayslips(screen.ListViewPaymentToDisk2, frmPaymentToDisk::kHeldPayslipNo)
                : TickedPayslips(screen.ListViewPaymentToDisk, frmPaymentToDisk::kPayslipNo);
  if (payslips.isEmpty()) return Refused(QStringLiteral("No record to print."));
  // The report prints the rows as the list shows them, or nothing.
  try {
    OutputEPFSOCSOTAXToDisk::RefuseReportOfChangedRows(secondTab);
  } catch (const diskfiles::DiskFileError& error) {
    return Refused(error.Text());
  } catch (const db::DbError& error) {
    return Refused(error.Text());
  }
  const std::optional<db::Recordset> company =
      FirstRow(QStringLiteral("SELECT Company_Name, Person_In_Charge, [Position] FROM SA_Company_Profile "));
  Pass(1, ColumnText(company, "Company_Name"));
  Pass(2, ColumnText(company, "Position"));
  Pass(3, ColumnText(company, "Person_In_Charge"));
  Pass(4, TextField(launcher, 1));
  Pass(5, TextField(launcher, 2));
  Pass(6, launcher.reportName == QLatin1String("Bank Listing (Monthly)") ? QString() : ComboBoxField(launcher, 2));
  if (auto& report = ReportDeclare::CurrentReport()) {
    report->SetSQLQueryString(
        "SELECT `Payment_To_Disk`.`Status`, `Employee`.`Employee_Name`, " + kAmountInSen + ", " +
        kEarningsAndDeductions + ", `Payment_To_Disk`.`Remark`, `Employee`.`Bank_Account_Name_Holder`, "
        "`Employee`.`Account_Holder_Old_IC`, `Employee`.`Account_Holder_New_IC`, `Employee`.`Bank_Account_No`, `Payment_To_Disk`.`Update_User`, "
        "`Payment_To_Disk`.`Update_Date`, `Payment_To_Disk`.`Update_Time`, `Employee`.`Employee_No`, "
        "`Payslip`.`PaySlip_No`, `Bank`.`Description` FROM   ((`Employee` `Employee` INNER JOIN `Payslip` `Payslip` "
        "ON `Employee`.`Employee_No`=`Payslip`.`Employee_No`) LEFT JOIN `Bank` `Bank` ON "
        "`Employee`.`Bank`=`Bank`.`Bank_Code`) INNER JOIN `Payment_To_Disk` `Payment_To_Disk` ON "
        "`Payslip`.`PaySlip_No`=`Payment_To_Disk`.`Payslip_No` WHERE Payslip.Payslip_No in (" +
        payslips + " )");
  }
  steps.SetTag(QString());
  return true;
}

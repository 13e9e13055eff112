// The launcher's drop-down field handlers: they show or hide fields, rebuild
// a list's query from other fields and remember the bank listings' person in
// charge. Each acts by the report name on fixed field elements.
#include <stdexcept>

#include "foundation/DateText.h"
#include "platform/db/SqlText.h"
#include "foundation/PersonInCharge.h"
#include "foundation/SystemGlobals.h"
#include "launcher/ParameterScreenBuild.h"
#include "launcher/frmReport.h"

namespace {

const QString kDailyBankListing = QStringLiteral("Bank Listing (Daily)");
const QString kMonthlyBankListing = QStringLiteral("Bank Listing (Monthly)");

bool IsBankListing(const QString& reportName) {
  return reportName == kDailyBankListing || reportName == kMonthlyBankListing;
}

// A field's text inside a quoted SQL text.

// A "dd-mm-yyyy" field's date in another pattern; "" when the text is not a
// date.
QString DateWritten(const QString& text, const QString& pattern) {
  try {
    return SystemFunction::DateText::ReadDayMonthYear(text).toString(pattern);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

bool BothDates(const frmReport& screen) {
  return !screen.TextField(1).Text().isEmpty() && !screen.TextField(2).Text().isEmpty();
}

QString FirstDate(const frmReport& screen, const QString& pattern) {
  return DateWritten(screen.TextField(1).Text(), pattern);
}

QString SecondDate(const frmReport& screen, const QString& pattern) {
  return DateWritten(screen.TextField(2).Text(), pattern);
}

const QString kIsoDate = QStringLiteral("yyyy-MM-dd");
const QString kMonthFirstDate = QStringLiteral("MM/dd/yyyy");

// The daily bank listing: Batch lists the batches of daily payslips of the
// pay type between the dates; Bank the banks of those payslips.
void DailyBankCascade(frmReport& screen, bool gotFocus) {
  const QString payType = screen.ComboBoxField(1).Text();
  Report::ComboBox& batch = screen.ComboBoxField(2);
  Report::ComboBox& bank = screen.ComboBoxField(3);
  if (BothDates(screen))
    batch.SetSQL(
        "SELECT Distinct BATCH FROM PAYSLIP, EMPLOYEE, PAY_TYPE WHERE PAY_TYPE.[PAY_TYPE] = EMPLOYEE.[Pay_Type] AND "
        "PAYSLIP.EMPLOYEE_NO = EMPLOYEE.EMPLOYEE_NO AND PAYSLIP.PAY_MODE = 'D' AND PAY_TYPE.DESCRIPTION LIKE '%" +
        db::SqlText(payType) + "%' AND PAY_DATE BETWEEN  #" + FirstDate(screen, kMonthFirstDate) + "# AND  #" +
        SecondDate(screen, kMonthFirstDate) + (gotFocus ? "#;" : "#"));
  if (payType != "Bank") {
    bank.SetText(QString());
    bank.SetFieldTag(QString());
  } else {
    const QString batchCondition =
        batch.Text().isEmpty() ? QString() : "' AND PAYSLIP.BATCH = '" + db::SqlText(batch.Text());
    bank.SetSQL(
        "SELECT Distinct EMPLOYEE.BANK, BANK.DESCRIPTION FROM ((PAYSLIP INNER JOIN EMPLOYEE ON PAYSLIP.EMPLOYEE_NO = "
        "EMPLOYEE.EMPLOYEE_NO) INNER JOIN PAY_TYPE ON PAY_TYPE.[PAY_TYPE] = EMPLOYEE.[Pay_Type]) LEFT JOIN BANK ON "
        "EMPLOYEE.BANK = BANK.BANK_CODE WHERE PAYSLIP.PAY_MODE = 'D' AND PAY_TYPE.DESCRIPTION LIKE '%" +
        db::SqlText(payType) + (batchCondition.isEmpty() ? "%" : "%" + batchCondition) +
        "' AND Format([Payslip].[Pay_Date],'yyyy-MM-dd') BETWEEN '" + FirstDate(screen, kIsoDate) + "' AND '" +
        SecondDate(screen, kIsoDate) + "';");
  }
  bank.SetEnabled(true);
  bank.SetDropDownCommandEnable(true);
}

// The monthly bank listing: Bank lists the banks of the monthly payslips of
// the pay type between the dates, and takes input only for the pay type
// "Bank".
void MonthlyBankCascade(frmReport& screen) {
  const QString payType = screen.ComboBoxField(1).Text();
  Report::ComboBox& bank = screen.ComboBoxField(2);
  if (payType != "Bank") {
    bank.SetText(QString());
    bank.SetFieldTag(QString());
    bank.SetEnabled(false);
    bank.SetDropDownCommandEnable(false);
    return;
  }
  if (BothDates(screen))
    bank.SetSQL(
        "SELECT DISTINCT EMPLOYEE.Bank, BANK.Description FROM ((PAYSLIP INNER JOIN EMPLOYEE ON PAYSLIP.Employee_No = "
        "EMPLOYEE.Employee_No) INNER JOIN Pay_Type ON EMPLOYEE.Pay_Type = Pay_Type.Pay_Type) LEFT JOIN BANK ON "
        "EMPLOYEE.Bank = BANK.Bank_Code WHERE PAYSLIP.Pay_Mode = 'M' AND Pay_Type.Description = '" +
        db::SqlText(payType) + "' AND Format([Payslip].[Pay_Date],\"yyyy-MM-dd\") BETWEEN '" + FirstDate(screen, kIsoDate) +
        "' AND '" + SecondDate(screen, kIsoDate) + "';");
  bank.SetEnabled(true);
  bank.SetDropDownCommandEnable(true);
}

void BankCascade(frmReport& screen, bool gotFocus) {
  if (SystemFunction::ReportName == kDailyBankListing) DailyBankCascade(screen, gotFocus);
  if (SystemFunction::ReportName == kMonthlyBankListing) MonthlyBankCascade(screen);
}

void BankListingChanged(frmReport& screen) {
  screen.cmdOther.SetEnabled(screen.ComboBoxField(1).Text() == "BANK");
  // The build's own defaults reach here before Person In Charge holds the
  // remembered name: saving then would blank it.
  if (GenericReport::IsBuildingScreen()) return;
  if (SystemFunction::ReportName == kMonthlyBankListing)
    SystemFunction::SavePersonInCharge("BANK MONTHLY", screen.ComboBoxField(5).Entry);
  else
    SystemFunction::SavePersonInCharge("BANK DAILY", screen.ComboBoxField(6).Entry);
}

void EmployeeDetailListingChanged(frmReport& screen) {
  const bool dateJoinedCeased = screen.ComboBoxField(2).Text() == "Date Joined/Ceased Report";
  screen.TextField(1).SetVisible(dateJoinedCeased);
  screen.chkEmployee_Resign.SetVisible(!dateJoinedCeased);
  screen.cmdOther.SetVisible(!dateJoinedCeased);
}

void EASummaryReturnChanged(frmReport& screen) {
  forms::CheckBox& december = screen.chkEmployee_Resign;
  december.SetCaption("For the value of (A1). get the employees work in December only.");
  december.SetWidth(4500);
  december.SetHeight(200);
  december.SetVisible(true);
  december.SetLeft(300);
  december.SetTop(1500);
}

}  // namespace

void frmReport::ComboBoxField_Change(int) {
  const QString& reportName = SystemFunction::ReportName;
  // A field that is not loaded yet, while the build sets the defaults, ends
  // the handler; so does any other error.
  try {
    if (IsBankListing(reportName)) BankListingChanged(*this);
    if (reportName == "Employee Detail Listing") EmployeeDetailListingChanged(*this);
    if (reportName == "EA Summary Return") EASummaryReturnChanged(*this);
  } catch (const std::exception&) {
    return;
  }
}

void frmReport::ComboBoxField_GotFocus(int) {
  const QString& reportName = SystemFunction::ReportName;
  if (reportName == "Daily PaySlip Batch" && BothDates(*this)) {
    ComboBoxField(1).SetSQL(
        "SELECT Distinct Batch FROM PAYSLIP, EMPLOYEE WHERE PAYSLIP.EMPLOYEE_NO = EMPLOYEE.EMPLOYEE_NO AND "
        "EMPLOYEE.PAY_MODE = 'D' AND "
        "Format([Payslip].[Pay_Date],\"yyyy-MM-dd\") BETWEEN '" +
        FirstDate(*this, kIsoDate) + "' AND '" + SecondDate(*this, kIsoDate) + "';");
  }
  if (IsBankListing(reportName)) BankCascade(*this, true);
}

void frmReport::ComboBoxField_LostFocus(int) {
  if (IsBankListing(SystemFunction::ReportName)) BankCascade(*this, false);
}

// Leaving Status lists the reports of the status picked.
void frmReport::ComboBoxField_Validate(int Index, bool&) {
  constexpr int kStatusField = 2;
  if (SystemFunction::ReportName != "Active And Inactive Employees Report" || Index != kStatusField) return;
  const QString status = ComboBoxField(2).Text();
  ComboBoxField(3).SetSQL("SELECT [Report] FROM Active_Inactive_Type WHERE Active_Inactive = '" + db::SqlText(status) +
                          "' ORDER BY [Report]");
  ComboBoxField(3).SetText(status == "Active" ? "Active Employees Report 1" : "Inactive Employees Report 1");
}

namespace GenericReport {

void WireParameterFieldHandlers(frmReport& screen) {
  screen.ComboBoxField.On(&Report::ComboBox::Change, [&screen](int Index) { screen.ComboBoxField_Change(Index); });
  screen.ComboBoxField.On(&Report::ComboBox::GotFocus, [&screen](int Index) { screen.ComboBoxField_GotFocus(Index); });
  screen.ComboBoxField.On(&Report::ComboBox::LostFocus,
                          [&screen](int Index) { screen.ComboBoxField_LostFocus(Index); });
  screen.ComboBoxField.On(&Report::ComboBox::Validate,
                          [&screen](int Index, bool& Cancel) { screen.ComboBoxField_Validate(Index, Cancel); });
}

}  // namespace GenericReport

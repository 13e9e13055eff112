#include "catalogue/EmployeeListingReports.h"

#include <QStringList>
#include <algorithm>

#include "catalogue/DataStepSupport.h"
#include "catalogue/DateJoinedCeasedReport.h"
#include "catalogue/ReportDeclare.h"
#include "foundation/AccessFilter.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/SqlText.h"

namespace {

using DataStep::Guarded;
using DataStep::Pass;

const QString kCompanyQuery = QStringLiteral(
    "SELECT Company_Id, Company_Name, Company_Address_Line_1, Person_In_Charge, IC_No, [Position], SOCSO_Code FROM "
    "SA_Company_Profile ");

const QString kTerminateFilter =
    QStringLiteral(" AND (Terminate_date = '' or isnull(Terminate_date) OR Terminate_Date = '-') ");

const QString kSalaryColumns = QStringLiteral(
    "`View_Employee_Details`.`Employee No`, `View_Employee_Details`.`Employee Name`, `View_Employee_Details`.`Pay Mode`, ");

// An employee's last basic pay, that of his payslip of the latest pay date
// as the details view finds it, read in whole sen (the listings declare
// it) with the payslip that holds it, so that one stored as no amount is
// named where it is stored.
const QString kLastBasic = QStringLiteral(
    "(SELECT TOP 1 amount_sen(Payslip.Basic, Payslip.Employee_No, Payslip.PaySlip_No, 'Basic') FROM Payslip "
    "WHERE Payslip.Employee_No = `View_Employee_Details`.`Employee No` ORDER BY Payslip.Pay_Date DESC) AS Basic");

const QString kSalaryJoin = QStringLiteral(
    "FROM   `View_Employee_Details` `View_Employee_Details` LEFT OUTER JOIN `View_KGJ_Salary` `View_KGJ_Salary` ON "
    "`View_Employee_Details`.`Employee No`=`View_KGJ_Salary`.`Employee_No` ");

enum class Listing { EmploymentHistory, Allowances, DateJoinedCeased, ListingA, Details };

// The kind follows the file the request opened: the details listings for
// their two names, the employment history for every text that opens
// "Employment History.rpt", so that the file always gets the rows it lays out.
Listing ListingOf(const QString& report) {
  if (report == QLatin1String("Employee Allowance Listing")) return Listing::Allowances;
  if (report == QLatin1String("Date Joined/Ceased Report")) return Listing::DateJoinedCeased;
  if (report == QLatin1String("Employee Listing A")) return Listing::ListingA;
  if (report == QLatin1String("Employee Listing")) return Listing::Details;
  return Listing::EmploymentHistory;
}

// One pay mode chosen, or the three letters when none is.
QString PayModeList(const QString& payMode) {
  const QString chosen = payMode.trimmed();
  return chosen.isEmpty() ? QStringLiteral("('D', 'M','H')") : "(" + db::SqlLiteral(chosen) + ")";
}

// The pattern the file's selection matches the view's pay mode against: the
// history and allowance listings read "ALL" as every mode, the details
// listings an empty field. A mode chosen by its one-letter code (the views
// hold the codes) is matched by that letter, so that the daily- and
// hourly-paid can be listed on their own.
QString PayModePattern(const QString& payMode, Listing listing) {
  const bool detailListing = listing == Listing::ListingA || listing == Listing::Details;
  if (payMode == (detailListing ? QLatin1String("") : QLatin1String("ALL"))) return QStringLiteral("*");
  if (payMode == QLatin1String("Daily")) return QStringLiteral("D*");
  const QString code = payMode.trimmed();
  if (code.size() == 1 && code.at(0).isLetter()) return code.toUpper() + QLatin1Char('*');
  return QStringLiteral("M*");
}

QString AccessCondition(const QString& prefix) {
  const QString filter = SystemFunction::GetAccessFilter(QStringLiteral("Employee_No"), SystemFunction::UserId);
  return filter.isEmpty() ? QString() : prefix + filter;
}

// The ticked business units' codes; none when none is ticked.
QStringList BusinessUnitCodes(const LauncherValues& launcher) { return DataStep::TickedBusinessUnits(launcher); }

// The listings whose business units go into the file's selection. An
// employee without a unit is the blank unit's, as a selection takes a Null
// code for the blank one.
void SelectByFormula(const QString& view, const QString& column, const QStringList& codes) {
  QStringList units;
  for (const QString& code : codes) units << db::SqlLiteral(code);
  const QString unitTerm = codes.isEmpty() ? QString() : " and {" + view + ".BU} in [" + units.join(", ") + "]";
  Guarded([&] {
    ReportDeclare::OpenedReport().SetRecordSelectionFormula("{" + view + "." + column + "} like {?PayMode} " +
                                                           unitTerm);
  });
}

// The company, the pay-mode pattern, and the screen's other choices as the
// heading names them: the business units ticked and, for the details
// listings, whether resigned employees are shown.
void PassChoices(const LauncherValues& launcher, const QString& payMode, Listing listing) {
  Pass(1, DataStep::FirstRowText(kCompanyQuery, "Company_Name"));
  Pass(2, PayModePattern(payMode, listing));
  Pass(3, DataStep::TickedHeading(DataStep::TickedBusinessUnits(launcher),
                                  static_cast<int>(launcher.businessUnits.size())));
  if (listing == Listing::ListingA || listing == Listing::Details)
    Pass(4, launcher.employeeResignTicked ? QStringLiteral("shown") : QStringLiteral("not shown"));
}

void SetQuery(const QString& query) {
  Guarded([&] { ReportDeclare::OpenedReport().SetSQLQueryString(query); });
}

void EmploymentHistory(const LauncherValues& launcher, const QString& payMode, const QString& modes) {
  const QString query =
      " SELECT Employee_No, Employee_Name, OnShore_Rate, OffShore_Rate, Position, Pay_Mode, Basic, History_Currency,  "
      "Terminate_Date, Commencing_Date, Description, No_Of_Work_Per_Month, Remark "
      "FROM   View_Employee_Listing_Employment_History WHERE  Pay_Mode IN " +
      modes + " " + AccessCondition(QStringLiteral("AND [Employee_No]")) + " ORDER BY Employee_No, Employee_Name";
  SelectByFormula(QStringLiteral("View_Employee_Listing_Employment_History"), QStringLiteral("Pay_Mode"),
                  BusinessUnitCodes(launcher));
  PassChoices(launcher, payMode, Listing::EmploymentHistory);
  SetQuery(query);
}

void Allowances(const LauncherValues& launcher, const QString& payMode, const QString& modes) {
  const QString query =
      "SELECT Employee_No, Employee_Name, Allowance_Code, Description, Valid_From, Valid_To, Vessel_Group_Code, "
      "Position_Description, Day_Rate, Allowance_Currency, Amount, Pay_Mode "
      "FROM   View_Employee_Allowance_Listing View_Employee_Allowance_Listing "
      "WHERE  Pay_Mode IN " +
      modes + " " + AccessCondition(QStringLiteral("AND [Employee_No]"));
  SelectByFormula(QStringLiteral("View_Employee_Allowance_Listing"), QStringLiteral("Pay_Mode"),
                  BusinessUnitCodes(launcher));
  PassChoices(launcher, payMode, Listing::Allowances);
  SetQuery(query);
}

QString ResignTail(const LauncherValues& launcher) {
  return launcher.employeeResignTicked ? QStringLiteral(" ") : kTerminateFilter;
}

void ListingA(const LauncherValues& launcher, const QString& payMode, const QString& modes) {
  const QString query =
      " SELECT " + kSalaryColumns +
      "`View_Employee_Details`.`IC_No`, `View_Employee_Details`.`Sex`, `View_Employee_Details`.`Nationality`, "
      "`View_Employee_Details`.`Race`, `View_Employee_Details`.`State`, `View_Employee_Details`.`Religion`, "
      "`View_Employee_Details`.`Bumi`, `View_Employee_Details`.`Passport_No`, " + kLastBasic + ", "
      "`View_Employee_Details`.`OnShore_Pay_Amount`, `View_Employee_Details`.`Commencing_Date`, "
      "`View_Employee_Details`.`Terminate_Date`, `View_Employee_Details`.`DOB`, `View_Employee_Details`.`EPF_Code`, "
      "`View_Employee_Details`.`Bank_Account_No`, `View_Employee_Details`.`Bank`, `View_Employee_Details`.`Tax_Code`, "
      "`View_KGJ_Salary`.`Amount` " +
      kSalaryJoin + "WHERE View_Employee_Details.[Pay Mode] IN " + modes + " " +
      AccessCondition(QStringLiteral("AND [Employee No]")) + ResignTail(launcher);
  SelectByFormula(QStringLiteral("View_Employee_Details"), QStringLiteral("Pay Mode"), BusinessUnitCodes(launcher));
  PassChoices(launcher, payMode, Listing::ListingA);
  SetQuery(query);
}

// Whether the salary view has a row; a view that cannot be read counts as
// empty. One row is enough to tell.
bool SalaryViewHasRows() {
  bool found = false;
  Guarded([&] {
    found = !DBConnection::CompanyConnection().OpenRecordset(QStringLiteral("SELECT TOP 1 * FROM View_KGJ_Salary")).Eof();
  });
  return found;
}

void Details(const LauncherValues& launcher, const QString& payMode, const QString& modes) {
  const QString access = AccessCondition(QStringLiteral("AND [Employee No]"));
  const QStringList units = BusinessUnitCodes(launcher);
  const QString unitCondition =
      units.isEmpty() ? QString()
                      : " and " + SystemFunction::ChosenCodesCondition(QStringLiteral("View_Employee_Details.BU"), units) +
                            " ";
  const bool resigned = launcher.employeeResignTicked;
  const QString tail = ResignTail(launcher);
  QString query;
  if (SalaryViewHasRows()) {
    query = "SELECT " + kSalaryColumns +
            "`View_Employee_Details`.`IC_No`, `View_Employee_Details`.`Sex`, `View_Employee_Details`.`Nationality`, "
            "`View_Employee_Details`.`Race`, `View_Employee_Details`.`State`,  "
            "`View_Employee_Details`.`Religion`, `View_Employee_Details`.`Bumi`, "
            "`View_Employee_Details`.`Passport_No`, " + kLastBasic + ", "
            "`View_Employee_Details`.`OnShore_Pay_Amount`, "
            "`View_Employee_Details`.`Commencing_Date`, `View_Employee_Details`.`Terminate_Date`, "
            "`View_Employee_Details`.`DOB`, `View_Employee_Details`.`EPF_Code`, "
            "`View_Employee_Details`.`Bank_Account_No`,  "
            "`View_Employee_Details`.`Bank`, `View_Employee_Details`.`Tax_Code`, `View_KGJ_Salary`.`Amount` " +
            kSalaryJoin +
            (resigned ? QStringLiteral(" WHERE View_Employee_Details.[Pay Mode] IN ")
                      : QStringLiteral("WHERE View_Employee_Details.[Pay Mode] IN ")) +
            modes + " " + access + tail + unitCondition + "  ORDER BY `View_Employee_Details`.`Employee No`";
  } else {
    query = "SELECT View_Employee_Details.[Employee No], View_Employee_Details.[Employee Name], "
            "View_Employee_Details.[Pay Mode], View_Employee_Details.IC_No, "
            "View_Employee_Details.Sex, View_Employee_Details.Nationality, View_Employee_Details.Race, "
            "View_Employee_Details.State, View_Employee_Details.Religion, "
            "View_Employee_Details.Bumi, View_Employee_Details.Passport_No, " + kLastBasic + ", "
            "View_Employee_Details.OnShore_Pay_Amount, "
            "View_Employee_Details.OffShore_Pay_Amount, View_Employee_Details.Commencing_Date, "
            "View_Employee_Details.Terminate_Date, View_Employee_Details.DOB "
            "FROM   View_Employee_Details  WHERE View_Employee_Details.[Pay Mode] IN " +
            modes + " " + access + tail + unitCondition;
  }
  Guarded([] { ReportDeclare::OpenedReport().SetRecordSelectionFormula("{View_Employee_Details.Pay Mode} like {?PayMode} "); });
  PassChoices(launcher, payMode, Listing::Details);
  SetQuery(query);
}

}  // namespace

void PrepareEmployeeListingReport(const LauncherValues& launcher) {
  const QString payMode = DataStep::ComboBoxField(launcher, 1);
  const QString modes = PayModeList(payMode);
  switch (ListingOf(DataStep::ComboBoxField(launcher, 2))) {
    case Listing::EmploymentHistory: return EmploymentHistory(launcher, payMode, modes);
    case Listing::Allowances: return Allowances(launcher, payMode, modes);
    case Listing::ListingA: return ListingA(launcher, payMode, modes);
    case Listing::Details: return Details(launcher, payMode, modes);
    case Listing::DateJoinedCeased: return PrepareDateJoinedCeasedReport(launcher);
  }
}

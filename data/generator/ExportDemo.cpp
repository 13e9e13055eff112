/*
 * Seeds what the business-unit summary export reads beyond the workforce: saved field profiles,
 * extra employment history rows, and an empty workbook template. WriteExportDemo writes the
 * profiles first, then walks the employees and appends career steps. Each profile detail copies
 * its ID and parameters from Business_Unit_Summary_Field by caption, so that table must already be
 * filled. Each career step copies the employee's newest Employment_History row and changes only
 * the columns of its event, so a later step of the same employee builds on the one just added.
 */
#include "ExportDemo.h"

#include <QStringList>

#include "Random.h"
#include "RowWriter.h"
#include "TextDates.h"
#include "platform/db/Connection.h"
#include "platform/sheet/Workbook.h"
#include "platform/winenv/FileAtName.h"

namespace demo {
namespace {

// XORed into the caller's seed so that the careers here draw from a random stream distinct from
// the plain seed's.
constexpr std::uint64_t kOwnSequence = 0x45585054;  // "EXPT"

// One saved export profile. Its number keys both the header row and its detail rows; an empty
// field list gives a header with no details, as the NEW profile does.
struct Profile {
  const char* number;
  const char* description;
  QStringList fields;  // captions of Business_Unit_Summary_Field
};

// Header IDs run 1 to 3 across the profiles, while detail IDs restart at 1 for each profile, so a
// detail ID alone repeats between PAYROLL and STAFF.
void WriteProfiles(db::Connection& connection) {
  const Profile profiles[] = {
      {"PAYROLL", "Payroll by business unit",
       {"Business Unit", "Business Unit Description", "Employee No", "Employee Name", "Pay Date", "Basic", "Overtime",
        "Allowance", "Gross", "TotalDeduction", "NettPay"}},
      {"STAFF", "Staff particulars",
       {"Employee No", "Employee Name", "Position Description", "Date Joined", "Employment Status",
        "Contract Expiry Date", "Date Contract Expiry (1)", "Date Contract Expiry (2)", "EM Contact Name",
        "EM Telephone No", "FM Contact Name", "FM Relationship", "EDU School", "CT Course Title",
        "Allowance Details"}},
      {"NEW", "", {}},
  };
  RowWriter headers(connection, "Business_Unit_Summary_Profile_Header", {"ID", "Profile_No", "Profile_Description"});
  int headerId = 0;
  for (const Profile& profile : profiles) {
    headers.Insert({++headerId, profile.number, profile.description});
    int detailId = 0;
    for (const QString& field : profile.fields) {
      // The INSERT ... SELECT takes Field_ID, Parameter and Hidden_Parameter from the field whose
      // Parameter equals the caption. A caption with no such field inserts nothing, yet detailId
      // has still advanced, leaving a gap in that profile's IDs.
      const std::unique_ptr<db::Statement> detail = connection.Prepare(
          "INSERT INTO Business_Unit_Summary_Profile_Details (ID, Profile_No, Field_ID, Parameter, Hidden_Parameter) "
          "SELECT ?, ?, ID, Parameter, Hidden_Parameter FROM Business_Unit_Summary_Field WHERE Parameter = ?");
      detail->Bind(1, ++detailId);
      detail->Bind(2, QString::fromUtf8(profile.number));
      detail->Bind(3, field);
      detail->Run();
    }
  }
}

// One later history row of an employee: a copy of the newest row with the
// changes of its event.
struct CareerStep {
  QDate commencing;
  QDate terminate;  // invalid: none
  QString term, status, remark;
  // Dates left invalid bind as NULL, so the COALESCE in AddStep keeps the copied row's date.
  QDate promotion, renewal, permanentToContract, contractToPermanent;
  // Multiplies the copied OnShore_Rate before rounding to 2 places: a rate of 1000.00 raised by
  // 1.05 becomes 1050.00, and 1.0 keeps it unchanged.
  double raise = 1.0;
};

// Sets only the fields every step needs; the other dates stay invalid and raise stays 1.0 until
// the caller sets them.
CareerStep Step(const QDate& commencing, const QString& term, const QString& status, const QString& remark) {
  CareerStep step;
  step.commencing = commencing;
  step.term = term;
  step.status = status;
  step.remark = remark;
  return step;
}

// Copies the employee's latest row (highest IDD, then SortID) and gives it IDD plus one, replacing
// the dates, rate, remark, term and status of the event. An employee with no history row gets
// nothing. The INSERT names no columns, so its select list must follow the table's column order.
void AddStep(db::Connection& connection, const QString& employeeNo, const CareerStep& step) {
  const std::unique_ptr<db::Statement> insert = connection.Prepare(
      "INSERT INTO Employment_History SELECT Employee_No, IDD + 1, SortID, ?1, ?2, ROUND(OnShore_Rate * ?3, 2), "
      "OffShore_Rate, \"Allowance\", \"Position\", Project, ?4, ?5, History_Currency, Date_Joined, "
      "COALESCE(?6, Date_Permanent_To_Contract), COALESCE(?7, Date_Contract_To_Permanent), ?8, Employment_Group, "
      "Reports_To, COALESCE(?9, Date_Promotion), Date_Adjustment, Date_Due_Confirmation, Date_Confirmation, "
      "COALESCE(?10, Date_Renew_Contract), Date_Left_Service, No_Of_Work_Per_Month FROM Employment_History "
      "WHERE Employee_No = ?11 ORDER BY IDD DESC, SortID DESC LIMIT 1");
  // A valid date becomes TextDate text; an invalid one becomes a null QVariant, which lets
  // COALESCE fall back to the copied value.
  auto date = [](const QDate& d) { return d.isValid() ? QVariant(TextDate(d)) : QVariant(); };
  insert->Bind(1, TextDate(step.commencing));
  // No end date is written as an empty string, not as NULL, so the copied row's terminate date is
  // always replaced, never kept.
  insert->Bind(2, step.terminate.isValid() ? TextDate(step.terminate) : QString(""));
  insert->Bind(3, step.raise);
  insert->Bind(4, step.remark);
  insert->Bind(5, step.term);
  insert->Bind(6, date(step.permanentToContract));
  insert->Bind(7, date(step.contractToPermanent));
  insert->Bind(8, step.status);
  insert->Bind(9, date(step.promotion));
  insert->Bind(10, date(step.renewal));
  insert->Bind(11, employeeNo);
  insert->Run();
}

// Monthly-paid staff of two years and more: some on contract see their
// contract renewed every two years, others are promoted and change terms.
void AddCareers(db::Connection& connection, const std::vector<Employee>& employees, Random& random,
                const QDate& periodEnd) {
  for (const Employee& e : employees) {
    // Only monthly staff who have not been terminated and have served at least two years by
    // periodEnd qualify, and 35% of those are picked. The Chance draw comes last, so employees who
    // do not qualify consume no random numbers.
    if (!e.Monthly() || e.terminated.isValid() || e.commenced.addYears(2) > periodEnd || !random.Chance(0.35))
      continue;
    if (random.Chance(0.5)) {
      // For someone hired five years before periodEnd, renewals start at the second and fourth
      // anniversaries. Each one ends the day before the next two-year mark and raises the rate by
      // 5%, which compounds because each step copies the previous step.
      for (QDate start = e.commenced.addYears(2); start <= periodEnd; start = start.addYears(2)) {
        CareerStep renewal = Step(start, "CONTRACT", "Contract", "CONTRACT RENEWED");
        renewal.terminate = start.addYears(2).addDays(-1);
        renewal.renewal = start;
        renewal.raise = 1.05;
        AddStep(connection, e.number, renewal);
      }
      continue;
    }
    // The two-year rule guarantees about 730 or more days to periodEnd, so the lower bound of 400
    // never exceeds the upper bound.
    const QDate promoted = e.commenced.addDays(random.Between(400, static_cast<int>(e.commenced.daysTo(periodEnd))));
    CareerStep promotion = Step(promoted, "PERMANENT", "Permanent", "PROMOTED");
    promotion.promotion = promoted;
    promotion.contractToPermanent = promoted;
    promotion.raise = 1.12;
    AddStep(connection, e.number, promotion);
    // The step back to contract copies the promotion row just added, so it keeps the 12% raised
    // rate and the contract-to-permanent date.
    if (random.Chance(0.3) && promoted.addYears(1) <= periodEnd) {
      CareerStep contract = Step(promoted.addYears(1), "CONTRACT", "Contract", "TO CONTRACT");
      contract.terminate = promoted.addYears(3);
      contract.permanentToContract = promoted.addYears(1);
      AddStep(connection, e.number, contract);
    }
  }
}

}  // namespace

void WriteExportDemo(db::Connection& connection, const std::vector<Employee>& employees, std::uint64_t seed,
                     const QDate& periodEnd) {
  // Only AddCareers draws from this generator; writing the profiles takes no random numbers.
  Random random(seed ^ kOwnSequence);
  WriteProfiles(connection);
  AddCareers(connection, employees, random, periodEnd);
}

// Saves a workbook holding one empty sheet, Sheet1, at path.
void WriteExportWorkbookTemplate(const QString& path) {
  sheet::Workbook workbook;
  workbook.AddSheet("Sheet1");
  // The demo company is written afresh: its template replaces the last one.
  winenv::AgreeToReplace(path);
  workbook.Save(path);
}

}  // namespace demo

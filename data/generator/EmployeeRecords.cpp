/*
 * Writes generated employees' records into the company database. EmployeeRow maps an Employee onto
 * the Employee table's named columns, and WorkforceWriter keeps one row writer per table, writing
 * each employee's main row, contacts, family, education, courses, emergency contacts, employment
 * history, home allotments and allowances. Every random choice comes from one shared Random, so
 * the order of the inserts and of the draws inside each helper decides what each employee gets.
 * WriteHomeAllotmentBatches separately writes small allotment payment batches for the two months
 * before the period's end month.
 */
#include "EmployeeRecords.h"

#include <QHash>
#include <algorithm>

#include "HomeAllotments.h"
#include "RowWriter.h"
#include "TextDates.h"
#include "ZakatDeductions.h"

namespace demo {
namespace {

using reference::BusinessUnit;
using reference::Position;

// The area code comes from the unit's code; a unit not in the table gives an empty area code, so
// the number starts with "-".
QString Phone(Random& random, const BusinessUnit& unit) {
  static const QHash<QString, QString> areaCodes{{"KCH", "082"}, {"MRI", "085"}, {"KUL", "03"}, {"BKI", "088"}};
  return areaCodes.value(unit.code) + "-" + random.Digits(6);
}

QString MobilePhone(Random& random) {
  static const QStringList prefixes{"012", "013", "016", "017", "019", "011"};
  return random.Pick(prefixes) + "-" + random.Digits(7);
}

// Gives "NO. n, street, unit address" with n drawn between 1 and 250.
QString StreetAddress(Random& random, const BusinessUnit& unit) {
  static const QStringList streets{"JALAN TUN ABANG HAJI OPENG", "LORONG SEMARAK 3", "JALAN STUTONG", "TAMAN DESA WIRA",
                                   "JALAN BAKAM", "LORONG PUJUT 7", "JALAN AMPANG", "TAMAN MELAWATI",
                                   "JALAN PENAMPANG", "LORONG LIKAS 2", "KAMPUNG SUNGAI APONG", "TAMAN SRI SAPI"};
  return QString("NO. %1, %2, %3").arg(random.Between(1, 250)).arg(random.Pick(streets), unit.address);
}

// Repeated entries weight the pick: DEGREE is 2 of 4 for executives, SPM 2 of 4 for monthly
// non-executives. Executive is tested before the daily pay mode 'D'.
QString Academic(Random& random, const Position& position) {
  if (position.executive) return random.Pick({"DEGREE", "DEGREE", "MASTER", "DIPLOMA"});
  if (position.payMode == 'D') return random.Pick({"PMR", "SPM", "NONE"});
  return random.Pick({"SPM", "STPM", "DIPLOMA", "SPM"});
}

// Takes the given name's first word and the family name's last word, lowercased with apostrophes
// removed; given "X Y" and family "P Q" give "x.q".
QString EmailName(const Person& person) {
  QString name = person.givenName.section(' ', 0, 0) + "." + person.familyName.section(' ', -1);
  return name.toLower().remove('\'');
}

// The values are drawn left to right, as a braced list is evaluated in order, so reordering
// entries changes which random values each column gets.
NamedValues EmployeeRow(Random& random, const Employee& e) {
  const Person& p = e.person;
  const bool married = e.maritalStatus == "M";
  // Terminate_Date is the date text when terminated, an empty string when terminateBlank is set,
  // and otherwise a null QVariant.
  QVariant terminate;
  if (e.terminated.isValid()) terminate = TextDate(e.terminated);
  else if (e.terminateBlank) terminate = QString("");
  QString passport = p.passportNo;
  // With no passport, 20% of employees get a generated one.
  if (passport.isEmpty() && random.Chance(0.2)) passport = "A" + random.Digits(8);
  // It was issued 30 to 1400 days before commencing, and its expiry is five years after issue.
  const QDate passportIssued = passport.isEmpty() ? QDate() : e.commenced.addDays(-random.Between(30, 1400));
  const QString address = StreetAddress(random, *e.unit);
  // Only non-foreign employees get EPF code, scheme and Pay_EPF.
  const bool epf = !e.Foreign();
  return {
      {"Employee_No", e.number},
      {"Employee_Name", p.name},
      {"IC_No", p.icNo},
      {"Old_IC_No", p.oldIcNo},
      {"New_IC_No", p.foreign ? QString("") : p.icNo},
      {"Passport_No", passport},
      {"Passport_Date_Of_Issue", TextDate(passportIssued)},
      {"Passport_Date_Of_Expire", TextDate(passportIssued.isValid() ? passportIssued.addYears(5) : QDate())},
      {"Tel_No", Phone(random, *e.unit)},
      {"Address", address},
      {"Mailing_Address", address},
      {"DOB", TextDate(p.dateOfBirth)},
      {"Place_Of_Birth", p.placeOfBirth},
      {"Academic", Academic(random, *e.position)},
      {"Sex", QString(p.sex)},
      {"M_Status", e.maritalStatus},
      {"Wife_Work", married && e.spouseWorks},
      {"No_Children", e.children},
      {"Race", p.raceCode},
      {"Religion", p.religion},
      {"Nationality", p.nationalityCode},
      {"State", e.unit->stateCode},
      {"Pay_Mode", QString(e.payMode)},
      {"Pay_Type", e.payType},
      {"Position", e.position->code},
      {"Project", e.project},
      {"Category", e.unit->code},
      {"Group", e.position->group},
      {"Grade", e.position->grade},
      {"Commencing_Date", TextDate(e.commenced)},
      {"Terminate_Date", terminate},
      {"Transfer_Date", QString("")},
      {"Transfer_Remark", QString("")},
      {"Remark", QString("")},
      {"Basic_Rate", ToRinggit(e.rate)},
      {"OnShore_Rate", e.Monthly() ? 0.0 : ToRinggit(e.rate)},
      {"OffShore_Rate", e.project == "RIG" ? ToRinggit(e.rate) * 1.5 : 0.0},
      {"OnshoreUnit", 0.0},
      {"OffshoreUnit", 0.0},
      {"Overtime_Pay", e.position->overtime ? "YES" : "NO"},
      {"Medical", "YES"},
      {"Dental", e.Monthly() ? "YES" : "NO"},
      {"Leave", e.position->executive ? "18" : "14"},
      {"Probation", e.Monthly() ? "3 MONTHS" : "NONE"},
      {"Term_Of_Contract", e.Foreign() ? "2 YEARS" : (e.Monthly() ? "PERMANENT" : "CONTRACT")},
      {"Point_Of_Hire", e.unit->address},
      {"Point_Of_Origin", p.placeOfBirth},
      {"13th_Month_Bonus", e.Monthly() ? "YES" : "NO"},
      {"13th_Month_Bonus_Date", e.Monthly() ? "DECEMBER" : ""},
      {"EPF_Code", epf ? random.Digits(8) : QString("")},
      {"SOCSO_Code", !e.socsoCode.isNull() ? e.socsoCode : p.foreign ? p.passportNo : QString(p.icNo).remove('-')},
      {"Tax_Code", e.taxCode},
      {"Tax_Area", e.unit->taxArea},
      {"EPF_Scheme", epf ? "A" : ""},
      {"Foreign_Workers", p.foreign},
      {"Foreigner_New", p.foreign ? "YES" : "NO"},
      {"Pay_EPF", epf ? "YES" : "NO"},
      {"Pay_SOCSO", "YES"},
      {"Pay_BF", e.baitulmal > 0 ? "YES" : "NO"},
      {"BF_Code", e.baitulmal > 0 ? "BF" + random.Digits(7) : QString("")},
      {"Pay_Tax", e.Monthly() ? "YES" : "NO"},
      {"Pay_Zakat", e.monthlyZakat > 0 ? "YES" : "NO"},
      {"Zakat_Account", e.monthlyZakat > 0 ? "ZK" + random.Digits(8) : QString("")},
      {"Zakat_Commence_Date", e.monthlyZakat > 0 ? TextDate(zakat::Commences(e)) : QString("")},
      {"Monthly_Zakat", ToRinggit(e.monthlyZakat)},
      {"Bank", e.bank},
      {"Bank_Account_No", e.accountNo},
      {"Bank_Account_Name_Holder", e.accountHolder},
      {"Account_Holder_Old_IC", e.accountHolder == p.name ? p.oldIcNo : QString("")},
      {"Account_Holder_New_IC", e.accountHolderNewIc},
      {"Spouse_Name", e.spouseName},
      {"Spouse_Address", married ? address : QString("")},
      {"Spouse_Tel_No", married ? MobilePhone(random) : QString("")},
      {"Spouse_Old_NRIC_No", QString("")},
      {"Spouse_New_NRIC_No", e.spouseIc},
      {"Spouse_Passport_No", QString("")},
      {"Spouse_Occupation", married && e.spouseWorks ? random.Pick({"TEACHER", "NURSE", "CLERK", "BUSINESS"}) : QString("")},
      {"Spouse_Name_Of_Employer", married && e.spouseWorks ? random.Pick({"KEMENTERIAN PENDIDIKAN", "HOSPITAL UMUM", "SELF EMPLOYED"}) : QString("")},
      {"Spouse_Qualification_and_Training", QString("")},
      {"Spouse_Tax_Area", married && e.spouseWorks ? e.unit->taxArea : QString("")},
      {"Spouse_Tax_Code", married && e.spouseWorks ? "SG " + random.Digits(11) : QString("")},
  };
}

// Holds one writer per table, all on the same connection, plus the shared random, people factory
// and period end. Write must be called once per employee; the per-table IDs restart at 1 for each
// employee.
class WorkforceWriter {
 public:
  // employees_ and history_ take named values; the other writers take values positionally in the
  // column order given here.
  WorkforceWriter(db::Connection& connection, Random& random, PeopleFactory& people, const QDate& periodEnd)
      : random_(random),
        people_(people),
        periodEnd_(periodEnd),
        employees_(connection, "Employee"),
        contacts_(connection, "Employee_B",
                  {"Employee_No", "Employee_EMail_Address", "Employee_Tel_Office", "Employee_HP"}),
        family_(connection, "Employee_Family_Members",
                {"Employee_No", "ID", "Contact_Name", "Relationship", "Sex", "Date_Of_Birth", "Age", "Occupation",
                 "Child", "No_Of_Child_Relief"}),
        education_(connection, "Employee_Education",
                   {"Employee_No", "ID", "School", "Year_From", "Year_To", "Major", "Minor", "Grades"}),
        courses_(connection, "Employee_Course",
                 {"Employee_No", "ID", "Course_Title", "Training_Institution", "Validity_From", "Validity_To"}),
        emergency_(connection, "Employee_Emergency_Contact",
                   {"Employee_No", "ID", "Contact_Name", "Address", "Telephone_No"}),
        history_(connection, "Employment_History"),
        allotments_(connection, "Employee_Home_Allotment",
                    {"Employee_No", "IDD", "Relationship", "Payment_Type", "Bank", "Account_Number", "Account_Holder",
                     "Account_Holder_IC", "Allotment_Amount", "Percentage"}),
        allowances_(connection, "Allowance",
                    {"Employee_No", "ID", "Allowance_Code", "Valid_From", "Valid_To", "Amount", "Vessel_Group_Code",
                     "Day_Rate", "Allowance_Currency"}) {}

  // The insert order fixes the random draws; moving a call shifts every later employee's generated
  // data.
  void Write(const Employee& e) {
    employees_.Insert(EmployeeRow(random_, e));
    contacts_.Insert({e.number, e.Monthly() ? EmailName(e.person) + "@demo.com.my" : QString(""),
                      e.Monthly() ? Phone(random_, *e.unit) : QString(""), MobilePhone(random_)});
    WriteFamily(e);
    WriteEducation(e);
    WriteCourses(e);
    WriteEmergencyContacts(e);
    WriteHistory(e);
    int id = 0;
    for (const Allotment& a : e.allotments)
      allotments_.Insert({e.number, ++id, a.relationship, reference::kPayTypeBank, a.bank, a.accountNo, a.holder,
                          a.holderIc, ToRinggit(a.amount), a.percentage});
    id = 0;
    for (const StandingAmount& allowance : e.allowances)
      allowances_.Insert({e.number, ++id, allowance.code, TextDate(e.commenced), QString(""),
                          ToRinggit(allowance.amount), e.project == "RIG" ? "VG01" : "", 0.0, "MYR"});
  }

 private:
  // Age on periodEnd. The birthday is built as day 1 of the birth month plus day-1, so a 29
  // February birth in a non-leap year falls on 1 March instead of an invalid date. Born in year
  // Y-30 on a day after periodEnd's, the age is 29.
  int AgeOn(const QDate& birth) const {
    int age = periodEnd_.year() - birth.year();
    if (QDate(periodEnd_.year(), birth.month(), 1).addDays(birth.day() - 1) > periodEnd_) --age;
    return age;
  }

  // Family IDs run on across spouse, children and father, starting at 1.
  void WriteFamily(const Employee& e) {
    int id = 0;
    auto member = [&](const QString& name, const QString& relationship, QChar sex, const QDate& birth,
                      const QString& occupation, bool child) {
      family_.Insert({e.number, ++id, name, relationship, QString(sex), TextDate(birth), AgeOn(birth), occupation,
                      child ? "Yes" : "No", child ? 1.0 : 0.0});
    };
    if (!e.spouseName.isEmpty()) {
      // The spouse is of the other sex, born within 900 days either side of the employee.
      const QChar sex = e.person.sex == 'M' ? 'F' : 'M';
      member(e.spouseName, sex == 'F' ? "WIFE" : "HUSBAND", sex, e.person.dateOfBirth.addDays(random_.Between(-900, 900)),
             e.spouseWorks ? "WORKING" : "HOUSEWIFE", false);
    }
    // Children are born from the employee's 23rd birthday to about 30 days before period end; span
    // is floored at 1 so the Between range stays non-empty.
    const QDate firstBirth = e.person.dateOfBirth.addYears(23);
    for (int c = 0; c < e.children; ++c) {
      const QChar sex = random_.Chance(0.5) ? 'M' : 'F';
      const int span = std::max<int>(1, static_cast<int>(firstBirth.daysTo(periodEnd_)) - 30);
      const QDate birth = firstBirth.addDays(random_.Between(0, span));
      member(people_.RelativeName(e.person, sex, true), sex == 'M' ? "SON" : "DAUGHTER", sex, birth,
             AgeOn(birth) >= 7 ? "STUDENT" : "", true);
    }
    // Only single employees may list a father, with a 40% chance; he is 24 to 35 years older.
    if (e.maritalStatus == "S" && random_.Chance(0.4)) {
      const QString father = people_.RelativeName(e.person, 'M', false);
      member(father, "FATHER", 'M', e.person.dateOfBirth.addYears(-random_.Between(24, 35)), "RETIRED", false);
    }
  }

  // Monthly-paid get education 60% of the time, others 10%. The first row starts at age 13 and
  // lasts 5 years, and a second row starts where it ended, lasting 2 to 4 years. Born in year B,
  // this gives B+13 to B+18, then B+18 to between B+20 and B+22.
  void WriteEducation(const Employee& e) {
    static const QStringList schools{"SMK BATU LINTANG", "SMK ST. THOMAS", "SMK TINGGI KUCHING", "UNIVERSITI MALAYSIA SARAWAK",
                                     "UNIVERSITI TEKNOLOGI MARA", "POLITEKNIK KUCHING", "SMK LA SALLE TANJUNG ARU",
                                     "UNIVERSITI MALAYSIA SABAH", "CURTIN UNIVERSITY MALAYSIA"};
    static const QStringList majors{"ACCOUNTING", "MECHANICAL ENGINEERING", "BUSINESS ADMINISTRATION", "SCIENCE",
                                    "ARTS", "ELECTRICAL ENGINEERING", "AGRICULTURE"};
    const double share = e.Monthly() ? 0.6 : 0.1;
    if (!random_.Chance(share)) return;
    const int rows = random_.Between(1, 2);
    int year = e.person.dateOfBirth.year() + 13;
    for (int id = 1; id <= rows; ++id) {
      const int years = id == 1 ? 5 : random_.Between(2, 4);
      education_.Insert({e.number, id, random_.Pick(schools), QString::number(year), QString::number(year + years),
                         random_.Pick(majors), QString(""), random_.Pick({"A", "B", "CGPA 3.10", "CREDIT"})});
      year += years;
    }
  }

  // 15% get no contact. A spouse is listed when there is one, plus a relative when there is no
  // spouse or by a 30% chance, so a written set always has at least one row and all share one
  // address.
  void WriteEmergencyContacts(const Employee& e) {
    if (random_.Chance(0.15)) return;
    int id = 0;
    const QString address = StreetAddress(random_, *e.unit);
    if (!e.spouseName.isEmpty()) emergency_.Insert({e.number, ++id, e.spouseName, address, MobilePhone(random_)});
    if (e.spouseName.isEmpty() || random_.Chance(0.3))
      emergency_.Insert({e.number, ++id, people_.RelativeName(e.person, random_.Chance(0.5) ? 'M' : 'F', false),
                         address, MobilePhone(random_)});
  }

  // 30% get 1 to 3 courses, each starting 30 to 1500 days before period end and valid two years.
  void WriteCourses(const Employee& e) {
    static const QStringList titles{"OSH COORDINATOR", "FIRST AID AND CPR", "FORKLIFT OPERATION", "BOSIET OFFSHORE SAFETY",
                                    "PAYROLL STATUTORY UPDATE", "SCAFFOLDING BASIC", "FIRE FIGHTING"};
    static const QStringList institutions{"NIOSH", "PERKESO TRAINING CENTRE", "PETROLEUM TRAINING INSTITUTE",
                                          "MALAYSIAN INSTITUTE OF ACCOUNTANTS", "BOMBA ACADEMY"};
    if (!random_.Chance(0.3)) return;
    const int rows = random_.Between(1, 3);
    for (int course = 1; course <= rows; ++course) {
      const QDate from = periodEnd_.addDays(-random_.Between(30, 1500));
      courses_.Insert({e.number, course, random_.Pick(titles), random_.Pick(institutions), TextDate(from),
                       TextDate(from.addYears(2))});
    }
  }

  void WriteHistory(const Employee& e) {
    const QString group = e.position->executive ? "Executive" : "Non-Executive";
    // Foreign or daily-paid employees are always on contract; only the rest draw the 15% chance,
    // so the number of draws varies per employee.
    const bool contract = e.Foreign() || !e.Monthly() || random_.Chance(0.15);
    const QString start = TextDate(e.commenced);
    const double allowance = e.Monthly() ? 0.0 : ToRinggit(e.rate) * 0.1;
    NamedValues first{
        {"Employee_No", e.number},
        {"IDD", 1},
        {"SortID", 1},
        {"Commencing_Date", start},
        {"Terminate_Date", contract ? TextDate(e.commenced.addYears(2)) : QString("")},
        {"OnShore_Rate", ToRinggit(e.rate)},
        {"OffShore_Rate", e.project == "RIG" ? ToRinggit(e.rate) * 1.5 : 0.0},
        {"Allowance", allowance},
        {"Position", e.position->code},
        {"Project", e.project},
        {"Remark", QString("NEW HIRE")},
        {"Term", contract ? "CONTRACT" : "PERMANENT"},
        {"History_Currency", "MYR"},
        {"Date_Joined", start},
        {"Date_Permanent_To_Contract", QString("")},
        {"Date_Contract_To_Permanent", QString("")},
        {"Employment_Status", contract ? "Contract" : "Permanent"},
        {"Employment_Group", group},
        {"Reports_To", e.position->executive ? "GENERAL MANAGER" : "SUPERVISOR"},
        {"Date_Promotion", QString("")},
        {"Date_Adjustment", QString("")},
        {"Date_Due_Confirmation", e.Monthly() ? TextDate(e.commenced.addMonths(3)) : QString("")},
        {"Date_Confirmation", e.Monthly() && !contract ? TextDate(e.commenced.addMonths(3)) : QString("")},
        {"Date_Renew_Contract", QString("")},
        {"Date_Left_Service", TextDate(e.terminated)},
        {"No_Of_Work_Per_Month", e.Monthly() ? 26.0 : 24.0},
    };
    history_.Insert(first);
    // A second history row needs monthly pay, at least 400 days served and a 40% draw, taken only
    // when the first two hold.
    if (!e.Monthly() || e.commenced.daysTo(periodEnd_) < 400 || !random_.Chance(0.4)) return;
    // A later adjustment or renewal, newest last.
    const QDate changed = e.commenced.addDays(random_.Between(365, static_cast<int>(e.commenced.daysTo(periodEnd_))));
    NamedValues later = first;
    // The copy keeps every column of the first row and overrides by name: IDD and SortID become 2,
    // and the dates and remark follow contract or adjustment.
    for (auto& [name, value] : later) {
      if (name == "IDD" || name == "SortID") value = 2;
      else if (name == "Commencing_Date") value = TextDate(changed);
      else if (name == "Remark") value = contract ? "CONTRACT RENEWED" : "SALARY ADJUSTMENT";
      else if (name == "Terminate_Date") value = contract ? TextDate(changed.addYears(2)) : QString("");
      else if (name == "Date_Adjustment") value = contract ? QString("") : TextDate(changed);
      else if (name == "Date_Renew_Contract") value = contract ? TextDate(changed) : QString("");
    }
    history_.Insert(later);
  }

  Random& random_;
  PeopleFactory& people_;
  QDate periodEnd_;
  NamedRowWriter employees_;
  RowWriter contacts_;
  RowWriter family_;
  RowWriter education_;
  RowWriter courses_;
  RowWriter emergency_;
  NamedRowWriter history_;
  RowWriter allotments_;
  RowWriter allowances_;
};

}  // namespace

void WriteWorkforce(db::Connection& connection, const std::vector<Employee>& employees, Random& random,
                    PeopleFactory& people, const QDate& periodEnd) {
  WorkforceWriter writer(connection, random, people, periodEnd);
  for (const Employee& e : employees) writer.Write(e);
}

// Writes two batches, for the months two and one before periodEnd's month, each paid on the 25th
// and referenced "HA" plus yyyyMM.
void WriteHomeAllotmentBatches(db::Connection& connection, const std::vector<Employee>& employees,
                               const QDate& periodEnd) {
  constexpr int kLinesPerBatch = 8;
  RowWriter lines(connection, "Home_Allotment",
                  {"ID", "Reference_No", "Payment_Date", "Advance_Remark", "Employee_No", "Amount", "Remark", "Ac_Holder",
                   "Ac_Holder_Old_IC", "Ac_Holder_New_IC", "Ac_No", "Add_User", "Add_Date", "Add_Time", "Update_User",
                   "Update_Date", "Update_Time"});
  for (int monthsBack = 2; monthsBack >= 1; --monthsBack) {
    const QDate month = periodEnd.addMonths(-monthsBack);
    const QDate payment(month.year(), month.month(), 25);
    const QString reference = "HA" + month.toString("yyyyMM");
    // IDs restart at 1 for each batch, so both batches use the same ID numbers.
    int id = 0;
    for (const Employee& e : employees) {
      // At most eight lines per batch, taken from the first qualifying employees in vector order.
      if (id == kLinesPerBatch) break;
      // An employee qualifies when they have an allotment, are employed on the payment day, and
      // FitsMaybankFiles accepts the first allotment's account.
      if (e.allotments.empty() || !e.EmployedOn(payment)) continue;
      const Allotment& a = e.allotments.front();
      if (!FitsMaybankFiles(e, a.accountNo)) continue;
      // A zero or negative allotment amount is written as RM300.
      const Sen amount = a.amount > 0 ? a.amount : Ringgit(300);
      // Add and update stamps are three days before payment; a holder IC of "-" is written empty.
      const QString stamp = TextDate(payment.addDays(-3));
      lines.Insert({++id, reference, TextDate(payment), "MONTHLY ALLOTMENT", e.number, ToRinggit(amount),
                    "ALLOTMENT " + month.toString("MM-yyyy"), a.holder, QString(""),
                    a.holderIc == "-" ? QString("") : a.holderIc, a.accountNo, "admin", stamp, "10:15:00", "admin",
                    stamp, "10:15:00"});
    }
  }
}

}  // namespace demo

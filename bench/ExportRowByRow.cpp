/*
 * Replays the business-unit summary export one statement at a time into the temp database's
 * Employee_Details_Export table, so it can be timed against the set-based run. Run reads the
 * source view's rows for the request. For each row, Insert writes the fixed columns, then Lists,
 * Allowances and History fill further columns with UPDATEs keyed on the row's employee number.
 * Those methods read static tables: the fixed columns, the detail lists and the history column
 * list. For each row, Insert must run before the other three, because they only update rows that
 * already exist.
 */
#include "ExportRowByRow.h"

#include <QElapsedTimer>
#include <vector>

#include "exports/ExportConditions.h"
#include "foundation/Quoting.h"
#include "foundation/ValueText.h"
#include "platform/db/SqlText.h"

namespace {

// How a fixed column's value becomes SQL text. kText goes through db::SqlLiteral. kEscaped is
// wrapped in apostrophes by hand after SystemFunction::DoubleApostrophe3. kNumber is written
// unquoted, as Null when the value is null.
enum class Form { kText, kEscaped, kNumber };

// One fixed column of the work table, paired with the source view field that fills it.
struct Column {
  // The work table's column name, written in brackets because many names contain spaces.
  const char* column;
  // The source view's field name, matched against the lower-cased field names of the recordset, so
  // case does not matter.
  const char* field;
  Form form;
};

// The fixed columns in their order (the amounts as numbers).
const std::vector<Column>& FixedColumns() {
  // Built once, on the first call, and shared by every Insert. The order of the entries sets the
  // order of the INSERT's column and value lists.
  static const std::vector<Column> columns = {
      {"PaySlip No", "Payslip_No", Form::kText},
      {"Pay Date", "Pay_Date", Form::kText},
      {"Pay Mode", "Pay_Mode", Form::kText},
      {"Business Unit", "Business_Unit", Form::kText},
      {"Business Unit Description", "Business_Unit_Description", Form::kText},
      {"Employee No", "Employee_No", Form::kEscaped},
      {"Employee Name", "Employee_Name", Form::kEscaped},
      {"Project Code", "Project_Code", Form::kEscaped},
      {"Project Description", "Project_Description", Form::kEscaped},
      {"Position Description", "Position_Description", Form::kEscaped},
      {"Basic", "Basic", Form::kNumber},
      {"Overtime", "Overtime", Form::kNumber},
      {"Allowance", "Allowance", Form::kNumber},
      {"Bonus", "Bonus", Form::kNumber},
      {"LeavePay", "LeavePay", Form::kNumber},
      {"AdjPay", "AdjPay", Form::kNumber},
      {"Others", "Others", Form::kNumber},
      {"Gross", "Gross", Form::kNumber},
      {"Advance", "Advance", Form::kNumber},
      {"TaxAfterZakat", "TaxAfterZakat", Form::kNumber},
      {"CP38", "CP38", Form::kNumber},
      {"EESEPF", "EESEPF", Form::kNumber},
      {"EEREPF", "EEREPF", Form::kNumber},
      {"TotalEPF", "TotalEPF", Form::kNumber},
      {"EESSOCSO", "EESSOCSO", Form::kNumber},
      {"EERSOCSO", "EERSOCSO", Form::kNumber},
      {"TotalSOCSO", "TotalSOCSO", Form::kNumber},
      {"BF", "BF", Form::kNumber},
      {"ThisZakat", "ThisZakat", Form::kNumber},
      {"Deduction", "Deduction", Form::kNumber},
      {"TotalDeduction", "TotalDeduction", Form::kNumber},
      {"NettPay", "NettPay", Form::kNumber},
      {"DefaultICNo", "DefaultICNo", Form::kEscaped},
      {"New IC No", "New_IC_No", Form::kEscaped},
      {"Old IC No", "Old_IC_No", Form::kEscaped},
      {"Passport No", "Passport_No", Form::kEscaped},
      {"Passport Date Of Issue", "Passport_Date_Of_Issue", Form::kEscaped},
      {"Passport Date Of Expire", "Passport_Date_Of_Expire", Form::kText},
      {"Sex", "Sex", Form::kText},
      {"DOB", "DOB", Form::kEscaped},
      {"Place Of Birth", "Place_Of_Birth", Form::kText},
      {"Nationality", "Nationality", Form::kEscaped},
      {"Race", "Race", Form::kEscaped},
      {"Race Category", "Race_Category", Form::kEscaped},
      {"Category Code", "Category_Code", Form::kEscaped},
      {"Religion", "Religion", Form::kEscaped},
      {"Address", "Address", Form::kEscaped},
      {"Mailing Address", "Mailing_Address", Form::kEscaped},
      {"Tel No", "Tel_No", Form::kEscaped},
      {"Employee Tel Office", "Employee_Tel_Office", Form::kEscaped},
      {"Employee HP", "Employee_HP", Form::kEscaped},
      {"Employee EMail Address", "Employee_EMail_Address", Form::kEscaped},
      {"Remark", "Remark", Form::kEscaped},
      {"Marital Status", "M_Status", Form::kEscaped},
      {"No Children", "No_Children", Form::kNumber},
      {"Commencing Date", "Commencing_Date", Form::kText},
      {"Terminate Date", "Terminate_Date", Form::kText},
      {"Transfer Date", "Transfer_Date", Form::kText},
      {"Transfer Remark", "Transfer_Remark", Form::kEscaped},
      {"Medical", "Medical", Form::kText},
      {"Dental", "Dental", Form::kText},
      {"Leave", "Leave", Form::kEscaped},
      {"13th Month Bonus", "13th_Month_Bonus", Form::kText},
      {"13th Month Bonus Date", "13th_Month_Bonus_Date", Form::kText},
      {"Term Of Contract", "Term_Of_Contract", Form::kEscaped},
      {"Spouse Work", "SpouseWork", Form::kText},
      {"Probation", "Probation", Form::kEscaped},
      {"Point Of Hire", "Point_Of_Hire", Form::kEscaped},
      {"Point Of Origin", "Point_Of_Origin", Form::kEscaped},
      {"Pay Type", "Pay_Type", Form::kText},
      {"Group", "Group", Form::kEscaped},
      {"Grade", "Grade", Form::kEscaped},
      {"Bank", "Bank", Form::kEscaped},
      {"Bank Account No", "Bank_Account_No", Form::kEscaped},
      {"Bank Account Name Holder", "Bank_Account_Name_Holder", Form::kEscaped},
      {"Account Holder Old IC", "Account_Holder_Old_IC", Form::kEscaped},
      {"Account Holder New IC", "Account_Holder_New_IC", Form::kEscaped},
      {"Foreign Workers", "Foreign_Workers", Form::kText},
      {"Overtime Pay", "Overtime_Pay", Form::kText},
      {"Pay EPF", "Pay_EPF", Form::kText},
      {"EPF Code", "EPF_Code", Form::kEscaped},
      {"Pay SOCSO", "Pay_SOCSO", Form::kText},
      {"SOCSO Code", "Socso_code", Form::kEscaped},
      {"Pay BF", "Pay_BF", Form::kText},
      {"BF Code", "BF_Code", Form::kEscaped},
      {"Pay Tax", "Pay_Tax", Form::kText},
      {"Tax Code", "Tax_Code", Form::kEscaped},
      {"Tax Area", "Tax_Area", Form::kEscaped},
      {"Pay Zakat", "Pay_Zakat", Form::kText},
      {"Monthly Zakat", "Monthly_Zakat", Form::kNumber},
      {"Zakat Commence Date", "Zakat_Commence_Date", Form::kText},
      {"Zakat Account", "Zakat_Account", Form::kEscaped},
      {"Spouse Name", "Spouse_Name", Form::kEscaped},
      {"Spouse New NRIC No", "Spouse_New_NRIC_No", Form::kEscaped},
      {"Spouse Old NRIC No", "Spouse_Old_NRIC_No", Form::kEscaped},
      {"Spouse Address", "Spouse_Address", Form::kEscaped},
      {"Spouse Name Of Employer", "Spouse_Name_Of_Employer", Form::kEscaped},
      {"Spouse Occupation", "Spouse_Occupation", Form::kEscaped},
      {"Spouse Tel No", "Spouse_Tel_No", Form::kEscaped},
      {"Spouse Passport No", "Spouse_Passport_No", Form::kEscaped},
      {"Spouse Tax Area", "Spouse_Tax_Area", Form::kEscaped},
      {"Spouse Tax Code", "Spouse_Tax_Code", Form::kEscaped},
      {"Spouse Qualification and Training", "Spouse_Qualification_and_Training", Form::kEscaped},
      {"OnshoreUnit", "OnshoreUnit", Form::kNumber},
      {"OffshoreUnit", "OffshoreUnit", Form::kNumber},
  };
  return columns;
}

// The database value as text through SystemFunction::DatabaseValueText, which the other formatters
// build on.
QString Text(const QVariant& value) { return SystemFunction::DatabaseValueText(value); }

// The text form of the value after SystemFunction::DoubleApostrophe3, ready to be placed between
// apostrophes by the caller.
QString Escaped(const QVariant& value) {
  QString text = Text(value);
  return SystemFunction::DoubleApostrophe3(text);
}

// A numeric value for an unquoted slot: null becomes the keyword Null rather than an empty text,
// which would leave the statement without a value.
QString Number(const QVariant& value) { return value.isNull() ? QStringLiteral("Null") : Text(value); }

// One detail table read per employee. select ends in "WHERE " so that Lists can append the
// employee condition to it.
struct DetailList {
  const char* select;
  std::vector<std::pair<const char*, int>> columns;  // work column, field index
};

// Each list's field index is the position in its own SELECT list. For example, the family list
// maps index 7 to "FM No Of Child Relief", while Age at index 2 is read but written to no column.
const std::vector<DetailList>& DetailLists() {
  static const std::vector<DetailList> lists = {
      {"SELECT Contact_Name, Address, Telephone_No FROM Employee_Emergency_Contact WHERE ",
       {{"EM Contact Name", 0}, {"EM Address", 1}, {"EM Telephone No", 2}}},
      {"SELECT Contact_Name, Date_Of_Birth, Age, Sex, Relationship, Occupation, Child, No_Of_Child_Relief FROM "
       "Employee_Family_Members WHERE ",
       {{"FM Contact Name", 0}, {"FM Date Of Birth", 1}, {"FM Sex", 3}, {"FM Relationship", 4},
        {"FM Occupation", 5}, {"FM Child", 6}, {"FM No Of Child Relief", 7}}},
      {"SELECT School, Year_From, Year_To, Major, Minor, Grades FROM Employee_Education WHERE ",
       {{"EDU School", 0}, {"EDU Year From", 1}, {"EDU Year To", 2}, {"EDU Major", 3}, {"EDU Minor", 4},
        {"EDU Grades", 5}}},
      {"SELECT Course_Title, Validity_From, Validity_To, Training_Institution FROM Employee_Course WHERE ",
       {{"CT Course Title", 0}, {"CT Validity From", 1}, {"CT Validity To", 2}, {"CT Training Institution", 3}}},
  };
  return lists;
}

// Exactly 22 columns, and History reads them by position: 0 Commencing_Date, 1 Terminate_Date, 5
// Position, 9 History_Currency, 21 Date_Left_Service. The trailing space is needed because "FROM"
// is appended directly after this text.
const QString kHistoryColumns = QStringLiteral(
    "Employment_History.Commencing_Date, Employment_History.Terminate_Date, Employment_History.OnShore_Rate, "
    "Employment_History.OffShore_Rate, Employment_History.[Allowance], Employment_History.[Position], "
    "Employment_History.Project, Employment_History.Remark, Employment_History.Term, "
    "Employment_History.History_Currency, Employment_History.Date_Joined, "
    "Employment_History.Date_Permanent_To_Contract, Employment_History.Date_Contract_To_Permanent, "
    "Employment_History.Employment_Status, Employment_History.Employment_Group, Employment_History.Reports_To, "
    "Employment_History.Date_Promotion, Employment_History.Date_Adjustment, "
    "Employment_History.Date_Due_Confirmation, Employment_History.Date_Confirmation, "
    "Employment_History.Date_Renew_Contract, Employment_History.Date_Left_Service ");

// Treats whitespace-only text as blank, so History keeps searching older rows past values that are
// only spaces.
bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

// Stores references to both connections, so both must outlive the object. The request and column
// choice are moved in and owned.
RowByRowExport::RowByRowExport(db::Connection& company, db::Connection& temp, ExportRequest request,
                               ExportRun::ColumnChoice choice)
    : company_(company), temp_(temp), request_(std::move(request)), choice_(std::move(choice)) {}

// The time limit is checked before each source row, so a row already started always finishes. The
// elapsed time can therefore exceed millisecondsAllowed, and with a limit of zero the first row is
// still written.
int RowByRowExport::Run(double millisecondsAllowed, int& sourceRows) {
  // Emptied first because every later UPDATE matches on employee number alone. Rows left from an
  // earlier run would otherwise be updated too.
  temp_.Execute("DELETE FROM Employee_Details_Export");
  // The "PaySlip_No <> ''" clause comes first, so the request's conditions from ExportConditions
  // can be appended after it.
  const db::Recordset source = company_.OpenNative(
      "SELECT * FROM View_Business_Unit_Report_Export WHERE PaySlip_No <> ''" +
      ExportConditions::Condition(request_, ExportConditions::Names::kSourceView));
  // Set before the timed loop, so the caller gets the full source count even when the loop stops
  // early.
  sourceRows = source.RecordCount();
  QStringList names;
  // Field names are lower-cased once here so that Insert and Run can find columns by lower-case
  // name with indexOf.
  for (int c = 0; c < static_cast<int>(source.Columns().size()); ++c) names << source.FieldName(c).toLower();
  QElapsedTimer clock;
  clock.start();
  int written = 0;
  for (const db::Recordset::Row& row : source.Rows()) {
    if (clock.elapsed() > millisecondsAllowed) break;
    Insert(row, names);
    QVariant employee = row[names.indexOf("employee_no")];
    // The employee number as it appears inside a quoted literal. All three follow-up steps use it
    // in their WHERE clauses.
    const QString key = Escaped(employee);
    Lists(key);
    // Allowance columns are written only when the column choice includes them.
    if (choice_.allowanceChosen) Allowances(key);
    // The pay mode picks the history branch: "M" reads the whole history, and any other mode reads
    // at most one row.
    History(Text(row[names.indexOf("pay_mode")]), key);
    ++written;
  }
  return written;
}

void RowByRowExport::Insert(const db::Recordset::Row& row, const QStringList& names) {
  QStringList columns;
  QStringList values;
  for (const Column& c : FixedColumns()) {
    // The source field is looked up by name for every column of every row, rather than through an
    // index table built once.
    const QVariant value = row[names.indexOf(QString::fromUtf8(c.field).toLower())];
    columns << "[" + QString::fromUtf8(c.column) + "]";
    switch (c.form) {
      case Form::kText: values << db::SqlLiteral(Text(value)); break;
      case Form::kEscaped: values << "'" + Escaped(value) + "'"; break;
      case Form::kNumber: values << Number(value); break;
    }
  }
  // One INSERT per source row carries all of the fixed columns.
  temp_.Execute("INSERT INTO Employee_Details_Export (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")");
}

void RowByRowExport::Lists(const QString& key) {
  for (const DetailList& list : DetailLists()) {
    const db::Recordset details = company_.OpenRecordset(QString::fromUtf8(list.select) + "Employee_No = '" + key +
                                                          "' ORDER BY [ID]");
    // With more than one detail row, each value is appended as a numbered item. With a single row
    // it is stored plain. For example, two contacts produce "1) A  2) B  ", while one contact
    // produces just "A".
    const bool many = details.RecordCount() > 1;
    int counter = 1;
    for (const db::Recordset::Row& detail : details.Rows()) {
      QStringList items;
      for (const auto& [column, field] : list.columns) {
        const QString name = "[" + QString::fromUtf8(column) + "]";
        const QString value = Escaped(detail[field]);
        // The ampersand concatenates onto the column's current content, which is how the items of
        // successive UPDATEs accumulate.
        items << (many ? name + " = " + name + " & '" + QString::number(counter) + ") " + value + "  '"
                       : name + " = '" + value + "'");
      }
      // The UPDATE applies to every work row of this employee, not only the row just inserted.
      temp_.Execute("Update Employee_Details_Export SET " + items.join(", ") + " WHERE [Employee No] = '" + key + "' ");
      ++counter;
    }
  }
}

// Each allowance sets the column named Description(Code), for example "[Transport(TR)]" for code
// TR. These columns must already exist in the work table. When a code occurs several times, the
// last row by ID wins.
void RowByRowExport::Allowances(const QString& key) {
  const db::Recordset allowances = company_.OpenRecordset(
      "SELECT Allowance.Allowance_Code, Allowance_Type.Description, Allowance.Valid_From, Allowance.Valid_To, "
      "Allowance.Amount FROM Allowance, Allowance_Type WHERE Allowance.Allowance_Code = Allowance_Type.Allowance_Code "
      "AND Allowance.Employee_No = '" + key + "' ORDER BY Allowance.[ID]");
  for (const db::Recordset::Row& a : allowances.Rows())
    temp_.Execute("Update Employee_Details_Export SET [" + Text(a[1]) + "(" + Text(a[0]) + ")] = " + Number(a[4]) +
                  " WHERE [Employee No] = '" + key + "' ");
}

// One query per call. An unknown code yields an empty text rather than an error.
QString RowByRowExport::Position(const QVariant& code) {
  const db::Recordset found = company_.OpenRecordset("Select Position_Description From [Position] Where Position_Code = " +
                                                     db::SqlLiteral(Text(code)));
  return found.Rows().empty() ? QString() : Text(found.Rows().front()[0]);
}

void RowByRowExport::History(const QString& payMode, const QString& key) {
  // Any mode other than "M" takes this branch. The query also requires Employee.Pay_Mode = 'D', so
  // for other modes it finds no row and nothing is written.
  if (payMode != QLatin1String("M")) {
    // The ORDER BY rebuilds a dd-MM-yyyy commencing date as yyyyMMdd so it sorts by date. For
    // example, "05-03-2021" becomes "20210305". The newest row comes first and only that row is
    // kept.
    const db::Recordset h = company_.OpenRecordset(
        "SELECT top 1 " + kHistoryColumns +
        "FROM Employment_History, Employee WHERE  Employee.Pay_Mode = 'D' AND Employment_History.Employee_No = "
        "Employee.Employee_No AND Employment_History.Employee_No = '" + key +
        "' ORDER BY RIGHT(Employment_History.Commencing_Date, 4) & MID(Employment_History.Commencing_Date, 4, 2) & "
        "left(Employment_History.Commencing_Date, 2) desc;");
    if (h.Rows().empty()) return;
    const db::Recordset::Row& r = h.Rows().front();
    QString project = Text(r[6]), position = Position(r[5]), term = Text(r[8]), remark = Text(r[7]);
    // Null rates and allowance are written as 0, and the dates and currency go through SqlLiteral.
    // The Term field is written to [History Daily Insurance].
    temp_.Execute("UPDATE Employee_Details_Export SET [History Daily Commencing Date] = " + db::SqlLiteral(Text(r[0])) +
                  ", [History Daily Terminate Date] = " + db::SqlLiteral(Text(r[1])) +
                  ", [History Daily Currency] = " + db::SqlLiteral(Text(r[9])) +
                  ", [History Daily Onshore Rate] = " + (r[2].isNull() ? "0" : Text(r[2])) +
                  ", [History Daily Offshore Rate] = " + (r[3].isNull() ? "0" : Text(r[3])) +
                  ", [History Daily Allowance] = " + (r[4].isNull() ? "0" : Text(r[4])) +
                  ", [History Daily Project] = '" + SystemFunction::DoubleApostrophe3(project) +
                  "', [History Daily Position] = '" + SystemFunction::DoubleApostrophe3(position) +
                  "', [History Daily Insurance] = '" + SystemFunction::DoubleApostrophe3(term) +
                  "', [History Daily Remark] = '" + SystemFunction::DoubleApostrophe3(remark) +
                  "' WHERE [Employee No] = '" + key + "' ");
    return;
  }
  // The rows come newest first by IDD, then SortID. The loop below relies on this order to take
  // the latest non-blank value of each field.
  const db::Recordset h = company_.OpenRecordset(
      "SELECT " + kHistoryColumns +
      "FROM Employment_History, Employee WHERE Employment_History.Employee_No = Employee.Employee_No AND "
      "Employee.Pay_Mode = 'M' AND Employment_History.Employee_No = '" + key +
      "' ORDER BY Employment_History.IDD DESC, SortID DESC;");
  if (h.Rows().empty()) return;
  // Kept texts by the query's field index, the position and the three expiries.
  QString kept[22];
  QString position, expiry1, expiry2;
  double onshore = 0;
  for (const db::Recordset::Row& r : h.Rows()) {
    // For each field, the first non-blank value met is kept, and older rows cannot replace it.
    for (int f : {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
      if (Blank(kept[f])) kept[f] = Text(r[f]);
    // The position lookup repeats on each row until a code yields a non-blank description, so one
    // employee can trigger several queries.
    if (Blank(position)) position = Position(r[5]);
    // The first non-zero onshore rate is kept. A null rate converts to 0 and so does not count as
    // found.
    if (onshore == 0) onshore = r[2].toDouble();
    const QString terminate = Text(r[1]);
    // Terminate dates are taken in order. kept[1] gets the first non-blank one, expiry1 gets the
    // next row's, and expiry2 the one after that. For example, rows with T1, T2, T3 give T1, T2,
    // T3. If T2 is blank, expiry1 retries on the following row and gets T3.
    if (!Blank(expiry1) && Blank(expiry2)) expiry2 = terminate;
    else if (!Blank(kept[1]) && Blank(expiry1)) expiry1 = terminate;
    if (Blank(kept[1])) kept[1] = terminate;
  }
  // Dates and codes go through SqlLiteral. Project, position, term and remark are quoted by hand
  // after DoubleApostrophe3, as in the fixed columns.
  auto stored = [](const QString& text) { return db::SqlLiteral(text); };
  auto escaped = [](QString text) { return "'" + SystemFunction::DoubleApostrophe3(text) + "'"; };
  temp_.Execute(
      "UPDATE Employee_Details_Export SET [Contract Start Date] = " + stored(kept[0]) +
      ", [Contract Expiry Date] = " + stored(kept[1]) + ", [Date Joined] = " + stored(kept[10]) +
      ", [Date Due Confirmation] = " + stored(kept[18]) + ", [Date Confirmation] = " + stored(kept[19]) +
      ", [Currency] = " + stored(kept[9]) + ", [Onshore Rate] = " + QString::number(onshore, 'g', 15) +
      ", [Date Permanent to Contract] = " + stored(kept[11]) + ", [Date Contract to Permanent] = " + stored(kept[12]) +
      ", [Employment Status] = " + stored(kept[13]) + ", [Employment Group] = " + stored(kept[14]) +
      ", [Date Last Promotion] = " + stored(kept[16]) + ", [Date Last Adjustment] = " + stored(kept[17]) +
      ", [Date Last Renew Contract] = " + stored(kept[20]) + ", [Date Left Service] = " + stored(kept[21]) +
      ", [Reports To] = " + stored(kept[15]) + ", [Date Contract Expiry (1)] = " + stored(expiry1) +
      ", [Date Contract Expiry (2)] = " + stored(expiry2) + ", Project = " + escaped(kept[6]) +
      ", [Position] = " + escaped(position) + ", Term = " + escaped(kept[8]) + ", [History Remark] = " +
      escaped(kept[7]) + " WHERE [Employee No] = '" + key + "' ");
}

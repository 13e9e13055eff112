/*
 * Builds the fixture's two databases and the helpers the export tests use on them. SetUp creates a
 * company database from the company schema and a temporary one from the template, fills the
 * company database with fixed rows, then adds allowance columns to the temporary one from the
 * company's allowance types. January gives the request tests start from. Run builds the export
 * into the temporary database. Dump turns one of its tables into text, to compare with a file that
 * Expected reads.
 */
#include "ExportFixture.h"

#include <QFile>

#include "Schemas.h"

namespace {

// Two business units, a project, three positions (one without a
// description), three allowance types whose names hold "]" and "'", and
// four exportable fields, one of them the allowance field.
const char* const kMasterData[] = {
    "INSERT INTO Category (Category_Code, Description) VALUES ('KCH', 'Kuching'), ('MRI', 'Miri')",
    "INSERT INTO Project (Project_Code, Description) VALUES ('P1', 'Platform One')",
    "INSERT INTO \"Position\" VALUES ('ENG', 'Engineer'), ('CLK', ' Clerk '), ('OLD', '')",
    "INSERT INTO Allowance_Type VALUES ('A01', 'Meal'), ('A02', 'Site [Remote]'), ('A03', 'Tool''s')",
    "INSERT INTO Business_Unit_Summary_Field VALUES (1, 'Employee No', '[Employee No]', ''), "
    "(2, 'Employee Name', '[Employee Name]', NULL), (3, 'Allowance Details', '[Allowance Details]', 'Allowance'), "
    "(4, 'Pay Date', '[Pay Date]', '')",
};

// E1 monthly with two January payslips, E2 daily with one, E3 paid only in
// February.
const char* const kEmployees[] = {
    "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, Category, Project, \"Position\", Sex, "
    "Place_Of_Birth, Address, Wife_Work, Foreign_Workers, No_Children, Spouse_Name, Passport_Date_Of_Expire) "
    "VALUES ('E1', ' O''Brien Lee ', 'M', 'KCH', 'P1', 'ENG', 'M', ' Kampung O''Neil', '  12 Jalan Satu  ', -1, 0, "
    "2, 'Aminah', NULL)",
    "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, Category, \"Position\", Sex, Foreign_Workers, "
    "Monthly_Zakat) VALUES ('E2', 'Ah Kow', 'D', 'MRI', 'CLK', 'M', -1, 12.5)",
    "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, Category) VALUES ('E3', 'Siti', 'M', 'KCH')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Project, Position_Code, BU_Code, Basic, "
    "\"Allowance\", Others, EESEPF, EEREPF) VALUES "
    "('S1', 'E1', 'M', '2025-01-31 00:00:00', 'P1', 'ENG', 'KCH', 3000, 250.5, NULL, 330, 390), "
    "('S2', 'E1', 'M', '2025-01-15 00:00:00', 'P1', 'ENG', 'KCH', 100, NULL, -12.75, NULL, NULL), "
    "('S3', 'E2', 'D', '2025-01-10 00:00:00', NULL, 'CLK', 'MRI', 560, NULL, NULL, NULL, NULL), "
    "('S4', 'E3', 'M', '2025-02-28 00:00:00', NULL, NULL, 'KCH', 2000, NULL, NULL, NULL, NULL)",
};

// Lists: E1 two contacts (stored out of ID order), one family member, three
// courses; E2 one school, two family members (one without occupation); E3
// a contact, who is not exported.
const char* const kDetails[] = {
    "INSERT INTO Employee_Emergency_Contact VALUES ('E1', 2, 'Mary', 'Lot 5', '082-2'), "
    "('E1', 1, ' John Tan ', 'Lot 4', '082-1'), ('E3', 1, 'Ali', 'Lot 9', '082-9')",
    "INSERT INTO Employee_Family_Members VALUES ('E1', 1, 'Aminah', 'WIFE', 'F', '01-02-1985', 40, 'TEACHER', "
    "'No', 0), ('E2', 1, 'Mei', 'WIFE', 'F', '03-04-1990', 35, NULL, 'No', 0), "
    "('E2', 2, 'Ling', 'DAUGHTER', 'F', '05-06-2015', 10, 'STUDENT', 'Yes', 1)",
    "INSERT INTO Employee_Education VALUES ('E2', 1, 'SMK Miri', '2003', '2007', 'SCIENCE', NULL, 'B')",
    "INSERT INTO Employee_Course VALUES ('E1', 1, 'FIRST AID', 'NIOSH', '01-01-2024', '31-12-2025'), "
    "('E1', 2, 'FORKLIFT', 'PTI', '01-03-2024', NULL), ('E1', 3, 'BOSIET', 'PTI', '01-05-2024', '30-04-2028')",
    "INSERT INTO \"Allowance\" (Employee_No, ID, Allowance_Code, Valid_From, Valid_To, Amount) VALUES "
    "('E1', 1, 'A01', '01-01-2020', '31-12-2020', 100), ('E1', 2, 'A02', '', '', 80.5), "
    "('E1', 3, 'A01', '', '', 150), ('E2', 1, 'A03', '', '', 20), ('E2', 2, 'ZZZ', '', '', 99)",
};

// E1's monthly history, newest (IDD 4) first as read; E2's daily history,
// whose latest commencing date is on the older IDD.
const char* const kHistory[] = {
    "INSERT INTO Employment_History (Employee_No, IDD, SortID, Commencing_Date, Terminate_Date, OnShore_Rate, "
    "\"Position\", Project, Remark, Term, History_Currency, Date_Joined, Employment_Status, Reports_To) VALUES "
    "('E1', 4, 1, '01-01-2024', '', 0, 'OLD', ' Rig''s Deck ', '', '', '', '', 'Contract', NULL), "
    "('E1', 3, 1, '01-01-2022', '31-12-2021', 85, 'ENG', '', '  renewed  ', NULL, 'MYR', '', NULL, ''), "
    "('E1', 2, 1, '01-01-2020', '31-12-2020', 0, NULL, NULL, NULL, NULL, NULL, '02-01-2019', NULL, NULL), "
    "('E1', 1, 1, '01-01-2019', '31-12-2019', 90, 'CLK', 'OLD RIG', 'hired', 'PERMANENT', 'SGD', '01-01-2019', "
    "'Permanent', 'GM')",
    "INSERT INTO Employment_History (Employee_No, IDD, SortID, Commencing_Date, Terminate_Date, OnShore_Rate, "
    "OffShore_Rate, \"Allowance\", \"Position\", Project, Remark, Term, History_Currency) VALUES "
    "('E2', 1, 1, '05-01-2021', '04-01-2022', 80, 120, 8.5, 'CLK', ' RIG ', 'hired', ' Daily Contract ', 'MYR'), "
    "('E2', 2, 1, '20-12-2020', '19-12-2021', 70, NULL, NULL, 'ENG', 'LAND', 'first', 'Casual', 'MYR')",
};

// Doubles are printed with 15 significant digits in the short 'g' form, so 3000.0 reads "3000" and
// 250.5 reads "250.5". This gives neither trailing zeros nor the binary noise of a longer form;
// any other value goes through toString.
QString ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'g', 15);
  return value.toString();
}

}  // namespace

// The order matters: both schemas exist before the files are opened, and the company rows are
// inserted before the allowance columns are worked out from them.
void ExportTest::SetUp() {
  const QString companyPath = folder.File("company.db");
  const QString tempPath = folder.File("temp.db");
  demo::schemas::CreateDatabase(companyPath, demo::schemas::CompanySql());
  demo::schemas::CreateDatabase(tempPath, demo::schemas::TempDatabaseSql());
  company.OpenFile(companyPath);
  temp.OpenFile(tempPath);
  // Each statement runs as native SQL on the company database, decoded as UTF-8; the arrays run
  // master data first, then employees, details and history.
  for (const char* sql : kMasterData) Company(QString::fromUtf8(sql));
  for (const char* sql : kEmployees) Company(QString::fromUtf8(sql));
  for (const char* sql : kDetails) Company(QString::fromUtf8(sql));
  for (const char* sql : kHistory) Company(QString::fromUtf8(sql));
  // The allowance types are read only now, after kMasterData has inserted A01, A02 and A03. The
  // temporary database therefore gains columns from those types, including the names that hold "]"
  // and "'".
  ExportRun::AddAllowanceColumns(temp, ExportRun::AllowanceTypes(company));
}

// Only the hidden fields vary; the pay range is fixed at 01-01-2025 to 31-01-2025 and both units
// KCH and MRI are chosen, and tests change fields of the returned copy as they need.
ExportRequest ExportTest::January(const QStringList& hiddenFields) {
  ExportRequest request;
  request.hiddenFields = hiddenFields;
  request.payDateFrom = "01-01-2025";
  request.payDateTo = "31-01-2025";
  request.businessUnits = {"KCH", "MRI"};
  return request;
}

// ChooseColumns works out the columns from the company database with the hidden fields left out.
// Build then writes into the temporary database, given the company database's path, and its result
// tells whether a row was found.
bool ExportTest::Run(const ExportRequest& request) {
  return ExportRun::Build(temp, company.DatabasePath(), request, ExportRun::ChooseColumns(company, request.hiddenFields));
}

// The table and orderBy are pasted into the statement unquoted, so each must already be a valid
// table name and ORDER BY list. Each row's heading is the value of its first column.
QString ExportTest::Dump(const QString& table, const QString& orderBy) {
  const db::Recordset rows = temp.OpenNative("SELECT * FROM " + table + " ORDER BY " + orderBy);
  const QStringList columns = temp.ColumnsOf(table);
  QString text;
  for (const db::Recordset::Row& row : rows.Rows()) {
    text += "[" + ValueText(row[0]) + "]\n";
    for (int c = 0; c < columns.size(); ++c) {
      const QString value = ValueText(row[c]);
      // A Null and an empty text both leave the column out, so the dump cannot tell them apart; a
      // zero still prints as "0".
      if (!row[c].isNull() && !value.isEmpty()) text += columns[c] + " = " + value + "\n";
    }
  }
  return text;
}

// EXPECT_TRUE rather than ASSERT_TRUE, since ASSERT_* cannot be used in a function returning a
// value. A file that fails to open is recorded as a failure and gives an empty string, so the
// comparison that follows also fails and shows the whole dump.
QString ExportTest::Expected(const QString& name) {
  QFile file(QStringLiteral(EXPORT_EXPECTED_DIR "/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return QString::fromUtf8(file.readAll());
}

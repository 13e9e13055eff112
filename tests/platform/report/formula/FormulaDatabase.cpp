/*
 * Builds a temporary SQLite database from a fixture script and runs one selection formula against
 * it in two ways, so that tests can compare the results. SelectedByEvaluation parses the formula
 * and walks its tree to gather every field it reads, following formula fields through
 * MapDefinitions. It then selects only the key and those columns, aliased as "Table.Column", and
 * evaluates the formula on each row through RecordRow. SelectedBySql instead asks JetCondition for
 * a WHERE clause and lets the database do the filtering. Both return the selected keys in key
 * order, joined by commas, so equal strings mean the two paths agree.
 */
#include "FormulaDatabase.h"

#include <QSet>
#include <QStringList>

#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"

namespace {

using report::formula::Expression;
using report::formula::NodeKind;

// Text compares as the company database does (NOCASE); dates stored as text.
constexpr const char* kFixture = R"(
  CREATE TABLE View_Monthly_PaySlip_Summary (Employee_No TEXT COLLATE NOCASE, Pay_Mode TEXT COLLATE NOCASE,
                                             Pay_Date DATETIME, Grade TEXT COLLATE NOCASE);
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E1', 'D', '2025-03-05 00:00:00', 'G1');
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E2', 'd', '2025-03-31 00:00:00', 'G5');
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E3', 'M', '2025-03-10 00:00:00', 'G2');
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E4', 'D', '2025-04-01 00:00:00', 'G1');
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E5', 'D', '2025-03-15 00:00:00', NULL);
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E10', 'D', '2025-03-20 00:00:00', 'g3');
  INSERT INTO View_Monthly_PaySlip_Summary VALUES ('E6', NULL, NULL, 'G1');

  CREATE TABLE Payslip (PaySlip_No TEXT COLLATE NOCASE, Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME,
                        Advance REAL, Pay_Mode TEXT COLLATE NOCASE, Advance_Type TEXT COLLATE NOCASE,
                        BU_Code TEXT COLLATE NOCASE);
  INSERT INTO Payslip VALUES ('P1', 'E1', '2025-03-05 00:00:00', 50, 'D', 'A1', 'HQ');
  INSERT INTO Payslip VALUES ('P2', 'E2', '2025-03-28 00:00:00', 20, 'M', 'A2', 'KL');
  INSERT INTO Payslip VALUES ('P3', 'E3', '2025-03-10 00:00:00', 0, 'D', 'A1', 'hq');
  INSERT INTO Payslip VALUES ('P4', 'E4', '2025-04-02 00:00:00', 30, 'D', 'A1', 'PG');
  INSERT INTO Payslip VALUES ('P5', 'E5', '2025-03-11 00:00:00', 15, 'D', 'A3', NULL);
  INSERT INTO Payslip VALUES ('P6', 'E6', '2025-03-12 00:00:00', 40, 'M', 'A1', 'HQ');
  INSERT INTO Payslip VALUES ('P7', 'E7', '2025-03-13 00:00:00', 25.5, 'd', 'A4', 'KL');
  CREATE TABLE Advance_Type (Advance_Type TEXT COLLATE NOCASE, Description TEXT COLLATE NOCASE);
  INSERT INTO Advance_Type VALUES ('A1', 'Salary Advance');
  INSERT INTO Advance_Type VALUES ('A2', 'PTPTN');
  INSERT INTO Advance_Type VALUES ('A3', 'tabung haji');
  INSERT INTO Advance_Type VALUES ('A4', 'Staff''s Loan');
  CREATE TABLE Payslip_Detail_Advance (PaySlip_No TEXT COLLATE NOCASE, Voucher TEXT COLLATE NOCASE);
  INSERT INTO Payslip_Detail_Advance VALUES ('P1', 'V1');
  INSERT INTO Payslip_Detail_Advance VALUES ('P2', 'V1');
  INSERT INTO Payslip_Detail_Advance VALUES ('P3', 'V2');
  INSERT INTO Payslip_Detail_Advance VALUES ('P4', 'V1');
  INSERT INTO Payslip_Detail_Advance VALUES ('P5', 'v1');
  INSERT INTO Payslip_Detail_Advance VALUES ('P7', 'V2');

  CREATE TABLE View_Licensing_Report (Employee_No TEXT COLLATE NOCASE, Pay_Date DATETIME, Pay_Mode TEXT COLLATE NOCASE);
  INSERT INTO View_Licensing_Report VALUES ('E1', '2025-03-01 00:00:00', 'D');
  INSERT INTO View_Licensing_Report VALUES ('E2', '2025-03-31 00:00:00', 'M');
  INSERT INTO View_Licensing_Report VALUES ('E3', '2025-02-28 00:00:00', 'D');
  INSERT INTO View_Licensing_Report VALUES ('E4', '2025-03-31 10:30:00', 'D');
  INSERT INTO View_Licensing_Report VALUES ('E9', '2025-03-15 00:00:00', 'D');

  CREATE TABLE View_Employee_Listing_Employment_History (Employee_No TEXT COLLATE NOCASE, Pay_Mode TEXT COLLATE NOCASE,
                                                         BU TEXT COLLATE NOCASE);
  INSERT INTO View_Employee_Listing_Employment_History VALUES ('E1', 'D', 'HQ');
  INSERT INTO View_Employee_Listing_Employment_History VALUES ('E2', 'Daily', 'kl');
  INSERT INTO View_Employee_Listing_Employment_History VALUES ('E3', 'M', 'HQ');
  INSERT INTO View_Employee_Listing_Employment_History VALUES ('E4', 'd', 'PG');
  INSERT INTO View_Employee_Listing_Employment_History VALUES ('E5', NULL, 'HQ');
  INSERT INTO View_Employee_Listing_Employment_History VALUES ('E6', 'D', NULL);
  CREATE TABLE View_Employee_Allowance_Listing (Employee_No TEXT COLLATE NOCASE, Pay_Mode TEXT COLLATE NOCASE,
                                                BU TEXT COLLATE NOCASE);
  INSERT INTO View_Employee_Allowance_Listing SELECT * FROM View_Employee_Listing_Employment_History;
  CREATE TABLE View_Employee_Details (Employee_No TEXT COLLATE NOCASE, "Pay Mode" TEXT COLLATE NOCASE,
                                      BU TEXT COLLATE NOCASE);
  INSERT INTO View_Employee_Details SELECT * FROM View_Employee_Listing_Employment_History;

  CREATE TABLE tblPayment_Listing_Details (IDD TEXT, Payment_Ref_No TEXT COLLATE NOCASE, Payslip_No TEXT COLLATE NOCASE,
                                           Pay_Type TEXT COLLATE NOCASE, Bank TEXT COLLATE NOCASE,
                                           Foreigner_New TEXT COLLATE NOCASE, Amount REAL);
  INSERT INTO tblPayment_Listing_Details VALUES ('L1', 'R1', 'P1', 'B', 'MBB', 'N', 100);
  INSERT INTO tblPayment_Listing_Details VALUES ('L2', 'R1', 'P2', 'B', 'mbb', 'N', 0);
  INSERT INTO tblPayment_Listing_Details VALUES ('L3', 'R1', 'P3', 'B', 'CIMB', 'N', 50);
  INSERT INTO tblPayment_Listing_Details VALUES ('L4', 'R1', 'P4', 'C', 'MBB', 'Y', 70);
  INSERT INTO tblPayment_Listing_Details VALUES ('L5', 'R2', 'P6', 'B', 'MBB', 'N', 80);
  INSERT INTO tblPayment_Listing_Details VALUES ('L6', 'R1''X', 'P6', 'B', 'MBB', 'N', -5);
  INSERT INTO tblPayment_Listing_Details VALUES ('L7', 'R1', 'P7', 'B', 'MBB', NULL, NULL);

  CREATE TABLE View_Bank_Listing (Employee_No TEXT COLLATE NOCASE, Pay_Mode TEXT COLLATE NOCASE, Pay_Date DATETIME,
                                  Description TEXT COLLATE NOCASE, Employee_Name TEXT COLLATE NOCASE,
                                  Pay_Type_Description TEXT COLLATE NOCASE, Category TEXT COLLATE NOCASE);
  INSERT INTO View_Bank_Listing VALUES ('E1', 'M', '2025-03-31 00:00:00', 'MALAYAN BANKING', 'Ahmad', 'Bank', 'HQ');
  INSERT INTO View_Bank_Listing VALUES ('E2', 'M', '2025-03-31 00:00:00', 'CIMB Bank', 'Bala', 'bank', 'KL');
  INSERT INTO View_Bank_Listing VALUES ('E3', 'M', '2025-03-31 00:00:00', 'Malayan Banking', 'Chong', 'Bank', 'PG');
  INSERT INTO View_Bank_Listing VALUES ('E4', 'M', '2025-03-31 00:00:00', NULL, 'Devi', 'Bank', 'HQ');
  INSERT INTO View_Bank_Listing VALUES ('E5', 'M', '2025-02-28 00:00:00', 'CIMB Bank', 'Eng', 'Bank', 'HQ');
  INSERT INTO View_Bank_Listing VALUES ('E6', 'D', '2025-03-15 00:00:00', 'RHB Bank', 'Farid', 'Bank', 'HQ');
  INSERT INTO View_Bank_Listing VALUES ('E7', 'M', '2025-03-01 00:00:00', 'RHB Bank', 'zainal', 'Cash', 'HQ');
  INSERT INTO View_Bank_Listing VALUES ('E8', 'M', '2025-03-02 00:00:00', 'Public Bank', 'Gopal', 'Bank', 'hq');
)";

// The table-and-column names a formula reads, its formula fields' included.
void CollectFields(const Expression& e, const MapDefinitions& definitions, QSet<QString>& seenFormulas,
                   QStringList& fields) {
  // Each field is recorded once, as "Table.Column", in the order it is first met, and that order
  // fixes the column order of the query built from the list. For example, {Payslip.Advance} > 0
  // and {Payslip.Advance} < 40 yields the single entry Payslip.Advance.
  if (e.kind == NodeKind::Field) {
    const QString name = e.table + '.' + e.name;
    if (!fields.contains(name)) fields << name;
  }
  // seenFormulas stops the walk from expanding the same formula field twice, so a formula field
  // that refers to itself, directly or through another one, ends the walk instead of recursing
  // without bound. A name with no definition adds nothing here.
  if (e.kind == NodeKind::FormulaField && !seenFormulas.contains(e.name)) {
    seenFormulas.insert(e.name);
    if (const auto formula = definitions.FormulaField(e.name)) CollectFields(*formula, definitions, seenFormulas, fields);
  }
  // Every child is walked, whatever the node's kind, so fields inside operators, function
  // arguments and nested expressions are all collected.
  for (const auto& child : e.children) CollectFields(*child, definitions, seenFormulas, fields);
}

// One row of a record set whose columns are named "Table.Column".
class RecordRow : public report::formula::Row {
 public:
  // Holds references only, so the record set and the row must outlive the RecordRow.
  // SelectedByEvaluation meets this by building one RecordRow per row inside its loop over the
  // records.
  RecordRow(const db::Recordset& records, const db::Recordset::Row& row) : records_(records), row_(row) {}

  // Finds the column by the "Table.Column" alias that SelectedByEvaluation gives in its SELECT. A
  // field that is not among the selected columns gives nullopt rather than a value, which keeps it
  // apart from a column that holds Null.
  std::optional<QVariant> FieldValue(const QString& table, const QString& column) const override {
    const int index = records_.FieldIndex(table + '.' + column);
    if (index < 0) return std::nullopt;
    return row_[index];
  }

 private:
  const db::Recordset& records_;
  const db::Recordset::Row& row_;
};

}  // namespace

// Parameters are stored as given. Each formula field's text is parsed here, so a malformed one
// throws from the constructor. A repeated name keeps its last entry, because QHash::insert
// replaces the earlier one.
MapDefinitions::MapDefinitions(std::vector<std::pair<const char*, QVariant>> parameters,
                               std::vector<std::pair<const char*, const char*>> formulaFields) {
  for (auto& [name, value] : parameters) parameters_.insert(name, value);
  for (auto& [name, text] : formulaFields) formulaFields_.insert(name, report::formula::Parse(text));
}

// Returns nullopt only for a name that was never given. A parameter given as Null or as a list
// comes back as that QVariant.
std::optional<QVariant> MapDefinitions::ParameterValue(const QString& name) const {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  return *it;
}

// For an unknown name, QHash::value returns a default-constructed ExpressionPtr, which tests false
// where CollectFields checks it.
report::formula::ExpressionPtr MapDefinitions::FormulaField(const QString& name) const {
  return formulaFields_.value(name);
}

FormulaDatabase::FormulaDatabase() {
  connection_.OpenFile(folder_.File("company.db"), true);
  connection_.ExecuteNative(kFixture);
}

// The key is selected first and aliased Row_Key, so row[0] is always the key, whatever fields
// follow. For example, {Payslip.Pay_Mode} = 'D' with key Payslip.PaySlip_No builds SELECT
// Payslip.PaySlip_No AS [Row_Key], [Payslip].[Pay_Mode] AS [Payslip.Pay_Mode] FROM ... ORDER BY
// Payslip.PaySlip_No.
QString FormulaDatabase::SelectedByEvaluation(const QString& formula, const MapDefinitions& definitions,
                                              const QString& from, const QString& key) {
  const report::formula::ExpressionPtr selection = report::formula::Parse(formula);
  QSet<QString> seenFormulas;
  QStringList fields;
  CollectFields(*selection, definitions, seenFormulas, fields);
  QStringList columns{key + " AS [Row_Key]"};
  for (const QString& field : fields) {
    // Splits at the first dot: the table name is the text before it and the column name is the
    // text after it.
    const qsizetype dot = field.indexOf('.');
    columns << "[" + field.left(dot) + "].[" + field.mid(dot + 1) + "] AS [" + field + "]";
  }
  // Orders by the same key expression as SelectedBySql, so the two joined strings can be compared
  // character for character.
  const db::Recordset records =
      connection_.OpenRecordset("SELECT " + columns.join(", ") + " FROM " + from + " ORDER BY " + key);
  QStringList keys;
  // Only rows for which Selects returns true add their key. When no row is selected, the result is
  // an empty string.
  for (const db::Recordset::Row& row : records.Rows())
    if (report::formula::Selects(*selection, definitions, RecordRow(records, row))) keys << row[0].toString();
  return keys.join(',');
}

std::optional<QString> FormulaDatabase::SelectedBySql(const QString& formula, const MapDefinitions& definitions,
                                                      const QString& from, const QString& key) {
  // When JetCondition gives no SQL form for the formula, this method returns nullopt, telling the
  // caller that the SQL path has nothing to compare. The formula is parsed afresh here, apart from
  // SelectedByEvaluation.
  const std::optional<QString> condition = report::formula::JetCondition(*report::formula::Parse(formula), definitions);
  if (!condition) return std::nullopt;
  // The condition text is pasted into the WHERE clause as it stands. Only the key column is
  // fetched, since the database does the filtering.
  const db::Recordset records =
      connection_.OpenRecordset("SELECT " + key + " FROM " + from + " WHERE " + *condition + " ORDER BY " + key);
  QStringList keys;
  for (const db::Recordset::Row& row : records.Rows()) keys << row[0].toString();
  return keys.join(',');
}

#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// The launcher's per-report screen table: for each report name the window's
// size and the numbered definitions of its parameter fields, and the request
// that answers one index of it at a time.
namespace GenericReport {

// One field definition. The default text and the list query may hold the
// placeholders below; they are replaced by their values when the field is
// asked for.
struct FieldDefinition {
  int index = 0;
  QString type;  // "Text", "Combo" or "Button"
  int width = 0;
  int left = 300;
  int top = 0;
  QString labelName;
  int labelHeight = 285;
  QString text;
  QString mandatory;
  int maxLength = 0;
  bool enabled = true;
  int format = 0;
  QString columnWidths;
  int listWidth = 0;
  QString sql;
  bool limitToList = false;
  bool systemDB = false;
  int columnCount = 0;

  FieldDefinition WithMaxLength(int value) const;
  FieldDefinition WithLabelHeight(int value) const;
  FieldDefinition Disabled() const;
  FieldDefinition LimitedToList() const;
  FieldDefinition OnSystemDB() const;
};

// A report's entry: its header (the highest index to ask for, the window's
// height and width, the label width its fields share) and its definitions;
// indexes without a definition add nothing.
struct ScreenEntry {
  QString reportName;
  int fieldCount = 0;
  int height = 0;
  int width = 0;
  int labelWidth = 0;
  std::vector<FieldDefinition> fields;
};

// Placeholders of the computed values.
inline const QString kToday = QStringLiteral("{Today}");                      // dd-mm-yyyy
inline const QString kThisMonth = QStringLiteral("{ThisMonth}");              // mm-yyyy
inline const QString kThisYear = QStringLiteral("{ThisYear}");                // yyyy
inline const QString kFirstOfMonth = QStringLiteral("{FirstOfMonth}");        // 01-mm-yyyy
inline const QString kEndOfMonth = QStringLiteral("{EndOfMonth}");            // dd-mm-yyyy
inline const QString kPayModeDefault = QStringLiteral("{PayModeDefault}");    // "ALL" or UserPayMode
inline const QString kPayModeCode = QStringLiteral("{PayModeCode}");          // LIKE pattern of the codes
inline const QString kTodayMonthFirst = QStringLiteral("{TodayMonthFirst}");  // mm-dd-yyyy
inline const QString kEmployeeCondition = QStringLiteral("{EmployeeCondition}");
inline const QString kPayModeCondition = QStringLiteral("{PayModeCondition}");

// The table; nullptr for a name without an entry (compared exactly).
const ScreenEntry* FindScreenEntry(const QString& reportName);
// Every entry, in table order.
const std::vector<ScreenEntry>& ScreenEntries();

// The answer of the last request. One set exists; every answer overwrites
// the part that it concerns.
struct ScreenFieldRecord {
  std::int16_t Width = 0;
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  QString LabelName;
  std::int16_t LabelHeight = 0;
  std::int16_t LabelWidth = 0;
  std::int16_t LabelAligment = 0;
  QString Text;
  QString Mandatory;
  bool Search = false;
  QString SearchIdLink;
  std::int16_t MaxLength = 0;
  QString FieldTag;
  bool Enabled = false;
  std::int16_t Format = 0;
  QString ColumnWidths;
  std::int16_t ListWidth = 0;
  QString SQL;
  bool LimitToList = false;
  bool SystemDB = false;
  std::int16_t ColumnCount = 0;
};

inline std::int16_t ScreenFieldCount = 0;
inline std::int16_t ScreenHeight = 0;
inline std::int16_t ScreenWidth = 0;
inline QString ScreenFieldType;
inline ScreenFieldRecord ScreenField;

// What a request computes besides the table: the user's pay modes, the two
// access conditions and the local date, read once per request.
struct RequestContext {
  QString userPayMode;  // "%", "Monthly" or "Daily"
  QString employeeCondition;
  QString payModeCondition;
  QDate today;
};

// Reads the user's pay modes from SA_Users (and sets UserPayMode), the
// access conditions and the clock.
RequestContext ReadRequestContext();

// The text with every placeholder replaced by its value.
QString ExpandComputedValues(const QString& text, const RequestContext& context);

// Answers index of the report ReportName from the table, as a request with
// the given context: index 0 sets the header globals, an index with a
// definition ScreenFieldType and ScreenField; Section other than "Header"
// sets nothing.
void AnswerScreenRequest(const QString& Section, std::int16_t Index, const RequestContext& context);

// One request: reads the context afresh (setting UserPayMode) and answers.
void GetReportScreenField(const QString& Section, std::int16_t Index);

}  // namespace GenericReport

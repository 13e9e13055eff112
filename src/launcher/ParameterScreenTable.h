#pragma once

#include <QString>
#include <vector>

// The launcher's per-report screen table: for each report name the window's
// size and the numbered definitions of its parameter fields.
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

}  // namespace GenericReport

#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// The screen table's answers to the parameter-screen builder, one index at a
// time, with the values computed for the user and the day.
namespace GenericReport {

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
// access conditions and the local date, read once for a whole build.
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

// One request on its own: the user's pay modes (UserPayMode set whatever
// the answer), the access conditions and the day read for it alone, then
// answered as above. The screen builder reads them once for all its
// requests.
void GetReportScreenField(const QString& Section, std::int16_t Index);

}  // namespace GenericReport

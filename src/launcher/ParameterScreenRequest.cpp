// Answers the parameter-screen builder one index at a time from the screen
// table, computing the values that depend on the user and the day.
#include <QVariant>

#include "foundation/AccessFilter.h"
#include "platform/db/SqlText.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/SystemGlobals.h"
#include "launcher/ParameterScreenRequest.h"
#include "launcher/ParameterScreenTable.h"
#include "platform/db/Recordset.h"
#include "platform/winenv/Clock.h"

namespace GenericReport {
namespace {


// "B" may see both pay modes, "M" the monthly ones, anyone else the daily
// ones (a user without a pay mode too).
QString PayModePattern(const QString& payMode) {
  if (payMode == "B") return QStringLiteral("%");
  if (payMode == "M") return QStringLiteral("Monthly");
  return QStringLiteral("Daily");
}

QString ReadUserPayMode() {
  using namespace SystemFunction;
  const QString companyKey = UserId == "admin" ? QStringLiteral("*") : CompanyId;
  db::Recordset users = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Pay_Mode FROM SA_Users WHERE cid = " + db::SqlLiteral(companyKey) + " AND User_Id = " + db::SqlLiteral(UserId));
  return PayModePattern(users.Eof() ? QString() : users.Fields("Pay_Mode").toString());
}

// The pay-mode lists hold the codes "D" and "M": the user's pattern as a
// pattern of those codes.
QString PayModeCodePattern(const QString& userPayMode) {
  if (userPayMode == "Monthly") return QStringLiteral("M");
  if (userPayMode == "Daily") return QStringLiteral("D");
  return QStringLiteral("%");
}

QString Condition(const QString& column, const QString& filter) {
  return filter.isEmpty() ? QString() : column + filter;
}

// Only the members that a kind uses are written; the rest keep the last
// answer's values.
void WriteDefinition(const FieldDefinition& field, int labelWidth, const RequestContext& context) {
  ScreenFieldType = field.type;
  ScreenField.Left = static_cast<std::int16_t>(field.left);
  ScreenField.Top = static_cast<std::int16_t>(field.top);
  if (field.type == "Button") return;
  ScreenField.Width = static_cast<std::int16_t>(field.width);
  ScreenField.LabelName = field.labelName;
  ScreenField.LabelHeight = static_cast<std::int16_t>(field.labelHeight);
  ScreenField.LabelWidth = static_cast<std::int16_t>(labelWidth);
  ScreenField.LabelAligment = 0;
  ScreenField.Text = ExpandComputedValues(field.text, context);
  ScreenField.Mandatory = field.mandatory;
  ScreenField.MaxLength = static_cast<std::int16_t>(field.maxLength);
  ScreenField.Enabled = field.enabled;
  ScreenField.Format = static_cast<std::int16_t>(field.format);
  if (field.type == "Text") {
    ScreenField.Search = false;
    return;
  }
  ScreenField.ColumnWidths = field.columnWidths;
  ScreenField.ListWidth = static_cast<std::int16_t>(field.listWidth);
  ScreenField.SQL = ExpandComputedValues(field.sql, context);
  ScreenField.LimitToList = field.limitToList;
  ScreenField.SystemDB = field.systemDB;
  ScreenField.ColumnCount = static_cast<std::int16_t>(field.columnCount);
}

}  // namespace

RequestContext ReadRequestContext() {
  using namespace SystemFunction;
  RequestContext context;
  context.userPayMode = ReadUserPayMode();
  UserPayMode = context.userPayMode;
  context.employeeCondition = Condition("AND EMPLOYEE_NO", GetAccessFilter("Employee_No", UserId));
  context.payModeCondition = Condition("AND Pay_Mode", GetAccessFilter("Pay_Mode", UserId));
  context.today = winenv::Clock::Now().date();
  return context;
}

QString ExpandComputedValues(const QString& text, const RequestContext& context) {
  if (!text.contains('{')) return text;
  using SystemFunction::DateText::kDayMonthYear;
  const QDate today = context.today;
  const QDate firstOfMonth(today.year(), today.month(), 1);
  // Every date field takes dd-mm-yyyy, the end of the month included,
  // whatever short-date form the machine has.
  const QString values[][2] = {
      {kToday, today.toString(kDayMonthYear)},
      {kThisMonth, today.toString("MM-yyyy")},
      {kThisYear, today.toString("yyyy")},
      {kFirstOfMonth, firstOfMonth.toString(kDayMonthYear)},
      {kEndOfMonth, SystemFunction::DateText::LastDayOfMonth(today).toString(kDayMonthYear)},
      {kPayModeDefault, context.userPayMode == "%" ? QStringLiteral("ALL") : context.userPayMode},
      {kPayModeCode, PayModeCodePattern(context.userPayMode)},
      {kTodayMonthFirst, today.toString("MM-dd-yyyy")},
      {kEmployeeCondition, context.employeeCondition},
      {kPayModeCondition, context.payModeCondition},
  };
  QString expanded = text;
  for (const auto& [placeholder, value] : values) expanded.replace(placeholder, value);
  return expanded;
}

void AnswerScreenRequest(const QString& Section, std::int16_t Index, const RequestContext& context) {
  const ScreenEntry* entry = FindScreenEntry(SystemFunction::ReportName);
  if (entry == nullptr || Section != "Header") return;
  if (Index == 0) {
    ScreenFieldCount = static_cast<std::int16_t>(entry->fieldCount);
    ScreenHeight = static_cast<std::int16_t>(entry->height);
    ScreenWidth = static_cast<std::int16_t>(entry->width);
    return;
  }
  if (Index > entry->fieldCount) return;
  for (const FieldDefinition& field : entry->fields)
    if (field.index == Index) WriteDefinition(field, entry->labelWidth, context);
}

void GetReportScreenField(const QString& Section, std::int16_t Index) {
  AnswerScreenRequest(Section, Index, ReadRequestContext());
}

}  // namespace GenericReport

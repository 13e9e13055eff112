#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The conditions of the variance field list: an amount comparison, the GROUP
// flag of a detail field, and the chosen codes of a detail field.
namespace VarianceConditions {

// A row's amount, held in whole sen, is compared as the ringgit it prints
// (the double the figure reads as), as the condition's amount is typed.
struct Comparison {
  QString op;     // ">", ">=", "<", "<=" or "="
  double amount;  // compared with the row's amount, in ringgit
  bool Holds(qint64 sen) const;
  // The comparison of the SQL expression, in whole sen, with the amount.
  QString Sql(const QString& senExpression) const;
};

// Whether the condition writes the element as one row (it holds "GROUP").
bool IsGroup(const QString& condition);

// The amount comparison of the condition, none for "" and "GROUP". A
// condition whose operator is not one of the five or whose amount is not a
// number is refused with a db::DbError naming the field.
std::optional<Comparison> ComparisonOf(const QString& condition, const QString& fieldDescription);

// The codes text " IN('A1', 'B''2')" of the chosen codes, "" for none;
// each code is an SQL literal, so a code with an apostrophe stays whole.
QString CodesText(const QStringList& codes);
// The codes of a codes text; "" gives none.
QStringList CodesOf(const QString& codesText);

}  // namespace VarianceConditions

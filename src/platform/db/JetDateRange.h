#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/db/JetTokenizer.h"

// Month filters as the system writes them, Format(Payslip.Pay_Date,
// 'MM-yyyy') = '06-2026', make the engine format every stored date. Such a
// comparison of a formatted date column with a constant is written instead as
// the range of stored dates it selects, Pay_Date >= '2026-06-01' AND
// Pay_Date < '2026-07-01', which an index on the column serves.
//
// The two select the same rows for what a date column stores: ISO text
// "yyyy-MM-dd[ HH:mm:ss]" or Null. Only columns declared as dates are
// rewritten: a text column holding "dd-mm-yyyy" would compare as text.
// (A date column that held some other text, such as "15/06/2026", which no
// writer of the system stores, would be read as a date by Format but
// compared as text by the range; such data is outside what the schema says a
// date column holds.)
namespace db::jet {

// Whether a table's column is declared as a date; false for a view's column
// or an unknown one.
using IsDateColumn = std::function<bool(const QString& table, const QString& column)>;

// The arguments of a Format call when they are a column and a format text.
struct FormattedColumn {
  QString qualifier;  // the table or alias written before the column; "" when none
  QString column;
  QString format;
};

std::optional<FormattedColumn> FormattedColumnOf(const Item& arguments);

// The tables a statement reads, by the names its columns are qualified with.
class StatementSources {
 public:
  StatementSources() = default;
  explicit StatementSources(const Items& statement);

  // The table a qualifier names (an alias or the table's own name); for no
  // qualifier, the statement's only table. "" when it names no table.
  QString TableOf(const QString& qualifier) const;
  // The table whose stored column a qualified column is: as TableOf, and for
  // the alias of a subquery that reads one table, that table when the
  // subquery passes the column through as it is stored.
  QString TableOfColumn(const QString& qualifier, const QString& column) const;

 private:
  // A subquery over one table: the table and the columns it selects as
  // they are (lower case; "*" for all).
  struct PassedThrough {
    QString table;
    QStringList columns;
  };

  void Read(const Items& items);
  static std::optional<PassedThrough> PassedThroughOf(const Items& subquery);

  QHash<QString, QString> aliases_;  // lower-case alias -> table; "" for a subquery
  QHash<QString, PassedThrough> derivedAliases_;  // lower-case alias of a subquery over one table
  QStringList tables_;
  bool derived_ = false;
};

// The comparison as a condition on the stored column (columnSql), when the
// constant reads in the format as a whole year, month or day, and the
// comparison is = or, for a format that orders as the date does (year first,
// then month, then day), one of < <= > >=. op is the operator as written with
// the formatted column on its left.
std::optional<QString> DateRangeCondition(const QString& columnSql, const QString& format, const QString& op,
                                          const QString& constant);

// Format(column) BETWEEN low AND high, for a format that orders as the date does.
std::optional<QString> DateRangeBetween(const QString& columnSql, const QString& format, const QString& low,
                                        const QString& high);

// The operator that holds with its sides swapped: < for >, = for =.
QString MirroredOperator(const QString& op);

}  // namespace db::jet

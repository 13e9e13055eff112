#include "diskfiles/MarkTable.h"

#include <QSet>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlTextList.h"

namespace MarkTable {
namespace {

using db::jet::QuotedName;

// The keys looked for, in the connection's own temporary database (never in
// the company's file), one row per key in the keys' order: its rowid is the
// key's place from 1.
const QString kWanted = QStringLiteral("temp.Wanted_Marks");

// Rows of bound values per statement: a few hundred, within the engine's
// smallest limit of variables (999).
constexpr qsizetype kRowsPerStatement = 200;

QStringList KeyNames(qsizetype keyCount) {
  QStringList names;
  for (qsizetype position = 1; position <= keyCount; ++position) names << "Key" + QString::number(position);
  return names;
}

// "(?, ?), (?, ?), ..." for `rows` rows of `width` values.
QString ValueRows(qsizetype rows, qsizetype width) {
  const QString row = "(" + QStringList(width, QStringLiteral("?")).join(", ") + ")";
  return QStringList(rows, row).join(", ");
}

void FillWanted(db::Connection& connection, const std::vector<Key>& keys, qsizetype keyCount) {
  connection.ExecuteNative("DROP TABLE IF EXISTS " + kWanted);
  connection.ExecuteNative("CREATE TABLE " + kWanted + " (" + KeyNames(keyCount).join(", ") + ")");
  const qsizetype total = static_cast<qsizetype>(keys.size());
  std::unique_ptr<db::Statement> full;  // prepared at the first full batch, then reused
  for (qsizetype first = 0; first < total; first += kRowsPerStatement) {
    const qsizetype count = std::min(kRowsPerStatement, total - first);
    std::unique_ptr<db::Statement> last;
    if (count < kRowsPerStatement)
      last = connection.Prepare("INSERT INTO " + kWanted + " VALUES " + ValueRows(count, keyCount));
    else if (!full)
      full = connection.Prepare("INSERT INTO " + kWanted + " VALUES " + ValueRows(count, keyCount));
    db::Statement& insert = last ? *last : *full;
    int position = 1;
    for (qsizetype row = first; row < first + count; ++row)
      for (qsizetype column = 0; column < keyCount; ++column) insert.Bind(position++, keys[row].value(column));
    insert.Run();
  }
}

// Whether the table holds a mark of any of the periods (the keys' second
// value), compared as the table compares. Most files of a month are its
// first: then the keys, thousands of them, need not be looked for each.
// More periods than a statement binds are taken as marked.
bool HoldsMarksOfPeriods(db::Connection& connection, const QString& table, const QStringList& keyColumns,
                         const QStringList& periods) {
  if (keyColumns.size() < 2 || periods.size() > kRowsPerStatement) return true;
  bool holds = false;
  QVariantList values;
  for (const QString& period : periods) values << period;
  connection.ReadNative("SELECT EXISTS (SELECT 1 FROM " + QuotedName(table) + " WHERE " +
                            QuotedName(keyColumns[1]) + " IN (" + QStringList(periods.size(), "?").join(", ") + "))",
                        values, [&holds](const db::RowView& row) { holds = row.Value(0).toInt() != 0; });
  return holds;
}

// The places (from 1) of the wanted keys that the table holds a mark of.
// The table's marks of the wanted periods are read once into `held`, whose
// columns keep the table's collations: each comparison has the table's
// column on its left, so that it compares as the table does.
QString HeldPlaces(const QString& table, const QStringList& keyColumns) {
  const QStringList keys = KeyNames(keyColumns.size());
  QStringList selected, same;
  for (qsizetype i = 0; i < keyColumns.size(); ++i) {
    selected << QuotedName(keyColumns[i]) + " AS " + keys[i];
    same << "held." + keys[i] + " = w." + keys[i];
  }
  QString periods;
  if (keyColumns.size() > 1)
    periods = " WHERE " + QuotedName(keyColumns[1]) + " IN (SELECT " + keys[1] + " FROM " + kWanted + ")";
  return "WITH held AS MATERIALIZED (SELECT " + selected.join(", ") + " FROM " + QuotedName(table) + periods +
         ") SELECT w.rowid FROM " + kWanted + " w WHERE EXISTS (SELECT 1 FROM held WHERE " + same.join(" AND ") +
         ")";
}

// The marks of the employees in one statement, whatever their number: the
// mark values shared by every row bound first (?1, ?2...), then the
// employees as one list of texts read by the engine row by row, in their
// order (db::TextRows), so that thousands of marks are neither thousands of
// values bound one by one nor a statement of thousands of rows to parse.
void InsertMarks(db::Connection& connection, const QString& table, const QStringList& markValues,
                 const QStringList& employees) {
  if (employees.isEmpty()) return;
  const db::BoundTextRows rows = db::TextRows(employees);
  QString shared;
  for (qsizetype position = 1; position <= markValues.size(); ++position) shared += ", ?" + QString::number(position);
  // The list's own mark, after the shared ones, takes the next number.
  const std::unique_ptr<db::Statement> insert = connection.Prepare(
      "INSERT INTO " + table + " SELECT marked.value" + shared + ", 'Yes' FROM (" + rows.sql + ") AS marked");
  int position = 1;
  for (const QString& value : markValues) insert->Bind(position++, value);
  for (const QVariant& value : rows.values) insert->Bind(position++, value);
  insert->Run();
}

// One statement serves every key: its values are bound, so that a list of
// thousands of rows is not thousands of statements to translate and prepare.
QString MarkStatement(const QString& table, qsizetype keyCount) {
  return "INSERT INTO " + table + " VALUES(" + QStringList(keyCount + 1, QStringLiteral("?")).join(", ") + ")";
}

void Mark(db::Statement& statement, const Key& key) {
  int position = 1;
  for (const QString& value : key) statement.Bind(position++, value);
  statement.Bind(position, QStringLiteral("Yes"));
  statement.Run();
}

// The table's key columns (the employee number's, then those of the values
// a mark carries, keyCount in all) when it may hold a mark of the periods;
// nothing when it holds none of them, or has not the keys' columns.
std::optional<QStringList> KeyColumnsHoldingPeriods(db::Connection& connection, const QString& table,
                                                    qsizetype keyCount, const QStringList& periods) {
  const QStringList columns = connection.ColumnsOf(table);
  if (columns.size() <= keyCount) return std::nullopt;
  QStringList keyColumns = columns.mid(0, keyCount);
  if (!HoldsMarksOfPeriods(connection, table, keyColumns, periods)) return std::nullopt;
  return keyColumns;
}

// For each key, whether the table holds a mark of it, compared as the
// table compares its key columns.
std::vector<bool> HeldKeys(db::Connection& connection, const QString& table, const QStringList& keyColumns,
                           const std::vector<Key>& keys) {
  std::vector<bool> held(keys.size(), false);
  FillWanted(connection, keys, keyColumns.size());
  connection.ReadNative(HeldPlaces(table, keyColumns),
                        [&held](const db::RowView& row) { held[row.Value(0).toLongLong() - 1] = true; });
  connection.ExecuteNative("DROP TABLE " + kWanted);
  return held;
}

// For each key, whether the table holds a mark of it, compared as the
// table compares its columns.
std::vector<bool> HeldInTable(db::Connection& connection, const QString& table, const std::vector<Key>& keys) {
  if (keys.empty()) return {};
  QSet<QString> periods;
  for (const Key& key : keys) periods.insert(key.value(1));
  const std::optional<QStringList> keyColumns =
      KeyColumnsHoldingPeriods(connection, table, keys.front().size(), periods.values());
  if (!keyColumns) return std::vector<bool>(keys.size(), false);
  return HeldKeys(connection, table, *keyColumns, keys);
}

}  // namespace

std::vector<bool> Held(db::Connection& connection, const QString& table, const std::vector<Key>& keys) {
  std::vector<bool> held = HeldInTable(connection, table, keys);
  QSet<Key> seen;
  seen.reserve(static_cast<qsizetype>(keys.size()));
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!held[i] && seen.contains(keys[i]))
      held[i] = true;
    else
      seen.insert(keys[i]);
  return held;
}

void AddMissing(db::Connection& connection, const QString& table, const QStringList& values,
                const QStringList& employees) {
  if (employees.isEmpty()) return;
  // Every key carries the same values: the keys are made and looked for
  // only when the table holds marks of their period.
  std::vector<bool> held(static_cast<std::size_t>(employees.size()), false);
  if (const std::optional<QStringList> keyColumns =
          KeyColumnsHoldingPeriods(connection, table, values.size() + 1, {values.value(0)})) {
    std::vector<Key> keys;
    keys.reserve(employees.size());
    for (const QString& employeeNo : employees) keys.push_back(Key{employeeNo} + values);
    held = HeldKeys(connection, table, *keyColumns, keys);
  }
  // An employee repeated is a key repeated.
  QSet<QString> seen;
  seen.reserve(employees.size());
  QStringList missing;
  for (qsizetype i = 0; i < employees.size(); ++i) {
    if (held[static_cast<std::size_t>(i)]) continue;
    const qsizetype before = seen.size();
    seen.insert(employees[i]);
    if (seen.size() != before) missing << employees[i];
  }
  InsertMarks(connection, table, values, missing);
}

std::size_t AddEach(db::Connection& connection, const QString& table, const std::vector<Key>& keys,
                    std::optional<db::DbError>& failure) {
  const std::vector<bool> held = Held(connection, table, keys);
  std::unique_ptr<db::Statement> insert;  // prepared at the first mark written
  std::size_t standing = 0;
  for (; standing < keys.size(); ++standing) {
    if (held[standing]) continue;
    try {
      if (!insert) insert = connection.Prepare(MarkStatement(table, keys[standing].size()));
      Mark(*insert, keys[standing]);
    } catch (const db::DbError& error) {
      failure = error;
      break;
    }
  }
  return standing;
}

}  // namespace MarkTable

#pragma once

#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

namespace demo {

// Inserts rows into one table through one prepared statement; values go in
// the order of the columns named at construction.
class RowWriter {
 public:
  RowWriter(db::Connection& connection, const QString& table, const QStringList& columns);

  void Insert(std::initializer_list<QVariant> values);
  void Insert(const QVariantList& values);
  qint64 Count() const { return count_; }

 private:
  template <typename Iterator>
  void Bind(Iterator first, Iterator last, qsizetype count);

  std::unique_ptr<db::Statement> statement_;
  qsizetype columnCount_;
  qint64 count_ = 0;
};

using NamedValues = std::vector<std::pair<QString, QVariant>>;

// Inserts rows given as column names with their values. The first row fixes
// the columns; every later row must name the same columns in the same order.
class NamedRowWriter {
 public:
  NamedRowWriter(db::Connection& connection, const QString& table) : connection_(connection), table_(table) {}

  void Insert(const NamedValues& row);

 private:
  db::Connection& connection_;
  QString table_;
  QStringList columns_;
  std::unique_ptr<RowWriter> writer_;
};

}  // namespace demo

/*
 * Builds one prepared INSERT per table and binds each row's values to it in column order.
 * NamedRowWriter builds its RowWriter only on the first row, whose names become the column list.
 */
#include "RowWriter.h"

#include <stdexcept>

namespace demo {
namespace {

// Doubles any embedded quote before wrapping the name in quotes, so a"b becomes "a""b" and stays a
// single identifier.
QString Quoted(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

}  // namespace

RowWriter::RowWriter(db::Connection& connection, const QString& table, const QStringList& columns)
    : columnCount_(columns.size()) {
  QStringList names;
  QStringList marks;
  for (const QString& column : columns) {
    names << Quoted(column);
    marks << "?";
  }
  statement_ = connection.Prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(Quoted(table), names.join(", "), marks.join(", ")));
}

void RowWriter::Insert(std::initializer_list<QVariant> values) {
  Bind(values.begin(), values.end(), static_cast<qsizetype>(values.size()));
}

void RowWriter::Insert(const QVariantList& values) { Bind(values.begin(), values.end(), values.size()); }

template <typename Iterator>
void RowWriter::Bind(Iterator first, Iterator last, qsizetype count) {
  // A count mismatch throws before any value is bound; count_ grows only after Run returns, so it
  // counts rows that ran.
  if (count != columnCount_) throw std::logic_error("row does not match its columns");
  int position = 1;
  for (Iterator value = first; value != last; ++value) statement_->Bind(position++, *value);
  statement_->Run();
  ++count_;
}

void NamedRowWriter::Insert(const NamedValues& row) {
  QStringList names;
  QVariantList values;
  names.reserve(static_cast<qsizetype>(row.size()));
  values.reserve(static_cast<qsizetype>(row.size()));
  for (const auto& [name, value] : row) {
    names << name;
    values << value;
  }
  if (!writer_) {
    columns_ = names;
    writer_ = std::make_unique<RowWriter>(connection_, table_, columns_);
  } else if (names != columns_) {
    throw std::logic_error("row names other columns than the first row of its table");
  }
  writer_->Insert(values);
}

}  // namespace demo

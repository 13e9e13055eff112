#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/db/RowView.h"

namespace db {

// The rows of a query kept column by column, for readers that hold many rows
// for as long as they work (a report laying out its pages): a value costs
// what its kind needs rather than a QVariant and a row of its own. A column
// whose values are all of one kind keeps numbers and Yes/No as eight bytes
// and dates as themselves; texts are kept once per distinct text of the
// column, as the same few (descriptions, codes, the payslip number of every
// line of a slip) come back on row after row; a column of texts nearly all
// different keeps each as it comes. A column of mixed kinds keeps
// its values as they are. Each value reads back as the recordset of the same
// query holds it.
class ColumnRows {
 public:
  explicit ColumnRows(std::vector<Recordset::Column> columns);

  // Adds a row, each value given by valueOf(column), in column order.
  template <typename ValueOf>
  void AddRow(ValueOf valueOf) {
    for (size_t column = 0; column < values_.size(); ++column) values_[column].Add(valueOf(static_cast<int>(column)));
    ++rowCount_;
  }
  // Adds the statement's current row: a plain text is found among the
  // column's texts by its stored bytes, and read only when it is new.
  void AddRow(const RowView& row);
  // Lets go of what only adding rows needs.
  void Finish();

  int RowCount() const { return rowCount_; }
  const std::vector<Recordset::Column>& Columns() const { return columns_; }
  QVariant Value(int row, int column) const { return values_[static_cast<size_t>(column)].At(row); }
  // Whether every value of the column is Null or a whole number (as an
  // integer, not a double).
  bool WholeNumbers(int column) const { return values_[static_cast<size_t>(column)].WholeNumbers(); }
  Recordset::Row RowAt(int row) const;

 private:
  class Values {
   public:
    void Add(const QVariant& value);
    void Add(const RowView& row, int column);
    QVariant At(int row) const;
    bool WholeNumbers() const { return kind_ == Kind::Null || (kind_ == Kind::Number && typeId_ == QMetaType::LongLong); }
    void Finish();

   private:
    enum class Kind { Null, Text, Number, Date, Mixed };
    static Kind KindOf(const QVariant& value);
    void Become(Kind kind, int typeId);
    void Store(const QVariant& value);
    quint32 CodeOf(const QString& text);

    // The texts a column keeps before it may stop looking for those seen
    // before: when three in four of its rows gave a new one.
    static constexpr size_t kSharingTried = 1024;

    Kind kind_ = Kind::Null;  // of every value that is not Null so far
    int typeId_ = QMetaType::UnknownType;
    bool sharing_ = true;  // Text: a text stored as before is found and kept once
    std::vector<bool> nulls_;  // per row, but in a column of mixed kinds
    // Text: per row the index of its text, each distinct text kept once
    // while the column shares them.
    std::vector<quint32> codes_;
    std::vector<QString> texts_;
    QHash<QString, quint32> textCodes_;  // while rows are added
    QHash<QByteArray, quint32> storedCodes_;  // the same, by the texts' stored bytes, while rows are added
    std::vector<quint64> numbers_;       // Number: per row a whole number, a double or a Yes/No, as bits
    std::vector<QDateTime> dates_;       // Date
    std::vector<QVariant> mixed_;        // Mixed
  };

  std::vector<Recordset::Column> columns_;
  std::vector<Values> values_;
  int rowCount_ = 0;
};

}  // namespace db

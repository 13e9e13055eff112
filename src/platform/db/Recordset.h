#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

// A client-side record set: every row is read when it is opened, so it can
// be walked, counted and re-read after the statement is gone. A Null value
// is an invalid QVariant (IsNull).
class Recordset {
 public:
  struct Column {
    QString name;         // the output name, as the statement spells it
    QString originTable;  // the table the value comes from, "" for an expression
    QString originColumn;
  };
  using Row = std::vector<QVariant>;

  Recordset() = default;
  Recordset(std::vector<Column> columns, std::vector<Row> rows);

  bool IsOpen() const { return open_; }
  void Close();

  bool Eof() const { return position_ >= RecordCount() || RecordCount() == 0; }
  bool Bof() const { return position_ < 0 || RecordCount() == 0; }
  void MoveFirst() { position_ = 0; }
  void MoveNext();
  void MovePrevious();
  void MoveLast() { position_ = RecordCount() - 1; }
  int AbsolutePosition() const { return position_; }
  int RecordCount() const { return static_cast<int>(rows_.size()); }

  int FieldCount() const { return static_cast<int>(columns_.size()); }
  const Column& FieldInfo(int index) const;
  QString FieldName(int index) const { return FieldInfo(index).name; }
  // Index of a column by name, case-insensitive as Jet names are; -1 if none.
  // A name is taken as it is written (a literal needs no QString made of it).
  int FieldIndex(QAnyStringView name) const;

  // The current row's value. Throws DbError for an unknown column or when
  // there is no current row.
  QVariant Fields(QAnyStringView name) const;
  QVariant Fields(int index) const;

  const std::vector<Column>& Columns() const { return columns_; }
  const std::vector<Row>& Rows() const { return rows_; }

  static bool IsNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

 private:
  const Row& CurrentRow() const;

  bool open_ = false;
  std::vector<Column> columns_;
  std::vector<Row> rows_;
  int position_ = 0;
  // The names asked for and found, as they were written (also in UTF-8, for
  // names written as literals), with their columns; and where the next
  // search of them starts. Readers ask for the same few names in the same
  // order row after row, so a name is most often the one after the last
  // found.
  struct Named {
    QString name;
    QByteArray utf8;
    int index = -1;

    bool WrittenAs(QAnyStringView written) const;
  };
  mutable std::vector<Named> named_;
  mutable size_t nextNamed_ = 0;
};

}  // namespace db

#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"

namespace db {

Recordset::Recordset(std::vector<Column> columns, std::vector<Row> rows)
    : open_(true), columns_(std::move(columns)), rows_(std::move(rows)) {}

void Recordset::Close() {
  open_ = false;
  columns_.clear();
  rows_.clear();
  position_ = 0;
}

void Recordset::MoveNext() {
  if (position_ < RecordCount()) ++position_;
}

void Recordset::MovePrevious() {
  if (position_ >= 0) --position_;
}

const Recordset::Column& Recordset::FieldInfo(int index) const {
  if (index < 0 || index >= FieldCount())
    throw DbError(QString("Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
                      .arg(index));
  return columns_[static_cast<size_t>(index)];
}

int Recordset::FieldIndex(const QString& name) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (columns_[static_cast<size_t>(i)].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

const Recordset::Row& Recordset::CurrentRow() const {
  if (Eof() || Bof())
    throw DbError("Either BOF or EOF is True, or the current record has been deleted. "
                  "Requested operation requires a current record.");
  return rows_[static_cast<size_t>(position_)];
}

QVariant Recordset::Fields(const QString& name) const {
  const int index = FieldIndex(name);
  if (index < 0)
    throw DbError(QString("Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
                      .arg(name));
  return CurrentRow()[static_cast<size_t>(index)];
}

QVariant Recordset::Fields(int index) const {
  FieldInfo(index);
  return CurrentRow()[static_cast<size_t>(index)];
}

}  // namespace db

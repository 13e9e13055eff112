/*
 * Holds every column and row in memory, with a cursor that runs from −1 (before the first row) to
 * RecordCount (past the last). Fields reads the current row by index or by name. A name is looked
 * up first among the names already found, as they were written, and then by a case-insensitive
 * scan of the columns. Close empties everything, this cache of names included.
 */
#include "platform/db/Recordset.h"

#include <QByteArrayView>
#include <QStringView>
#include <algorithm>
#include <type_traits>

#include "platform/db/DbError.h"

namespace db {

Recordset::Recordset(std::vector<Column> columns, std::vector<Row> rows)
    : open_(true), columns_(std::move(columns)), rows_(std::move(rows)) {}

void Recordset::Close() {
  open_ = false;
  columns_.clear();
  rows_.clear();
  position_ = 0;
  named_.clear();
  nextNamed_ = 0;
}

void Recordset::MoveNext() {
  // Stops at RecordCount, where Eof is true.
  if (position_ < RecordCount()) ++position_;
}

void Recordset::MovePrevious() {
  // Stops at −1, where Bof is true.
  if (position_ >= 0) --position_;
}

const Recordset::Column& Recordset::FieldInfo(int index) const {
  if (index < 0 || index >= FieldCount())
    throw DbError(QString("Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
                      .arg(index));
  return columns_[static_cast<size_t>(index)];
}

namespace {

// Enough for every column a reader names; past it a name is looked for
// among the columns each time.
constexpr size_t kNamesKept = 64;

}  // namespace

// Written the same way: the same UTF-16 text, or the same bytes of a
// literal (a name written otherwise is looked for among the columns).
bool Recordset::Named::WrittenAs(QAnyStringView written) const {
  return written.visit([this](auto view) {
    if constexpr (std::is_same_v<decltype(view), QStringView>)
      return QStringView(name) == view;
    else
      return QByteArrayView(utf8) == QByteArrayView(view.data(), view.size());
  });
}

int Recordset::FieldIndex(QAnyStringView name) const {
  const size_t known = named_.size();
  for (size_t step = 0; step < known; ++step) {
    // The search starts at nextNamed_ and wraps around: with 3 names kept and nextNamed_ at 2, it
    // looks at 2, then 0, then 1.
    const size_t at = nextNamed_ + step < known ? nextNamed_ + step : nextNamed_ + step - known;
    if (!named_[at].WrittenAs(name)) continue;
    // The next search starts just after this hit, so names asked for in the same order on every
    // row are found on the first step.
    nextNamed_ = at + 1 < known ? at + 1 : 0;
    return named_[at].index;
  }
  for (int i = 0; i < FieldCount(); ++i) {
    // The cache matches only exact spelling, so "id" and "ID" become two entries for the same
    // column.
    if (QAnyStringView::compare(columns_[static_cast<size_t>(i)].name, name, Qt::CaseInsensitive) != 0) continue;
    QString written = name.toString();
    const bool kept = std::any_of(named_.cbegin(), named_.cend(),
                                  [&written](const Named& named) { return named.name == written; });
    // A name already kept is not added again. Once kNamesKept names are kept, a new name is found
    // by this scan on every call.
    if (!kept && known < kNamesKept) {
      QByteArray utf8 = written.toUtf8();
      named_.push_back({std::move(written), std::move(utf8), i});
    }
    return i;
  }
  // No column has this name; Fields turns −1 into a DbError.
  return -1;
}

const Recordset::Row& Recordset::CurrentRow() const {
  if (Eof() || Bof())
    throw DbError("Either BOF or EOF is True, or the current record has been deleted. "
                  "Requested operation requires a current record.");
  return rows_[static_cast<size_t>(position_)];
}

QVariant Recordset::Fields(QAnyStringView name) const {
  const int index = FieldIndex(name);
  if (index < 0)
    throw DbError(QString("Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
                      .arg(name.toString()));
  return CurrentRow()[static_cast<size_t>(index)];
}

QVariant Recordset::Fields(int index) const {
  // Called only to check the range, so a bad index throws before any row is read.
  FieldInfo(index);
  return CurrentRow()[static_cast<size_t>(index)];
}

}  // namespace db

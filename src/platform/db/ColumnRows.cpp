#include "platform/db/ColumnRows.h"

#include <bit>

namespace db {

ColumnRows::ColumnRows(std::vector<Recordset::Column> columns) : columns_(std::move(columns)), values_(columns_.size()) {}

void ColumnRows::Finish() {
  for (Values& values : values_) values.Finish();
}

void ColumnRows::AddRow(const RowView& row) {
  for (size_t column = 0; column < values_.size(); ++column) values_[column].Add(row, static_cast<int>(column));
  ++rowCount_;
}

Recordset::Row ColumnRows::RowAt(int row) const {
  Recordset::Row values;
  values.reserve(values_.size());
  for (const Values& column : values_) values.push_back(column.At(row));
  return values;
}

ColumnRows::Values::Kind ColumnRows::Values::KindOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString: return Kind::Text;
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool: return Kind::Number;
    case QMetaType::QDateTime: return Kind::Date;
    default: return Kind::Mixed;
  }
}

void ColumnRows::Values::Add(const QVariant& value) {
  if (kind_ == Kind::Mixed) {
    mixed_.push_back(value);
    return;
  }
  if (value.isValid()) {
    const Kind kind = KindOf(value);
    if (kind_ == Kind::Null) {
      Become(kind, value.typeId());
    } else if (kind != kind_ || value.typeId() != typeId_) {
      Become(Kind::Mixed, QMetaType::UnknownType);
    }
    if (kind_ == Kind::Mixed) {
      mixed_.push_back(value);
      return;
    }
  }
  Store(value);
}

// A report's columns repeat a few texts over many rows (an employee's name
// on each of his payslips): a text stored as before is found by its bytes,
// without reading it into a value of its own. A number of a column of
// numbers of its kind is kept as it is read. Anything else is read as its
// value is.
void ColumnRows::Values::Add(const RowView& row, int column) {
  if (kind_ == Kind::Number && typeId_ != QMetaType::Bool) {
    std::optional<quint64> bits;
    if (typeId_ == QMetaType::Double) {
      if (const std::optional<double> real = row.Real(column)) bits = std::bit_cast<quint64>(*real);
    } else if (const std::optional<qint64> integer = row.Integer(column)) {
      bits = static_cast<quint64>(*integer);
    }
    if (bits) {
      nulls_.push_back(false);
      numbers_.push_back(*bits);
      return;
    }
  }
  if (kind_ == Kind::Text || kind_ == Kind::Null) {
    if (const std::optional<QByteArrayView> stored = row.PlainText(column)) {
      if (sharing_) {
        const auto known = storedCodes_.constFind(QByteArray::fromRawData(stored->data(), stored->size()));
        if (known != storedCodes_.cend()) {
          nulls_.push_back(false);
          codes_.push_back(*known);
          return;
        }
      }
      const QString text = QString::fromUtf8(*stored);
      if (kind_ == Kind::Null) Become(Kind::Text, QMetaType::QString);
      nulls_.push_back(false);
      codes_.push_back(CodeOf(text));
      if (sharing_) storedCodes_.insert(stored->toByteArray(), codes_.back());
      return;
    }
  }
  Add(row.Value(column));
}

// Takes up the kind of the first value that is not Null, the rows before it
// being Null; or, at a value of another kind, keeps every value as it is.
void ColumnRows::Values::Become(Kind kind, int typeId) {
  const size_t rows = nulls_.size();
  if (kind == Kind::Mixed) {
    mixed_.reserve(rows + 1);
    for (size_t row = 0; row < rows; ++row) mixed_.push_back(At(static_cast<int>(row)));
    nulls_ = {};
    codes_ = {};
    texts_ = {};
    textCodes_ = {};
    storedCodes_ = {};
    numbers_ = {};
    dates_ = {};
  } else if (kind == Kind::Text) {
    codes_.resize(rows);
  } else if (kind == Kind::Number) {
    numbers_.resize(rows);
  } else if (kind == Kind::Date) {
    dates_.resize(rows);
  }
  kind_ = kind;
  typeId_ = typeId;
}

void ColumnRows::Values::Store(const QVariant& value) {
  const bool null = !value.isValid();
  nulls_.push_back(null);
  switch (kind_) {
    case Kind::Text: {
      codes_.push_back(null ? 0 : CodeOf(*static_cast<const QString*>(value.constData())));
      break;
    }
    case Kind::Number: {
      quint64 bits = 0;
      if (!null && typeId_ == QMetaType::Double) bits = std::bit_cast<quint64>(value.toDouble());
      if (!null && typeId_ == QMetaType::LongLong) bits = static_cast<quint64>(value.toLongLong());
      if (!null && typeId_ == QMetaType::Bool) bits = value.toBool() ? 1 : 0;
      numbers_.push_back(bits);
      break;
    }
    case Kind::Date: dates_.push_back(null ? QDateTime() : value.toDateTime()); break;
    case Kind::Null:
    case Kind::Mixed: break;
  }
}

// The text's place among the column's texts, each kept once while the
// column repeats its texts. A column whose texts are nearly all new (a
// payslip number on every row) keeps each as it comes, unsought: its texts
// would be looked for in vain row after row.
quint32 ColumnRows::Values::CodeOf(const QString& text) {
  if (sharing_) {
    const auto known = textCodes_.constFind(text);
    if (known != textCodes_.cend()) return *known;
  }
  const auto code = static_cast<quint32>(texts_.size());
  texts_.push_back(text);
  if (!sharing_) return code;
  textCodes_.insert(text, code);
  if (texts_.size() >= kSharingTried && texts_.size() * 4 > nulls_.size() * 3) {
    sharing_ = false;
    textCodes_ = {};
    storedCodes_ = {};
  }
  return code;
}

QVariant ColumnRows::Values::At(int row) const {
  const auto index = static_cast<size_t>(row);
  if (kind_ == Kind::Mixed) return mixed_[index];
  if (nulls_[index]) return QVariant();
  switch (kind_) {
    case Kind::Text: return QVariant(texts_[codes_[index]]);
    case Kind::Number:
      if (typeId_ == QMetaType::Double) return QVariant(std::bit_cast<double>(numbers_[index]));
      if (typeId_ == QMetaType::Bool) return QVariant(numbers_[index] != 0);
      return QVariant(static_cast<qlonglong>(numbers_[index]));
    case Kind::Date: return QVariant(dates_[index]);
    case Kind::Null:
    case Kind::Mixed: break;
  }
  return QVariant();
}

void ColumnRows::Values::Finish() {
  textCodes_ = {};
  storedCodes_ = {};
  nulls_.shrink_to_fit();
  codes_.shrink_to_fit();
  texts_.shrink_to_fit();
  numbers_.shrink_to_fit();
  dates_.shrink_to_fit();
  mixed_.shrink_to_fit();
}

}  // namespace db

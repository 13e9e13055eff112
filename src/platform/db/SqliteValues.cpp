#include "platform/db/SqliteValues.h"

#include <sqlite3.h>

#include <QDateTime>
#include <array>

namespace db {
namespace {

QString Text(const unsigned char* text, int bytes) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text), bytes);
}

QVariant AsDate(const QString& text) {
  QDateTime moment = QDateTime::fromString(text, kStoredDateFormat);
  if (!moment.isValid()) moment = QDateTime(QDate::fromString(text, "yyyy-MM-dd"), QTime(0, 0));
  return moment.isValid() ? QVariant(moment) : QVariant(text);
}

// A report reads the same few dates (the month's pay dates) thousands of
// times, and reading one through QDateTime is costly (the time zone is
// consulted each time), so the last dates read are kept by their stored text.
class RecentDates {
 public:
  QVariant Read(const unsigned char* text, int bytes) {
    const QByteArray stored = QByteArray::fromRawData(reinterpret_cast<const char*>(text), bytes);
    for (const Entry& entry : entries_)
      if (entry.text == stored) return entry.value;
    Entry& slot = entries_[next_];
    next_ = (next_ + 1) % kSize;
    slot.text = QByteArray(stored.constData(), stored.size());
    slot.value = AsDate(Text(text, bytes));
    return slot.value;
  }

 private:
  static constexpr size_t kSize = 16;
  struct Entry {
    QByteArray text;
    QVariant value;
  };
  std::array<Entry, kSize> entries_;
  size_t next_ = 0;
};

QVariant StoredDate(const unsigned char* text, int bytes) {
  thread_local RecentDates recent;
  return recent.Read(text, bytes);
}

}  // namespace

// Asked for every text value that readers take, so it reads the declared type
// in place rather than through an upper-case copy.
bool IsDateType(const char* declaredType) {
  if (!declaredType) return false;
  const QByteArrayView type(declaredType);
  for (qsizetype at = 0; at + 4 <= type.size(); ++at) {
    const QByteArrayView word = type.sliced(at, 4);
    if (word.compare("DATE", Qt::CaseInsensitive) == 0 || word.compare("TIME", Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

QVariant ArgumentValue(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(value));
    case SQLITE_NULL: return QVariant();
    default: return QVariant(Text(sqlite3_value_text(value), sqlite3_value_bytes(value)));
  }
}

Declared DeclaredKind(const char* decltype_) {
  if (!decltype_) return Declared::Plain;
  if (IsDateType(decltype_)) return Declared::Date;
  const QByteArray type = QByteArray(decltype_).toUpper();
  if (type == "YESNO" || type == "BIT" || type == "BOOLEAN" || type == "LOGICAL") return Declared::YesNo;
  return Declared::Plain;
}

// The column is asked for once: each question to the statement takes the
// connection's lock, and a row is read a value at a time.
QVariant ColumnValue(sqlite3_stmt* stmt, int index, Declared kind) {
  sqlite3_value* const value = sqlite3_column_value(stmt, index);
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_NULL) return QVariant();
  switch (kind) {
    case Declared::Date:
      if (type == SQLITE_TEXT) return StoredDate(sqlite3_value_text(value), sqlite3_value_bytes(value));
      break;
    case Declared::YesNo:
      if (type == SQLITE_INTEGER) return QVariant(sqlite3_value_int64(value) != 0);
      break;
    case Declared::Plain: break;
  }
  return ArgumentValue(value);
}

QVariant StoredForm(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QVariant();
  switch (value.typeId()) {
    case QMetaType::Bool: return QVariant(value.toBool() ? -1 : 0);
    case QMetaType::QDate: return QVariant(QDateTime(value.toDate(), QTime(0, 0)).toString(kStoredDateFormat));
    case QMetaType::QDateTime: return QVariant(value.toDateTime().toString(kStoredDateFormat));
    default: return value;
  }
}

void BindValue(sqlite3_stmt* stmt, int position, const QVariant& value) {
  const QVariant stored = StoredForm(value);
  if (!stored.isValid()) {
    sqlite3_bind_null(stmt, position);
    return;
  }
  switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: sqlite3_bind_int64(stmt, position, stored.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(stmt, position, stored.toDouble()); break;
    default: {
      const QByteArray text = stored.toString().toUtf8();
      sqlite3_bind_text(stmt, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace db

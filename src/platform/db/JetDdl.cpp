// Jet's CREATE TABLE and ALTER TABLE ... ADD in the engine's terms.
#include "platform/db/JetTranslation.h"

namespace db::jet {
namespace {

enum class TypeKind { Plain, Counter, YesNo };

struct ColumnType {
  const char* engine;  // unused for a counter, whose type depends on the table
  TypeKind kind;
  const char* jet;  // Jet's names for it, separated by blanks
};

// Text compares without regard to case, as in Jet; dates and Yes/No keep a
// declared type that the value conversions recognise; a Yes/No column is
// never Null in Jet, so it starts as 0 (False).
constexpr ColumnType kColumnTypes[] = {
    {"TEXT COLLATE NOCASE", TypeKind::Plain,
     "TEXT VARCHAR CHAR CHARACTER STRING ALPHANUMERIC NCHAR NVARCHAR NTEXT MEMO LONGTEXT LONGCHAR NOTE"},
    {"", TypeKind::Counter, "AUTOINCREMENT COUNTER IDENTITY"},
    {"YESNO", TypeKind::YesNo, "YESNO BIT LOGICAL LOGICAL1 BOOLEAN"},
    {"DATETIME", TypeKind::Plain, "DATETIME DATE TIME TIMESTAMP"},
    {"CURRENCY", TypeKind::Plain, "CURRENCY MONEY"},
    {"NUMERIC", TypeKind::Plain, "DECIMAL NUMERIC DEC"},
    {"REAL", TypeKind::Plain, "DOUBLE FLOAT FLOAT8 IEEEDOUBLE NUMBER REAL SINGLE FLOAT4 IEEESINGLE"},
    {"INTEGER", TypeKind::Plain, "LONG INT INTEGER INTEGER4 SHORT SMALLINT INTEGER2 BYTE TINYINT INTEGER1"},
    {"BLOB", TypeKind::Plain, "BINARY VARBINARY LONGBINARY OLEOBJECT IMAGE GENERAL"},
};

const ColumnType* FindColumnType(const Item& item) {
  if (item.group || item.token.kind != TokenKind::Word) return nullptr;
  for (const ColumnType& type : kColumnTypes)
    if (QString::fromLatin1(type.jet).split(' ').contains(item.token.text, Qt::CaseInsensitive)) return &type;
  return nullptr;
}

bool IsTableConstraint(const Item& item) {
  for (const char* word : {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"})
    if (item.IsWord(word)) return true;
  return false;
}

bool ContainsWord(const Items& items, size_t from, size_t to, const char* word) {
  for (size_t i = from; i < to; ++i)
    if (items[i].IsWord(word)) return true;
  return false;
}

}  // namespace

// One column: its name, its type in the engine's terms, and whatever
// follows (NOT NULL, DEFAULT ...). A text size is dropped: the engine keeps
// text of any length. A counter becomes the table's rowid where the table
// has no other key; elsewhere it is a plain integer.
QString Translation::ColumnDefinition(const Items& items, size_t from, size_t to, bool counterIsKey) {
  const Item& name = items[from];
  QString out = name.group ? Group(name) : QuotedName(NameOf(name.token));
  const ColumnType* type = from + 1 < to ? FindColumnType(items[from + 1]) : nullptr;
  if (!type) return out + Walk(Cursor(items, from + 1, to));
  size_t rest = from + 2;
  if (rest < to && items[rest].group) ++rest;
  const QString typeLead = items[from + 1].token.leading;
  switch (type->kind) {
    case TypeKind::Counter: out += typeLead + (counterIsKey ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER"); break;
    case TypeKind::YesNo:
      out += typeLead + type->engine + (ContainsWord(items, rest, to, "DEFAULT") ? "" : " DEFAULT 0");
      break;
    case TypeKind::Plain: out += typeLead + type->engine; break;
  }
  return out + Walk(Cursor(items, rest, to));
}

// ALTER TABLE T ADD [COLUMN] a TEXT(50), b INTEGER: the engine adds one
// column per statement.
QString Translation::AlterTable(const Items& items) {
  const size_t end = items.size();
  if (end < 5 || !items[3].IsWord("ADD")) return Walk(Cursor(items));
  const size_t first = items[4].IsWord("COLUMN") ? 5 : 4;
  if (first >= end || items[first].IsWord("CONSTRAINT")) return Walk(Cursor(items));
  const QString table = Walk(Cursor(items, 2, 3));
  QStringList statements;
  for (const auto& [from, to] : SplitAtCommas(items, first, end)) {
    const QString head = statements.isEmpty() ? Walk(Cursor(items, 0, 2)) : QString("ALTER TABLE");
    statements << head + table + " ADD COLUMN " + ColumnDefinition(items, from, to, false);
  }
  return statements.join("; ");
}

QString Translation::CreateTable(const Items& items) {
  if (items.size() < 4 || !items[3].group) return Walk(Cursor(items));
  const Item& body = items[3];
  const Items& columns = body.inner;
  const auto definitions = SplitAtCommas(columns, 0, columns.size());
  int counters = 0;
  for (const auto& [from, to] : definitions) {
    const ColumnType* type = to > from + 1 ? FindColumnType(columns[from + 1]) : nullptr;
    if (type && type->kind == TypeKind::Counter) ++counters;
  }
  const bool counterIsKey = counters == 1 && !ContainsWord(columns, 0, columns.size(), "PRIMARY");
  QString out = Walk(Cursor(items, 0, 3)) + body.token.leading + "(";
  for (size_t i = 0; i < definitions.size(); ++i) {
    const auto& [from, to] = definitions[i];
    if (i > 0) out += columns[from - 1].token.leading + ",";
    out += IsTableConstraint(columns[from])
               ? Walk(Cursor(columns, from, to))
               : columns[from].token.leading + ColumnDefinition(columns, from, to, counterIsKey);
  }
  return out + body.close.leading + body.close.text + Walk(Cursor(items, 4, items.size()));
}

}  // namespace db::jet

/*
 * Answers three questions about a word by asking whether it is in a fixed set: is it Jet syntax,
 * does the engine reserve it, and does a named Jet function return a number or text. Each set is
 * built once, on the first call of its function, from ASCII literals. Each lookup upper-cases its
 * argument first, so callers may pass any case. A word in no set gives false or Valued::Unknown;
 * Valued::Null is never returned here.
 */
#include "platform/db/JetWords.h"

#include <QSet>

namespace db::jet {
namespace {

// Builds a set from ASCII word literals; a literal listed twice becomes one entry.
QSet<QString> WordSet(std::initializer_list<const char*> words) {
  QSet<QString> set;
  for (const char* word : words) set.insert(QString::fromLatin1(word));
  return set;
}

}  // namespace

bool IsJetKeyword(const QString& word) {
  // Built on the first call only; C++ makes that first build thread-safe. Some words are in both
  // this set and the engine's (SELECT, AND, LEFT), and some only here (XOR, EQV, TRANSFORM).
  static const QSet<QString> kKeywords = WordSet({
      "SELECT",  "DISTINCT",  "DISTINCTROW", "ALL",        "TOP",        "PERCENT", "FROM",   "WHERE",  "GROUP",
      "BY",      "HAVING",    "ORDER",       "ASC",        "DESC",       "UNION",   "AS",     "ON",     "JOIN",
      "INNER",   "LEFT",      "RIGHT",       "OUTER",      "INTO",       "INSERT",  "VALUES", "UPDATE", "SET",
      "DELETE",  "CREATE",    "ALTER",       "DROP",       "TABLE",      "INDEX",   "ADD",    "COLUMN", "CONSTRAINT",
      "PRIMARY", "KEY",       "UNIQUE",      "FOREIGN",    "REFERENCES", "DEFAULT", "CHECK",  "WITH",   "OWNERACCESS",
      "OPTION",  "TRANSFORM", "PIVOT",       "PARAMETERS", "AND",        "OR",      "NOT",    "XOR",    "EQV",
      "IMP",     "MOD",       "IS",          "LIKE",       "BETWEEN",    "IN",
  });
  // Every entry is upper case, so "select" and "Select" both match.
  return kKeywords.contains(word.toUpper());
}

bool IsEngineReserved(const QString& word) {
  static const QSet<QString> kReserved = WordSet({
      "ADD",        "ALL",        "ALTER",       "AND",          "AS",           "AUTOINCREMENT",
      "BETWEEN",    "CASE",       "CAST",        "CHECK",        "COLLATE",      "COMMIT",
      "CONSTRAINT", "CREATE",     "CROSS",       "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
      "DEFAULT",    "DEFERRABLE", "DELETE",      "DISTINCT",     "DROP",         "ELSE",
      "ESCAPE",     "EXCEPT",     "EXISTS",      "FOREIGN",      "FROM",         "FULL",
      "GROUP",      "HAVING",     "IN",          "INDEX",        "INNER",        "INSERT",
      "INTERSECT",  "INTO",       "IS",          "ISNULL",       "JOIN",         "LEFT",
      "LIMIT",      "NATURAL",    "NOT",         "NOTHING",      "NOTNULL",      "NULL",
      "ON",         "OR",         "ORDER",       "OUTER",        "PRIMARY",      "RAISE",
      "REFERENCES", "RETURNING",  "RIGHT",       "SELECT",       "SET",          "TABLE",
      "THEN",       "TO",         "TRANSACTION", "UNION",        "UNIQUE",       "UPDATE",
      "USING",      "VALUES",     "WHEN",        "WHERE",
  });
  // Upper-cased the same way: "group" matches, so a name such as View.Group counts as reserved.
  return kReserved.contains(word.toUpper());
}

Valued FunctionResult(const QString& name) {
  static const QSet<QString> kNumeric = WordSet({
      "ABS",      "ASC",      "AVG",    "CBYTE", "CCUR", "CDBL",  "CINT",     "CLNG",    "COUNT", "CSNG",
      "DATEDIFF", "DATEPART", "DAY",    "FIX",   "HOUR", "INSTR", "INSTRREV", "INT",     "LEN",   "MINUTE",
      "MONTH",    "ROUND",    "SECOND", "SGN",   "SQR",  "SUM",   "VAL",      "WEEKDAY", "YEAR",
      "STORED_AMOUNT", "STORED_SUM", "AMOUNT_SEN",
  });
  static const QSet<QString> kText = WordSet({
      "CHR",
      "CSTR",
      "FORMAT",
      "HEX",
      "LCASE",
      "LEFT",
      "LTRIM",
      "MID",
      "OCT",
      "REPLACE",
      "RIGHT",
      "RTRIM",
      "SPACE",
      "STR",
      "STRCONV",
      "STRING",
      "TRIM",
      "UCASE",
  });
  const QString upper = name.toUpper();
  // Numbers are checked before texts. No word is in both sets today; if one were added to both,
  // this order would make it a number.
  if (kNumeric.contains(upper)) return Valued::Number;
  if (kText.contains(upper)) return Valued::Text;
  // A name in neither set, an empty one included, gives Unknown.
  return Valued::Unknown;
}

}  // namespace db::jet

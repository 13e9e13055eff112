#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {

// Texts as what goes between the parentheses of "x IN (...)": each a string
// literal, joined by ", ". A long list (the thousands of employees ticked on
// a screen) becomes instead a query that reads the texts from one JSON text,
// SELECT value FROM json_each('[...]'), so that the statement stays short
// to translate and to parse. The texts compare with x's collation either way.
QString SqlTextList(const QStringList& texts);

// The texts as a query of one column, value, a row a text, with what its
// marks are bound to: one JSON array read by SELECT value FROM json_each(?),
// one mark however many they are; where a text holds a NUL character, which
// the engine's JSON would end the text at (so that it would find another),
// rows of literals, which carry it whole, and no mark.
struct BoundTextRows {
  QString sql;
  QVariantList values;
};
BoundTextRows TextRows(const QStringList& texts);

}  // namespace db

#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Texts as what goes between the parentheses of "x IN (...)": each a string
// literal, joined by ", ". A long list (the thousands of employees ticked on
// a screen) becomes instead a query that reads the texts from one JSON text,
// SELECT value FROM json_each('[...]'), so that the statement stays short
// to translate and to parse. The texts compare with x's collation either way.
QString SqlTextList(const QStringList& texts);

// The texts as one JSON array, bound to a query that reads them as a table:
// x IN (SELECT value FROM json_each(?)), one mark however many they are.
QString JsonTextList(const QStringList& texts);

}  // namespace db

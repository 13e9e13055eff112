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

}  // namespace db

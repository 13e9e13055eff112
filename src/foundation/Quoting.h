#pragma once

#include <QString>

// Quoting of text for SQL literals written between single quotes.
namespace SystemFunction {

// Doubles every apostrophe of the text in the caller's variable, which keeps
// its blanks, and returns the doubled text without leading and trailing
// blanks. The three names are one operation; callers use one of them each.
QString DoubleApostrophe(QString& text);
QString DoubleApostrophe2(QString& text);
QString DoubleApostrophe3(QString& text);

}  // namespace SystemFunction

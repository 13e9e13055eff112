#pragma once

#include <QString>

// Text put into SQL that the program builds by concatenation.
namespace db {

// The text with every apostrophe doubled, for use between apostrophes.
inline QString SqlText(QString text) { return text.replace('\'', QStringLiteral("''")); }

// The text as a SQL string literal: between apostrophes, each apostrophe doubled.
inline QString SqlLiteral(const QString& text) { return '\'' + SqlText(text) + '\''; }

}  // namespace db

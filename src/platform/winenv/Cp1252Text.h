#pragma once

#include <QByteArray>
#include <QString>

namespace winenv {

// The text as Windows-1252 bytes, one byte per character; a character that
// the code page lacks (a C1 control character included) is written as "?".
QByteArray ToCp1252(const QString& text);

}  // namespace winenv

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace winenv {

// The text as Windows-1252 bytes, one byte per character; a character that
// the code page lacks (a C1 control character included) is written as "?".
QByteArray ToCp1252(const QString& text);
// The same bytes appended to bytes, without a buffer of their own.
void AppendCp1252(QByteArray& bytes, QStringView text);
// Whether Windows-1252 has a byte for the character (a C1 control character
// has none).
bool InCp1252(char32_t character);

}  // namespace winenv

#pragma once

#include <QString>

// A name as a text file of one Windows-1252 byte per character writes it,
// worked out apart from the writers for the checks on the demo company's
// files: its ASCII and Latin-1 letters and blanks, the characters the code
// page lacks left out, with the blanks around them closed up.
inline QString WrittenName(const QString& name) {
  QString kept;
  for (const QChar c : name)
    if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF)) kept += c;
  return kept.simplified();
}

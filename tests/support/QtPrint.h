#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure messages for Qt's texts: GoogleTest finds these printers
// by the types' namespace, the global one.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (qsizetype index = 0; index < texts.size(); ++index) {
    if (index > 0) *out << ", ";
    PrintTo(texts[index], out);
  }
  *out << '}';
}

#pragma once

#include <QString>

// The words the writers' failure messages share.
namespace diskfiles {

// The text as a sentence of a message, ended by a full stop unless it ends
// in one (or in a question or exclamation mark) already, so that the next
// sentence joined to it starts as one.
inline QString Sentence(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed.endsWith('.') || trimmed.endsWith('?') || trimmed.endsWith('!')) return trimmed;
  return trimmed + '.';
}

// What the monthly returns' files store with them, when it was not stored.
inline const QString kNoEmployeeMarked = QStringLiteral("No employee was marked as sent.");

// A monthly return's file refused before anything was done.
inline const QString kNothingWrittenOrMarked =
    QStringLiteral("No file was written and no employee was marked as sent.");

}  // namespace diskfiles

/*
 * Reads the bar-separated parts two at a time and joins each entry's patterns with blanks. It adds
 * the patterns in parentheses unless the description already ends with them, and drops a last part
 * that has no pair.
 */
#include "platform/forms/SaveDialogFilter.h"

namespace forms {

QStringList NameFiltersOf(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList nameFilters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].trimmed().split(';', Qt::SkipEmptyParts).join(' ');
    const QString shown = QStringLiteral("(%1)").arg(patterns);
    nameFilters << (description.endsWith(shown) ? description : QStringLiteral("%1 %2").arg(description, shown));
  }
  return nameFilters;
}

}  // namespace forms

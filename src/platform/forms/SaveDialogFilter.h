#pragma once

#include <QString>
#include <QStringList>

namespace forms {

// A save dialog's filter as the screens write it, descriptions and patterns
// between bars ("Text Files (*.txt)|*.txt|All Files (*.*)|*.*"), as Qt's
// name filters ("Text Files (*.txt)", "All Files (*.*)"). Several patterns
// of one entry are separated by ";" in the first form and by blanks in the
// second.
QStringList NameFiltersOf(const QString& filter);

}  // namespace forms

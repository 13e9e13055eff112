#pragma once

#include <QString>
#include <functional>

namespace forms {

// The text order of sorted lists, combo boxes and list views: by the
// characters' codes, ignoring the case of letters.
int CompareListText(const QString& a, const QString& b);

// Where an entry goes in a sorted list of count entries: after every entry
// that does not sort behind it.
int SortedPlace(int count, const std::function<QString(int)>& textAt, const QString& text);

}  // namespace forms

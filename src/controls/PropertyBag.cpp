/*
 * Stores properties as name and value pairs in write order; a read searches by name, and a write
 * removes any earlier entry of that name first.
 */
#include "controls/PropertyBag.h"

#include <algorithm>

namespace Report {

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&name](const auto& entry) { return entry.first == name; });
  return found == entries_.end() ? defaultValue : found->second;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
  // The old entry goes before the default check, so writing a default drops a stored value; with
  // no default given (an invalid QVariant) every value is kept.
  std::erase_if(entries_, [&name](const auto& entry) { return entry.first == name; });
  if (defaultValue.isValid() && value == defaultValue) return;
  entries_.emplace_back(name, value);
}

QStringList PropertyBag::Names() const {
  QStringList names;
  for (const auto& [name, value] : entries_) names << name;
  return names;
}

}  // namespace Report

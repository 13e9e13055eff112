#pragma once

#include <QString>
#include <span>

namespace pickers {

// Where a picker puts its text: the key that the calling screen sets in the
// picker's Tag, and the writes (and any further action) on that screen.
struct PickerDestination {
  const char* key;
  void (*write)(const QString& text);
};

// Runs the writes of the first destination whose key equals the tag exactly
// (case and blanks count); a tag that equals no key writes nothing.
void WriteToDestination(std::span<const PickerDestination> destinations, const QString& tag, const QString& text);

}  // namespace pickers

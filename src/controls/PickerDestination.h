#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace pickers {

using PickerWrite = std::function<void(const QString& text)>;

// Where a picker puts its text, handed to it by the screens that open it:
// the key such a screen sets in the picker's Tag, and the writes (and any
// further action) on that screen. A screen adds its destinations when it is
// made; a write reaches its screen through the forms collection, so it
// stays good after the screen is unloaded.
class PickerDestinations {
 public:
  // Adds the destination of key, or replaces the one the key had.
  void Add(const QString& key, PickerWrite write);

  // Runs the writes of the destination whose key equals the tag exactly
  // (case and blanks count); a tag that equals no key writes nothing.
  void Write(const QString& tag, const QString& text) const;

 private:
  std::vector<std::pair<QString, PickerWrite>> destinations_;
};

}  // namespace pickers

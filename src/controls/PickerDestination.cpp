/*
 * Keeps picker destinations as key and write pairs in the order they were added, and runs the one
 * whose key matches a tag.
 */
#include "controls/PickerDestination.h"

#include <algorithm>

namespace pickers {

void PickerDestinations::Add(const QString& key, PickerWrite write) {
  // Searching before adding keeps each key once, so adding a key again replaces its write.
  auto known = std::ranges::find(destinations_, key, &std::pair<QString, PickerWrite>::first);
  if (known != destinations_.end())
    known->second = std::move(write);
  else
    destinations_.emplace_back(key, std::move(write));
}

void PickerDestinations::Write(const QString& tag, const QString& text) const {
  auto destination = std::ranges::find(destinations_, tag, &std::pair<QString, PickerWrite>::first);
  if (destination != destinations_.end()) destination->second(text);
}

}  // namespace pickers

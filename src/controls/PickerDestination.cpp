#include "controls/PickerDestination.h"

namespace pickers {

void WriteToDestination(std::span<const PickerDestination> destinations, const QString& tag, const QString& text) {
  for (const PickerDestination& destination : destinations) {
    if (tag == QLatin1StringView(destination.key)) {
      destination.write(text);
      return;
    }
  }
}

}  // namespace pickers

/*
 * Numbers each distinct text from 0 in the order it is first interned. Repeats are found by linear
 * probing in a power-of-two table of slots holding each text's hash and number, which Grow doubles
 * to keep it at most half full.
 */
#include "platform/sheet/TextList.h"

#include <QHashFunctions>
#include <algorithm>

namespace sheet {

quint32 TextList::Intern(const QString& text) {
  if ((texts_.size() + 1) * 2 > slots_.size()) Grow();
  const size_t hash = qHash(text);
  const size_t mask = slots_.size() - 1;
  // A free slot always exists after the check above, so the probe ends.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.number == kNoText) {
      slot = {hash, static_cast<quint32>(texts_.size())};
      texts_.push_back(text);
      return slot.number;
    }
    if (slot.hash == hash && texts_[slot.number] == text) return slot.number;
  }
}

void TextList::Grow() {
  constexpr size_t kFirstSlots = 64;
  std::vector<Slot> grown(std::max(kFirstSlots, slots_.size() * 2));
  const size_t mask = grown.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.number == kNoText) continue;
    size_t i = slot.hash & mask;
    while (grown[i].number != kNoText) i = (i + 1) & mask;
    grown[i] = slot;
  }
  slots_ = std::move(grown);
}

}  // namespace sheet

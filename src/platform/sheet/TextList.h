#pragma once

#include <QString>
#include <limits>
#include <vector>

namespace sheet {

// The distinct texts of a workbook; each text cell keeps only the number of
// its text. A text is numbered when its cell is written, while it is still
// at hand, so that writing the file reads numbers rather than texts.
class TextList {
 public:
  quint32 Intern(const QString& text);
  const QString& Text(quint32 number) const { return texts_[number]; }
  size_t Size() const { return texts_.size(); }

 private:
  // Texts are found by their hash in slots_: open addressing in a table
  // kept at most half full, so that adding a text allocates nothing but for
  // the table's doubling.
  static constexpr quint32 kNoText = std::numeric_limits<quint32>::max();
  struct Slot {
    size_t hash = 0;
    quint32 number = kNoText;
  };
  void Grow();

  std::vector<QString> texts_;
  std::vector<Slot> slots_;
};

}  // namespace sheet

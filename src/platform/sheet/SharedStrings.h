#pragma once

#include <QString>
#include <limits>
#include <vector>

#include "platform/sheet/BiffStream.h"

namespace sheet {

// The workbook's shared string table: every text cell refers to its text by
// number, each distinct text stored once.
class SharedStrings {
 public:
  quint32 Add(const QString& text);
  // Writes the table (SST with its CONTINUE records) and the index into it
  // (EXTSST) at the end of stream.
  void Write(BiffStream& stream) const;

 private:
  // The texts by number, found by their hash in slots_: open addressing in
  // a table kept at most half full, so that a sheet of many texts adds each
  // without allocating but for the table's doubling.
  static constexpr quint32 kNoText = std::numeric_limits<quint32>::max();
  struct Slot {
    size_t hash = 0;
    quint32 number = kNoText;
  };
  void Grow();

  std::vector<QString> texts_;
  std::vector<Slot> slots_;
  quint32 references_ = 0;
};

}  // namespace sheet

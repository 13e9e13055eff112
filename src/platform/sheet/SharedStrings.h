#pragma once

#include <limits>
#include <vector>

#include "platform/sheet/BiffStream.h"
#include "platform/sheet/TextList.h"

namespace sheet {

// The workbook's shared string table: every text cell refers to its text by
// number, each distinct text stored once, numbered in the order the cells
// written first refer to them.
class SharedStrings {
 public:
  explicit SharedStrings(const TextList& texts);
  // The table's number of a text of the workbook's list.
  quint32 Add(quint32 text);
  // Writes the table (SST with its CONTINUE records) and the index into it
  // (EXTSST) at the end of stream.
  void Write(BiffStream& stream) const;

 private:
  static constexpr quint32 kNotYet = std::numeric_limits<quint32>::max();

  const TextList& texts_;
  std::vector<quint32> numbers_;  // by the list's number: the table's, or kNotYet
  std::vector<quint32> order_;    // the list's numbers in the table's order
  quint32 references_ = 0;
};

}  // namespace sheet

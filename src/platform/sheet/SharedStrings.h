#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/sheet/BiffStream.h"

namespace sheet {

// The workbook's shared string table: every text cell refers to its text by
// number, each distinct text stored once.
class SharedStrings {
 public:
  // Room for up to `texts` distinct texts, so that a table of many is not
  // rebuilt as it grows.
  void Reserve(qsizetype texts);
  quint32 Add(const QString& text);
  // Writes the table (SST with its CONTINUE records) and the index into it
  // (EXTSST) at the end of stream.
  void Write(BiffStream& stream) const;

 private:
  QStringList texts_;
  QHash<QString, quint32> numbers_;
  quint32 references_ = 0;
};

}  // namespace sheet

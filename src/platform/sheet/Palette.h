#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

namespace sheet {

// The workbook's 56 colours (indexes 8 to 63). A colour of the standard
// palette keeps its index; any other takes the place of a standard colour
// from the end of the palette, which is then written out.
class Palette {
 public:
  static constexpr quint16 kFirstIndex = 8;
  static constexpr int kSize = 56;

  Palette();
  quint16 IndexOf(quint32 rgb);
  bool Changed() const { return nextReplaced_ != kSize - 1; }
  QByteArray RecordBody() const;

 private:
  std::array<quint32, kSize> colours_;
  int nextReplaced_ = kSize - 1;
};

}  // namespace sheet

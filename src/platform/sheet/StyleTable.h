#pragma once

#include <QMap>
#include <vector>

#include "platform/sheet/BiffStream.h"
#include "platform/sheet/CellStyle.h"
#include "platform/sheet/StyleList.h"

namespace sheet {

// The formatting records of a workbook (fonts, number formats, extended
// formats, the Normal style, the palette) built from its cell styles.
class StyleTable {
 public:
  explicit StyleTable(const StyleList& styles);

  // The extended format a cell of the given style refers to.
  quint16 XfIndex(int style) const { return static_cast<quint16>(kFirstCellXf + style); }
  void Write(BiffStream& stream) const;

 private:
  static constexpr int kFirstCellXf = 16;

  quint16 FontIndex(const Font& font);
  quint16 FormatIndex(const QString& code);
  QByteArray CellXf(const CellStyle& style);

  std::vector<Font> fonts_;
  QMap<QString, quint16> customFormats_;
  std::vector<QByteArray> cellXfs_;
};

}  // namespace sheet

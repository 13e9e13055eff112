#include "platform/sheet/WorksheetStream.h"

#include <cmath>
#include <optional>

#include "platform/sheet/BofRecord.h"
#include "platform/sheet/LittleEndian.h"

namespace sheet {

namespace {

// Rows are written in blocks: the row records of the block, then its cells.
constexpr int kRowsPerBlock = 32;
constexpr quint16 kDefaultRowHeightTwips = 0x00FF;
constexpr int kMaxMergedRangesPerRecord = 1027;
constexpr quint16 kDefaultCellXf = 15;

// The 30-bit RK form of value, when it holds the value exactly: an integer,
// or an integer divided by 100.
std::optional<quint32> RkValue(double value) {
  constexpr double kLimit = 1 << 29;
  if (value == std::floor(value) && value >= -kLimit && value < kLimit)
    return static_cast<quint32>(static_cast<qint32>(value)) << 2 | 0x2;
  const double hundredfold = value * 100;
  if (hundredfold == std::floor(hundredfold) && hundredfold >= -kLimit && hundredfold < kLimit) {
    const qint32 integer = static_cast<qint32>(hundredfold);
    if (integer / 100.0 == value) return static_cast<quint32>(integer) << 2 | 0x3;
  }
  return std::nullopt;
}

// The longest cell record body: where the cell is, its style and a double.
constexpr int kMaxCellBody = 14;

char* StoreCellStart(char* at, int row, int column, quint16 xf) {
  return Store16(Store16(Store16(at, static_cast<quint16>(row)), static_cast<quint16>(column)), xf);
}

// A sheet holds hundreds of thousands of cells: each record is built on the
// stack and copied once into the stream.
void AddCell(BiffStream& stream, int row, int column, const Worksheet::Cell& cell, const StyleTable& styles,
             SharedStrings& strings) {
  char body[kMaxCellBody];
  char* end = StoreCellStart(body, row, column, styles.XfIndex(cell.style));
  if (const auto* text = std::get_if<Worksheet::TextNumber>(&cell.value)) {
    end = Store32(end, strings.Add(text->number));
    stream.Add(BiffRecordType::LabelSst, body, end - body);
    return;
  }
  const double number = std::get<double>(cell.value);
  if (const std::optional<quint32> rk = RkValue(number)) {
    end = Store32(end, *rk);
    stream.Add(BiffRecordType::Rk, body, end - body);
  } else {
    end = StoreDouble(end, number);
    stream.Add(BiffRecordType::Number, body, end - body);
  }
}

void AddRow(BiffStream& stream, int row, const Worksheet::Row& data) {
  char body[16];
  char* end = Store16(body, static_cast<quint16>(row));
  end = Store16(end, static_cast<quint16>(data.cells.empty() ? 0 : data.cells.begin()->first));
  end = Store16(end, static_cast<quint16>(data.cells.empty() ? 0 : data.cells.rbegin()->first + 1));
  end = Store16(end, data.heightPoints ? static_cast<quint16>(std::lround(*data.heightPoints * 20)) : kDefaultRowHeightTwips);
  end = Store16(end, 0);
  end = Store16(end, 0);
  end = Store16(end, data.heightPoints ? 0x0140 : 0x0100);  // 0x40: height set by hand
  end = Store16(end, kDefaultCellXf);
  stream.Add(BiffRecordType::Row, body, end - body);
}

// The stored width counts 1/256 of the default font's digit width and
// includes the cell's padding; the width the spreadsheet program shows does
// not. With the default Arial 10 a digit is 7 pixels and the padding 5;
// a column up to one character wide is 12 pixels to the character.
quint16 StoredColumnWidth(double characters) {
  constexpr double kDigitPixels = 7;
  constexpr double kPaddingPixels = 5;
  constexpr double kNarrowPixelsPerCharacter = 12;
  const double pixels = characters <= 1 ? std::round(characters * kNarrowPixelsPerCharacter)
                                        : std::round(characters * kDigitPixels + kPaddingPixels);
  return static_cast<quint16>(std::lround(pixels * 256 / kDigitPixels));
}

void AddColumnWidths(BiffStream& stream, const Worksheet& sheet) {
  for (const auto& [column, characters] : sheet.ColumnWidths()) {
    QByteArray body;
    Put16(body, static_cast<quint16>(column));
    Put16(body, static_cast<quint16>(column));
    Put16(body, StoredColumnWidth(characters));
    Put16(body, kDefaultCellXf);
    Put16(body, 0);
    Put16(body, 0);
    stream.Add(BiffRecordType::ColumnInfo, body);
  }
}

void AddDimensions(BiffStream& stream, const Worksheet& sheet) {
  int firstRow = 0, lastRowPlusOne = 0, firstColumn = 0, lastColumnPlusOne = 0;
  bool any = false;
  for (const auto& [row, data] : sheet.Rows()) {
    if (data.cells.empty()) continue;
    const int first = data.cells.begin()->first;
    const int last = data.cells.rbegin()->first + 1;
    if (!any) {
      firstRow = row;
      firstColumn = first;
      lastColumnPlusOne = last;
      any = true;
    }
    lastRowPlusOne = row + 1;
    firstColumn = std::min(firstColumn, first);
    lastColumnPlusOne = std::max(lastColumnPlusOne, last);
  }
  QByteArray body;
  Put32(body, static_cast<quint32>(firstRow));
  Put32(body, static_cast<quint32>(lastRowPlusOne));
  Put16(body, static_cast<quint16>(firstColumn));
  Put16(body, static_cast<quint16>(lastColumnPlusOne));
  Put16(body, 0);
  stream.Add(BiffRecordType::Dimensions, body);
}

void AddCellTable(BiffStream& stream, const Worksheet& sheet, const StyleTable& styles, SharedStrings& strings) {
  const auto& rows = sheet.Rows();
  for (auto blockStart = rows.begin(); blockStart != rows.end();) {
    const int blockEndRow = (blockStart->first / kRowsPerBlock + 1) * kRowsPerBlock;
    auto blockEnd = rows.lower_bound(blockEndRow);
    for (auto it = blockStart; it != blockEnd; ++it) AddRow(stream, it->first, it->second);
    for (auto it = blockStart; it != blockEnd; ++it) {
      for (const auto& [column, cell] : it->second.cells) AddCell(stream, it->first, column, cell, styles, strings);
    }
    blockStart = blockEnd;
  }
}

void AddWindow(BiffStream& stream, bool selected) {
  QByteArray body;
  // Grid lines, headings, zeros, automatic grid colour, outline symbols; the
  // selected sheet is also the one shown.
  Put16(body, selected ? 0x06B6 : 0x00B6);
  Put16(body, 0);     // top row
  Put16(body, 0);     // left column
  Put32(body, 0x40);  // grid line colour
  Put16(body, 0);     // page break preview zoom: default
  Put16(body, 0);     // normal view zoom: default
  Put32(body, 0);
  stream.Add(BiffRecordType::Window2, body);
}

void AddMergedCells(BiffStream& stream, const Worksheet& sheet) {
  const auto& ranges = sheet.MergedRanges();
  for (size_t start = 0; start < ranges.size(); start += kMaxMergedRangesPerRecord) {
    const size_t end = std::min(ranges.size(), start + kMaxMergedRangesPerRecord);
    QByteArray body;
    Put16(body, static_cast<quint16>(end - start));
    for (size_t i = start; i < end; ++i) {
      Put16(body, static_cast<quint16>(ranges[i].firstRow));
      Put16(body, static_cast<quint16>(ranges[i].lastRow));
      Put16(body, static_cast<quint16>(ranges[i].firstColumn));
      Put16(body, static_cast<quint16>(ranges[i].lastColumn));
    }
    stream.Add(BiffRecordType::MergedCells, body);
  }
}

// At least the size of the sheet's stream, for a stream that is not copied
// as it grows: a record header and the longest body of each row and cell,
// and room for the records of which a sheet has one or a few.
qsizetype StreamSizeBound(const Worksheet& sheet) {
  constexpr qsizetype kRecordHeader = 4;
  constexpr qsizetype kRowRecord = kRecordHeader + 16;
  constexpr qsizetype kCellRecord = kRecordHeader + kMaxCellBody;
  constexpr qsizetype kColumnRecord = kRecordHeader + 12;
  constexpr qsizetype kMergedRange = 8;
  constexpr qsizetype kFewRecords = 256;
  qsizetype size = kFewRecords + static_cast<qsizetype>(sheet.ColumnWidths().size()) * kColumnRecord;
  for (const auto& [row, data] : sheet.Rows()) size += kRowRecord + static_cast<qsizetype>(data.cells.size()) * kCellRecord;
  const auto merged = static_cast<qsizetype>(sheet.MergedRanges().size());
  return size + merged * kMergedRange + (merged / kMaxMergedRangesPerRecord + 1) * (kRecordHeader + 2);
}

}  // namespace

QByteArray BuildWorksheetStream(const Worksheet& sheet, bool selected, const StyleTable& styles, SharedStrings& strings) {
  BiffStream stream;
  stream.Reserve(StreamSizeBound(sheet));
  stream.Add(BiffRecordType::Bof, BofBody(SubstreamKind::Worksheet));
  AddColumnWidths(stream, sheet);
  AddDimensions(stream, sheet);
  AddCellTable(stream, sheet, styles, strings);
  AddWindow(stream, selected);
  AddMergedCells(stream, sheet);
  stream.Add(BiffRecordType::Eof, {});
  return stream.Bytes();
}

}  // namespace sheet

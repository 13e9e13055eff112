#pragma once

#include <QtGlobal>

namespace sheet {

// The record types of the workbook stream that this writer emits.
enum class BiffRecordType : quint16 {
  Eof = 0x000A,
  DateMode = 0x0022,
  Continue = 0x003C,
  Window1 = 0x003D,
  CodePage = 0x0042,
  ColumnInfo = 0x007D,
  BoundSheet = 0x0085,
  Palette = 0x0092,
  Font = 0x0031,
  Xf = 0x00E0,
  MergedCells = 0x00E5,
  Sst = 0x00FC,
  LabelSst = 0x00FD,
  ExtSst = 0x00FF,
  Dimensions = 0x0200,
  Number = 0x0203,
  Row = 0x0208,
  Window2 = 0x023E,
  Rk = 0x027E,
  Style = 0x0293,
  Format = 0x041E,
  Bof = 0x0809,
};

}  // namespace sheet

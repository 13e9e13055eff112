#pragma once

#include <QByteArray>
#include <vector>

namespace sheet {

// A compound file (the container of Excel 97-2003 files) holding one stream
// named "Workbook". A stream under 4096 bytes would belong in the mini stream;
// the workbook is padded with zeros to 4096 bytes instead, as the spreadsheet
// program itself does, so every stream lives in ordinary 512-byte sectors.
// The workbook comes in pieces and the file goes out in pieces, written one
// after another, so that a large workbook is never copied whole.
std::vector<QByteArray> WrapInCompoundFile(std::vector<QByteArray> workbook);

}  // namespace sheet

#pragma once

#include <QByteArray>

namespace sheet {

// A compound file (the container of Excel 97-2003 files) holding one stream
// named "Workbook". A stream under 4096 bytes would belong in the mini stream;
// the workbook is padded with zeros to 4096 bytes instead, as the spreadsheet
// program itself does, so every stream lives in ordinary 512-byte sectors.
QByteArray WrapInCompoundFile(QByteArray workbook);

}  // namespace sheet

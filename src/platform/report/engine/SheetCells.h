#pragma once

#include <QString>

#include "platform/report/engine/BandDefinition.h"
#include "platform/sheet/CellStyle.h"

// How a report's values go into a workbook's cells.
namespace report {

// The spreadsheet's number format for a VB format text: the named number
// formats by what they mean; a format made only of digit placeholders,
// separators, signs, brackets and percent as it is, since both programs read
// those alike; General for anything else.
QString SheetNumberFormat(const QString& vbFormat);
sheet::HorizontalAlignment Horizontal(Alignment alignment);

}  // namespace report

#pragma once

#include <QByteArray>
#include <memory>
#include <vector>

#include "platform/sheet/StyleList.h"
#include "platform/sheet/TextList.h"
#include "platform/sheet/Worksheet.h"

namespace sheet {

// The "Workbook" stream of an Excel 97-2003 file: the workbook globals
// (formats, sheet list, shared strings) followed by each sheet's records,
// in pieces written one after another: the globals, then each sheet's. A
// workbook of many cells is not copied into one piece.
std::vector<QByteArray> BuildWorkbookStream(const std::vector<std::unique_ptr<Worksheet>>& sheets, const StyleList& styles,
                                            const TextList& texts);

}  // namespace sheet

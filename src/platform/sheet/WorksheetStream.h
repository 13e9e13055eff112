#pragma once

#include <QByteArray>

#include "platform/sheet/SharedStrings.h"
#include "platform/sheet/StyleTable.h"
#include "platform/sheet/Worksheet.h"

namespace sheet {

// The records of one sheet, from its BOF to its EOF. Its texts go into
// strings, which the workbook writes after all sheets are built.
QByteArray BuildWorksheetStream(const Worksheet& sheet, bool selected, const StyleTable& styles, SharedStrings& strings);

}  // namespace sheet

#pragma once

#include <QString>

#include "platform/report/engine/ReportContent.h"

namespace report {

// The content as plain text: one line per header, detail and total, columns
// padded or cut to their widths, subreports indented under their section;
// a banded report as its laid-out pages (see LayoutText.h).
QString RenderText(const ReportContent& content);

}  // namespace report

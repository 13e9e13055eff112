#pragma once

#include <QIODevice>
#include <QPageRanges>
#include <QString>

#include "platform/report/engine/PageOrder.h"
#include "platform/report/engine/ReportLayout.h"

namespace report {

// Writes a laid-out report as a PDF to device: a page of the layout's paper
// per page, its texts in the fonts they were laid out in (embedded as
// subsets, selectable), lines and boxes. Pages are drawn and compressed on
// several threads while the pages after them are laid out, and written in
// order as they are done, each page released once written, so that only a
// few are held at once. Only the pages chosen (counted from 1) are
// drawn, every page when none is; the document holds them in the order
// asked, as many times as the copies, each copy of a page showing its one
// drawing. False when the device refused a write (its errorString says why).
bool WriteLayoutPdf(const ReportLayout& layout, const QString& title, QIODevice& device,
                    const QPageRanges& chosen = {}, const PageOrder& order = {});

}  // namespace report

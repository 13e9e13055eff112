#pragma once

#include <QPageRanges>

class QPrinter;

namespace forms {

// The pages a print dialog's answer chose, as the printer holds it after
// the dialog (Ui::ChoosePrinter), counted from 1: none for every page; the
// page the window shows (currentPage) when the clerk chose the current page.
QPageRanges ChosenPages(const QPrinter& printer, int currentPage);

}  // namespace forms

#pragma once

#include <QPageRanges>

class QPrinter;

namespace forms {

// The pages a print dialog's answer chose, as the printer holds it after
// the dialog (Ui::ChoosePrinter), counted from 1: none for every page; the
// page the window shows (currentPage) when the clerk chose the current page.
QPageRanges ChosenPages(const QPrinter& printer, int currentPage);

// The copies and the order the answer asked for, as the program prints
// them: the copies it makes itself (one where the printing system makes
// them, a printer that takes the number of copies with the job), whether a
// copy holds every page before the next begins, and whether the last page
// comes first, which the printing system never does for the program.
struct ChosenOrder {
  int copies = 1;
  bool collated = true;
  bool lastPageFirst = false;
};
ChosenOrder ChosenOrderOf(const QPrinter& printer);

}  // namespace forms

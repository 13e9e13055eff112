#include "platform/forms/ChosenPages.h"

#include <QPrinter>

namespace forms {

QPageRanges ChosenPages(const QPrinter& printer, int currentPage) {
  switch (printer.printRange()) {
    case QPrinter::PageRange: return printer.pageRanges();
    case QPrinter::CurrentPage: {
      QPageRanges current;
      current.addPage(currentPage);
      return current;
    }
    case QPrinter::AllPages:
    case QPrinter::Selection: break;
  }
  return {};
}

}  // namespace forms

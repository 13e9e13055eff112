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

ChosenOrder ChosenOrderOf(const QPrinter& printer) {
  // A printer of the system takes the copies with the job; a PDF file
  // holds what the program writes into it.
  const bool systemCopies = printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies();
  return {systemCopies ? 1 : printer.copyCount(), printer.collateCopies(),
          printer.pageOrder() == QPrinter::LastPageFirst};
}

}  // namespace forms

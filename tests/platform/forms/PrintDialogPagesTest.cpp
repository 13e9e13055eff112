// The print dialog offers only the choices of pages that the program prints
// itself, and the pages chosen are read back from the printer as the
// program prints them.
#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "FormsTestSupport.h"
#include "TempFolder.h"
#include "platform/forms/ChosenPages.h"
#include "platform/forms/Ui.h"

namespace {

using namespace forms;

class PrintDialogPages : public FormsRealUiTest {
 protected:
  // Shows the real dialog; `act` does what the clerk does in it once it is
  // up. Whether printing was chosen.
  bool Choose(QPrinter& printer, const std::function<void(QPrintDialog&)>& act) {
    std::function<void()> whenShown;
    whenShown = [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog) return QTimer::singleShot(10, whenShown);
      act(*dialog);
    };
    QTimer::singleShot(0, whenShown);
    return Ui::Current().ChoosePrinter(printer, folder.File("report.pdf"));
  }

  template <class Widget>
  static Widget* Child(QPrintDialog& dialog, const char* name) {
    auto* child = dialog.findChild<Widget*>(QLatin1String(name));
    if (!child) ADD_FAILURE() << "no " << name << " in the print dialog";
    return child;
  }

  TempFolder folder;
};

// The list of pages typed for the printing system, and its odd or even
// pages, are not offered: the program would print and mark pages the
// printer then left out.
TEST_F(PrintDialogPages, OffersOnlyThePagesTheProgramPrints) {
  QPrinter printer;
  bool hidden = false, allPagesAlone = false, currentOffered = false;
  EXPECT_FALSE(Choose(printer, [&](QPrintDialog& dialog) {
    const QWidget* pages = Child<QWidget>(dialog, "pagesRadioButton");
    const QWidget* typed = Child<QWidget>(dialog, "pagesLineEdit");
    const QComboBox* pageSet = Child<QComboBox>(dialog, "pageSetCombo");
    const QWidget* current = Child<QWidget>(dialog, "printCurrentPage");
    hidden = pages && typed && pages->isHidden() && typed->isHidden();
    allPagesAlone = pageSet && pageSet->count() == 1;
    currentOffered = current && !current->isHidden();
    dialog.reject();
  }));
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(allPagesAlone);
  EXPECT_TRUE(currentOffered);
}

TEST_F(PrintDialogPages, ThePagesChosenAreReadBackFromThePrinter) {
  const struct {
    const char* choice;
    std::function<void(QPrintDialog&)> choose;
    QString pages;  // as the program prints them, the page shown being 4
  } cases[] = {
      {"all pages",
       [](QPrintDialog& dialog) {
         if (auto* all = Child<QRadioButton>(dialog, "printAll")) all->setChecked(true);
       },
       ""},
      {"pages from 2 to 3",
       [](QPrintDialog& dialog) {
         auto* range = Child<QRadioButton>(dialog, "printRange");
         auto* from = Child<QSpinBox>(dialog, "from");
         auto* to = Child<QSpinBox>(dialog, "to");
         if (!range || !from || !to) return;
         range->setChecked(true);
         from->setValue(2);
         to->setValue(3);
       },
       "2-3"},
      {"the current page",
       [](QPrintDialog& dialog) {
         if (auto* current = Child<QRadioButton>(dialog, "printCurrentPage")) current->setChecked(true);
       },
       "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    QPrinter printer;
    ASSERT_TRUE(Choose(printer, [&](QPrintDialog& dialog) {
      c.choose(dialog);
      dialog.accept();
    }));
    EXPECT_EQ(ChosenPages(printer, 4).toString(), c.pages);
  }
}

// The copies and their order chosen in the dialog are read back from the
// printer as the program prints them: to a PDF file, which holds what the
// program writes, the program makes every copy.
TEST_F(PrintDialogPages, TheCopiesAndTheirOrderAreReadBackFromThePrinter) {
  const struct {
    int copies;
    bool collate;
    bool reverse;
  } cases[] = {{1, true, false}, {3, false, true}, {2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.copies);
    QPrinter printer;
    ASSERT_TRUE(Choose(printer, [&](QPrintDialog& dialog) {
      if (auto* printers = Child<QComboBox>(dialog, "printers"))
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
      auto* copies = Child<QSpinBox>(dialog, "copies");
      auto* collate = Child<QCheckBox>(dialog, "collate");
      auto* reverse = Child<QCheckBox>(dialog, "reverse");
      if (copies && collate && reverse) {
        copies->setValue(c.copies);
        collate->setChecked(c.collate);
        reverse->setChecked(c.reverse);
      }
      dialog.accept();
    }));
    ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    const ChosenOrder order = ChosenOrderOf(printer);
    EXPECT_EQ(order.copies, c.copies);
    EXPECT_EQ(order.collated, c.collate);
    EXPECT_EQ(order.lastPageFirst, c.reverse);
  }
}

}  // namespace

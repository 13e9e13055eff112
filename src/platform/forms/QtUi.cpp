#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/forms/FileOpener.h"
#include "platform/forms/Form.h"
#include "platform/forms/InputBeforeShown.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MessageBoxWindow.h"
#include "platform/forms/OneLineEntry.h"
#include "platform/forms/SaveDialogFilter.h"
#include "platform/forms/Ui.h"

namespace forms {
namespace {

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<ButtonChoice> ButtonsOf(int style) {
  switch (style & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
  }
}

QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Qt's print dialog offers a file named after the document in the working
// folder, in a box too narrow to show it: the caller's file is offered in
// its place, in a box wide enough for the whole path.
void OfferPdfFile(QPrintDialog& dialog, const QString& pdfFile) {
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!box || pdfFile.isEmpty()) return;
  box->setText(QDir::toNativeSeparators(pdfFile));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int widest = screen ? screen->availableGeometry().width() * 2 / 3 : 800;
  box->setMinimumWidth(std::min(widest, box->fontMetrics().horizontalAdvance(box->text()) + 24));
  box->setCursorPosition(0);
}

// Qt's dialog offers two choices of pages that it hands to the printing
// system rather than to the program (a list of pages typed as "1-3,5", and
// the odd or even pages alone): the program would draw and mark every page
// while the printer printed some. Only the choices the program prints
// itself stay: all pages, pages from one to another, the current page.
void OfferOnlyPagesTheProgramPrints(QPrintDialog& dialog) {
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
  for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
    if (auto* choice = dialog.findChild<QWidget*>(QLatin1String(name))) choice->hide();
  if (auto* pageSet = dialog.findChild<QComboBox*>(QStringLiteral("pageSetCombo")))
    while (pageSet->count() > 1) pageSet->removeItem(pageSet->count() - 1);
}

}  // namespace

int QtUi::MsgBox(const QString& prompt, int style, const QString& title) {
  MessageBoxWindow box(IconOf(style), title.isEmpty() ? ProgramTitle() : title, prompt);
  const auto buttons = ButtonsOf(style);
  for (const auto& choice : buttons) box.addButton(choice.button);
  const size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
  InputBeforeShown earlier(box);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& choice : buttons)
    if (choice.button == pressed) return choice.answer;
  // Closed with Escape or the window's close box: the cancelling answer.
  return buttons.size() == 1 ? vbOK : (style & 7) == vbYesNo ? vbNo : vbCancel;
}

QString QtUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  const QString shownTitle = title.isEmpty() ? ProgramTitle() : title;
  QInputDialog dialog;
  dialog.setWindowTitle(shownTitle);
  dialog.setLabelText(prompt);
  dialog.setTextValue(defaultText);
  // The whole title shows, as on a message box.
  dialog.setMinimumWidth(MessageBoxWindow::TitleBarWidth(shownTitle));
  // Its box is of one line, as a screen's is; what it says of a paste is
  // told as the event loop turns, or once the dialog is answered.
  QString owed;
  const auto tellOwed = [this, &owed] {
    if (!owed.isEmpty()) MsgBox(std::exchange(owed, QString()), vbExclamation, {});
  };
  if (auto* box = dialog.findChild<QLineEdit*>()) {
    const QString name = QStringLiteral("the answer to \"%1\"").arg(NameOfCaption(prompt));
    box->setValidator(new OneLineEntry(box, name, [&dialog, &owed, tellOwed](const QString& message) {
      owed = message;
      QMetaObject::invokeMethod(&dialog, tellOwed, Qt::QueuedConnection);
    }));
  }
  InputBeforeShown earlier(dialog);
  const bool answered = dialog.exec() == QDialog::Accepted;
  tellOwed();
  return answered ? dialog.textValue() : QString();
}

// The caller waits in a loop of its own while the rest of the program is
// blocked by the form's modality; hiding or unloading the form ends the wait.
void QtUi::ShowModal(Form& form) {
  QPointer<Form> shown(&form);
  form.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(&form, &Form::Closed, &loop, &QEventLoop::quit);
  QObject::connect(&form, &QObject::destroyed, &loop, &QEventLoop::quit);
  form.Show();
  if (form.isVisible()) loop.exec(QEventLoop::DialogExec);
  if (shown) shown->setWindowModality(Qt::NonModal);
}

MenuItem* QtUi::PopupMenu(Menu& menu) {
  QAction* chosen = menu.QtMenu()->exec(QCursor::pos());
  return menu.ItemOf(chosen);
}

QString QtUi::SaveFileName(const SaveDialogRequest& request) {
  QFileDialog dialog(nullptr, request.title, request.initialFolder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = NameFiltersOf(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filterIndex - 1, filters.first()));
  }
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted) return {};
  if (request.chosenFilterIndex) *request.chosenFilterIndex = filters.indexOf(dialog.selectedNameFilter()) + 1;
  return dialog.selectedFiles().value(0);
}

bool QtUi::ChoosePrinter(QPrinter& printer, const QString& pdfFile) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  OfferPdfFile(dialog, pdfFile);
  OfferOnlyPagesTheProgramPrints(dialog);
  return dialog.exec() == QDialog::Accepted;
}

// The opener's report decides, not its start: an opener that finds no
// program for the file ends with a failure within moments, while one that
// opened it ends with success or goes on waiting for the program.
QString QtUi::OpenFile(const QString& path) {
  constexpr int kOpenerReportMilliseconds = 2000;
  return FileOpener::Open(FileOpener::DesktopOpener(), path, kOpenerReportMilliseconds);
}

bool QtUi::StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

}  // namespace forms

#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;

// The one door to what blocks or leaves the process: message boxes, input
// boxes, modal windows, pop-up menus, save and print dialogs, opening a
// written file for the user and starting another program. The running program uses QtUi;
// tests install a ScriptedUi, which records every prompt and answers from
// queues, so that no test ever blocks.
namespace forms {

class Form;
class Menu;
class MenuItem;

// Buttons, icons and default-button values of a message box, as the original
// program's constants; they are added together.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// The answers of a message box.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The title of every message box shown without one.
QString ProgramTitle();

// What a save dialog starts with. The filter is written as the screens write
// it: descriptions and patterns between bars, "Text Files (*.txt)|*.txt";
// the filter index counts from 1. The proposed file name may be a full path.
struct SaveDialogRequest {
  QString title;
  QString filter;
  int filterIndex = 1;
  QString initialFolder;
  QString fileName;
  int* chosenFilterIndex = nullptr;  // when set, receives the filter chosen, from 1
};

class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a message box; an empty title shows the program's title.
  virtual int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) = 0;
  // Asks for a line of text; "" when cancelled.
  virtual QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) = 0;
  // Shows the form modally and returns once it is hidden or unloaded.
  virtual void ShowModal(Form& form) = 0;
  // Shows a pop-up menu at the mouse pointer; the chosen item, or null.
  virtual MenuItem* PopupMenu(Menu& menu) = 0;
  // The path the user chose to save to, or "" when cancelled. The dialog
  // adds no extension and asks nothing before replacing a file: the caller
  // asks, once the stopped runs beside the name are dealt with and the name
  // is final (diskfiles::ChooseSavePath, MayReplace).
  virtual QString SaveFileName(const SaveDialogRequest& request) = 0;
  // Lets the user choose a printer and its settings for printer; false when
  // printing is cancelled. Printing to a PDF file offers pdfFile, shown
  // whole; the dialog asks before replacing a file. The pages chosen (all,
  // a range, the current page) are the printer's print range, which the
  // caller prints itself (ChosenPages): no page is left for the printing
  // system to choose, so that the caller knows which pages are on paper.
  virtual bool ChoosePrinter(QPrinter& printer, const QString& pdfFile) = 0;
  // Opens a written file in the program the desktop uses for it: "" when it
  // did, else what happened, as the clerk is told it after "It could not be
  // opened: " (FileOpener::Open).
  virtual QString OpenFile(const QString& path) = 0;
  // Starts a program with its arguments, each passed as it is (no shell),
  // and does not wait for it; false when it could not be started.
  virtual bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) = 0;

  // The Ui the program uses now (a QtUi unless a test installed another).
  static Ui& Current();
  static void Install(std::unique_ptr<Ui> ui);
};

class QtUi : public Ui {
 public:
  int MsgBox(const QString& prompt, int style, const QString& title) override;
  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  void ShowModal(Form& form) override;
  MenuItem* PopupMenu(Menu& menu) override;
  QString SaveFileName(const SaveDialogRequest& request) override;
  bool ChoosePrinter(QPrinter& printer, const QString& pdfFile) override;
  QString OpenFile(const QString& path) override;
  bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
};

enum class PromptKind { MsgBox, InputBox, Modal, PopupMenu, SaveDialog, PrintDialog, OpenFile, StartProgram };

// The copies a scripted print dialog's answer asks for, and their order.
struct PrintCopies {
  int copies = 1;
  bool collated = true;
  bool reverse = false;
};

class ScriptedUi : public Ui {
 public:
  // One prompt as it was put to the user:
  //   MsgBox        text, style, title
  //   InputBox      text, title, details: the default text
  //   Modal         text: the form's name, title: its caption
  //   PopupMenu     text: the menu's name, details: the captions of its visible items
  //   SaveDialog    text: the proposed file name, style: the filter index, title,
  //                 details: the filter, folder: the initial folder
  //   PrintDialog   text: the PDF file printed to, "" when cancelled,
  //                 folder: the PDF file offered
  //   OpenFile      text: the path
  //   StartProgram  text: the program, details: its arguments, folder: the working folder
  struct Prompt {
    QString text;
    int style = 0;
    QString title;
    PromptKind kind = PromptKind::MsgBox;
    QStringList details;
    QString folder;
  };

  // Queues the answer for the next message box. Without a queued answer a
  // message box answers with its first button (OK, Yes, Abort or Retry).
  // meanwhile runs while the box is open, before it answers: what another
  // station does then.
  void Answer(int result, std::function<void()> meanwhile = {}) { answers_.push_back({result, std::move(meanwhile)}); }
  // The next input box's text; without one it answers its default text.
  void AnswerInput(const QString& text) { inputs_.push_back(text); }
  // What the user does with the next modal form while it is shown. Once the
  // action has run (or without one), a form still on the screen is closed as
  // with its close box, so the modal show ends.
  void AnswerModal(std::function<void(Form&)> action) { modalActions_.push_back(std::move(action)); }
  // The name of the item to choose from the next pop-up menu; "" or none
  // chosen dismisses it. An item that is hidden or disabled is not chosen.
  void AnswerMenu(const QString& itemName) { menuChoices_.push_back(itemName); }
  // The path the next save dialog returns; "" or none cancels it. The filter
  // chosen is filterIndex, or the one the dialog proposed when it is 0.
  // meanwhile runs while the dialog is open, before it answers.
  void AnswerSave(const QString& path, int filterIndex = 0, std::function<void()> meanwhile = {}) {
    savePaths_.push_back({path, filterIndex, std::move(meanwhile)});
  }
  // The next print dialog prints to a PDF file at path; "" or none cancels it.
  // With pages, it chooses those pages (a range, "2-3", or "current" for the
  // page the window shows), as the clerk chooses them in the dialog, and the
  // copies and their order.
  void AnswerPrinter(const QString& pdfPath, const QString& pages = {}, const PrintCopies& copies = {}) {
    printAnswers_.push_back({pdfPath, pages, copies});
  }
  // The next print dialog prints to the PDF file it offers.
  void AnswerPrinterAsOffered() { printAnswers_.push_back({std::nullopt, {}, {}}); }
  // Whether the next program starts; without an answer it does.
  void AnswerStart(bool started) { starts_.push_back(started); }
  // Whether a program opens the next file; without an answer one does. One
  // that does not is told as the desktop's opener reporting a failure.
  void AnswerOpen(bool opened) { opens_.push_back(opened); }

  int MsgBox(const QString& prompt, int style, const QString& title) override;
  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  void ShowModal(Form& form) override;
  MenuItem* PopupMenu(Menu& menu) override;
  QString SaveFileName(const SaveDialogRequest& request) override;
  bool ChoosePrinter(QPrinter& printer, const QString& pdfFile) override;
  QString OpenFile(const QString& path) override;
  bool StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) override;

  const std::vector<Prompt>& Prompts() const { return prompts_; }
  // The prompts of one kind, in order.
  std::vector<Prompt> Prompts(PromptKind kind) const;
  void Clear();

 private:
  struct Answered {
    int result;
    std::function<void()> meanwhile;
  };
  struct SaveAnswer {
    QString path;
    int filterIndex = 0;
    std::function<void()> meanwhile;
  };
  std::deque<Answered> answers_;
  std::deque<QString> inputs_;
  std::deque<std::function<void(Form&)>> modalActions_;
  std::deque<QString> menuChoices_;
  std::deque<SaveAnswer> savePaths_;
  struct PrintAnswer {
    std::optional<QString> path;  // none: as offered
    QString pages;
    PrintCopies copies;
  };
  std::deque<PrintAnswer> printAnswers_;
  std::deque<bool> starts_;
  std::deque<bool> opens_;
  std::vector<Prompt> prompts_;
};

}  // namespace forms

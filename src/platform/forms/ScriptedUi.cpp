/*
 * Answers each dialog from queues filled beforehand and records every request as a Prompt, which
 * Prompts reads back by kind. When a method's queue is empty it falls back to a default answer:
 * the first button, the default text, no menu choice, success. Some queued answers carry a
 * meanwhile callback, which runs before the answer is returned. Clear empties the record and every
 * queue.
 */
#include <QPointer>
#include <QPrinter>

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Ui.h"

namespace forms {
namespace {

// This is the answer a message box gives when nothing is queued: the first button of the set
// chosen by style & 7, so vbYesNoCancel gives vbYes.
int FirstButton(int style) {
  switch (style & 7) {
    case vbOKCancel: return vbOK;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
  }
}

template <class T>
T Next(std::deque<T>& queue, T otherwise) {
  if (!queue.empty()) {
    otherwise = std::move(queue.front());
    queue.pop_front();
  }
  return otherwise;
}

}  // namespace

int ScriptedUi::MsgBox(const QString& prompt, int style, const QString& title) {
  // An empty title is recorded as the program title, as the dialog would show it.
  prompts_.push_back({prompt, style, title.isEmpty() ? ProgramTitle() : title, PromptKind::MsgBox, {}, {}});
  const Answered answer = Next(answers_, Answered{FirstButton(style), {}});
  if (answer.meanwhile) answer.meanwhile();
  return answer.result;
}

QString ScriptedUi::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  prompts_.push_back(
      {prompt, 0, title.isEmpty() ? ProgramTitle() : title, PromptKind::InputBox, {defaultText}, {}});
  return Next(inputs_, defaultText);
}

void ScriptedUi::ShowModal(Form& form) {
  prompts_.push_back({form.Name(), 0, form.Caption(), PromptKind::Modal, {}, {}});
  QPointer<Form> shown(&form);
  form.Show();
  // An empty queue yields an empty function, which tests false, so the form is only shown and then
  // closed.
  if (auto action = Next(modalActions_, std::function<void(Form&)>{})) action(form);
  // The form is closed first so that its close handling runs. If the close is refused and the form
  // is still visible, Hide takes it down. The QPointer covers an action that destroyed the form.
  if (shown && shown->isVisible()) shown->close();
  if (shown && shown->isVisible()) shown->Hide();
}

MenuItem* ScriptedUi::PopupMenu(Menu& menu) {
  QStringList captions;
  for (MenuItem* item : menu.Items())
    if (item->Visible()) captions << item->Caption();
  prompts_.push_back({menu.Name(), 0, menu.Caption(), PromptKind::PopupMenu, captions, {}});
  const QString choice = Next(menuChoices_, QString());
  for (MenuItem* item : menu.Items())
    if (item->Name() == choice && item->Visible() && item->Enabled()) return item;
  return nullptr;
}

QString ScriptedUi::SaveFileName(const SaveDialogRequest& request) {
  prompts_.push_back({request.fileName, request.filterIndex, request.title, PromptKind::SaveDialog, {request.filter},
                      request.initialFolder});
  const SaveAnswer answer = Next(savePaths_, SaveAnswer());
  if (answer.meanwhile) answer.meanwhile();
  if (request.chosenFilterIndex)
    *request.chosenFilterIndex = answer.filterIndex ? answer.filterIndex : request.filterIndex;
  return answer.path;
}

bool ScriptedUi::ChoosePrinter(QPrinter& printer, const QString& pdfFile) {
  // With nothing queued, the path holds an empty text rather than no value, so pdfFile is not used
  // and the dialog counts as cancelled. A queued answer without a path takes pdfFile.
  const PrintAnswer answer = Next(printAnswers_, PrintAnswer{QString(), {}, {}});
  const QString path = answer.path.value_or(pdfFile);
  prompts_.push_back({path, 0, {}, PromptKind::PrintDialog, {}, pdfFile});
  if (path.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setCopyCount(answer.copies.copies);
  printer.setCollateCopies(answer.copies.collated);
  printer.setPageOrder(answer.copies.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
  // pages is "current" for the current page, or otherwise a range text that QPageRanges reads,
  // such as "1-3". An empty pages value leaves the printer's range unchanged.
  if (answer.pages == QLatin1String("current")) {
    printer.setPrintRange(QPrinter::CurrentPage);
  } else if (!answer.pages.isEmpty()) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(answer.pages));
  }
  return true;
}

QString ScriptedUi::OpenFile(const QString& path) {
  prompts_.push_back({path, 0, {}, PromptKind::OpenFile, {}, {}});
  // An empty result means the file opened; a false queued answer returns a failure message
  // instead.
  if (Next(opens_, true)) return QString();
  return QStringLiteral("the desktop's opener reported a failure");
}

bool ScriptedUi::StartProgram(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  prompts_.push_back({program, 0, {}, PromptKind::StartProgram, arguments, workingFolder});
  return Next(starts_, true);
}

std::vector<ScriptedUi::Prompt> ScriptedUi::Prompts(PromptKind kind) const {
  std::vector<Prompt> ofKind;
  for (const auto& prompt : prompts_)
    if (prompt.kind == kind) ofKind.push_back(prompt);
  return ofKind;
}

void ScriptedUi::Clear() {
  prompts_.clear();
  answers_.clear();
  inputs_.clear();
  modalActions_.clear();
  menuChoices_.clear();
  savePaths_.clear();
  printAnswers_.clear();
  starts_.clear();
  opens_.clear();
}

}  // namespace forms

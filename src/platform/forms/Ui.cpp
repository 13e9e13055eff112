#include "platform/forms/Ui.h"

#include <QMessageBox>

namespace forms {
namespace {

std::unique_ptr<Ui>& Installed() {
  static std::unique_ptr<Ui> ui;
  return ui;
}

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

}  // namespace

QString ProgramTitle() { return QStringLiteral("BreltPay Reports"); }

Ui& Ui::Current() {
  auto& ui = Installed();
  if (!ui) ui = std::make_unique<QtUi>();
  return *ui;
}

void Ui::Install(std::unique_ptr<Ui> ui) { Installed() = std::move(ui); }

int QtUi::MsgBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(IconOf(style), title.isEmpty() ? ProgramTitle() : title, prompt);
  const auto buttons = ButtonsOf(style);
  for (const auto& choice : buttons) box.addButton(choice.button);
  const size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const auto& choice : buttons)
    if (choice.button == pressed) return choice.answer;
  // Closed with Escape or the window's close box: the cancelling answer.
  return buttons.size() == 1 ? vbOK : (style & 7) == vbYesNo ? vbNo : vbCancel;
}

int ScriptedUi::MsgBox(const QString& prompt, int style, const QString& title) {
  prompts_.push_back({prompt, style, title.isEmpty() ? ProgramTitle() : title});
  if (answers_.empty()) return FirstButton(style);
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace forms

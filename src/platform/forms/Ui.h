#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

// The one door to what blocks or leaves the process: message boxes here.
// The running program uses QtUi; tests install a ScriptedUi, which records
// every prompt and answers from a queue, so that no test ever blocks.
namespace forms {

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

class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a message box; an empty title shows the program's title.
  virtual int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) = 0;

  // The Ui the program uses now (a QtUi unless a test installed another).
  static Ui& Current();
  static void Install(std::unique_ptr<Ui> ui);
};

class QtUi : public Ui {
 public:
  int MsgBox(const QString& prompt, int style, const QString& title) override;
};

class ScriptedUi : public Ui {
 public:
  struct Prompt {
    QString text;
    int style;
    QString title;
  };

  // Queues the answer for the next message box. Without a queued answer a
  // message box answers with its first button (OK, Yes, Abort or Retry).
  void Answer(int result) { answers_.push_back(result); }
  int MsgBox(const QString& prompt, int style, const QString& title) override;

  const std::vector<Prompt>& Prompts() const { return prompts_; }
  void Clear() { prompts_.clear(); answers_.clear(); }

 private:
  std::deque<int> answers_;
  std::vector<Prompt> prompts_;
};

}  // namespace forms

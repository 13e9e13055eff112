/*
 * Holds the process-wide Ui in a function-local static. The first use creates a QtUi unless a test
 * has already installed another.
 */
#include "platform/forms/Ui.h"

namespace forms {
namespace {

std::unique_ptr<Ui>& Installed() {
  static std::unique_ptr<Ui> ui;
  return ui;
}

}  // namespace

QString ProgramTitle() { return QStringLiteral("BreltPay Reports"); }

Ui& Ui::Current() {
  auto& ui = Installed();
  if (!ui) ui = std::make_unique<QtUi>();
  return *ui;
}

void Ui::Install(std::unique_ptr<Ui> ui) { Installed() = std::move(ui); }

}  // namespace forms

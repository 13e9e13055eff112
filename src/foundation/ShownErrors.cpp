/*
 * Runs an operation and turns any std::exception it throws into a critical message box. Exceptions
 * of other types are not caught.
 */
#include "foundation/ShownErrors.h"

#include <QString>
#include <exception>

#include "platform/forms/Ui.h"

namespace SystemFunction {

void RunShowingErrors(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    forms::Ui::Current().MsgBox(QString::fromStdString(error.what()), forms::vbOKOnly + forms::vbCritical);
  }
}

}  // namespace SystemFunction

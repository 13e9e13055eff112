/*
 * Runs an operation and shows what it throws in a critical OK-only box: a DbError by its Text(),
 * any other std::exception by its what(). Other throws propagate.
 */
#include "returns/ReturnOperation.h"

#include <exception>

#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"

void RunReturnOperation(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const db::DbError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbOKOnly + forms::vbCritical);
  } catch (const std::exception& error) {
    forms::Ui::Current().MsgBox(QString::fromStdString(error.what()), forms::vbOKOnly + forms::vbCritical);
  }
}

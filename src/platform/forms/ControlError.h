#pragma once

#include <QString>
#include <stdexcept>

namespace forms {

// A run-time error of a form or control, with the original's error number,
// so that callers that trap a particular error can tell it apart.
class ControlError : public std::runtime_error {
 public:
  ControlError(int number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

  int Number() const { return number_; }
  const QString& Description() const { return description_; }

 private:
  int number_;
  QString description_;
};

// The error numbers the layer raises.
enum ControlErrorNumber : int {
  errInvalidProcedureCall = 5,
  errElementNotFound = 340,
  errAlreadyLoaded = 360,
  errCannotUnloadDesigned = 362,
  errInvalidPropertyValue = 380,
  errInvalidPropertyIndex = 381,
  errTextReadOnly = 383,
  errCancelSelected = 32755,
  errIndexOutOfBounds = 35600,
  errKeyNotFound = 35601,
  errKeyNotUnique = 35602,
};

}  // namespace forms

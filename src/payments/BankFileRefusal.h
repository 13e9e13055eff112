#pragma once

#include <QString>

// A value that would break its bank file's layout refuses the whole run:
// one message names the employee and the field, and no file is written.
namespace payments {

// Throws the DiskFileError of the refusal; reason says what is wrong with the
// field ("its account number \"12-3\" does not end in six digits"). An
// empty employeeNo stands for the company's own values.
[[noreturn]] void Refuse(const QString& employeeNo, const QString& reason);

// Refuses a value that holds one of the characters, or a line break, where
// the file separates its fields or records by them. field names it ("the
// account holder").
void RefuseSeparators(const QString& employeeNo, const QString& field, const QString& value,
                      const QString& separators);

// Refuses a value longer than its fixed field.
void RefuseWider(const QString& employeeNo, const QString& field, const QString& value, int width);

}  // namespace payments

#pragma once

#include <QString>

#include "diskfiles/ControlCharacters.h"

// A value that would break its bank file's layout refuses the whole run:
// one message names the employee and the field, and no file is written.
namespace payments {

// Throws the DiskFileError of the refusal; reason says what is wrong with the
// field ("its account number \"12-3\" does not end in six digits"). An
// empty employeeNo stands for the company's own values.
[[noreturn]] void Refuse(const QString& employeeNo, const QString& reason);

// The identifier under the one rule on names and identifiers
// (diskfiles/ControlCharacters.h): returned unchanged, or refused naming the
// field ("the account number") when it holds a character that rule refuses
// in every file.
QString Identifier(const QString& employeeNo, const QString& field, const QString& value);

// Refuses a value that holds one of the characters where the file separates
// its fields by them. field names it ("the account holder").
void RefuseSeparators(const QString& employeeNo, const QString& field, const QString& value,
                      const QString& separators);

// Refuses a value longer than its fixed field.
void RefuseWider(const QString& employeeNo, const QString& field, const QString& value, int width);

}  // namespace payments

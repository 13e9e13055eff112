#pragma once

#include <QString>

#include <functional>

// An identity (an identity card or passport number) is written whole or not
// at all: cut to its field, it would name someone else to the agency or the
// bank. Where a layout shapes a value itself (the first ten digits of a tax
// reference, a name cut to its field, the employer's own employee number cut
// to its field), its writer does so; any identity longer than its field
// refuses the file.
namespace diskfiles {

// The identifier, checked as Identifier (ControlCharacters.h) checks it. One
// longer than width is a DiskFileError naming the field and whose it is
// (whose: "of the employee E001 (ALI BIN ABU)", its values shown by
// ShownValue), how long it is, how long its field is, and where to correct
// it (where: "the employee's record").
QString FittingIdentifier(const QString& text, const QString& field, const QString& whose, int width,
                          const QString& where);
// The same, whose named only when the identifier is refused.
QString FittingIdentifier(const QString& text, const QString& field, const std::function<QString()>& whose, int width,
                          const QString& where);

}  // namespace diskfiles

/*
 * Checks an identifier with Identifier and then refuses one longer than its field, rather than
 * cutting it. The QString overload wraps whose in a lambda, so both overloads share one path and
 * build the owner's name only when a message needs it.
 */
#include "diskfiles/IdentifierFit.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"

namespace diskfiles {

QString FittingIdentifier(const QString& text, const QString& field, const QString& whose, int width,
                          const QString& where) {
  return FittingIdentifier(text, field, [&whose] { return whose; }, width, where);
}

QString FittingIdentifier(const QString& text, const QString& field, const std::function<QString()>& whose, int width,
                          const QString& where) {
  const QString identifier = Identifier(text, field, whose);
  // Length is counted in QChars of the checked identifier, and an identifier exactly width long
  // passes.
  if (identifier.size() > width)
    throw DiskFileError(QStringLiteral("The %1 %2, %3, has %4 characters, and its field in the file holds %5; "
                                       "correct it in %6.")
                            .arg(field, whose(), QuotedValue(identifier), QString::number(identifier.size()),
                                 QString::number(width), where));
  return identifier;
}

}  // namespace diskfiles

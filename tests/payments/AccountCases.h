#pragma once

#include <QByteArray>

// What clerks type where an employee has no account: a dash (also the
// typographic ones a word processor makes of it), "N/A", "NIL", the letter O,
// a point, zeros. None is an account number in any file, whatever the file
// removes of it before writing.
inline constexpr const char* kNotAccountNumbers[] = {"\u2013", "\u2014", "N/A", "NIL", "O", ".",
                                                     "o-0",    "-",      "--",  " - ", "0"};

// The last line of a file that holds the text, without its line feed; a
// mark that names the text when no line holds it.
inline QByteArray RecordHolding(const QByteArray& file, const QByteArray& text) {
  QByteArray found = "<no record holds " + text + ">";
  for (const QByteArray& line : file.split('\n'))
    if (line.contains(text)) found = line;
  return found;
}

#pragma once

#include <QString>

#include "platform/forms/OneLineText.h"

// What the clerk is told of a paste (or a drop) that a box of one line did
// not take as it came: made one line, cut to the box's length, or refused.
// Counts of what was pasted are of the characters the clerk sees; the
// box's limit counts 16-bit units, as its stored field does, and where a
// character takes more than one the message says so.
namespace forms::PasteMessages {

enum class Taken { Whole, Start, Nothing };

struct Paste {
  QString boxName;              // "" names it "this box"
  int limit = 0;                // the most the box holds; 0 for no limit
  OneLineText::OnOneLine text;  // what was pasted, on one line
  Taken taken = Taken::Whole;
  qsizetype keptUnits = 0;  // Start: how much of the text the box took
  qsizetype wouldHold = 0;  // the length the box's text would have had
  QString wide;             // its first character of more than one unit
  QString boxText;          // what the box shows now
};

QString Of(const Paste& paste);

}  // namespace forms::PasteMessages

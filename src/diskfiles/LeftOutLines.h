#pragma once

#include <QString>
#include <QtGlobal>

// What a file tells the clerk of the lines chosen for it that it does not
// hold, so that a file that pays less than was chosen never says only that
// it is complete.
namespace diskfiles {

// The lines chosen and those of them the file leaves out, each count with
// its total in sen.
struct LeftOut {
  int chosen = 0;
  qint64 chosenSen = 0;
  int leftOut = 0;
  qint64 leftOutSen = 0;
};

// chosen: what a chosen line is ("ticked line"). "2 of the 8 ticked lines,
// 2,730.00 of 3,030.00, are not in the file: <why>."; "None of the 8 ticked
// lines, 3,030.00, is in the file: <why>." where none is, "The ticked line,
// 300.00, is not in the file: <why>." of one; empty where none is left out.
QString LeftOutSentence(const LeftOut& lines, const QString& chosen, const QString& why);

}  // namespace diskfiles

#pragma once

#include <QString>
#include <optional>

namespace SystemFunction {

// Reshapes a short text by mode; no value (nullopt, which reads as "") where
// a mode has nothing to give:
//   1  the text with every "_" as a blank (column captions from field names)
//   2  the text without the first occurrence of find; no value when find does
//      not occur
//   3  the text without every character equal to find
//   4  as 3, letter case kept and compared exactly
//   other modes: no value.
// Every mode but 4 first writes text and find back in capitals and works on
// those. Modes 3 and 4 remove single characters only: a longer find removes
// nothing.
std::optional<QString> TransformString(int mode, QString& text, QString& find);

}  // namespace SystemFunction

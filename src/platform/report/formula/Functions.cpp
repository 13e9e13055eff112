/*
 * Holds the table of the language's functions with their argument counts and the description used
 * in a wrong-count error; FindFunction scans it without regard to case and returns nullptr for an
 * unknown name.
 */
#include "platform/report/formula/Functions.h"

namespace report::formula {
namespace {

constexpr Function kFunctions[] = {
    {"Totext", 2, 2, "a date and a format text"},
    {"InStr", 2, 2, "a text and the text sought in it"},
    {"IIf", 3, 3, "a condition, the value when it is true and the value when it is false"},
};

}  // namespace

const Function* FindFunction(const QString& name) {
  for (const Function& function : kFunctions)
    if (name.compare(QLatin1String(function.name), Qt::CaseInsensitive) == 0) return &function;
  return nullptr;
}

}  // namespace report::formula

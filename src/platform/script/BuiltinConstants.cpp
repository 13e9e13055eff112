// The constants of the script language, by name in any letter case.
#include <QHash>

#include "platform/forms/Ui.h"
#include "platform/script/Builtins.h"

namespace script {
namespace {

// A constant whose value is text; both strings are read with QString::fromLatin1.
struct TextConstant {
  const char* name;
  const char* text;
};

// vbNewLine gives the same two characters as vbCrLf; vbNullString is the empty text.
constexpr TextConstant kTextConstants[] = {
    {"vbCrLf", "\r\n"}, {"vbCr", "\r"},  {"vbLf", "\n"}, {"vbNewLine", "\r\n"},
    {"vbTab", "\t"},    {"vbNullString", ""},
};

// A constant whose value is a 32-bit whole number. It is indexed as a Long, so vbTrue is the Long
// -1, not a Boolean.
struct NumberConstant {
  const char* name;
  qint32 number;
};

// The message-box entries take their numbers from the forms layer and the VarType entries from the
// VarType enumeration, so those numbers are defined once, not repeated here.
constexpr NumberConstant kNumberConstants[] = {
    // Message box buttons and icons, and its answers.
    {"vbOKOnly", forms::vbOKOnly},
    {"vbOKCancel", forms::vbOKCancel},
    {"vbYesNo", forms::vbYesNo},
    {"vbYesNoCancel", forms::vbYesNoCancel},
    {"vbCritical", forms::vbCritical},
    {"vbQuestion", forms::vbQuestion},
    {"vbExclamation", forms::vbExclamation},
    {"vbInformation", forms::vbInformation},
    {"vbOK", forms::vbOK},
    {"vbCancel", forms::vbCancel},
    {"vbYes", forms::vbYes},
    {"vbNo", forms::vbNo},
    // Comparisons.
    {"vbBinaryCompare", 0},
    {"vbTextCompare", 1},
    // Days of the week.
    {"vbSunday", 1},
    {"vbMonday", 2},
    {"vbTuesday", 3},
    {"vbWednesday", 4},
    {"vbThursday", 5},
    {"vbFriday", 6},
    {"vbSaturday", 7},
    // FormatDateTime's formats.
    {"vbGeneralDate", 0},
    {"vbLongDate", 1},
    {"vbShortDate", 2},
    {"vbLongTime", 3},
    {"vbShortTime", 4},
    // The base of the numbers a script's own errors carry (Err.Raise vbObjectError + 1).
    {"vbObjectError", -2147221504},
    // Tristates.
    {"vbUseDefault", -2},
    {"vbTrue", -1},
    {"vbFalse", 0},
    // VarType's answers.
    {"vbEmpty", static_cast<qint32>(VarType::Empty)},
    {"vbNull", static_cast<qint32>(VarType::Null)},
    {"vbInteger", static_cast<qint32>(VarType::Integer)},
    {"vbLong", static_cast<qint32>(VarType::Long)},
    {"vbDouble", static_cast<qint32>(VarType::Double)},
    {"vbDate", static_cast<qint32>(VarType::Date)},
    {"vbString", static_cast<qint32>(VarType::String)},
    {"vbObject", static_cast<qint32>(VarType::Object)},
    {"vbBoolean", static_cast<qint32>(VarType::Boolean)},
    {"vbVariant", 12},
    {"vbArray", 8192},
};

// Keys are lowered here and names are lowered at lookup, which makes the search case-insensitive:
// "VBCRLF" and "vbcrlf" both find vbCrLf. QHash::insert replaces on an equal key, so a later entry
// would win.
QHash<QString, Value> BuildIndex() {
  QHash<QString, Value> index;
  for (const TextConstant& constant : kTextConstants)
    index.insert(QString::fromLatin1(constant.name).toLower(), Value::String(QString::fromLatin1(constant.text)));
  for (const NumberConstant& constant : kNumberConstants)
    index.insert(QString::fromLatin1(constant.name).toLower(), Value::Long(constant.number));
  return index;
}

}  // namespace

bool FindBuiltinConstant(const QString& name, Value& value) {
  // Built on the first lookup; C++ runs the initialisation of a function-local static exactly
  // once, even across threads.
  static const QHash<QString, Value> kIndex = BuildIndex();
  const auto found = kIndex.constFind(name.toLower());
  // On a miss, value is left as the caller passed it.
  if (found == kIndex.constEnd()) return false;
  value = *found;
  return true;
}

}  // namespace script

// What a script reaches outside itself through: MsgBox and InputBox (the
// program's Ui, so that tests answer them), CreateObject, and what it learns
// of its surroundings: ScriptEngine and GetLocale.
#include "platform/forms/Ui.h"
#include "platform/script/BuiltinSupport.h"
#include "platform/script/ObjectFactory.h"

namespace script::builtins {
namespace {

// MsgBox(prompt[, buttons[, title[, help file, context]]]): the answer
// (vbOK ... vbNo). The help file and its context are not shown.
Value MsgBox(Arguments& args) {
  const QString prompt = TextArgument(args[0]);
  const qint32 buttons = Given(args, 1) ? LongArgument(args[1]) : forms::vbOKOnly;
  const QString title = Given(args, 2) ? TextArgument(args[2]) : QString();
  return Value::Integer(static_cast<qint16>(forms::Ui::Current().MsgBox(prompt, buttons, title)));
}

// InputBox(prompt[, title[, default[, x, y[, help file, context]]]]): the
// text typed, "" when cancelled. The box is placed by the Ui, not at x, y.
Value InputBox(Arguments& args) {
  const QString prompt = TextArgument(args[0]);
  const QString title = Given(args, 1) ? TextArgument(args[1]) : QString();
  const QString defaultText = Given(args, 2) ? TextArgument(args[2]) : QString();
  return Value::String(forms::Ui::Current().InputBox(prompt, title, defaultText));
}

Value CreateObjectFunction(Arguments& args) { return Value::FromObject(CreateObject(TextArgument(args[0]))); }

Value ScriptEngine(Arguments&) { return Value::String(QStringLiteral("VBScript")); }

// English (Malaysia), whose settings the engine formats numbers, money and
// dates with.
Value GetLocale(Arguments&) {
  constexpr qint32 kEnglishMalaysia = 17417;
  return Value::Long(kEnglishMalaysia);
}

constexpr BuiltinFunction kFunctions[] = {
    {"MsgBox", 1, 5, MsgBox},
    {"InputBox", 1, 7, InputBox},
    {"CreateObject", 1, 1, CreateObjectFunction},
    {"ScriptEngine", 0, 0, ScriptEngine},
    {"GetLocale", 0, 0, GetLocale},
};

}  // namespace

std::span<const BuiltinFunction> HostFunctions() { return kFunctions; }

}  // namespace script::builtins

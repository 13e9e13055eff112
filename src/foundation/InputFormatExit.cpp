#include "foundation/DateChecks.h"
#include "foundation/InputFormat.h"
#include "foundation/InputFormatTable.h"
#include "foundation/NumericText.h"
#include "foundation/ShownValue.h"
#include "platform/forms/Control.h"
#include "platform/forms/Ui.h"

namespace SystemFunction::InputFormat {
namespace {

using NumericText::IsNumeric;

ExitResult Kept(const QString& text) { return {text, true, false}; }

// A field left for the screen's Exit, Cancel or Close button: its text is
// judged as ever, but a refused one goes without a word and the focus stays
// with the button, so that the screen closes and nothing refused is left.
bool Quiet() { return forms::LeavingToClose(); }

void Tell(const QString& message, int style, const QString& title = QString()) {
  if (!Quiet()) forms::Ui::Current().MsgBox(message, style, title);
}

bool Checked(bool (*validate)(const QString&), bool (*isValid)(const QString&), const QString& text) {
  return Quiet() ? isValid(text) : validate(text);
}

ExitResult Refuse(const ExitRule& rule, const QString& text, bool accepted) {
  if (Quiet()) return {QString(), accepted, false};
  switch (rule.refused) {
    case Refused::ClearedFocusBack: return {QString(), accepted, true};
    case Refused::Cleared: return {QString(), accepted, false};
    case Refused::KeptFocusBack: break;
  }
  return {text, accepted, true};
}

// Said after every refusal that takes the focus back: the clerk's next keys
// go where the focus stays, not into the box the clerk was moving to.
const QString kFocusStays = QStringLiteral(" The focus stays in this box for it to be corrected.");

const QString kNotANumber = QStringLiteral(
    "is not a number: type it in digits, with at most one decimal point and a comma only between groups of three "
    "digits, such as 3955.25 or 1,000.00");

// ", or type one of the letters M, P, R or S alone".
QString OrOneOf(const char* letters) {
  QString text = QStringLiteral(", or type one of the letters ");
  for (const char* letter = letters; *letter; ++letter) {
    if (letter != letters) text += letter[1] ? QStringLiteral(", ") : QStringLiteral(" or ");
    text += QLatin1Char(*letter);
  }
  return text + QStringLiteral(" alone");
}

// A number is read by the one rule of every amount box (blanks around it
// and thousands separators taken away), and shows on leaving as it is
// taken: a box stores what it shows. A text that is none, or a figure with
// more digits than a stored number keeps, is refused with a word on why.
NumberReading ReadNumber(const ExitRule& rule, QString text) {
  if (rule.emptyValue ? text == QLatin1String(rule.emptyValue) : text.isEmpty()) return {text, {}};
  if (text.isEmpty()) text = QLatin1String(rule.emptyValue);
  const QString letter = text.trimmed().toUpper();
  if (rule.letters && letter.size() == 1 && QLatin1String(rule.letters).contains(letter)) return {letter, {}};
  const std::optional<QString> plain = NumericText::PlainAmount(text);
  if (!plain) return {std::nullopt, rule.letters ? kNotANumber + OrOneOf(rule.letters) : kNotANumber};
  if (!NumericText::FitsStored(*plain, rule.decimals)) return {std::nullopt, NumericText::TooLongReason(rule.decimals)};
  text = *plain;
  if (rule.zeroBeforePoint && text.startsWith('.')) text.prepend('0');
  return {rule.pattern ? NumericText::Format(text, rule.pattern) : text, {}};
}

// A number the box refuses gets the focus back with the word on why; the
// field is not refused, so the result stays true.
ExitResult LeaveNumber(const ExitRule& rule, const QString& text) {
  const NumberReading read = ReadNumber(rule, text);
  if (read.shown) return Kept(*read.shown);
  Tell(QuotedValue(text) + ' ' + read.why + '.' + kFocusStays, forms::vbInformation);
  return Refuse(rule, text, true);
}

ExitResult LeaveDate(const ExitRule& rule, QString text) {
  if (text.size() == 8 && IsNumeric(text)) {
    text = text.left(2) + '-' + text.mid(2, 2) + '-' + text.right(4);
  } else if (rule.repairDateLayout) {
    if (text.size() != 10) {
      Tell(QStringLiteral("Invalid date format."), forms::vbInformation, QStringLiteral("Invalid Date"));
      return Refuse(rule, text, false);
    }
    if (text[2] != '-' || text[5] != '-') text = text.left(2) + '-' + text.mid(3, 2) + '-' + text.right(4);
  }
  return Checked(ValidateDate, IsValidDate, text) ? Kept(text) : Refuse(rule, text, false);
}

// A month that is no number is not counted as refused; one out of range
// is. Both say why as they take the focus back.
ExitResult LeaveMonth(const ExitRule& rule, const QString& text) {
  const std::optional<long long> month = NumericText::DigitsValue(text);
  if (!month || *month < 1 || *month > 12) {
    Tell(QStringLiteral("Invalid month."), forms::vbCritical);
    return Refuse(rule, text, !IsNumeric(text));
  }
  return Kept(text.size() == 1 ? '0' + text : text);
}

ExitResult LeaveMonthYear(const ExitRule& rule, QString text) {
  if (text.size() == 6 && IsNumeric(text)) text = text.left(2) + '-' + text.right(4);
  return Checked(ValidateMonthYear, IsValidMonthYear, text) ? Kept(text) : Refuse(rule, text, false);
}

ExitResult LeaveTime(const ExitRule& rule, QString text) {
  if (text.size() == 4 && IsNumeric(text)) {
    text = text.left(2) + ':' + text.right(2);
  } else if (text.size() == 2 && IsNumeric(text)) {
    text += QStringLiteral(":00");
  } else if (text.size() != 5) {
    Tell(QStringLiteral("Invalid time format."), forms::vbInformation, QStringLiteral("Invalid Time"));
    return Refuse(rule, text, false);
  }
  return Checked(ValidateTime, IsValidTime, text) ? Kept(text) : Refuse(rule, text, false);
}

}  // namespace

NumberReading ReadNumberBox(int code, const QString& text) {
  const ExitRule& rule = RuleFor(code).exits.plain;
  if (rule.check != ExitCheck::Number) return {text, {}};
  return ReadNumber(rule, text);
}

ExitResult LeaveField(int code, Flavour flavour, const QString& text) {
  const ExitRule& rule = RuleFor(code).exits[flavour];
  if (rule.check == ExitCheck::Number) return LeaveNumber(rule, text);
  if (rule.check == ExitCheck::None || text.isEmpty()) return Kept(text);
  switch (rule.check) {
    case ExitCheck::Date: return LeaveDate(rule, text);
    case ExitCheck::Month: return LeaveMonth(rule, text);
    case ExitCheck::MonthYear: return LeaveMonthYear(rule, text);
    case ExitCheck::Time: return LeaveTime(rule, text);
    case ExitCheck::Number:
    case ExitCheck::None: break;
  }
  return Kept(text);
}

}  // namespace SystemFunction::InputFormat

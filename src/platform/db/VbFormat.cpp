/*
 * Formats a value by a display format string. The constructor either resolves a named format or
 * splits a custom one into ;-separated sections, parsing each once into tokens as a number section
 * or a date section. Apply handles Null, text and General formats itself, then picks a section by
 * zero or sign and writes through WriteNumber or WriteDate, falling back to the plain number or
 * the text as given. ApplyScaled writes an exact count of units through the same sections.
 * RoundedUnits rounds a double to units the way WriteNumber rounds.
 */
#include "platform/db/VbFormat.h"

#include <cmath>
#include <string>

#include "platform/db/DecimalDigits.h"

namespace db {
namespace {

// Only ASCII capitals count here; this decides whether an AM/PM marker prints in capitals.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// The length is checked before the compare, so a prefix running past the end of text is a mismatch
// and substr never reads beyond it; at must not exceed text.size().
bool StartsWithText(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && SameLetters(text.substr(at, prefix.size()), prefix);
}

// Dates and times as a Malaysian machine writes them by default.
constexpr const char* kShortDate = "d/m/yyyy";
// Also the pattern General Date prints for a value whose day is 0.
constexpr const char* kLongTime = "h:nn:ss AM/PM";
constexpr const char* kShortDateAndLongTime = "d/m/yyyy h:nn:ss AM/PM";

// Calls visit(part, literal, at) for each part of a format: quoted text and
// \-escaped characters as literal text, other characters one by one. For a
// character, visit returns where the next part starts, so that it can take a
// run of characters at once; for literal text its return is not used.
template <typename Visit>
void ForEachPart(std::string_view text, Visit visit) {
  // An unclosed quote makes the rest of the format literal. A backslash as the last character is
  // taken as a plain character, since nothing follows it to escape.
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '"') {
      const size_t close = text.find('"', i + 1);
      const size_t end = close == std::string_view::npos ? text.size() : close;
      visit(text.substr(i + 1, end - i - 1), true, i);
      // Steps past the closing quote; with no closing quote, end is text.size() and this ends the
      // loop.
      i = end + 1;
    } else if (text[i] == '\\' && i + 1 < text.size()) {
      visit(text.substr(i + 1, 1), true, i);
      i += 2;
    } else {
      // The visitor must return a position past i, or the loop never ends.
      i = visit(text.substr(i, 1), false, i);
    }
  }
}

// Splits on semicolons outside quotes and not escaped, so "0.00;(0.00);\"nil\"" gives three
// sections, and "0;" gives a trailing empty one that SectionFor passes over.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && format[i] == '\\') {
      // Skips the escaped character so "\;" stays inside its section.
      ++i;
    } else if (!quoted && format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

bool IsDateLetter(char c) {
  const char l = LowerLetter(c);
  return l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 'n' || l == 's';
}

// A section is a number format when it has a digit placeholder, else a date
// format when it has a date letter or an AM/PM marker.
bool IsDateSection(std::string_view text) {
  // Only unquoted, unescaped characters count, so a quoted "d" leaves "0.00" a number section; "d
  // 0", having both, is a number section too.
  bool digits = false;
  bool dateLetters = false;
  ForEachPart(text, [&](std::string_view part, bool literal, size_t at) {
    if (!literal) {
      digits = digits || part[0] == '0' || part[0] == '#';
      dateLetters = dateLetters || IsDateLetter(part[0]) || StartsWithText(text, at, "am/pm") ||
                    StartsWithText(text, at, "a/p");
    }
    // Each character is visited alone, so the marker test fires at the "a" of "am/pm" and the
    // other letters are tested as well.
    return at + 1;
  });
  return dateLetters && !digits;
}

size_t RunLength(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && LowerLetter(text[end]) == LowerLetter(text[at])) ++end;
  return end - at;
}

// Writes a non-negative value with at least one digit, zero-padded to width and never cut: (7, 2)
// gives "07" and (2024, 2) gives "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int k = count; k < width; ++k) out += '0';
  while (count > 0) out += digits[--count];
}

std::string Grouped(const std::string& digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit with a multiple of three digits after it, so "1234567"
    // becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

DecimalDigits MagnitudeOf(const JetNumber& number) {
  if (!number.integral) return DecimalDigits::FromDouble(std::fabs(number.real));
  // Negated as unsigned, so the smallest int64 has a magnitude too.
  const uint64_t magnitude =
      number.integer < 0 ? 0 - static_cast<uint64_t>(number.integer) : static_cast<uint64_t>(number.integer);
  return DecimalDigits::FromInteger(magnitude);
}

}  // namespace

VbFormat::VbFormat(std::string_view format) {
  // The named formats; those that are a custom format written otherwise name it.
  struct NamedFormat {
    const char* name;
    Named named;
    const char* pattern;
  };
  static const NamedFormat kNamedFormats[] = {
      {"General Number", Named::GeneralNumber, ""},
      {"Fixed", Named::None, "0.00"},
      {"Standard", Named::None, "#,##0.00"},
      {"Percent", Named::None, "0.00%"},
      {"Yes/No", Named::YesNo, ""},
      {"True/False", Named::TrueFalse, ""},
      {"On/Off", Named::OnOff, ""},
      {"General Date", Named::GeneralDate, ""},
      {"Long Date", Named::None, "dddd, d mmmm, yyyy"},
      {"Medium Date", Named::None, "dd-mmm-yy"},
      {"Short Date", Named::None, kShortDate},
      {"Long Time", Named::None, kLongTime},
      {"Medium Time", Named::None, "hh:nn AM/PM"},
      {"Short Time", Named::None, "hh:nn"},
  };
  // An empty format has no sections; Apply prints texts as they are and numbers in general form.
  if (format.empty()) {
    empty_ = true;
    return;
  }
  for (const NamedFormat& entry : kNamedFormats) {
    // A name maps either to a Named kind, which Apply handles with no sections, or to the custom
    // pattern it stands for, which is parsed below like any other.
    if (!SameLetters(format, entry.name)) continue;
    named_ = entry.named;
    format = entry.pattern;
    break;
  }
  if (named_ != Named::None) return;
  for (std::string_view section : SplitSections(format)) sections_.push_back(ParseSection(section));
}

VbFormat::Section VbFormat::ParseSection(std::string_view text) {
  return IsDateSection(text) ? ParseDateSection(text) : ParseNumberSection(text);
}

void VbFormat::AppendLiteral(std::vector<Token>& tokens, std::string_view text) {
  // Adjacent literal pieces merge into one token, such as quoted text followed by a plain ':'.
  if (!tokens.empty() && tokens.back().kind == TokenKind::Literal)
    tokens.back().text += text;
  else
    tokens.push_back({TokenKind::Literal, std::string(text), {}, false});
}

VbFormat::Section VbFormat::ParseNumberSection(std::string_view text) {
  Section section;
  bool afterPoint = false;
  bool zeroSeen = false;
  ForEachPart(text, [&](std::string_view part, bool literal, size_t at) -> size_t {
    if (literal) {
      AppendLiteral(section.tokens, part);
      return at + 1;
    }
    const char c = part[0];
    // In the integer part, minimumIntegerDigits counts placeholders from the first '0' on, so
    // "#,##0" needs 1 digit and "00" needs 2.
    if (c == '0' || c == '#') {
      if (afterPoint) {
        section.tokens.push_back({TokenKind::DecimalDigit, {}, {}, c == '0'});
        // Records for each decimal place whether it is '0', which always prints, or '#', which
        // WriteNumber drops when its digit is a trailing zero.
        section.decimalShown.push_back(c == '0');
        ++section.decimals;
      } else {
        section.tokens.push_back({TokenKind::IntegerDigit, {}, {}, c == '0'});
        ++section.integerPlaceholders;
        zeroSeen = zeroSeen || c == '0';
        if (zeroSeen) ++section.minimumIntegerDigits;
      }
    } else if (c == '.' && !afterPoint) {
      section.tokens.push_back({TokenKind::DecimalPoint, {}, {}, false});
      afterPoint = true;
    } else if (c == ',' && !afterPoint && section.integerPlaceholders > 0) {
      // Commas between digits group thousands; commas after the last digit divide by a thousand each.
      const size_t run = RunLength(text, at);
      const char next = at + run < text.size() ? text[at + run] : '\0';
      if (next == '0' || next == '#')
        section.grouping = true;
      else
        section.shift -= 3 * static_cast<int>(run);
      return at + run;
    } else if (c == '%') {
      section.tokens.push_back({TokenKind::Percent, "%", {}, false});
      // The shift multiplies by 100: 0.125 with "0%" is 12.5, which prints as "13%".
      section.shift += 2;
    } else {
      AppendLiteral(section.tokens, part);
    }
    return at + 1;
  });
  return section;
}

VbFormat::Section VbFormat::ParseDateSection(std::string_view text) {
  Section section;
  section.isDate = true;
  // afterHour makes an "m" or "mm" after an hour letter a minute. Literals do not clear it, so
  // "h:mm" shows minutes while "mm/yy" shows the month.
  bool afterHour = false;
  ForEachPart(text, [&](std::string_view part, bool literal, size_t at) -> size_t {
    if (literal) {
      AppendLiteral(section.tokens, part);
      return at + 1;
    }
    const char letter = LowerLetter(part[0]);
    if (letter == 'a' && (StartsWithText(text, at, "am/pm") || StartsWithText(text, at, "a/p"))) {
      const bool full = StartsWithText(text, at, "am/pm");
      const size_t afternoonAt = at + (full ? 3 : 2);
      // Each half keeps the case written for it, so "AM/pm" prints "AM" or "pm".
      std::string morning = IsUpper(text[at]) ? (full ? "AM" : "A") : (full ? "am" : "a");
      std::string afternoon = IsUpper(text[afternoonAt]) ? (full ? "PM" : "P") : (full ? "pm" : "p");
      section.tokens.push_back({TokenKind::HalfDay, std::move(morning), std::move(afternoon), false});
      section.twelveHour = true;
      afterHour = false;
      return at + (full ? 5 : 3);
    }
    if (!IsDateLetter(letter)) {
      AppendLiteral(section.tokens, part);
      return at + 1;
    }
    const size_t run = RunLength(text, at);
    TokenKind kind = TokenKind::Literal;
    switch (letter) {
      case 'd':
        // A run of 1 or 2 letters gives the number, 3 an abbreviation, and 4 or more the full
        // name; months follow the same counts.
        kind = run == 1 ? TokenKind::Day : run == 2 ? TokenKind::Day2 : run == 3 ? TokenKind::DayAbbreviation
                                                                                : TokenKind::DayName;
        break;
      case 'm':
        if (afterHour && run <= 2)
          kind = run == 1 ? TokenKind::Minute : TokenKind::Minute2;
        else
          kind = run == 1 ? TokenKind::Month : run == 2 ? TokenKind::Month2 : run == 3 ? TokenKind::MonthAbbreviation
                                                                                       : TokenKind::MonthName;
        break;
      // A single "y" is the day of the year, and three or more write four digits.
      case 'y': kind = run == 1 ? TokenKind::DayOfYear : run == 2 ? TokenKind::Year2 : TokenKind::Year4; break;
      case 'h': kind = run == 1 ? TokenKind::Hour : TokenKind::Hour2; break;
      case 'n': kind = run == 1 ? TokenKind::Minute : TokenKind::Minute2; break;
      // Only 's' reaches here, since IsDateLetter has passed no other letter.
      default: kind = run == 1 ? TokenKind::Second : TokenKind::Second2; break;
    }
    section.tokens.push_back({kind, {}, {}, false});
    // Any date letter other than h clears the hour context.
    afterHour = letter == 'h';
    return at + run;
  });
  return section;
}

// The third section serves zero and the second serves negatives, each only when present with
// tokens; otherwise the first serves and a negative gets a minus. Zero is tested first. With
// "0.00;(0.00)", -5 prints "(5.00)" with no minus.
const VbFormat::Section& VbFormat::SectionFor(bool negative, bool zero, bool& addMinus) const {
  addMinus = false;
  if (zero && sections_.size() >= 3 && !sections_[2].tokens.empty()) return sections_[2];
  if (negative && sections_.size() >= 2 && !sections_[1].tokens.empty()) return sections_[1];
  addMinus = negative;
  return sections_[0];
}

bool VbFormat::Apply(const JetValue& value, std::string& out) const {
  out.clear();
  if (value.IsNull()) {
    // Null prints only the literal text of a fourth section. Without one, this is the only place
    // Apply returns false.
    if (sections_.size() < 4) return false;
    for (const Token& token : sections_[3].tokens)
      if (token.kind == TokenKind::Literal) out += token.text;
    return true;
  }
  const bool isText = value.kind == JetValue::Kind::Text;
  // With an empty format, a text is never read as a number.
  if (empty_ && isText) {
    out = value.text;
    return true;
  }
  std::optional<JetNumber> number = NumberOf(value);
  std::optional<JetDate> date;
  if (!number) {
    date = ParseDateText(value.text);
    if (!date) {
      out = value.text;
      return true;
    }
    // A date text becomes its serial number, so both number and date sections apply to it.
    number = JetNumber::FromDouble(SerialOf(*date));
  }
  if (empty_ || named_ == Named::GeneralNumber) {
    AppendVbNumberText(out, *number);
    return true;
  }
  // DateFromSerial may give nothing; a date section then falls back to the plain number below.
  if (!date) date = DateFromSerial(number->AsDouble());

  switch (named_) {
    case Named::YesNo: out = number->IsZero() ? "No" : "Yes"; return true;
    case Named::TrueFalse: out = number->IsZero() ? "False" : "True"; return true;
    case Named::OnOff: out = number->IsZero() ? "Off" : "On"; return true;
    case Named::GeneralDate: {
      // Built once on first use and shared by every VbFormat.
      static const VbFormat shortDate(kShortDate);
      static const VbFormat longTime(kLongTime);
      static const VbFormat both(kShortDateAndLongTime);
      if (!date) {
        AppendVbNumberText(out, *number);
        return true;
      }
      // A time of 0 prints as a short date, day 0 as a long time only, and anything else as both.
      const VbFormat& chosen = date->second == 0 ? shortDate : date->day == 0 ? longTime : both;
      WriteDate(chosen.sections_[0], *date, out);
      return true;
    }
    case Named::GeneralNumber:
    case Named::None: break;
  }
  bool addMinus = false;
  const Section& section = SectionFor(number->IsNegative(), number->IsZero(), addMinus);
  // A number section is given the magnitude, and the sign comes only from addMinus or the chosen
  // section's own text.
  if (!section.isDate)
    WriteNumber(section, MagnitudeOf(*number), addMinus, out);
  else if (date)
    WriteDate(section, *date, out);
  else
    AppendVbNumberText(out, *number);
  return true;
}

// The places the first section rounds to: "0.00" and "0%" give 2, and "0.00," gives -1. Nothing
// for a named format, a date section or a section with no digit placeholder.
std::optional<int> VbFormat::RoundedPlaces() const {
  if (named_ != Named::None || sections_.empty()) return std::nullopt;
  const Section& first = sections_[0];
  if (first.isDate || first.integerPlaceholders + first.decimals == 0) return std::nullopt;
  return first.decimals + first.shift;
}

void VbFormat::ApplyScaled(int64_t units, int places, std::string& out) const {
  bool addMinus = false;
  // Only a section that rounds is written from the units; otherwise, and for a date section, the
  // units become a double and go through Apply.
  const Section* section = RoundedPlaces() ? &SectionFor(units < 0, units == 0, addMinus) : nullptr;
  if (!section || section->isDate) {
    Apply(JetValue{JetValue::Kind::Real, 0, static_cast<double>(units) * std::pow(10.0, -places), {}}, out);
    return;
  }
  out.clear();
  DecimalDigits digits =
      DecimalDigits::FromInteger(units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units));
  // Exact: 12345 units with 2 places is 123.45, with no double in between.
  digits.Shift(-places);
  WriteNumber(*section, digits, addMinus, out);
}

std::optional<int64_t> VbFormat::RoundedUnits(double value, int places) {
  if (!std::isfinite(value)) return std::nullopt;
  // Below a thousand million a double's fifteen digits hold six decimals or
  // more: a value whose units lie within a millionth of a whole number
  // rounds to it whichever way it is read, so most values of a report are
  // rounded without their digits.
  static constexpr double kScales[] = {1, 10, 100, 1000, 10000};
  // With 2 places, 1234.5 gives 123450.0, a whole number, and returns at once. 0.125 gives 12.5,
  // half a unit off, so it takes the digit path and rounds away from zero to 13.
  if (std::fabs(value) < 1e9 && places >= 0 && places <= 4) {
    const double units = value * kScales[places];
    const double whole = std::nearbyint(units);
    if (std::fabs(units - whole) <= 1e-6) return static_cast<int64_t>(whole);
  }
  DecimalDigits digits = DecimalDigits::FromDouble(std::fabs(value));
  digits.Shift(places);
  digits.RoundToDecimals(0, DecimalDigits::Tie::AwayFromZero);
  const std::string whole = digits.IntegerDigits();
  // 18 digits stay clear of the end of 64 bits.
  if (whole.size() > 18) return std::nullopt;
  // An empty integer part is zero, and the value's sign is put back on the magnitude.
  const int64_t magnitude = whole.empty() ? 0 : std::stoll(whole);
  return value < 0 ? -magnitude : magnitude;
}

void VbFormat::WriteNumber(const Section& section, DecimalDigits digits, bool addMinus, std::string& out) {
  // Commas and percent shift the digits before rounding, so rounding is to the places actually
  // shown.
  digits.Shift(section.shift);
  digits.RoundToDecimals(section.decimals, DecimalDigits::Tie::AwayFromZero);

  std::string integer = digits.IntegerDigits();
  if (static_cast<int>(integer.size()) < section.minimumIntegerDigits)
    integer.insert(0, static_cast<size_t>(section.minimumIntegerDigits) - integer.size(), '0');
  if (section.grouping) integer = Grouped(integer);

  // "#" decimals that end in zeros are left out.
  int shownDecimals = section.decimals;
  // Drops trailing '#' places whose digit is 0, stopping at a '0' place or a nonzero digit: 2.5
  // with "0.##" prints "2.5".
  while (shownDecimals > 0 && !section.decimalShown[static_cast<size_t>(shownDecimals - 1)] &&
         digits.DigitAt(digits.Point() + shownDecimals - 1) == '0')
    --shownDecimals;

  if (addMinus) out += '-';
  // Digits beyond the placeholders go to the first one; with grouping all of them do.
  const int surplus = static_cast<int>(integer.size()) - section.integerPlaceholders;
  int integerIndex = 0;
  int decimalIndex = 0;
  for (const Token& token : section.tokens) {
    switch (token.kind) {
      case TokenKind::IntegerDigit: {
        // Grouped digits go out whole at the first placeholder; the others write nothing.
        if (section.grouping) {
          if (integerIndex == 0) out += integer;
        } else if (integerIndex == 0) {
          out.append(integer, 0, static_cast<size_t>(std::max(0, surplus + 1)));
        } else if (integerIndex + surplus >= 0) {
          out += integer[static_cast<size_t>(integerIndex + surplus)];
        }
        ++integerIndex;
        break;
      }
      case TokenKind::DecimalPoint:
        // With no integer placeholder, as in ".00", the integer digits go just before the point.
        if (section.integerPlaceholders == 0) out += integer;
        out += '.';
        break;
      case TokenKind::DecimalDigit:
        // Dropped '#' places write nothing, but any literal after them still prints.
        if (decimalIndex < shownDecimals) out += digits.DigitAt(digits.Point() + decimalIndex);
        ++decimalIndex;
        break;
      default: out += token.text; break;
    }
  }
}

void VbFormat::WriteDate(const Section& section, const JetDate& date, std::string& out) {
  const CalendarDate calendar = CalendarOf(date.day);
  // second counts seconds into the day: 49530 is 13:45:30.
  const int hour = date.second / 3600;
  const int minute = date.second / 60 % 60;
  const int second = date.second % 60;
  // The twelve-hour clock maps 0 to 12 and 13 to 1, while HalfDay still tests the 24-hour hour.
  const int shownHour = section.twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
  for (const Token& token : section.tokens) {
    switch (token.kind) {
      case TokenKind::Day: AppendPadded(out, calendar.day, 1); break;
      case TokenKind::Day2: AppendPadded(out, calendar.day, 2); break;
      // The abbreviation is the first three characters of the full name.
      case TokenKind::DayAbbreviation: out.append(kDayNames[WeekdayOf(date.day, 1) - 1], 3); break;
      case TokenKind::DayName: out += kDayNames[WeekdayOf(date.day, 1) - 1]; break;
      case TokenKind::DayOfYear: AppendPadded(out, DayOfYear(date.day), 1); break;
      case TokenKind::Month: AppendPadded(out, calendar.month, 1); break;
      case TokenKind::Month2: AppendPadded(out, calendar.month, 2); break;
      case TokenKind::MonthAbbreviation: out.append(kMonthNames[calendar.month - 1], 3); break;
      case TokenKind::MonthName: out += kMonthNames[calendar.month - 1]; break;
      case TokenKind::Year2: AppendPadded(out, calendar.year % 100, 2); break;
      case TokenKind::Year4: AppendPadded(out, calendar.year, 4); break;
      case TokenKind::Hour: AppendPadded(out, shownHour, 1); break;
      case TokenKind::Hour2: AppendPadded(out, shownHour, 2); break;
      case TokenKind::Minute: AppendPadded(out, minute, 1); break;
      case TokenKind::Minute2: AppendPadded(out, minute, 2); break;
      case TokenKind::Second: AppendPadded(out, second, 1); break;
      case TokenKind::Second2: AppendPadded(out, second, 2); break;
      case TokenKind::HalfDay: out += hour < 12 ? token.text : token.afternoon; break;
      default: out += token.text; break;
    }
  }
}

}  // namespace db

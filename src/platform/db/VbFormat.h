#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DecimalDigits.h"
#include "platform/db/JetDates.h"
#include "platform/db/JetValues.h"

// VB's Format: a format text read once, then applied to many values.
//
// Date formats take d dd ddd dddd, m mm mmm mmmm (m after an hour is the
// minute), y yy yyyy, h hh, n nn, s ss and AM/PM or A/P (the hour then runs
// 1-12), in either letter case. Number formats take 0 and # digits, one
// decimal point, "," for thousands (or, just left of the point, dividing by a
// thousand), % and up to four sections (positive; negative; zero; Null).
// Other characters, "quoted text" and \-escaped characters stand as written.
// The named formats General Number, Fixed, Standard, Percent, Yes/No,
// True/False, On/Off, General Date, Long Date, Medium Date, Short Date, Long
// Time, Medium Time and Short Time follow a Malaysian machine's settings.
// Numbers round half away from zero on their decimal digits.
namespace db {

class VbFormat {
 public:
  // An empty format writes numbers as CStr does and text as it is.
  explicit VbFormat(std::string_view format);

  // Writes the value formatted into out. Text that is neither a number nor a
  // date comes back unchanged. Returns false when the result is Null.
  bool Apply(const JetValue& value, std::string& out) const;

  // The decimal places a number format rounds a value to as it prints it:
  // its first section's decimal placeholders, two more for each % and three
  // fewer for each comma that divides by a thousand ("#,##0.00" 2, "0.0" 1,
  // "0" 0, "0.00%" 4); nothing for a format that prints no number as a
  // figure (none, a named one that is no pattern, a date).
  std::optional<int> RoundedPlaces() const;

  // Writes units x 10^-places as Apply writes that number, exactly: every
  // digit of a total kept in whole units prints, however large. A format
  // RoundedPlaces gives nothing for writes the nearest double.
  void ApplyScaled(int64_t units, int places, std::string& out) const;

  // A number as a format of that many places prints it (rounded half away
  // from zero on the fifteen digits VB shows of it), in whole units of its
  // last place: 1.005 at two places is 101. Nothing for a value that is no
  // finite number or whose units 64 bits do not hold.
  static std::optional<int64_t> RoundedUnits(double value, int places);

 private:
  enum class Named { None, GeneralNumber, YesNo, TrueFalse, OnOff, GeneralDate };

  enum class TokenKind : uint8_t {
    Literal,
    IntegerDigit,
    DecimalDigit,
    DecimalPoint,
    Percent,
    Day,
    Day2,
    DayAbbreviation,
    DayName,
    DayOfYear,
    Month,
    Month2,
    MonthAbbreviation,
    MonthName,
    Year2,
    Year4,
    Hour,
    Hour2,
    Minute,
    Minute2,
    Second,
    Second2,
    HalfDay
  };

  struct Token {
    TokenKind kind;
    std::string text;       // a literal; the morning marker of HalfDay
    std::string afternoon;  // the afternoon marker of HalfDay
    bool zero = false;      // a digit shown even when it leads or trails ("0", not "#")
  };

  struct Section {
    bool isDate = false;
    bool twelveHour = false;
    std::vector<Token> tokens;
    int integerPlaceholders = 0;
    int minimumIntegerDigits = 0;
    int decimals = 0;
    std::vector<bool> decimalShown;  // per decimal placeholder: "0" rather than "#"
    bool grouping = false;
    int shift = 0;  // powers of ten: +2 for each %, -3 for each comma that divides
  };

  static void AppendLiteral(std::vector<Token>& tokens, std::string_view text);
  static Section ParseSection(std::string_view text);
  static Section ParseNumberSection(std::string_view text);
  static Section ParseDateSection(std::string_view text);
  const Section& SectionFor(bool negative, bool zero, bool& addMinus) const;
  static void WriteNumber(const Section& section, DecimalDigits digits, bool addMinus, std::string& out);
  static void WriteDate(const Section& section, const JetDate& date, std::string& out);

  Named named_ = Named::None;
  bool empty_ = false;
  std::vector<Section> sections_;
};

}  // namespace db

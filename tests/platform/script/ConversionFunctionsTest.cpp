/*
 * Checks the conversion and type-testing built-ins through the call tables. It covers how the
 * C-conversions turn each subtype into another, which inputs raise errors, and what IsNumeric,
 * IsDate, IsNull, TypeName and VarType report. Two small script::Object subclasses serve as
 * objects, one answering its default member with a held value and one refusing every member. They
 * show that conversions reach through an object to its default value. A last test calls the
 * interpreter's own conversion routines directly, to contrast their Null errors with those of the
 * built-ins.
 */
#include <memory>

#include "BuiltinCalls.h"
#include "platform/script/Conversions.h"
#include "platform/script/Object.h"
#include "platform/script/ScriptError.h"

namespace {

using namespace builtin_calls;

// Dates print as a Malaysian machine prints them: d/m/yyyy, then the time
// when there is one; numbers with up to 15 significant digits.
TEST(ConversionFunctionsTest, CStrWritesValuesAsVBScriptPrintsThem) {
  // 0.1 + 0.2 is not exactly 0.3 as a Double, yet at 15 significant digits it prints as 0.3, and
  // 1/3 shows those 15 digits. 123456789012345 fits in 15 digits and prints in full, while 1e15
  // needs 16 and takes the exponent form.
  ExpectCalls({
      {"CStr", {Dbl(0.1 + 0.2)}, Text("0.3")},
      {"CStr", {Dbl(1.0 / 3)}, Text("0.333333333333333")},
      {"CStr", {Dbl(-2.5)}, Text("-2.5")},
      {"CStr", {Dbl(100)}, Text("100")},
      {"CStr", {Dbl(123456789012345.0)}, Text("123456789012345")},
      {"CStr", {Dbl(1e15)}, Text("1E+15")},
      {"CStr", {Dbl(0.00001)}, Text("1E-05")},
      {"CStr", {Int(-7)}, Text("-7")},
      {"CStr", {Lng(2147483647)}, Text("2147483647")},
      {"CStr", {Bool(true)}, Text("True")},
      {"CStr", {Bool(false)}, Text("False")},
      {"CStr", {Empty()}, Text("")},
      {"CStr", {DateTime(2024, 1, 31)}, Text("31/1/2024")},
      {"CStr", {DateTime(2024, 1, 31, 14, 5, 9)}, Text("31/1/2024 2:05:09 PM")},
      {"CStr", {TimeOfDay(9, 30, 0)}, Text("9:30:00 AM")},
      {"CStr", {TimeOfDay(0, 0, 0)}, Text("12:00:00 AM")},
  });
}

// CInt and CLng round half to even.
TEST(ConversionFunctionsTest, NumberConversionsRoundHalfToEven) {
  // Half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, while 2.51 is past the half and gives
  // 3. True converts to -1, and text may carry spaces and thousands separators. The 18:00 date is
  // 45322.75, which rounds up to 45323. The Long minimum is written -2147483647 - 1 so the whole
  // expression stays an int.
  ExpectCalls({
      {"CInt", {Dbl(2.5)}, Int(2)},
      {"CInt", {Dbl(3.5)}, Int(4)},
      {"CInt", {Dbl(-2.5)}, Int(-2)},
      {"CInt", {Dbl(2.51)}, Int(3)},
      {"CInt", {Text(" 1,234 ")}, Int(1234)},
      {"CInt", {Bool(true)}, Int(-1)},
      {"CInt", {Empty()}, Int(0)},
      {"CInt", {Dbl(32767.4)}, Int(32767)},
      {"CLng", {Dbl(-2147483648.0)}, Lng(-2147483647 - 1)},
      {"CLng", {Text("1e3")}, Lng(1000)},
      {"CLng", {DateTime(2024, 1, 31, 18, 0, 0)}, Lng(45323)},
      {"CDbl", {Text("1,000.5")}, Dbl(1000.5)},
      {"CDbl", {Text("-.5")}, Dbl(-0.5)},
      {"CDbl", {Bool(true)}, Dbl(-1)},
      {"CDbl", {Empty()}, Dbl(0)},
      {"CDbl", {DateTime(2024, 1, 31, 12, 0, 0)}, Dbl(45322.5)},
  });
}

TEST(ConversionFunctionsTest, CBoolAndCDateReadTextAndNumbers) {
  // Text reads "true" or "FALSE" in any case, or as a number, where any non-zero number is True.
  // CDate reads d/m/yyyy with / or -, month names and 12-hour times. The Long 45322 is the serial
  // of 31/1/2024, and the .75 of 45322.75 is 18:00.
  ExpectCalls({
      {"CBool", {Text("true")}, Bool(true)},
      {"CBool", {Text("FALSE")}, Bool(false)},
      {"CBool", {Text("0")}, Bool(false)},
      {"CBool", {Text("-2")}, Bool(true)},
      {"CBool", {Dbl(0.1)}, Bool(true)},
      {"CBool", {Lng(0)}, Bool(false)},
      {"CBool", {Empty()}, Bool(false)},
      {"CDate", {Text("31/01/2024")}, DateTime(2024, 1, 31)},
      {"CDate", {Text("05-03-2024")}, DateTime(2024, 3, 5)},
      {"CDate", {Text("31-01-2024 14:30")}, DateTime(2024, 1, 31, 14, 30, 0)},
      {"CDate", {Text("5 Mar 2024")}, DateTime(2024, 3, 5)},
      {"CDate", {Text("2:30 PM")}, TimeOfDay(14, 30, 0)},
      {"CDate", {Lng(45322)}, DateTime(2024, 1, 31)},
      {"CDate", {Dbl(45322.75)}, DateTime(2024, 1, 31, 18, 0, 0)},
      {"CDate", {DateTime(2024, 1, 31)}, DateTime(2024, 1, 31)},
  });
}

TEST(ConversionFunctionsTest, ConversionErrors) {
  // Null raises 94 in every conversion function, and values past the target's range raise 6,
  // 32767.5 among them because it rounds to 32768. Text that does not wholly read as the target,
  // an impossible date such as 31 February, and an array raise 13. CDate takes the number 45322
  // but not the text "45322".
  ExpectErrors({
      {"CStr", {Null()}, 94},
      {"CInt", {Null()}, 94},
      {"CLng", {Null()}, 94},
      {"CDbl", {Null()}, 94},
      {"CDate", {Null()}, 94},
      {"CBool", {Null()}, 94},
      {"CInt", {Lng(32768)}, 6},
      {"CInt", {Dbl(32767.5)}, 6},
      {"CInt", {Lng(-32769)}, 6},
      {"CLng", {Dbl(2147483648.0)}, 6},
      {"CDate", {Dbl(1e10)}, 6},
      {"CInt", {Text("abc")}, 13},
      {"CDbl", {Text("")}, 13},
      {"CDbl", {Text("12abc")}, 13},
      {"CBool", {Text("yes")}, 13},
      {"CDate", {Text("31/02/2024")}, 13},
      {"CDate", {Text("45322")}, 13},
      {"CStr", {ArrayOf({Lng(1)})}, 13},
      {"CLng", {ArrayOf({Lng(1)})}, 13},
  });
}

TEST(ConversionFunctionsTest, IsNumericAndIsDate) {
  // Thousands separators, surrounding spaces and exponents still count as numeric, and so do Empty
  // and Boolean, but a Date, Null or an array do not. IsDate checks the calendar, so 29/02/2023
  // fails in a non-leap year, and a bare Long is no date.
  ExpectCalls({
      {"IsNumeric", {Text("1,000")}, Bool(true)},
      {"IsNumeric", {Text("1,000,000.25")}, Bool(true)},
      {"IsNumeric", {Text(" 12 ")}, Bool(true)},
      {"IsNumeric", {Text("-1.5e3")}, Bool(true)},
      {"IsNumeric", {Text("12abc")}, Bool(false)},
      {"IsNumeric", {Text("")}, Bool(false)},
      {"IsNumeric", {Text("-")}, Bool(false)},
      {"IsNumeric", {Empty()}, Bool(true)},
      {"IsNumeric", {Null()}, Bool(false)},
      {"IsNumeric", {Bool(true)}, Bool(true)},
      {"IsNumeric", {Dbl(1.5)}, Bool(true)},
      {"IsNumeric", {DateTime(2024, 1, 31)}, Bool(false)},
      {"IsNumeric", {ArrayOf({})}, Bool(false)},
      {"IsDate", {Text("31/01/2024")}, Bool(true)},
      {"IsDate", {Text("29/02/2023")}, Bool(false)},
      {"IsDate", {Text("10:30")}, Bool(true)},
      {"IsDate", {Text("abc")}, Bool(false)},
      {"IsDate", {Text("")}, Bool(false)},
      {"IsDate", {DateTime(2024, 1, 31)}, Bool(true)},
      {"IsDate", {Lng(45322)}, Bool(false)},
      {"IsDate", {Null()}, Bool(false)},
  });
}

TEST(ConversionFunctionsTest, SubtypeTests) {
  const Value nothing = Value::Nothing();
  const Value array = ArrayOf({Lng(1)});
  // Nothing counts as an object for IsObject and VarType and has TypeName "Nothing"; an empty text
  // is neither Null nor Empty.
  ExpectCalls({
      {"IsNull", {Null()}, Bool(true)},
      {"IsNull", {Empty()}, Bool(false)},
      {"IsNull", {Text("")}, Bool(false)},
      {"IsEmpty", {Empty()}, Bool(true)},
      {"IsEmpty", {Text("")}, Bool(false)},
      {"IsEmpty", {Null()}, Bool(false)},
      {"IsArray", {array}, Bool(true)},
      {"IsArray", {Text("a")}, Bool(false)},
      {"IsObject", {nothing}, Bool(true)},
      {"IsObject", {Text("a")}, Bool(false)},
      {"TypeName", {Empty()}, Text("Empty")},
      {"TypeName", {Null()}, Text("Null")},
      {"TypeName", {Int(1)}, Text("Integer")},
      {"TypeName", {Lng(1)}, Text("Long")},
      {"TypeName", {Dbl(1)}, Text("Double")},
      {"TypeName", {DateTime(2024, 1, 31)}, Text("Date")},
      {"TypeName", {Text("a")}, Text("String")},
      {"TypeName", {Bool(true)}, Text("Boolean")},
      {"TypeName", {nothing}, Text("Nothing")},
      {"TypeName", {array}, Text("Variant()")},
      {"VarType", {Empty()}, Int(0)},
      {"VarType", {Null()}, Int(1)},
      {"VarType", {Int(1)}, Int(2)},
      {"VarType", {Lng(1)}, Int(3)},
      {"VarType", {Dbl(1)}, Int(5)},
      {"VarType", {DateTime(2024, 1, 31)}, Int(7)},
      {"VarType", {Text("a")}, Int(8)},
      {"VarType", {nothing}, Int(9)},
      {"VarType", {Bool(true)}, Int(11)},
      {"VarType", {array}, Int(8204)},
  });
}

// An object with a default member, as a record set's field: it stands for
// its value wherever a value is needed.
class FieldObject : public script::Object {
 public:
  explicit FieldObject(Value value) : value_(std::move(value)) {}
  QString ClassName() const override { return QStringLiteral("Field"); }
  Value Invoke(const QString& member, std::vector<Value>&) override {
    // An empty member name means the default member, as does "Value" in any case; any other member
    // raises 438.
    if (member.isEmpty() || member.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0) return value_;
    throw script::ScriptError(438, QStringLiteral("Object doesn't support this property or method"));
  }

 private:
  // The value every default-member call returns; nothing in the class changes it after
  // construction.
  Value value_;
};

// An object without a default member.
class PlainObject : public script::Object {
 public:
  QString ClassName() const override { return QStringLiteral("Plain"); }
  Value Invoke(const QString&, std::vector<Value>&) override {
    // Every member raises 438, the default one included, so converting this object fails with 438.
    throw script::ScriptError(438, QStringLiteral("Object doesn't support this property or method"));
  }
};

Value Field(Value value) { return Value::FromObject(std::make_shared<FieldObject>(std::move(value))); }

TEST(ConversionFunctionsTest, ObjectsConvertThroughTheirDefaultMember) {
  const Value plain = Value::FromObject(std::make_shared<PlainObject>());
  // A field's value is what conversions, Len, Trim, IsNull, IsNumeric and VarType read, but
  // TypeName and IsObject look at the object itself and give "Field" and True. A plain object has
  // no value to read, so IsNull and IsNumeric give False and VarType reports an object, 9.
  ExpectCalls({
      {"CStr", {Field(Dbl(12.5))}, Text("12.5")},
      {"CDbl", {Field(Text("1,000"))}, Dbl(1000)},
      {"Len", {Field(Text("abcd"))}, Lng(4)},
      {"IsNull", {Field(Null())}, Bool(true)},
      {"Trim", {Field(Null())}, Null()},
      {"IsNull", {plain}, Bool(false)},
      {"IsNumeric", {Field(Text("7"))}, Bool(true)},
      {"IsNumeric", {plain}, Bool(false)},
      {"VarType", {Field(Null())}, Int(1)},
      {"VarType", {plain}, Int(9)},
      {"TypeName", {Field(Null())}, Text("Field")},
      {"IsObject", {Field(Null())}, Bool(true)},
  });
  // Nothing raises 91 before any member is asked for; a field holding Null passes the Null on, and
  // CStr then raises 94.
  ExpectErrors({
      {"CStr", {Value::Nothing()}, 91},
      {"CStr", {plain}, 438},
      {"CStr", {Field(Null())}, 94},
  });
}

// The conversions the interpreter's operators use take Null as a type
// mismatch; only the built-in functions speak of "Invalid use of Null".
TEST(ConversionFunctionsTest, OperatorConversionsOfNullAreTypeMismatches) {
  // Gives the error number the conversion raised, or 0 if it returned, so a conversion that
  // accepts Null fails the comparison with 13.
  const auto numberOf = [](auto convert) {
    try {
      convert(Value::Null());
    } catch (const script::ScriptError& error) {
      return error.Number();
    }
    return 0;
  };
  EXPECT_EQ(numberOf([](const Value& v) { return script::ToText(v); }), 13);
  EXPECT_EQ(numberOf([](const Value& v) { return script::ToDouble(v); }), 13);
  EXPECT_EQ(numberOf([](const Value& v) { return script::ToLong(v); }), 13);
  EXPECT_EQ(numberOf([](const Value& v) { return script::ToBoolean(v); }), 13);
  EXPECT_EQ(numberOf([](const Value& v) { return script::ToDate(v); }), 13);
}

// CByte, CCur and CSng: their ranges and roundings (held as an Integer and
// Doubles, the engine having no Byte, Currency or Single subtype).
TEST(ConversionFunctionsTest, ByteCurrencyAndSingle) {
  // Rounding still goes half to even, so CByte of 254.5 gives 254 and 255.5 rounds to 256 and
  // overflows. CCur keeps four decimals and CSng seven significant digits, so 123456789 becomes
  // 123456800.
  ExpectCalls({
      {"CByte", {Dbl(254.5)}, Int(254)},
      {"CByte", {Text("12")}, Int(12)},
      {"CByte", {Bool(false)}, Int(0)},
      {"CCur", {Dbl(1.23456)}, Dbl(1.2346)},
      {"CCur", {Text("2.5")}, Dbl(2.5)},
      {"CCur", {Dbl(-7.123449)}, Dbl(-7.1234)},
      {"CSng", {Dbl(1.1)}, Dbl(1.1)},
      {"CSng", {Dbl(3.14159265358979)}, Dbl(3.141593)},
      {"CSng", {Lng(123456789)}, Dbl(123456800)},
  });
  ExpectErrors({
      {"CByte", {Dbl(255.5)}, 6},
      {"CByte", {Lng(-1)}, 6},
      {"CByte", {Null()}, 94},
      {"CCur", {Dbl(1e15)}, 6},
      {"CCur", {Text("abc")}, 13},
      {"CSng", {Dbl(1e39)}, 6},
  });
}

}  // namespace

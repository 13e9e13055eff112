#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// A script value as VBScript holds it: a Variant of one of these subtypes.
// Values are small and copied freely; objects and arrays are shared, as
// VBScript shares them (an array is copied on assignment by the
// interpreter, not here).
namespace script {

class Object;
class Array;

// The VarType numbers of VBScript.
enum class VarType : int {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Object = 9,
  Boolean = 11,
  Byte = 17,
  Array = 8204,  // vbArray + vbVariant: every script array holds Variants
};

class Value {
 public:
  struct EmptyTag {};
  struct NullTag {};
  struct DateValue {
    double days;  // days since 30-12-1899, the time as the fraction
  };
  struct IntegerValue {
    qint16 value;
  };

  Value() = default;  // Empty
  static Value Null() { return Value(NullTag{}); }
  static Value Nothing() { return Value(std::shared_ptr<Object>()); }
  static Value Boolean(bool value) { return Value(value); }
  static Value Integer(qint16 value) { return Value(IntegerValue{value}); }
  static Value Long(qint32 value) { return Value(value); }
  static Value Double(double value) { return Value(value); }
  static Value Date(double days) { return Value(DateValue{days}); }
  static Value String(const QString& value) { return Value(value); }
  static Value FromObject(std::shared_ptr<Object> object) { return Value(std::move(object)); }
  static Value FromArray(std::shared_ptr<Array> array) { return Value(std::move(array)); }

  VarType Type() const;
  bool IsEmpty() const { return std::holds_alternative<EmptyTag>(data_); }
  bool IsNull() const { return std::holds_alternative<NullTag>(data_); }
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(data_); }
  bool IsNothing() const { return IsObject() && !ObjectRef(); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<Array>>(data_); }
  bool IsString() const { return std::holds_alternative<QString>(data_); }
  bool IsBoolean() const { return std::holds_alternative<bool>(data_); }
  bool IsDate() const { return std::holds_alternative<DateValue>(data_); }
  // Integer, Long or Double (not Boolean, Date or String).
  bool IsNumber() const;

  // The held value of the subtype; the caller has checked the subtype.
  bool BooleanRef() const { return std::get<bool>(data_); }
  qint16 IntegerRef() const { return std::get<IntegerValue>(data_).value; }
  qint32 LongRef() const { return std::get<qint32>(data_); }
  double DoubleRef() const { return std::get<double>(data_); }
  double DateRef() const { return std::get<DateValue>(data_).days; }
  const QString& StringRef() const { return std::get<QString>(data_); }
  const std::shared_ptr<Object>& ObjectRef() const { return std::get<std::shared_ptr<Object>>(data_); }
  const std::shared_ptr<Array>& ArrayRef() const { return std::get<std::shared_ptr<Array>>(data_); }

 private:
  using Data = std::variant<EmptyTag, NullTag, bool, IntegerValue, qint32, double, DateValue, QString,
                            std::shared_ptr<Object>, std::shared_ptr<Array>>;
  template <class T>
  explicit Value(T value) : data_(std::move(value)) {}

  Data data_;
};

// A script array: one or more dimensions, each from 0 to its upper bound.
class Array {
 public:
  explicit Array(std::vector<int> upperBounds);

  int Dimensions() const { return static_cast<int>(upperBounds_.size()); }
  // The upper bound of a dimension counted from 1; throws ScriptError 9.
  int UBound(int dimension = 1) const;
  // The element at the indexes; throws ScriptError 9 (subscript out of range).
  Value& At(const std::vector<int>& indexes);
  // New upper bounds; with preserve only the last dimension may change and
  // the elements that remain keep their values (ScriptError 9 otherwise).
  void ReDim(std::vector<int> upperBounds, bool preserve);
  // Every element, first index varying slowest, as For Each walks them.
  const std::vector<Value>& Elements() const { return elements_; }

  // While one of its elements is passed ByRef the array may not be resized
  // or erased (the parameter refers to the element itself).
  void Lock() { ++locks_; }
  void Unlock() { --locks_; }
  bool IsLocked() const { return locks_ > 0; }

 private:
  std::vector<int> upperBounds_;
  std::vector<Value> elements_;
  int locks_ = 0;
};

}  // namespace script

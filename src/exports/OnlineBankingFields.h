#pragma once

#include <QString>

// How an online banking upload file shapes one value.
namespace onlinebanking {

// By field type, compared exactly: "LS" fills the value with blanks on the
// right up to the length or cuts it to the length; "X100" writes the number
// times 100, rounded half away from zero, with leading zeros up to the
// length (more digits are all kept, a negative number has "-" before its
// digits; thousands separators are read as such); any other type leaves the
// value as it is. "X100" of a text that is no number is a DiskFileError.
QString FieldManage(const QString& FieldValue, const QString& FieldType, int FieldLenght);

// The source with the identifier put in front of it as many times as the
// source is shorter than the length, when the direction is exactly "left";
// otherwise the source unchanged. InsertIdentifier("7", "0", 3, "left") is
// "007".
QString InsertIdentifier(const QString& source, const QString& indentifier, int Length, const QString& Direction);

// An amount of the return list ("1,234.50", "-3.00") in whole sen; an empty
// text is 0, any other text that is no number a DiskFileError.
qint64 ListAmountSen(const QString& text);

}  // namespace onlinebanking

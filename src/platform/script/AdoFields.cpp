/*
 * Implements the Field and Fields script objects over a db::Recordset shared with the owning
 * record set. Fields.Item and Items resolve a column to an index and wrap it in an AdoField that
 * holds the same rows pointer. An AdoField keeps only that index, so every read goes through
 * FieldValue against whatever record the rows are on at that moment. The open and current-record
 * checks therefore happen at each read, not when the Field was made.
 */
#include "platform/script/AdoFields.h"

#include "platform/script/Conversions.h"
#include "platform/script/DatabaseValue.h"
#include "platform/script/ObjectErrors.h"

namespace script {

void RequireOpenRecordset(const db::Recordset& rows) {
  if (!rows.IsOpen()) throw ObjectError(errors::kObjectClosed);
}

int FieldIndexOf(const db::Recordset& rows, const Value& key) {
  // A string key is looked up as a column name, so the text "2" is a name, while any other value
  // is converted to a number. An unknown name reaches the range check below only as an index
  // outside 0 to FieldCount - 1.
  const int index = key.IsString() ? rows.FieldIndex(key.StringRef()) : ToLong(key);
  if (index < 0 || index >= rows.FieldCount()) throw ObjectError(errors::kItemNotFound);
  return index;
}

Value FieldValue(const db::Recordset& rows, int index) {
  RequireOpenRecordset(rows);
  // The open check runs before the position check, so a closed record set gives 3704 and one past
  // either end gives 3021, even for a valid column.
  if (rows.Eof() || rows.Bof()) throw ObjectError(errors::kNoCurrentRecord);
  // The index was in range when the Field was made; this check covers rows that have since
  // changed, such as a record set reopened with fewer columns.
  if (index >= rows.FieldCount()) throw ObjectError(errors::kItemNotFound);
  return DatabaseValue(rows.Fields(index));
}

const Member<AdoField> AdoField::kMembers[] = {
    {"", 0, 0, [](AdoField& field, Arguments&) { return FieldValue(*field.rows_, field.index_); }},
    {"Value", 0, 0, [](AdoField& field, Arguments&) { return FieldValue(*field.rows_, field.index_); },
     [](AdoField& field, Arguments&, const Value&) {
       // The rows are read whole into a client-side copy, which takes no updates.
       FieldValue(*field.rows_, field.index_);
       // FieldValue above runs only for its checks, so a closed record set or a missing current
       // record reports its own error before the read-only error.
       throw ObjectError(errors::kUpdateNotSupported);
     }},
    {"Name", 0, 0,
     [](AdoField& field, Arguments&) {
       RequireOpenRecordset(*field.rows_);
       // Name needs an open record set but no current record, so it still works at EOF.
       if (field.index_ >= field.rows_->FieldCount()) throw ObjectError(errors::kItemNotFound);
       return Value::String(field.rows_->FieldName(field.index_));
     }},
};

Value AdoField::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<AdoField>(*this, kMembers, member, args);
}

void AdoField::Assign(const QString& member, Arguments& args, const Value& value) {
  AssignMember<AdoField>(*this, kMembers, member, args, value);
}

const Member<AdoFields> AdoFields::kMembers[] = {
    {"", 1, 1, [](AdoFields& fields, Arguments& args) { return fields.Item(args[0]); }},
    {"Item", 1, 1, [](AdoFields& fields, Arguments& args) { return fields.Item(args[0]); }},
    {"Count", 0, 0, [](AdoFields& fields, Arguments&) { return Value::Long(fields.rows_->FieldCount()); }},
};

Value AdoFields::Invoke(const QString& member, Arguments& args) {
  return InvokeMember<AdoFields>(*this, kMembers, member, args);
}

Value AdoFields::Item(const Value& key) {
  return Value::FromObject(std::make_shared<AdoField>(rows_, FieldIndexOf(*rows_, key)));
}

std::vector<Value> AdoFields::Items() {
  std::vector<Value> fields;
  // Each call makes a new Field per column, and all of them share rows_.
  for (int i = 0; i < rows_->FieldCount(); ++i) fields.push_back(Value::FromObject(std::make_shared<AdoField>(rows_, i)));
  return fields;
}

}  // namespace script

#pragma once

#include <memory>

#include "platform/db/Recordset.h"
#include "platform/script/MemberTable.h"
#include "platform/script/Object.h"

// A recordset's Fields collection and its Field objects. Both share the
// recordset's rows, so a Field read after a move shows the new current record.
namespace script {

// ScriptError 3704 when the record set is closed.
void RequireOpenRecordset(const db::Recordset& rows);

// The column a script names by name (any case) or by number from 0;
// ScriptError 3265 when there is none.
int FieldIndexOf(const db::Recordset& rows, const Value& key);

// The current record's value of the column; ScriptError 3704 when closed,
// 3021 when there is no current record (BOF or EOF).
Value FieldValue(const db::Recordset& rows, int index);

class AdoField : public Object {
 public:
  AdoField(std::shared_ptr<db::Recordset> rows, int index) : rows_(std::move(rows)), index_(index) {}
  QString ClassName() const override { return QStringLiteral("Field"); }
  // Name, Value; the default member is Value.
  Value Invoke(const QString& member, Arguments& args) override;
  // Value (and the default member): ScriptError 3251, the rows being a
  // read-only copy.
  void Assign(const QString& member, Arguments& args, const Value& value) override;

 private:
  static const Member<AdoField> kMembers[];
  std::shared_ptr<db::Recordset> rows_;
  int index_;
};

class AdoFields : public Object {
 public:
  explicit AdoFields(std::shared_ptr<db::Recordset> rows) : rows_(std::move(rows)) {}
  QString ClassName() const override { return QStringLiteral("Fields"); }
  // Count, Item(name or index); the default member is Item.
  Value Invoke(const QString& member, Arguments& args) override;
  // The Field of every column, in order.
  std::vector<Value> Items() override;

  // The Field a script names by name or number (ScriptError 3265 when none).
  Value Item(const Value& key);

 private:
  static const Member<AdoFields> kMembers[];
  std::shared_ptr<db::Recordset> rows_;
};

}  // namespace script

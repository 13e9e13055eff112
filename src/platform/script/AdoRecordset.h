#pragma once

#include <memory>

#include "platform/db/Recordset.h"
#include "platform/script/MemberTable.h"
#include "platform/script/Object.h"

namespace script {

// "ADODB.Recordset": the rows of a query, read whole when it opens (a
// client-side cursor), walked with the Move methods.
class AdoRecordset : public Object {
 public:
  // Closed, as CreateObject makes it.
  AdoRecordset();
  // Open on the rows a query returned; a statement that returns no columns
  // leaves it closed, as an action query's result is.
  explicit AdoRecordset(db::Recordset rows);

  QString ClassName() const override { return QStringLiteral("Recordset"); }
  // Open(source, connection [, cursor, lock, options]), Close, State, EOF,
  // BOF, MoveFirst, MoveNext, MovePrevious, MoveLast, RecordCount,
  // Fields[(key)]; the default member is Fields: rs("Amount") is the Field.
  Value Invoke(const QString& member, Arguments& args) override;
  // rs("Amount") = v, rs.Fields("Amount") = v: the field's Value.
  void Assign(const QString& member, Arguments& args, const Value& value) override;

  // The Field a script names by name or number; the Fields collection when
  // it names none.
  Value FieldOrFields(const Arguments& args);

 private:
  static const Member<AdoRecordset> kMembers[];
  void Open(Arguments& args);
  // Takes the rows of a query; a statement that returns no columns leaves
  // the record set closed.
  void Hold(db::Recordset rows);
  db::Recordset& OpenRows();

  std::shared_ptr<db::Recordset> rows_;
};

}  // namespace script

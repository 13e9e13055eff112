#include "foundation/PersonInCharge.h"

#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "foundation/Quoting.h"
#include "platform/db/DbError.h"

namespace SystemFunction {

void LoadPersonInCharge(const QString& screenType, forms::Field& control) {
  const db::Recordset remembered = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Name FROM tblPerson_In_Charge_Screen WHERE Screen_Type = '" + screenType + "'");
  if (remembered.Eof()) {
    control.SetText(QString());
    return;
  }
  const QVariant name = remembered.Fields(QStringLiteral("Name"));
  control.SetText(db::Recordset::IsNull(name) ? QString() : name.toString());
  QString shown = control.Text();
  const QString stillThere =
      LookupValue(QStringLiteral("Name"), QStringLiteral("tblPerson_In_Charge"), "Name = '" + DoubleApostrophe2(shown) + "' ");
  if (stillThere.isEmpty()) control.SetText(QString());
}

void SavePersonInCharge(const QString& screenType, forms::Field& control) {
  // The name is quoted, so that one with an apostrophe is remembered too.
  QString name = control.Text();
  try {
    DBConnection::CompanyConnection().Execute("UPDATE tblPerson_In_Charge_Screen SET Name = '" + DoubleApostrophe(name) +
                                              "' WHERE Screen_Type = '" + screenType + "'");
  } catch (const db::DbError&) {
    // Remembering the person in charge is a convenience: a failure leaves the
    // last remembered name.
  }
}

}  // namespace SystemFunction

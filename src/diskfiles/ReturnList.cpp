#include "diskfiles/ReturnList.h"

#include <string>
#include <utility>

#include "foundation/DBConnection.h"
#include "platform/db/JetValues.h"
#include "platform/db/VbFormat.h"

namespace ReturnList {
namespace {

constexpr int kShortestOldIcNo = 6;

// The key under which the company database finds a code: its text columns
// compare the English letters without regard to case.
QString CodeKey(QString code) {
  for (QChar& c : code)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - ('a' - 'A'));
  return code;
}

}  // namespace

void AddColumns(forms::ListView& list, std::span<const ListColumn> columns) {
  for (const ListColumn& column : columns)
    list.ColumnHeaders().Add(QString::fromUtf8(column.caption), column.width, column.alignment);
}

QString AmountText(const QVariant& amount) {
  static const db::VbFormat kTwoDecimals("0.00");
  db::JetValue value;
  value.kind = db::JetValue::Kind::Real;
  value.real = db::Recordset::IsNull(amount) ? 0.0 : amount.toDouble();
  std::string out;
  kTwoDecimals.Apply(value, out);
  return QString::fromStdString(out);
}

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

QString NationalityCountries::Of(const QVariant& nationality) {
  if (!countries_) {
    const db::Recordset rows =
        DBConnection::CompanyConnection().OpenRecordset("SELECT Nationality_Code, Country_Code FROM Nationality");
    QHash<QString, QString> countries;
    // A lookup takes the first row of a code.
    for (const db::Recordset::Row& row : rows.Rows()) {
      const QString key = CodeKey(Text(row[0]));
      if (!countries.contains(key)) countries.insert(key, Text(row[1]));
    }
    countries_ = std::move(countries);
  }
  return countries_->value(CodeKey(Text(nationality)));
}

IdentityColumns IdentityOf(const IdentityFields& employee, NationalityCountries& countries) {
  IdentityColumns identity;
  identity.newIcNo = Text(employee.newIcNo).remove('-');
  if (identity.newIcNo.trimmed().isEmpty()) {
    identity.oldIcNo = Text(employee.oldIcNo).remove('-');
    if (identity.oldIcNo.trimmed().size() < kShortestOldIcNo) {
      identity.oldIcNo.clear();
      identity.passportNo = Text(employee.passportNo);
    }
  }
  const QVariant& foreignWorker = employee.foreignWorkers;
  identity.malaysian = !db::Recordset::IsNull(foreignWorker) && foreignWorker.toBool() ? "N" : "Y";
  identity.countryCode = countries.Of(employee.nationality);
  identity.icNo = Text(employee.icNo).remove('-').remove(' ');
  return identity;
}

IdentityColumns ReadIdentity(const db::Recordset& employee, NationalityCountries& countries) {
  return IdentityOf({employee.Fields("IC_No"), employee.Fields("New_IC_No"), employee.Fields("Old_IC_No"),
                     employee.Fields("Passport_No"), employee.Fields("Foreign_Workers"),
                     employee.Fields("Nationality")},
                    countries);
}

}  // namespace ReturnList

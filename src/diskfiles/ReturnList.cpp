#include "diskfiles/ReturnList.h"

#include <QStringTokenizer>
#include <algorithm>
#include <string>
#include <utility>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "platform/db/JetValues.h"
#include "platform/db/VbFormat.h"

namespace ReturnList {
namespace {

constexpr int kShortestOldIcNo = 6;

// A value that is no amount (a text a number column holds, a value past
// what sen can count) as its number formatted with two decimals.
QString NumberText(const QVariant& amount) {
  static const db::VbFormat kTwoDecimals("0.00");
  db::JetValue value;
  value.kind = db::JetValue::Kind::Real;
  value.real = amount.toDouble();
  std::string out;
  kTwoDecimals.Apply(value, out);
  return QString::fromStdString(out);
}

}  // namespace

void AddColumns(forms::ListView& list, std::span<const ListColumn> columns) {
  for (const ListColumn& column : columns)
    list.ColumnHeaders().Add(QString::fromUtf8(column.caption), column.width, column.alignment);
}

QString AmountText(const QVariant& amount) {
  try {
    return diskfiles::RinggitText(diskfiles::SenOf(amount));
  } catch (const diskfiles::DiskFileError&) {
    return NumberText(amount);
  }
}

std::optional<qint64> SenIfAmount(const QVariant& amount) {
  try {
    return diskfiles::SenOf(amount);
  } catch (const diskfiles::DiskFileError&) {
    return std::nullopt;
  }
}

QString SharesText(const QVariant& employeeShare, const QVariant& employerShare) {
  try {
    return diskfiles::RinggitText(diskfiles::SharesSen(employeeShare, employerShare));
  } catch (const diskfiles::DiskFileError&) {
    return NumberText(QVariant(employeeShare.toDouble() + employerShare.toDouble()));
  }
}

bool ComesToNothing(const QVariant& employeeShare, const QVariant& employerShare) {
  try {
    return !diskfiles::Counts(diskfiles::SharesSen(employeeShare, employerShare));
  } catch (const diskfiles::DiskFileError&) {
    return false;
  }
}

// The figures as whole numbers of sen, a blank between them (none where a
// figure is no amount), then each payslip on a line of its own, its number
// percent-encoded, so that a number holding a blank, a line break or a NUL
// comes back whole.
QString HeldTag(const HeldWithRow& held) {
  QString tag;
  for (std::size_t i = 0; i < held.figures.size(); ++i) {
    if (i > 0) tag += QLatin1Char(' ');
    if (held.figures[i]) tag += QString::number(*held.figures[i]);
  }
  for (const QString& payslip : held.payslipsOutside)
    tag += QLatin1Char('\n') + QString::fromLatin1(payslip.toUtf8().toPercentEncoding());
  return tag;
}

// Read for each of thousands of rows an output compares: the figures are
// taken from views of the tag, without a copy of their texts.
HeldWithRow HeldOf(const forms::ListItem& row) {
  HeldWithRow held;
  const QString tag = row.Tag();
  if (tag.isEmpty()) return held;
  const QStringView whole(tag);
  const qsizetype payslips = whole.indexOf(QLatin1Char('\n'));
  const QStringView figures = payslips < 0 ? whole : whole.first(payslips);
  if (!figures.isEmpty())
    for (const QStringView figure : QStringTokenizer(figures, QLatin1Char(' '))) {
      bool number = false;
      const qint64 sen = figure.toLongLong(&number);
      held.figures.push_back(number ? std::optional<qint64>(sen) : std::nullopt);
    }
  if (payslips >= 0)
    for (const QStringView payslip : QStringTokenizer(whole.sliced(payslips + 1), QLatin1Char('\n')))
      held.payslipsOutside << QString::fromUtf8(QByteArray::fromPercentEncoding(payslip.toLatin1()));
  return held;
}

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

QString NumberKey(const QString& number) {
  const auto small = [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); };
  // Most numbers hold no small letter: they are their own key, shared.
  if (std::none_of(number.cbegin(), number.cend(), small)) return number;
  QString key = number;
  for (QChar& c : key)
    if (small(c)) c = QChar(c.unicode() - ('a' - 'A'));
  return key;
}

QString IcNoText(QString icNo) { return icNo.remove('-').remove(' '); }

QString NationalityCountries::Of(const QString& nationality) {
  if (last_ && last_->first == nationality) return last_->second;
  if (!countries_) {
    const db::Recordset rows =
        DBConnection::CompanyConnection().OpenRecordset("SELECT Nationality_Code, Country_Code FROM Nationality");
    QHash<QString, QString> countries;
    // A lookup takes the first row of a code.
    for (const db::Recordset::Row& row : rows.Rows()) {
      const QString key = NumberKey(Text(row[0]));
      if (!countries.contains(key)) countries.insert(key, Text(row[1]));
    }
    countries_ = std::move(countries);
  }
  last_.emplace(nationality, countries_->value(NumberKey(nationality)));
  return last_->second;
}

IcNumbers IcNumbersOf(const QString& newIcNo, const QString& oldIcNo) {
  IcNumbers numbers;
  numbers.newIcNo = QString(newIcNo).remove('-');
  if (numbers.newIcNo.trimmed().isEmpty()) {
    numbers.oldIcNo = QString(oldIcNo).remove('-');
    if (numbers.oldIcNo.trimmed().size() < kShortestOldIcNo) {
      numbers.oldIcNo.clear();
      numbers.passportShown = true;
    }
  }
  return numbers;
}

IdentityColumns IdentityOf(const IdentityFields& employee, NationalityCountries& countries) {
  IdentityColumns identity;
  const IcNumbers numbers = IcNumbersOf(employee.newIcNo, employee.oldIcNo);
  identity.newIcNo = numbers.newIcNo;
  identity.oldIcNo = numbers.oldIcNo;
  if (numbers.passportShown) identity.passportNo = employee.passportNo;
  const QVariant& foreignWorker = employee.foreignWorkers;
  identity.malaysian =
      !db::Recordset::IsNull(foreignWorker) && foreignWorker.toBool() ? QStringLiteral("N") : QStringLiteral("Y");
  identity.countryCode = countries.Of(employee.nationality);
  identity.icNo = IcNoText(employee.icNo);
  return identity;
}

IdentityColumns ReadIdentity(const db::Recordset& employee, NationalityCountries& countries) {
  return IdentityOf({Text(employee.Fields("IC_No")), Text(employee.Fields("New_IC_No")),
                     Text(employee.Fields("Old_IC_No")), Text(employee.Fields("Passport_No")),
                     employee.Fields("Foreign_Workers"), Text(employee.Fields("Nationality"))},
                    countries);
}

}  // namespace ReturnList

#include "payments/MaybankPayrollFile.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/MaybankHashTotal.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"

namespace MaybankPayrollFile {
namespace {

constexpr int kHeaderFields = 29;
constexpr int kDetailFields = 337;
constexpr int kTrailerFields = 30;
const QString kSeparator = QStringLiteral("|");

// A line of `count` fields, the given ones set by their number from 1, in
// ascending order; the others empty.
diskfiles::FixedWidthRecord Line(int count, const std::vector<std::pair<int, QString>>& fields) {
  QString text;
  text.reserve(count + 160);
  int at = 1;
  for (const auto& [number, value] : fields) {
    text.append(QString(number - at, '|')).append(value);
    at = number;
  }
  text.append(QString(count - at, '|'));
  diskfiles::FixedWidthRecord record;
  record.Literal(text);
  return record;
}

bool IsMaybank(const payments::SavedLine& line) {
  const QString name = line.bankName.toUpper();
  return name.contains("MAYBANK") || name.contains("MALAYAN");
}

}  // namespace

std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QString& stamp,
                                                 const std::vector<payments::SavedLine>& lines) {
  payments::RefuseSeparators({}, "the company's organisation id", company.organisationId, kSeparator);
  payments::RefuseSeparators({}, "the company's debit account", company.debitAccount, kSeparator);
  const QString paymentDate = stamp.left(8);
  std::vector<diskfiles::FixedWidthRecord> records{
      Line(kHeaderFields, {{1, "00"}, {2, company.organisationId}, {3, stamp.left(10)}})};
  diskfiles::MaybankHashTotal hash;
  qint64 totalSen = 0;
  for (const payments::SavedLine& line : lines) {
    const bool maybank = IsMaybank(line);
    const QString account = QString(line.accountNo).remove('-');
    const QString holder = line.accountHolder.trimmed().left(40);
    const QString icField = OutputEPFSOCSOTAXToDisk::FormatICField(line.holderNewNric, "-");
    const QString bankCode = maybank ? QStringLiteral("MBBEMYKL") : line.onlineBankCode;
    payments::RefuseSeparators(line.employeeNo, "the account number", account, kSeparator);
    payments::RefuseSeparators(line.employeeNo, "the account holder", holder, kSeparator);
    payments::RefuseSeparators(line.employeeNo, "the identity card number", icField, kSeparator);
    payments::RefuseSeparators(line.employeeNo, "the bank code", bankCode, kSeparator);
    try {
      hash.Add(line.sen, account);
    } catch (const diskfiles::DiskFileError&) {
      payments::Refuse(line.employeeNo,
                       QStringLiteral("its account number \"%1\" does not end in the six digits of the hash total")
                           .arg(account));
    }
    totalSen += line.sen;
    records.push_back(Line(kDetailFields, {{1, "01"},
                                           {2, maybank ? "IT" : "IG"},
                                           {3, "Staff Payroll"},
                                           {5, paymentDate},
                                           {8, QStringLiteral("%1").arg(hash.Lines(), 5, 10, QLatin1Char('0'))},
                                           {11, "MYR"},
                                           {12, diskfiles::RinggitText(line.sen)},
                                           {13, "Y"},
                                           {14, "MYR"},
                                           {15, company.debitAccount},
                                           {16, account},
                                           {19, "Y"},
                                           {20, holder},
                                           {25, icField},
                                           {37, bankCode},
                                           {110, "01"}}));
  }
  records.push_back(Line(kTrailerFields, {{1, "99"},
                                          {2, QString::number(hash.Lines())},
                                          {3, diskfiles::RinggitText(totalSen)},
                                          {4, QString::number(hash.Total())}}));
  return records;
}

}  // namespace MaybankPayrollFile

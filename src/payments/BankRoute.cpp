#include "payments/BankRoute.h"

#include <span>

#include "diskfiles/ControlCharacters.h"
#include "payments/BankFileLines.h"

namespace payments {

bool BankCodeAtFault(const SavedLine& line) { return line.bankCode.trimmed().isEmpty() || !line.bankRow; }

namespace {

// Whether the ASCII text holds the upper-case word in any case: as an
// upper-case copy would, without the copy.
bool HoldsAsciiWord(QStringView text, QLatin1StringView word) {
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; };
  for (qsizetype at = 0; at + word.size() <= text.size(); ++at) {
    qsizetype i = 0;
    while (i < word.size() && upper(text[at + i].unicode()) == static_cast<char16_t>(word[i].unicode())) ++i;
    if (i == word.size()) return true;
  }
  return false;
}

// The names a bank is known by in its description, one table for the files
// and the reports.
std::span<const QLatin1StringView> NamesOf(OwnBank bank) {
  static constexpr QLatin1StringView kMaybank[] = {QLatin1StringView("MAYBANK"), QLatin1StringView("MALAYAN")};
  static constexpr QLatin1StringView kRhb[] = {QLatin1StringView("RHB")};
  static constexpr QLatin1StringView kCimb[] = {QLatin1StringView("CIMB")};
  using Names = std::span<const QLatin1StringView>;
  return bank == OwnBank::Maybank ? Names(kMaybank) : bank == OwnBank::Rhb ? Names(kRhb) : Names(kCimb);
}

}  // namespace

// LIKE folds ASCII letters, and the names are ASCII.
QString OwnBankCondition(const QString& column, OwnBank bank) {
  QStringList alternatives;
  for (const QLatin1StringView name : NamesOf(bank)) alternatives << column + " LIKE '%" + name + "%'";
  return "(" + alternatives.join(" OR ") + ")";
}

// Bank names are ASCII, looked at without an upper-case copy of each: the
// Maybank files ask it of every line.
bool IsOwnBank(const QString& bankName, OwnBank bank) {
  const std::span<const QLatin1StringView> names = NamesOf(bank);
  const bool ascii = QtPrivate::isAscii(bankName);
  const QString upper = ascii ? QString() : bankName.toUpper();
  for (const QLatin1StringView name : names)
    if (ascii ? HoldsAsciiWord(bankName, name) : upper.contains(name)) return true;
  return false;
}

void CheckRoute(diskfiles::LineFaults& faults, const SavedLine& line, std::initializer_list<RouteCode> codes,
                bool ownBank) {
  using diskfiles::LineValue;
  const QString code = line.bankCode.trimmed();
  // A cash or cheque payment names no bank, and is told as what it is.
  if (code.isEmpty() && line.payTypeRow && !NamesBankTransfer(line.payTypeName)) return;
  if (code.isEmpty()) {
    faults.push_back({LineValue::Bank, QStringLiteral("it names no bank, so this file cannot tell which bank pays it")});
    return;
  }
  if (!line.bankRow) {
    // Told as the completions of the other files tell a line left out for it
    // (diskfiles::WithoutBankRow), its remedy apart.
    faults.push_back({LineValue::Bank, QStringLiteral("its bank code \"%1\" has no row in the payroll's bank codes, so "
                                                      "this file cannot tell which bank pays it")
                                           .arg(diskfiles::ShownValue(line.bankCode))});
    return;
  }
  if (ownBank) return;
  for (const RouteCode& route : codes)
    if ((line.*route.value).trimmed().isEmpty())
      faults.push_back({LineValue::Bank, QStringLiteral("its bank %1 (%2) has no %3 in the payroll's bank codes, and "
                                                        "this file routes the payment by it")
                                             .arg(diskfiles::ShownValue(code),
                                                  diskfiles::ShownValue(line.bankName.trimmed()),
                                                  QLatin1String(route.name))});
}

}  // namespace payments

#include "payments/BankRoute.h"

#include <span>

#include "diskfiles/ControlCharacters.h"
#include "foundation/DBConnection.h"
#include "payments/BankFileLines.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace payments {

bool BankCodeAtFault(const SavedLine& line) { return line.bankCode.trimmed().isEmpty() || !line.bankRow; }

namespace {

// The names a bank is known by in its description, one table for the files
// and the reports.
std::span<const QLatin1StringView> NamesOf(OwnBank bank) {
  static constexpr QLatin1StringView kMaybank[] = {QLatin1StringView("MAYBANK"), QLatin1StringView("MALAYAN")};
  static constexpr QLatin1StringView kRhb[] = {QLatin1StringView("RHB")};
  static constexpr QLatin1StringView kCimb[] = {QLatin1StringView("CIMB")};
  using Names = std::span<const QLatin1StringView>;
  return bank == OwnBank::Maybank ? Names(kMaybank) : bank == OwnBank::Rhb ? Names(kRhb) : Names(kCimb);
}

// Whether the text begins with the upper-case ASCII word in any case of its
// letters. Only ASCII letters are folded, so that no other script's letter
// (a dotless i, a Kelvin sign) stands for one of the name's.
bool BeginsWithAsciiWord(QStringView text, QLatin1StringView word) {
  if (text.size() < word.size()) return false;
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; };
  for (qsizetype i = 0; i < word.size(); ++i)
    if (upper(text[i].unicode()) != static_cast<char16_t>(word[i].unicode())) return false;
  return true;
}

// Whether the word that ends before `at` goes on: a letter, a digit or a
// combining mark of any script at `at` makes the name part of a longer word
// ("RHBANK", "MAYBANK2").
bool WordGoesOn(QStringView text, qsizetype at) {
  if (at >= text.size()) return false;
  char32_t c = text[at].unicode();
  if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate())
    c = QChar::surrogateToUcs4(text[at].unicode(), text[at + 1].unicode());
  return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

}  // namespace

bool IsOwnBank(const QString& bankName, OwnBank bank) {
  QStringView text(bankName);
  qsizetype first = 0;
  while (first < text.size() && text[first] == u' ') ++first;
  text = text.sliced(first);
  for (const QLatin1StringView name : NamesOf(bank))
    if (BeginsWithAsciiWord(text, name) && !WordGoesOn(text, name.size())) return true;
  return false;
}

// The descriptions are few (one a bank), and listing those the rule takes
// keeps SQL from holding a second copy of it.
QString OwnBankCondition(const QString& column, OwnBank bank) {
  QStringList own;
  DBConnection::CompanyConnection().Read(
      QStringLiteral("SELECT DISTINCT Description FROM Bank WHERE Description IS NOT NULL"),
      [&](const db::RowView& row) {
        const QString description = row.Text(0);
        if (IsOwnBank(description, bank)) own << db::SqlLiteral(description);
      });
  if (own.isEmpty()) return QStringLiteral("(1 = 0)");
  own.sort();
  return "(" + column + " IN (" + own.join(", ") + "))";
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

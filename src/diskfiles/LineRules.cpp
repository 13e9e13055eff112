#include "diskfiles/LineRules.h"

#include "diskfiles/SenAmount.h"

namespace diskfiles {
namespace {

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

bool HasDigitOtherThanZero(const QString& text) {
  for (const QChar c : text)
    if (c >= '1' && c <= '9') return true;
  return false;
}

QString Quoted(const QString& stored) { return '"' + ShownValue(stored) + '"'; }

// The place in the stored account (from 1) of the character at `index` of
// its written form: the form only leaves characters out, so the written
// characters are found in the stored one in their order.
qsizetype StoredPosition(const QString& stored, const QString& written, qsizetype index) {
  qsizetype at = 0;
  for (qsizetype i = 0; i <= index; ++i) {
    while (at < stored.size() && stored[at] != written[i]) ++at;
    if (i < index) ++at;
  }
  return at + 1;
}

bool HasAccountFault(const LineFaults& faults) {
  for (const LineFault& fault : faults)
    if (fault.value == LineValue::Account) return true;
  return false;
}

}  // namespace

void CheckAccount(LineFaults& faults, const QString& stored, AccountWriting writing, int width) {
  const QString written = writing.form(stored);
  if (stored.trimmed().isEmpty() || written.trimmed().isEmpty()) {
    faults.push_back({LineValue::Account, QStringLiteral("it has no account number")});
    return;
  }
  if (!HasDigitOtherThanZero(written)) {
    faults.push_back({LineValue::Account, QStringLiteral("the account %1 is no account number").arg(Quoted(stored))});
    return;
  }
  const QLatin1StringView separators(writing.separatorsKept);
  for (qsizetype i = 0; i < written.size(); ++i) {
    const QChar c = written[i];
    if (IsDigit(c) || separators.contains(c)) continue;
    // A character that shows as nothing is found by its place.
    const bool unseen = c == ' ' || IsControlCharacter(c.unicode());
    const QString place =
        unseen ? QStringLiteral(" at position %1").arg(StoredPosition(stored, written, i)) : QString();
    faults.push_back({LineValue::Account, QStringLiteral("the account %1 holds %2%3, which this file cannot carry")
                                              .arg(Quoted(stored), NamedCharacter(c.unicode()), place)});
    return;
  }
  if (width > 0 && written.size() > width)
    faults.push_back({LineValue::Account,
                      QStringLiteral("the account %1 has %2 characters as this file writes it, and its field holds %3")
                          .arg(Quoted(stored))
                          .arg(written.size())
                          .arg(width)});
}

void CheckTotalDigits(LineFaults& faults, const QString& stored, const QString& readAccount, int digits,
                      const QString& total) {
  if (HasAccountFault(faults)) return;
  const QString last = readAccount.right(digits);
  bool allDigits = last.size() == digits;
  for (const QChar c : last) allDigits = allDigits && IsDigit(c);
  if (!allDigits)
    faults.push_back({LineValue::Account, QStringLiteral("the account %1 does not end in the %2 digits that this "
                                                         "file's %3 is made from")
                                              .arg(Quoted(stored))
                                              .arg(digits)
                                              .arg(total)});
}

void CheckAmount(LineFaults& faults, qint64 sen, int digits) {
  if (sen < 0) {
    faults.push_back({LineValue::Amount, QStringLiteral("its amount is below zero, and a bank pays no negative amount")});
    return;
  }
  if (digits > 0 && QString::number(sen).size() > digits)
    faults.push_back({LineValue::Amount, QStringLiteral("its amount in sen, %1, has more than the %2 digits of this "
                                                        "file's field")
                                             .arg(sen)
                                             .arg(digits)});
}

void CheckIdentifier(LineFaults& faults, LineValue value, const QString& field, const QString& identifier,
                     CodePage page) {
  const QString fault = IdentifierFault(identifier, page);
  if (!fault.isEmpty()) faults.push_back({value, QStringLiteral("the %1 %2 %3").arg(field, Quoted(identifier), fault)});
}

void CheckSeparators(LineFaults& faults, LineValue value, const QString& field, const QString& text,
                     const QString& separators) {
  for (const QChar c : text) {
    if (!separators.contains(c)) continue;
    faults.push_back({value, QStringLiteral("the %1 %2 holds %3, which separates this file's fields")
                                 .arg(field, Quoted(text), NamedCharacter(c.unicode()))});
    return;
  }
}

void CheckWidth(LineFaults& faults, LineValue value, const QString& field, const QString& text, int width) {
  if (text.size() > width)
    faults.push_back({value, QStringLiteral("the %1 %2 has %3 characters, and its field in this file holds %4")
                                 .arg(field, Quoted(text))
                                 .arg(text.size())
                                 .arg(width)});
}

}  // namespace diskfiles

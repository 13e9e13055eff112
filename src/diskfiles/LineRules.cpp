/*
 * Runs the checks a bank or payment file makes on a line before writing it, each adding a
 * LineFault with the clerk's reason to the faults it is given. CheckAccount judges the account
 * through the file's own written form and tells at most one fault of its character content,
 * quoting the stored value with the place of any hidden or foreign character. CheckTotalDigits
 * looks at `faults` for an account fault already told, so it belongs after CheckAccount on the
 * same list. The other checks are independent and only append.
 */
#include "diskfiles/LineRules.h"

#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/SenAmount.h"

namespace diskfiles {
namespace {

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

bool HasDigitOtherThanZero(const QString& text) {
  for (const QChar c : text)
    if (c >= '1' && c <= '9') return true;
  return false;
}

// The place in the stored account, in characters from 1, of the character
// at `index` of its written form: the form only leaves characters out, so
// the written characters are found in the stored one in their order.
qsizetype StoredPosition(const QString& stored, const QString& written, qsizetype index) {
  // Walks the stored text for each written character in turn: for i before `index`, `at` steps
  // past the match; for `index` itself it stays on it. Example: stored "1 2", written "1 2", index
  // 1: i=0 stops at 0 and moves to 1; i=1 matches the blank at 1.
  qsizetype at = 0;
  for (qsizetype i = 0; i <= index; ++i) {
    while (at < stored.size() && stored[at] != written[i]) ++at;
    if (i < index) ++at;
  }
  // Turns the UTF-16 offset into a character count from 1, counting a surrogate pair once; in the
  // example above one unit before the blank gives position 2.
  qsizetype position = 1;
  for (qsizetype i = 0; i < at; ++i)
    if (!stored[i].isLowSurrogate() || i == 0 || !stored[i - 1].isHighSurrogate()) ++position;
  return position;
}

// A character whose place the message gives: one that shows as nothing, as
// a blank, or as something it may not be (anything beyond ASCII).
bool Placed(char32_t c) { return c == ' ' || c >= 0x80 || IsControlCharacter(c); }

// The character at `i` of the text, whole where it is a pair of halves; a
// half alone is given as it is.
char32_t CharacterAt(const QString& text, qsizetype i) {
  // A high half at the end of the text or before anything but a low half falls through and is
  // returned alone.
  if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(text[i], text[i + 1]);
  return text[i].unicode();
}

bool HasAccountFault(const LineFaults& faults) {
  for (const LineFault& fault : faults)
    if (fault.value == LineValue::Account) return true;
  return false;
}

}  // namespace

void CheckAccount(LineFaults& faults, const QString& stored, AccountWriting writing, int width) {
  const QString written = writing.form(stored);
  // The form can leave nothing of a stored value that is not blank, so both are tested; either
  // empty or blank means no account at all.
  if (stored.trimmed().isEmpty() || written.trimmed().isEmpty()) {
    faults.push_back({LineValue::Account, QStringLiteral("it has no account number")});
    return;
  }
  // Reached only with something written; digits that are all zeros, or none at all, make it no
  // number.
  if (!HasDigitOtherThanZero(written)) {
    faults.push_back(
        {LineValue::Account, QStringLiteral("the account %1 is no account number").arg(QuotedValue(stored))});
    return;
  }
  const QLatin1StringView separators(writing.separatorsKept);
  for (qsizetype i = 0; i < written.size(); ++i) {
    const QChar unit = written[i];
    if (IsDigit(unit) || separators.contains(unit)) continue;
    // One that shows as nothing, as a blank or as something else is found by
    // its place, after a comma where it is named with its code.
    const char32_t c = CharacterAt(written, i);
    const QString named = NamedCharacter(c);
    // Position 0 stands for a printable ASCII character, which the message names without a place.
    const qsizetype position = Placed(c) ? StoredPosition(stored, written, i) : 0;
    const QString place = position == 0 ? QString()
                                        : QStringLiteral("%1at position %2")
                                              .arg(named.contains(u',') ? QStringLiteral(", ") : QStringLiteral(" "),
                                                   QString::number(position));
    faults.push_back({LineValue::Account, QStringLiteral("the account %1 holds %2%3, which this file cannot carry")
                                              .arg(QuotedValue(stored, position), named, place)});
    // Only the first character the file cannot carry is told; the rest of the account is not
    // examined.
    return;
  }
  // Every unit left is a digit or a kept separator, so the size here counts characters; width 0
  // skips the test.
  if (width > 0 && written.size() > width)
    faults.push_back({LineValue::Account,
                      QStringLiteral("the account %1 has %2 characters as this file writes it, and its field holds %3")
                          .arg(QuotedValue(stored), QString::number(written.size()), QString::number(width))});
}

void CheckTotalDigits(LineFaults& faults, const QString& stored, const QString& readAccount, int digits,
                      const QString& total) {
  // An account already refused would only repeat its fault here.
  if (HasAccountFault(faults)) return;
  // right() returns the whole text when it is shorter than `digits`, so the size test below
  // catches a short account: "12345" with 6 digits fails.
  const QString last = readAccount.right(digits);
  bool allDigits = last.size() == digits;
  for (const QChar c : last) allDigits = allDigits && IsDigit(c);
  if (!allDigits)
    faults.push_back({LineValue::Account, QStringLiteral("the account %1 does not end in the %2 digits that this "
                                                         "file's %3 is made from")
                                              .arg(QuotedValue(stored), QString::number(digits), total)});
}

void CheckAmount(LineFaults& faults, qint64 sen, int digits) {
  if (sen < 0) {
    faults.push_back(
        {LineValue::Amount, QStringLiteral("its amount is below zero, and a bank pays no negative amount")});
    return;
  }
  // The sen count is never negative here, so no minus sign is counted: 1234567 sen has 7 digits
  // and fails a 6-digit field.
  if (digits > 0 && QString::number(sen).size() > digits)
    faults.push_back({LineValue::Amount, QStringLiteral("its amount in sen, %1, has more than the %2 digits of this "
                                                        "file's field")
                                             .arg(QString::number(sen), QString::number(digits))});
}

void CheckIdentifier(LineFaults& faults, LineValue value, const QString& field, const QString& identifier) {
  const QString fault = IdentifierFault(identifier);
  if (!fault.isEmpty())
    faults.push_back(
        {value, QStringLiteral("the %1 %2 %3")
                    .arg(field, QuotedValue(identifier, IdentifierFaultPosition(identifier)), fault)});
}

void CheckSeparators(LineFaults& faults, LineValue value, const QString& field, const QString& text,
                     const QString& separators) {
  const qsizetype first = FirstOf(text, separators);
  if (first < 0) return;
  faults.push_back({value, QStringLiteral("the %1 %2 holds %3, which separates this file's fields")
                               .arg(field, QuotedValue(text), NamedCharacter(text[first].unicode()))});
}

void CheckWidth(LineFaults& faults, LineValue value, const QString& field, const QString& text, int width) {
  if (text.size() > width)
    faults.push_back({value, QStringLiteral("the %1 %2 has %3 characters, and its field in this file holds %4")
                                 .arg(field, QuotedValue(text), QString::number(text.size()), QString::number(width))});
}

void CheckHolderName(LineFaults& faults, const QString& written, const QString& accountNo) {
  // With no account there is no holder to name; a holder is told only when the written name counts
  // as none.
  if (accountNo.trimmed().isEmpty() || !HasNoName(written)) return;
  faults.push_back({LineValue::Holder, QStringLiteral("it names no account holder")});
}

void CheckEmployeeName(LineFaults& faults, const QString& stored, const QString& written) {
  if (!HasNoName(written)) return;
  // The wording separates a name the records lack from one the file's rules emptied.
  faults.push_back({LineValue::Name, HasNoName(stored)
                                        ? QStringLiteral("its employee has no name in the payroll's employee records")
                                        : QStringLiteral("its employee's name %1 holds no character this file writes")
                                              .arg(QuotedValue(stored))});
}

}  // namespace diskfiles

/*
 * Folds each payslip number to the key the database matches it by, and groups the lines under that
 * key in the order the keys first appear. A group whose lines quote the number in two or more
 * spellings becomes one sentence that names every line in it, and these sentences are joined with
 * "; and ".
 */
#include "payments/PayslipWrittenTwoWays.h"

#include <QHash>
#include <QStringList>

#include "diskfiles/ShownValue.h"

namespace payments {

QString AsTheDatabaseMatches(const QString& key) {
  QString folded = key;
  for (QChar& c : folded)
    if (c >= u'A' && c <= u'Z') c = QChar(static_cast<char16_t>(c.unicode() + (u'a' - u'A')));
  return folded;
}

QString PayslipsWrittenTwoWays(const std::vector<NamedPayslipLine>& lines) {
  // The lines of each payslip as the database matches it, in the order of
  // its first line.
  QHash<QString, std::vector<size_t>> linesOf;
  std::vector<QString> order;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<size_t>& of = linesOf[AsTheDatabaseMatches(lines[i].payslipNo)];
    if (of.empty()) order.push_back(AsTheDatabaseMatches(lines[i].payslipNo));
    of.push_back(i);
  }
  QStringList payslips;
  for (const QString& key : order) {
    QStringList spellings, named;
    for (const size_t i : linesOf[key]) {
      const QString written = diskfiles::QuotedValue(lines[i].payslipNo);
      if (!spellings.contains(written)) spellings << written;
      named << lines[i].named;
    }
    // A payslip whose lines all write one spelling, however many allotments it has, adds nothing
    // to the message.
    if (spellings.size() < 2) continue;
    const QString last = spellings.takeLast();
    payslips << QStringLiteral("one payslip written %1 and %2: %3")
                    .arg(spellings.join(QStringLiteral(", ")), last, named.join(QStringLiteral("; ")));
  }
  return payslips.join(QStringLiteral("; and "));
}

}  // namespace payments

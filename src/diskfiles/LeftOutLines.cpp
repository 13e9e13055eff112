#include "diskfiles/LeftOutLines.h"

#include <QHash>
#include <QStringList>

#include "diskfiles/ShownValue.h"

namespace diskfiles {
namespace {

// The text with its first letter a capital.
QString SentenceStart(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

}  // namespace

QString NamedLinesText(const std::vector<LeftOutLine>& lines) {
  QStringList reasons;
  QList<QStringList> named;
  QHash<QString, qsizetype> reasonAt;
  qsizetype last = -1;
  for (const LeftOutLine& line : lines) {
    // Lines left out run mostly under one reason, held as one shared text:
    // that one is known without hashing its long text again.
    if (last >= 0 && line.why.constData() == reasons[last].constData() && line.why.size() == reasons[last].size()) {
      named[last] << line.line;
      continue;
    }
    const auto found = reasonAt.constFind(line.why);
    if (found != reasonAt.constEnd()) {
      last = *found;
      named[last] << line.line;
      continue;
    }
    last = reasons.size();
    reasonAt.insert(line.why, reasons.size());
    reasons << line.why;
    named << QStringList{line.line};
  }
  // Each reason begins a line of its own after the heading's colon or the
  // full stop that ends the lines of the one before it: a sentence.
  QStringList told;
  for (qsizetype i = 0; i < reasons.size(); ++i)
    told << SentenceStart(reasons[i]) + QStringLiteral(":\n") + named[i].join(QStringLiteral(";\n")) +
                QLatin1Char('.');
  return told.join(QLatin1Char('\n'));
}

QString LeftOutLinesText(int chosen, const QString& chosenName, const std::vector<LeftOutLine>& lines) {
  if (lines.empty()) return {};
  const qsizetype count = static_cast<qsizetype>(lines.size());
  QString head;
  if (chosen == 1)
    head = QStringLiteral("The %1 is not in the file:").arg(chosenName);
  else if (count >= chosen)
    head = QStringLiteral("None of the %1 %2s is in the file:").arg(chosen).arg(chosenName);
  else
    head = QStringLiteral("%1 of the %2 %3s %4 not in the file:")
               .arg(count)
               .arg(chosen)
               .arg(chosenName, count == 1 ? QStringLiteral("is") : QStringLiteral("are"));
  return head + QLatin1Char('\n') + NamedLinesText(lines);
}

QString NotShownText(std::size_t ticked, const std::vector<LeftOutLine>& changed) {
  if (changed.empty()) return {};
  const QString held =
      ticked == 1 ? QStringLiteral("the payroll holds the ticked employee otherwise than the list shows")
                  : QStringLiteral("the payroll holds %1 of the %2 ticked employees otherwise than the list shows them")
                        .arg(changed.size())
                        .arg(ticked);
  return QStringLiteral("The return is not shown: %1, and it prints what the payroll holds.\n")
             .arg(held) +
         NamedLinesText(changed);
}

QString WithoutBankRow(const QString& bankCode) {
  if (bankCode.trimmed().isEmpty())
    return QStringLiteral("its employee has no bank code in the payroll's employee records, so the file cannot tell "
                          "which bank pays it: enter the employee's bank code there");
  return QStringLiteral("its employee's bank code %1 has no row in the payroll's bank codes, so the file cannot "
                        "tell which bank pays it: correct the employee's bank code in the payroll's employee records")
      .arg(QuotedValue(bankCode));
}

}  // namespace diskfiles

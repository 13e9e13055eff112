#include "diskfiles/LeftOutLines.h"

#include <QHash>
#include <QStringList>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/SenAmount.h"

namespace diskfiles {

QString LeftOutSentence(const LeftOut& lines, const QString& chosen, const QString& why) {
  if (lines.leftOut <= 0) return {};
  const QString total = ShownRinggit(lines.chosenSen);
  if (lines.chosen == 1) return QStringLiteral("The %1, %2, is not in the file: %3.").arg(chosen, total, why);
  const QString all = QString::number(lines.chosen);
  if (lines.leftOut >= lines.chosen)
    return QStringLiteral("None of the %1 %2s, %3, is in the file: %4.").arg(all, chosen, total, why);
  return QStringLiteral("%1 of the %2 %3s, %4 of %5, %6 not in the file: %7.")
      .arg(QString::number(lines.leftOut), all, chosen, ShownRinggit(lines.leftOutSen), total,
           lines.leftOut == 1 ? QStringLiteral("is") : QStringLiteral("are"), why);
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
  QStringList reasons;
  QList<QStringList> named;
  QHash<QString, qsizetype> reasonAt;
  for (const LeftOutLine& line : lines) {
    const auto found = reasonAt.constFind(line.why);
    if (found != reasonAt.constEnd()) {
      named[*found] << line.line;
      continue;
    }
    reasonAt.insert(line.why, reasons.size());
    reasons << line.why;
    named << QStringList{line.line};
  }
  QStringList told;
  for (qsizetype i = 0; i < reasons.size(); ++i)
    told << reasons[i] + QStringLiteral(":\n") + named[i].join(QStringLiteral(";\n")) + QLatin1Char('.');
  return head + QLatin1Char('\n') + told.join(QLatin1Char('\n'));
}

QString WithoutBankRow(const QString& bankCode) {
  if (bankCode.trimmed().isEmpty())
    return QStringLiteral("its employee has no bank code in the payroll's employee records, so the file cannot tell "
                          "which bank pays it: give the employee his bank code there");
  return QStringLiteral("its employee's bank code \"%1\" has no row in the payroll's bank codes, so the file cannot "
                        "tell which bank pays it: correct the employee's bank code in the payroll's employee records")
      .arg(ShownValue(bankCode));
}

}  // namespace diskfiles

#include "diskfiles/LeftOutLines.h"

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

}  // namespace diskfiles

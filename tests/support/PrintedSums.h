#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

#include "LayoutTexts.h"
#include "platform/report/engine/ReportContent.h"

// Checks that a summary's printed figures add up as a clerk adds them with a
// pencil: each line across, and the lines down to the grand total.
namespace printedsums {

// A figure of a line that is the others added, each with its sign: gross
// pay is its earnings added, nett pay gross pay less the deductions.
struct AddsAcross {
  int total;
  std::vector<std::pair<int, int>> figures;  // (index, +1 or -1)
};

// A printed amount ("1,234.56", "-0.05"), a figure too wide for its box
// wrapped onto lines of its own ("9,999,\n999,999,999.99"), in whole sen;
// nothing for any other text.
inline std::optional<qint64> Sen(const QString& text) {
  static const QRegularExpression amount(QStringLiteral("^(-?)([0-9,]+)\\.([0-9]{2})$"));
  const QRegularExpressionMatch match = amount.match(QString(text).remove(QLatin1Char('\n')).trimmed());
  if (!match.hasMatch()) return std::nullopt;
  const qint64 sen = QString(match.captured(2)).remove(QLatin1Char(',')).toLongLong() * 100 + match.captured(3).toLongLong();
  return match.captured(1).isEmpty() ? sen : -sen;
}

// The last `count` amounts a printing of a band holds, or fewer where it
// holds fewer.
inline std::vector<qint64> LastAmounts(const QStringList& texts, int count) {
  std::vector<qint64> amounts;
  for (const QString& text : texts)
    if (const std::optional<qint64> sen = Sen(text)) amounts.push_back(*sen);
  if (amounts.size() > static_cast<size_t>(count)) amounts.erase(amounts.begin(), amounts.end() - count);
  return amounts;
}

// Every printing of a detail, group footer or report footer band whose
// `count` last amounts do not add across as `rows` say (or that holds fewer).
inline QStringList AcrossFaults(const report::ReportContent& content, int count, const std::vector<AddsAcross>& rows) {
  QStringList faults;
  for (const report::BandKind kind :
       {report::BandKind::Detail, report::BandKind::GroupFooter, report::BandKind::ReportFooter})
    for (const QStringList& texts : BandTexts(content, kind)) {
      const std::vector<qint64> amounts = LastAmounts(texts, count);
      if (amounts.size() != static_cast<size_t>(count)) {
        faults << "fewer amounts than " + QString::number(count) + ": " + texts.join(" | ");
        continue;
      }
      for (const AddsAcross& row : rows) {
        qint64 sum = 0;
        for (const auto& [index, sign] : row.figures) sum += sign * amounts[static_cast<size_t>(index)];
        if (amounts[static_cast<size_t>(row.total)] != sum)
          faults << QStringLiteral("amount %1 is not %2 sen: %3").arg(row.total).arg(sum).arg(texts.join(" | "));
      }
    }
  return faults;
}

// Those, and a grand total that is not the report's detail lines added
// (at least two of them). Empty when all add up.
inline QStringList Faults(const report::ReportContent& content, int count, const std::vector<AddsAcross>& rows) {
  QStringList faults = AcrossFaults(content, count, rows);
  const std::vector<QStringList> details = BandTexts(content, report::BandKind::Detail);
  const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
  if (details.size() < 2) faults << QStringLiteral("fewer than two lines to add up");
  if (footers.empty()) return faults << QStringLiteral("no grand total");
  std::vector<qint64> added(static_cast<size_t>(count), 0);
  for (const QStringList& line : details) {
    const std::vector<qint64> amounts = LastAmounts(line, count);
    for (size_t i = 0; i < amounts.size(); ++i) added[i] += amounts[i];
  }
  if (LastAmounts(footers.back(), count) != added)
    faults << "the grand total is not its lines added: " + footers.back().join(" | ");
  return faults;
}

}  // namespace printedsums

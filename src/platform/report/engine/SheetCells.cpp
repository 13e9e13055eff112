/*
 * Maps VB format texts and report alignments to spreadsheet number formats and alignments.
 */
#include "platform/report/engine/SheetCells.h"

#include <QRegularExpression>
#include <map>

namespace report {

// Named formats match in any case, so "Fixed" gives "0.00" and "General Number" gives empty.
// "#,##0.0" passes the pattern unchanged, while "Currency" or a date format gives empty.
QString SheetNumberFormat(const QString& vbFormat) {
  static const std::map<QString, QString> kNamedFormats = {
      {QStringLiteral("general number"), QString()},
      {QStringLiteral("fixed"), QStringLiteral("0.00")},
      {QStringLiteral("standard"), QStringLiteral("#,##0.00")},
      {QStringLiteral("percent"), QStringLiteral("0.00%")},
  };
  static const QRegularExpression kPlainNumberFormat(QStringLiteral("^[0#.,%;+\\-() ]+$"));
  const auto named = kNamedFormats.find(vbFormat.toLower());
  if (named != kNamedFormats.end()) return named->second;
  return kPlainNumberFormat.match(vbFormat).hasMatch() ? vbFormat : QString();
}

// Left falls through to the default after the switch, as does any value not listed.
sheet::HorizontalAlignment Horizontal(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right: return sheet::HorizontalAlignment::Right;
    case Alignment::Center: return sheet::HorizontalAlignment::Centre;
    case Alignment::Left: break;
  }
  return sheet::HorizontalAlignment::Left;
}

}  // namespace report

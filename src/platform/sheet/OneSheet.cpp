/*
 * A row count equal to one sheet's capacity still fits; the refusal gives the counts formatted in
 * English, such as 70,000, whatever the user's locale.
 */
#include "platform/sheet/OneSheet.h"

#include <QLocale>

#include "platform/sheet/Worksheet.h"

namespace sheet {

bool FitsOneSheet(qint64 rows) { return rows <= Worksheet::kRowCount; }

QString RowsPastOneSheet(const QString& what, qint64 rows) {
  const QLocale english(QLocale::English);
  return QStringLiteral("%1 needs %2 rows, more than the %3 rows of an Excel 97-2003 worksheet, and it must stay on "
                        "one worksheet. Nothing was written.")
      .arg(what, english.toString(rows), english.toString(Worksheet::kRowCount));
}

}  // namespace sheet

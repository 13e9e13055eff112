#include "payments/HomeAllotmentReportLines.h"

#include <QStringList>
#include <utility>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/LineRules.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankRoute.h"
#include "payments/HomeAllotmentTickedLines.h"
#include "payments/NothingToPay.h"
#include "payments/frmHomeAllotment.h"
#include "payments/ShownOrder.h"
#include "platform/db/RowView.h"
#include "platform/forms/ListItem.h"

namespace HomeAllotmentReportLines {
namespace {

namespace Ticked = HomeAllotmentTickedLines;

const Ticked::Output kReportRefused{QStringLiteral("The report cannot be printed"),
                                    QStringLiteral("Nothing was printed.")};

// Whether a line of a Maybank employee, or of another bank's, is the
// report's.
bool OnSide(bool ofMaybank, Side side) { return side == Side::Every || (side == Side::Maybank) == ofMaybank; }

// Whether the list shows the line's employee banking with Maybank.
bool ShownOfMaybank(const forms::ListItem& shown) {
  return payments::IsOwnBank(shown.SubItems(frmHomeAllotment::kBank), payments::OwnBank::Maybank);
}

// Why the Maybank files do not pay the amount, as they say it; empty when
// they pay it.
QString UnpaidAmount(qint64 sen) {
  if (!diskfiles::Counts(sen)) return payments::NothingToPay(QStringLiteral("amount"));
  diskfiles::LineFaults faults;
  diskfiles::CheckAmount(faults, sen);
  return faults.empty() ? QString() : faults.front().reason;
}

// Every line named in the list's order, with why, and what to do on this
// screen.
[[noreturn]] void RefuseUnpaid(std::vector<std::pair<int, QString>> unpaid) {
  QStringList lines;
  for (const QString& line : payments::InShownOrder(std::move(unpaid)))
    lines << line + QStringLiteral(": click the line, correct its Amount and press Update; or untick it");
  throw diskfiles::DiskFileError(
      QStringLiteral("%1: the Maybank files do not pay %2:\n%3.\n%4")
          .arg(kReportRefused.cannot,
               lines.size() == 1 ? QStringLiteral("one of its ticked lines")
                                 : QStringLiteral("%1 of its ticked lines").arg(lines.size()),
               lines.join(QStringLiteral(";\n")), kReportRefused.nothingDone));
}

}  // namespace

std::vector<qint64> PrintedKeys(const frmHomeAllotment& screen, Side side) {
  std::vector<qint64> keys;
  std::vector<std::pair<int, QString>> changed;
  std::vector<std::pair<int, QString>> unpaid;
  const std::vector<const forms::ListItem*> gone =
      Ticked::Read(screen, [&](const forms::ListItem& shown, const db::RowView& row) {
        // A line is the report's by the bank the list shows as much as by
        // the bank stored: one whose employee moved between Maybank and
        // another bank behind the list is compared, and refused for its
        // bank, rather than left out of the report the clerk expects it on.
        if (!OnSide(Ticked::OfMaybank(row), side) && !OnSide(ShownOfMaybank(shown), side)) return;
        const QString name = Ticked::ShownName(shown);
        const qint64 sen = Ticked::PaymentOf(row, name).sen;
        if (const QStringList values = Ticked::ChangedValues(shown, row, sen, {false, true}); !values.isEmpty())
          changed.emplace_back(shown.Text().toInt(), name + ": " + values.join(QStringLiteral(", ")));
        if (side == Side::Maybank)
          if (const QString why = UnpaidAmount(sen); !why.isEmpty())
            unpaid.emplace_back(shown.Text().toInt(),
                                name + ", RM " + diskfiles::ShownRinggit(sen) + QStringLiteral(": ") + why);
        keys.push_back(row.Value(Ticked::kKey).toLongLong());
      });
  // A line gone refuses the report its bank, as the list shows it, would
  // put it on.
  for (const forms::ListItem* line : gone)
    if (OnSide(ShownOfMaybank(*line), side))
      changed.emplace_back(line->Text().toInt(),
                           Ticked::ShownName(*line) + QStringLiteral(": it is no longer stored in the batch"));
  Ticked::RefuseChanged(std::move(changed), kReportRefused);
  if (!unpaid.empty()) RefuseUnpaid(std::move(unpaid));
  return keys;
}

}  // namespace HomeAllotmentReportLines

/*
 * Gathers a file's refused lines into one text and raises them all together. Add turns one line's
 * faults into one entry, grouping the reasons under the remedy the caller gives each value, in the
 * order the remedies first appear. RefuseAny throws a single DiskFileError listing every entry, or
 * does nothing when none was added. Corrections::Of returns the correction text stored for a
 * value.
 */
#include "diskfiles/RefusedLines.h"

#include "diskfiles/DiskFileError.h"

namespace diskfiles {

const QString& Corrections::Of(LineValue value) const {
  switch (value) {
    case LineValue::Account:
      return account;
    case LineValue::Holder:
      return holder;
    case LineValue::Identity:
      return identity;
    case LineValue::Amount:
      return amount;
    case LineValue::Bank:
      return bank;
    case LineValue::Name:
      return name;
    case LineValue::Record:
      break;
  }
  // Record, and any value the switch does not list, gives record.
  return record;
}

// The reasons that share a remedy are told together, before it.
void RefusedLines::Add(const QString& line, const LineFaults& faults, const RemedyOf& remedy) {
  if (faults.empty()) return;
  QStringList remedies;
  QList<QStringList> reasons;
  for (const LineFault& fault : faults) {
    const QString what = remedy ? remedy(fault.value) : QString();
    const qsizetype at = remedies.indexOf(what);
    if (at >= 0) {
      reasons[at] << fault.reason;
    } else {
      remedies << what;
      reasons << QStringList{fault.reason};
    }
  }
  QStringList told;
  for (qsizetype i = 0; i < remedies.size(); ++i) {
    const QString why = reasons[i].join(QStringLiteral(" and "));
    // Account and Holder faults sharing the remedy "X", with an Amount fault that has none, give
    // "r1 and r2: X; r3".
    told << (remedies[i].isEmpty() ? why : why + QStringLiteral(": ") + remedies[i]);
  }
  refused_ << line + QStringLiteral(": ") + told.join(QStringLiteral("; "));
}

void RefusedLines::RefuseAny() const {
  if (refused_.isEmpty()) return;
  const QString count = refused_.size() == 1
                            ? QStringLiteral("one of its lines cannot go into it as it stands")
                            : QStringLiteral("%1 of its lines cannot go into it as they stand").arg(refused_.size());
  throw DiskFileError(QStringLiteral("The file cannot be written: %1:\n%2.\nNo file was written.")
                          .arg(count, refused_.join(QStringLiteral(";\n"))));
}

}  // namespace diskfiles

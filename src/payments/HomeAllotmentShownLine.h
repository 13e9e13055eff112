#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace forms {
class ListItem;
}

// A home allotment line as the list shows it, against the line as stored:
// what Update, the Delete key and the two files compare before they act on
// it, so that a line another station changed or deleted since the batch was
// shown is refused by name, never overwritten, deleted or paid unseen.
namespace HomeAllotmentShownLine {

// The stored values compared. The amount is compared to the sen the list
// shows it to; a text left out (nullopt) is not compared.
struct Stored {
  qint64 sen = 0;
  QString accountNo;
  QString holder;
  QString holderOldIc;
  QString holderNewIc;
  std::optional<QString> employeeNo;
  std::optional<QString> advanceRemark;
  std::optional<QString> bank;  // the employee's bank, as the list names it
  // The employee's name, without the blanks around it, which the list does
  // not keep alike on every line.
  std::optional<QString> employeeName;
};

// Each value the line shows otherwise than stored, as "its amount shows RM
// 10.00, but RM 12.00 is stored"; empty when the line shows what is stored.
QStringList ChangedValues(const forms::ListItem& shown, const Stored& stored);

// The line of that key as stored, every value compared; nullopt when the
// batch no longer holds it.
std::optional<Stored> StoredLine(const QString& reference, qint64 lineKey);

// Why the line the list shows cannot be acted on, naming it by the number
// the list shows it under and its employee; empty when it is stored as
// shown. action: what was not done ("nothing was stored", "nothing was
// deleted").
QString Refusal(const forms::ListItem& shown, const QString& reference, qint64 lineKey, const QString& action);

}  // namespace HomeAllotmentShownLine

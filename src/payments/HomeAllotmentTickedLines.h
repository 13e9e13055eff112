#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

#include "diskfiles/MaybankAllotmentRecords.h"

class frmHomeAllotment;
namespace db {
class RowView;
}
namespace forms {
class ListItem;
}

// The ticked lines of the batch on the home allotment screen as stored: what
// the two Maybank files and the three reports take, read in one pass over
// the batch. Each ticked line is found by its key, never by its ID, which two
// lines may share or lack, and handed with the list line that shows it; what
// of a line is stored otherwise than the list shows it refuses the file or
// report, naming every such line, so that nothing is paid or printed that the
// clerk has not seen.
namespace HomeAllotmentTickedLines {

// The columns of a stored line as Read hands it.
enum Column : int {
  kEmployeeName,
  kId,
  kAccountNo,
  kAmount,
  kHolder,
  kOnlineBankCode,
  kHolderOldIc,
  kHolderNewIc,
  kEmployeeNo,
  kEmployeeBank,  // the employee's bank code
  kBankCode,      // Null where that code has no row in the payroll's bank codes
  kBankName,
  kKey,
};

// Hands every ticked line the batch holds, with the list line that shows
// it, in the order the batch is read; returns the ticked lines it no longer
// holds (deleted since it was shown, or listed without a key), in the list's
// order.
std::vector<const forms::ListItem*> Read(const frmHomeAllotment& screen,
                                         const std::function<void(const forms::ListItem&, const db::RowView&)>& line);

// Whether the line's employee banks with Maybank, by the rule the Maybank
// files pay by.
bool OfMaybank(const db::RowView& row);

// The line as the files pay it; whose names it in a refusal. An amount no
// file can read is a DiskFileError naming the line.
MaybankAllotment::Payment PaymentOf(const db::RowView& row, const QString& whose);

// "line No. 3 of employee E003 (NUR AINA)", as the list shows the line.
QString ShownName(const forms::ListItem& shown);

// What of a ticked line an output compares with the list: every value it
// writes or prints, and routes the payment by.
struct Compared {
  bool bankOnlineCode = false;  // the online file writes it
  bool employee = false;        // the reports print the employee's number and name
};

// Each value the line shows, or was listed with, otherwise than stored.
QStringList ChangedValues(const forms::ListItem& shown, const db::RowView& row, qint64 storedSen,
                          Compared compared);

// How a refusal names the output it refuses: "The file cannot be written",
// "No file was written and the payment date was not stored."
struct Output {
  QString cannot;
  QString nothingDone;
};

// Refuses the output when a ticked line is stored otherwise than the list
// shows it, or is no longer stored: a DiskFileError naming each (by the
// number the list shows it under, its employee and what changed), in the
// list's order; nothing when there is none.
void RefuseChanged(std::vector<std::pair<int, QString>> changed, const Output& output);

// Why a line the batch no longer holds is not taken.
extern const QString kNoLongerStored;

}  // namespace HomeAllotmentTickedLines

#pragma once

#include <QString>
#include <QStringList>

#include "platform/forms/ListView.h"

// What the screens do to their list views: fill one from a query, add a row,
// delete the chosen row on the Delete key, sort by a clicked column.
namespace SystemFunction {

// Runs the query on the company connection and, when it returns a row,
// rebuilds the list from it: one column per field, captioned with the field's
// name in capitals and "_" as a blank, as wide as the item of the same place
// in the width list ("600;2000;", twips; 0 past its end); one row per record,
// Yes/No fields as "Yes" or "No" and Null as "". The rows cannot then be
// edited in place. An empty result leaves the list exactly as it was. The
// flag is never read. Database errors and a malformed width list pass to
// the caller.
void FillListViewFromQuery(const QString& sql, const QString& columnWidths, forms::ListView& list,
                           bool flag = false);

// The most sub-item texts a row takes; texts past them are not used.
inline constexpr int kListViewRowSubItems = 58;

// The text that ends a row: it and the texts after it stay blank.
inline constexpr const char* kListViewRowEnd = "|||||";

// Adds a row with the item text and writes the sub-item texts into columns
// 1, 2, ... in order: an empty text leaves its column blank, the end marker
// "|||||" ends the row there. Any failure, such as a text past the list's
// last column, ends the call quietly and keeps what was added. Returns the
// row added, wherever a sorted list put it; null when none was.
forms::ListItem* AddListViewRow(forms::ListView& list, const QString& itemText, const QStringList& subItemTexts = {});

// Removes the chosen row when the key code is that of the Delete key (46);
// does nothing for any other key or when no row is chosen.
void DeleteSelectedListItem(forms::ListView& list, int keyCode);

// A press of the right button on a row chooses it as a click would, the row
// highlighted and reported clicked, so that a pop-up shown on the press acts
// on the row the clerk sees chosen. x and y are the press's place on the
// list, in twips; a press beside the rows changes nothing.
void ChooseRowAt(forms::ListView& list, double x, double y);

// Sorts the list by the clicked column: ascending on the first click of a
// column, the other way round on each further click of the same column.
// A column whose caption contains "DATE" but neither "TIME" nor "USER" (in
// any letter case) holds dd-mm-yyyy dates and sorts by date; its cells are
// shown as they were afterwards. With renumber "YES" (any letter case) the
// rows' texts then become 1, 2, 3 ... in the new order. A date caption on
// the first column cannot be sorted by date: that failure, like any other of
// the list, passes to the caller.
void SortListViewColumn(forms::ListView& list, const forms::ColumnHeader& column, const QString& renumber);

// Ticks (or unticks) every row of the list.
void CheckEveryListItem(const forms::ListView& list, bool checked);

// Ticks the rows whose sub-item text lies between from and to (compared as
// text, both ends included) and unticks the others.
void CheckListItemsBetween(const forms::ListView& list, int subItem, const QString& from, const QString& to);

}  // namespace SystemFunction

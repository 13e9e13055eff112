// The list half of the drop-down control: opening, filling, filtering,
// picking and closing the list, and the column strings of the picked row.
#include <QApplication>
#include <cmath>
#include <exception>
#include <vector>

#include "controls/ComboBox.h"
#include "controls/DropListSql.h"
#include "controls/ListValueText.h"
#include "foundation/DBConnection.h"
#include "foundation/TransformString.h"
#include "foundation/TrimBlanks.h"
#include "platform/forms/ControlError.h"

namespace Report {
namespace {

constexpr int errTypeMismatch = 13;
constexpr int errObjectNotSet = 91;
// The room the open list adds under the entry box beside its own height:
// the filter boxes' row.
constexpr double kOpenExtraHeight = 600;
constexpr double kListExtraWidth = 100;
constexpr double kFirstFilterExtraWidth = 50;
const QString kColumnSeparator = QStringLiteral("||<||");
const QString kEmptyColumn = QStringLiteral("^Empty^");

// A number of twips written as text; anything else is a type mismatch.
double TwipsNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) throw forms::ControlError(errTypeMismatch, QStringLiteral("Type mismatch"));
  return value;
}

db::Recordset& Required(db::Recordset* records) {
  if (!records) throw forms::ControlError(errObjectNotSet, QStringLiteral("Object variable not set"));
  return *records;
}

// A row of the record set into the list: the first field as the row's text,
// field k + 1 as its sub-item k.
void AddRow(forms::ListView& list, const db::Recordset& records, int fields) {
  forms::ListItem& row = list.ListItems().Add(ListValueText(records.Fields(0)));
  for (int field = 1; field < fields; ++field) row.SetSubItems(field, ListValueText(records.Fields(field)));
}

}  // namespace

QString ComboBox::ColumnOf(const forms::ListItem& row, int subItem) const {
  if (subItem == 0) return row.Text();
  return subItem < ListViewComboDropList.ColumnHeaders().Count() ? row.SubItems(subItem) : QString();
}

void ComboBox::HideKeepingFocus(forms::Control& part) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == part.Widget() || part.Widget()->isAncestorOf(focus)) && Entry.Enabled()) Entry.SetFocus();
  part.SetVisible(false);
}

// The control grows to hold the list under the entry box and the filter
// boxes under the list; the size it had is kept for closing. Any failure
// ends the opening where it stands.
void ComboBox::OpenList() {
  try {
    savedWidth_ = QString::number(Width());
    savedHeight_ = QString::number(Height());
    ZOrder(0);
    ListViewComboDropList.SetVisible(true);
    ListViewComboDropList.SetHeight(dropListHeight_);
    SetHeight(dropListHeight_ + kOpenExtraHeight);
    const double listWidth = listWidth_.isEmpty() ? kListExtraWidth : TwipsNumber(listWidth_) + kListExtraWidth;
    ListViewComboDropList.SetWidth(listWidth);
    SetWidth(Width() + listWidth);
    ListViewComboDropList.SetLeft(Entry.Left());
    FillList();
    ImageDropDownList.SetVisible(true);
    ListViewComboDropList.SetFocus();
    HideKeepingFocus(cmdDropDownList);
    PreselectRow();
    rowPicked_ = false;
  } catch (const std::exception&) {
    // The opening ends where it stands.
  }
}

// Fills the list from the query in capitals, the widths from a copy of
// ColumnWidths.
void ComboBox::FillList() {
  QString widths = columnWidths_;
  AddToListView(SQL(), widths, false, nullptr);
}

// Selects the row of the entry: its key (FieldTag), or with a description
// shown, the row whose first or second column (ColumnAuto) reads as the
// description; the last such row stays selected. An empty entry forgets the
// key.
void ComboBox::PreselectRow() {
  const QString description = lblAutoShow.Caption();
  const forms::ListItemCollection& rows = ListViewComboDropList.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    forms::ListItem& row = rows.Item(i);
    if (Entry.Text().isEmpty()) {
      fieldTag_.clear();
      continue;
    }
    bool matches = false;
    if (description.isEmpty())
      matches = row.Text() == fieldTag_;
    else if (std::nearbyint(TwipsNumber(columnAuto_)) == 1)
      matches = row.Text() == description;
    else
      matches = ColumnOf(row, 1) == description;
    if (!matches) continue;
    ListViewComboDropList.SetSelectedItem(&row);
    ListViewComboDropList.Tree()->scrollToItem(&row);
    ListViewComboDropList.SetFocus();
  }
}

// The first fill builds the columns, headed by the fields' names, and a
// filter box under each, which keeps the column's expression in its Tag;
// later fills only replace the rows. A failure ends the fill quietly, with
// what was built so far.
void ComboBox::AddToListView(const QString& SQL, QString& ColumnWidth, bool UseRST, db::Recordset* GetRST) {
  if (refreshLock_) return;
  forms::ListView& list = ListViewComboDropList;
  try {
    db::Recordset queried;
    db::Recordset* records = nullptr;
    if (UseRST) {
      records = GetRST;
    } else if (!SQL.isEmpty()) {
      queried = DBConnection::CompanyConnection().OpenRecordset(SQL);
      records = &queried;
    }
    if (txtFilter.Count() == 1) {
      txtFilter(0).SetTop(list.Top() + dropListHeight_);
      const int fields = Required(records).FieldCount();
      double coveredWidth = 0;
      for (int n = 1; n <= fields; ++n) {
        QString header = records->FieldName(n - 1);
        QString unused;
        const double width = TwipsNumber(GetColumnHeader(ColumnWidth, n));
        const QString caption = SystemFunction::TransformString(1, header, unused).value_or(QString());
        list.ColumnHeaders().Add(caption, width);
        forms::Load(txtFilter, n);
        forms::TextBox& box = txtFilter(n);
        box.SetVisible(true);
        box.SetAccessibleName(QStringLiteral("the %1 filter").arg(caption));
        if (n == 1) {
          box.SetLeft(Entry.Left());
          box.SetWidth(width + kFirstFilterExtraWidth);
          coveredWidth = std::nearbyint(width + kFirstFilterExtraWidth);
        } else {
          const forms::TextBox& previous = txtFilter(n - 1);
          box.SetLeft(previous.Left() + previous.Width());
          if (n == fields) {
            box.SetWidth(list.Width() >= coveredWidth ? list.Width() - coveredWidth : width);
          } else {
            box.SetWidth(width);
            coveredWidth = std::nearbyint(coveredWidth + width);
          }
        }
        QString query = SQL;
        box.SetTag(GetTableField(query, n));
      }
      listColumnCount_ = fields;
    } else {
      list.ListItems().Clear();
      listColumnCount_ = Required(records).FieldCount();
    }
    if (noRefresh_) refreshLock_ = true;
    for (; !records->Eof(); records->MoveNext()) AddRow(list, *records, records->FieldCount());
  } catch (const std::exception&) {
    // The fill ends with the columns and rows it has added.
  }
}

// Narrows the rows to those whose columns begin with what the filter boxes
// hold. A query that fails leaves the rows as they were.
void ComboBox::FilterList() {
  try {
    std::vector<DropListSql::FilterTerm> terms;
    for (int i = 1; i <= listColumnCount_; ++i) {
      forms::TextBox& box = txtFilter(i);
      QString expression = box.Tag();
      if (expression.toUpper().contains(QLatin1String("DISTINCT"))) {
        QString distinct = QStringLiteral("Distinct");
        expression = SystemFunction::TransformString(2, expression, distinct).value_or(QString());
        box.SetTag(expression);
      }
      terms.push_back({expression, box.Text()});
    }
    db::Recordset records = DBConnection::CompanyConnection().OpenRecordset(DropListSql::FilteredQuery(sql_, terms));
    forms::ListView& list = ListViewComboDropList;
    list.ListItems().Clear();
    for (; !records.Eof(); records.MoveNext()) AddRow(list, records, listColumnCount_);
  } catch (const std::exception&) {
    // The rows stay as they were.
  }
}

// Writes the selected row into the entry box, keeps its key in FieldTag and
// closes the list; MouseDown tells the host that a row was picked.
void ComboBox::PickRow() {
  ShowDescription(false);
  const forms::ListItem* row = ListViewComboDropList.SelectedItem();
  if (ListViewComboDropList.ListItems().Count() > 0 && row) {
    fieldTag_ = row->Text();
    rowPicked_ = true;
    const int m = SpecificColumnValue();
    const int n = ComboBound();
    const QString shown = m != 0 ? ColumnOf(*row, m) : row->Text();
    Entry.SetText(n != 0 ? ColumnOf(*row, n) + QStringLiteral(" (") + shown + ')' : shown);
    if (Entry.Enabled()) {
      Entry.SetFocus();
      Entry.SetSelStart(0);
      Entry.SetSelLength(static_cast<int>(Entry.Text().size()));
    }
    SetHeight(savedHeight_.toDouble());
    SetWidth(savedWidth_.toDouble());
    HideKeepingFocus(ListViewComboDropList);
    HideKeepingFocus(ImageDropDownList);
    cmdDropDownList.SetVisible(true);
  }
  MouseDown(1, 1, 1, 1);
}

// Gives the control back the size it had when the list was opened; nothing
// while the list is not open, so that keys typed after a closing keep the
// blanks between words.
void ComboBox::CloseList() {
  if (!ListViewComboDropList.Visible()) return;
  SetHeight(savedHeight_.toDouble());
  SetWidth(savedWidth_.toDouble());
  HideKeepingFocus(ListViewComboDropList);
  HideKeepingFocus(ImageDropDownList);
  cmdDropDownList.SetVisible(true);
  Entry.SetText(SystemFunction::TrimBlanks(Entry.Text()));
}

QString ComboBox::GetColumnString(int Col) {
  if (!rowPicked_) return QString();
  const forms::ListItem* row = ListViewComboDropList.SelectedItem();
  if (!row) throw forms::ControlError(errObjectNotSet, QStringLiteral("Object variable not set"));
  QString columns;
  for (int column = 1; column <= columnCount_; ++column) {
    const QString text = SystemFunction::TrimBlanks(column == 1 ? row->Text() : row->SubItems(column - 1));
    columns += (text.isEmpty() ? kEmptyColumn : text) + kColumnSeparator;
  }
  columnFullString_ = columns;
  QString rest = columns;
  for (int column = 1; column < Col && !rest.isEmpty(); ++column)
    rest = rest.mid(rest.indexOf(kColumnSeparator) + kColumnSeparator.size());
  return rest.isEmpty() ? QString() : rest.left(rest.indexOf(kColumnSeparator));
}

}  // namespace Report

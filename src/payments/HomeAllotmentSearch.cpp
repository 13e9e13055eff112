// The home allotment screen's search panel, the loading of a saved batch and
// the report menu.
#include <QDate>

#include "foundation/DateText.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "payments/HomeAllotmentReportRequest.h"
#include "payments/HomeAllotmentStore.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/frmHomeAllotment.h"
#include "platform/forms/ListRows.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"

namespace {

QString Text(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

// A search box read as the date it holds, dd-mm-yyyy; nullopt for any other
// text.
std::optional<QString> DateKey(const QString& box) {
  const QDate date = QDate::fromString(box.trimmed(), SystemFunction::DateText::kDayMonthYear);
  if (!date.isValid()) return std::nullopt;
  return date.toString("yyyyMMdd");
}

QString SortableDate(const QString& date) { return date.mid(6, 4) + date.mid(3, 2) + date.left(2); }
QString ShownDate(const QString& key) { return key.mid(6, 2) + "-" + key.mid(4, 2) + "-" + key.left(4); }

}  // namespace

// The panel opens on the current month, both ends written dd-mm-yyyy.
void frmHomeAllotment::cmdSearch_Click() {
  if (FrameSearch.Visible()) return FrameSearch.SetVisible(false);
  FrameSearch.SetTop(555);
  FrameSearch.ZOrder(0);
  FrameSearch.SetVisible(true);
  const QDate today = winenv::Clock::Now().date();
  const QDate first(today.year(), today.month(), 1);
  txtPaymentDateFrom.SetText(first.toString(SystemFunction::DateText::kDayMonthYear));
  txtPaymentDateTo.SetText(first.addMonths(1).addDays(-1).toString(SystemFunction::DateText::kDayMonthYear));
  ListViewSearch.ListItems().Clear();
}

void frmHomeAllotment::cmdView_Click() {
  const std::optional<QString> from = DateKey(txtPaymentDateFrom.Text());
  const std::optional<QString> to = DateKey(txtPaymentDateTo.Text());
  if (!from || !to) {
    forms::Ui::Current().MsgBox("Invalid date format.", forms::vbInformation, "Invalid Date");
    (from ? txtPaymentDateTo : txtPaymentDateFrom).SetFocus();
    return;
  }
  SystemFunction::RunShowingErrors([&] {
    const db::Recordset batches = HomeAllotmentStore::Search(*from, *to);
    ListViewSearch.SetSorted(false);
    ListViewSearch.ListItems().Clear();
    for (const db::Recordset::Row& batch : batches.Rows())
      SystemFunction::AddListViewRow(ListViewSearch, Text(batch[0]), {Text(batch[1]), Text(batch[2])});
  });
}

// Dates sort by the calendar and show as dd-mm-yyyy; the other columns sort
// as text.
void frmHomeAllotment::ListViewSearch_ColumnClick(forms::ColumnHeader& header) {
  const int column = header.Index() - 1;
  const bool isDate = column == 1;
  const forms::ListItemCollection& lines = ListViewSearch.ListItems();
  if (isDate)
    for (int i = 1; i <= lines.Count(); ++i) lines(i).SetSubItems(1, SortableDate(lines(i).SubItems(1)));
  if (ListViewSearch.SortKey() != column) ListViewSearch.SetSorted(false);
  const bool ascending = !ListViewSearch.Sorted() || ListViewSearch.SortOrder() == forms::lvwDescending;
  ListViewSearch.SetSortKey(column);
  ListViewSearch.SetSortOrder(ascending ? forms::lvwAscending : forms::lvwDescending);
  ListViewSearch.SetSorted(true);
  if (isDate)
    for (int i = 1; i <= lines.Count(); ++i) lines(i).SetSubItems(1, ShownDate(lines(i).SubItems(1)));
}

void frmHomeAllotment::ListViewSearch_ItemClick(forms::ListItem&) {
  SystemFunction::RunShowingErrors([this] {
    DisplayRecord();
    TotalAmountSelected();
    FrameSearch.SetVisible(false);
    cboReferenceNo.SetLocked(true);
  });
}

// The batch comes in with its stored payment date and every line ticked.
// Its lines are made apart from the list, coloured and ticked, and join it
// together. The entry starts afresh: a line chosen for Update belonged to
// the list just emptied, and Update would otherwise rewrite a line of this
// batch with it.
void frmHomeAllotment::DisplayRecord() {
  const forms::ListItem* chosen = ListViewSearch.SelectedItem();
  if (!chosen) return;
  ListViewHomeAllotment.SetSorted(false);
  ListViewHomeAllotment.ListItems().Clear();
  ClearEntry();
  lblBalance.SetCaption("0.00");
  forms::ListRows lines(ListViewHomeAllotment);
  QString reference, paymentDate, remark;
  QStringList texts;
  // The batch chosen by its reference as stored: "HA01 " is not "HA01".
  HomeAllotmentStore::ReadBatch(chosen->Text(), [&](const db::RowView& row) {
    if (lines.Count() == 0) {
      reference = row.Text(HomeAllotmentStore::kBatchReference);
      paymentDate = row.Text(HomeAllotmentStore::kBatchPaymentDate);
      remark = row.Text(HomeAllotmentStore::kBatchRemark).trimmed();
    }
    texts.clear();
    for (int column = 0; column < kId; ++column) texts << row.Text(column);
    texts[kAmount - 1] = row.IsNull(HomeAllotmentStore::kBatchAmount)
                             ? QString()
                             : PaymentToDiskAmounts::ShownStored(row.Value(HomeAllotmentStore::kBatchAmount));
    forms::ListItem& line = lines.Add(QString::number(lines.Count() + 1), texts);
    line.SetTag(HomeAllotmentStore::LineTag(row.Value(HomeAllotmentStore::kBatchLineKey).toLongLong(),
                                            row.Text(HomeAllotmentStore::kBatchBankOnlineCode)));
    ColourLine(line);
    line.SetChecked(true);
  });
  if (lines.Count() == 0) return;
  cboReferenceNo.SetText(reference);
  txtPaymentDate.SetText(paymentDate);
  txtRemark.SetText(remark);
  lines.AppendToList();
  CalculateBalance();
}

void frmHomeAllotment::cmdPrint_Click() { PopupMenu(mnReport); }

void frmHomeAllotment::RunReport(const QString& tag) { HomeAllotmentReportRequest::Run(tag); }

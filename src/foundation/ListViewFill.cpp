// Filling a list view from a query.
#include <QCoreApplication>

#include "foundation/DBConnection.h"
#include "foundation/DelimitedNumber.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/TransformString.h"
#include "foundation/ValueText.h"

namespace SystemFunction {
namespace {

// A field's value as its cell shows it: Yes/No as the words.
QString CellText(const QVariant& value) {
  // A null is tested first, so it goes to DatabaseValueText rather than to the Yes/No words.
  if (!db::Recordset::IsNull(value) && value.typeId() == QMetaType::Bool)
    return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
  return DatabaseValueText(value);
}

QString ColumnCaption(const QString& fieldName) {
  QString name = fieldName;
  QString find;
  // A nullopt result gives an empty caption.
  return TransformString(1, name, find).value_or(QString());
}

}  // namespace

void FillListViewFromQuery(const QString& sql, const QString& columnWidths, forms::ListView& list, bool) {
  const db::Recordset result = DBConnection::CompanyConnection().OpenRecordset(sql);
  // An empty result returns before anything is cleared, so the list keeps its previous rows and
  // columns.
  if (result.RecordCount() == 0) return;

  list.ListItems().Clear();
  list.ColumnHeaders().Clear();
  // The screen repaints while a long list is built.
  QCoreApplication::processEvents();
  for (int field = 0; field < result.FieldCount(); ++field) {
    forms::ColumnHeader& header = list.ColumnHeaders().Add(ColumnCaption(result.FieldName(field)));
    // A fresh copy on each pass, since GetDelimitedNumber cuts the skipped items off the text it
    // is given; a field past the list's end gets width 0.
    QString widths = columnWidths;
    header.SetWidth(GetDelimitedNumber(widths, field));
  }

  QCoreApplication::processEvents();
  for (const db::Recordset::Row& record : result.Rows()) {
    // The first field is the item's own text; the others go to sub-items by their field index.
    forms::ListItem& item = list.ListItems().Add(CellText(record.front()));
    for (int field = 1; field < result.FieldCount(); ++field) item.SetSubItems(field, CellText(record[field]));
  }
  list.SetLabelEdit(forms::lvwManual);
}

}  // namespace SystemFunction

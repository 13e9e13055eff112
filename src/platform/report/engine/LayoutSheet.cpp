#include "platform/report/engine/LayoutSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/report/engine/SheetCells.h"
#include "platform/report/engine/ValueText.h"
#include "platform/sheet/ContinuedSheet.h"
#include "platform/sheet/NumberCell.h"

namespace report {
namespace {

constexpr double kMillimetresPerCharacter = 2;
constexpr int kTenths = 10;  // positions count as one within a tenth of a millimetre

int Tenths(double millimetres) { return static_cast<int>(std::lround(millimetres * kTenths)); }

struct Placed {
  const LayoutItem* item;
  std::tuple<int, int> row;  // (page, top) or (0, printing)
  int column = 0;            // the left edge, in tenths, of the column it goes into
};

std::vector<Placed> Chosen(const PageLayout& layout, SheetLayout how) {
  std::vector<Placed> chosen;
  const int last = static_cast<int>(layout.pages.size()) - 1;
  for (int p = 0; p <= last; ++p) {
    for (const LayoutItem& item : layout.pages[p].items) {
      if (item.kind != ElementKind::Text && item.kind != ElementKind::Field) continue;
      if (how == SheetLayout::DataOnly) {
        if (item.band == BandKind::Detail) chosen.push_back({&item, {0, item.instance}});
        // The headings once, in the row above every printing.
        if (item.style->heading && p == 0) chosen.push_back({&item, {-1, 0}});
        continue;
      }
      if ((item.band == BandKind::PageHeader && p > 0) || (item.band == BandKind::PageFooter && p < last)) continue;
      chosen.push_back({&item, {p, Tenths(item.rect.top())}});
    }
  }
  return chosen;
}

// The rows that head the sheet: the headings' row, or those of the first
// page's page header, which come first.
int HeaderRows(const std::vector<Placed>& chosen, SheetLayout how) {
  std::set<std::tuple<int, int>> header;
  for (const Placed& placed : chosen) {
    const bool heading = how == SheetLayout::DataOnly ? std::get<0>(placed.row) < 0
                                                      : placed.item->band == BandKind::PageHeader;
    if (heading) header.insert(placed.row);
  }
  return static_cast<int>(header.size());
}

// Each item's column: that of its left edge; a figure set flush right goes
// under the narrowest box set flush right that ends where it ends, its
// heading's and its column's: a total whose box reaches over the column
// beside it, to hold a figure wider than its own, stays under its heading.
void PlaceInColumns(std::vector<Placed>& chosen) {
  std::map<int, int> narrowest;  // right edge in tenths: the left edge of the narrowest flush-right box ending there
  for (const Placed& placed : chosen) {
    const QRectF& box = placed.item->rect;
    if (placed.item->style->alignment != Alignment::Right) continue;
    const auto [edge, added] = narrowest.emplace(Tenths(box.right()), Tenths(box.left()));
    if (!added) edge->second = std::max(edge->second, Tenths(box.left()));
  }
  for (Placed& placed : chosen) {
    const LayoutItem& item = *placed.item;
    placed.column = Tenths(item.rect.left());
    if (item.style->alignment != Alignment::Right) continue;
    const int under = narrowest.at(Tenths(item.rect.right()));
    if (under != placed.column && sheet::IsNumber(SheetValue(item.value))) placed.column = under;
  }
}

}  // namespace

void WriteLayout(const PageLayout& layout, SheetLayout how, sheet::ContinuedSheet& sheet) {
  std::vector<Placed> chosen = Chosen(layout, how);
  PlaceInColumns(chosen);
  std::map<std::tuple<int, int>, int> rows;
  std::map<int, int> columns;  // left edge in tenths: column
  for (const Placed& placed : chosen) {
    rows.emplace(placed.row, 0);
    columns.emplace(placed.column, 0);
  }
  sheet.RepeatRows(0, HeaderRows(chosen, how));
  int index = 0;
  for (auto& [key, row] : rows) row = index++;
  index = 0;
  for (auto& [key, column] : columns) column = index++;

  // A column is as wide as its widest item, but no wider than the distance to the next.
  std::map<int, double> widths;
  for (const Placed& placed : chosen) {
    const auto column = columns.find(placed.column);
    const auto next = std::next(column);
    double width = placed.item->rect.width();
    if (next != columns.end()) width = std::min(width, (next->first - column->first) / static_cast<double>(kTenths));
    widths[column->second] = std::max(widths[column->second], width);
  }
  for (const Placed& placed : chosen) {
    const LayoutItem& item = *placed.item;
    sheet::CellStyle style;
    style.font.bold = item.style->font.bold;
    style.font.italic = item.style->font.italic;
    style.horizontal = Horizontal(item.style->alignment);
    style.wrap = item.text.contains(QLatin1Char('\n'));
    const int row = rows.at(placed.row);
    const int column = columns.at(placed.column);
    const QVariant value = SheetValue(item.value);
    if (sheet::IsNumber(value)) {
      style.numberFormat = SheetNumberFormat(item.style->format);
      sheet.SetNumber(row, column, value.toDouble(), style);
    } else if (!item.text.isEmpty()) {
      sheet.SetText(row, column, item.text, style);
    }
  }
  for (const auto& [column, width] : widths) sheet.SetColumnWidth(column, std::ceil(width / kMillimetresPerCharacter));
}

}  // namespace report

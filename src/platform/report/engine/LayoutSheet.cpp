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

}  // namespace

void WriteLayout(const PageLayout& layout, SheetLayout how, sheet::ContinuedSheet& sheet) {
  const std::vector<Placed> chosen = Chosen(layout, how);
  std::map<std::tuple<int, int>, int> rows;
  std::map<int, int> columns;  // left edge in tenths: column
  for (const Placed& placed : chosen) {
    rows.emplace(placed.row, 0);
    columns.emplace(Tenths(placed.item->rect.left()), 0);
  }
  sheet.RepeatRows(0, HeaderRows(chosen, how));
  int index = 0;
  for (auto& [key, row] : rows) row = index++;
  index = 0;
  for (auto& [key, column] : columns) column = index++;

  // A column is as wide as its widest item, but no wider than the distance to the next.
  std::map<int, double> widths;
  for (const Placed& placed : chosen) {
    const auto column = columns.find(Tenths(placed.item->rect.left()));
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
    const int column = columns.at(Tenths(item.rect.left()));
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

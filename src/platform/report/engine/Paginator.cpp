#include "platform/report/engine/Paginator.h"

#include <QHash>
#include <QPageSize>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "platform/report/engine/FigureLines.h"
#include "platform/report/engine/PrintedSum.h"
#include "platform/report/engine/TextMeasure.h"
#include "platform/report/engine/TextFit.h"
#include "platform/report/engine/TextGap.h"
#include "platform/report/engine/TextPlacement.h"
#include "platform/report/engine/ValueText.h"
#include "platform/report/formula/SenValue.h"
#include "platform/report/formula/Values.h"

namespace report {

namespace {

// Stand-ins for {Page} and {Pages} until the pages are counted; a text
// holding them does not wrap.
const QString kPageMark = QStringLiteral("\x01P");
const QString kPagesMark = QStringLiteral("\x01N");
const QString kPrintDateFormat = QStringLiteral("dd-MM-yyyy");

// Only true suppresses, as only true selects a row.
bool IsTrue(const QVariant& value) { return formula::KindOf(value) == formula::ValueKind::Boolean && value.toBool(); }

// How a text of a band's printing is fitted: on its line, set smaller
// where it is too wide (a figure of a row wrapping instead of being set
// under the smallest readable size), or wrapped at its spaces (None).
enum class OneLine : unsigned char { None, Text, RowFigure };

// A band printed on a row, before it is placed: items relative to the band's
// top left corner.
struct Instance {
  const ParsedBand* band = nullptr;
  int position = -1;
  double height = 0;
  std::vector<LayoutItem> items;
};

// Places bands on pages: see docs/report-format.md for the rules.
class Paginator : public PiecewiseLayout {
 public:
  Paginator(const ReportDefinition& definition, const std::vector<ParsedBand>& bands,
            const std::vector<ParsedTotal>& totals, LayoutRows rows, std::optional<double> width)
      : definition_(definition),
        bands_(bands),
        rows_(std::move(rows)),
        continuous_(width.has_value()),
        deferDetails_(std::none_of(definition.groups.begin(), definition.groups.end(),
                                   [](const GroupDefinition& group) { return group.keepTogether; })),
        carried_(rows_.rows.size(), false) {
    PrepareTotals(totals);
    if (continuous_) {
      page_ = PageSetup{false, 0, 0, 0, 0};
      layout_.paper = QSizeF(*width, 0);
      bodyBottom_ = std::numeric_limits<double>::infinity();
      return;
    }
    page_ = definition.page;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    layout_.paper = page_.landscape ? a4.transposed() : a4;
    double header = 0;
    double footer = 0;
    for (const ParsedBand& band : bands) {
      if (band.definition->kind == BandKind::PageHeader) header += band.definition->height;
      if (band.definition->kind == BandKind::PageFooter) footer += band.definition->height;
    }
    bodyTop_ = page_.top + header;
    bodyBottom_ = layout_.paper.height() - page_.bottom - footer;
  }

  PageLayout Lay() {
    while (stage_ != Stage::Done) Step();
    if (continuous_) {
      layout_.paper.setHeight(y_);
    } else {
      FinishSettledPages();
    }
    return std::move(layout_);
  }

  const PageLayout& Layout() const override { return layout_; }
  int Finished() const override { return finished_; }
  bool Done() const override { return stage_ == Stage::Done; }

  bool Advance() override {
    if (stage_ == Stage::Done) return false;
    Step();
    FinishSettledPages();
    return true;
  }

  PageLayout TakeLayout() override { return std::move(layout_); }

  // A finished page's items are never touched again by the layout, so they
  // may leave and come back.
  const LayoutPage& FinishedPage(int index) override { return layout_.pages[index]; }
  void Release(int index) override { std::vector<LayoutItem>().swap(layout_.pages[index].items); }
  LayoutPage TakePage(int index) override { return std::exchange(layout_.pages[index], LayoutPage{}); }
  void PutPage(int index, LayoutPage page) override { layout_.pages[index] = std::move(page); }

  // Lays out the band heights alone, every page of them, before the first
  // page, so that {Pages} is known while the pages themselves are still laid
  // out as they are asked for: the page numbers come from this count, and a
  // page is finished as soon as the next one starts. The heights follow the
  // same rules as the pages, so the count is theirs.
  void CountPagesAhead() {
    Paginator counter(*this);
    counter.heightsOnly_ = true;
    while (counter.stage_ != Stage::Done) counter.Step();
    counted_ = std::move(counter.spans_);
  }

 private:
  enum class Stage { Start, Body, Done };

  // Rows: a row's detail bands, made as they are placed, so that a long
  // group's first page shows before its last rows are made.
  struct Entry {
    enum class Kind { Band, Rows, GroupStart, GroupEnd } kind = Kind::Band;
    int level = 0;
    int position = -1;  // Rows: the row's position; GroupStart: the group's first
    Instance instance;
    double groupHeight = 0;       // GroupStart: the whole group's bands
    std::vector<Instance> header;  // GroupStart: its header bands, kept when they repeat on each page
  };
  struct OpenGroup {
    const Entry* start;
    bool headerPrinted = false;
  };
  struct Span {
    int firstPage = -1;
    int lastPage = -1;
  };
  struct PageState {
    int firstPosition = -1, lastPosition = -1;
    int firstSpan = -1, lastSpan = -1;
    std::vector<int> itemSpans;  // per item of the page's body
  };

  int Row(int position) const { return position < 0 ? -1 : rows_.rows[position]; }

  // Ties each total to the values of its formula: totals of one formula (a
  // column's sum per group and over the report) add the same values, each
  // evaluated once per row; and a sum by a formula to that formula's values,
  // which the totals by it share the same way. The values per row are made
  // room for when a total is first worked out: the count of pages ahead
  // works out none.
  void PrepareTotals(const std::vector<ParsedTotal>& totals) {
    std::map<QString, size_t> byText;
    std::map<QString, size_t> figuresByText;
    for (size_t t = 0; t < totals.size(); ++t) {
      const TotalDefinition& definition = definition_.totals[t];
      const auto [known, fresh] = byText.try_emplace(definition.expression, formulas_.size());
      if (fresh) formulas_.push_back({totals[t].value.get(), {}, {}, true});
      std::optional<size_t> figures;
      if (totals[t].by) {
        const auto [figure, first] = figuresByText.try_emplace(definition.by, figureKeys_.size());
        if (first) figureKeys_.push_back({totals[t].by.get(), {}, {}});
        figures = figure->second;
      }
      // A count asks only whether each value is there; a count by a formula adds the values.
      FormulaValues& formula = formulas_[known->second];
      formula.presenceOnly = formula.presenceOnly && Counts(definition.kind) && !figures;
      const int places = Counts(definition.kind) ? 0 : PrintedPlaces(t);
      totals_.push_back({known->second, figures, places, {}, {}});
    }
  }

  static bool Counts(TotalKind kind) {
    return kind == TotalKind::Count || kind == TotalKind::RunningCount || kind == TotalKind::DistinctCount;
  }

  // The places a sum adds its values to: those its fields print it to (the
  // most of them, where two print it otherwise), or the sen when none
  // prints it as a figure.
  int PrintedPlaces(size_t total) const {
    std::optional<int> places;
    for (const ParsedBand& band : bands_)
      for (const ParsedElement& element : band.elements)
        for (const ParsedPart& part : element.parts)
          if (part.kind == TextPart::Kind::Total && part.total == total)
            if (const std::optional<int> printed = FigurePlaces(element.definition->format))
              places = std::max(places.value_or(*printed), *printed);
    return places.value_or(kSenPlaces);
  }

  // A total at a position, as a whole over its scope (its group, or the
  // report) or running up to the row. A scope is worked out when one of its
  // totals is first printed, so that the first page waits only for the
  // groups it prints.
  const PrintedSum& TotalAt(size_t t, int position) const {
    TotalValues& total = totals_[t];
    if (total.at.empty() || total.at[position] < 0) WorkOutScope(t, position);
    return total.sums[static_cast<size_t>(total.at[position])];
  }

  void WorkOutScope(size_t t, int position) const {
    const TotalDefinition& definition = definition_.totals[t];
    const int count = static_cast<int>(rows_.rows.size());
    const auto starts = [&](int i) { return i > 0 && rows_.groupChange[i] < definition.groups; };
    int first = position;
    while (first > 0 && !starts(first)) --first;
    int end = position + 1;
    while (end < count && !starts(end)) ++end;
    const bool sum = definition.kind == TotalKind::Sum || definition.kind == TotalKind::RunningSum;
    const bool running = definition.kind == TotalKind::RunningSum || definition.kind == TotalKind::RunningCount;
    TotalValues& total = totals_[t];
    FormulaValues& formula = formulas_[total.formula];
    if (formula.known.empty()) {
      formula.values.resize(static_cast<size_t>(count));
      formula.known.resize(static_cast<size_t>(count));
    }
    if (total.at.empty()) total.at.assign(static_cast<size_t>(count), -1);
    PrintedSum accumulated(total.places);
    QHash<QString, Addend> figures;  // a sum by a formula: the rows' values added per value of it
    for (int i = first; i < end; ++i) {
      if (!formula.known[i]) {
        const QVariant value = rows_.value(*formula.expression, rows_.rows[i]);
        formula.values[i] = formula.presenceOnly ? (Addend::Counts(value) ? std::optional<Addend>(Addend{}) : std::nullopt)
                                                 : Addend::Of(value);
        formula.known[i] = true;
      }
      if (formula.values[i] && total.figures) figures[FigureKey(*total.figures, i)] += *formula.values[i];
      else if (formula.values[i] && sum) accumulated.Add(*formula.values[i]);
      else if (formula.values[i]) accumulated.Add(1.0);
      if (running) {
        total.at[i] = static_cast<int>(total.sums.size());
        total.sums.push_back(accumulated);
      }
    }
    for (const Addend& figure : std::as_const(figures)) accumulated.Add(figure);
    if (definition.kind == TotalKind::DistinctCount) {
      accumulated = PrintedSum(0);
      accumulated.Add(DistinctValues(total.formula, first, end));
    }
    if (!running) {
      std::fill(total.at.begin() + first, total.at.begin() + end, static_cast<int>(total.sums.size()));
      total.sums.push_back(accumulated);
    }
  }

  // The figure a row's value belongs to in a sum by a formula: the
  // formula's value, texts without regard to case and Null as the blank
  // text, as the rows of a group are told apart.
  const QString& FigureKey(size_t keys, int position) const {
    FigureKeys& figure = figureKeys_[keys];
    if (figure.known.empty()) {
      figure.values.resize(rows_.rows.size());
      figure.known.resize(rows_.rows.size());
    }
    if (!figure.known[position]) {
      figure.values[position] = ValueText(rows_.value(*figure.expression, rows_.rows[position]), QString()).toCaseFolded();
      figure.known[position] = true;
    }
    return figure.values[position];
  }

  // How many different values the formula takes over the rows, Nulls left
  // out; texts compare without regard to case, as everywhere in formulas.
  double DistinctValues(size_t formulaIndex, int first, int end) const {
    const auto& formula = formulas_[formulaIndex];
    QSet<QString> seen;
    for (int i = first; i < end; ++i) {
      if (!formula.values[i]) continue;
      seen.insert(ValueText(rows_.value(*formula.expression, rows_.rows[i]), QString()).toCaseFolded());
    }
    return static_cast<double>(seen.size());
  }

  PrintedSum Total(size_t total, int position) const {
    return position < 0 ? PrintedSum(totals_[total].places) : TotalAt(total, position);
  }

  // A count is a whole number; a sum a number, or that it is too large.
  QVariant TotalValue(size_t total, int position) const {
    const PrintedSum value = Total(total, position);
    if (Counts(definition_.totals[total].kind)) return QVariant(static_cast<int>(value.Units().value_or(0)));
    return value.Value();
  }

  // A formula's value as its field prints it: a Null of a figure as 0.
  QVariant PartValue(const ParsedPart& part, int position, const QString& format) const {
    if (part.kind == TextPart::Kind::Total) return TotalValue(part.total, position);
    return PrintedValue(rows_.value(*part.formula, Row(position)), format);
  }

  QString ElementText(const ParsedElement& element, int position) const {
    const QString& format = element.definition->format;
    QString text;
    for (const ParsedPart& part : element.parts) {
      switch (part.kind) {
        case TextPart::Kind::Literal: text += part.literal; break;
        case TextPart::Kind::Formula: text += ValueText(rows_.value(*part.formula, Row(position)), format); break;
        case TextPart::Kind::Total: text += Total(part.total, position).Text(format); break;
        case TextPart::Kind::Page: text += kPageMark; break;
        case TextPart::Kind::Pages: text += kPagesMark; break;
        case TextPart::Kind::PrintDate:
          text += ValueText(rows_.printDate, format.isEmpty() ? kPrintDateFormat : format);
          break;
      }
    }
    return text;
  }

  // A text wider than its box gets a look of its own, in a font as much
  // smaller as it takes to fit, to a tenth of a point, and no smaller than
  // smallest; the others keep the element's shared look. A one-line text
  // that cannot wrap (a figure, a text of a page header or footer) is never
  // cut at its box's edge, so it is fitted so, `shrink` or not; one holding
  // a page number is fitted once the number is known. It stays on the
  // baseline it would have stood on, level with its neighbours.
  static void ShrinkToFit(LayoutItem& item, double width, double smallest = 0) {
    if (width <= item.rect.width()) return;
    auto style = std::make_shared<ItemStyle>(*item.style);
    style->font.size = std::max(smallest, std::floor(item.style->font.size * item.rect.width() / width * 10) / 10);
    if (style->lineSize == 0) style->lineSize = item.style->font.size;
    item.style = std::move(style);
  }

  // A text that wraps breaks at its spaces: one whose widest word is wider
  // than its box is set smaller, as a one-line text is, until that word fits
  // whole, but no smaller than a clerk reads; a word wider still is broken
  // at the box's edge.
  void FitWidestWord(LayoutItem& item) {
    double widest = 0;
    for (const QStringView paragraph : QStringView(item.text).tokenize(QLatin1Char('\n')))
      for (const QStringView word : paragraph.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, measure_.Width(word, item.style->font));
    ShrinkToFit(item, widest, SmallestFittedSize(item.style->font.size));
  }

  // Whether a text of a band that grows wraps onto further lines of its row:
  // one that `grow`s always; any other that is no figure and does not fit its
  // box on one line, rather than be set smaller than it was declared (one
  // that may `shrink` is set smaller first, down to the smallest size a clerk
  // reads). A figure stays on its line and is set smaller instead, as does
  // a total that says it is too large to print as one; a figure of a row
  // that would be set under the smallest size a clerk reads wraps at its
  // group separators once it is fitted beside its neighbours (WrapFigure).
  bool Wraps(const ParsedElement& parsed, const LayoutItem& item) {
    const ElementDefinition& element = *parsed.definition;
    if (element.grow) return true;
    if ((element.kind == ElementKind::Field && IsNumber(item.value)) || StaysOnItsLine(parsed)) return false;
    const double size = item.style->font.size;
    const double smallest = element.shrink ? SmallestFittedSize(size) : size;
    return measure_.Width(item.text, item.style->font) * smallest / size > element.width + kPlacementTolerance;
  }

  // A text that may `shrink` and wraps all the same (a name too long for
  // its box at the smallest size a clerk reads) stands its lines at the size
  // it is set, not at its element's: its lines take no more room than they
  // need, so that a box made tall enough for two of them holds them.
  static void StandLinesAtTheirSize(LayoutItem& item) {
    if (item.style->lineSize == 0) return;
    auto style = std::make_shared<ItemStyle>(*item.style);
    style->lineSize = 0;
    item.style = std::move(style);
  }

  // The height of a wrapped text's lines, as they are placed: a text set
  // smaller keeps its element's line.
  static double LinePitch(const ItemStyle& style) {
    FontDefinition line = style.font;
    if (style.lineSize > 0) line.size = style.lineSize;
    return TextMeasure::LineHeight(line);
  }

  // The figures of a band's printing (fields of a number) whose ink comes
  // closer to a neighbouring figure's on the line than the gap texts keep
  // are placed in narrower boxes that keep it; every one-line text is then
  // fitted to its box. A label and its value stand as the band places them.
  void KeepApartAndFit(std::vector<LayoutItem>& items, const std::vector<OneLine>& oneLine) {
    std::vector<TextSpan>& spans = scratch_.spans;
    std::vector<size_t>& spanned = scratch_.spanned;
    std::vector<double>& widths = scratch_.widths;
    spans.clear();
    spanned.clear();
    widths.assign(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i) {
      const LayoutItem& item = items[i];
      if (oneLine[i] == OneLine::None || item.text.contains(QChar(1))) continue;
      widths[i] = measure_.Width(item.text, item.style->font);
      if (item.kind != ElementKind::Field || !IsNumber(item.value)) continue;
      const double top = item.rect.top();
      spans.push_back({item.rect.left(), item.rect.right(), top, top + TextMeasure::LineHeight(item.style->font), widths[i],
                       item.style->alignment});
      spanned.push_back(i);
    }
    if (spans.size() > 1) KeepTextsApart(spans);
    for (size_t s = 0; s < spans.size(); ++s) {
      QRectF& rect = items[spanned[s]].rect;
      rect.setLeft(spans[s].left);
      rect.setRight(spans[s].right);
    }
    for (size_t i = 0; i < items.size(); ++i)
      if (oneLine[i] != OneLine::None && !items[i].text.contains(QChar(1))) ShrinkToFit(items[i], widths[i]);
  }

  // A figure of a row set under the smallest size a clerk reads to fit its
  // box (narrowed beside its neighbours) stands at that size on as many
  // lines of its row as it takes, broken after its group separators; one
  // that cannot be broken so stays set smaller. Answers its lines.
  int WrapFigure(LayoutItem& item) const {
    if (item.style->lineSize == 0) return 1;  // not set smaller: the line of its element's size
    const double smallest = SmallestFittedSize(item.style->lineSize);
    if (item.style->font.size >= smallest - kPlacementTolerance) return 1;
    FontDefinition font = item.style->font;
    font.size = smallest;
    const QStringList lines = FigureLines(item.text, font, item.rect.width(), measure_);
    if (lines.size() < 2) return 1;
    auto style = std::make_shared<ItemStyle>(*item.style);
    style->font = font;
    style->lineSize = 0;
    item.style = std::move(style);
    item.text = lines.join(QLatin1Char('\n'));
    return static_cast<int>(lines.size());
  }

  // The band on the row laid out in full while the pages are counted: a
  // figure of it is large enough that it may wrap, which only its text
  // fitted beside its neighbours tells.
  bool MeasuredInstance(const ParsedBand& band, int position, Instance& instance) {
    heightsOnly_ = false;
    const bool made = MakeInstance(band, position, instance);
    heightsOnly_ = true;
    instance.items.clear();
    return made;
  }

  static bool IsNumber(const QVariant& value) {
    if (formula::SenUnits(value)) return true;
    switch (value.typeId()) {
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::UInt:
      case QMetaType::ULongLong:
      case QMetaType::Double:
        return true;
      default:
        return false;
    }
  }

  // A field that prints a total alone holds a number, which never wraps: its
  // band's height is known without adding up the total, so the count of
  // pages leaves every total to the pages that print it.
  static bool StaysOnItsLine(const ParsedElement& parsed) {
    return parsed.definition->kind == ElementKind::Field && !parsed.definition->grow && parsed.parts.size() == 1 &&
           parsed.parts[0].kind == TextPart::Kind::Total;
  }

  // The band on the row at position, grown to its texts; false when suppressed.
  bool MakeInstance(const ParsedBand& band, int position, Instance& instance) {
    if (band.suppress && IsTrue(rows_.value(*band.suppress, Row(position)))) return false;
    const BandDefinition& definition = *band.definition;
    const bool canGrow = definition.kind != BandKind::PageHeader && definition.kind != BandKind::PageFooter;
    instance = {&band, position, definition.height, {}};
    if (!heightsOnly_) instance.items.reserve(band.elements.size());
    std::vector<std::pair<double, double>>& growths = scratch_.growths;
    std::vector<double>& tops = scratch_.tops;
    std::vector<OneLine>& oneLine = scratch_.oneLine;
    growths.clear();
    tops.clear();
    oneLine.clear();
    bool measureFigures = false;                     // counting: a figure of the row may wrap
    for (const ParsedElement& parsed : band.elements) {
      const ElementDefinition& element = *parsed.definition;
      const bool text = element.kind == ElementKind::Text || element.kind == ElementKind::Field;
      if (heightsOnly_ && element.kind != ElementKind::Subreport && !(text && canGrow)) continue;
      if (heightsOnly_ && StaysOnItsLine(parsed)) continue;
      LayoutItem item{element.kind, QRectF(element.x, element.y, element.width, element.height), {}, parsed.style, {},
                      definition.kind};
      const TextPart::Kind first = parsed.parts.empty() ? TextPart::Kind::Literal : parsed.parts[0].kind;
      if (element.kind == ElementKind::Field && (first == TextPart::Kind::Formula || first == TextPart::Kind::Total)) {
        item.value = PartValue(parsed.parts[0], position, element.format);
        // A figure that does not grow stays on its line (Wraps): the
        // heights need not its text, unless it is large enough that it may
        // wrap beside its neighbours.
        if (heightsOnly_ && !element.grow && IsNumber(item.value)) {
          measureFigures = measureFigures || (parsed.rowFigure && !(std::fabs(item.value.toDouble()) < parsed.keepsClearBelow));
          continue;
        }
      }
      if (element.kind == ElementKind::Subreport) {
        const double height = PlaceSubreport(element, definition.kind, position, instance.items);
        tops.resize(instance.items.size(), element.y);
        if (height > element.height) growths.emplace_back(element.y + element.height, height - element.height);
        continue;
      }
      if (text) {
        item.text = ElementText(parsed, position);
        if (canGrow && !item.text.contains(QChar(1)) && Wraps(parsed, item)) {
          if (element.shrink && !element.grow)
            ShrinkToFit(item, measure_.Width(item.text, item.style->font), SmallestFittedSize(item.style->font.size));
          FitWidestWord(item);
          const QStringList lines = measure_.Wrap(item.text, item.style->font, element.width);
          item.text = lines.join(QLatin1Char('\n'));
          if (element.shrink && !element.grow && lines.size() > 1) StandLinesAtTheirSize(item);
          const double height = GrownHeight(element.height, static_cast<int>(lines.size()), LinePitch(*item.style));
          if (height > element.height) {
            growths.emplace_back(element.y + element.height, height - element.height);
            item.rect.setHeight(height);
          }
        } else {
          oneLine.resize(instance.items.size() + 1);
          oneLine.back() = parsed.rowFigure && IsNumber(item.value) ? OneLine::RowFigure : OneLine::Text;
        }
      }
      instance.items.push_back(std::move(item));
      tops.push_back(element.y);
    }
    if (heightsOnly_ && measureFigures) return MeasuredInstance(band, position, instance);
    oneLine.resize(instance.items.size());
    if (!heightsOnly_) KeepApartAndFit(instance.items, oneLine);
    for (size_t i = 0; i < oneLine.size(); ++i) {
      if (oneLine[i] != OneLine::RowFigure) continue;
      LayoutItem& item = instance.items[i];
      const double height = item.rect.height();  // its element's, as it stands on one line
      const int lines = WrapFigure(item);
      if (lines < 2) continue;
      const double grown = GrownHeight(height, lines, LinePitch(*item.style));
      if (grown > height) {
        growths.emplace_back(tops[i] + height, grown - height);
        item.rect.setHeight(grown);
      }
    }
    // An element below one that grew moves down by its growth; the band grows by the most.
    for (size_t i = 0; i < instance.items.size(); ++i) {
      double shift = 0;
      for (const auto& [end, growth] : growths) {
        if (tops[i] >= end) shift = std::max(shift, growth);
      }
      instance.items[i].rect.translate(0, shift);
    }
    for (const auto& [end, growth] : growths) instance.height = std::max(instance.height, definition.height + growth);
    if (heightsOnly_) instance.items.clear();
    return true;
  }

  // The subreport's items for the row, moved into its rectangle and counted
  // as the band's own; answers how tall they are.
  double PlaceSubreport(const ElementDefinition& element, BandKind band, int position, std::vector<LayoutItem>& items) const {
    PageLayout inner = rows_.subreport(element.content, Row(position), element.width);
    std::vector<LayoutItem>& placed = inner.pages.front().items;
    for (LayoutItem& item : placed) {
      item.rect.translate(element.x, element.y);
      item.band = band;
    }
    items.insert(items.end(), std::make_move_iterator(placed.begin()), std::make_move_iterator(placed.end()));
    return inner.paper.height();
  }

  std::vector<Entry> Bands(BandKind kind, int group, int position) {
    std::vector<Entry> entries;
    for (const ParsedBand& band : bands_) {
      if (band.definition->kind != kind || band.definition->group != group) continue;
      Entry entry;
      if (MakeInstance(band, position, entry.instance)) entries.push_back(std::move(entry));
    }
    return entries;
  }

  // Lays out the next piece: the report header; then an outermost group,
  // collected first so that its height is known before it is placed, or
  // without groups a row's detail bands; at last the report footer.
  void Step() {
    if (RunPending()) return;
    const int count = static_cast<int>(rows_.rows.size());
    if (stage_ == Stage::Start) {
      StartPage();
      for (Entry& entry : Bands(BandKind::ReportHeader, -1, count > 0 ? 0 : -1)) Run(entry);
      stage_ = Stage::Body;
      return;
    }
    if (next_ == count) {
      std::vector<Entry> footer = Bands(BandKind::ReportFooter, -1, count - 1);
      KeepLastRowWith(footer);
      for (Entry& entry : footer) Run(entry);
      FinishRow();
      stage_ = Stage::Done;
      return;
    }
    if (definition_.groups.empty()) {
      for (Entry& entry : Bands(BandKind::Detail, -1, next_)) Run(entry);
      ++next_;
      return;
    }
    int last = next_ + 1;
    while (last < count && rows_.groupChange[last] > 0) ++last;
    pending_ = Collect(0, next_, last);
    next_ = last;
  }

  // Places the next entry of the group collected last; false when none is left.
  bool RunPending() {
    if (pendingNext_ == pending_.size()) return false;
    Run(pending_[pendingNext_++]);
    if (pendingNext_ == pending_.size()) {
      pending_.clear();
      pendingNext_ = 0;
    }
    return true;
  }

  std::vector<Entry> Collect(int level, int first, int last) {
    std::vector<Entry> entries;
    // Room for a row's entry each and the group's own, made once.
    entries.reserve(static_cast<size_t>(last - first) + 4);
    Entry start;
    start.kind = Entry::Kind::GroupStart;
    start.level = level;
    start.position = first;
    entries.push_back(std::move(start));
    const bool repeated = definition_.groups[level].repeatHeader;
    for (Entry& header : Bands(BandKind::GroupHeader, level, first)) {
      if (repeated) entries.front().header.push_back(header.instance);
      entries.push_back(std::move(header));
    }
    std::vector<Entry> inner;
    if (level + 1 == static_cast<int>(definition_.groups.size())) {
      for (int position = first; position < last; ++position) {
        if (deferDetails_) {
          Entry rows;
          rows.kind = Entry::Kind::Rows;
          rows.position = position;
          entries.push_back(std::move(rows));
          continue;
        }
        for (Entry& entry : Bands(BandKind::Detail, -1, position)) entries.push_back(std::move(entry));
      }
    } else {
      int child = first;
      while (child < last) {
        int childEnd = child + 1;
        while (childEnd < last && rows_.groupChange[childEnd] > level + 1) ++childEnd;
        for (Entry& entry : Collect(level + 1, child, childEnd)) entries.push_back(std::move(entry));
        child = childEnd;
      }
    }
    for (Entry& footer : Bands(BandKind::GroupFooter, level, last - 1)) entries.push_back(std::move(footer));
    Entry endEntry;
    endEntry.kind = Entry::Kind::GroupEnd;
    endEntry.level = level;
    entries.push_back(std::move(endEntry));
    // Rows made as they are placed add nothing here: they are only deferred
    // when no group keeps together, the one use of a group's height.
    for (const Entry& entry : entries) entries.front().groupHeight += entry.instance.height;
    return entries;
  }

  // Moves the entry's items onto the page: each entry is placed once.
  void Run(Entry& entry) {
    switch (entry.kind) {
      case Entry::Kind::Band: return Place(std::move(entry.instance));
      case Entry::Kind::Rows: {
        for (Entry& band : Bands(BandKind::Detail, -1, entry.position)) Place(std::move(band.instance));
        return;
      }
      case Entry::Kind::GroupStart: return StartGroup(entry);
      case Entry::Kind::GroupEnd: {
        open_.pop_back();
        if (definition_.groups[entry.level].newPageAfter) breakBefore_ = std::max(breakBefore_, entry.level);
        return;
      }
    }
  }

  bool PageHasBody() const { return y_ > bodyTop_; }

  void StartGroup(const Entry& entry) {
    FinishRow();
    const GroupDefinition& group = definition_.groups[entry.level];
    if (group.resetPageNumbers) {
      spans_.push_back({});
      span_ = static_cast<int>(spans_.size()) - 1;
    }
    const bool pendingBreak = breakBefore_ >= entry.level;
    if (pendingBreak) breakBefore_ = -1;
    const bool wontFit = group.keepTogether && entry.groupHeight > bodyBottom_ - y_ &&
                         entry.groupHeight <= bodyBottom_ - bodyTop_;
    // A subreport in a band flows on one page: its groups start none.
    if ((pendingBreak || group.newPageBefore || wontFit || HeadingWouldStandAlone()) && PageHasBody() &&
        !continuous_)
      StartPage();
    open_.push_back({&entry});
  }

  // Whether the header bands of the group starting now (and of the groups
  // it opens at once) would end the page without the band that follows
  // them, a row or a footer: a heading is never left alone at a page's
  // foot. Not when the headings and that band would not fit a page either.
  bool HeadingWouldStandAlone() {
    double height = 0;
    bool heading = false;
    for (size_t next = pendingNext_; next < pending_.size(); ++next) {
      const Entry& entry = pending_[next];
      if (entry.kind == Entry::Kind::GroupStart) continue;
      if (entry.kind == Entry::Kind::Band && entry.instance.band->definition->kind == BandKind::GroupHeader) {
        height += entry.instance.height;
        heading = true;
        continue;
      }
      if (entry.kind == Entry::Kind::Rows) {
        for (const Entry& band : Bands(BandKind::Detail, -1, entry.position)) height += band.instance.height;
      } else {
        height += entry.instance.height;
      }
      break;
    }
    return heading && y_ + height > bodyBottom_ + 1e-9 && height <= bodyBottom_ - bodyTop_;
  }

  // A report footer (a grand total, a signature block) that does not fit
  // the rest of the page takes the bands of the report's last row along to
  // the next page, under the headers its groups repeat, so that no page
  // carries the footer alone. Not when the last row's bands are all the
  // page holds, nor when they and the footer would not fit a page.
  void KeepLastRowWith(const std::vector<Entry>& footer) {
    if (continuous_ || footer.empty()) return;
    FinishRow();
    double height = 0;
    for (const Entry& entry : footer) height += entry.instance.height;
    if (y_ + height <= bodyBottom_ + 1e-9) return;
    const int last = static_cast<int>(rows_.rows.size()) - 1;
    size_t from = placed_.size();
    while (from > firstBodyBand_ && placed_[from - 1].position == last) --from;
    if (from == placed_.size() || from == firstBodyBand_) return;
    const double top = placed_[from].top;
    const double moved = y_ - top;
    double headers = 0;
    for (const Instance& header : lastRowHeaders_) headers += header.height;
    if (headers + moved + height > bodyBottom_ - bodyTop_ + 1e-9) return;

    std::vector<LayoutItem>& items = layout_.pages.back().items;
    PageState& state = states_.back();
    const auto firstItem = static_cast<std::ptrdiff_t>(placed_[from].firstItem);
    std::vector<LayoutItem> movedItems(std::make_move_iterator(items.begin() + firstItem), std::make_move_iterator(items.end()));
    std::vector<int> movedSpans(state.itemSpans.begin() + firstItem, state.itemSpans.end());
    std::vector<int>& rows = layout_.pages.back().rows;
    const auto firstRow = static_cast<std::ptrdiff_t>(placed_[from].firstRow);
    const std::vector<int> movedRows(rows.begin() + firstRow, rows.end());
    rows.erase(rows.begin() + firstRow, rows.end());
    items.erase(items.begin() + firstItem, items.end());
    state.itemSpans.erase(state.itemSpans.begin() + firstItem, state.itemSpans.end());
    state.lastPosition = -1;
    for (size_t k = 0; k < from; ++k) state.lastPosition = std::max(state.lastPosition, placed_[k].position);

    StartPage();
    for (const Instance& header : lastRowHeaders_) Put(header);
    const int page = static_cast<int>(layout_.pages.size()) - 1;
    PageState& fresh = states_.back();
    if (fresh.firstPosition < 0) fresh.firstPosition = last;
    fresh.lastPosition = std::max(fresh.lastPosition, last);
    if (fresh.firstSpan < 0) fresh.firstSpan = span_;
    fresh.lastSpan = span_;
    placed_.push_back({last, y_, layout_.pages.back().items.size(), layout_.pages.back().rows.size()});
    std::vector<int>& freshRows = layout_.pages.back().rows;
    freshRows.insert(freshRows.end(), movedRows.begin(), movedRows.end());
    for (size_t k = 0; k < movedItems.size(); ++k) {
      movedItems[k].rect.translate(0, y_ - top);
      layout_.pages.back().items.push_back(std::move(movedItems[k]));
      fresh.itemSpans.push_back(movedSpans[k]);
      Span& span = spans_[movedSpans[k]];
      if (span.firstPage < 0) span.firstPage = page;
      span.lastPage = page;
    }
    y_ += moved;
  }

  void StartPage() {
    // A page holds about as many items as the one before it, give or take
    // a few lines.
    const size_t before = layout_.pages.empty() ? 0 : layout_.pages.back().items.size();
    const size_t expected = before + before / 2;
    layout_.pages.emplace_back();
    states_.emplace_back();
    layout_.pages.back().items.reserve(expected);
    states_.back().itemSpans.reserve(expected);
    y_ = bodyTop_;
    placed_.clear();
    for (const OpenGroup& group : open_) {
      if (!group.headerPrinted || !definition_.groups[group.start->level].repeatHeader) continue;
      for (const Instance& header : group.start->header) Put(header);
    }
    firstBodyBand_ = placed_.size();
  }

  void Place(Instance&& instance) {
    const int columns = instance.band->definition->columns;
    if (columns > 1) return PlaceInColumn(std::move(instance), columns);
    FinishRow();
    if (y_ + instance.height > bodyBottom_ + 1e-9 && PageHasBody()) StartPage();
    const BandDefinition& band = *instance.band->definition;
    const int position = instance.position;
    Put(std::move(instance));
    if (band.kind == BandKind::GroupHeader && !open_.empty() && open_.back().start->level == band.group) {
      open_.back().headerPrinted = true;
    }
    Carry(band, position);
  }

  // The rows the band just put prints the lines of, on its page: a detail
  // band its own row; a group's footer the group's rows that printed no
  // detail band (one line for many rows, as an employee's months).
  void Carry(const BandDefinition& band, int position) {
    if (heightsOnly_ || position < 0) return;
    std::vector<int>& rows = layout_.pages.back().rows;
    const auto carry = [&](int row) {
      if (rows.empty() || rows.back() != row) rows.push_back(row);
      carried_[row] = true;
    };
    if (band.kind == BandKind::Detail) return carry(position);
    if (band.kind != BandKind::GroupFooter || open_.empty() || open_.back().start->level != band.group) return;
    for (int row = open_.back().start->position; row <= position; ++row)
      if (!carried_[row]) carry(row);
  }

  // A detail band in columns fills a row of them across the body's width
  // before the next row starts; the row is as tall as its tallest.
  void PlaceInColumn(Instance&& instance, int columns) {
    if (column_ == 0 && y_ + instance.height > bodyBottom_ + 1e-9 && PageHasBody()) StartPage();
    const double width = (layout_.paper.width() - page_.left - page_.right) / columns;
    const double top = y_;
    rowHeight_ = std::max(rowHeight_, instance.height);
    const BandDefinition& band = *instance.band->definition;
    const int position = instance.position;
    Put(std::move(instance), column_ * width);
    Carry(band, position);
    y_ = top;
    if (++column_ == columns) FinishRow();
  }

  void FinishRow() {
    if (column_ == 0) return;
    y_ += rowHeight_;
    column_ = 0;
    rowHeight_ = 0;
  }

  // A repeated group header is put again on each page it runs onto.
  void Put(const Instance& instance) { Put(Instance(instance)); }

  void Put(Instance&& instance, double x = 0) {
    const int page = static_cast<int>(layout_.pages.size()) - 1;
    const int last = static_cast<int>(rows_.rows.size()) - 1;
    if (instance.position == last && !lastRowBegun_) {
      lastRowBegun_ = true;
      for (const OpenGroup& group : open_) {
        if (group.headerPrinted && definition_.groups[group.start->level].repeatHeader)
          lastRowHeaders_.insert(lastRowHeaders_.end(), group.start->header.begin(), group.start->header.end());
      }
    }
    placed_.push_back({instance.position, y_, layout_.pages.back().items.size(), layout_.pages.back().rows.size()});
    PageState& state = states_.back();
    if (state.firstPosition < 0) state.firstPosition = instance.position;
    state.lastPosition = std::max(state.lastPosition, instance.position);
    if (state.firstSpan < 0) state.firstSpan = span_;
    state.lastSpan = span_;
    Span& span = spans_[span_];
    if (span.firstPage < 0) span.firstPage = page;
    span.lastPage = page;
    ++instances_;
    for (LayoutItem& item : instance.items) {
      item.rect.translate(page_.left + x, y_);
      item.instance = instances_;
      layout_.pages.back().items.push_back(std::move(item));
      state.itemSpans.push_back(span_);
    }
    y_ += instance.height;
  }

  // Finishes each page that nothing more will be put on and whose page
  // numbers are known: a page before the last, or every page once the
  // report is laid out, whose spans of page numbers have all ended.
  void FinishSettledPages() {
    const int count = static_cast<int>(layout_.pages.size());
    const bool ended = stage_ == Stage::Done;
    while (finished_ < count && (ended || (finished_ + 1 < count && (counted_ || states_[finished_].lastSpan < span_)))) {
      FinishPage(finished_++);
    }
  }

  // Adds the page bands and puts the page numbers in.
  void FinishPage(int p) {
    size_t pageBandElements = 0;
    for (const ParsedBand& band : bands_) {
      const BandKind kind = band.definition->kind;
      if (kind == BandKind::PageHeader || kind == BandKind::PageFooter) pageBandElements += band.elements.size();
    }
    PageState& state = states_[p];
    std::vector<LayoutItem>& items = layout_.pages[p].items;
    items.reserve(items.size() + pageBandElements);
    for (size_t i = 0; i < items.size(); ++i) Number(items[i], state.itemSpans[i], p);
    state.itemSpans = {};
    double top = page_.top;
    double bottom = bodyBottom_;
    for (const ParsedBand& band : bands_) {
      const BandKind kind = band.definition->kind;
      if (kind != BandKind::PageHeader && kind != BandKind::PageFooter) continue;
      const bool header = kind == BandKind::PageHeader;
      double& y = header ? top : bottom;
      Instance instance;
      if (MakeInstance(band, header ? state.firstPosition : state.lastPosition, instance)) {
        ++instances_;
        for (LayoutItem& item : instance.items) {
          item.rect.translate(page_.left, y);
          item.instance = instances_;
          Number(item, header ? state.firstSpan : state.lastSpan, p);
          items.push_back(std::move(item));
        }
      }
      y += band.definition->height;
    }
  }

  void Number(LayoutItem& item, int spanIndex, int page) const {
    if (!item.text.contains(QChar(1))) return;
    Span span = spanIndex < 0 ? Span{} : (counted_ ? *counted_ : spans_)[spanIndex];
    if (span.firstPage < 0) span = {page, page};
    item.text.replace(kPageMark, QString::number(page - span.firstPage + 1));
    item.text.replace(kPagesMark, QString::number(span.lastPage - span.firstPage + 1));
    ShrinkToFit(item, measure_.Width(item.text, item.style->font));
  }

  const ReportDefinition& definition_;
  const std::vector<ParsedBand>& bands_;
  const LayoutRows rows_;
  const bool continuous_;
  // Whether a group's rows are made as they are placed: not when a group
  // keeps together, whose height must be known before it is placed.
  const bool deferDetails_;
  bool heightsOnly_ = false;  // counting pages: the bands' heights without their items
  Stage stage_ = Stage::Start;
  int next_ = 0;      // the first position not laid out yet
  int finished_ = 0;  // pages finished: see FinishSettledPages
  PageSetup page_;
  // Each per position, made when a total first needs it.
  struct FormulaValues {
    const formula::Expression* expression;
    std::vector<std::optional<Addend>> values;  // per position: Null, or the value as a sum adds it
    std::vector<bool> known;                    // per position: evaluated
    bool presenceOnly;  // only counted: a value there is 0 sen, its figure unread
  };
  struct FigureKeys {
    const formula::Expression* expression;
    std::vector<QString> values;  // per position: the figure its row belongs to
    std::vector<bool> known;
  };
  struct TotalValues {
    size_t formula;                 // of formulas_
    std::optional<size_t> figures;  // of figureKeys_, for a sum by a formula
    int places;                     // of the figures it adds: 0 for a count
    std::vector<int> at;            // per position: its value in sums once its scope is worked out, else -1
    std::vector<PrintedSum> sums;   // one per scope worked out, or per position of a running total
  };
  mutable std::vector<FormulaValues> formulas_;  // per distinct formula of the totals
  mutable std::vector<FigureKeys> figureKeys_;    // per distinct formula the sums are by
  mutable std::vector<TotalValues> totals_;      // per total
  mutable TextMeasure measure_;  // its cache of metrics only
  // A band's printing's working lists, kept from one printing to the next
  // (a long report makes hundreds of thousands): where a grown element
  // ended and by how much; per item its element's top and whether a text
  // fitted on one line; the figures kept apart and each text's width.
  struct Scratch {
    std::vector<std::pair<double, double>> growths;
    std::vector<double> tops;
    std::vector<OneLine> oneLine;
    std::vector<TextSpan> spans;
    std::vector<size_t> spanned;
    std::vector<double> widths;
  } scratch_;
  PageLayout layout_;
  std::vector<PageState> states_;  // per page
  std::vector<Span> spans_{Span{}};
  std::optional<std::vector<Span>> counted_;  // every span's pages, when counted ahead
  std::vector<Entry> pending_;  // the outermost group collected last, placed an entry a step
  size_t pendingNext_ = 0;
  int span_ = 0;
  std::vector<OpenGroup> open_;
  // The bands put on the page being filled, in order: where each began.
  struct Placed {
    int position;
    double top;
    size_t firstItem;
    size_t firstRow;  // of the page's rows: the first the band carries
  };
  std::vector<Placed> placed_;
  size_t firstBodyBand_ = 0;  // of placed_: the first after the headers the page repeats
  bool lastRowBegun_ = false;
  std::vector<bool> carried_;  // per position: its lines are on a page
  std::vector<Instance> lastRowHeaders_;  // the repeated headers above the last row's first band
  int breakBefore_ = -1;
  int instances_ = 0;     // bands printed so far
  int column_ = 0;        // the next column of a row of detail bands in columns; 0 when none is open
  double rowHeight_ = 0;  // the level of a group that ended asking for a new page after it
  double bodyTop_ = 0, bodyBottom_ = 0, y_ = 0;
};

// Whether a text prints the number of pages of the whole report: without a
// group that numbers its own pages, the first page would wait for the last.
// Pages numbered per group (a payslip's "Page 1 of 1") are finished as each
// group ends, without a count.
bool CountsWholeReport(const ReportDefinition& definition, const std::vector<ParsedBand>& bands) {
  for (const GroupDefinition& group : definition.groups) {
    if (group.resetPageNumbers) return false;
  }
  for (const ParsedBand& band : bands) {
    for (const ParsedElement& element : band.elements) {
      for (const ParsedPart& part : element.parts) {
        if (part.kind == TextPart::Kind::Pages) return true;
      }
    }
  }
  return false;
}

}  // namespace

PageLayout Paginate(const ReportDefinition& definition, const std::vector<ParsedBand>& bands,
                    const std::vector<ParsedTotal>& totals, LayoutRows rows, std::optional<double> width) {
  return Paginator(definition, bands, totals, std::move(rows), width).Lay();
}

std::unique_ptr<PiecewiseLayout> PaginateByPieces(const ReportDefinition& definition, const std::vector<ParsedBand>& bands,
                                                  const std::vector<ParsedTotal>& totals, LayoutRows rows) {
  auto pages = std::make_unique<Paginator>(definition, bands, totals, std::move(rows), std::nullopt);
  if (CountsWholeReport(definition, bands)) pages->CountPagesAhead();
  return pages;
}

}  // namespace report

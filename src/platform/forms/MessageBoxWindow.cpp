#include "platform/forms/MessageBoxWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtMath>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <algorithm>
#include <array>
#include <cmath>
#include <climits>

#include "platform/forms/MessageLines.h"

namespace forms {
namespace {

// The text of a long message takes at most this width, in pixels, or two
// thirds of a narrower screen, and at most two thirds of the screen's
// height: the rest is the title bar, the icon's margins and the buttons.
constexpr int kLongTextWidth = 600;
// The narrowest a message box lays its text out in before it widens: half
// the screen, up to this width.
constexpr int kShortTextWidth = 500;
// Pixels a label is kept wider than its widest line, so that rounding in the
// label's own layout never wraps a line again.
constexpr int kLineSlack = 4;

QRect AvailableArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(Icon icon, const QString& title, const QString& text)
    : QMessageBox(icon, title, text) {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (!grid) return;
  LayOutText(*grid, text);
  // The box takes its width from its layout's minimum: a row as wide as the
  // title bar needs holds it open.
  grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// The text is broken into lines by this box's own rule (MessageLines), not
// by the label's, which breaks a path after any "/" and cuts one wider than
// the box: the label is kept as wide as its widest line. A text taller than
// the room (a completion naming thousands of lines) is shown instead in a
// read-only text view of a fixed height, which lays out only the lines in
// sight: a label lays its whole text out on every size asked and every
// paint, which for 20,000 lines kept the box from opening for seconds. The
// box sizes itself to its layout's minimum; the view's minimum width keeps
// the lines as wide as a long message's.
void MessageBoxWindow::LayOutText(QGridLayout& grid, const QString& text) {
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const int index = label ? grid.indexOf(label) : -1;
  if (index < 0) return;
  const QRect area = AvailableArea();
  const int width = std::min(kLongTextWidth, area.width() * 2 / 3);
  const int room = area.height() * 2 / 3;
  const int narrowest = std::min(kShortTextWidth, area.width() / 2);
  const QFontMetrics metrics(label->font());
  const MessageLines::Width widthOf = [&metrics](const QString& line) { return metrics.horizontalAdvance(line); };
  // Measuring a line shapes it, which for a completion naming 20,000 lines
  // took most of the time to open; a line of Latin-1 characters is first
  // told by its characters' own advances, with room to spare for kerning.
  std::array<qreal, 256> advances{};
  const QFontMetricsF exact(label->font());
  for (int c = 0; c < 256; ++c) advances[c] = exact.horizontalAdvance(QChar(c));
  const MessageLines::Width atMost = [&advances](const QString& line) {
    qreal sum = 0;
    for (const QChar c : line) {
      if (c.unicode() < 0x20 || c.unicode() > 255) return INT_MAX;
      sum += advances[c.unicode()];
    }
    return static_cast<int>(std::ceil(sum * 1.05)) + 2;
  };
  const auto tallerThanRoom = [&](const QString& lines) {
    return (lines.count('\n') + 1) * metrics.lineSpacing() > room;
  };
  // A text of more lines than the room holds scrolls however it is broken:
  // it is broken once, at the scrolling width.
  bool scrolls = tallerThanRoom(text);
  QString lines;
  if (!scrolls) {
    lines = MessageLines::Wrapped(text, widthOf, narrowest, atMost);
    scrolls = tallerThanRoom(lines);
  }
  if (!scrolls) {
    label->setText(lines);
    int widest = 0;
    for (const QString& line : lines.split('\n')) widest = std::max(widest, widthOf(line));
    label->setMinimumWidth(widest + kLineSlack);
    return;
  }
  lines = MessageLines::Wrapped(text, widthOf, width, atMost);
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
  grid.getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  grid.removeWidget(label);
  label->hide();
  auto* view = new QPlainTextEdit(this);
  view->setObjectName(QStringLiteral("messageScroll"));
  view->setReadOnly(true);
  // The lines are broken already, by the box's rule.
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(label->font());
  // Read as the box's own text, on the box's colour; the clerk may still
  // select and copy it.
  QPalette colours = view->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  view->setPalette(colours);
  view->setPlainText(lines);
  view->setFixedHeight(room);
  view->setMinimumWidth(width + kLineSlack + view->verticalScrollBar()->sizeHint().width() +
                        2 * view->frameWidth() + 2 * qCeil(view->document()->documentMargin()));
  grid.addWidget(view, row, column, rowSpan, columnSpan);
}

int MessageBoxWindow::TitleBarWidth(const QString& title) {
  constexpr int kTitleBarRest = 120;  // pixels: icon, buttons and margins
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarRest;
}

void MessageBoxWindow::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

}  // namespace forms

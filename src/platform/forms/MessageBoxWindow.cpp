#include "platform/forms/MessageBoxWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <algorithm>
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
// the box: the label is kept as wide as its widest line. The box sizes itself
// to its layout's minimum: the message's label, moved into a scroll area of
// a fixed height, no longer stretches it, and the scroll area's minimum
// width keeps the lines as wide as a long message's.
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
  const QString shortLines = MessageLines::Wrapped(text, widthOf, narrowest);
  const bool scrolls = metrics.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), Qt::AlignLeft, shortLines).height() > room;
  const QString lines = scrolls ? MessageLines::Wrapped(text, widthOf, width) : shortLines;
  label->setText(lines);
  int widest = 0;
  for (const QString& line : lines.split('\n')) widest = std::max(widest, widthOf(line));
  label->setMinimumWidth(widest + kLineSlack);
  if (!scrolls) return;
  int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
  grid.getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  grid.removeWidget(label);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("messageScroll"));
  scroll->setWidgetResizable(true);
  scroll->setWidget(label);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  scroll->setFixedHeight(room);
  scroll->setMinimumWidth(width + kLineSlack + scroll->verticalScrollBar()->sizeHint().width() +
                          2 * scroll->frameWidth());
  grid.addWidget(scroll, row, column, rowSpan, columnSpan);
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

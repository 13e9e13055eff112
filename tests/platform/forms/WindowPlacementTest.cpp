#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <ctime>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"
#include "platform/forms/MessageBoxWindow.h"

namespace {

using namespace forms;

class frmPlaced : public Form {
 public:
  frmPlaced() : Form("frmPlaced") {
    SetBorderStyle(vbFixedToolWindow);
    SetShowInTaskbar(false);
  }
  CommandButton cmdFar{this, "cmdFar"};
  Label lblHidden{this, "lblHidden"};
};

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class WindowPlacement : public FormsTest {
 protected:
  frmPlaced& Form() { return Forms::get<frmPlaced>(); }
};

// A fixed-size window does not grow when a window manager maximises it: a
// maximised form covers the work area itself, border and all.
TEST_F(WindowPlacement, AMaximisedFixedWindowCoversTheScreensWorkArea) {
  frmPlaced& form = Form();
  form.SetWindowState(vbMaximized);
  form.Show();
  QCoreApplication::processEvents();

  EXPECT_EQ(form.frameGeometry(), WorkArea());
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the border stays fixed";
  EXPECT_EQ(form.WindowState(), vbMaximized);
}

// Sized to nothing, a form is still a window with its caption and close box.
TEST_F(WindowPlacement, AFormSizedBelowTheSmallestWindowShowsTheSmallestWindow) {
  frmPlaced& form = Form();
  form.Move(0, 0, 0, 0);
  form.Show();
  QCoreApplication::processEvents();

  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.size(), QSize(136 - 6, 39 - 24));
  EXPECT_FALSE(form.testAttribute(Qt::WA_OutsideWSRange)) << "the window is on the screen";
}

TEST_F(WindowPlacement, ACentredFormIsCentredAtItsFirstShowWhereverItsDesignPutIt) {
  frmPlaced& form = Form();
  form.SetStartUpPosition(vbStartUpScreen);
  form.Move(0, 0, 6000, 4500);
  form.Show();
  QCoreApplication::processEvents();

  const QPoint offset = form.frameGeometry().center() - WorkArea().center();
  EXPECT_LE(std::abs(offset.x()), 12);
  EXPECT_LE(std::abs(offset.y()), 12);
}

TEST_F(WindowPlacement, AFormPlacedByHandKeepsItsPlace) {
  frmPlaced& form = Form();
  form.SetStartUpPosition(vbStartUpManual);
  form.Move(1500, 750, 6000, 4500);
  form.Show();
  QCoreApplication::processEvents();

  EXPECT_EQ(form.pos(), QPoint(100, 50));
}

// A design that puts a control under the window's edge still shows it whole;
// a hidden control asks for no room.
TEST_F(WindowPlacement, EnclosingTheControlsGrowsTheWindowToHoldWhatItShows) {
  frmPlaced& form = Form();
  form.Move(0, 0, 4800, 3600);
  form.cmdFar.Move(3000, 3300, 1200, 600);
  form.lblHidden.Move(9000, 9000, 600, 600);
  form.lblHidden.SetVisible(false);
  form.EncloseControls();

  const QRect inner = form.rect();
  EXPECT_TRUE(inner.contains(form.cmdFar.Widget()->geometry())) << "inner area " << inner.height();
  EXPECT_LT(inner.height(), 9000 / 15) << "the hidden label asks for no room";
  EXPECT_EQ(form.width(), 320 - 6) << "the width already held the button";
}

TEST_F(WindowPlacement, AMessageBoxIsWideEnoughForItsTitleAndCentred) {
  const QString title = "Data Source Error in the Company Database";
  MessageBoxWindow box(QMessageBox::Critical, title, "Invalid month.");
  box.addButton(QMessageBox::Ok);
  box.show();
  QCoreApplication::processEvents();

  EXPECT_GE(box.width(), MessageBoxWindow::TitleBarWidth(title));
  QFont bold = QApplication::font("QMdiSubWindowTitleBar");
  bold.setBold(true);
  EXPECT_GT(MessageBoxWindow::TitleBarWidth(title), QFontMetrics(bold).horizontalAdvance(title));
  const QPoint offset = box.geometry().center() - WorkArea().center();
  EXPECT_LE(std::abs(offset.x()), 12);
  EXPECT_LE(std::abs(offset.y()), 12);
  box.close();
}

// A message naming hundreds of lines fits the screen whatever it names: its
// text scrolls in a part of the box, down to its last line, and its button
// is on the screen; a short message has no such part.
TEST_F(WindowPlacement, AMessageBoxOfHundredsOfLinesFitsTheScreenWithItsButton) {
  QStringList lines{"The file cannot be written: a bank cannot pay 480 of its payments:"};
  for (int line = 1; line <= 480; ++line)
    lines << QStringLiteral("employee E%1 (SITI AMINAH BINTI ABDULLAH), RM 300.00: no bank account: a cash or "
                            "cheque payment; untick it or choose the pay type of bank transfers;")
                 .arg(line, 4, 10, QLatin1Char('0'));
  lines << "No file was written.";
  for (const bool many : {true, false}) {
    SCOPED_TRACE(many ? "hundreds of lines" : "a short message");
    MessageBoxWindow box(QMessageBox::Warning, "ODBC Bank", many ? lines.join('\n') : lines.first());
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();

    EXPECT_TRUE(WorkArea().contains(box.frameGeometry())) << box.frameGeometry().height();
    ASSERT_TRUE(ok->isVisible());
    EXPECT_TRUE(WorkArea().contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
    auto* scroll = box.findChild<QAbstractScrollArea*>();
    ASSERT_EQ(scroll != nullptr, many);
    if (many) {
      EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
      EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the lines wrap within the box";
      EXPECT_TRUE(box.rect().contains(QRect(scroll->mapTo(&box, QPoint(0, 0)), scroll->size())));
    }
    box.close();
  }
}

// The processor time this thread has used, in seconds: a bound on it holds
// however busy the machine is.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A completion naming 20,000 lines opens at once, scrolls to its last line
// and keeps its answer on the default button: laid out in a label, such a
// text took seconds to show, and as long again at each paint.
TEST_F(WindowPlacement, AMessageBoxOfTwentyThousandLinesOpensAtOnce) {
  QString text = "Operation completed.\n\n14,800 of the 20,004 ticked lines are not in the file:\n"
                 "its employee's bank in the payroll's employee records is not Maybank (Malayan Banking), and this "
                 "file pays only Maybank accounts: pay it by other means, or untick it:";
  for (int line = 1; line <= 20000; ++line)
    text += QStringLiteral("\nline No. %1 of employee E%2 (SITI AMINAH BINTI ABDULLAH), RM 300.00;")
                .arg(line)
                .arg(line, 5, 10, QLatin1Char('0'));
  text += "\n\nThe file was written to:\n/home/clerk/ADV_15122026.TXT";
  const double started = ThreadSeconds();
  MessageBoxWindow box(QMessageBox::Information, "Home Allotment to Disk", text);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.show();
  QCoreApplication::processEvents();
  box.repaint();
  const double taken = ThreadSeconds() - started;

  EXPECT_LT(taken, 1.5) << "seconds of processor time to open";
  EXPECT_TRUE(WorkArea().contains(box.frameGeometry()));
  EXPECT_TRUE(ok->isVisible());
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(box.focusWidget(), ok) << "Enter answers the box, the text view takes no focus first";
  auto* scroll = box.findChild<QAbstractScrollArea*>();
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the lines fit the box's width";
  scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
  scroll->viewport()->repaint();
  const auto* view = qobject_cast<QPlainTextEdit*>(scroll);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->toPlainText().endsWith("/home/clerk/ADV_15122026.TXT"));
  EXPECT_TRUE(
      view->toPlainText().contains("line No. 20000 of employee E20000 (SITI AMINAH BINTI ABDULLAH), RM 300.00;"));
  EXPECT_LT(ThreadSeconds() - started, 1.5) << "seconds of processor time to open and scroll to the end";
  box.close();
}

// A path in a message stays inside the box: one of 240 characters is broken
// after its "/" into lines that each fit the box's text, and a short one is
// shown whole on one line; no character of the message is lost.
TEST_F(WindowPlacement, AMessageBoxKeepsAPathInsideItLongOnesBrokenShortOnesWhole) {
  const QString longPath = "/home/clerk/" + QString(205, 'k') + "/exports/2026/december/";
  ASSERT_EQ(longPath.size(), 240);
  const QString shortPath = "/home/clerk/HA20261214.txt";
  struct Case {
    const char* name;
    QString text;
    QString wholeOnALine;  // "" for none
  };
  const Case cases[] = {
      {"a folder of 240 characters", "The folder " + longPath + " is held by another program.", QString()},
      {"a short path", "The home allotment diskette file has been written to the file " + shortPath +
                           " and is ready for the bank.", shortPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxWindow box(QMessageBox::Information, "Home Allotment", c.text);
    box.addButton(QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(label);
    const QStringList lines = label->text().split('\n');
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
      EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
    EXPECT_TRUE(box.rect().contains(QRect(label->mapTo(&box, QPoint(0, 0)), label->size())));
    EXPECT_TRUE(WorkArea().contains(box.frameGeometry()));
    const QString joined = lines.join(' ');
    if (c.wholeOnALine.isEmpty()) {
      EXPECT_EQ(lines.join(QString()).remove(' ').toStdString(), QString(c.text).remove(' ').toStdString());
    } else {
      EXPECT_EQ(joined.toStdString(), c.text.toStdString());
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const QString& line) { return line.contains(c.wholeOnALine); }));
    }
    box.close();
  }
}

}  // namespace

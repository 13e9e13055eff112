#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "AmountTexts.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Control.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Ui.h"

// The roads by which a clerk goes from a box to a button that acts on what
// the box shows: Tab and then a click on the button, a click straight on the
// button, the button's access key (Alt with its underlined letter), Enter
// (which the data-entry screens take as Tab) and then a click. Every road
// leaves the box as a click does, the box judged first.
enum class Road { Tab, Click, AccessKey, Enter };

inline constexpr Road kRoads[] = {Road::Tab, Road::Click, Road::AccessKey, Road::Enter};

inline const char* RoadName(Road road) {
  switch (road) {
    case Road::Tab: return "Tab";
    case Road::Click: return "click";
    case Road::AccessKey: return "access key";
    case Road::Enter: return "Enter";
  }
  return "";
}

// The key of the letter a caption underlines ("&Save": S); none without one.
inline std::optional<Qt::Key> AccessKeyOf(const QString& caption) {
  const qsizetype amp = caption.indexOf('&');
  if (amp < 0 || amp + 1 >= caption.size() || !caption[amp + 1].isLetter()) return std::nullopt;
  return static_cast<Qt::Key>(Qt::Key_A + (caption[amp + 1].toUpper().unicode() - 'A'));
}

// The widget of a control that has the focus when the control has it.
inline QWidget* FocusedPartOf(const forms::Control& control) {
  QWidget* widget = control.Widget();
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

// The box given the focus, its text replaced by the text pasted with Ctrl+V,
// the key going through the box's own key handling.
inline void PasteWithCtrlV(forms::Control& box, const QString& text) {
  box.SetFocus();
  QApplication::clipboard()->setText(text);
  auto* entry = qobject_cast<QLineEdit*>(FocusedPartOf(box));
  entry->selectAll();
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}

// Whether the box refused its text by name: it keeps the text and the
// focus, and at least one message was shown, each naming the text between
// quotes.
inline testing::AssertionResult RefusedByName(const forms::Control& box, const QString& text, const QString& typed,
                                              const QStringList& messages) {
  if (text != typed) return testing::AssertionFailure() << "the box shows " << text.toStdString();
  if (QApplication::focusWidget() != FocusedPartOf(box)) return testing::AssertionFailure() << "the focus left";
  if (messages.isEmpty()) return testing::AssertionFailure() << "nothing was said";
  for (const QString& message : messages)
    if (!message.contains('"' + typed + '"'))
      return testing::AssertionFailure() << "a message does not name the text: " << message.toStdString();
  return testing::AssertionSuccess();
}

// Goes from the box, which has the focus, to the button by the road; false
// when the button has no access key to take that road by.
inline bool TakeRoad(Road road, forms::Control& box, forms::CommandButton& button) {
  QWidget* entry = FocusedPartOf(box);
  switch (road) {
    case Road::Tab:
    case Road::Enter:
      QTest::keyClick(entry, road == Road::Tab ? Qt::Key_Tab : Qt::Key_Return);
      QApplication::processEvents();
      QTest::mouseClick(button.Widget(), Qt::LeftButton);
      break;
    case Road::Click: QTest::mouseClick(button.Widget(), Qt::LeftButton); break;
    case Road::AccessKey: {
      const std::optional<Qt::Key> key = AccessKeyOf(button.Caption());
      if (!key) return false;
      QTest::keyClick(entry, *key, Qt::AltModifier);
      break;
    }
  }
  QApplication::processEvents();
  return true;
}

// What a screen stores of an amount box, for a test of every road to the
// button that stores it: the stored record, which a refusal leaves as it
// was; the box's figure as stored, in sen; what storing says.
struct StoredBox {
  std::function<QStringList()> record;
  std::function<qint64()> sen;
  QStringList saidOnStoring;
};

// What the clerk was told, message by message.
inline QStringList MessagesOf(const forms::ScriptedUi& ui) {
  QStringList said;
  for (const auto& prompt : ui.Prompts(forms::PromptKind::MsgBox)) said << prompt.text;
  return said;
}

// The box pasted into with more than it holds, then left for the button by
// every road at once: the clerk is told that nothing was pasted before
// anything is stored, and what the road then stores (at once, or taken
// again after the road stopped in the box) is the figure the box shows,
// which holds none of the paste. "1,234,567.89" pasted into a box of 10
// showed "1,234,567." and stored 1234567.00, with the bell alone.
inline void ExpectAPasteTooLongIsToldBeforeAnythingIsStored(forms::TextBox& box, forms::CommandButton& button,
                                                             forms::ScriptedUi& ui, const StoredBox& stored,
                                                             const QString& pasted) {
  for (const Road road : kRoads) {
    SCOPED_TRACE(box.Name().toStdString() + ", " + pasted.toStdString() + " too long, " + RoadName(road));
    box.SetText("7.00");
    const QStringList before = stored.record();
    PasteWithCtrlV(box, pasted);
    ASSERT_EQ(box.Text(), "7.00") << "none of the paste is taken";
    ui.Clear();
    ASSERT_TRUE(TakeRoad(road, box, button));
    QStringList said = MessagesOf(ui);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.front().startsWith("Nothing was pasted into ") && said.front().contains('"' + pasted + '"'))
        << said.front().toStdString();
    said.removeFirst();
    if (said.isEmpty()) {
      EXPECT_EQ(stored.record(), before) << "the road stopped in the box";
      EXPECT_EQ(QApplication::focusWidget(), FocusedPartOf(box));
      ui.Clear();
      ASSERT_TRUE(TakeRoad(road, box, button));
      said = MessagesOf(ui);
    }
    EXPECT_EQ(box.Text(), "7.00");
    EXPECT_EQ(stored.sen(), 700);
    EXPECT_EQ(said, stored.saidOnStoring);
  }
}

// The box, on a screen shown and active, pasted into with Ctrl+V, then left
// for the button by every road, for each of the texts that tell the readings
// apart (a half sen, separators, leading zeros, a comma amid the digits, a
// figure too long): the screen stores the figure the box shows once left, or
// the box refuses its text by name and nothing is stored. A text longer
// than the box holds is not taken at all, and said so first.
inline void ExpectEveryRoadStoresWhatTheBoxShows(forms::TextBox& box, forms::CommandButton& button,
                                                 forms::ScriptedUi& ui, const StoredBox& stored) {
  const char* const texts[] = {"0.005",   "1,000.00",        "1,234,567.89", "000000000000001234",
                               "3955,25", "1234567890123456"};
  for (const AmountText& c : kAmountTexts) {
    if (std::none_of(std::begin(texts), std::end(texts), [&c](const char* t) { return qstrcmp(t, c.typed) == 0; }))
      continue;
    if (box.MaxLength() > 0 && qstrlen(c.typed) > static_cast<size_t>(box.MaxLength())) {
      ExpectAPasteTooLongIsToldBeforeAnythingIsStored(box, button, ui, stored, c.typed);
      continue;
    }
    for (const Road road : kRoads) {
      SCOPED_TRACE(box.Name().toStdString() + ", " + c.typed + ", " + RoadName(road));
      box.SetText("7.00");
      const QStringList before = stored.record();
      PasteWithCtrlV(box, c.typed);
      ASSERT_EQ(box.Text(), c.typed) << "the paste reached the box";
      ui.Clear();
      ASSERT_TRUE(TakeRoad(road, box, button));
      const QStringList said = MessagesOf(ui);
      if (c.shown) {
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_EQ(stored.sen(), c.sen);
        EXPECT_EQ(said, stored.saidOnStoring);
      } else {
        EXPECT_EQ(stored.record(), before);
        EXPECT_TRUE(RefusedByName(box, box.Text(), c.typed, said));
      }
    }
  }
}

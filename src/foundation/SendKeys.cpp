/*
 * Types keystrokes into whatever widget has the focus. ParseKeys turns the whole string into key
 * codes and texts before anything is sent, so a bad name throws before any key goes out. A queued
 * call then sends a press and a release for each stroke to the focus widget of that moment.
 */
#include "foundation/SendKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <stdexcept>
#include <vector>

namespace SystemFunction {
namespace {

struct Keystroke {
  int key;
  QString text;
};

struct NamedKey {
  const char* name;
  Keystroke keystroke;
};

const NamedKey kNamedKeys[] = {
    {"TAB", {Qt::Key_Tab, QStringLiteral("\t")}},
    {"ENTER", {Qt::Key_Return, QStringLiteral("\r")}},
};

Keystroke NamedKeystroke(const QString& name) {
  for (const auto& named : kNamedKeys)
    if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) return named.keystroke;
  throw std::invalid_argument(QStringLiteral("Unknown key {%1}").arg(name).toStdString());
}

Keystroke CharacterKeystroke(QChar character) {
  const QChar upper = character.toUpper();
  // Qt's key codes for ASCII letters are their capital codes, so the code is taken from the
  // capital while the text keeps the typed case. A character outside ASCII gets Key_unknown and
  // only its text.
  const int key = upper.unicode() < 0x80 ? int(upper.unicode()) : int(Qt::Key_unknown);
  return {key, QString(character)};
}

std::vector<Keystroke> ParseKeys(const QString& keys) {
  std::vector<Keystroke> strokes;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (keys[i] == '~') {
      strokes.push_back(NamedKeystroke(QStringLiteral("ENTER")));
    } else if (keys[i] == '{') {
      // The search starts past the character after "{", so "{}}" reads "}" as a one-character name
      // and types it. "{}" and a final "{" find no close and throw.
      const qsizetype close = keys.indexOf('}', i + 2);
      if (close < 0) throw std::invalid_argument(QStringLiteral("Unclosed { in keys %1").arg(keys).toStdString());
      const QString name = keys.mid(i + 1, close - i - 1);
      // A name of one character is typed as it stands, so "{~}" types "~" and not Enter.
      strokes.push_back(name.size() == 1 ? CharacterKeystroke(name[0]) : NamedKeystroke(name));
      i = close;
    } else {
      strokes.push_back(CharacterKeystroke(keys[i]));
    }
  }
  return strokes;
}

void SendToFocus(QEvent::Type type, const Keystroke& stroke) {
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  QKeyEvent event(type, stroke.key, Qt::NoModifier, stroke.text);
  QCoreApplication::sendEvent(target, &event);
}

}  // namespace

void SendKeysToWindow(const QString& keys, bool wait) {
  const std::vector<Keystroke> strokes = ParseKeys(keys);
  QMetaObject::invokeMethod(
      qApp,
      [strokes] {
        for (const auto& stroke : strokes) {
          SendToFocus(QEvent::KeyPress, stroke);
          SendToFocus(QEvent::KeyRelease, stroke);
        }
      },
      Qt::QueuedConnection);
  // Delivers the queued method calls waiting on qApp now, this one among them, along with any that
  // were posted before it.
  if (wait) QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
}

}  // namespace SystemFunction

#include "platform/db/SqlTextList.h"

#include "platform/db/SqlText.h"

#include <algorithm>

namespace db {
namespace {

// Up to this many texts stay literals.
constexpr qsizetype kLiteralTexts = 64;

// The engine's JSON ends a text at an escaped NUL character, so that a
// text holding one would be read as its part before it, another text: a
// list holding one is written as literals, which carry it whole.
bool CarriedByJson(const QStringList& texts) {
  return std::none_of(texts.cbegin(), texts.cend(), [](const QString& text) { return text.contains(QChar(0)); });
}

QStringList Literals(const QStringList& texts) {
  QStringList literals;
  literals.reserve(texts.size());
  for (const QString& text : texts) literals << SqlLiteral(text);
  return literals;
}

// The characters JSON escapes: a quote and a backslash with a backslash, a
// control character as \u00XX.
bool Escaped(char16_t unit) { return unit == u'"' || unit == u'\\'; }
bool Control(char16_t unit) { return unit < u' '; }

// Written directly into a text of its final length: a list of thousands of
// texts is written for every report and file that selects by it, and only
// a quote, a backslash and a control character need escaping.
QString JsonTextList(const QStringList& texts) {
  qsizetype length = 2 + (texts.isEmpty() ? 0 : texts.size() - 1);
  for (const QString& text : texts) {
    length += text.size() + 2;
    for (const QChar character : text)
      if (Escaped(character.unicode()))
        length += 1;
      else if (Control(character.unicode()))
        length += 5;
  }
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  QString json(length, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(json.data());
  *out++ = u'[';
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) *out++ = u',';
    *out++ = u'"';
    for (const QChar character : texts[i]) {
      const char16_t unit = character.unicode();
      if (Escaped(unit)) {
        *out++ = u'\\';
        *out++ = unit;
      } else if (Control(unit)) {
        for (const char16_t c : {u'\\', u'u', u'0', u'0', kHex[unit >> 4], kHex[unit & 0xF]}) *out++ = c;
      } else {
        *out++ = unit;
      }
    }
    *out++ = u'"';
  }
  *out++ = u']';
  return json;
}

}  // namespace

QString SqlTextList(const QStringList& texts) {
  if (texts.size() <= kLiteralTexts || !CarriedByJson(texts)) return Literals(texts).join(QStringLiteral(", "));
  return "SELECT value FROM json_each(" + SqlLiteral(JsonTextList(texts)) + ")";
}

BoundTextRows TextRows(const QStringList& texts) {
  if (CarriedByJson(texts)) return {QStringLiteral("SELECT value FROM json_each(?)"), {JsonTextList(texts)}};
  return {"SELECT column1 AS value FROM (VALUES (" + Literals(texts).join(QStringLiteral("), (")) + "))", {}};
}

}  // namespace db

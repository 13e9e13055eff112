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

// Written directly: a list of thousands of texts is written for every
// report that selects by it, and only a quote, a backslash and a control
// character need escaping.
QString JsonTextList(const QStringList& texts) {
  qsizetype length = 2;
  for (const QString& text : texts) length += text.size() + 3;
  QString json;
  json.reserve(length);
  json += QLatin1Char('[');
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) json += QLatin1Char(',');
    json += QLatin1Char('"');
    for (const QChar character : texts[i]) {
      const char16_t unit = character.unicode();
      if (unit == u'"' || unit == u'\\') {
        json += QLatin1Char('\\');
        json += character;
      } else if (unit < u' ') {
        json += QStringLiteral("\\u%1").arg(static_cast<int>(unit), 4, 16, QLatin1Char('0'));
      } else {
        json += character;
      }
    }
    json += QLatin1Char('"');
  }
  json += QLatin1Char(']');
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

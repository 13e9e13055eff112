#include "platform/db/SqlTextList.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/db/SqlText.h"

namespace db {
namespace {

// Up to this many texts stay literals.
constexpr qsizetype kLiteralTexts = 64;

}  // namespace

QString SqlTextList(const QStringList& texts) {
  if (texts.size() <= kLiteralTexts) {
    QStringList literals;
    literals.reserve(texts.size());
    for (const QString& text : texts) literals << SqlLiteral(text);
    return literals.join(QStringLiteral(", "));
  }
  return "SELECT value FROM json_each(" + SqlLiteral(JsonTextList(texts)) + ")";
}

QString JsonTextList(const QStringList& texts) {
  return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

}  // namespace db

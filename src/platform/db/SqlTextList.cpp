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
  const QByteArray json = QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
  return "SELECT value FROM json_each(" + SqlLiteral(QString::fromUtf8(json)) + ")";
}

}  // namespace db

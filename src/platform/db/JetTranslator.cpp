#include "platform/db/JetTranslator.h"

namespace db::JetTranslator {

QString Translate(const QString& jetSql, const ColumnsOf&) { return jetSql; }

}  // namespace db::JetTranslator

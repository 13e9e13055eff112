#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The system's SQL is Jet SQL; this turns one Jet statement into what the
// embedded engine runs with the same result.
namespace db::JetTranslator {

// Column names of a table or view in stored order (empty when unknown).
using ColumnsOf = std::function<QStringList(const QString& table)>;

QString Translate(const QString& jetSql, const ColumnsOf& columnsOf);

}  // namespace db::JetTranslator

#include "platform/db/JetTranslator.h"

#include "platform/db/JetTokenizer.h"
#include "platform/db/JetTranslation.h"

namespace db::JetTranslator {

// The text is split at its top-level ';' and each statement is translated on
// its own; a ';' at the end is dropped. Blanks and comments stay where they
// were written.
QString Translate(const QString& jetSql, const ColumnsOf& columnsOf, const jet::IsDateColumn& isDateColumn) {
  QString trailing;
  const jet::Items items = jet::GroupParentheses(jet::Tokenize(jetSql, &trailing));
  jet::Translation translation(columnsOf, isDateColumn);
  QStringList statements;
  QString carried;  // blanks and comments of empty statements
  jet::Items statement;
  const auto finish = [&](const QString& tail) {
    if (statement.empty()) {
      carried += tail;
      return;
    }
    statements << carried + translation.Statement(statement) + tail;
    carried.clear();
    statement.clear();
  };
  for (const jet::Item& item : items) {
    if (item.IsSymbol(";"))
      finish(item.token.leading);
    else
      statement.push_back(item);
  }
  finish(trailing);
  return statements.join(';') + carried;
}

}  // namespace db::JetTranslator

#pragma once

#include <QString>

#include "platform/script/Token.h"

namespace script {

// The keyword a word is (any case), or Keyword::None.
Keyword KeywordOf(const QString& word);

}  // namespace script

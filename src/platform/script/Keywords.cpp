/*
 * Maps words to their Keyword values without regard to case. A fixed table of lowercase names is
 * turned into a hash on first use, and KeywordOf lowercases each word before looking it up, so any
 * word not in the table gives Keyword::None.
 */
#include "platform/script/Keywords.h"

#include <QHash>

namespace script {

namespace {

struct KeywordName {
  const char* name;
  Keyword keyword;
};

// Every name here must be lowercase, because KeywordOf lowercases the word before the lookup. If a
// name appeared twice, QHash::insert would keep the later entry.
constexpr KeywordName kKeywords[] = {
    {"and", Keyword::And},         {"byref", Keyword::ByRef},     {"byval", Keyword::ByVal},
    {"call", Keyword::Call},       {"case", Keyword::Case},       {"class", Keyword::Class},
    {"const", Keyword::Const},     {"dim", Keyword::Dim},         {"do", Keyword::Do},
    {"each", Keyword::Each},       {"else", Keyword::Else},       {"elseif", Keyword::ElseIf},
    {"empty", Keyword::Empty},     {"end", Keyword::End},         {"eqv", Keyword::Eqv},
    {"erase", Keyword::Erase},     {"exit", Keyword::Exit},       {"false", Keyword::False},     {"for", Keyword::For},
    {"function", Keyword::Function}, {"if", Keyword::If},         {"imp", Keyword::Imp},
    {"in", Keyword::In},           {"is", Keyword::Is},           {"let", Keyword::Let},
    {"loop", Keyword::Loop},       {"mod", Keyword::Mod},         {"new", Keyword::New},
    {"next", Keyword::Next},       {"not", Keyword::Not},         {"nothing", Keyword::Nothing},
    {"null", Keyword::Null},       {"on", Keyword::On},           {"option", Keyword::Option},
    {"or", Keyword::Or},           {"private", Keyword::Private}, {"public", Keyword::Public},
    {"redim", Keyword::ReDim},     {"select", Keyword::Select},   {"set", Keyword::Set},
    {"sub", Keyword::Sub},         {"then", Keyword::Then},       {"to", Keyword::To},
    {"true", Keyword::True},       {"until", Keyword::Until},     {"wend", Keyword::Wend},
    {"while", Keyword::While},     {"with", Keyword::With},       {"xor", Keyword::Xor},
    {"error", Keyword::Error},     {"explicit", Keyword::Explicit}, {"goto", Keyword::GoTo},
    {"preserve", Keyword::Preserve}, {"resume", Keyword::Resume}, {"step", Keyword::Step},
};

const QHash<QString, Keyword>& KeywordTable() {
  // Built once, on the first call, from kKeywords. The initialisation of a function-local static
  // is thread-safe in C++.
  static const QHash<QString, Keyword> table = [] {
    QHash<QString, Keyword> byName;
    for (const KeywordName& entry : kKeywords) byName.insert(QString::fromLatin1(entry.name), entry.keyword);
    return byName;
  }();
  return table;
}

}  // namespace

// For example "ReDim" and "REDIM" both become "redim" and give Keyword::ReDim, while "Foo" gives
// Keyword::None.
Keyword KeywordOf(const QString& word) { return KeywordTable().value(word.toLower(), Keyword::None); }

}  // namespace script

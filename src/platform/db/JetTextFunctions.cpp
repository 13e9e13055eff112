// Jet's text functions: Left, Right, Mid, Len, Trim, LTrim, RTrim, UCase,
// LCase and InStr. Lengths and positions count 16-bit units, as VB's strings
// do; the text stays UTF-8 and is only measured. Numbers passed as text are
// written as CStr writes them.
#include <QString>
#include <cstring>
#include <memory>
#include <string>

#include "platform/db/JetFunctionSupport.h"

namespace db::jet {
namespace {

// The 16-bit units a UTF-8 lead byte starts: two for a character beyond the
// basic plane, none for a continuation byte.
int UnitsOfByte(unsigned char byte) {
  if ((byte & 0xC0) == 0x80) return 0;
  return byte >= 0xF0 ? 2 : 1;
}

int64_t UnitCount(std::string_view text) {
  int64_t units = 0;
  for (const char c : text) units += UnitsOfByte(static_cast<unsigned char>(c));
  return units;
}

// The byte where the given number of units from the start ends.
size_t ByteAfterUnits(std::string_view text, int64_t units) {
  size_t i = 0;
  int64_t counted = 0;
  while (i < text.size()) {
    const int width = UnitsOfByte(static_cast<unsigned char>(text[i]));
    if (counted + width > units) break;
    counted += width;
    ++i;
    while (i < text.size() && UnitsOfByte(static_cast<unsigned char>(text[i])) == 0) ++i;
  }
  return i;
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text argument; false when the result (Null) is already set.
bool TextArgument(sqlite3_context* context, sqlite3_value* argument, std::string& buffer, std::string_view& text) {
  const JetValue value = ReadValue(argument);
  if (value.IsNull()) {
    sqlite3_result_null(context);
    return false;
  }
  text = TextOf(value, buffer);
  return true;
}

// A length or position argument: a whole number at least the given least value.
bool CountArgument(sqlite3_context* context, sqlite3_value* argument, int64_t least, int64_t& count) {
  if (!WholeArgument(context, argument, count)) return false;
  if (count >= least) return true;
  ResultError(context, kInvalidArgument);
  return false;
}

void Left(sqlite3_context* context, int, sqlite3_value** argv) {
  std::string buffer;
  std::string_view text;
  int64_t count = 0;
  if (!TextArgument(context, argv[0], buffer, text) || !CountArgument(context, argv[1], 0, count)) return;
  ResultText(context, text.substr(0, ByteAfterUnits(text, count)));
}

void Right(sqlite3_context* context, int, sqlite3_value** argv) {
  std::string buffer;
  std::string_view text;
  int64_t count = 0;
  if (!TextArgument(context, argv[0], buffer, text) || !CountArgument(context, argv[1], 0, count)) return;
  const int64_t skipped = UnitCount(text) - count;
  ResultText(context, skipped <= 0 ? text : text.substr(ByteAfterUnits(text, skipped)));
}

void Mid(sqlite3_context* context, int argc, sqlite3_value** argv) {
  std::string buffer;
  std::string_view text;
  int64_t start = 0;
  int64_t length = 0;
  if (!TextArgument(context, argv[0], buffer, text) || !CountArgument(context, argv[1], 1, start)) return;
  if (argc > 2 && !CountArgument(context, argv[2], 0, length)) return;
  const std::string_view rest = text.substr(ByteAfterUnits(text, start - 1));
  ResultText(context, argc > 2 ? rest.substr(0, ByteAfterUnits(rest, length)) : rest);
}

void Len(sqlite3_context* context, int, sqlite3_value** argv) {
  std::string buffer;
  std::string_view text;
  if (TextArgument(context, argv[0], buffer, text)) sqlite3_result_int64(context, UnitCount(text));
}

// VB trims blanks only, not tabs or line breaks.
template <bool Leading, bool Trailing>
void TrimBlanks(sqlite3_context* context, int, sqlite3_value** argv) {
  std::string buffer;
  std::string_view text;
  if (!TextArgument(context, argv[0], buffer, text)) return;
  if (Leading) text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (Trailing) text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
  ResultText(context, text);
}

template <char (*Ascii)(char), QString (QString::*Unicode)() const &>
void ChangeCase(sqlite3_context* context, int, sqlite3_value** argv) {
  std::string buffer;
  std::string_view text;
  if (!TextArgument(context, argv[0], buffer, text)) return;
  if (IsAscii(text)) {
    std::string changed(text);
    for (char& c : changed) c = Ascii(c);
    ResultText(context, changed);
    return;
  }
  const QByteArray changed = (ToQString(text).*Unicode)().toUtf8();
  ResultText(context, std::string_view(changed.constData(), static_cast<size_t>(changed.size())));
}

// The text InStr searches, its ASCII letters folded to lower case. A text
// that stays the same from row to row (a list of thousands of employees) is
// folded once and kept with the statement, so each row costs one search.
struct SearchedText {
  bool ascii = false;
  std::string folded;  // when ascii
};

std::unique_ptr<SearchedText> Searched(std::string_view text) {
  auto searched = std::make_unique<SearchedText>();
  searched->ascii = IsAscii(text);
  if (searched->ascii) {
    searched->folded.assign(text);
    for (char& c : searched->folded) c = LowerAscii(c);
  }
  return searched;
}

// The byte offset of sought in text from a byte offset, found in linear
// time; npos when it is not there.
size_t FindBytes(std::string_view text, std::string_view sought, size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const void* at = memmem(text.data() + from, text.size() - from, sought.data(), sought.size());
  return at ? static_cast<size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
}

// The 1-based position of what is sought from a 1-based start, 0 when it is
// not there; sought is not empty and start lies within the text.
int64_t Find(std::string_view text, const SearchedText& searched, std::string_view sought, int64_t start,
             bool ignoreCase) {
  if (!ignoreCase) {
    const size_t at = FindBytes(text, sought, ByteAfterUnits(text, start - 1));
    return at == std::string_view::npos ? 0 : UnitCount(text.substr(0, at)) + 1;
  }
  if (searched.ascii && IsAscii(sought)) {
    std::string folded(sought);
    for (char& c : folded) c = LowerAscii(c);
    const size_t at = FindBytes(searched.folded, folded, static_cast<size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int64_t>(at) + 1;
  }
  const qsizetype at = ToQString(text).indexOf(ToQString(sought), start - 1, Qt::CaseInsensitive);
  return at < 0 ? 0 : at + 1;
}

int64_t Position(std::string_view text, const SearchedText& searched, std::string_view sought, int64_t start,
                 bool ignoreCase) {
  if (text.empty()) return 0;
  const int64_t units = searched.ascii ? static_cast<int64_t>(text.size()) : UnitCount(text);
  if (sought.empty()) return start;
  if (start > units) return 0;
  return Find(text, searched, sought, start, ignoreCase);
}

// InStr([start, ]text, sought[, compare]). Jet SQL compares text without
// regard to case, and so does InStr unless compare is 0 (binary).
void InStr(sqlite3_context* context, int argc, sqlite3_value** argv) {
  constexpr int64_t kBinaryCompare = 0;
  constexpr int64_t kTextCompare = 1;
  constexpr int64_t kDatabaseCompare = -1;
  int64_t start = 1;
  int64_t compare = kTextCompare;
  const int textAt = argc == 2 ? 0 : 1;
  if (argc > 2 && !CountArgument(context, argv[0], 1, start)) return;
  if (argc > 3) {
    if (!WholeArgument(context, argv[3], compare)) return;
    if (compare != kBinaryCompare && compare != kTextCompare && compare != kDatabaseCompare) {
      ResultError(context, kInvalidArgument);
      return;
    }
  }
  std::string textBuffer, soughtBuffer;
  std::string_view text, sought;
  if (!TextArgument(context, argv[textAt], textBuffer, text) ||
      !TextArgument(context, argv[textAt + 1], soughtBuffer, sought))
    return;
  std::unique_ptr<SearchedText> fresh;
  const auto* searched = static_cast<const SearchedText*>(sqlite3_get_auxdata(context, textAt));
  if (!searched) {
    fresh = Searched(text);
    searched = fresh.get();
  }
  sqlite3_result_int64(context, Position(text, *searched, sought, start, compare != kBinaryCompare));
  // Kept only while the argument stays the same; the engine may free it at once.
  if (fresh)
    sqlite3_set_auxdata(context, textAt, fresh.release(), [](void* p) { delete static_cast<SearchedText*>(p); });
}

}  // namespace

void RegisterTextFunctions(sqlite3* handle) {
  static const ScalarEntry kFunctions[] = {
      {"Left", 2, Left},
      {"Right", 2, Right},
      {"Mid", 2, Mid},
      {"Mid", 3, Mid},
      {"Len", 1, Len},
      {"Trim", 1, TrimBlanks<true, true>},
      {"LTrim", 1, TrimBlanks<true, false>},
      {"RTrim", 1, TrimBlanks<false, true>},
      {"UCase", 1, ChangeCase<UpperAscii, &QString::toUpper>},
      {"LCase", 1, ChangeCase<LowerAscii, &QString::toLower>},
      {"InStr", 2, InStr},
      {"InStr", 3, InStr},
      {"InStr", 4, InStr},
  };
  for (const ScalarEntry& entry : kFunctions) RegisterScalar(handle, entry);
}

}  // namespace db::jet

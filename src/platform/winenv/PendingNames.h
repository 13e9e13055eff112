#pragma once

#include <QString>
#include <optional>

// The names a pending file takes beside its target: "<target>.~breltpay-<six
// hex digits>" while it is written, and the same followed by ".replaced" for
// the file it replaces, kept aside until the change is kept. The mark
// "~breltpay-" is what no clerk types: a clerk's copy dated by six digits
// ("ADV_13112026.TXT.131126") is never taken for one of these, and a later
// run knows a stopped run's files by the mark alone.
namespace winenv::pending {

// A free name beside the target, for the file being written or, when
// `aside`, for the file it replaces.
QString FreeName(const QString& target, bool aside);

// A free name beside the target for a replaced file that a failed change
// could not put back, kept for the clerk: "<target>.kept-<six hex
// digits>". It bears no mark, so that no clearing of stopped runs takes it.
QString KeptName(const QString& target);

struct ParsedName {
  QString target;  // the name the file was beside
  bool aside = false;
};

// What a file name of the kind above belongs to; empty for any other name.
std::optional<ParsedName> Parse(const QString& fileName);

}  // namespace winenv::pending

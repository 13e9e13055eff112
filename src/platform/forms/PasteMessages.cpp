#include "platform/forms/PasteMessages.h"

#include "platform/forms/ShownCharacters.h"

namespace forms::PasteMessages {
namespace {

// The most characters of a text a message quotes; a longer one is quoted by
// its start, or by its end where that is what matters.
constexpr qsizetype kQuoted = 40;

QString Quoted(const QString& text) { return '"' + text + '"'; }

QString QuotedStart(const QString& text) {
  return ShownCharacters::Count(text) <= kQuoted ? Quoted(text)
                                                 : Quoted(ShownCharacters::First(text, kQuoted - 1) + QChar(0x2026));
}

QString QuotedEnd(const QString& text) {
  return ShownCharacters::Count(text) <= kQuoted ? Quoted(text)
                                                 : Quoted(QChar(0x2026) + ShownCharacters::Last(text, kQuoted - 1));
}

QString NameOf(const Paste& paste) { return paste.boxName.isEmpty() ? QStringLiteral("this box") : paste.boxName; }

// ", "😀" counting as 2" after the limit, where a character takes more than
// one of the units it counts.
QString WideClause(const Paste& paste) {
  if (paste.wide.isEmpty()) return {};
  return QStringLiteral(", %1 counting as %2").arg(Quoted(paste.wide), QString::number(paste.wide.size()));
}

QString Several(int count, const char* one, const char* many) { return QLatin1String(count == 1 ? one : many); }

// "line breaks and a tab", with "a" where there is one, or without it.
QString WhatWasTaken(const OneLineText::OnOneLine& t, bool counted) {
  QString what;
  if (t.lineBreaks > 0) what = Several(t.lineBreaks, counted ? "a line break" : "line break", "line breaks");
  if (t.tabs > 0) {
    if (!what.isEmpty()) what += QStringLiteral(" and ");
    what += Several(t.tabs, counted ? "a tab" : "tab", "tabs");
  }
  return what;
}

// "The text pasted into Address held line breaks, which a box of one line
// does not take: each became a blank."
QString OneLineSentence(const Paste& paste) {
  const OneLineText::OnOneLine& t = paste.text;
  const int taken = t.lineBreaks + t.tabs;
  const QString became = taken == 1        ? QStringLiteral("it became a blank")
                         : t.runs == 1     ? QStringLiteral("they became one blank")
                         : t.runs == taken ? QStringLiteral("each became a blank")
                                           : QStringLiteral("each run of them became one blank");
  return QStringLiteral("The text pasted into %1 held %2, which a box of one line does not take: %3.")
      .arg(NameOf(paste), WhatWasTaken(t, true), became);
}

// ", with its line break as a blank," after the text quoted.
QString AsBlanks(const Paste& paste) {
  const OneLineText::OnOneLine& t = paste.text;
  if (t.runs == 0) return {};
  return QStringLiteral(", with its %1 as %2,")
      .arg(WhatWasTaken(t, false), t.runs == 1 ? QStringLiteral("a blank") : QStringLiteral("blanks"));
}

QString NothingTaken(const Paste& paste) {
  const QString limit = QString::number(paste.limit);
  return QStringLiteral(
             "Nothing was pasted into %1: it holds at most %2 characters%3, and %4%5 would make it %6. %7; type or "
             "paste at most %2 characters.")
      .arg(NameOf(paste), limit, WideClause(paste), QuotedStart(paste.text.text), AsBlanks(paste),
           QString::number(paste.wouldHold),
           paste.boxText.isEmpty() ? QStringLiteral("It is still empty")
                                   : QStringLiteral("It still shows ") + QuotedEnd(paste.boxText));
}

// The texts are put in at one pass, so that a "%1" pasted stays as pasted.
QString StartTaken(const Paste& paste) {
  const QString& pasted = paste.text.text;
  const QString kept = QString::number(ShownCharacters::Count(pasted.left(paste.keptUnits)));
  const QString all = QString::number(ShownCharacters::Count(pasted));
  const QString limit = QString::number(paste.limit) + WideClause(paste);
  const QString rest = QStringLiteral(
                           ": %1 was left out, and the box now shows %2. Shorten the text to fit if that is not what "
                           "you meant.")
                           .arg(QuotedStart(pasted.mid(paste.keptUnits)), QuotedEnd(paste.boxText));
  if (paste.text.runs == 0)
    return QStringLiteral("Only the first %1 of the %2 characters pasted went into %3, which holds at most %4")
               .arg(kept, all, NameOf(paste), limit) +
           rest;
  return OneLineSentence(paste) +
         QStringLiteral(" Only the first %1 of its %2 characters then went into the box, which holds at most %3")
             .arg(kept, all, limit) +
         rest;
}

QString WholeTaken(const Paste& paste) {
  return OneLineSentence(paste) + QStringLiteral(" The box now shows %1; change it if that is not what you meant.")
                                      .arg(QuotedEnd(paste.boxText));
}

}  // namespace

QString Of(const Paste& paste) {
  switch (paste.taken) {
    case Taken::Nothing:
      return NothingTaken(paste);
    case Taken::Start:
      return StartTaken(paste);
    case Taken::Whole:
      return WholeTaken(paste);
  }
  return {};
}

}  // namespace forms::PasteMessages

#pragma once

#include <QString>
#include <QtGlobal>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/RefusedLines.h"

// The rules a bank, home allotment or payment-to-disk file applies to a line
// before anything is written. Each adds to the line's faults, in the clerk's
// words and quoting what is stored, the reason the file cannot carry a value;
// the file's writer chooses the rules its layout needs (RefusedLines.h).
namespace diskfiles {

// The account as a file writes it, from the account as stored. Each file
// has its own (one removes the dashes, another trims the blanks around it,
// another keeps it as stored), and the account is judged through the very
// form the file writes, so that what passes is what the bank gets.
using AccountForm = QString (*)(const QString& accountNo);

// How a file writes an employee's account: its form, and the separators
// that form keeps between the digits ("-" where dashes stay, "" where only
// digits remain). A blank is never one: an account number is a number.
struct AccountWriting {
  AccountForm form;
  const char* separatorsKept;
};

// The account as stored, judged as the file writes it: an account number
// holds at least one digit other than 0, and nothing but digits and the
// file's separators. Told: none at all; no account number (what else a clerk
// types where there is no account: "-", "–", "N/A", "NIL", the letter O,
// "."); a character the file cannot carry (a blank, a tab, a line break, a
// letter, "/"; one that shows as nothing with its place); or longer than the
// file's field (width; 0 for a file that writes it whole). Leading zeros
// belong to the number.
void CheckAccount(LineFaults& faults, const QString& stored, AccountWriting writing, int width = 0);

// The account as a file's check total reads it (readAccount) must end in
// `digits` digits; told only of an account that is otherwise an account
// number. total: "hash total".
void CheckTotalDigits(LineFaults& faults, const QString& stored, const QString& readAccount, int digits,
                      const QString& total);

// A bank pays no amount below zero; digits: the sen the file's field holds
// (0 for no limit).
void CheckAmount(LineFaults& faults, qint64 sen, int digits = 0);

// An identifier under the one rule on identifiers (ControlCharacters.h):
// field names it ("identity card number").
void CheckIdentifier(LineFaults& faults, LineValue value, const QString& field, const QString& identifier);

// A value holding one of the characters by which the file separates its
// fields.
void CheckSeparators(LineFaults& faults, LineValue value, const QString& field, const QString& text,
                     const QString& separators);

// A value longer than its fixed field.
void CheckWidth(LineFaults& faults, LineValue value, const QString& field, const QString& text, int width);

// The account holder's name as the file writes it (written: the stored name
// under the file's own rules): none, whether Null, empty or blanks alone
// (HasNoName), would credit the account under no name. A line without any
// account (a cash or cheque payment, or one the payroll holds no bank
// details for) is told that alone by CheckAccount: no holder of it is looked
// for.
void CheckHolderName(LineFaults& faults, const QString& written, const QString& accountNo);

// The employee's name as the file writes it: none is told, as the stored
// name gives none or as the file's own rules leave nothing of it.
void CheckEmployeeName(LineFaults& faults, const QString& stored, const QString& written);

}  // namespace diskfiles

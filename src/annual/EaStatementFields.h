#pragma once

#include <span>

#include "annual/frmEA_Form.h"

// The statement boxes of the EA/EC statement screen as one table: the
// column of EA_Form_New each one shows, how it is loaded and saved, its
// input format codes, its design settings and which of the two forms it
// belongs to. Rows are in the screen's tab order.
namespace EaStatement {

enum class Value {
  None,          // neither loaded nor saved
  ShownOnly,     // loaded, never saved
  Text,          // saved as typed
  TrimmedText,   // saved without its outer blanks
  Amount,        // saved as a number; a text that is none refuses the save
  AmountOrZero,  // saved as a number; a text that is none is saved as 0.00
  WholeNumber,   // saved as a whole number; a text that is none refuses the save
};

// Whether a box of the value holds an amount of ringgit.
constexpr bool IsAmountBox(Value value) { return value == Value::Amount || value == Value::AmountOrZero; }

enum class FormChoice { Both, EaOnly, EcOnly };

inline constexpr int kNoHandler = -1;

struct FieldRule {
  forms::TextBox frmEA_Form::*box;
  const char* column;  // of EA_Form_New; null for none
  Value value;
  bool cleared;        // emptied before a statement is loaded
  bool highlight;      // the entry highlight on GotFocus
  int keyFormat;       // the KeyPress format code, or kNoHandler
  int exitFormat;      // the LostFocus format code, or kNoHandler
  int maxLength;       // 0: no limit
  const char* initial;
  FormChoice choice;
  bool locked;         // locked, with the grey background
  const char* name;    // how the box is named to the user (a refused value, a typed amount, a paste too long)
};

std::span<const FieldRule> FieldRules();

// The codes behind the two combo boxes and the texts they show.
QString CategoryText(const QString& code);
QString CategoryCode(const QString& text);
QString TaxBorneText(const QString& code);
QString TaxBorneCode(const QString& text);

}  // namespace EaStatement

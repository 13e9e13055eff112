#pragma once

#include <span>

#include "annual/frmEA_Form_OLD.h"

// The statement boxes of the older statement screen as one table, in the
// column order of EA_Form after its key and date, which is the order its
// save writes the values in.
namespace OldStatement {

enum class Kind {
  Text,        // between apostrophes, without outer blanks
  Number,      // a number, read as its box reads it when it is left; a text it refuses refuses the save
  YearNumber,  // the same, loaded as the text stored
};

struct FieldRule {
  forms::TextBox frmEA_Form_OLD::*box;
  const char* column;
  Kind kind;
  int format;          // the input format code of its handlers
  int maxLength;       // 0: no limit
  const char* name;    // how the box is named to the user (a refused value, a paste too long)
};

std::span<const FieldRule> FieldRules();

// The text a box has before a statement is loaded.
QString ClearedText(const FieldRule& rule);

}  // namespace OldStatement

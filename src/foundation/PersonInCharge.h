#pragma once

#include <QString>

#include "platform/forms/Field.h"

// The person in charge last chosen on each screen that prints a signed return
// or listing, kept per screen type ("TAX", "EPF", "SOCSO", "BF", "ZAKAT",
// "EA FORM", "BANK MONTHLY", "BANK DAILY", "PAYMENT LISTING") in
// tblPerson_In_Charge_Screen of the company database. Rows are updated, never
// inserted: a screen type without its row is never remembered.
namespace SystemFunction {

// Sets the control's text to the person remembered for the screen type, or to
// "" when none is remembered or that person is no longer in
// tblPerson_In_Charge. Database errors pass to the caller.
void LoadPersonInCharge(const QString& screenType, forms::Field& control);

// Remembers the control's text, trimmed, for the screen type. Fails silently:
// a database error or a screen type without its row changes nothing.
void SavePersonInCharge(const QString& screenType, forms::Field& control);

}  // namespace SystemFunction

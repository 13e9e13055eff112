#pragma once

#include <QString>

#include "platform/forms/ListView.h"

namespace onlinebanking {

// The check total of the upload file: Maybank's hash rule over the ticked
// rows of the return list for the format "MAYBANK" (exactly) and the
// payment types "EPF" and "SOCSO"; "0" for any other format or payment
// type. Row n (the n-th ticked row) of the employee and employer amounts
// (list columns 9 and 10) counts its amount in sen when either is above 0,
// else nothing, and the digit sum of the last six characters of its number
// (digits count their value, other characters nothing; a shorter number is
// zero-filled on the left to six): for EPF the row's EPF number (list
// column 15), for SOCSO the employer's SOCSO number, the same for every row.
QString GetFileHashValue(const forms::ListView& list, const QString& FileFormat, const QString& PaymentType,
                         const QString& employerSocsoNo);

}  // namespace onlinebanking

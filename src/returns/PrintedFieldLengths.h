#pragma once

// How many characters a payment field of a return screen takes: as many of
// the widest capital letter (W, 0.944 of the font's size in Liberation Sans)
// as the widest printed return that shows the field holds in its box beside
// the ": " before it, so that what is typed is printed whole. A narrower box
// of another return sets the text a little smaller to fit.
namespace PrintedFieldLengths {

// The cheque number: 54 mm at 9 points on the EPF and SOCSO returns (Borang
// BBCD's 45 mm sets it smaller), 55 mm on the Selangor zakat return.
constexpr int kChequeNo = 17;

// The tax return's cheque and bank branch: 114 mm at 9 points.
constexpr int kTaxPaymentField = 37;

}  // namespace PrintedFieldLengths

/*
 * Routes a picked day to the date field of the form that the day picker's Tag names. A table pairs
 * each Tag with a writer that reaches its form through Forms::get, and WriteDayText hands the
 * table, the Tag and the text to WriteToDestination.
 */
#include "controls/DayPickerDestinations.h"

#include "controls/PickerDestination.h"
#include "exports/frmOnline_Banking.h"
#include "payments/frmCIMB_Disk.h"
#include "payments/frmHSBC_Bank.h"
#include "payments/frmODBC_Bank.h"
#include "payments/frmPayment_Listing.h"
#include "platform/forms/Forms.h"

namespace pickers {
namespace {

using forms::Forms;

// A new pay-date range makes the listed payments stale, so the list goes
// even when the picked day is the one the box already showed.
const PickerDestination kDayDestinations[] = {
    {"Payment Listing Pay Date From",
     [](const QString& day) {
       auto& listing = Forms::get<frmPayment_Listing>();
       listing.txtPay_Date_From.SetText(day);
       // Picking the From date also sets To to the same day, so the range is a single day until To
       // is picked.
       listing.txtPay_Date_To.SetText(day);
       listing.ListViewPaymentToDisk.ListItems().Clear();
     }},
    {"Payment Listing Pay Date To",
     [](const QString& day) {
       auto& listing = Forms::get<frmPayment_Listing>();
       listing.txtPay_Date_To.SetText(day);
       listing.ListViewPaymentToDisk.ListItems().Clear();
     }},
    {"SOCSO ONLINE BANKING", [](const QString& day) { Forms::get<frmOnline_Banking>().txtPayment_Date.SetText(day); }},
    {"HSBC Payment Date", [](const QString& day) { Forms::get<frmHSBC_Bank>().txtPayment_Date.SetText(day); }},
    {"ODBC Payment Date", [](const QString& day) { Forms::get<frmODBC_Bank>().txtPayment_Date.SetText(day); }},
    {"Payment Date CIMB Disk", [](const QString& day) { Forms::get<frmCIMB_Disk>().txtPayment_Date.SetText(day); }},
};

}  // namespace

// Matching the Tag against the table is WriteToDestination's work; this file supplies only the
// rows.
void WriteDayText(const QString& tag, const QString& dayText) { WriteToDestination(kDayDestinations, tag, dayText); }

}  // namespace pickers

/*
 * Maps each period picker Tag to a write into the variance report's period boxes and hands a
 * picked period to the entry whose key matches. Each write finds the report through the forms
 * collection when it runs.
 */
#include "controls/PeriodPickerDestinations.h"

#include "builders/frmVariance_Report.h"
#include "controls/PickerDestination.h"
#include "platform/forms/Forms.h"

namespace pickers {
namespace {

using forms::Forms;

// Picking the start of a range also starts its end at the same month.
const PickerDestination kPeriodDestinations[] = {
    {"PeriodFrom",
     [](const QString& period) {
       // Picking the start of a range also sets its end to the same period, so a one-month range
       // needs a single pick, and picking the end afterwards widens it.
       auto& variance = Forms::get<frmVariance_Report>();
       variance.txtPeriod_From.SetText(period);
       variance.txtPeriod_To.SetText(period);
     }},
    {"PeriodTo", [](const QString& period) { Forms::get<frmVariance_Report>().txtPeriod_To.SetText(period); }},
    {"ComparePeriodFrom",
     [](const QString& period) {
       auto& variance = Forms::get<frmVariance_Report>();
       variance.txtCompare_Period_From.SetText(period);
       variance.txtCompare_Period_To.SetText(period);
     }},
    {"ComparePeriodTo",
     [](const QString& period) { Forms::get<frmVariance_Report>().txtCompare_Period_To.SetText(period); }},
};

}  // namespace

void WritePeriodText(const QString& tag, const QString& periodText) {
  WriteToDestination(kPeriodDestinations, tag, periodText);
}

}  // namespace pickers

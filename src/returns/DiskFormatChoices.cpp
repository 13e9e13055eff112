#include "returns/DiskFormatChoices.h"

#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

void EpfFormAFile(const QString&) { forms::Forms::get<frmMonthly_EPF_Return>().EPF_DISK(); }

frmEPF_Socso_Disk& Chooser() { return forms::Forms::get<frmEPF_Socso_Disk>(); }

void EpfListing(const QString&) { Chooser().EPF_Excel_Listing(); }
void SocsoListing(const QString&) { Chooser().SOCSO_Excel_Listing(false); }
void ForeignSocsoListing(const QString&) { Chooser().SOCSO_Excel_Listing(true); }
void SocsoText(const QString&) { Chooser().Socso_txt_Format(false); }
void ForeignSocsoText(const QString&) { Chooser().Socso_txt_Format(true); }
// There is no foreign-worker entry for EIS.
void EisListing(const QString&) { Chooser().SIP_Excel_Listing(false); }
void EisText(const QString&) { Chooser().SIP_txt_Format(false); }

// The outputs whose procedures are not part of the system yet.
void SayNotAvailableYet(const QString& description) {
  forms::Ui::Current().MsgBox("\"" + description + "\" is not available yet.", forms::vbInformation);
}

struct DiskFormatChoice {
  const char* epfOrSocso;
  const char* description;
  void (*run)(const QString& description);
};

const DiskFormatChoice kChoices[] = {
    {"EPF", "Disk File", EpfFormAFile},
    {"EPF", "RHB EPF Excel Listing", EpfListing},
    {"SOCSO", "Socso & EIS Disk File", SayNotAvailableYet},
    {"SOCSO", "Socso Disk File", SayNotAvailableYet},
    {"SOCSO", "RHB Socso Excel Listing", SocsoListing},
    {"SOCSO", "RHB Socso Excel Listing (Foreign Worker)", ForeignSocsoListing},
    {"SOCSO", "RHB Socso Text Format", SocsoText},
    {"SOCSO", "RHB Socso Text Format (Foreign Worker)", ForeignSocsoText},
    {"SOCSO", "SIP Disk File", SayNotAvailableYet},
    {"SOCSO", "RHB EIS Excel Listing", EisListing},
    {"SOCSO", "RHB EIS Text Format", EisText},
};

}  // namespace

namespace DiskFormatChoices {

void Run(const QString& epfOrSocso, const QString& description) {
  for (const DiskFormatChoice& choice : kChoices) {
    if (epfOrSocso == QLatin1String(choice.epfOrSocso) && description == QLatin1String(choice.description)) {
      choice.run(description);
      return;
    }
  }
}

}  // namespace DiskFormatChoices

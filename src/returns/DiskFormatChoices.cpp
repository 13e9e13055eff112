#include "returns/DiskFormatChoices.h"

#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

void EpfFormAFile(const QString&) { forms::Forms::get<frmMonthly_EPF_Return>().EPF_DISK(); }

// The screen reads the layout from the chooser's selected entry.
void SocsoFile(const QString&) { forms::Forms::get<frmMonthly_SOCSO_Return>().mnSOCSO_Click(); }

void EisFile(const QString&) { forms::Forms::get<frmMonthly_SOCSO_Return>().mnSIP_Click(); }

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
    {"EPF", "RHB EPF Excel Listing", SayNotAvailableYet},
    {"SOCSO", "Socso & EIS Disk File", SocsoFile},
    {"SOCSO", "Socso Disk File", SocsoFile},
    {"SOCSO", "RHB Socso Excel Listing", SayNotAvailableYet},
    {"SOCSO", "RHB Socso Excel Listing (Foreign Worker)", SayNotAvailableYet},
    {"SOCSO", "RHB Socso Text Format", SayNotAvailableYet},
    {"SOCSO", "RHB Socso Text Format (Foreign Worker)", SayNotAvailableYet},
    {"SOCSO", "SIP Disk File", EisFile},
    {"SOCSO", "RHB EIS Excel Listing", SayNotAvailableYet},
    {"SOCSO", "RHB EIS Text Format", SayNotAvailableYet},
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

#include "returns/DiskFormatChoices.h"

#include "platform/forms/Forms.h"
#include "returns/frmEPF_Socso_Disk.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"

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

// The screen reads the chooser's selected entry for the layout.
void SocsoFile(const QString&) { forms::Forms::get<frmMonthly_SOCSO_Return>().mnSOCSO_Click(); }

void EisFile(const QString&) { forms::Forms::get<frmMonthly_SOCSO_Return>().mnSIP_Click(); }

using Output = MonthlyReturnScreen::ListOutput;

struct DiskFormatChoice {
  const char* epfOrSocso;
  const char* description;
  void (*run)(const QString& description);
  Output output;  // what it is, and so which of the screen's choices it reads
};

const DiskFormatChoice kChoices[] = {
    {"EPF", "Disk File", EpfFormAFile, Output::File},
    {"EPF", "RHB EPF Excel Listing", EpfListing, Output::BankListing},
    {"SOCSO", "Socso & EIS Disk File", SocsoFile, Output::File},
    {"SOCSO", "Socso Disk File", SocsoFile, Output::File},
    {"SOCSO", "RHB Socso Excel Listing", SocsoListing, Output::BankListing},
    {"SOCSO", "RHB Socso Excel Listing (Foreign Worker)", ForeignSocsoListing, Output::BankListing},
    {"SOCSO", "RHB Socso Text Format", SocsoText, Output::BankListing},
    {"SOCSO", "RHB Socso Text Format (Foreign Worker)", ForeignSocsoText, Output::BankListing},
    {"SOCSO", "SIP Disk File", EisFile, Output::File},
    {"SOCSO", "RHB EIS Excel Listing", EisListing, Output::BankListing},
    {"SOCSO", "RHB EIS Text Format", EisText, Output::BankListing},
};

}  // namespace

namespace DiskFormatChoices {

// The chooser stays open beside its screen: the screen's choices may have
// changed since it was opened, and every entry writes the list's rows with
// the choices it reads as they stand.
void Run(const QString& epfOrSocso, const QString& description) {
  for (const DiskFormatChoice& choice : kChoices) {
    if (epfOrSocso != QLatin1String(choice.epfOrSocso) || description != QLatin1String(choice.description)) continue;
    const MonthlyReturnScreen& screen =
        epfOrSocso == QLatin1String("EPF")
            ? static_cast<const MonthlyReturnScreen&>(forms::Forms::get<frmMonthly_EPF_Return>())
            : forms::Forms::get<frmMonthly_SOCSO_Return>();
    if (screen.ListStillShowsChoices(choice.output)) choice.run(description);
    return;
  }
}

}  // namespace DiskFormatChoices

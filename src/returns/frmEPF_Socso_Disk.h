#pragma once

#include <QString>
#include <functional>

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListView.h"
#include "returns/RhbFormatNumber.h"

namespace diskfiles {
class StatutoryFileOutput;
}

class QShowEvent;

// The "Disk" chooser of the EPF and SOCSO return screens: the output formats
// of that return, each run by a double-click or Print, and the save dialog
// that the statutory file writers ask for their file through.
class frmEPF_Socso_Disk : public forms::Form {
 public:
  frmEPF_Socso_Disk();

  // "EPF" or "SOCSO", written by the screen that opens the chooser.
  QString EPF_OR_SOCSO;

  forms::Frame Frame{this, "Frame"};
  forms::ListView Listview_Disk{Frame, "Listview_Disk"};
  forms::CommandButton cmdPrint{Frame, "cmdPrint"};
  forms::CommandButton cmdCancel{Frame, "cmdCancel"};
  forms::CommonDialog ExportFileDialog{this, "ExportFileDialog"};

  void Listview_Disk_DblClick();
  void cmdPrint_Click();
  void cmdCancel_Click();

  // The outputs for submission through the bank RHB, from the ticked rows of
  // the return screen's list as they stand. Each proposes a file on the
  // desktop named after the period and the day's running number of the
  // selected format row; a cancelled dialog ends it silently. The employees
  // are not marked as sent.
  void EPF_Excel_Listing();
  void SOCSO_Excel_Listing(bool IS_Foreign_Worker);
  void SIP_Excel_Listing(bool IS_Foreign_Worker);
  void Socso_txt_Format(bool Is_Foreign_Workers);
  void SIP_txt_Format(bool Is_Foreign_Workers);

  // The running number the next output of the format row takes: 1 for the
  // first of a calendar day, "" when the row does not exist.
  QString GLast_Number(const QString& IDD);
  // Records that the format row's next number was handed out today.
  void Update_Last_Number(const QString& IDD);
  // The format row's next number as proposed for a file's name, with what
  // the row held when it was read.
  RhbFormatNumber::Proposal ProposeNumber(const QString& IDD);
  // The path chosen in the save dialog for a workbook or a text file, with
  // the name proposed on the desktop; "" when the dialog is cancelled.
  QString SaveAsPath(const QString& TheFileName);
  QString SaveAsText(const QString& TheFileName);

 protected:
  void Form_Load() override;
  void showEvent(QShowEvent* event) override;

 private:
  // The formats of the return named by EPF_OR_SOCSO, numbered from 1.
  void BuildList();

  // The IDD of the selected format row, "" when none is selected.
  QString SelectedIdd();
  // A file or listing of no line is not written: true, after telling the
  // clerk which ticked rows the selected format takes, when it would hold
  // none. No dialog is shown and no number is used.
  bool RefusedAsEmpty(bool empty, const QString& takes, const QString& leftOut = {});
  // The same once the clerk chose the file: a file that holds no line when
  // it is written (the payroll changed while the dialog was open) is refused
  // as a whole (diskfiles::WholeFailure) with the same words.
  void RefuseIfEmpty(bool empty, const QString& takes, const QString& leftOut);
  QString AskForPath(const QString& filter, const QString& fileName);
  // The workbook of the SOCSO and EIS listings; eis picks the EIS columns.
  void SocsoOrEisListing(bool eis, bool foreignWorkers);
  // The text file of the SOCSO or EIS amounts.
  void SocsoOrEisTextFile(bool eis, bool foreignWorkers);
  // Writes a file through `write` and takes the proposed number of the
  // format row with it in one step: a file whose number another output took
  // meanwhile, or that would replace a file the clerk did not agree to
  // replace, is not put in place and uses no number. `write` runs in the
  // transaction that takes the number, so that what it reads of the payroll
  // stays as read until the file is in place.
  void WriteNumbered(const QString& path, const QString& IDD, const RhbFormatNumber::Proposal& number,
                     const std::function<void(diskfiles::StatutoryFileOutput&)>& write);

  // Loading the chooser comes before its opener writes EPF_OR_SOCSO, so the
  // list is built when the chooser is first shown after a load.
  bool listPending_ = false;
};

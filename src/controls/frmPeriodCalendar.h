#pragma once

#include "controls/PickerDestination.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"

// The period picker. The variance report adds its period fields to
// Destinations() when it is made and opens it with OpenFor, which names the
// field to fill in Tag and shows the picker modally under that field; a
// month button writes that month of the chosen year into the field as
// "mm-yyyy" and unloads the picker. Its close box unloads it without writing.
class frmPeriodCalendar : public forms::Form {
 public:
  frmPeriodCalendar();

  // The period fields of the screens that open the picker, by their Tag.
  static pickers::PickerDestinations& Destinations();
  // Opens the picker under the field that the tag names.
  static void OpenFor(const QString& tag, const forms::Control& field);

  // Writes GetMonth, "-" and GetYear into the field that Tag names and
  // unloads the picker. Both arguments are left as they are.
  void GetDAte(QString& GetMonth, QString& GetYear);

  forms::Frame Frame{this, "Frame"};
  forms::Label lblYear{Frame, "lblYear"};
  forms::ComboBox cboYear{Frame, "cboYear"};
  forms::CommandButton cmdJanuary{Frame, "cmdJanuary"};
  forms::CommandButton cmdFebruary{Frame, "cmdFebruary"};
  forms::CommandButton cmdMarch{Frame, "cmdMarch"};
  forms::CommandButton cmdApril{Frame, "cmdApril"};
  forms::CommandButton cmdMay{Frame, "cmdMay"};
  forms::CommandButton cmdJune{Frame, "cmdJune"};
  forms::CommandButton cmdJuly{Frame, "cmdJuly"};
  forms::CommandButton cmdAugust{Frame, "cmdAugust"};
  forms::CommandButton cmdSeptember{Frame, "cmdSeptember"};
  forms::CommandButton cmdOctober{Frame, "cmdOctober"};
  forms::CommandButton cmdNovember{Frame, "cmdNovember"};
  forms::CommandButton cmdDecember{Frame, "cmdDecember"};

 protected:
  void Form_Load() override;

 private:
  void MonthButton_Click(const forms::CommandButton& button);
};

#pragma once

#include <QString>

#include "controls/TextBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"

// What the five monthly return screens share so far: the pay period
// ("mm-yyyy"), the employee list with a tick per employee (empty: its columns
// and filling come with the returns themselves) and an Exit button that ends
// the program. Printing and disk files come with the returns too.
class MonthlyReturnScreen : public forms::Form {
 public:
  Report::TextBox txtPay_Period{this, "txtPay_Period"};
  forms::ListView ListViewAdvance{this, "ListViewAdvance"};
  forms::CommandButton cmdExit{this, "cmdExit"};

 protected:
  // endsOnUnload: whether closing the window ends the program too, or only
  // unloads the screen.
  MonthlyReturnScreen(const QString& name, const QString& caption, bool endsOnUnload);

  void Form_Unload(bool& Cancel) override;

  // Places a labelled field of the screen in its row.
  template <class Field>
  static void PlaceField(Field& field, int row, const QString& caption) {
    field.Move(kFieldLeft, kFirstTop + row * kRowHeight, kFieldWidth, kFieldHeight);
    field.SetLabelWidth(kLabelWidth);
    field.SetLabelName(caption);
  }

  static constexpr int kMonthAndYear = 303;

 private:
  static constexpr double kFieldLeft = 240;
  static constexpr double kFirstTop = 240;
  static constexpr double kRowHeight = 480;
  static constexpr double kFieldWidth = 4200;
  static constexpr double kFieldHeight = 380;
  static constexpr int kLabelWidth = 1600;

  bool endsOnUnload_;
};

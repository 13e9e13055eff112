#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListView.h"

// The saved payment listings the user may see, newest reference first; a
// double click loads one into the payment listing screen, turns its Save
// button to "&Update" and closes the dialog.
class frmPayment_Listing_Search : public forms::Form {
 public:
  frmPayment_Listing_Search();

  forms::Frame Frame1{this, "Frame1"};
  forms::ListView ListViewSearch{Frame1, "ListViewSearch"};

  void DisplayResult();

 protected:
  void Form_Load() override;

 private:
  void ListViewSearch_DblClick();
};

#pragma once

#include <QString>

#include "platform/forms/Forms.h"
#include "returns/frmEPF_Socso_Disk.h"

// Runs the disk chooser's entry of that caption, as a double-click on it does.
inline void ChooseDiskEntry(const QString& entry) {
  auto& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
  for (int row = 1; row <= chooser.Listview_Disk.ListItems().Count(); ++row)
    if (chooser.Listview_Disk.ListItems()(row).SubItems(1) == entry)
      chooser.Listview_Disk.SetSelectedItem(&chooser.Listview_Disk.ListItems().Item(row));
  chooser.cmdPrint_Click();
}

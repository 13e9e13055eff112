#pragma once

#include <QString>

namespace forms {

class Form;

// The save dialog a screen keeps as a control: the screen sets its filter,
// folder and proposed name, shows it, and reads FileName. It is shown
// through the Ui service. A cancel leaves FileName empty and, with
// CancelError, throws a ControlError numbered errCancelSelected.
class CommonDialog {
 public:
  CommonDialog(Form* form, const QString& name);

  QString Name() const { return name_; }
  QString DialogTitle() const { return dialogTitle_; }
  void SetDialogTitle(const QString& title) { dialogTitle_ = title; }
  // Descriptions and patterns between bars: "Text Files (*.txt)|*.txt".
  QString Filter() const { return filter_; }
  void SetFilter(const QString& filter) { filter_ = filter; }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  QString InitDir() const { return initDir_; }
  void SetInitDir(const QString& folder) { initDir_ = folder; }
  QString FileName() const { return fileName_; }
  void SetFileName(const QString& fileName) { fileName_ = fileName; }
  bool CancelError() const { return cancelError_; }
  void SetCancelError(bool cancelError) { cancelError_ = cancelError; }

  void ShowSave();

 private:
  QString name_;
  QString dialogTitle_;
  QString filter_;
  int filterIndex_ = 1;
  QString initDir_;
  QString fileName_;
  bool cancelError_ = false;
};

}  // namespace forms

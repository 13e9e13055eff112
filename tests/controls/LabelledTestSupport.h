#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <ostream>

#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "foundation/DBConnection.h"
#include "platform/forms/Forms.h"
#include "platform/forms/TextBox.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A screen with one labelled control of each kind and a plain box to move
// the focus to. Every event the two controls raise is noted in log as
// "control event" (KeyPress with its key code).
class frmLabelledHost : public forms::Form {
 public:
  frmLabelledHost() : forms::Form("frmLabelledHost") {
    Move(0, 0, 9000, 6000);
    txtField.Move(120, 120, 3000, 345);
    cboField.Move(120, 600, 4000, 380);
    txtNext.Move(120, 4800, 2000, 300);
    Watch(txtField, "txtField");
    Watch(cboField, "cboField");
  }

  Report::TextBox txtField{this, "txtField"};
  Report::ComboBox cboField{this, "cboField"};
  forms::TextBox txtNext{this, "txtNext"};
  QStringList log;

 private:
  void Watch(Report::LabelledControl& control, const QString& name) {
    control.Change = [this, name] { log << name + " Change"; };
    control.KeyPress = [this, name](int& KeyAscii) { log << name + QStringLiteral(" KeyPress %1").arg(KeyAscii); };
    control.GotFocus = [this, name] { log << name + " GotFocus"; };
    control.LostFocus = [this, name] { log << name + " LostFocus"; };
    control.Validate = [this, name](bool&) { log << name + " Validate"; };
    control.MouseDown = [this, name](int Button, int Shift, double X, double Y) {
      log << name + QStringLiteral(" MouseDown %1 %2 %3 %4").arg(Button).arg(Shift).arg(X).arg(Y);
    };
    control.MouseMove = [this, name](int Button, int Shift, double X, double Y) {
      log << name + QStringLiteral(" MouseMove %1 %2 %3 %4").arg(Button).arg(Shift).arg(X).arg(Y);
    };
    control.Click = [this, name] { log << name + " Click"; };
    control.ClickSearch = [this, name] { log << name + " ClickSearch"; };
  }
};

// Every test starts with a fresh scripted Ui and ends with no form loaded.
class LabelledTest : public ::testing::Test {
 protected:
  void SetUp() override { ui = &FreshScriptedUi(); }

  void TearDown() override {
    auto previous = forms::SetEndHook([](int) {});
    forms::End();
    forms::SetEndHook(std::move(previous));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The host shown as the active window, so that focus and keys behave as
  // on the screen, with the focus in its plain box and an empty log.
  frmLabelledHost& Host() {
    frmLabelledHost& host = forms::Forms::get<frmLabelledHost>();
    host.show();
    QApplication::setActiveWindow(&host);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    host.txtNext.SetFocus();
    host.log.clear();
    return host;
  }

  // The texts of the message boxes shown so far.
  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  forms::ScriptedUi* ui = nullptr;
};

// The widget that takes the keys of a control's entry box.
inline QWidget* Editor(const forms::Control& control) {
  QWidget* widget = control.Widget();
  return widget->focusProxy() ? widget->focusProxy() : widget;
}

// Types into a labelled control's entry box, key by key.
inline void TypeInto(Report::LabelledControl& control, const QString& keys) {
  control.SetFocus();
  QTest::keyClicks(Editor(control.Entry), keys);
}

// Moves the focus on to the host's plain box, as Tab would.
inline void Leave(frmLabelledHost& host) { host.txtNext.SetFocus(); }

// A company database of its own in a temporary folder, open as the
// program's company connection, with the tables that the lists read; text
// columns compare without regard to case, as the company schema's do.
class CompanyListTest : public LabelledTest {
 protected:
  void SetUp() override {
    LabelledTest::SetUp();
    DBConnection::CompanyConnection().OpenFile(folder.File("company.db"), true);
    Exec("CREATE TABLE PAY_MODE (PAY_MODE TEXT COLLATE NOCASE, DESCRIPTION TEXT COLLATE NOCASE)");
    Exec(
        "INSERT INTO PAY_MODE VALUES ('01', 'Daily'), ('02', 'Monthly'), ('M', 'Mid-month'), "
        "('W', 'Weekly'), ('X', NULL)");
    Exec(
        "CREATE TABLE EMPLOYEE (EMPLOYEE_NO TEXT COLLATE NOCASE, EMPLOYEE_NAME TEXT COLLATE NOCASE, "
        "BASIC_PAY REAL, BATCH TEXT COLLATE NOCASE)");
    Exec(
        "INSERT INTO EMPLOYEE VALUES ('E001', 'Ahmad bin Ali', 2500.5, 'B1'), "
        "('E002', 'Mary O''Brien', 3100, 'B1'), ('E003', 'Tan Mei Ling', 1800, 'B2'), "
        "('E004', 'O''Neil Kumar', 4200, 'B2')");
  }
  void TearDown() override {
    LabelledTest::TearDown();
    DBConnection::CompanyConnection().Close();
  }

  static void Exec(const QString& nativeSql) { DBConnection::CompanyConnection().ExecuteNative(nativeSql); }

  TempFolder folder;
};

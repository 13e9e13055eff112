/*
 * Drives the launcher with real Qt key events and focus changes, and checks when the report viewer
 * opens and when the run ends. Type sends a key press and release straight to a widget and then
 * processes pending events; HasFocus checks whether the focus widget lies inside a text field's
 * entry. The tests cover a report shown at launch, Ctrl+P reaching View Report, and Enter moving
 * focus without running a report.
 */
#include <QApplication>
#include <QKeyEvent>

#include "LauncherFixture.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

using forms::Forms;

// ASSERT_NE inside a void helper returns only from Type; the calling test goes on.
void Type(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
  // Handlers queued by the key run before the caller checks the result.
  QApplication::processEvents();
}

bool HasFocus(const Report::TextBox& field) {
  QWidget* focused = QApplication::focusWidget();
  return focused && field.Entry.Widget()->isAncestorOf(focused);
}

TEST_F(LauncherTest, RaceAndSexStatisticsKeepsItsReportUntilTheViewerCloses) {
  frmReport& launcher = Launch("Race And Sex Statistics");
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
  frmCrystal_Report& viewer = Forms::get<frmCrystal_Report>();
  EXPECT_TRUE(viewer.Visible());
  EXPECT_FALSE(launcher.Visible());
  EXPECT_FALSE(endStatus.has_value());
  // Showing this report must not create the tblEPF_SOCSO_Disk table.
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblEPF_SOCSO_Disk'").toInt(), 0);

  viewer.close();
  QApplication::processEvents();
  // The run ends with status 0 only once the viewer closes, with every form unloaded.
  EXPECT_EQ(endStatus, 0);
  EXPECT_TRUE(Forms::All().empty());
}

TEST_F(LauncherTest, CtrlPRunsViewReportEvenWhenItsButtonIsHidden) {
  frmReport& launcher = Launch("EA/EC Form");
  ASSERT_FALSE(launcher.cmdViewReport.Visible());
  QApplication::setActiveWindow(&launcher);
  // Focus sits on the close button, so the shortcut has to be handled by the form, not by a
  // parameter field.
  launcher.cmdClose.SetFocus();
  QApplication::processEvents();
  // Ctrl+P produces control character 16 as its text, so the event matches what a real keystroke
  // carries.
  Type(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier, QString(QChar(16)));
  ASSERT_TRUE(Forms::IsLoaded<frmCrystal_Report>());
  EXPECT_TRUE(Forms::get<frmCrystal_Report>().Visible());
  // C.P. 8D, which View Report asks for on this screen.
  ASSERT_TRUE(Forms::get<frmCrystal_Report>().Content().has_value())
      << Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  EXPECT_EQ(Forms::get<frmCrystal_Report>().Content()->title, "Borang E");
  EXPECT_FALSE(endStatus.has_value());
}

TEST_F(LauncherTest, EnterMovesTheFocusToTheNextParameterField) {
  frmReport& launcher = Launch("Payslip");
  for (int i : {1, 2}) {
    launcher.TextField.Load(i);
    // Two fields are loaded, placed one below the other and made visible, because Qt gives focus
    // only to visible widgets.
    launcher.TextField(i).Move(300, 400 * i, 3000, 380);
    launcher.TextField(i).SetVisible(true);
  }
  QApplication::setActiveWindow(&launcher);
  launcher.TextField(1).SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(HasFocus(launcher.TextField(1)));
  Type(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::processEvents();
  EXPECT_TRUE(HasFocus(launcher.TextField(2)));
  // Enter only moves focus; it must not open the viewer.
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
}

}  // namespace

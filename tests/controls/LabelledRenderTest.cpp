// Pictures of the labelled controls on a data-entry screen, for a reviewer
// to look at.
#include <QDir>
#include <QImage>

#include "LabelledTestSupport.h"

namespace {

QString RenderPath(const QString& name) {
  QDir folder(QStringLiteral(BRELTPAY_RENDER_FOLDER));
  folder.mkpath(".");
  return folder.filePath(name + ".png");
}

// The red of the required-field marker is somewhere in the picture.
bool ShowsMarkerRed(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60) return true;
    }
  return false;
}

void Save(QWidget& screen, const QString& name) {
  QCoreApplication::processEvents();
  const QString path = RenderPath(name);
  ASSERT_TRUE(screen.grab().save(path)) << path.toStdString();
  EXPECT_TRUE(ShowsMarkerRed(QImage(path))) << path.toStdString();
}

class LabelledRender : public CompanyListTest {
 protected:
  // A pay-period field (required, with the search icon) and a pay-mode
  // drop-down (required) as a parameter screen sets them.
  frmLabelledHost& Screen() {
    frmLabelledHost& host = Host();
    host.txtField.Move(120, 120, 4500, 380);
    host.txtField.SetLabelName("Pay Period:");
    host.txtField.SetLabelWidth(1500);
    host.txtField.SetTextBoxHeight(300);
    host.txtField.SetMandatory("txtPay_Period");
    host.txtField.SetSearch(true);
    host.txtField.SetFormat(303);
    host.txtField.SetText("05-2024");
    host.cboField.Move(120, 600, 4500, 300);
    host.cboField.SetLabelName("Pay Mode:");
    host.cboField.SetLabelWidth(1500);
    host.cboField.SetCombo(true);
    host.cboField.SetMandatory("cboPay_Mode");
    host.cboField.SetColumnWidths("700;2000;");
    host.cboField.SetListWidth("2700");
    host.cboField.SetDropListHeight(1500);
    host.cboField.SetColumnCount(2);
    host.cboField.SetComboBound(1);
    host.cboField.SetSQL("SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE ORDER BY PAY_MODE");
    host.cboField.SetText("Monthly (02)");
    host.txtNext.SetVisible(false);
    return host;
  }
};

TEST_F(LabelledRender, TheFieldsOfAParameterScreen) { Save(Screen(), "LabelledFields"); }

TEST_F(LabelledRender, TheDropDownListOpen) {
  frmLabelledHost& host = Screen();
  host.cboField.cmdDropDownList.Press();
  host.cboField.txtFilter(2).SetText("M");
  Save(host, "LabelledDropDownOpen");
  EXPECT_EQ(host.cboField.ListViewComboDropList.ListItems().Count(), 2);
}

}  // namespace

/*
 * Builds two sample forms in code, shows each one, grabs what it painted into a PNG file in the
 * render folder, and reads the file back. The test compares nothing with a stored picture. It
 * fails only if the file cannot be saved, if the reloaded image differs in size from the form, or
 * if the image is a single flat colour. Every control is a member whose initializer names its
 * parent. C++ builds those members before the constructor body runs, so the body can place and set
 * each control.
 */
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStyle>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// A data-entry screen with one control of each kind, laid out in twips as
// the screens are.
class frmSampleEntry : public Form {
 public:
  // Positions and sizes are given in twips, as the screens use. The size check below reads
  // form->size() after the form is shown, so it never depends on how twips turn into pixels.
  frmSampleEntry() : Form("frmSampleEntry") {
    SetCaption("Monthly EPF Return");
    SetBorderStyle(vbFixedToolWindow);
    Move(0, 0, 9600, 7200);

    FramePeriod.Move(120, 60, 4500, 1935);
    FramePeriod.SetCaption("Period");
    lblPay_Period.Move(120, 360, 1200, 285);
    lblPay_Period.SetCaption("Pay &Period");
    txtPay_Period.Move(1380, 330, 1695, 315);
    txtPay_Period.SetText("05-2024");
    txtPay_Period.SetBackColor(RGB(162, 205, 90));
    cmdPay_Period.Move(3120, 330, 315, 315);
    // The icon comes from the running style, so the picture button has an image without any file
    // on disk.
    cmdPay_Period.SetPicture(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    lblPay_Mode.Move(120, 780, 1200, 285);
    lblPay_Mode.SetCaption("Pay Mode");
    cboPay_Mode.Move(1380, 750, 2055, 315);
    cboPay_Mode.SetStyle(vbComboDropdownList);
    cboPay_Mode.AddItem("Monthly");
    cboPay_Mode.AddItem("Daily");
    cboPay_Mode.SetListIndex(0);
    chkEmployee_Resign.Move(120, 1200, 2400, 285);
    chkEmployee_Resign.SetCaption("Include resigned employees");
    chkEmployee_Resign.SetValue(vbChecked);
    optEA.Move(120, 1530, 1000, 285);
    optEA.SetCaption("EA");
    optEA.SetValue(true);
    optEC.Move(1200, 1530, 1000, 285);
    optEC.SetCaption("EC");

    lblPerson.Move(4800, 120, 1500, 285);
    lblPerson.SetCaption("Person In Charge");
    txtPerson.Move(4800, 420, 4575, 315);
    txtPerson.SetText("Nur Aisyah binti Hassan");
    txtDescription.Move(4800, 840, 4575, 315);
    txtDescription.SetText("User Define 1");
    txtDescription.SetLocked(true);
    txtDescription.SetBackColor(0xE0E0E0);
    txtRemark.SetMultiLine(true);
    txtRemark.SetScrollBars(vbVertical);
    txtRemark.Move(4800, 1260, 4575, 735);
    txtRemark.SetText("Paid by cheque\r\nSecond line");

    TabStrip1.Move(120, 2100, 9255, 3255);
    TabStrip1.Tabs().Add("Employees");
    TabStrip1.Tabs().Add("Summary");
    ListViewAdvance.Move(240, 2520, 9015, 2715);
    ListViewAdvance.SetCheckboxes(true);
    ListViewAdvance.SetGridLines(true);
    ListViewAdvance.SetFullRowSelect(true);
    ListViewAdvance.ColumnHeaders().Add("Employee Name", 2800);
    ListViewAdvance.ColumnHeaders().Add("Employee No", 1500);
    ListViewAdvance.ColumnHeaders().Add("Printed", 900);
    ListViewAdvance.ColumnHeaders().Add("Amount", 1440, lvwColumnRight);
    // Each row holds four cells. Cell 0 becomes the item's text, and cells 1 to 3 become its
    // sub-items under the same index.
    const char* rows[][4] = {{"Ahmad bin Ali", "E001", "No", "1,200.00"},
                             {"Chong Wei Ming", "E002", "Yes", "985.50"},
                             {"Siti Aminah", "E003", "No", "2,410.75"}};
    for (const auto& row : rows) {
      ListItem& item = ListViewAdvance.ListItems().Add(row[0]);
      for (int i = 1; i < 4; ++i) item.SetSubItems(i, row[i]);
    }
    // The list holds three items, so indexes 1 and 3 can both be valid only when ListItems counts
    // from 1. Counted that way, they tick the first and last rows.
    ListViewAdvance.ListItems()(1).SetChecked(true);
    ListViewAdvance.ListItems()(3).SetChecked(true);

    ProgressBar1.Move(120, 5460, 4500, 255);
    // With Max 60 and Value 40, the bar is drawn two thirds full, so the picture shows partial
    // progress.
    ProgressBar1.SetMax(60);
    ProgressBar1.SetValue(40);
    cmdViewReport.Move(5760, 5460, 1200, 375);
    cmdViewReport.SetCaption("&View Report");
    cmdViewReport.SetDefault(true);
    cmdExit.Move(8100, 5460, 1200, 375);
    cmdExit.SetCaption("E&xit");
    cmdExit.SetCancel(true);
  }

  // Declaration order matters here. FramePeriod is declared before the controls that take it as
  // their parent, so it is already built when their initializers run.
  Frame FramePeriod{this, "FramePeriod"};
  Label lblPay_Period{FramePeriod, "lblPay_Period"};
  TextBox txtPay_Period{FramePeriod, "txtPay_Period"};
  CommandButton cmdPay_Period{FramePeriod, "cmdPay_Period"};
  Label lblPay_Mode{FramePeriod, "lblPay_Mode"};
  ComboBox cboPay_Mode{FramePeriod, "cboPay_Mode"};
  CheckBox chkEmployee_Resign{FramePeriod, "chkEmployee_Resign"};
  OptionButton optEA{FramePeriod, "optEA"};
  OptionButton optEC{FramePeriod, "optEC"};
  Label lblPerson{this, "lblPerson"};
  TextBox txtPerson{this, "txtPerson"};
  TextBox txtDescription{this, "txtDescription"};
  TextBox txtRemark{this, "txtRemark"};
  TabStrip TabStrip1{this, "TabStrip1"};
  ListView ListViewAdvance{this, "ListViewAdvance"};
  ProgressBar ProgressBar1{this, "ProgressBar1"};
  CommandButton cmdViewReport{this, "cmdViewReport"};
  CommandButton cmdExit{this, "cmdExit"};
};

class frmSampleCalendar : public Form {
 public:
  frmSampleCalendar() : Form("frmSampleCalendar") {
    SetCaption("Calendar");
    SetBorderStyle(vbFixedToolWindow);
    Move(0, 0, 4500, 3600);
    FrameCalendar.Move(0, 0, 4410, 3180);
    Calendar.Move(60, 60, 4290, 3060);
    Calendar.SetValue(QDate(2024, 3, 5));
  }
  Frame FrameCalendar{this, "FrameCalendar"};
  MonthView Calendar{FrameCalendar, "Calendar"};
};

// mkpath(".") creates the folder if it is missing, so the save cannot fail on a fresh build tree.
// The file is named after the form, for example frmSampleEntry.png.
QString RenderPath(const QString& name) {
  QDir folder(QStringLiteral(BRELTPAY_RENDER_FOLDER));
  folder.mkpath(".");
  return folder.filePath(name + ".png");
}

// A picture of more than one colour: the form drew something.
bool HasContent(const QImage& image) {
  // Samples every seventh pixel in both directions and compares each with the top-left pixel. A
  // 100 by 100 image checks 15 by 15, which is 225 points. The loop stops at the first pixel that
  // differs.
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7)
      if (image.pixel(x, y) != first) return true;
  return false;
}

using FormsRender = FormsTest;

TEST_F(FormsRender, SampleFormsAreWrittenAsPictures) {
  std::vector<Form*> forms{&Forms::get<frmSampleEntry>(), &Forms::get<frmSampleCalendar>()};
  // Each form is shown, and pending events are run before grab, so layout and paint requests made
  // by Show are handled before the form is captured.
  for (Form* form : forms) {
    form->Show();
    QCoreApplication::processEvents();
    const QPixmap picture = form->grab();
    const QString path = RenderPath(form->Name());
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    const QImage written(path);
    // The reloaded file is compared with the form's size, which checks both that grab covered the
    // whole form and that the PNG round trip lost no rows or columns.
    EXPECT_EQ(written.size(), form->size());
    EXPECT_TRUE(HasContent(written)) << path.toStdString();
  }
}

}  // namespace

/*
 * Shows each picker, lets pending events run so it paints, and saves a grab of its window as a PNG
 * named after the form in the render folder. It then reads the file back to check that its size
 * matches the form and that it is not one flat colour.
 */
#include <QDir>
#include <QImage>
#include <QPixmap>

#include "PickerTestSupport.h"
#include "controls/frmCalendar.h"
#include "controls/frmPeriodCalendar.h"

namespace {

using forms::Forms;

QString RenderPath(const QString& name) {
  QDir folder(QStringLiteral(BRELTPAY_RENDER_FOLDER));
  folder.mkpath(".");
  return folder.filePath(name + ".png");
}

// A picture of more than one colour: the form drew something.
bool HasContent(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  // Samples every fifth pixel across and down, starting from the top left, so a mark that falls
  // between samples goes unseen.
  for (int y = 0; y < image.height(); y += 5)
    for (int x = 0; x < image.width(); x += 5)
      if (image.pixel(x, y) != first) return true;
  return false;
}

using PickerRender = PickerTest;

TEST_F(PickerRender, BothPickersAreWrittenAsPictures) {
  for (forms::Form* picker :
       std::initializer_list<forms::Form*>{&Forms::get<frmCalendar>(), &Forms::get<frmPeriodCalendar>()}) {
    picker->Show();
    QCoreApplication::processEvents();
    const QString path = RenderPath(picker->Name());
    ASSERT_TRUE(picker->grab().save(path)) << path.toStdString();
    const QImage written(path);
    EXPECT_EQ(written.size(), picker->size());
    EXPECT_TRUE(HasContent(written)) << path.toStdString();
  }
}

}  // namespace

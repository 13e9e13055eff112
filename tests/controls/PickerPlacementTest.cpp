// Every button that opens the day or period picker opens it by the box it
// fills: just under the box where the screen has room, over it near the
// screen's foot, and always whole on the screen.
#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "PickerTestSupport.h"
#include "controls/frmCalendar.h"
#include "controls/frmPeriodCalendar.h"

namespace {

using forms::Forms;

struct Opener {
  const char* name;
  const char* picker;
  std::function<forms::Form&()> screen;
  std::function<forms::TextBox&()> field;
  std::function<forms::CommandButton&()> button;
};

#define OPENER(Screen, picker, box, button)                                                          \
  Opener{#Screen "." #button, #picker, [] () -> forms::Form& { return Forms::get<Screen>(); },       \
         [] () -> forms::TextBox& { return Forms::get<Screen>().box; },                              \
         [] () -> forms::CommandButton& { return Forms::get<Screen>().button; }}

const Opener kOpeners[] = {
    OPENER(frmPayment_Listing, frmCalendar, txtPay_Date_From, cmdPay_Date_From),
    OPENER(frmPayment_Listing, frmCalendar, txtPay_Date_To, cmdPay_Date_To),
    OPENER(frmHSBC_Bank, frmCalendar, txtPayment_Date, cmdPay_Date_From),
    OPENER(frmCIMB_Disk, frmCalendar, txtPayment_Date, cmdPay_Date_From),
    OPENER(frmODBC_Bank, frmCalendar, txtPayment_Date, cmdPay_Date_From),
    OPENER(frmOnline_Banking, frmCalendar, txtPayment_Date, cmdPayment_Date),
    OPENER(frmVariance_Report, frmPeriodCalendar, txtPeriod_From, cmdPeriodFrom),
    OPENER(frmVariance_Report, frmPeriodCalendar, txtPeriod_To, cmdPeriodTo),
    OPENER(frmVariance_Report, frmPeriodCalendar, txtCompare_Period_From, cmdComparePeriodFrom),
    OPENER(frmVariance_Report, frmPeriodCalendar, txtCompare_Period_To, cmdComparePeriodTo),
};

void PrintTo(const Opener& opener, std::ostream* out) { *out << opener.name; }

// At most a title bar and a border, in pixels.
constexpr int kBorderAllowance = 32;

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The box's outline on the screen.
QRect FieldOnScreen(const forms::TextBox& field) {
  const QWidget& box = *field.Widget();
  return {box.mapToGlobal(QPoint(0, 0)), box.size()};
}

// Moves the screen so that its box's top left lands at `at` on the screen.
void PutFieldAt(const Opener& opener, const QPoint& at) {
  forms::Form& screen = opener.screen();
  screen.move(screen.pos() + at - FieldOnScreen(opener.field()).topLeft());
  ASSERT_EQ(FieldOnScreen(opener.field()).topLeft(), at);
}

class PickerPlacement : public PickerTest, public ::testing::WithParamInterface<Opener> {
 protected:
  // Presses the opener's button; the picker's name and outline (with its
  // border) while it is open.
  QRect OpenPicker(QString& picker) {
    QRect outline;
    ui->AnswerModal([&](forms::Form& form) {
      picker = form.Name();
      outline = form.frameGeometry();
    });
    GetParam().button().Press();
    return outline;
  }
};

TEST_P(PickerPlacement, OpensJustUnderItsBoxWhereTheScreenHasRoom) {
  const Opener& opener = GetParam();
  PutFieldAt(opener, WorkArea().topLeft() + QPoint(40, 60));
  const QRect field = FieldOnScreen(opener.field());
  QString picker;
  const QRect outline = OpenPicker(picker);
  EXPECT_EQ(picker, opener.picker);
  EXPECT_EQ(outline.topLeft(), field.bottomLeft() + QPoint(0, 1));
  EXPECT_TRUE(WorkArea().contains(outline)) << "the picker is whole on the screen";
}

TEST_P(PickerPlacement, NearTheScreensFootOpensOverItsBoxAndStaysOnTheScreen) {
  const Opener& opener = GetParam();
  const QRect area = WorkArea();
  PutFieldAt(opener, area.bottomRight() - QPoint(30, 40));
  const QRect field = FieldOnScreen(opener.field());
  QString picker;
  const QRect outline = OpenPicker(picker);
  EXPECT_EQ(picker, opener.picker);
  EXPECT_TRUE(area.contains(outline)) << "the picker is whole on the screen";
  // The place is worked out before the window has its border, from the
  // border such a window is given: the outline may fall short of the box
  // and of the screen's edge by that border, never more.
  EXPECT_LT(outline.bottom(), field.top()) << "it leaves the box in sight";
  EXPECT_GE(outline.bottom(), field.top() - kBorderAllowance) << "it ends where the box begins";
  EXPECT_GE(outline.right(), area.right() - kBorderAllowance) << "pushed in only as far as the screen's right edge";
}

INSTANTIATE_TEST_SUITE_P(EveryOpener, PickerPlacement, ::testing::ValuesIn(kOpeners),
                         [](const ::testing::TestParamInfo<Opener>& info) {
                           QString name = QString::fromLatin1(info.param.name);
                           return name.replace('.', '_').toStdString();
                         });

}  // namespace

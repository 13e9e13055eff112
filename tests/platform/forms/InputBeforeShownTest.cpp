// A message or an input box takes no key the clerk typed before it was on
// the screen: a paste's message was flashed away by the Enter typed right
// after the paste, which the toolkit handed to the box as soon as it was
// active.
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// Each dialog, as it is shown and before it has painted itself, is handed
// an Enter typed before it was there.
class EnterTypedBeforeShown : public QObject {
 public:
  EnterTypedBeforeShown() { QCoreApplication::instance()->installEventFilter(this); }
  ~EnterTypedBeforeShown() override { QCoreApplication::instance()->removeEventFilter(this); }
  int handed = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) {
      ++handed;
      QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
      QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
    }
    return false;
  }
};

// The clerk, once the dialog is on the screen, answers it with Enter, after
// typing the text into an input box; tried until the dialog takes the key.
class ClerkAnswering {
 public:
  explicit ClerkAnswering(QString typed = {}) : typed_(std::move(typed)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(20);
  }
  int tries = 0;

 private:
  void Answer() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    constexpr int kGiveUp = 1000;
    if (++tries > kGiveUp) return dialog->reject();
    if (auto* input = qobject_cast<QInputDialog*>(dialog)) input->setTextValue(typed_);
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(focus, Qt::Key_Return);
  }
  QString typed_;
  QTimer timer_;
};

class frmPasted : public Form {
 public:
  frmPasted() : Form("frmPasted") {
    Move(0, 0, 5000, 2000);
    txtDescription.Move(120, 120, 2400, 300);
    txtDescription.SetMaxLength(6);
    txtDescription.SetWholeValue(true);
    txtDescription.SetAccessibleName("Payment Description");
  }
  TextBox txtDescription{this, "txtDescription"};
};

using InputBeforeShown = FormsRealUiTest;

TEST_F(InputBeforeShown, AMessageTakesNoKeyTypedBeforeItWasShown) {
  EnterTypedBeforeShown early;
  ClerkAnswering clerk;
  EXPECT_EQ(Ui::Current().MsgBox("Invalid date.", vbCritical, "Date Error"), vbOK);
  EXPECT_EQ(early.handed, 1);
  EXPECT_GE(clerk.tries, 1) << "the Enter typed before the message was there answered it";
  EXPECT_LT(clerk.tries, 1000) << "the clerk's Enter was never taken";
}

TEST_F(InputBeforeShown, AnInputBoxTakesNoKeyTypedBeforeItWasShown) {
  EnterTypedBeforeShown early;
  ClerkAnswering clerk("KUCHING");
  EXPECT_EQ(Ui::Current().InputBox("Branch:", "Branch", "KL"), "KUCHING");
  EXPECT_EQ(early.handed, 1);
}

// The paste's message, as the clerk meets it: the Enter typed right after
// the paste leaves it on the screen until the clerk answers it.
TEST_F(InputBeforeShown, APastesMessageStaysForTheEnterTypedRightAfterThePaste) {
  frmPasted& form = Forms::get<frmPasted>();
  ASSERT_TRUE(ShowActive(form));
  form.txtDescription.SetText("SALARY");
  form.txtDescription.SetFocus();
  QApplication::clipboard()->setText("SALARY DECEMBER");
  EnterTypedBeforeShown early;
  ClerkAnswering clerk;
  QTest::keyClick(FocusPart(form.txtDescription), Qt::Key_V, Qt::ControlModifier);
  QTRY_COMPARE(early.handed, 1);
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  EXPECT_GE(clerk.tries, 1) << "the Enter typed before the message was there answered it";
  EXPECT_EQ(form.txtDescription.Text(), "SALARY");
  EXPECT_EQ(form.focusWidget(), FocusPart(form.txtDescription)) << "the clerk stays in the box";
}

}  // namespace

// While a write waits for a folder another program holds, the windows say
// that the program waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <optional>

#include "FolderWaitSetting.h"
#include "HeldFolder.h"
#include "TempFolder.h"
#include "platform/forms/FolderWaitNotice.h"
#include "platform/winenv/FolderLock.h"

namespace {

// The texts of the notices shown now, without the places where a line may
// break.
QStringList Notices() {
  QStringList texts;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* notice = qobject_cast<QLabel*>(window); notice != nullptr && notice->isVisible())
      texts << notice->text().remove(QChar(0x200B));
  return texts;
}

// The hourglass and a notice naming the folder show while the wait lasts,
// and the windows go on being served (a timer set before the wait fires
// within it, and the holder lets go once it has seen the notice); both go
// when the wait ends.
TEST(FolderWaitNotice, TheWindowsShowTheWaitWhileItLasts) {
  forms::ShowFolderWaitsInTheWindows();
  const FolderWaitSetting setting(FolderWaitSetting::kLongest);
  const TempFolder folder;
  std::optional<Qt::CursorShape> pointer;
  QStringList shown;
  HeldFolder holder(folder.Path());
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!holder.Held() || Notices().isEmpty()) return;
    if (QApplication::overrideCursor() != nullptr) pointer = QApplication::overrideCursor()->shape();
    shown = Notices();
    holder.LetGo();
  });
  look.start(10);
  {
    const winenv::FolderLock lock(folder.File("CP39.TXT"));
    EXPECT_TRUE(lock.MayGoOn()) << lock.Refusal().toStdString();
  }
  look.stop();
  winenv::ShowFolderWaits({});
  EXPECT_EQ(pointer, Qt::WaitCursor);
  EXPECT_EQ(shown, QStringList{"Waiting for the folder\n\"" + folder.Path() +
                               "\":\nanother program is putting a file in place there."});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Notices().isEmpty());
}

}  // namespace

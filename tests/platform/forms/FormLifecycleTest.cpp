/*
 * Tests a form's life: it loads on the first Forms::get and is shared until it unloads. The tests
 * also cover how QueryUnload and Unload can refuse, the close box, End, twip sizes and the
 * hourglass. Handlers record what they saw into the global journal, which the fixture's SetUp
 * resets. The base fixture's TearDown ends every form and flushes deferred deletes, so each test
 * starts with no form loaded.
 */
#include <QPointer>

#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// What the forms' handlers saw, across loads.
struct Journal {
  int loads = 0;
  int unloads = 0;
  // One UnloadMode per QueryUnload call, in call order.
  std::vector<int> queryModes;
  bool refuseQuery = false;
  bool refuseUnload = false;
};

// A global, so the handlers of each fresh instance record into the same place across loads.
Journal journal;

class frmJournal : public Form {
 public:
  frmJournal() : Form("frmJournal") {}
  TextBox txtNote{this, "txtNote"};

 protected:
  void Form_Load() override {
    ++journal.loads;
    SetCaption("Journal");
  }
  // UnloadMode is vbFormCode for a call to Unload() and vbFormControlMenu for the close box, as
  // the tests below check.
  void Form_QueryUnload(bool& Cancel, int UnloadMode) override {
    journal.queryModes.push_back(UnloadMode);
    Cancel = journal.refuseQuery;
  }
  void Form_Unload(bool& Cancel) override {
    ++journal.unloads;
    Cancel = journal.refuseUnload;
  }
};

class frmOther : public Form {
 public:
  frmOther() : Form("frmOther") {}
};

// A form whose load step decides it is not wanted.
class frmGoneAtLoad : public Form {
 public:
  frmGoneAtLoad() : Form("frmGoneAtLoad") {}

 protected:
  // Unloading inside its own load step: Forms::get still returns the form, but IsLoaded is false
  // and Show displays nothing.
  void Form_Load() override { Unload(); }
};

class FormsLifecycle : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    // The journal is reset after the base SetUp, so counts start at zero in every test.
    journal = {};
  }
};

TEST_F(FormsLifecycle, FirstReferenceLoadsOnceAndLaterReferencesShareIt) {
  EXPECT_FALSE(Forms::IsLoaded<frmJournal>());
  frmJournal& first = Forms::get<frmJournal>();
  EXPECT_EQ(journal.loads, 1);
  EXPECT_EQ(first.Caption(), "Journal");
  EXPECT_FALSE(first.Visible()) << "loading does not show";
  first.txtNote.SetText("kept");
  EXPECT_EQ(&Forms::get<frmJournal>(), &first);
  EXPECT_EQ(Forms::get<frmJournal>().txtNote.Text(), "kept");
  EXPECT_EQ(journal.loads, 1);
  EXPECT_TRUE(Forms::IsLoaded<frmJournal>());
}

TEST_F(FormsLifecycle, UnloadRunsItsHandlersAndTheNextReferenceLoadsAFreshForm) {
  frmJournal& first = Forms::get<frmJournal>();
  first.txtNote.SetText("old");
  first.Show();
  // A QPointer becomes null once the form is deleted, which shows that FlushDeletes destroyed the
  // unloaded instance.
  QPointer<Form> old(&first);
  EXPECT_TRUE(first.Unload());
  EXPECT_EQ(journal.queryModes, std::vector<int>{vbFormCode});
  EXPECT_EQ(journal.unloads, 1);
  EXPECT_FALSE(first.isVisible());
  EXPECT_FALSE(Forms::IsLoaded<frmJournal>());

  frmJournal& fresh = Forms::get<frmJournal>();
  EXPECT_EQ(journal.loads, 2);
  EXPECT_EQ(fresh.txtNote.Text(), "");
  FlushDeletes();
  EXPECT_TRUE(old.isNull()) << "the unloaded form is destroyed once events run";
}

TEST_F(FormsLifecycle, EitherHandlerCancelsTheUnload) {
  // With query true, QueryUnload refuses and the Unload handler never runs (0 unloads). With query
  // false, QueryUnload allows and the Unload handler runs, then refuses (1 unload).
  for (const bool query : {true, false}) {
    journal = {};
    journal.refuseQuery = query;
    journal.refuseUnload = !query;
    frmJournal& form = Forms::get<frmJournal>();
    form.Show();
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(Forms::IsLoaded<frmJournal>());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(journal.unloads, query ? 0 : 1);
  }
}

TEST_F(FormsLifecycle, TheCloseBoxUnloadsAsTheControlMenu) {
  frmJournal& form = Forms::get<frmJournal>();
  form.Show();
  // QWidget::close goes through the form's unload path, so the handlers run as for the control
  // menu.
  form.close();
  EXPECT_EQ(journal.queryModes, std::vector<int>{vbFormControlMenu});
  EXPECT_FALSE(Forms::IsLoaded<frmJournal>());

  journal.refuseQuery = true;
  frmJournal& again = Forms::get<frmJournal>();
  again.Show();
  again.close();
  EXPECT_TRUE(again.isVisible()) << "a refused close leaves the window";
  EXPECT_TRUE(Forms::IsLoaded<frmJournal>());
}

TEST_F(FormsLifecycle, AFormThatUnloadsInItsLoadStepIsNotShown) {
  frmGoneAtLoad& form = Forms::get<frmGoneAtLoad>();
  EXPECT_FALSE(form.IsLoaded());
  form.Show();
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(Forms::IsLoaded<frmGoneAtLoad>());
}

class frmFailsToLoad : public Form {
 public:
  frmFailsToLoad() : Form("frmFailsToLoad") {}
  // Static so the count survives the failed instance and the fresh one built on the next
  // reference.
  static inline int loads = 0;

 protected:
  void Form_Load() override {
    // Only the first load throws, so the second Forms::get succeeds and loads is 2.
    if (++loads == 1) throw std::runtime_error("no database");
  }
};

TEST_F(FormsLifecycle, ALoadStepThatThrowsLeavesTheFormUnloaded) {
  frmFailsToLoad::loads = 0;
  EXPECT_THROW(Forms::get<frmFailsToLoad>(), std::runtime_error);
  EXPECT_FALSE(Forms::IsLoaded<frmFailsToLoad>());
  EXPECT_TRUE(Forms::get<frmFailsToLoad>().IsLoaded());
  EXPECT_EQ(frmFailsToLoad::loads, 2);
}

TEST_F(FormsLifecycle, EndClosesEveryFormWithoutItsHandlersAndEndsWithTheStatus) {
  Forms::get<frmJournal>().Show();
  Forms::get<frmOther>().Show();
  std::vector<int> statuses;
  // SetEndHook returns the previous hook. The test records the status instead of letting End
  // finish the process, then puts the previous hook back.
  auto previous = SetEndHook([&statuses](int status) { statuses.push_back(status); });
  End(3);
  SetEndHook(std::move(previous));
  EXPECT_EQ(statuses, std::vector<int>{3});
  EXPECT_TRUE(Forms::All().empty());
  // End closes the forms without running QueryUnload or Unload.
  EXPECT_EQ(journal.unloads, 0);
  EXPECT_TRUE(journal.queryModes.empty());
  for (QWidget* window : QApplication::topLevelWidgets())
    EXPECT_FALSE(qobject_cast<Form*>(window) && window->isVisible()) << window->objectName().toStdString();
}

// The launcher ends the program from its own unload handler.
class frmEndsOnUnload : public Form {
 public:
  frmEndsOnUnload() : Form("frmEndsOnUnload") {}

 protected:
  void Form_Unload(bool&) override { End(0); }
};

TEST_F(FormsLifecycle, EndFromAnUnloadHandlerEndsOnce) {
  // A second form is loaded, so End runs while another form is still open and must close it too.
  Forms::get<frmJournal>();
  int ends = 0;
  auto previous = SetEndHook([&ends](int) { ++ends; });
  EXPECT_TRUE(Forms::get<frmEndsOnUnload>().Unload());
  SetEndHook(std::move(previous));
  // End called from inside an Unload handler during unloading runs the hook once, not again for
  // the form being unloaded.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Forms::All().empty());
}

TEST_F(FormsLifecycle, SizesAreTwipsOfTheWholeWindow) {
  frmOther& form = Forms::get<frmOther>();
  form.SetBorderStyle(vbFixedToolWindow);
  // At 15 twips per pixel, 8445 by 6075 twips is 563 by 405 pixels for the whole window.
  form.Move(1500, 750, 8445, 6075);
  EXPECT_EQ(form.Width(), 8445);
  EXPECT_EQ(form.Height(), 6075);
  EXPECT_EQ(form.Left(), 1500);
  EXPECT_EQ(form.Top(), 750);
  // A tool window's border and title take 6 and 24 pixels.
  EXPECT_EQ(form.width(), 563 - 6);
  EXPECT_EQ(form.height(), 405 - 24);
  // ScaleWidth is the client width in twips: 557 * 15 = 8355.
  EXPECT_EQ(form.ScaleWidth(), (563 - 6) * 15);
}

TEST_F(FormsLifecycle, ControlsAreFoundByNameAndKeepTheirTwips) {
  frmJournal& form = Forms::get<frmJournal>();
  form.txtNote.Move(1200, 60, 1695, 285);
  EXPECT_EQ(form.FindControl("txtNote"), &form.txtNote);
  EXPECT_EQ(form.FindControl("txtMissing"), nullptr);
  EXPECT_EQ(form.txtNote.Left(), 1200);
  EXPECT_EQ(form.txtNote.Width(), 1695);
  // Twips become pixels by dividing by 15: 1200 → 80, 60 → 4, 1695 → 113, 285 → 19.
  EXPECT_EQ(form.txtNote.Widget()->geometry(), QRect(80, 4, 113, 19));
  EXPECT_EQ(form.txtNote.objectName(), "txtNote");
}

TEST_F(FormsLifecycle, TheHourglassIsRestoredWhenTheBlockThrows) {
  frmOther& form = Forms::get<frmOther>();
  try {
    // One Hourglass sets the application's wait cursor and one the form's MousePointer. Their
    // destructors restore both when the throw leaves the block.
    Hourglass wait;
    Hourglass formWait(form);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(form.MousePointer(), vbHourglass);
    throw std::runtime_error("failed while busy");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form.MousePointer(), vbDefault);
}

}  // namespace

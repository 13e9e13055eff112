#include "OnlineBankingFixture.h"
#include "exports/frmOnline_Banking_File_Format.h"
#include "platform/db/Recordset.h"

namespace {

// The layout MAYBANK EPF of four rows and a row of no format type, the
// format types the editor offers, and the editor opened on it.
class OnlineBankingEditorTest : public OnlineBankingTest {
 protected:
  void SetUp() override {
    OnlineBankingTest::SetUp();
    AddLayout("MAYBANK", "EPF", "EPF_UPLOAD.TXT",
              {{"HEADER - STOP", "", "00", 0, "", "|"},
               {"DETAIL", "Employee No.", "", 10, "LS", "|"},
               {"DETAIL - STOP", "Employee Contribution", "", 8, "X100", ""},
               {"FOOTER - STOP", "", "Parameter - Total Count", 0, "", ""},
               {"", "Employee Name", "", 0, "", ""}});
    Exec("INSERT INTO tblOnline_Banking_File_Format_Type_Sort_ID VALUES ('HEADER', 1), ('HEADER - STOP', 2), "
         "('DETAIL', 3), ('DETAIL - STOP', 4), ('FOOTER', 5), ('FOOTER - STOP', 6)");
    editor = &forms::Forms::get<frmOnline_Banking_File_Format>();
    editor->DisplayRecord("MAYBANK", "EPF");
    ui->Clear();
  }

  // "No.", format type and record link of each list row.
  QStringList Listed() const {
    QStringList rows;
    const forms::ListItemCollection& items = editor->ListViewFile_Format.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
      rows << items(i).Text() + " " + items(i).SubItems(1) + " " + items(i).SubItems(3);
    return rows;
  }

  // Sort_ID, format type and record link of each stored row of the layout.
  static QStringList Stored() {
    QStringList rows;
    const db::Recordset stored = DBConnection::CompanyConnection().OpenNative(
        "SELECT Sort_ID || ' ' || File_Format_Type || ' ' || Table_Field_Name || ' ' || Status FROM "
        "tblOnline_Banking_Field_Link WHERE File_Format = 'MAYBANK' AND Payment_Type = 'EPF' ORDER BY Sort_ID");
    for (const db::Recordset::Row& row : stored.Rows()) rows << row[0].toString();
    return rows;
  }

  void Select(int index) {
    forms::ListItem& row = editor->ListViewFile_Format.ListItems()(index);
    editor->ListViewFile_Format.SetSelectedItem(&row);
    editor->ListViewFile_Format.ItemClick(row);
  }

  void Esc() {
    int escape = 27;
    editor->ListViewFile_Format.KeyPress(escape);
  }

  frmOnline_Banking_File_Format* editor = nullptr;
};

TEST_F(OnlineBankingEditorTest, TheLayoutIsListedInOrderWithTheOfferedVocabularies) {
  EXPECT_EQ(Listed(), QStringList({"1 HEADER - STOP ", "2 DETAIL Employee No.", "3 DETAIL - STOP Employee Contribution",
                                   "4 FOOTER - STOP "}));
  EXPECT_EQ(editor->cboFormat_Type.ListCount(), 4);
  EXPECT_EQ(editor->cboFormat_Type.List(0), "HEADER - STOP");
  EXPECT_EQ(editor->cboDefault_Value.ListCount(), 2);
  EXPECT_EQ(editor->cboDefault_Value.List(1), "Parameter - Total Count");
}

// Add appends and renumbers; a selected row is updated in place; Esc goes
// back to adding.
TEST_F(OnlineBankingEditorTest, AddAppendsAndRenumbersUpdateChangesInPlace) {
  editor->cboFormat_Type.SetText("FOOTER - STOP");
  editor->cboRecord_Link.SetText("Employee Name");
  editor->txtLenght.SetText("007");
  editor->cmdAdd.Click();
  EXPECT_EQ(Listed().last(), "302 FOOTER - STOP Employee Name");
  EXPECT_EQ(Listed().first(), "101 HEADER - STOP ");
  EXPECT_EQ(editor->ListViewFile_Format.ListItems()(5).SubItems(5), "7");
  EXPECT_EQ(editor->cmdAdd.Caption(), "&Add");

  Select(2);
  EXPECT_EQ(editor->cmdAdd.Caption(), "&Update");
  EXPECT_EQ(editor->cboRecord_Link.Text(), "Employee No.");
  editor->cboRecord_Link.SetText("New IC No.");
  editor->cmdAdd.Click();
  EXPECT_EQ(Listed()[1], "201 DETAIL New IC No.");
  EXPECT_EQ(editor->cboRecord_Link.Text(), "");

  Select(3);
  Esc();
  EXPECT_EQ(editor->cmdAdd.Caption(), "&Add");
  EXPECT_EQ(editor->txtLenght.Text(), "0");
}

TEST_F(OnlineBankingEditorTest, RowsMoveWithinTheList) {
  Select(1);
  editor->cmdMove_Up.Click();
  Select(4);
  editor->cmdMove_Down.Click();
  EXPECT_EQ(MessageTexts(),
            QStringList({"Can not move item beyond ListView bounds", "Can not move item beyond ListView bounds"}));
  EXPECT_EQ(ui->Prompts(forms::PromptKind::MsgBox)[0].title, "ListView Items Move");

  Select(3);
  editor->cmdMove_Down.Click();
  EXPECT_EQ(Listed(), QStringList({"1 HEADER - STOP ", "2 DETAIL Employee No.", "4 FOOTER - STOP ",
                                   "3 DETAIL - STOP Employee Contribution"}));
  EXPECT_EQ(editor->ListViewFile_Format.SelectedItem()->Index(), 4);
  editor->cmdMove_Up.Click();
  editor->cmdMove_Up.Click();
  EXPECT_EQ(Listed(), QStringList({"1 HEADER - STOP ", "3 DETAIL - STOP Employee Contribution",
                                   "2 DETAIL Employee No.", "4 FOOTER - STOP "}));
}

// The row open for Update goes with Delete Row: the button offers Add again
// and its boxes are empty, so that no other row takes the deleted row's
// fields.
TEST_F(OnlineBankingEditorTest, DeletingTheRowOpenForUpdateLeavesNothingOpen) {
  Select(2);
  editor->cboRecord_Link.SetText("New IC No.");
  editor->cmdDelete_Row.Click();
  EXPECT_EQ(editor->cmdAdd.Caption(), "&Add");
  EXPECT_EQ(editor->cboRecord_Link.Text(), "");
  EXPECT_EQ(Listed(), QStringList({"1 HEADER - STOP ", "3 DETAIL - STOP Employee Contribution", "4 FOOTER - STOP "}));
}

// Move with no row chosen (after Delete Row the list may have none chosen)
// asks for one in plain words and leaves the list as it is.
TEST_F(OnlineBankingEditorTest, MoveWithNoRowChosenAsksForOne) {
  const QStringList before = Listed();
  editor->ListViewFile_Format.SetSelectedItem(nullptr);
  editor->cmdMove_Down.Click();
  editor->cmdMove_Up.Click();
  EXPECT_EQ(MessageTexts(), QStringList({"Choose the row to move first.", "Choose the row to move first."}));
  const auto prompts = ui->Prompts(forms::PromptKind::MsgBox);
  EXPECT_EQ(prompts[0].title, "ListView Items Move");
  EXPECT_EQ(prompts[0].style, forms::vbInformation);
  EXPECT_EQ(Listed(), before);
}

// Save replaces the layout by the list, renumbered, every row active: the
// row of no format type that the list did not show is gone, a blank row
// inserted is stored (and no longer listed) without losing the others, and
// apostrophes are stored as typed.
TEST_F(OnlineBankingEditorTest, SaveReplacesTheLayoutByTheList) {
  Select(2);
  editor->cboRecord_Link.SetText("Employee's No.");
  editor->cmdAdd.Click();
  Select(2);
  editor->cmdInsert_Row.Click();

  editor->cmdSave.Click();

  EXPECT_EQ(Stored(), QStringList({"101 HEADER - STOP  ACTIVE", "201   ACTIVE", "301 DETAIL Employee's No. ACTIVE",
                                   "302 DETAIL - STOP Employee Contribution ACTIVE", "401 FOOTER - STOP  ACTIVE"}));
  EXPECT_EQ(Listed(), QStringList({"101 HEADER - STOP ", "301 DETAIL Employee's No.",
                                   "302 DETAIL - STOP Employee Contribution", "401 FOOTER - STOP "}));
  EXPECT_EQ(MessageTexts(), QStringList{"Are you sure you want to save this record?"});
}

TEST_F(OnlineBankingEditorTest, CancelledSaveWritesNothing) {
  const QStringList before = Stored();
  Select(1);
  editor->cmdDelete_Row.Click();
  ui->Answer(forms::vbCancel);
  editor->cmdSave.Click();
  EXPECT_EQ(Stored(), before);
}

// The layout is written all or nothing: a row the database refuses leaves
// the stored layout as it was.
TEST_F(OnlineBankingEditorTest, ASaveThatFailsKeepsTheStoredLayout) {
  const QStringList before = Stored();
  Exec("CREATE TRIGGER refuse_bad_rows BEFORE INSERT ON tblOnline_Banking_Field_Link "
       "WHEN NEW.Field_Description = 'BAD' BEGIN SELECT RAISE(ABORT, 'row refused'); END");
  Select(1);
  editor->cmdDelete_Row.Click();
  editor->cboFormat_Type.SetText("FOOTER - STOP");
  editor->txtDescription.SetText("BAD");
  editor->cmdAdd.Click();

  editor->cmdSave.Click();

  EXPECT_EQ(Stored(), before);
  ASSERT_EQ(MessageTexts().size(), 2);
  EXPECT_TRUE(MessageTexts()[1].contains("row refused")) << MessageTexts()[1].toStdString();
}

// A group of a hundred rows keeps its hundredth row before the next group
// once saved and listed again.
TEST_F(OnlineBankingEditorTest, TheHundredthRowOfAGroupIsListedInItsGroup) {
  for (int i = 0; i < 98; ++i) {
    editor->cboFormat_Type.SetText("DETAIL");
    editor->cboRecord_Link.SetText(QString("Row %1").arg(i + 3));
    editor->cmdAdd.Click();
    Select(editor->ListViewFile_Format.ListItems().Count());
    editor->cmdMove_Up.Click();
    editor->cmdMove_Up.Click();
    Esc();
  }
  editor->cmdSave.Click();
  const QStringList listed = Listed();
  ASSERT_EQ(listed.size(), 102);
  EXPECT_EQ(listed[100], "2100 DETAIL - STOP Employee Contribution");
  EXPECT_EQ(listed[101], "3001 FOOTER - STOP ");
}

// A layout with no rows yet takes its first rows under its own names.
TEST_F(OnlineBankingEditorTest, ANewLayoutIsSavedUnderItsNames) {
  editor->DisplayRecord("MAYBANK", "ZAKAT");
  EXPECT_TRUE(Listed().isEmpty());
  editor->cboFormat_Type.SetText("HEADER - STOP");
  editor->cboDefault_Value.SetText("Parameter - Total Count");
  editor->cmdAdd.Click();
  editor->cmdSave.Click();
  EXPECT_EQ(DBConnection::CompanyConnection()
                .OpenNative("SELECT count(*) FROM tblOnline_Banking_Field_Link WHERE File_Format = 'MAYBANK' AND "
                            "Payment_Type = 'ZAKAT' AND Sort_ID = 101")
                .Fields(0)
                .toInt(),
            1);
}

}  // namespace

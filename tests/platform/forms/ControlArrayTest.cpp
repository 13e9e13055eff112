/*
 * Tests ControlArray. Element 0 is declared with the form, Load adds further elements, each
 * starting as a copy of element 0, and Unload removes them. Handlers registered once with On serve
 * every element and receive its index. frmFields uses a hidden template TextBox inside a frame.
 * LabelledBox shows a UserControl of two parts loaded the same way, laid out by its Resize.
 */
#include "FormsTestSupport.h"
#include "platform/forms/Controls.h"

namespace {

using namespace forms;

// The launcher's parameter fields: a hidden template element 0 inside a
// frame, from which the fields are loaded.
class frmFields : public Form {
 public:
  frmFields() : Form("frmFields") {
    FrameFields.Move(0, 0, 6000, 4000);
    TextField(0).Move(120, 240, 3450, 345);
    TextField(0).SetMaxLength(7);
    TextField(0).SetBackColor(vbWhite);
    TextField(0).SetTag("template");
    TextField(0).SetVisible(false);
    // The KeyPress handler sets KeyAscii to 0 for element 2, so that element's typed keys are
    // dropped.
    TextField.On(&TextBox::Change, [this](int Index) { changed.push_back(Index); });
    TextField.On(&TextBox::KeyPress, [this](int Index, int& KeyAscii) {
      if (Index == 2) KeyAscii = 0;
    });
  }
  Frame FrameFields{this, "FrameFields"};
  TextBox txtAfter{this, "txtAfter"};
  // Built on FrameFields, so loaded elements take the frame as their parent widget, as element 0
  // does.
  ControlArray<TextBox> TextField{FrameFields, "TextField"};
  std::vector<int> changed;
};

using FormsControlArrays = FormsTest;

TEST_F(FormsControlArrays, ALoadedElementStartsAsACopyOfElementZero) {
  frmFields& form = Forms::get<frmFields>();
  form.TextField(0).SetText("mm-yyyy");
  form.changed.clear();
  Load(form.TextField, 1);
  TextBox& field = form.TextField(1);
  EXPECT_EQ(field.Index(), 1);
  EXPECT_EQ(field.Name(), "TextField");
  EXPECT_EQ(field.Left(), 120);
  EXPECT_EQ(field.Width(), 3450);
  EXPECT_EQ(field.MaxLength(), 7);
  EXPECT_EQ(field.BackColor(), vbWhite);
  EXPECT_EQ(field.Tag(), "template");
  EXPECT_EQ(field.Text(), "mm-yyyy");
  EXPECT_FALSE(field.Visible());
  EXPECT_EQ(field.Widget()->parentWidget(), form.FrameFields.Widget()) << "in element 0's container";
  EXPECT_EQ(field.TabIndex(), static_cast<int>(form.Controls().size()) - 1) << "last in the tab order";
  // The copied text raises no Change, so changed stays empty after the clear.
  EXPECT_TRUE(form.changed.empty()) << "copying raises nothing at the new element's handlers";
}

TEST_F(FormsControlArrays, HandlersReceiveTheElementsIndex) {
  frmFields& form = Forms::get<frmFields>();
  ASSERT_TRUE(ShowActive(form));
  Load(form.TextField, 1);
  Load(form.TextField, 2);
  form.TextField(1).SetVisible(true);
  form.TextField(2).SetVisible(true);
  form.changed.clear();
  form.TextField(2).SetText("x");
  form.TextField(1).SetText("y");
  // Indexes arrive in the order the texts were set, not in element order.
  EXPECT_EQ(form.changed, (std::vector<int>{2, 1}));
  Type(form.TextField(2), "abc");
  EXPECT_EQ(form.TextField(2).Text(), "x") << "element 2's keys are swallowed";
  Type(form.TextField(1), "z");
  EXPECT_EQ(form.TextField(1).Text(), "yz");
}

TEST_F(FormsControlArrays, BoundsAndErrorsOfLoadAndUnload) {
  frmFields& form = Forms::get<frmFields>();
  Load(form.TextField, 1);
  // Loading 1 and 3 leaves a gap: Count is 3 (elements 0, 1 and 3), UBound is 3, and element 2
  // does not exist.
  Load(form.TextField, 3);
  EXPECT_EQ(form.TextField.Count(), 3);
  EXPECT_EQ(form.TextField.UBound(), 3);
  EXPECT_FALSE(form.TextField.Exists(2));
  struct Case {
    std::function<void()> step;
    int error;
  };
  const Case cases[] = {
      {[&] { Load(form.TextField, 1); }, errAlreadyLoaded},
      {[&] { form.TextField(2); }, errElementNotFound},
      {[&] { Unload(form.TextField, 0); }, errCannotUnloadDesigned},
      {[&] { Unload(form.TextField, 2); }, errElementNotFound},
  };
  for (const auto& c : cases) {
    try {
      c.step();
      ADD_FAILURE() << "no error " << c.error;
    } catch (const ControlError& error) {
      EXPECT_EQ(error.Number(), c.error);
    }
  }
  // The QPointer turns null once the widget is destroyed. With 3 gone, UBound falls back to 1.
  QPointer<QWidget> widget = form.TextField(3).Widget();
  Unload(form.TextField, 3);
  EXPECT_TRUE(widget.isNull());
  EXPECT_EQ(form.FindControl("TextField", 3), nullptr);
  EXPECT_EQ(form.TextField.UBound(), 1);
}

// A labelled entry box made of two controls, loaded as an array.
class LabelledBox : public UserControl {
 public:
  LabelledBox(Container container, const QString& name, int index) : UserControl(container, name, index) {
    // With the 3450 width set on element 0, Layout gives the label 3450 / 3 = 1150 and the entry
    // 3450 * 2 / 3 = 2300 from left 1150, as the loaded copy's test expects.
    Resize = [this] { Layout(); };
  }
  // Copies the shared properties through CopyCommonFrom, then the inner label's caption. The test
  // below expects a loaded element to show element 0's "Pay Period".
  void CopyFrom(const LabelledBox& source) {
    CopyCommonFrom(source);
    Caption.SetCaption(source.Caption.Caption());
  }
  // Built on *this, so both parts are children of this control's widget.
  Label Caption{*this, "Label"};
  TextBox Entry{*this, "TextBox"};

 private:
  void Layout() {
    Caption.Move(0, 0, Width() / 3, Height());
    Entry.Move(Width() / 3, 0, Width() * 2 / 3, Height());
  }
};

class frmUserFields : public Form {
 public:
  frmUserFields() : Form("frmUserFields") {
    Field(0).Move(0, 0, 3450, 345);
    Field(0).Caption.SetCaption("Pay Period");
  }
  ControlArray<LabelledBox> Field{this, "Field"};
};

TEST_F(FormsControlArrays, UserControlsHoldTheirPartsAndLoadAsCopies) {
  frmUserFields& form = Forms::get<frmUserFields>();
  Load(form.Field, 1);
  LabelledBox& field = form.Field(1);
  EXPECT_EQ(field.Caption.Caption(), "Pay Period");
  EXPECT_EQ(field.Entry.Widget()->parentWidget(), field.Widget());
  EXPECT_EQ(field.Entry.Left(), 1150) << "laid out by its Resize";
  EXPECT_EQ(field.Entry.Width(), 2300);
  field.Entry.SetText("05-2024");
  // Setting the copy's entry text leaves element 0's entry empty.
  EXPECT_EQ(form.Field(0).Entry.Text(), "");
}

}  // namespace

// Builds the launcher's parameter screen from the screen table: the caption,
// the window's size, one loaded field element per text or drop-down
// definition and the place of the button frame.
#include <algorithm>

#include "foundation/Lookup.h"
#include "platform/db/SqlText.h"
#include "foundation/SystemGlobals.h"
#include "launcher/GenericReport.h"
#include "launcher/ParameterScreenBuild.h"
#include "launcher/ParameterScreenRequest.h"
#include "launcher/frmReport.h"

namespace GenericReport {
namespace {

bool buildingScreen = false;

// Clears the flag however the build ends.
class BuildingScreen {
 public:
  BuildingScreen() { buildingScreen = true; }
  ~BuildingScreen() { buildingScreen = false; }
  BuildingScreen(const BuildingScreen&) = delete;
  BuildingScreen& operator=(const BuildingScreen&) = delete;
};

constexpr int kFieldHeight = 380;
constexpr int kDropListHeight = 2000;

void SetCaptionWithCompany(const QString& reportName, frmReport& screen) {
  const QString companyName = SystemFunction::LookupValue("Company_Name", "SA_Company_Profile",
                                                          "Company_ID = '" + db::SqlText(SystemFunction::CompanyId) + "'");
  screen.SetCaption(reportName);
  screen.SetCaption(screen.Caption() + " (" + companyName + ")");
}

void LoadTextField(frmReport& screen, int element) {
  screen.TextField.Load(element);
  Report::TextBox& field = screen.TextField(element);
  const ScreenFieldRecord& definition = ScreenField;
  field.SetVisible(true);
  field.SetWidth(definition.Width);
  field.SetLeft(definition.Left);
  field.SetTop(definition.Top);
  field.SetTextBoxHeight(kFieldHeight);
  field.SetLabelName(definition.LabelName);
  field.SetLabelHeight(definition.LabelHeight);
  field.SetLabelWidth(definition.LabelWidth);
  field.SetLabelAligment(definition.LabelAligment);
  field.SetMaxLength(definition.MaxLength);
  field.SetText(definition.Text);
  field.SetMandatory(definition.Mandatory);
  field.SetSearch(definition.Search);
  if (field.Search()) field.SetSearchIdLink(definition.SearchIdLink);
  field.SetFieldTag(definition.FieldTag);
  field.SetEnabled(definition.Enabled);
  field.SetFormat(definition.Format);
}

void LoadComboField(frmReport& screen, int element) {
  screen.ComboBoxField.Load(element);
  Report::ComboBox& field = screen.ComboBoxField(element);
  const ScreenFieldRecord& definition = ScreenField;
  field.SetVisible(true);
  field.SetWidth(definition.Width);
  field.SetLeft(definition.Left);
  field.SetTop(definition.Top);
  field.SetHeight(kFieldHeight);
  field.SetLabelName(definition.LabelName);
  field.SetLabelHeight(definition.LabelHeight);
  field.SetLabelWidth(definition.LabelWidth);
  field.SetLabelAligment(definition.LabelAligment);
  field.SetMaxLength(definition.MaxLength);
  field.SetText(definition.Text);
  field.SetMandatory(definition.Mandatory);
  field.SetColumnWidths(definition.ColumnWidths);
  field.SetListWidth(QString::number(definition.ListWidth));
  field.SetLimitToList(definition.LimitToList);
  field.SetSQL(definition.SQL);
  field.SetSystemDB(definition.SystemDB);
  field.SetFieldTag(definition.FieldTag);
  field.SetEnabled(definition.Enabled);
  field.SetFormat(definition.Format);
  field.SetDropListHeight(kDropListHeight);
  field.SetColumnCount(definition.ColumnCount);
}

// The button frame takes the size of its buttons, wherever they stand, rather
// than its design size, which runs past the smaller screens' edges; a frame
// that still passes an edge moves in. The window keeps the screen's size.
void KeepButtonFrameInside(frmReport& screen) {
  double right = 0;
  double bottom = 0;
  for (const forms::CommandButton* button : {&screen.cmdViewReport, &screen.cmdClose, &screen.cmdOther}) {
    right = std::max(right, button->Left() + button->Width());
    bottom = std::max(bottom, button->Top() + button->Height());
  }
  forms::Frame& frame = screen.FrameButton;
  frame.SetWidth(right);
  frame.SetHeight(bottom);
  frame.SetLeft(std::max(0.0, std::min(frame.Left(), screen.ScaleWidth() - right)));
  frame.SetTop(std::max(0.0, std::min(frame.Top(), screen.ScaleHeight() - bottom)));
}

}  // namespace

bool IsBuildingScreen() { return buildingScreen; }

void LoadReportScreen(const QString& reportName, const QString& section, bool setCaption, frmReport& screen) {
  WireParameterFieldHandlers(screen);
  const BuildingScreen building;
  // The user and the day are read once for the whole build.
  const RequestContext context = ReadRequestContext();
  // The screen is built once per run: a name without an entry finds the
  // header of a run's start.
  ScreenFieldCount = 0;
  ScreenHeight = 0;
  ScreenWidth = 0;
  AnswerScreenRequest(section, 0, context);
  if (setCaption) {
    SetCaptionWithCompany(reportName, screen);
    screen.SetHeight(ScreenHeight);
    screen.SetWidth(ScreenWidth);
  }
  int textElements = 0;
  int comboElements = 0;
  for (std::int16_t index = 1; index <= ScreenFieldCount; ++index) {
    ScreenFieldType.clear();
    AnswerScreenRequest(section, index, context);
    if (ScreenFieldType == "Text") {
      LoadTextField(screen, ++textElements);
    } else if (ScreenFieldType == "Combo") {
      LoadComboField(screen, ++comboElements);
    } else if (ScreenFieldType == "Button") {
      screen.FrameButton.SetTop(ScreenField.Top);
      screen.FrameButton.SetLeft(ScreenField.Left);
    }
    screen.chkEmployee_Resign.ZOrder(1);
  }
  KeepButtonFrameInside(screen);
}

}  // namespace GenericReport

#include "FMain.h"

#include "Application.h"
#include "Dialogs.h"
#include "UResourceStrings.h"

namespace {

// A hint stays up for as long as the pointer rests on its control. Set before the
// program's main sequence runs, as part of loading this unit.
const bool HintHidePauseSet = [] {
  Application().HintHidePause = 2000000;
  return true;
}();

bool IsClickArea(const TButtonInfo& Entry) {
  return Entry.Caption == ClickAreaCaption;
}

}  // namespace

TFormLayout TFormMain::Layout() {
  TFormLayout Layout;
  Layout.Caption = "Installation";
  Layout.ClientWidth = 535;
  Layout.ClientHeight = 336;
  Layout.BorderStyle = bsDialog;
  Layout.FontName = "MS Sans Serif";
  Layout.FontHeight = 20;
  return Layout;
}

TFormMain::TFormMain(TPlatform& Platform) : TCenterForm(Layout()), Platform(Platform) {
  Image1 = Form->CreateImage();
  Image1->SetName("Image1");
  Image1->SetBounds(0, 0, Layout().ClientWidth, Layout().ClientHeight);
  FormCreate();
}

// Buttons first, then click areas, then the description; the window goes last.
TFormMain::~TFormMain() {
  ButtonControls.clear();
  ImageControls.clear();
  FormInfo.reset();
}

void TFormMain::FormCreate() {
  FormInfo = std::make_unique<TMainFormInfo>();
  if (FormInfo->LoadInfo(MenuDescriptionFileName) != 0) {
    ShowMessage(rsLoadSystemInfoFail);
    Application().Terminate();
    Form->Close();
    return;
  }
  Form->SetCaption(FormInfo->Caption);
  if (!LoadBackground()) return;
  for (std::size_t Index = 0; Index < FormInfo->Entries.size(); ++Index)
    CreateControl(*FormInfo->Entries[Index], static_cast<int>(Index));
}

// A picture that cannot be loaded goes to the error report and leaves the window
// without picture and controls.
bool TFormMain::LoadBackground() {
  TBitmap Picture;
  std::string ErrorMessage;
  const auto Path = Platform.JoinToDrive(FormInfo->BackGroundPic);
  if (!LoadPicture(Path, Layout().ClientWidth, Layout().ClientHeight, Picture, ErrorMessage)) {
    ShowErrorReport(ErrorMessage);
    return false;
  }
  Image1->SetPicture(Picture);
  return true;
}

void TFormMain::CreateControl(TButtonInfo& Entry, int Index) {
  if (IsClickArea(Entry))
    ImageControls.push_back(CreateClickArea(Entry, Index));
  else
    ButtonControls.push_back(CreatePushButton(Entry, Index));
}

std::unique_ptr<TButton> TFormMain::CreatePushButton(TButtonInfo& Entry, int Index) {
  auto Button = Form->CreateButton();
  Button->SetCaption(Entry.Caption);
  Button->SetBounds(Entry.Left, Entry.Top, Entry.Width, Entry.Height);
  Button->SetOnClick([this](TControl& Sender) { ButtonClick(Sender); });
  Button->SetName("Button" + std::to_string(Index));
  Entry.ControlName = Button->Name();
  Button->SetHint(HintFor(Entry));
  return Button;
}

std::unique_ptr<TImage> TFormMain::CreateClickArea(TButtonInfo& Entry, int Index) {
  auto Area = Form->CreateImage();
  Area->SetCursor(crHandPoint);
  Area->SetBounds(Entry.Left, Entry.Top, Entry.Width, Entry.Height);
  Area->SetOnClick([this](TControl& Sender) { ImageClick(Sender); });
  Area->SetName("Image" + std::to_string(Index));
  Entry.ControlName = Area->Name();
  Area->SetHint(HintFor(Entry));
  return Area;
}

// Only entries that name a single program or document show it.
std::string TFormMain::HintFor(const TButtonInfo& Entry) {
  if (Entry.ButtonType != btRunProgram && Entry.ButtonType != btOpenDocument) return "";
  return Platform.JoinToDrive(Entry.Target);
}

void TFormMain::ButtonClick(TControl& /*Sender*/) {}

void TFormMain::ImageClick(TControl& /*Sender*/) {}

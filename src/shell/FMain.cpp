#include "FMain.h"

#include <algorithm>
#include <utility>

#include "Application.h"
#include "Dialogs.h"
#include "DisplayScale.h"
#include "FSelectPlatform.h"
#include "ShellResult.h"
#include "UDescriptionRules.h"
#include "UResourceStrings.h"

namespace {

// What a handler reports when it is given a control of the wrong kind.
const char* const InvalidCastText = "Invalid class typecast";

// A shell result greater than 32 means the program was started.
bool Started(int32_t ShellResult) {
  return ShellResult > ShellLastError;
}

}  // namespace

TFormLayout TFormMain::Layout(double Scale) {
  TFormLayout Layout;
  Layout.Scale = Scale;
  Layout.Caption = "Installation";
  Layout.ClientWidth = ClientWidth;
  Layout.ClientHeight = ClientHeight;
  Layout.BorderStyle = bsDialog;
  Layout.FontName = "MS Sans Serif";
  Layout.FontHeight = 20;
  return Layout;
}

TFormMain::TFormMain(TPlatform& Platform) : TCenterForm(Layout()), Platform(Platform) {
  CreateBackground();
  FormCreate();
}

TFormMain::TFormMain(TPlatform& Platform, std::unique_ptr<TMainFormInfo> Loaded,
                     TFormMainOptions Options)
    : TCenterForm(Layout(Options.Scale)),
      Platform(Platform),
      Messages(std::move(Options.Messages)) {
  CreateBackground();
  FormInfo = std::move(Loaded);
  ChosenTexts = &LauncherTexts(FormInfo->Language);
  BuildMenu();
}

int32_t TFormMain::LoadDescription(TPlatform& Platform, TMainFormInfo& Info) {
  TDescriptionSource Source = Platform.Description();
  if (!Source.File.empty()) return Info.LoadInfo(Source.File);
  return Info.LoadStored(std::move(Source.Stored), Source.Language);
}

void TFormMain::CreateBackground() {
  Image1 = Form->CreateImage();
  Image1->SetName("Image1");
  Image1->SetBounds(0, 0, Layout().ClientWidth, Layout().ClientHeight);
}

// Buttons first, then click areas, then the description; the window goes last.
TFormMain::~TFormMain() {
  ButtonControls.clear();
  ImageControls.clear();
  FormInfo.reset();
}

void TFormMain::FormCreate() {
  FormInfo = std::make_unique<TMainFormInfo>();
  const int32_t Result = LoadDescription(Platform, *FormInfo);
  ChosenTexts = &LauncherTexts(FormInfo->Language);
  if (Result != 0) {
    Tell(mkMessage, Texts().LoadSystemInfoFail);
    Application().Terminate();
    Form->Close();
    return;
  }
  BuildMenu();
}

void TFormMain::BuildMenu() {
  Form->SetCaption(FormInfo->Menu.Caption);
  if (!LoadBackground()) return;
  TButtonPictureLoader Pictures(
      [this](const std::string& Path) { return Platform.JoinToDrive(Path); });
  ButtonPictures = &Pictures;
  for (std::size_t Index = 0; Index < FormInfo->Menu.Entries.size(); ++Index)
    CreateControl(FormInfo->Menu.Entries[Index], static_cast<int>(Index));
  ButtonPictures = nullptr;
  MenuBuilt = true;
  // Buttons whose pictures failed are plain ones; the report names each picture once.
  if (!Pictures.Failures().empty()) Tell(mkErrorReport, Pictures.Failures());
}

// A picture that cannot be loaded goes to the error report and leaves the window
// without picture and controls.
bool TFormMain::LoadBackground() {
  TBitmap Picture;
  std::string ErrorMessage;
  const auto Path = Platform.JoinToDrive(FormInfo->Menu.BackGroundPic);
  // Decoded for the size it is shown at, in pixels: a large JPEG at the reduced scale
  // that size needs.
  const double Scale = Form->Scale();
  if (!LoadPicture(Path, ScaledLength(Scale, Layout().ClientWidth),
                   ScaledLength(Scale, Layout().ClientHeight), Picture, ErrorMessage)) {
    Tell(mkErrorReport, ErrorMessage);
    return false;
  }
  Image1->SetPicture(std::move(Picture));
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
  Button->SetAccessibleName(Entry.Style.Hint);
  ApplyStyle(*Button, Entry);
  return Button;
}

void TFormMain::ApplyStyle(TButton& Button, const TButtonInfo& Entry) {
  Button.SetTextStyle(Entry.Style.TextColor, Entry.Style.FontSize);
  const double Scale = Form->Scale();
  TButtonPictures Pictures;
  if (ButtonPictures && ButtonPictures->Load(Entry.Style, ScaledLength(Scale, Entry.Width),
                                             ScaledLength(Scale, Entry.Height), Pictures))
    Button.SetPictures(std::move(Pictures));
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

// The author's hint where there is one; otherwise only entries that name a single
// program or document show it.
std::string TFormMain::HintFor(const TButtonInfo& Entry) {
  if (!Entry.Style.Hint.empty()) return Entry.Style.Hint;
  if (Entry.ButtonType != btRunProgram && Entry.ButtonType != btOpenDocument) return "";
  return Platform.JoinToDrive(Entry.Target);
}

// A handler of the wrong kind of control is a fault in the program, not in the menu:
// it goes to the error report and nothing else happens.
void TFormMain::ButtonClick(TControl& Sender) {
  if (!dynamic_cast<TButton*>(&Sender)) {
    Tell(mkErrorReport, InvalidCastText);
    return;
  }
  PerformActionOf(Sender);
}

void TFormMain::ImageClick(TControl& Sender) {
  if (!dynamic_cast<TImage*>(&Sender)) {
    Tell(mkErrorReport, InvalidCastText);
    return;
  }
  PerformActionOf(Sender);
}

// The action of the first entry that names the control, its name compared exactly.
void TFormMain::PerformActionOf(const TControl& Control) {
  const auto& Entries = FormInfo->Menu.Entries;
  const auto Found = std::find_if(Entries.begin(), Entries.end(), [&](const auto& Entry) {
    return Entry.ControlName == Control.Name();
  });
  if (Found == Entries.end()) {
    Tell(mkMessage, Texts().InvalidButtonType);
    return;
  }
  const TButtonInfo& Entry = *Found;
  switch (Entry.ButtonType) {
    case btExit:
      Form->Close();
      break;
    case btRunByPlatform:
      ExecuteByPlatform(Platform.JoinToDrive(Entry.Target), Platform.JoinToDrive(Entry.TargetNT));
      break;
    case btRunProgram:
      ExecuteProgram(Platform.JoinToDrive(Entry.Target));
      break;
    case btOpenDocument:
      OpenDocument(Platform.JoinToDrive(Entry.Target));
      break;
    default:
      Tell(mkMessage, Texts().InvalidButtonType);
  }
}

void TFormMain::ExecuteProgram(const std::string& FileName) {
  if (!Started(Platform.ExecuteProgram(FileName, scShow)))
    Tell(mkMessage, MessageWithPath(Texts().CanNotExecuteProgram, FileName));
}

// A family of Windows means nothing to a Linux user: where one program of the two is
// this system's own, it is the one meant.
std::optional<std::string> TFormMain::ProgramWithoutAsking(const std::string& FileName,
                                                           const std::string& FileNameNT) {
  uint32_t PlatformId = 0;
  if (Platform.GetPlatformId(PlatformId))
    return PlatformId == PlatformIdWin32NT ? FileNameNT : FileName;
  const bool Native = Platform.IsNativeProgram(FileName);
  if (Native != Platform.IsNativeProgram(FileNameNT)) return Native ? FileName : FileNameNT;
  return std::nullopt;
}

void TFormMain::ExecuteByPlatform(const std::string& FileName, const std::string& FileNameNT) {
  if (const std::optional<std::string> Program = ProgramWithoutAsking(FileName, FileNameNT))
    return ExecuteProgram(*Program);
  uint32_t PlatformId = 0;
  if (!AskPlatformId(PlatformId)) return;
  ExecuteProgram(PlatformId == PlatformIdWin32NT ? FileNameNT : FileName);
}

// The user's answer when the system cannot tell its family. False when the user
// cancels the question.
bool TFormMain::AskPlatformId(uint32_t& PlatformId) {
  TFormSelectPlatform Dialog(Texts());
  if (Dialog.Window().ShowModal() != mrOk) return false;
  PlatformId = static_cast<uint32_t>(Dialog.SelectedPlatform);
  return true;
}

// The document reaches its program as one argument, blanks and all, so that a path
// with blanks opens the document rather than several files named by its words.
void TFormMain::OpenDocument(const std::string& FileName) {
  std::string Program;
  if (!Started(Platform.FindAssociatedProgram(FileName, Program))) {
    Tell(mkMessage, MessageWithPath(Texts().NoProgramAssociate, FileName));
    return;
  }
  if (!Started(Platform.ExecuteWith(Program, FileName, scShowMaximized)))
    Tell(mkMessage, MessageWithPath(Texts().CanNotOpenFile, FileName));
}

// The launcher shows each message; a tool may take them instead.
void TFormMain::Tell(TMessageKind Kind, const std::string& Text) {
  if (Messages)
    Messages({Kind, Application().Title, Text});
  else if (Kind == mkMessage)
    ShowMessage(Text);
  else
    ShowErrorReport(Text);
}

// The menu window: built from the menu description, one control per entry.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ButtonPictures.h"
#include "Dialogs.h"
#include "Platform.h"
#include "UCenterForm.h"
#include "UMainFormInfo.h"
#include "UResourceStrings.h"

// How a tool shows the menu window where the launcher's way will not do.
struct TFormMainOptions {
  double Scale = 0;           // pixels to a unit, whatever the display (0: the display's)
  TMessageAnswerer Messages;  // takes the window's messages instead of showing them
};

class TFormMain : public TCenterForm {
 public:
  // Builds the window from its stored layout and runs FormCreate. Platform gives the
  // description, tells where the launcher's files are and starts what the entries name;
  // it must outlive the form.
  explicit TFormMain(TPlatform& Platform);
  // The window over a description loaded already (LoadDescription gave ecOk), for a
  // tool: a menu that does not load would end the whole program.
  TFormMain(TPlatform& Platform, std::unique_ptr<TMainFormInfo> Loaded,
            TFormMainOptions Options = {});

  // Loads the description that Platform gives into Info, as the window does: ecOk or
  // the loader's result code.
  static int32_t LoadDescription(TPlatform& Platform, TMainFormInfo& Info);
  ~TFormMain() override;

  // The stored layout of the menu window, at Scale (0: the display's).
  static TFormLayout Layout(double Scale = 0);

  std::unique_ptr<TImage> Image1;  // the background picture
  std::unique_ptr<TMainFormInfo> FormInfo;
  // In entry order; empty when FormCreate stopped before building controls. A click
  // area is a picture control without a picture, so the click areas are the window's
  // Image controls (Image1, Image2, ...) and ImageControls holds them.
  std::vector<std::unique_ptr<TButton>> ButtonControls;
  std::vector<std::unique_ptr<TImage>> ImageControls;

  // Whether the window shows the menu: its description loaded and its picture too. A
  // window without it shows nothing but the report of why.
  bool ShowsMenu() const { return MenuBuilt; }

  // The launcher's own texts in the language of the description that the platform
  // chose (English for install.ini and for a language without texts of its own).
  const TLauncherTexts& Texts() const { return *ChosenTexts; }

  // OnClick of the push buttons and of the click areas: perform the action of the
  // entry whose control was clicked.
  void ButtonClick(TControl& Sender);
  void ImageClick(TControl& Sender);

  // The actions. Each tells the user of its failure and ends there. Of two programs
  // for the two families of Windows, where the system tells no family and exactly one
  // of them is a program of this system (a Linux program), that one runs; otherwise
  // the user is asked. A preview of the menu may say instead what the choice between
  // two programs would do.
  void ExecuteProgram(const std::string& FileName);
  virtual void ExecuteByPlatform(const std::string& FileName, const std::string& FileNameNT);
  void OpenDocument(const std::string& FileName);
  // The program of the two that runs without asking the user: the one of the family
  // the system tells, or the one program of this system; none when the user is asked.
  std::optional<std::string> ProgramWithoutAsking(const std::string& FileName,
                                                  const std::string& FileNameNT);

 private:
  TPlatform& Platform;
  TMessageAnswerer Messages;
  const TLauncherTexts* ChosenTexts = &EnglishTexts;
  bool MenuBuilt = false;
  TButtonPictureLoader* ButtonPictures = nullptr;  // while BuildMenu makes the controls

  void FormCreate();
  void CreateBackground();
  void BuildMenu();
  bool LoadBackground();
  void CreateControl(TButtonInfo& Entry, int Index);
  std::unique_ptr<TButton> CreatePushButton(TButtonInfo& Entry, int Index);
  void ApplyStyle(TButton& Button, const TButtonInfo& Entry);
  std::unique_ptr<TImage> CreateClickArea(TButtonInfo& Entry, int Index);
  std::string HintFor(const TButtonInfo& Entry);
  void PerformActionOf(const TControl& Control);
  bool AskPlatformId(uint32_t& PlatformId);
  void Tell(TMessageKind Kind, const std::string& Text);
};

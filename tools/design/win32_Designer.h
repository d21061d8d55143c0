// The designer's window on Windows: menu bar, toolbar, the canvas, the properties
// panel, the findings and a status line, over one open session, at the pixel density
// of the screen it is on.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "UAlignment.h"
#include "UDesignSession.h"
#include "UMenuPictures.h"
#include "UToolIcons.h"
#include "win32_DesignCanvas.h"
#include "win32_DesignProperties.h"
#include "win32_Windows.h"

class TWin32Designer {
 public:
  explicit TWin32Designer(TDesignSession& Session);
  ~TWin32Designer();
  TWin32Designer(const TWin32Designer&) = delete;
  TWin32Designer& operator=(const TWin32Designer&) = delete;

  // Shows the window and handles messages until the author quits. False when the
  // window could not be made.
  bool Run();
  // Makes and shows the window without handling its messages, for a benchmark that
  // drives the canvas itself.
  bool Show();
  TWin32DesignCanvas& DesignCanvas() { return *Canvas; }

 private:
  struct TTool {
    TToolIcon Icon;
    int Command;
    const char* Tip;
    HWND Button = nullptr;
  };

  TDesignSession& Session;
  HWND Window = nullptr;
  HMENU MenuBar = nullptr;
  HMENU EditMenu = nullptr;
  HMENU RecentMenu = nullptr;
  HMENU ViewMenu = nullptr;
  HACCEL Shortcuts = nullptr;        // every shortcut
  HACCEL TypingShortcuts = nullptr;  // those that a text field does not use itself
  HWND ToolTips = nullptr;
  std::vector<TTool> Tools;
  HWND LanguageBox = nullptr;
  std::vector<std::string> LanguageTags;  // the box's items' languages, in their order
  std::unique_ptr<TWin32DesignCanvas> Canvas;
  std::unique_ptr<TWin32DesignProperties> Properties;
  HWND FindingsList = nullptr;
  HWND Status = nullptr;
  HFONT Font = nullptr;
  double Scale = 1;
  SIZE LaidOut = {};  // the client size and scale of the last layout
  double LaidOutScale = 0;
  TDesignDocument Drawn;             // the document the canvas's picture shows
  TPictureState Preview = psNormal;  // the state picture buttons are drawn in
  bool EverDrawn = false;
  std::vector<TLintFinding> Findings;
  std::string PointerText, BuildNote, SavedNote;
  TBarePicture Bare;
  std::vector<std::string> Recent;  // the folders opened last, newest first

  static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam);
  bool Create();
  void BuildMenuBar();
  void BuildShortcuts();
  void BuildToolbar();
  void SetScale(double NewScale);
  void SizeToContent();
  void Layout();
  void DrawTool(const DRAWITEMSTRUCT& Item);
  void AimWheel(MSG& Message) const;
  bool TranslateKeys(MSG& Message);
  void Command(int Id);

  void Edited();
  void Rebuild();
  void SetPreview(TPictureState State);
  void FindAndLoadBackground();
  void ShowFindings();
  void FindingChosen();
  void ShowStatus();
  void NameUndoAndRedo();
  void ShowWhatCanBeDone();
  void AddToolTip(HWND Control, const std::string& Tip);
  void SetToolTip(HWND Button, const std::string& Tip);

  void NewMenu();
  void OpenFolder();
  void OpenRecent(std::size_t Index);
  void OpenIn(const std::string& Folder);
  void Save();
  void SaveAs();
  bool SaveIfWanted();
  void Try();
  void ShowLanguages();
  void LanguagePicked();
  void ChooseLanguage(const std::string& Tag);
  void AddLanguage();
  void Quit();
  void Remember();
  void ShowRecent();
};

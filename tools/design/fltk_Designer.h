// The designer's window: menu bar, the canvas, the properties panel, the findings and a
// status line, over one open session.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Scroll.H>

#include <string>
#include <vector>

#include "UDesignSession.h"
#include "fltk_DesignCanvas.h"
#include "fltk_DesignLook.h"
#include "fltk_DesignProperties.h"
#include "fltk_LanguageChooser.h"

class TFormDesigner : public Fl_Double_Window {
 public:
  // Laid out at Scale, the display's: the chrome, and the menu as users see it there.
  TFormDesigner(TDesignSession& Session, const TChromeScale& Scale);
  ~TFormDesigner() override;

  // Shows the window and handles events until the author quits.
  void Run();

  int handle(int Event) override;

  // The actions of the menu bar and the buttons.
  void NewMenu();
  void OpenFolder();
  void OpenRecent(std::size_t Index);
  void Save();
  void SaveAs();
  void Try();
  void Quit();
  void Undo();
  void Redo();
  void Duplicate();
  void DeleteSelection();
  void SelectAll();
  void AddPushButton();
  void AddClickArea();
  void Arrange(TArrangement Arrangement);
  // Zoom 1 shows the menu as the launcher does on this display, 2 twice as large; 0 fits.
  void SetZoom(double Zoom);
  // Draws the picture buttons in State on the canvas; editing is the same in each.
  void SetPreview(TPictureState State);
  void FindingChosen();
  void ChooseLanguage(const std::string& Tag);
  void AddLanguage();

 private:
  TDesignSession& Session;
  TChromeScale Scale;
  Fl_Menu_Bar* MenuBar;
  TToolButton* UndoButton = nullptr;
  TToolButton* RedoButton = nullptr;
  std::string UndoTip, RedoTip;
  std::vector<TToolButton*> ArrangeButtons;
  TLanguageChooser* Languages = nullptr;
  std::string UndoLabel, RedoLabel;
  std::string SavedNote;  // what the last save wrote
  Fl_Scroll* CanvasArea;
  TDesignCanvas* Canvas;
  TDesignProperties* Properties;
  Fl_Hold_Browser* FindingsList;
  Fl_Box* Status;
  std::string StatusText;
  std::string TitleText;
  double ZoomChosen = 1;
  TDesignDocument Drawn;  // the document the canvas's picture shows
  bool EverDrawn = false;
  TPictureState Preview = psNormal;
  std::vector<TLintFinding> Findings;
  std::string PointerText;
  std::string BuildNote;
  TBarePicture Bare;
  std::vector<std::string> Recent;  // the folders opened last, newest first
  std::vector<std::string> RecentLabels;

  void BuildMenuBar();
  void OpenIn(const std::string& Folder);
  void Remember();
  void LanguageShown();
  void ShowRecent();
  int BuildToolbar(int Top);
  void FitToScreen();
  void ShowWhatCanBeDone();
  void NameUndoAndRedo();
  void Edited();
  void Rebuild();
  static void AfterFrame(void* Designer);
  void FindAndLoadBackground();
  void ShowFindings();
  void ShowStatus();
  bool SaveIfWanted();
  static void CloseBox(Fl_Widget* Window, void*);
};

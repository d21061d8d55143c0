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

#include "FDesignCanvas.h"
#include "FDesignProperties.h"
#include "UDesignSession.h"

// The menu's background picture alone, as last loaded.
struct TBarePicture {
  bool Loaded = false;
  std::string Path;
  TBitmap Picture;
};

class TFormDesigner : public Fl_Double_Window {
 public:
  explicit TFormDesigner(TDesignSession& Session);
  ~TFormDesigner() override;

  // Shows the window and handles events until the author quits.
  void Run();

  int handle(int Event) override;

  // The actions of the menu bar and the buttons.
  void Save();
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
  void SetZoom(double Scale);  // 0: fit
  void FindingChosen();

 private:
  TDesignSession& Session;
  Fl_Menu_Bar* MenuBar;
  int UndoItem = 0, RedoItem = 0;  // the Edit menu's items, named for their steps
  std::string UndoLabel, RedoLabel;
  std::string SavedNote;  // what the last save wrote
  Fl_Scroll* CanvasArea;
  TDesignCanvas* Canvas;
  TDesignProperties* Properties;
  Fl_Hold_Browser* FindingsList;
  Fl_Box* Status;
  std::string StatusText;
  std::string TitleText;
  double ZoomChosen = 1;  // 0: fit
  TDesignDocument Drawn;  // the document the canvas's picture shows
  bool EverDrawn = false;
  std::vector<TDesignFinding> Findings;
  std::string PointerText;
  std::string BuildNote;
  TBarePicture Bare;

  void BuildMenuBar();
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

// A small menu to edit, and ways to state entries' places briefly.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UDesignModel.h"

// Makes a run-program entry with the given rectangle and caption, aimed at \setup.exe; no look
// values are set here.
inline TButtonInfo MakeEntry(int Left, int Top, int Width, int Height,
                             const std::string& Caption = "Go") {
  TButtonInfo Entry;
  Entry.ButtonType = btRunProgram;
  Entry.Left = Left;
  Entry.Top = Top;
  Entry.Width = Width;
  Entry.Height = Height;
  Entry.Caption = Caption;
  Entry.Target = "\\setup.exe";
  return Entry;
}

// The entries' rectangles in order, so a whole layout is checked in one comparison.
inline std::vector<TDesignRect> RectsOf(const TDesignDocument& Document) {
  std::vector<TDesignRect> Rects;
  for (const TButtonInfo& Entry : Document.Entries) Rects.push_back(EntryRect(Entry));
  return Rects;
}

inline std::vector<std::string> CaptionsOf(const TDesignDocument& Document) {
  std::vector<std::string> Captions;
  for (const TButtonInfo& Entry : Document.Entries) Captions.push_back(Entry.Caption);
  return Captions;
}

// Lets gtest print a rectangle as "21,21 100x30" when a comparison fails.
inline std::ostream& operator<<(std::ostream& Stream, const TDesignRect& Rect) {
  return Stream << Rect.Left << "," << Rect.Top << " " << Rect.Width << "x" << Rect.Height;
}

// Three push buttons off the grid and a click area, as a menu's author placed them.
class TDesignFixture : public testing::Test {
 protected:
  // The menu "Setup" over "\back.jpg" that each fixture model is built from.
  static TDesignDocument ThreeButtonsAndAnArea() {
    TDesignDocument Document;
    Document.Caption = "Setup";
    Document.BackGroundPic = "\\back.jpg";
    Document.Entries = {MakeEntry(21, 21, 100, 30, "A"), MakeEntry(21, 101, 100, 30, "B"),
                        MakeEntry(301, 201, 100, 30, "C"), MakeEntry(301, 21, 150, 90, "@@@")};
    return Document;
  }
  // Built anew for each test, with nothing selected and an empty history.
  TDesignModel Model{ThreeButtonsAndAnArea()};
};

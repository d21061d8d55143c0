// The designer's properties panel: the menu's caption and picture, and the fields of
// the one selected control. A value is applied when Enter is pressed or the field is
// left; a bad one gets a message and the field shows the last good value again.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Int_Input.H>

#include <functional>
#include <string>

#include "UDesignSession.h"

class TDesignProperties : public Fl_Group {
 public:
  TDesignProperties(int X, int Y, int W, int H, TDesignSession& Session);

  // Shows the model's selection (or the menu, with none selected) in the fields.
  void Refresh();
  // Told after an edit was made through the panel.
  std::function<void()> OnEdited;

 private:
  TDesignSession& Session;
  Fl_Input* MenuCaption;
  Fl_Input* Picture;
  Fl_Button* ChoosePicture;
  Fl_Group* EntryFields;
  Fl_Choice* Kind;
  Fl_Check_Button* ClickArea;
  Fl_Input* Caption;
  Fl_Int_Input* Place[4];  // Left, Top, Width, Height
  Fl_Input* Target;
  Fl_Input* TargetNT;
  Fl_Button* ChooseTarget;
  Fl_Button* ChooseTargetNT;
  Fl_Int_Input* Order;
  std::string ClickAreaCaptionBefore = "Button";

  const TButtonInfo* SelectedEntry() const;
  std::size_t SelectedIndex() const;
  bool Writable(const TDescriptionMenu& Menu);
  void Edited(bool Changed);
  void ApplyMenuCaption();
  void ApplyPicture(const std::string& Path);
  void ApplyKind();
  void ApplyClickArea();
  void ApplyText(Fl_Input* Field, TEntryProperty Property);
  void ApplyNumber(Fl_Int_Input* Field, TEntryProperty Property);
  void ApplyOrder();
  void Choose(Fl_Input* Field, bool IsPicture);
};

// The designer's properties panel: the menu's caption and picture, and the fields of
// the selected controls: of one, all its fields; of several, those they can share
// (UCommonFields), each set for all of them as one step, an empty field with a "mixed"
// hint where their values differ. Beneath them, the entries' look: hint, pictures, text
// colour and font size. A value is applied when Enter is pressed or the field
// is left; a bad one gets a message and the field shows the last good value again.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Group.H>

#include <functional>
#include <string>

#include "UCommonFields.h"
#include "UDesignSession.h"
#include "fltk_DesignLook.h"

class TDesignProperties : public Fl_Group {
 public:
  TDesignProperties(int X, int Y, int W, int H, TDesignSession& Session, const TChromeScale& Scale);

  // Shows the model's selection (or the menu, with none selected) in the fields.
  void Refresh();
  // Told after an edit was made through the panel.
  std::function<void()> OnEdited;

 private:
  TDesignSession& Session;
  TChromeScale ChromeScale;  // the file chooser's
  TLookInput* MenuCaption;
  TLookInput* Picture;
  Fl_Button* ChoosePicture;
  Fl_Group* EntryFields;
  TLookChoice* Kind;
  TLookCheckButton* ClickArea;
  TLookInput* Caption;
  TLookInput* Place[4];  // Left, Top, Width, Height
  TLookInput* Target;
  TLookInput* TargetNT;
  Fl_Button* ChooseTarget;
  Fl_Button* ChooseTargetNT;
  TLookInput* Order;
  // The look's fields by TStyleKey, and the pictures' choosers (null for the others).
  TLookInput* Look[skCount];
  Fl_Button* ChooseLook[skCount] = {};
  std::string ClickAreaCaptionBefore = "Button";
  TCommonFields Shown;  // what the fields show, as last refreshed

  const TButtonInfo* SelectedEntry() const;
  std::size_t SelectedIndex() const;
  static void Enable(Fl_Widget* Field, bool Editable);
  void ShowField(TLookInput* Field, const TCommonField<std::string>& Common);
  void ShowField(TLookInput* Field, const TCommonField<int32_t>& Common);
  bool IsEdit(const Fl_Input* Field, bool Shared) const;
  void Edited(bool Changed);
  void Edited(const TEditOutcome& Outcome);
  void ApplyMenuCaption();
  void ApplyPicture(const std::string& Path);
  void ApplyKind();
  void ApplyClickArea();
  void ApplyText(Fl_Input* Field, TEntryProperty Property);
  void ApplyNumber(Fl_Input* Field, TEntryProperty Property);
  void ApplyOrder();
  void ApplyLook(TStyleKey Kind);
  void ChooseButtonPicture(TStyleKey Kind);
  void Choose(Fl_Input* Field, bool IsPicture);
};

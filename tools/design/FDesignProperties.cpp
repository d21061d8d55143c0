/*
 * Builds the properties panel's fields and turns each edit into a change of the session's model.
 * Each field's callback goes to an Apply method; the caption, picture and text ones first compare
 * the new value with the document, then build a copy of the menu holding it and ask Writable
 * before the model is changed. Edited then calls Refresh, so that a refused value is replaced by
 * what the document holds, and tells OnEdited only when the model reported a change. Refresh reads
 * everything from the model, and the panel keeps no state of its own but ClickAreaCaptionBefore.
 */
#include "FDesignProperties.h"

#include <FL/Fl_File_Chooser.H>
#include <FL/fl_ask.H>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "UDescriptionRules.h"
#include "UDescriptionText.h"
#include "UMainFormInfo.h"

namespace {

// Each field starts LabelWidth to the right of the panel's left edge, leaving room for its label
// there.
constexpr int LabelWidth = 100;
constexpr int RowHeight = 25;
// A row is RowHeight tall and the next starts RowStep below it, which leaves a 5-pixel gap.
constexpr int RowStep = 30;

// A callback to a member function of the panel.
template <void (TDesignProperties::*Apply)()>
void Call(Fl_Widget*, void* Panel) {
  (static_cast<TDesignProperties*>(Panel)->*Apply)();
}

// The ALWAYS flags run the callback on Enter and on leaving the field even when the text did not
// change, so every Apply method must cope with an unchanged value.
void AppliedOnEnterOrLeaving(Fl_Widget* Field) {
  Field->when(FL_WHEN_ENTER_KEY_ALWAYS | FL_WHEN_RELEASE_ALWAYS);
}

// Accepts only text that strtol consumes to its end: "" and "12x" fail because End stops short. A
// long that overflows sets errno, and on a 64-bit long "3000000000" parses but fails the range
// check. Value is left untouched on failure.
bool ParseNumber(const char* Text, int32_t& Value) {
  char* End = nullptr;
  errno = 0;
  const long Number = std::strtol(Text, &End, 10);
  if (End == Text || *End || errno || Number < INT32_MIN || Number > INT32_MAX) return false;
  Value = static_cast<int32_t>(Number);
  return true;
}

}  // namespace

TDesignProperties::TDesignProperties(int X, int Y, int W, int H, TDesignSession& Session)
    : Fl_Group(X, Y, W, H), Session(Session) {
  // The fields stop 5 pixels short of the panel's right edge.
  const int FieldX = X + LabelWidth, FieldW = W - LabelWidth - 5;
  int Row = Y + 5;
  MenuCaption = new Fl_Input(FieldX, Row, FieldW, RowHeight, "Menu caption");
  MenuCaption->callback(
      [](Fl_Widget*, void* Panel) { static_cast<TDesignProperties*>(Panel)->ApplyMenuCaption(); },
      this);
  AppliedOnEnterOrLeaving(MenuCaption);
  Row += RowStep;
  // The picture field is 30 narrower to leave room for the 28-wide chooser button at its right.
  Picture = new Fl_Input(FieldX, Row, FieldW - 30, RowHeight, "Picture");
  Picture->callback(
      [](Fl_Widget* Field, void* Panel) {
        // The field's text is passed as the path, so that Choose can hand ApplyPicture a path
        // directly.
        static_cast<TDesignProperties*>(Panel)->ApplyPicture(
            static_cast<Fl_Input*>(Field)->value());
      },
      this);
  AppliedOnEnterOrLeaving(Picture);
  ChoosePicture = new Fl_Button(FieldX + FieldW - 28, Row, 28, RowHeight, "...");
  ChoosePicture->tooltip("Choose the background picture in the menu's folder");
  ChoosePicture->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->Choose(Self->Picture, true);
      },
      this);
  // The extra 10 pixels separate the menu's fields from the selected entry's.
  Row += RowStep + 10;

  // Every per-entry widget goes into this group up to EntryFields->end(), so Refresh can grey them
  // all out at once, and the place fields find the panel as their parent's parent.
  EntryFields = new Fl_Group(X, Row, W, H - (Row - Y));
  Kind = new Fl_Choice(FieldX, Row, FieldW, RowHeight, "Kind");
  // In the order of their numbers, so that the choice's index is the kind.
  for (int32_t Type = btExit; Type <= btOpenDocument; ++Type)
    Kind->add(NamesOfButtonType(Type)->Choice);
  Kind->callback(Call<&TDesignProperties::ApplyKind>, this);
  Row += RowStep;
  Caption = new Fl_Input(FieldX, Row, FieldW, RowHeight, "Caption");
  Caption->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->ApplyText(Self->Caption, epCaption);
      },
      this);
  AppliedOnEnterOrLeaving(Caption);
  Row += RowStep;
  ClickArea = new Fl_Check_Button(FieldX, Row, FieldW, RowHeight, "Click area (no button)");
  ClickArea->callback(Call<&TDesignProperties::ApplyClickArea>, this);
  Row += RowStep;
  // Two fields share each row, the right one with half a label's room. With W 350, FieldW is 245
  // and HalfW is (245 - 50) / 2 = 97: the left field spans FieldX to FieldX + 92, the right one
  // FieldX + 152 to FieldX + 244.
  const char* PlaceNames[] = {"Left", "Top", "Width", "Height"};
  const TEntryProperty PlaceProperties[] = {epLeft, epTop, epWidth, epHeight};
  const int HalfW = (FieldW - LabelWidth / 2) / 2;
  for (int Index = 0; Index < 4; ++Index) {
    // Odd indices (Top, Height) go on the right, and the row advances after each, giving Left and
    // Top on one row, Width and Height on the next.
    const int FieldLeft = Index % 2 ? FieldX + HalfW + LabelWidth / 2 + 5 : FieldX;
    Place[Index] = new Fl_Int_Input(FieldLeft, Row, HalfW - 5, RowHeight, PlaceNames[Index]);
    AppliedOnEnterOrLeaving(Place[Index]);
    // The callback's data slot carries the property here instead of the panel.
    Place[Index]->user_data(reinterpret_cast<void*>(static_cast<intptr_t>(PlaceProperties[Index])));
    Place[Index]->callback([](Fl_Widget* Field, void*) {
      // The field's parent is EntryFields, whose parent is this panel; moving the field into
      // another group would break this cast.
      auto* Self = static_cast<TDesignProperties*>(Field->parent()->parent());
      Self->ApplyNumber(
          static_cast<Fl_Int_Input*>(Field),
          static_cast<TEntryProperty>(reinterpret_cast<intptr_t>(Field->user_data())));
    });
    if (Index % 2) Row += RowStep;
  }
  Target = new Fl_Input(FieldX, Row, FieldW - 30, RowHeight, "Target");
  Target->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->ApplyText(Self->Target, epTarget);
      },
      this);
  AppliedOnEnterOrLeaving(Target);
  ChooseTarget = new Fl_Button(FieldX + FieldW - 28, Row, 28, RowHeight, "...");
  ChooseTarget->tooltip("Choose the program or document in the menu's folder");
  ChooseTarget->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->Choose(Self->Target, false);
      },
      this);
  Row += RowStep;
  TargetNT = new Fl_Input(FieldX, Row, FieldW - 30, RowHeight, "NT target");
  TargetNT->tooltip("The program for the Windows NT family");
  TargetNT->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->ApplyText(Self->TargetNT, epTargetNT);
      },
      this);
  AppliedOnEnterOrLeaving(TargetNT);
  ChooseTargetNT = new Fl_Button(FieldX + FieldW - 28, Row, 28, RowHeight, "...");
  ChooseTargetNT->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->Choose(Self->TargetNT, false);
      },
      this);
  Row += RowStep;
  Order = new Fl_Int_Input(FieldX, Row, 60, RowHeight, "Order");
  Order->tooltip("The entry's place in the menu's order, which is its Tab order");
  Order->callback(Call<&TDesignProperties::ApplyOrder>, this);
  AppliedOnEnterOrLeaving(Order);
  EntryFields->end();
  end();
  // With no resizable child, the panel's widgets keep their size and place when the window is
  // resized.
  resizable(nullptr);
  // Fills the fields from the model before the panel is first shown.
  Refresh();
}

// Only meaningful while something is selected; callers check SelectedEntry first.
std::size_t TDesignProperties::SelectedIndex() const {
  return Session.Model().Selection().First();
}

// The one selected entry, or null when none or several are selected.
const TButtonInfo* TDesignProperties::SelectedEntry() const {
  const TDesignModel& Model = Session.Model();
  if (Model.Selection().Count() != 1) return nullptr;
  return &Model.Document().Entries[SelectedIndex()];
}

void TDesignProperties::Refresh() {
  const TDesignDocument& Document = Session.Model().Document();
  MenuCaption->value(Document.Caption.c_str());
  Picture->value(Document.BackGroundPic.c_str());
  const TButtonInfo* Entry = SelectedEntry();
  // With none or several selected, the entry fields are emptied and greyed; Kind keeps whatever it
  // showed.
  if (!Entry) {
    EntryFields->deactivate();
    for (Fl_Input* Field : {Caption, Target, TargetNT, static_cast<Fl_Input*>(Order)})
      Field->value("");
    for (Fl_Int_Input* Field : Place) Field->value("");
    ClickArea->value(0);
    return;
  }
  EntryFields->activate();
  // An unknown type shows no choice at all (-1), which ApplyKind then ignores.
  Kind->value(IsKnownButtonType(Entry->ButtonType) ? Entry->ButtonType : -1);
  ClickArea->value(IsClickArea(*Entry));
  // A click area's own caption is not shown or editable.
  Caption->value(IsClickArea(*Entry) ? "" : Entry->Caption.c_str());
  if (IsClickArea(*Entry))
    Caption->deactivate();
  else
    Caption->activate();
  const int32_t Numbers[] = {Entry->Left, Entry->Top, Entry->Width, Entry->Height};
  for (int Index = 0; Index < 4; ++Index)
    Place[Index]->value(std::to_string(Numbers[Index]).c_str());
  Target->value(Entry->Target.c_str());
  TargetNT->value(Entry->TargetNT.c_str());
  // An Exit entry has no target, and only a btRunByPlatform entry uses the NT target.
  const bool HasTarget = Entry->ButtonType != btExit;
  const bool HasTargetNT = Entry->ButtonType == btRunByPlatform;
  for (Fl_Widget* Field : {static_cast<Fl_Widget*>(Target), static_cast<Fl_Widget*>(ChooseTarget)})
    HasTarget ? Field->activate() : Field->deactivate();
  for (Fl_Widget* Field :
       {static_cast<Fl_Widget*>(TargetNT), static_cast<Fl_Widget*>(ChooseTargetNT)})
    HasTargetNT ? Field->activate() : Field->deactivate();
  // The order is shown from 1; ApplyOrder subtracts one again.
  Order->value(std::to_string(SelectedIndex() + 1).c_str());
}

// Whether the description can say Menu so that it reads back the same: the session
// decides, and its reason is the message.
bool TDesignProperties::Writable(const TDescriptionMenu& Menu) {
  std::string Problem;
  if (Session.Writable(Menu, Problem)) return true;
  fl_alert("%s", Problem.c_str());
  return false;
}

// Refresh runs even when nothing changed, so a refused or failed value is replaced by the
// document's.
void TDesignProperties::Edited(bool Changed) {
  Refresh();
  if (Changed && OnEdited) OnEdited();
}

void TDesignProperties::ApplyMenuCaption() {
  const TDesignDocument& Document = Session.Model().Document();
  // Leaving the field untouched still calls here; with no change there is nothing to do.
  if (Document.Caption == MenuCaption->value()) return;
  // The candidate menu differs from the document only in its caption.
  TDescriptionMenu Menu{MenuCaption->value(), Document.BackGroundPic, Document.Entries};
  // The model is changed only when Writable agrees; otherwise Edited(false) puts the old caption
  // back.
  Edited(Writable(Menu) && Session.Model().SetMenuCaption(MenuCaption->value()));
}

void TDesignProperties::ApplyPicture(const std::string& Path) {
  const TDesignDocument& Document = Session.Model().Document();
  // An unchanged path still rewrites the field from the document.
  if (Document.BackGroundPic == Path) return Refresh();
  TDescriptionMenu Menu{Document.Caption, Path, Document.Entries};
  Edited(Writable(Menu) && Session.Model().SetBackGroundPic(Path));
}

void TDesignProperties::ApplyKind() {
  if (!SelectedEntry() || Kind->value() < 0) return;
  // Kind's index is the button type because the choices were added in type order.
  Edited(Session.Model().SetNumber(epButtonType, Kind->value()));
}

// A click area is an entry captioned "@@@"; the caption it had comes back when it is
// made a push button again.
void TDesignProperties::ApplyClickArea() {
  const TButtonInfo* Entry = SelectedEntry();
  if (!Entry) return;
  if (ClickArea->value()) {
    // The caption is kept only from an entry that is not already a click area, so ticking twice
    // does not lose the real caption.
    if (!IsClickArea(*Entry)) ClickAreaCaptionBefore = Entry->Caption;
    Edited(Session.Model().SetText(epCaption, ClickAreaCaption));
  } else {
    Edited(Session.Model().SetText(epCaption, ClickAreaCaptionBefore));
  }
}

void TDesignProperties::ApplyText(Fl_Input* Field, TEntryProperty Property) {
  const TButtonInfo* Entry = SelectedEntry();
  if (!Entry) return;
  const std::string Value = Field->value();
  const TDesignDocument& Document = Session.Model().Document();
  TDescriptionMenu Menu{Document.Caption, Document.BackGroundPic, Document.Entries};
  // Only the copy's selected entry is given the new value, in the member that Property names.
  TButtonInfo& Changed = Menu.Entries[SelectedIndex()];
  (Property == epCaption  ? Changed.Caption
   : Property == epTarget ? Changed.Target
                          : Changed.TargetNT) = Value;
  // Nothing is written when the value leaves the entry as it was.
  if (SameEntry(Changed, *Entry)) return;
  Edited(Writable(Menu) && Session.Model().SetText(Property, Value));
}

void TDesignProperties::ApplyNumber(Fl_Int_Input* Field, TEntryProperty Property) {
  if (!SelectedEntry()) return;
  int32_t Value = 0;
  // A bad number gets a message, and Refresh puts the model's value back into the field.
  if (!ParseNumber(Field->value(), Value)) {
    fl_alert("'%s' is not a whole number", Field->value());
    return Refresh();
  }
  Edited(Session.Model().SetNumber(Property, Value));
}

void TDesignProperties::ApplyOrder() {
  if (!SelectedEntry()) return;
  const std::size_t Count = Session.Model().Document().Entries.size();
  int32_t Place = 0;
  // The order must name an existing place: with 3 entries, "4" and "0" are refused, while "2"
  // moves the selected entry to index 1.
  if (!ParseNumber(Order->value(), Place) || Place < 1 || static_cast<std::size_t>(Place) > Count) {
    fl_alert("The order is a number from 1 to %zu", Count);
    return Refresh();
  }
  Edited(Session.Model().MoveEntry(SelectedIndex(), static_cast<std::size_t>(Place - 1)));
}

// A file chosen in the menu's folder, written into Field as the description names it.
void TDesignProperties::Choose(Fl_Input* Field, bool IsPicture) {
  // The chooser opens in the menu's folder.
  const std::string Start = Session.Folder() + "/";
  const char* Chosen =
      fl_file_chooser(IsPicture ? "Background picture" : "Program or document",
                      IsPicture ? "Pictures (*.{bmp,jpg,jpeg,png,ico,BMP,JPG,JPEG,PNG,ICO})" : "*",
                      Start.c_str(), 0);
  // Null means the author cancelled the chooser.
  if (!Chosen) return;
  std::string Path, Problem;
  if (!Session.DescriptionPath(Chosen, Path, Problem)) {
    fl_alert("%s", Problem.c_str());
    return;
  }
  // The picture field is not written here; Refresh shows the path once the model has it.
  if (IsPicture) return ApplyPicture(Path);
  // The path goes into the field first because ApplyText reads its value from there.
  Field->value(Path.c_str());
  ApplyText(Field, Field == Target ? epTarget : epTargetNT);
}

/*
 * Builds the properties panel from the top down, each row Scale(RowStep) below the last, in two
 * parts. The menu's caption and picture are direct children of the panel. The entry fields sit in
 * EntryFields, which Refresh deactivates while nothing is selected. Each field calls an Apply
 * method. That method checks the value against Shown, the CommonFields snapshot from the last
 * Refresh, and hands a changed value to the session or model. It passes the outcome to Edited,
 * which refreshes every field and then calls OnEdited. A refused or unparsable value gets an
 * alert, and Refresh puts the model's value back into the field.
 */
#include "fltk_DesignProperties.h"

#include <FL/fl_ask.H>

#include "UDescriptionRules.h"
#include "UDescriptionText.h"
#include "UMainFormInfo.h"
#include "UStyleFields.h"
#include "UTargetNames.h"
#include "fltk_PathChooser.h"

namespace {

// The panel's lengths, in units of a 96-dpi display.
constexpr int LabelWidth = 100;
// The height of a field or button row; RowStep leaves 6 units between rows.
constexpr int RowHeight = 26;
constexpr int RowStep = 32;
constexpr int ChooserWidth = 30;

// The entry field's panel, from the callback of a field in its group.
TDesignProperties* PanelOf(Fl_Widget* Field) {
  // Holds only for widgets made while EntryFields was the current group, whose grandparent is the
  // panel.
  return static_cast<TDesignProperties*>(Field->parent()->parent());
}

// The entry's property a field edits, kept in its user data.
TEntryProperty PropertyOf(Fl_Widget* Field) {
  return static_cast<TEntryProperty>(reinterpret_cast<intptr_t>(Field->user_data()));
}

TStyleKey StyleKeyOf(Fl_Widget* Widget) {
  return static_cast<TStyleKey>(reinterpret_cast<intptr_t>(Widget->user_data()));
}

// A callback to a member function of the panel.
template <void (TDesignProperties::*Apply)()>
void Call(Fl_Widget*, void* Panel) {
  (static_cast<TDesignProperties*>(Panel)->*Apply)();
}

void AppliedOnEnterOrLeaving(Fl_Widget* Field) {
  // FLTK then calls back on Enter and on losing the focus even when the text is unchanged, so each
  // Apply method compares the value with what is shown itself.
  Field->when(FL_WHEN_ENTER_KEY_ALWAYS | FL_WHEN_RELEASE_ALWAYS);
}

// The "..." button beside a path that opens a file chooser.
Fl_Button* ChooserButton(int X, int Y, const TChromeScale& Scale) {
  // FLTK adds the button to whichever group is current, so it belongs to the panel or to
  // EntryFields depending on where it is made.
  auto* Button = new TLookButton(X, Y, Scale(ChooserWidth), Scale(RowHeight), "...");
  Button->labelfont(InterfaceFont());
  Button->labelsize(Scale.FontSize());
  return Button;
}

}  // namespace

TDesignProperties::TDesignProperties(int X, int Y, int W, int H, TDesignSession& Session,
                                     const TChromeScale& Scale)
    : Fl_Group(X, Y, W, H), Session(Session), ChromeScale(Scale) {
  box(FL_FLAT_BOX);
  color(WindowColour);
  // At factor 1 with W = 330: FieldX = X + 100, FieldW = 222, PathW = 188, and the chooser starts
  // at X + 292.
  const int FieldX = X + Scale(LabelWidth), FieldW = W - Scale(LabelWidth) - Scale(8);
  const int PathW = FieldW - Scale(ChooserWidth) - Scale(4);
  const int ChooserX = FieldX + FieldW - Scale(ChooserWidth);
  int Row = Y + Scale(8);
  MenuCaption = new TLookInput(FieldX, Row, FieldW, Scale(RowHeight), "Menu caption", Scale);
  // These two fields are outside EntryFields, so they get the panel through their data pointer and
  // stay usable with nothing selected.
  MenuCaption->callback(
      [](Fl_Widget*, void* Panel) { static_cast<TDesignProperties*>(Panel)->ApplyMenuCaption(); },
      this);
  AppliedOnEnterOrLeaving(MenuCaption);
  MenuCaption->tooltip("The menu window's title");
  Row += Scale(RowStep);
  Picture = new TLookInput(FieldX, Row, PathW, Scale(RowHeight), "Picture", Scale);
  Picture->callback(
      [](Fl_Widget* Field, void* Panel) {
        static_cast<TDesignProperties*>(Panel)->ApplyPicture(
            static_cast<Fl_Input*>(Field)->value());
      },
      this);
  AppliedOnEnterOrLeaving(Picture);
  Picture->tooltip(
      "The background picture, as a path from the medium's root (\\back.jpg); "
      "BMP, JPEG, PNG, ICO, WMF or EMF");
  ChoosePicture = ChooserButton(ChooserX, Row, Scale);
  ChoosePicture->tooltip("Choose the background picture in the menu's folder");
  ChoosePicture->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        // true makes Choose title the chooser for a picture and apply the path through
        // ApplyPicture.
        Self->Choose(Self->Picture, true);
      },
      this);
  Row += Scale(RowStep + 10);

  // Takes the rest of the panel's height; every widget made before its end() is deactivated
  // together when nothing is selected.
  EntryFields = new Fl_Group(X, Row, W, H - (Row - Y));
  Kind = new TLookChoice(FieldX, Row, FieldW, Scale(RowHeight), "Kind", Scale);
  // In the order of their numbers, so that the choice's index is the kind.
  for (int32_t Type = btExit; Type <= btOpenDocument; ++Type)
    Kind->add(NamesOfButtonType(Type)->Choice);
  Kind->callback(Call<&TDesignProperties::ApplyKind>, this);
  Kind->tooltip("What the entry does when it is clicked");
  Row += Scale(RowStep);
  Caption = new TLookInput(FieldX, Row, FieldW, Scale(RowHeight), "Caption", Scale);
  Caption->callback(
      [](Fl_Widget*, void* Panel) {
        auto* Self = static_cast<TDesignProperties*>(Panel);
        Self->ApplyText(Self->Caption, epCaption);
      },
      this);
  AppliedOnEnterOrLeaving(Caption);
  Caption->tooltip("The push button's text; a click area shows none");
  Row += Scale(RowStep);
  ClickArea =
      new TLookCheckButton(FieldX, Row, FieldW, Scale(RowHeight), "Click area (no button)", Scale);
  ClickArea->callback(Call<&TDesignProperties::ApplyClickArea>, this);
  ClickArea->tooltip("An invisible area over the picture instead of a push button");
  Row += Scale(RowStep);
  const char* PlaceNames[] = {"Left", "Top", "Width", "Height"};
  const TEntryProperty PlaceProperties[] = {epLeft, epTop, epWidth, epHeight};
  const char* const PlaceTips[] = {"From the window's left edge, in pixels of a 96-dpi screen",
                                   "From the window's top edge, in pixels of a 96-dpi screen",
                                   "In pixels of a 96-dpi screen", "In pixels of a 96-dpi screen"};
  // At FieldW = 222 and factor 1, HalfW = (222 - 50) / 2 = 86. Each field is 81 wide. The
  // right-hand field starts at FieldX + 141, leaving 55 units for its label.
  const int HalfW = (FieldW - Scale(LabelWidth / 2)) / 2;
  for (int Index = 0; Index < 4; ++Index) {
    const int FieldLeft = Index % 2 ? FieldX + HalfW + Scale(LabelWidth / 2) + Scale(5) : FieldX;
    Place[Index] = new TLookInput(FieldLeft, Row, HalfW - Scale(5), Scale(RowHeight),
                                  PlaceNames[Index], Scale);
    Place[Index]->type(FL_INT_INPUT);
    AppliedOnEnterOrLeaving(Place[Index]);
    Place[Index]->tooltip(PlaceTips[Index]);
    // The property travels in the user data, so one captureless lambda serves all four fields.
    Place[Index]->user_data(reinterpret_cast<void*>(static_cast<intptr_t>(PlaceProperties[Index])));
    Place[Index]->callback([](Fl_Widget* Field, void*) {
      PanelOf(Field)->ApplyNumber(static_cast<Fl_Input*>(Field), PropertyOf(Field));
    });
    // Row advances only after the right-hand field, giving Left and Top on one row and Width and
    // Height on the next.
    if (Index % 2) Row += Scale(RowStep);
  }
  // The reference members let the loop store each new widget straight into the panel's own
  // pointers.
  struct {
    TLookInput*& Field;
    Fl_Button*& Chooser;
    const char* Label;
    TEntryProperty Property;
  } const PathRows[] = {{Target, ChooseTarget, "Target", epTarget},
                        {TargetNT, ChooseTargetNT, "NT program", epTargetNT}};
  for (const auto& Each : PathRows) {
    Each.Field = new TLookInput(FieldX, Row, PathW, Scale(RowHeight), Each.Label, Scale);
    Each.Field->user_data(reinterpret_cast<void*>(static_cast<intptr_t>(Each.Property)));
    Each.Field->callback([](Fl_Widget* Field, void*) {
      PanelOf(Field)->ApplyText(static_cast<Fl_Input*>(Field), PropertyOf(Field));
    });
    AppliedOnEnterOrLeaving(Each.Field);
    Each.Chooser = ChooserButton(ChooserX, Row, Scale);
    Each.Chooser->tooltip("Choose the file in the menu's folder");
    Each.Chooser->callback(
        [](Fl_Widget* Button, void* Field) {
          PanelOf(Button)->Choose(static_cast<Fl_Input*>(Field), false);
        },
        Each.Field);
    Row += Scale(RowStep);
  }
  Order = new TLookInput(FieldX, Row, Scale(60), Scale(RowHeight), "Order", Scale);
  Order->type(FL_INT_INPUT);
  Order->tooltip("The entry's place in the menu's order, which is its Tab order");
  Order->callback(Call<&TDesignProperties::ApplyOrder>, this);
  AppliedOnEnterOrLeaving(Order);
  Row += Scale(RowStep + 10);
  // Each key from skHint to skPressedPicture gets a row. All but the hint are picture paths with a
  // chooser, whose user data is the key read back by StyleKeyOf.
  for (int32_t Key = skHint; Key <= skPressedPicture; ++Key) {
    const bool IsPicture = Key != skHint;
    Look[Key] = new TLookInput(FieldX, Row, IsPicture ? PathW : FieldW, Scale(RowHeight),
                               StyleFieldOf(static_cast<TStyleKey>(Key)).Label, Scale);
    if (IsPicture) {
      ChooseLook[Key] = ChooserButton(ChooserX, Row, Scale);
      ChooseLook[Key]->tooltip("Choose the picture in the menu's folder");
      ChooseLook[Key]->user_data(reinterpret_cast<void*>(static_cast<intptr_t>(Key)));
      ChooseLook[Key]->callback([](Fl_Widget* Button, void*) {
        PanelOf(Button)->ChooseButtonPicture(StyleKeyOf(Button));
      });
    }
    Row += Scale(RowStep);
  }
  // Text colour and font size share one row, split as Left and Top are.
  Look[skTextColor] = new TLookInput(FieldX, Row, HalfW - Scale(5), Scale(RowHeight),
                                     StyleFieldOf(skTextColor).Label, Scale);
  Look[skFontSize] =
      new TLookInput(FieldX + HalfW + Scale(LabelWidth / 2) + Scale(5), Row, HalfW - Scale(5),
                     Scale(RowHeight), StyleFieldOf(skFontSize).Label, Scale);
  Look[skFontSize]->type(FL_INT_INPUT);
  // A second pass over every key, after both layouts, gives each look field its tooltip, its
  // trigger and its key.
  for (int32_t Key = 0; Key < skCount; ++Key) {
    Look[Key]->tooltip(StyleFieldOf(static_cast<TStyleKey>(Key)).Tooltip);
    AppliedOnEnterOrLeaving(Look[Key]);
    Look[Key]->user_data(reinterpret_cast<void*>(static_cast<intptr_t>(Key)));
    Look[Key]->callback(
        [](Fl_Widget* Field, void*) { PanelOf(Field)->ApplyLook(StyleKeyOf(Field)); });
  }
  EntryFields->end();
  end();
  // Without a resizable child the panel's fields keep their sizes when the window changes size.
  resizable(nullptr);
  // Fills the fields from the model at once, so the panel never shows empty defaults.
  Refresh();
}

std::size_t TDesignProperties::SelectedIndex() const {
  // Meaningful only with a non-empty selection; callers check the count first.
  return Session.Model().Selection().First();
}

// The one selected entry, or null when none or several are selected.
const TButtonInfo* TDesignProperties::SelectedEntry() const {
  const TDesignModel& Model = Session.Model();
  if (Model.Selection().Count() != 1) return nullptr;
  return &Model.Document().Entries[SelectedIndex()];
}

void TDesignProperties::Refresh() {
  const TDesignModel& Model = Session.Model();
  const TDesignDocument& Document = Model.Document();
  MenuCaption->value(Document.Caption.c_str());
  Picture->value(Document.BackGroundPic.c_str());
  // Shown must be updated before the fields, since every Apply method compares against it.
  Shown = CommonFields(Document, Model.Selection());
  Model.Selection().Empty() ? EntryFields->deactivate() : EntryFields->activate();
  // A -1 value leaves the choice with no item, used when the kinds differ or the kind is not a
  // known one.
  Kind->value(Shown.Kind.Value && IsKnownButtonType(*Shown.Kind.Value) ? *Shown.Kind.Value : -1);
  Enable(Kind, Shown.Kind.Editable);
  ClickArea->value(Shown.ClickArea.Value.value_or(false));
  Enable(ClickArea, Shown.ClickArea.Editable);
  ShowField(Caption, Shown.Caption);
  const TCommonField<int32_t>* Numbers[] = {&Shown.Left, &Shown.Top, &Shown.Width, &Shown.Height};
  for (int Index = 0; Index < 4; ++Index) ShowField(Place[Index], *Numbers[Index]);
  ShowField(Target, Shown.Target);
  ShowField(TargetNT, Shown.TargetNT);
  Enable(ChooseTarget, Shown.Target.Editable);
  Enable(ChooseTargetNT, Shown.TargetNT.Editable);
  // With differing kinds the -1 still yields labels and tips for the two target fields.
  const TTargetNames Names = TargetNamesOf(Shown.Kind.Value.value_or(-1));
  Target->label(Names.Label);
  Target->tooltip(Names.Tooltip);
  TargetNT->label(Names.LabelNT);
  TargetNT->tooltip(Names.TooltipNT);
  const bool One = Model.Selection().Count() == 1;
  // The order is shown 1-based: the entry at index 0 shows "1". It is empty unless exactly one
  // entry is selected.
  Order->value(One ? std::to_string(Model.Selection().First() + 1).c_str() : "");
  Enable(Order, One);
  for (int32_t Key = 0; Key < skCount; ++Key) {
    ShowField(Look[Key], Shown.Style[Key]);
    // ChooseLook is null for the keys without a picture, so only choosers are enabled here.
    if (ChooseLook[Key]) Enable(ChooseLook[Key], Shown.Style[Key].Editable);
  }
  EntryFields->redraw();
}

void TDesignProperties::Enable(Fl_Widget* Field, bool Editable) {
  Editable ? Field->activate() : Field->deactivate();
}

// A value the selected entries share, or an empty field that says they differ.
void TDesignProperties::ShowField(TLookInput* Field, const TCommonField<std::string>& Common) {
  Field->value(Common.Value ? Common.Value->c_str() : "");
  // "mixed" appears only when entries are selected and their values differ; with nothing selected
  // the field is just empty.
  Field->SetHint(Common.Value || Session.Model().Selection().Empty() ? "" : "mixed");
  Enable(Field, Common.Editable);
}

void TDesignProperties::ShowField(TLookInput* Field, const TCommonField<int32_t>& Common) {
  // The number becomes text, so numbers follow the same value and hint rules as text fields.
  ShowField(Field, TCommonField<std::string>{
                       Common.Value ? std::optional(std::to_string(*Common.Value)) : std::nullopt,
                       Common.Editable});
}

void TDesignProperties::Edited(bool Changed) {
  // Refresh runs even when nothing changed, so a refused edit shows the model's value again.
  // OnEdited is told only of real changes.
  Refresh();
  if (Changed && OnEdited) OnEdited();
}

// An edit the session checked: its refusal is the message, and the field shows the last
// good value again.
void TDesignProperties::Edited(const TEditOutcome& Outcome) {
  // The alert comes before the refresh; Made alone decides whether OnEdited runs.
  if (!Outcome.Refusal.empty()) {
    fl_message_title("Not applied");
    fl_alert("%s", Outcome.Refusal.c_str());
  }
  Edited(Outcome.Made);
}

void TDesignProperties::ApplyMenuCaption() {
  // Leaving the field unchanged, as every focus loss does, makes no edit.
  if (Session.Model().Document().Caption == MenuCaption->value()) return;
  Edited(Session.SetMenuCaption(MenuCaption->value()));
}

void TDesignProperties::ApplyPicture(const std::string& Path) {
  // An unchanged path still refreshes, so the field shows the document's value rather than the
  // typed text.
  if (Session.Model().Document().BackGroundPic == Path) return Refresh();
  Edited(Session.SetBackGroundPic(Path));
}

void TDesignProperties::ApplyKind() {
  // -1 means no kind is chosen, and nothing is set then.
  if (!Shown.Kind.Editable || Kind->value() < 0) return;
  Edited(Session.Model().SetNumber(epButtonType, Kind->value()));
}

// A click area is an entry captioned "@@@"; the caption it had comes back when it is
// made a push button again.
void TDesignProperties::ApplyClickArea() {
  const TButtonInfo* Entry = SelectedEntry();
  // Only a single selected entry can be switched.
  if (!Entry || !Shown.ClickArea.Editable) return;
  if (ClickArea->value()) {
    // Remembers the push button's caption before it becomes a click area. For example, "Setup" is
    // kept, so unchecking gives "Setup" back, or "Button" if none was kept.
    if (!IsClickArea(*Entry)) ClickAreaCaptionBefore = Entry->Caption;
    Edited(Session.Model().SetText(epCaption, ClickAreaCaption));
  } else {
    Edited(Session.Model().SetText(epCaption, ClickAreaCaptionBefore));
  }
}

// A field that is greyed out (a click area's caption, the second target of an entry
// with one) shows no value of the entry: FLTK still calls back when it loses the focus,
// as on quitting, and its empty text must not be taken for an edit; nor the empty
// text of a field whose entries differ.
bool TDesignProperties::IsEdit(const Fl_Input* Field, bool Shared) const {
  return Field->active_r() && (Shared || Field->size() > 0);
}

void TDesignProperties::ApplyText(Fl_Input* Field, TEntryProperty Property) {
  // Any property other than caption or target is taken as TargetNT.
  const TCommonField<std::string>& Common = Property == epCaption  ? Shown.Caption
                                            : Property == epTarget ? Shown.Target
                                                                   : Shown.TargetNT;
  // For example, an empty field over differing targets is not an edit, while typing "a.exe" into
  // it is.
  if (!Common.Editable || !IsEdit(Field, Common.Value.has_value())) return;
  const std::string Value = Field->value();
  // An optional equals the text only when a shared value exists and matches it.
  if (Common.Value == Value) return;
  Edited(Session.SetText(Property, Value));
}

void TDesignProperties::ApplyNumber(Fl_Input* Field, TEntryProperty Property) {
  const TCommonField<int32_t>& Common = Property == epLeft    ? Shown.Left
                                        : Property == epTop   ? Shown.Top
                                        : Property == epWidth ? Shown.Width
                                                              : Shown.Height;
  if (!Common.Editable || !IsEdit(Field, Common.Value.has_value())) return;
  int32_t Value = 0;
  // Text that is not a whole number is refused with an alert, and Refresh shows the model's value
  // again.
  if (!ParseFieldNumber(Field->value(), Value)) {
    fl_message_title("Not applied");
    fl_alert("'%s' is not a whole number", Field->value());
    return Refresh();
  }
  Edited(Session.Model().SetNumber(Property, Value));
}

void TDesignProperties::ApplyOrder() {
  if (!SelectedEntry()) return;
  const std::size_t Count = Session.Model().Document().Entries.size();
  int32_t Place = 0;
  // With 5 entries, 1 to 5 are accepted, and "3" moves the entry to index 2.
  if (!ParseFieldNumber(Order->value(), Place) || Place < 1 ||
      static_cast<std::size_t>(Place) > Count) {
    fl_message_title("Not applied");
    fl_alert("The order is a number from 1 to %zu", Count);
    return Refresh();
  }
  Edited(Session.Model().MoveEntry(SelectedIndex(), static_cast<std::size_t>(Place - 1)));
}

// A look value set for every selected entry; a colour or size that is not one gets a
// message, as a number does.
void TDesignProperties::ApplyLook(TStyleKey Kind) {
  const TCommonField<std::string>& Common = Shown.Style[Kind];
  Fl_Input* Field = Look[Kind];
  if (!Common.Editable || !IsEdit(Field, Common.Value.has_value())) return;
  const std::string Value = Field->value();
  if (Common.Value == Value) return;
  Edited(Session.SetStyle(Kind, Value));
}

void TDesignProperties::ChooseButtonPicture(TStyleKey Kind) {
  // An empty result means the chooser was cancelled.
  const std::string Chosen = ChooseFileIn(StyleFieldOf(Kind).Label, Session.Folder(), ChromeScale);
  if (Chosen.empty()) return;
  std::string Path, Problem;
  // Turns the chosen file into the path the description uses, or fails with a Problem when the
  // file lies outside the menu's folder.
  if (!Session.DescriptionPath(Chosen, Path, Problem)) {
    fl_message_title("Not in the menu's folder");
    fl_alert("%s", Problem.c_str());
    return;
  }
  // The path is written into the field and applied as if typed, with the same comparison and
  // refusal handling.
  Look[Kind]->value(Path.c_str());
  ApplyLook(Kind);
}

// A file chosen in the menu's folder, written into Field as the description names it.
void TDesignProperties::Choose(Fl_Input* Field, bool IsPicture) {
  const std::string Chosen = ChooseFileIn(IsPicture ? "Background picture" : "Program or document",
                                          Session.Folder(), ChromeScale);
  if (Chosen.empty()) return;
  std::string Path, Problem;
  if (!Session.DescriptionPath(Chosen, Path, Problem)) {
    fl_message_title("Not in the menu's folder");
    fl_alert("%s", Problem.c_str());
    return;
  }
  // The background picture is stored at once; Edited then refreshes the Picture field from the
  // document.
  if (IsPicture) return ApplyPicture(Path);
  Field->value(Path.c_str());
  // Field is either Target or TargetNT, the only fields whose choosers call Choose with false.
  ApplyText(Field, Field == Target ? epTarget : epTargetNT);
}

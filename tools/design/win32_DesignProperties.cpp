/*
 * Implements the properties panel as a child window that holds one control per field, each with an
 * optional label and tooltip. Build creates every field once, and their positions are kept in
 * 96-dpi units until Layout scales them. WM_COMMAND reaches Procedure, which maps the control's id
 * back to a field; Command then sends it to one Apply function. Each Apply function compares the
 * typed text with Shown, the values of the last Refresh, and asks the session to make the edit
 * only when something changed. Edited then refreshes the panel and reports the change. The
 * Refreshing flag makes notifications during Refresh do nothing.
 */
#include "win32_DesignProperties.h"

#include <commctrl.h>

#include <iterator>

#include "DisplayScale.h"
#include "UDescriptionRules.h"
#include "UMainFormInfo.h"
#include "UStyleFields.h"
#include "UTargetNames.h"
#include "win32_DesignDialogs.h"
#include "win32_WideText.h"

namespace {

// Window class with DefWindowProcW as its procedure; each panel installs Procedure only once it
// has stored its this pointer.
const wchar_t* const PanelClassName = L"MenuDesignProperties";

// The panel's lengths, in units of a 96-dpi display.
constexpr int LabelLeft = 8;
constexpr int LabelWidth = 100;
// Field column starts at 108, and FieldWidth = 330 - 108 - 8 = 214, so fields end 8 units short of
// 330.
constexpr int FieldLeft = LabelLeft + LabelWidth;
constexpr int FieldWidth = 330 - FieldLeft - 8;
constexpr int RowHeight = 26;
constexpr int RowStep = 32;
constexpr int ChooserWidth = 30;
// 214 - 30 - 4 = 180, so a chooser sits at 292 and ends at 322, level with full-width fields.
constexpr int PathWidth = FieldWidth - ChooserWidth - 4;
// HalfWidth = (214 - 50) / 2 - 5 = 77. SecondHalfLeft = 108 + 77 + 5 + 50 + 5 = 245, which leaves
// room between the halves for a 50-unit side label with 5-unit gaps.
constexpr int HalfWidth = (FieldWidth - LabelWidth / 2) / 2 - 5;
constexpr int SecondHalfLeft = FieldLeft + HalfWidth + 5 + LabelWidth / 2 + 5;
// The text colour's field, wide enough for #RRGGBB, and the font size's label beside it.
constexpr int ColourWidth = 76;
constexpr int FontSizeLabelWidth = 60;
// 108 + 76 + 5 + 60 + 5 = 254; the font size field then runs to 322, 68 units wide.
constexpr int FontSizeLeft = FieldLeft + ColourWidth + 5 + FontSizeLabelWidth + 5;

// Control ids are FirstFieldId + TFieldId, so fiKind (3) has id 203; Procedure subtracts it back.
constexpr int FirstFieldId = 200;

bool RegisterPanelClass() {
  // Registered once per process by the static's initialiser; later calls return the first result.
  static const bool Registered = [] {
    WNDCLASSEXW Class = {};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = DefWindowProcW;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = PanelClassName;
    return RegisterClassExW(&Class) != 0;
  }();
  return Registered;
}

RECT Row(int Top, int Left = FieldLeft, int Width = FieldWidth) {
  // The RECT carries width and height in right and bottom, not edges; Layout reads it that way.
  return {Left, Top, Width, RowHeight};
}

const char* const PlaceTip = "In pixels of a 96-dpi screen";

}  // namespace

TWin32DesignProperties::TWin32DesignProperties(HWND Parent, TDesignSession& Session)
    : Session(Session) {
  RegisterPanelClass();
  // Created at 1 x 1; Layout gives it and the fields their real places.
  Window = CreateWindowExW(WS_EX_CONTROLPARENT, PanelClassName, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1, 1, Parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  // The pointer is stored before the procedure is swapped in, so Procedure finds the panel on its
  // first message.
  SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
  // TTS_ALWAYSTIP shows tips while the window is inactive too; a width of 400 pixels makes long
  // tips wrap.
  Tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                         0, Window, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(Tips, TTM_SETMAXTIPWIDTH, 0, 400);
  Build();
  Refresh();
}

void TWin32DesignProperties::Build() {
  const DWORD Edit = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  const DWORD Number = Edit | ES_NUMBER;
  const DWORD Push = WS_TABSTOP | BS_PUSHBUTTON;
  // Top advances by RowStep per row, with 10 extra units before the kind and before the look
  // section.
  int Top = 8;
  Add(fiMenuCaption, L"EDIT", Edit, "Menu caption", Row(Top), "The menu window's title");
  Top += RowStep;
  Add(fiPicture, L"EDIT", Edit, "Picture", Row(Top, FieldLeft, PathWidth),
      "The background picture, as a path from the medium's root (\\back.jpg); BMP, JPEG, PNG, "
      "ICO, WMF or EMF");
  Add(fiChoosePicture, L"BUTTON", Push, nullptr, Row(Top, FieldLeft + PathWidth + 4, ChooserWidth),
      "Choose the background picture in the menu's folder");
  Top += RowStep + 10;
  Add(fiKind, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, "Kind", Row(Top),
      "What the entry does when it is clicked");
  // In the order of their numbers, so that the choice's index is the kind.
  for (int32_t Type = btExit; Type <= btOpenDocument; ++Type)
    SendMessageW(Control(fiKind), CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Utf8ToWide(NamesOfButtonType(Type)->Choice).c_str()));
  Top += RowStep;
  Add(fiCaption, L"EDIT", Edit, "Caption", Row(Top),
      "The push button's text; a click area shows none");
  Top += RowStep;
  Add(fiClickArea, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, nullptr,
      Row(Top, FieldLeft, FieldWidth + 8),
      "An invisible area over the picture instead of a push button");
  SetText(fiClickArea, "Click area (no button)");
  Top += RowStep;
  Add(fiLeft, L"EDIT", Edit, "Left", Row(Top, FieldLeft, HalfWidth),
      "From the window's left edge, in pixels of a 96-dpi screen");
  Add(fiTop, L"EDIT", Edit, "Top", Row(Top, SecondHalfLeft, HalfWidth),
      "From the window's top edge, in pixels of a 96-dpi screen");
  Top += RowStep;
  Add(fiWidth, L"EDIT", Number, "Width", Row(Top, FieldLeft, HalfWidth), PlaceTip);
  Add(fiHeight, L"EDIT", Number, "Height", Row(Top, SecondHalfLeft, HalfWidth), PlaceTip);
  Top += RowStep;
  Add(fiTarget, L"EDIT", Edit, "Target", Row(Top, FieldLeft, PathWidth), "");
  Add(fiChooseTarget, L"BUTTON", Push, nullptr, Row(Top, FieldLeft + PathWidth + 4, ChooserWidth),
      "Choose the file in the menu's folder");
  Top += RowStep;
  Add(fiTargetNT, L"EDIT", Edit, "NT program", Row(Top, FieldLeft, PathWidth), "");
  Add(fiChooseTargetNT, L"BUTTON", Push, nullptr, Row(Top, FieldLeft + PathWidth + 4, ChooserWidth),
      "Choose the file in the menu's folder");
  Top += RowStep;
  Add(fiOrder, L"EDIT", Number, "Order", Row(Top, FieldLeft, 60),
      "The entry's place in the menu's order, which is its Tab order");
  Top += RowStep + 10;
  // Hint gets a full-width field; each picture key gets a path field with a chooser beside it.
  for (int32_t Key = skHint; Key <= skPressedPicture; ++Key) {
    const auto Kind = static_cast<TStyleKey>(Key);
    const TStyleField& Look = StyleFieldOf(Kind);
    if (Kind == skHint) {
      Add(fiHint, L"EDIT", Edit, Look.Label, Row(Top), Look.Tooltip);
    } else {
      Add(LookFields[Kind], L"EDIT", Edit, Look.Label, Row(Top, FieldLeft, PathWidth),
          Look.Tooltip);
      Add(LookChoosers[Kind], L"BUTTON", Push, nullptr,
          Row(Top, FieldLeft + PathWidth + 4, ChooserWidth),
          "Choose the picture in the menu's folder");
    }
    Top += RowStep;
  }
  Add(fiTextColor, L"EDIT", Edit, StyleFieldOf(skTextColor).Label, Row(Top, FieldLeft, ColourWidth),
      StyleFieldOf(skTextColor).Tooltip);
  // Its side label is 60 units wide instead of the default 50, so the longer label fits.
  Add(fiFontSize, L"EDIT", Number, StyleFieldOf(skFontSize).Label,
      Row(Top, FontSizeLeft, FieldLeft + FieldWidth - FontSizeLeft),
      StyleFieldOf(skFontSize).Tooltip, FontSizeLabelWidth);
  // Chooser buttons have no label, so their "..." text is set here after creation.
  for (TFieldId Chooser : {fiChoosePicture, fiChooseTarget, fiChooseTargetNT, fiChooseButtonPicture,
                           fiChooseHoverPicture, fiChoosePressedPicture})
    SetText(Chooser, "...");
}

// The label's text names the control for the screen reader and for tests.
void TWin32DesignProperties::Add(TFieldId Id, const wchar_t* Class, DWORD Style, const char* Label,
                                 RECT Units, const char* Tip, int SideLabelWidth) {
  // SideLabelWidth 0 means the default of half a label, 50 units.
  TField& Field = Fields[Id];
  Field.Units = Units;
  Field.SideLabelWidth = SideLabelWidth ? SideLabelWidth : LabelWidth / 2;
  if (Label)
    Field.Label = CreateWindowExW(0, L"STATIC", Utf8ToWide(Label).c_str(), WS_CHILD | WS_VISIBLE, 0,
                                  0, 1, 1, Window, nullptr, GetModuleHandleW(nullptr), nullptr);
  Field.Control = CreateWindowExW(0, Class, L"", WS_CHILD | WS_VISIBLE | Style, 0, 0, 1, 1, Window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstFieldId + Id)),
                                  GetModuleHandleW(nullptr), nullptr);
  TOOLINFOW Tool = {};
  Tool.cbSize = sizeof Tool;
  // The tool is the control's handle, and the tooltip subclasses the control to see the mouse over
  // it.
  Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  Tool.hwnd = Window;
  Tool.uId = reinterpret_cast<UINT_PTR>(Field.Control);
  // Registered with empty text; SetTip writes the real text straight after.
  Tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
  SetTip(Id, Tip);
}

void TWin32DesignProperties::SetTip(TFieldId Id, const std::string& Tip) {
  const std::wstring Wide = Utf8ToWide(Tip);
  TOOLINFOW Tool = {};
  Tool.cbSize = sizeof Tool;
  Tool.hwnd = Window;
  Tool.uId = reinterpret_cast<UINT_PTR>(Fields[Id].Control);
  Tool.lpszText = const_cast<wchar_t*>(Wide.c_str());
  // The text is copied by the message, so the local wide string may end when this returns.
  SendMessageW(Tips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&Tool));
}

void TWin32DesignProperties::Layout(double Scale, HFONT Font) {
  const auto Length = [Scale](int Units) { return ScaledLength(Scale, Units); };
  for (TField& Field : Fields) {
    const RECT& Units = Field.Units;
    // A control that answers CB_GETCOUNT with items is the kind list; it is made 8 rows high (208
    // units) so its open list has room.
    const int Height = Field.Control && Units.bottom == RowHeight &&
                               SendMessageW(Field.Control, CB_GETCOUNT, 0, 0) > 0
                           ? Length(RowHeight * 8)  // a drop-down list's height includes its list
                           : Length(Units.bottom);
    MoveWindow(Field.Control, Length(Units.left), Length(Units.top), Length(Units.right), Height,
               TRUE);
    SendMessageW(Field.Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
    if (!Field.Label) continue;
    const int LabelLeftX =
        Units.left == FieldLeft ? LabelLeft : Units.left - Field.SideLabelWidth - 5;
    const int LabelW = Units.left == FieldLeft ? LabelWidth - 6 : Field.SideLabelWidth;
    // The label is pushed down 5 units so its text lines up with the control's text.
    MoveWindow(Field.Label, Length(LabelLeftX), Length(Units.top + 5), Length(LabelW),
               Length(RowHeight - 5), TRUE);
    SendMessageW(Field.Label, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
  }
}

LRESULT CALLBACK TWin32DesignProperties::Procedure(HWND Window, UINT Message, WPARAM WParam,
                                                   LPARAM LParam) {
  auto* Panel = reinterpret_cast<TWin32DesignProperties*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  // Messages before the pointer is set, and all messages other than WM_COMMAND, go to the default
  // procedure.
  if (Panel && Message == WM_COMMAND) {
    const int Id = LOWORD(WParam) - FirstFieldId;
    // Ids outside the fields' range are dropped.
    if (Id >= 0 && Id < fiCount) Panel->Command(static_cast<TFieldId>(Id), HIWORD(WParam));
    return 0;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

void TWin32DesignProperties::Command(TFieldId Id, WORD Notification) {
  // Notifications raised while Refresh writes the fields are ignored, so showing a value never
  // applies it.
  if (Refreshing) return;
  // Leaving any field applies it; Apply ignores fields that have no Apply function.
  if (Notification == EN_KILLFOCUS) return Apply(Id);
  if (Id == fiKind && Notification == CBN_SELCHANGE) return ApplyKind();
  if (Notification != BN_CLICKED) return;
  if (Id == fiClickArea) return ApplyClickArea();
  // Picture choosers are found through LookChoosers; keys with fiCount never match a button id.
  for (int32_t Key = 0; Key < skCount; ++Key)
    if (Id == LookChoosers[Key]) return ChooseButtonPicture(static_cast<TStyleKey>(Key));
  if (Id == fiChoosePicture || Id == fiChooseTarget || Id == fiChooseTargetNT) Choose(Id);
}

void TWin32DesignProperties::ApplyFocused() {
  const HWND Focus = GetFocus();
  for (int Id = 0; Id < fiCount; ++Id)
    if (Fields[Id].Control == Focus) Apply(static_cast<TFieldId>(Id));
}

void TWin32DesignProperties::Apply(TFieldId Id) {
  switch (Id) {
    case fiMenuCaption:
      return ApplyMenuCaption();
    case fiPicture:
      return ApplyPicture(Text(fiPicture));
    case fiCaption:
      return ApplyText(Id, epCaption);
    case fiTarget:
      return ApplyText(Id, epTarget);
    case fiTargetNT:
      return ApplyText(Id, epTargetNT);
    case fiLeft:
      return ApplyNumber(Id, epLeft);
    case fiTop:
      return ApplyNumber(Id, epTop);
    case fiWidth:
      return ApplyNumber(Id, epWidth);
    case fiHeight:
      return ApplyNumber(Id, epHeight);
    case fiOrder:
      return ApplyOrder();
    default:
      // The look's fields are found through LookFields; choosers, the kind and the click area
      // match nothing here.
      for (int32_t Key = 0; Key < skCount; ++Key)
        if (Id == LookFields[Key]) return ApplyLook(static_cast<TStyleKey>(Key));
  }
}

std::string TWin32DesignProperties::Text(TFieldId Id) const {
  const HWND Field = Control(Id);
  // One extra character for the terminating null; the string is then cut to the count actually
  // copied.
  std::wstring Wide(static_cast<std::size_t>(GetWindowTextLengthW(Field)) + 1, L'\0');
  Wide.resize(
      static_cast<std::size_t>(GetWindowTextW(Field, Wide.data(), static_cast<int>(Wide.size()))));
  return WideToUtf8(Wide);
}

void TWin32DesignProperties::SetText(TFieldId Id, const std::string& Text) {
  // Writes only text that differs, so a refresh at every drag step leaves unchanged fields
  // untouched.
  if (this->Text(Id) != Text) SetWindowTextW(Control(Id), Utf8ToWide(Text).c_str());
}

void TWin32DesignProperties::Enable(TFieldId Id, bool Editable) {
  // Returns early when the state is already right. The label is greyed together with its control.
  if (static_cast<bool>(IsWindowEnabled(Control(Id))) == Editable) return;
  EnableWindow(Control(Id), Editable);
  if (Fields[Id].Label) EnableWindow(Fields[Id].Label, Editable);
}

// A value the selected entries share, or an empty field that says they differ.
void TWin32DesignProperties::ShowField(TFieldId Id, const TCommonField<std::string>& Common) {
  SetText(Id, Common.Value ? *Common.Value : "");
  // Set only when it changes: a drag refreshes the panel at every step.
  const bool Mixed = !Common.Value && !Session.Model().Selection().Empty();
  if (Mixed != Fields[Id].Mixed)
    SendMessageW(Control(Id), EM_SETCUEBANNER, TRUE,
                 reinterpret_cast<LPARAM>(Mixed ? L"mixed" : L""));
  Fields[Id].Mixed = Mixed;
  Enable(Id, Common.Editable);
}

void TWin32DesignProperties::ShowField(TFieldId Id, const TCommonField<int32_t>& Common) {
  ShowField(Id, TCommonField<std::string>{
                    Common.Value ? std::optional(std::to_string(*Common.Value)) : std::nullopt,
                    Common.Editable});
}

void TWin32DesignProperties::Refresh() {
  Refreshing = true;
  const TDesignModel& Model = Session.Model();
  const TDesignDocument& Document = Model.Document();
  SetText(fiMenuCaption, Document.Caption);
  SetText(fiPicture, Document.BackGroundPic);
  Shown = CommonFields(Document, Model.Selection());
  // With no shared kind, or one not in the list, the selection is -1, which clears the shown
  // choice.
  const int32_t Kind =
      Shown.Kind.Value && IsKnownButtonType(*Shown.Kind.Value) ? *Shown.Kind.Value : -1;
  // The selection is set only when it differs, as SetText does for text.
  if (SendMessageW(Control(fiKind), CB_GETCURSEL, 0, 0) != Kind)
    SendMessageW(Control(fiKind), CB_SETCURSEL, static_cast<WPARAM>(Kind), 0);
  Enable(fiKind, Shown.Kind.Editable);
  SendMessageW(Control(fiClickArea), BM_SETCHECK,
               Shown.ClickArea.Value.value_or(false) ? BST_CHECKED : BST_UNCHECKED, 0);
  Enable(fiClickArea, Shown.ClickArea.Editable);
  ShowField(fiCaption, Shown.Caption);
  ShowField(fiLeft, Shown.Left);
  ShowField(fiTop, Shown.Top);
  ShowField(fiWidth, Shown.Width);
  ShowField(fiHeight, Shown.Height);
  ShowField(fiTarget, Shown.Target);
  ShowField(fiTargetNT, Shown.TargetNT);
  Enable(fiChooseTarget, Shown.Target.Editable);
  Enable(fiChooseTargetNT, Shown.TargetNT.Editable);
  ShowTargetNames();
  const bool One = Model.Selection().Count() == 1;
  // Shown one-based: the entry at index 0 shows as 1. With more than one entry selected, the field
  // is empty and greyed.
  SetText(fiOrder, One ? std::to_string(Model.Selection().First() + 1) : "");
  Enable(fiOrder, One);
  for (int32_t Key = 0; Key < skCount; ++Key) {
    ShowField(LookFields[Key], Shown.Style[Key]);
    // Only the picture keys have a chooser to grey.
    if (LookChoosers[Key] != fiCount) Enable(LookChoosers[Key], Shown.Style[Key].Editable);
  }
  Refreshing = false;
}

void TWin32DesignProperties::ShowTargetNames() {
  const int32_t Kind = Shown.Kind.Value.value_or(-1);
  // The target labels and tips are rewritten only when the kind differs from the one last named;
  // NamedKind starts at -2, while an unshared kind is -1.
  if (Kind == NamedKind) return;
  NamedKind = Kind;
  const TTargetNames Names = TargetNamesOf(Kind);
  SetWindowTextW(Fields[fiTarget].Label, Utf8ToWide(Names.Label).c_str());
  SetTip(fiTarget, Names.Tooltip);
  SetWindowTextW(Fields[fiTargetNT].Label, Utf8ToWide(Names.LabelNT).c_str());
  SetTip(fiTargetNT, Names.TooltipNT);
}

void TWin32DesignProperties::Edited(bool Changed) {
  // Refreshes even when nothing changed, so a field holding a refused value shows the model's
  // value again.
  Refresh();
  if (Changed && OnEdited) OnEdited();
}

// An edit the session checked: the field shows the last good value again, and the
// refusal is the message. The message comes second because it takes the focus, and the
// field that loses it is applied again: it must find nothing to refuse a second time.
void TWin32DesignProperties::Edited(const TEditOutcome& Outcome) {
  Edited(Outcome.Made);
  if (!Outcome.Refusal.empty()) Alert(GetAncestor(Window, GA_ROOT), "Not applied", Outcome.Refusal);
}

void TWin32DesignProperties::ApplyMenuCaption() {
  const std::string Caption = Text(fiMenuCaption);
  // An unchanged caption makes no edit and no refresh.
  if (Session.Model().Document().Caption == Caption) return;
  Edited(Session.SetMenuCaption(Caption));
}

void TWin32DesignProperties::ApplyPicture(const std::string& Path) {
  // The same path only refreshes, which puts the document's value back in the field.
  if (Session.Model().Document().BackGroundPic == Path) return Refresh();
  Edited(Session.SetBackGroundPic(Path));
}

void TWin32DesignProperties::ApplyKind() {
  const auto Kind = static_cast<int>(SendMessageW(Control(fiKind), CB_GETCURSEL, 0, 0));
  // CB_GETCURSEL gives a negative value when nothing is chosen, and no edit is made.
  if (!Shown.Kind.Editable || Kind < 0) return;
  Edited(Session.Model().SetNumber(epButtonType, Kind));
}

// A click area is an entry captioned "@@@"; the caption it had comes back when it is
// made a push button again.
void TWin32DesignProperties::ApplyClickArea() {
  const TDesignModel& Model = Session.Model();
  // Only acts when exactly one entry is selected.
  if (Model.Selection().Count() != 1 || !Shown.ClickArea.Editable) return;
  const TButtonInfo& Entry = Model.Document().Entries[Model.Selection().First()];
  if (SendMessageW(Control(fiClickArea), BM_GETCHECK, 0, 0) == BST_CHECKED) {
    // The caption is saved only when the entry is not yet a click area, so checking the box twice
    // keeps the real caption. Unchecking before any save restores "Button".
    if (!IsClickArea(Entry)) ClickAreaCaptionBefore = Entry.Caption;
    Edited(Session.Model().SetText(epCaption, ClickAreaCaption));
  } else {
    Edited(Session.Model().SetText(epCaption, ClickAreaCaptionBefore));
  }
}

// A greyed field shows no value of the entry, and the empty text of a field whose
// entries differ is no edit either.
void TWin32DesignProperties::ApplyText(TFieldId Id, TEntryProperty Property) {
  const TCommonField<std::string>& Common = Property == epCaption  ? Shown.Caption
                                            : Property == epTarget ? Shown.Target
                                                                   : Shown.TargetNT;
  const std::string Value = Text(Id);
  // A field left empty while its entries differ changes nothing. A typed value in such a field
  // differs from the empty Common.Value, so it is set for every selected entry.
  if (!Common.Editable || (!Common.Value && Value.empty()) || Common.Value == Value) return;
  Edited(Session.SetText(Property, Value));
}

void TWin32DesignProperties::ApplyNumber(TFieldId Id, TEntryProperty Property) {
  const TCommonField<int32_t>& Common = Property == epLeft    ? Shown.Left
                                        : Property == epTop   ? Shown.Top
                                        : Property == epWidth ? Shown.Width
                                                              : Shown.Height;
  const std::string Typed = Text(Id);
  if (!Common.Editable || (!Common.Value && Typed.empty())) return;
  int32_t Value = 0;
  // On bad input, Refresh first puts the last good value back; the message that takes the focus
  // then finds nothing to refuse when the field is applied again.
  if (!ParseFieldNumber(Typed, Value)) {
    Refresh();
    return Alert(GetAncestor(Window, GA_ROOT), "Not applied",
                 "'" + Typed + "' is not a whole number");
  }
  // The comparison is made on the parsed number, so "007" over a shown 7 is no edit.
  if (Common.Value == Value) return;
  Edited(Session.Model().SetNumber(Property, Value));
}

void TWin32DesignProperties::ApplyOrder() {
  const TDesignModel& Model = Session.Model();
  if (Model.Selection().Count() != 1) return;
  const std::size_t Count = Model.Document().Entries.size();
  int32_t Place = 0;
  // With 5 entries, 0 or 6 is refused with "from 1 to 5", while 3 moves the entry to index 2.
  if (!ParseFieldNumber(Text(fiOrder), Place) || Place < 1 ||
      static_cast<std::size_t>(Place) > Count) {
    Refresh();
    return Alert(GetAncestor(Window, GA_ROOT), "Not applied",
                 "The order is a number from 1 to " + std::to_string(Count));
  }
  // The entry's own place makes no move.
  if (static_cast<std::size_t>(Place - 1) == Model.Selection().First()) return;
  Edited(Session.Model().MoveEntry(Model.Selection().First(), static_cast<std::size_t>(Place - 1)));
}

// A look value set for every selected entry as one step; a colour or size that is not
// one gets a message, as a number does.
void TWin32DesignProperties::ApplyLook(TStyleKey Kind) {
  const TCommonField<std::string>& Common = Shown.Style[Kind];
  const std::string Value = Text(LookFields[Kind]);
  // Same rules as ApplyText. The session checks the value, and a refusal comes back in the
  // outcome.
  if (!Common.Editable || (!Common.Value && Value.empty()) || Common.Value == Value) return;
  Edited(Session.SetStyle(Kind, Value));
}

// A file chosen in the menu's folder, as the description names it; "" when none was
// chosen or it lies outside the folder (which is said).
std::string TWin32DesignProperties::ChoosePictureOrFile(bool IsPicture) {
  static const wchar_t PictureFilter[] =
      L"Pictures\0*.bmp;*.jpg;*.jpeg;*.png;*.ico;*.wmf;*.emf\0All files\0*.*\0";
  static const wchar_t AnyFilter[] = L"All files\0*.*\0";
  // The length comes from std::size, which counts the literal's final null. That keeps the
  // embedded nulls between filter parts and the double null that ends the list.
  const std::wstring Filter = IsPicture ? std::wstring(PictureFilter, std::size(PictureFilter))
                                        : std::wstring(AnyFilter, std::size(AnyFilter));
  const std::string Chosen = ChooseFile(GetAncestor(Window, GA_ROOT), Filter, Session.Folder());
  // An empty result from the file dialog makes no edit and shows no message.
  if (Chosen.empty()) return "";
  std::string Path, Problem;
  // Session.DescriptionPath turns the chosen file into the path form the description uses. When it
  // cannot, it fills Problem, which becomes the message.
  if (Session.DescriptionPath(Chosen, Path, Problem)) return Path;
  Alert(GetAncestor(Window, GA_ROOT), "Not in the menu's folder", Problem);
  return "";
}

// A file chosen in the menu's folder, written into the field as the description names it.
void TWin32DesignProperties::Choose(TFieldId Id) {
  const bool IsPicture = Id == fiChoosePicture;
  const std::string Path = ChoosePictureOrFile(IsPicture);
  if (Path.empty()) return;
  // A picture goes straight to the document; a target is first written into its field, so
  // ApplyText compares it with the shown value.
  if (IsPicture) return ApplyPicture(Path);
  const TFieldId Field = Id == fiChooseTarget ? fiTarget : fiTargetNT;
  SetText(Field, Path);
  ApplyText(Field, Field == fiTarget ? epTarget : epTargetNT);
}

void TWin32DesignProperties::ChooseButtonPicture(TStyleKey Kind) {
  const std::string Path = ChoosePictureOrFile(true);
  if (Path.empty()) return;
  // The field is filled first, because ApplyLook reads its value from the field.
  SetText(LookFields[Kind], Path);
  ApplyLook(Kind);
}

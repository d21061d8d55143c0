// The operating-system dialog on the tests' Xvfb: its stored layout, its tab order, and
// how keys, clicks and the close box end it.
// GoogleTest first: the X11 headers define macros such as None that it uses as names.
#include <gtest/gtest.h>
// clang-format off
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
// clang-format on

#include <string>
#include <vector>

#include "FSelectPlatform.h"
#include "InjectedInput.h"
#include "Screen.h"
#include "UResourceStrings.h"
#include "fltk_Widgets.h"

namespace {

// The result of FltkWidget is dereferenced unchecked, so Control must already have an FLTK widget.
Fl_Widget& WidgetOf(TControl& Control) {
  return *FltkWidget(Control);
}

TEST(SelectPlatformTest, OpensAtItsStoredPlaceWithItsStoredLayout) {
  TFormSelectPlatform Dialog;
  EXPECT_EQ(Dialog.SelectedPlatform, 0);
  TWindow& Window = Dialog.Window();
  // Not centred: the screen is 1024 x 768, the middle would be 339,264.
  EXPECT_EQ(Window.Left(), 208);
  EXPECT_EQ(Window.Top(), 172);
  EXPECT_EQ(Window.Width(), 345);
  EXPECT_EQ(Window.Height(), 239);
  EXPECT_EQ(Window.Caption(), "Select OS");

  // One control's expected name, its geometry as the widget's x, y, w and h, and its label.
  struct TExpected {
    TControl* Control;
    std::string Name;
    int Left, Top, Width, Height;
    std::string Caption;
  };
  const std::vector<TExpected> Controls = {
      {Dialog.LabelPrompt.get(), "LabelPrompt", 24, 16, 267, 20,
       "Please choose an operating system:"},
      {Dialog.RadioButtonWin95.get(), "RadioButtonWin95", 48, 56, 225, 17,
       "Microsoft Windows 95/98"},
      {Dialog.RadioButtonWindowsNT.get(), "RadioButtonWindowsNT", 48, 96, 233, 17,
       "Microsoft Windows NT"},
      {Dialog.BitBtnOK.get(), "BitBtnOK", 48, 152, 89, 25, "Install"},
      {Dialog.BitBtnCancel.get(), "BitBtnCancel", 184, 152, 89, 25, "Cancel"},
  };
  for (const auto& Want : Controls) {
    // Each failure names the control it was checked on.
    SCOPED_TRACE(Want.Name);
    EXPECT_EQ(Want.Control->Name(), Want.Name);
    const Fl_Widget& Widget = WidgetOf(*Want.Control);
    EXPECT_EQ(Widget.x(), Want.Left);
    EXPECT_EQ(Widget.y(), Want.Top);
    EXPECT_EQ(Widget.w(), Want.Width);
    EXPECT_EQ(Widget.h(), Want.Height);
    EXPECT_EQ(std::string(Widget.label()), Want.Caption);
    EXPECT_EQ(Widget.labelsize(), 17);
  }
  EXPECT_TRUE(Dialog.RadioButtonWin95->Checked());
  EXPECT_FALSE(Dialog.RadioButtonWindowsNT->Checked());
}

// A translation longer than English gets the room English has: a button keeps its
// margin about its caption, the prompt its room to the right, and the two buttons stay
// apart and inside the dialog.
TEST(SelectPlatformTest, EveryLanguageGetsTheRoomEnglishHas) {
  // For each of these eleven languages, a dialog is built from that language's texts and compared
  // with an English one.
  for (const char* Tag : {"de", "fr", "es", "it", "pt", "nl", "pl", "cs", "ru", "ja", "zh"}) {
    SCOPED_TRACE(Tag);
    const TLauncherTexts& Texts = LauncherTexts(Tag);
    TFormSelectPlatform Dialog(Texts);
    TWindow& Window = Dialog.Window();
    // Room is the widget's width less the width of its text. Both are measured by the translated
    // dialog's window, so the two dialogs are compared in one font. For example, a width of 89
    // with text 50 wide leaves 39.
    auto Room = [&Window](TControl& Control, const char* Text) {
      return WidgetOf(Control).w() - Window.TextWidth(Text);
    };
    TFormSelectPlatform English;
    EXPECT_GE(Room(*Dialog.BitBtnOK, Texts.SelectPlatformInstall),
              Room(*English.BitBtnOK, EnglishTexts.SelectPlatformInstall));
    EXPECT_GE(Room(*Dialog.BitBtnCancel, Texts.SelectPlatformCancel),
              Room(*English.BitBtnCancel, EnglishTexts.SelectPlatformCancel));
    EXPECT_GE(Room(*Dialog.LabelPrompt, Texts.SelectPlatformPrompt),
              Room(*English.LabelPrompt, EnglishTexts.SelectPlatformPrompt));
    const Fl_Widget& Ok = WidgetOf(*Dialog.BitBtnOK);
    const Fl_Widget& Cancel = WidgetOf(*Dialog.BitBtnCancel);
    // The OK button starts inside the dialog, ends before Cancel starts, and Cancel ends within
    // the window's width.
    EXPECT_GT(Ok.x(), 0);
    EXPECT_LT(Ok.x() + Ok.w(), Cancel.x());
    EXPECT_LE(Cancel.x() + Cancel.w(), FltkWindow(Window)->w());
  }
}

// The two choices are one stop, the checked one, as on Windows.
TEST(SelectPlatformTest, FocusStartsOnWindows95AndTabFollowsTheStoredOrder) {
  TFormSelectPlatform Dialog;
  Fl_Window& Window = *FltkWindow(Dialog.Window());
  // The window is shown and drawn before it gets the focus and keys.
  ShowAndSettle(Window);
  GiveFocus(Window);
  // The starting focus plus four Tabs gives five entries. The NT choice never shows up, because
  // the radio pair is one stop and Windows 95/98 is the checked one.
  std::vector<Fl_Widget*> Visited = {Fl::focus()};
  for (int Press = 0; Press < 4; ++Press) {
    PressKey(Window, FL_Tab);
    Visited.push_back(Fl::focus());
  }
  Fl_Widget* Win95 = &WidgetOf(*Dialog.RadioButtonWin95);
  Fl_Widget* NT = &WidgetOf(*Dialog.RadioButtonWindowsNT);
  Fl_Widget* Ok = &WidgetOf(*Dialog.BitBtnOK);
  Fl_Widget* Cancel = &WidgetOf(*Dialog.BitBtnCancel);
  EXPECT_EQ(Visited, (std::vector<Fl_Widget*>{Win95, Ok, Cancel, Win95, Ok}));
  // Shift+Tab from Install goes back to the checked choice.
  PressKey(Window, FL_Tab, FL_SHIFT);
  EXPECT_EQ(Fl::focus(), Win95);
  PressKey(Window, FL_Down);
  EXPECT_EQ(Fl::focus(), NT);
  // After Down has checked NT, Tab and then Shift+Tab come back to NT: the stop follows the
  // checked choice.
  PressKey(Window, FL_Tab);
  PressKey(Window, FL_Tab, FL_SHIFT);
  EXPECT_EQ(Fl::focus(), NT);
  // Hidden and settled, so the next test starts without this window up.
  Window.hide();
  Settle();
}

// What the user does, step by step, on the shown dialog.
using TAction = void (*)(TFormSelectPlatform& Dialog, Fl_Window& Window);

void Enter(TFormSelectPlatform&, Fl_Window& Window) {
  PressKey(Window, FL_Enter);
}
void Escape(TFormSelectPlatform&, Fl_Window& Window) {
  PressKey(Window, FL_Escape);
}
void Tab(TFormSelectPlatform&, Fl_Window& Window) {
  PressKey(Window, FL_Tab);
}
void Up(TFormSelectPlatform&, Fl_Window& Window) {
  PressKey(Window, FL_Up);
}
void Down(TFormSelectPlatform&, Fl_Window& Window) {
  PressKey(Window, FL_Down);
}
void Space(TFormSelectPlatform&, Fl_Window& Window) {
  PressKey(Window, ' ');
}
void Focus(TFormSelectPlatform&, Fl_Window& Window) {
  GiveFocus(Window);
}
void CloseBox(TFormSelectPlatform&, Fl_Window& Window) {
  PressCloseBox(Window);
}
void ClickWin95(TFormSelectPlatform& Dialog, Fl_Window&) {
  ClickOn(WidgetOf(*Dialog.RadioButtonWin95));
}
void ClickNT(TFormSelectPlatform& Dialog, Fl_Window&) {
  ClickOn(WidgetOf(*Dialog.RadioButtonWindowsNT));
}
void ClickOk(TFormSelectPlatform& Dialog, Fl_Window&) {
  ClickOn(WidgetOf(*Dialog.BitBtnOK));
}
void ClickCancel(TFormSelectPlatform& Dialog, Fl_Window&) {
  ClickOn(WidgetOf(*Dialog.BitBtnCancel));
}

TEST(SelectPlatformTest, KeysClicksAndTheCloseBoxEndItWithTheirResults) {
  // The actions run in order on the shown dialog, and then ShowModal's result and SelectedPlatform
  // are checked.
  struct TCase {
    const char* Name;
    std::vector<TAction> Actions;
    TModalResult Result;
    int32_t SelectedPlatform;
  };
  // SelectedPlatform stays 0 while the user has changed nothing, including a click on the already
  // checked Windows 95/98. It becomes 1 for Windows 95/98 chosen after NT and 2 for NT. A choice
  // is still recorded when the dialog is cancelled, as in the last case.
  const std::vector<TCase> Cases = {
      {"Enter at once", {Focus, Enter}, mrOk, 0},
      {"OK at once", {ClickOk}, mrOk, 0},
      {"Windows 95/98 clicked while already checked", {ClickWin95, ClickOk}, mrOk, 0},
      {"Escape", {Focus, Escape}, mrCancel, 0},
      {"Cancel", {ClickCancel}, mrCancel, 0},
      {"close box", {CloseBox}, mrCancel, 0},
      {"NT, then Enter", {ClickNT, Enter}, mrOk, 2},
      {"NT, then Windows 95/98: the last choice counts", {ClickNT, ClickWin95, ClickOk}, mrOk, 1},
      {"Windows 95/98 after NT, then NT again", {ClickNT, ClickWin95, ClickNT, Enter}, mrOk, 2},
      {"NT by the arrow keys", {Focus, Down, Enter}, mrOk, 2},
      {"up from Windows 95/98 wraps round to NT", {Focus, Up, Enter}, mrOk, 2},
      {"down twice wraps back to Windows 95/98", {Focus, Down, Down, Enter}, mrOk, 1},
      {"Tab to Install, then Space", {Focus, Tab, Space}, mrOk, 0},
      {"Tab to Cancel, then Enter presses Cancel", {Focus, Tab, Tab, Enter}, mrCancel, 0},
      {"Escape with the focus on Install", {Focus, Tab, Escape}, mrCancel, 0},
      {"a choice, then Escape", {ClickNT, Escape}, mrCancel, 2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A fresh dialog for each case, so no checked choice or focus carries over.
    TFormSelectPlatform Dialog;
    std::vector<TModalDriver::TStep> Steps;
    for (TAction Action : Case.Actions)
      Steps.push_back([&Dialog, Action](Fl_Window& Modal) { Action(Dialog, Modal); });
    // The steps are handed to the driver before ShowModal is called.
    TModalDriver Driver(Steps);
    EXPECT_EQ(Dialog.Window().ShowModal(), Case.Result);
    // The run must not have timed out and must have run every step. The dialog must end hidden.
    EXPECT_FALSE(Driver.TimedOut());
    EXPECT_TRUE(Driver.AllStepsRan());
    EXPECT_EQ(Dialog.SelectedPlatform, Case.SelectedPlatform);
    EXPECT_FALSE(Dialog.Window().Visible());
  }
}

}  // namespace

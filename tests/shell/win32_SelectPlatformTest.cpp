// The operating-system dialog through the Win32 backend: its stored place and layout,
// its tab order, and how keys, clicks and the close box end it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FSelectPlatform.h"
#include "MenuMedium.h"
#include "win32_Window.h"

namespace {

// The dialog is only constructed, never shown, so these checks read the layout that the
// constructor alone produces.
TEST(Win32SelectPlatformTest, OpensAtItsStoredPlaceWithItsStoredLayout) {
  TFormSelectPlatform Dialog;
  const HWND Window = Win32Handle(Dialog.Window());
  // Not centred, whatever the screen's size.
  EXPECT_EQ(Dialog.Window().Left(), 208);
  EXPECT_EQ(Dialog.Window().Top(), 172);
  EXPECT_EQ(TextOf(Window), "Select OS");
  EXPECT_TRUE(GetWindowLongPtrA(Window, GWL_STYLE) & WS_THICKFRAME);  // an ordinary frame

  // 345 x 239 is the outer size: the frame takes its room from the client area, which
  // still holds the buttons.
  EXPECT_EQ(BoundsOf(Window), (TBounds{208, 172, 345, 239}));
  EXPECT_EQ(Dialog.Window().Width(), 345);
  EXPECT_EQ(Dialog.Window().Height(), 239);
  RECT Client = {};
  GetClientRect(Window, &Client);
  EXPECT_LT(Client.right, 345);
  EXPECT_LT(Client.bottom, 239);
  // The client area must be smaller than the outer 345 x 239 on both axes, yet still reach the
  // Cancel button's right edge (184 + 89 = 273) and the buttons' bottom edge (152 + 25 = 177).
  EXPECT_GE(Client.right, 184 + 89);
  EXPECT_GE(Client.bottom, 152 + 25);

  // One row per child control: Kind -1 marks the label, whose style is not checked as a button
  // type.
  struct TExpected {
    TControl* Control;
    std::string Name;
    TBounds Bounds;
    std::string Text;
    LONG_PTR Kind;  // the button style, or -1 for the label
    bool TabStop;
  };
  // The rows' order is also the expected sibling order checked after the loop, and only the first
  // radio button carries a tab stop, so Tab enters the radio group once.
  const std::vector<TExpected> Expected = {
      {Dialog.LabelPrompt.get(),
       "LabelPrompt",
       {24, 16, 267, 20},
       "Please choose an operating system:",
       -1,
       false},
      {Dialog.RadioButtonWin95.get(),
       "RadioButtonWin95",
       {48, 56, 225, 17},
       "Microsoft Windows 95/98",
       BS_AUTORADIOBUTTON,
       true},
      {Dialog.RadioButtonWindowsNT.get(),
       "RadioButtonWindowsNT",
       {48, 96, 233, 17},
       "Microsoft Windows NT",
       BS_AUTORADIOBUTTON,
       false},
      {Dialog.BitBtnOK.get(), "BitBtnOK", {48, 152, 89, 25}, "Install", BS_DEFPUSHBUTTON, true},
      {Dialog.BitBtnCancel.get(),
       "BitBtnCancel",
       {184, 152, 89, 25},
       "Cancel",
       BS_PUSHBUTTON,
       true},
  };
  std::vector<HWND> InOrder;
  for (const auto& Want : Expected) {
    SCOPED_TRACE(Want.Name);
    const HWND Control = Win32Handle(*Want.Control);
    InOrder.push_back(Control);
    const auto Style = GetWindowLongPtrA(Control, GWL_STYLE);
    EXPECT_EQ(Want.Control->Name(), Want.Name);
    EXPECT_EQ(BoundsOf(Control), Want.Bounds);
    EXPECT_EQ(TextOf(Control), Want.Text);
    // BS_TYPEMASK keeps only the button kind from the style, so Install must be BS_DEFPUSHBUTTON
    // and Cancel plain BS_PUSHBUTTON.
    if (Want.Kind >= 0) {
      EXPECT_EQ(Style & BS_TYPEMASK, Want.Kind);
    }
    EXPECT_EQ((Style & WS_TABSTOP) != 0, Want.TabStop);
    LOGFONTA Font = {};
    // The font handle from WM_GETFONT is read back into a LOGFONT; a negative lfHeight gives the
    // character height in pixels, so every control must use a 17-pixel font.
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Control, WM_GETFONT, 0, 0)), sizeof Font,
               &Font);
    EXPECT_EQ(Font.lfHeight, -17);
  }
  EXPECT_EQ(ChildrenOf(Window), InOrder);  // the order of the keyboard focus
  EXPECT_TRUE(Dialog.RadioButtonWin95->Checked());
  EXPECT_FALSE(Dialog.RadioButtonWindowsNT->Checked());
  // SelectedPlatform starts at 0; the modal cases below show it at 2 after NT is chosen and at 1
  // after 95/98 is chosen again.
  EXPECT_EQ(Dialog.SelectedPlatform, 0);
}

// The thick border marks the button that Enter presses: the focused push button,
// otherwise "Install".
TEST(Win32SelectPlatformTest, TheDefaultButtonsBorderFollowsTheFocus) {
  TFormSelectPlatform Dialog;
  const HWND Window = Win32Handle(Dialog.Window());
  // Showing and settling lets the focus land on a control before GetFocus is read.
  Dialog.Window().Show();
  Settle();
  // Collects the push buttons whose type is BS_DEFPUSHBUTTON; exactly one name is expected each
  // time.
  auto Bordered = [&] {
    std::vector<std::string> Names;
    for (TButton* Button : {Dialog.BitBtnOK.get(), Dialog.BitBtnCancel.get()})
      if ((GetWindowLongPtrA(Win32Handle(*Button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        Names.push_back(Button->Name());
    return Names;
  };
  EXPECT_EQ(GetFocus(), Win32Handle(*Dialog.RadioButtonWin95));
  EXPECT_EQ(Bordered(), std::vector<std::string>{"BitBtnOK"});
  // Focus starts on 95/98: the first Tab moves it to Install, the second to Cancel, and the third
  // wraps past the label and the NT button back to 95/98, where Install takes the border again.
  const std::vector<std::string> AfterEachTab[] = {{"BitBtnOK"}, {"BitBtnCancel"}, {"BitBtnOK"}};
  for (const auto& Expected : AfterEachTab) {
    MSG Tab = {GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    // The Tab goes straight to IsDialogMessageA rather than through the queue, so the focus and
    // the default-button style change before Settle and the check.
    IsDialogMessageA(Window, &Tab);
    Settle();
    EXPECT_EQ(Bordered(), Expected) << "focus on " << TextOf(GetFocus());
  }
}

// What the user does while the dialog is up, run from within its modal loop.
void PressKey(WPARAM Key) {
  // Posted rather than sent, so the key goes through the modal loop's queue like a keystroke,
  // addressed to whatever has the focus when the act runs.
  PostMessageA(GetFocus(), WM_KEYDOWN, Key, 0);
}
void Click(TControl& Control) {
  // BM_CLICK is sent, so the button's click has run before Click returns.
  SendMessageA(Win32Handle(Control), BM_CLICK, 0, 0);
}

TEST(Win32SelectPlatformTest, KeysClicksAndTheCloseBoxEndTheDialog) {
  struct TCase {
    const char* What;
    std::function<void(TFormSelectPlatform&)> Act;
    TModalResult Result;
    int32_t Selected;
  };
  const std::vector<TCase> Cases = {
      {"Enter at once", [](auto&) { PressKey(VK_RETURN); }, mrOk, 0},
      {"Escape", [](auto&) { PressKey(VK_ESCAPE); }, mrCancel, 0},
      {"close box",
       [](auto& Dialog) { PostMessageA(Win32Handle(Dialog.Window()), WM_SYSCOMMAND, SC_CLOSE, 0); },
       mrCancel, 0},
      {"Cancel", [](auto& Dialog) { Click(*Dialog.BitBtnCancel); }, mrCancel, 0},
      {"NT, then Enter",
       [](auto& Dialog) {
         Click(*Dialog.RadioButtonWindowsNT);
         PressKey(VK_RETURN);
       },
       mrOk, 2},
      {"NT, then 95/98, then Install",
       [](auto& Dialog) {
         Click(*Dialog.RadioButtonWindowsNT);
         Click(*Dialog.RadioButtonWin95);
         Click(*Dialog.BitBtnOK);
       },
       mrOk, 1},
      {"arrow down to NT, then Enter",
       [](auto&) {
         PressKey(VK_DOWN);
         // Enter waits for another idle moment, so the focus has moved to NT before PressKey reads
         // GetFocus.
         WhenIdle([] { PressKey(VK_RETURN); });
       },
       mrOk, 2},
      {"up from 95/98 wraps round to NT",
       [](auto&) {
         PressKey(VK_UP);
         WhenIdle([] { PressKey(VK_RETURN); });
       },
       mrOk, 2},
      {"down twice wraps back to 95/98",
       [](auto&) {
         PressKey(VK_DOWN);
         // 95/98 to NT, then NT wraps to 95/98, so the result is 1, not 0.
         WhenIdle([] {
           PressKey(VK_DOWN);
           WhenIdle([] { PressKey(VK_RETURN); });
         });
       },
       mrOk, 1},
      {"Escape with the focus on Install",
       [](auto&) {
         PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
         WhenIdle([] { PressKey(VK_ESCAPE); });
       },
       mrCancel, 0},
      {"Tab to Cancel, then Enter",
       [](auto&) {
         // Both Tabs are posted before either runs, so both go to the 95/98 button; the expected
         // mrCancel shows the focus ends on Cancel, where Enter presses it.
         PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
         PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
         WhenIdle([] { PressKey(VK_RETURN); });
       },
       mrCancel, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    // A fresh dialog per case, so each starts with 95/98 checked and SelectedPlatform at 0.
    TFormSelectPlatform Dialog;
    // The act is queued before ShowModal and runs only once the modal loop goes idle; ShowModal
    // returns when the act ends the dialog.
    WhenIdle([&] { Case.Act(Dialog); });
    EXPECT_EQ(Dialog.Window().ShowModal(), Case.Result);
    EXPECT_EQ(Dialog.SelectedPlatform, Case.Selected);
    EXPECT_FALSE(Dialog.Window().Visible());
  }
}

// While the dialog is up the menu takes no input; afterwards it does again.
TEST(Win32SelectPlatformTest, DialogDisablesTheOtherWindowsWhileItIsUp) {
  TFormLayout Layout;
  Layout.ClientWidth = 100;
  Layout.ClientHeight = 100;
  // A second top-level window stands for the menu.
  auto Other = CreateFormWindow(Layout);
  Other->Show();
  TFormSelectPlatform Dialog;
  bool EnabledMeanwhile = true;
  WhenIdle([&] {
    // Read inside the modal loop, the only moment the dialog is up.
    EnabledMeanwhile = IsWindowEnabled(Win32Handle(*Other));
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(Dialog.Window().ShowModal(), mrCancel);
  EXPECT_FALSE(EnabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(Win32Handle(*Other)));
}

class TWin32AskPlatformTest : public TMenuMedium {
 protected:
  // The fixture's LetWindowsGo dispatches whatever the Win32 queue holds.
  void LetWindowsGo() override { Settle(); }
};

// When the system cannot tell its family, the menu asks, and the answer chooses.
TEST_F(TWin32AskPlatformTest, MenuAsksWhenTheFamilyIsUnknownAndRunsTheChosenProgram) {
  struct TCase {
    const char* Choice;  // the radio button clicked, or none
    bool Accept;
    std::vector<std::string> Started;
  };
  const std::vector<TCase> Cases = {
      {"Microsoft Windows NT", true, {Root() + "/nt.exe"}},
      {nullptr, true, {Root() + "/w95.exe"}},
      {"Microsoft Windows NT", false, {}},
  };
  WriteBytes(Medium.File("back.bmp"), BytesOf("BM"));
  // One menu entry whose two programs are w95.exe and nt.exe, after back.bmp, which the menu
  // names, has been written.
  WriteMenu(MenuText("Setup", "\\back.bmp", {"1,10,10,100,30,Go,\\w95.exe,\\nt.exe"}));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Choice ? Case.Choice : "no choice") +
                 (Case.Accept ? ", Install" : ", Cancel"));
    FormMain = CreateCentred<TFormMain>(Platform);
    // Each round resets the platform so ExecuteByPlatform has to ask, and clears Calls so only
    // this round's programs are counted.
    Platform.PlatformIdKnown = false;
    Platform.Calls.clear();
    WhenIdle([&] {
      const HWND Dialog = FindWindowA(nullptr, "Select OS");
      // Without a dialog nothing is clicked, and the Started check shows what ran instead.
      if (!Dialog) return;
      if (Case.Choice)
        SendMessageA(FindWindowExA(Dialog, nullptr, "Button", Case.Choice), BM_CLICK, 0, 0);
      SendMessageA(FindWindowExA(Dialog, nullptr, "Button", Case.Accept ? "Install" : "Cancel"),
                   BM_CLICK, 0, 0);
    });
    // Blocks in the dialog's modal loop, where the idle act answers.
    FormMain->ExecuteByPlatform(Root() + "/w95.exe", Root() + "/nt.exe");
    std::vector<std::string> Started;
    for (const auto& Call : Platform.Calls)
      if (Call.Function == "ExecuteProgram") Started.push_back(Call.First);
    EXPECT_EQ(Started, Case.Started);
    EXPECT_EQ(FindWindowA(nullptr, "Select OS"), nullptr);  // the dialog is gone
  }
}

}  // namespace

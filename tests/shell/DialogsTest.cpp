// The message boxes as the user sees them: caption, an icon for the kind of message
// (the stop sign on the error report only), the text wrapped, one OK button at the
// right, centred on the screen.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <gtest/gtest.h>

#include "Application.h"
#include "Dialogs.h"
#include "Screen.h"
#include "Xvfb.h"
#include "fltk_Dialogs.h"

namespace {

bool HasRed(Fl_Window& Window) {
  for (int Y = 0; Y < Window.h(); Y += 2)
    for (int X = 0; X < Window.w() / 2; X += 2) {
      const uint32_t Pixel = PixelAt(Window, X, Y);
      const uint32_t Red = Pixel >> 16, Green = Pixel >> 8 & 0xFF, Blue = Pixel & 0xFF;
      if (Red > 150 && Green < 60 && Blue < 60) return true;
    }
  return false;
}

std::vector<Fl_Button*> ButtonsOf(Fl_Window& Window) {
  std::vector<Fl_Button*> Buttons;
  for (int Index = 0; Index < Window.children(); ++Index)
    if (auto* Button = dynamic_cast<Fl_Button*>(Window.child(Index))) Buttons.push_back(Button);
  return Buttons;
}

// The icon: the one child without a label.
Fl_Widget* IconOf(Fl_Window& Window) {
  for (int Index = 0; Index < Window.children(); ++Index)
    if (!Window.child(Index)->label()) return Window.child(Index);
  return nullptr;
}

Fl_Widget* TextOf(Fl_Window& Window) {
  for (int Index = 0; Index < Window.children(); ++Index)
    if (Window.child(Index)->label() && !dynamic_cast<Fl_Button*>(Window.child(Index)))
      return Window.child(Index);
  return nullptr;
}

TEST(DialogsTest, MessageBoxAndErrorReportLookAsTheyShould) {
  struct TCase {
    TMessageKind Kind;
    bool StopIcon;
  };
  std::vector<uint32_t> IconColours;
  for (const TCase Case : {TCase{mkMessage, false}, TCase{mkErrorReport, true}}) {
    SCOPED_TRACE(Case.Kind);
    auto Window = MakeMessageWindow({Case.Kind, "Install", "Load system info. fail!"});
    EXPECT_STREQ(Window->label(), "Install");
    const auto Buttons = ButtonsOf(*Window);
    ASSERT_EQ(Buttons.size(), 1u);
    EXPECT_STREQ(Buttons[0]->label(), "OK");
    EXPECT_EQ(Window->x(), (TestScreenWidth - Window->w()) / 2);
    EXPECT_EQ(Window->y(), (TestScreenHeight - Window->h()) / 2);
    // The icon at the top left, the text to its right, OK in the bottom right corner
    // with the icon's margins.
    Fl_Widget* Icon = IconOf(*Window);
    Fl_Widget* Text = TextOf(*Window);
    ASSERT_TRUE(Icon && Text);
    EXPECT_GT(Icon->w(), 0);
    EXPECT_GE(Text->x(), Icon->x() + Icon->w());
    EXPECT_EQ(Window->w() - (Buttons[0]->x() + Buttons[0]->w()), Icon->x());
    EXPECT_EQ(Window->h() - (Buttons[0]->y() + Buttons[0]->h()), Icon->y());
    EXPECT_GE(Buttons[0]->y(), Text->y() + Text->h());

    ShowAndSettle(*Window);
    EXPECT_EQ(HasRed(*Window), Case.StopIcon);
    // The icon's disc, beside the mark in its middle, stands out from the window.
    const uint32_t Disc = PixelAt(*Window, Icon->x() + Icon->w() / 4, Icon->y() + Icon->h() / 2);
    EXPECT_NE(Disc, PixelAt(*Window, Icon->x() - 2, Icon->y() + Icon->h() / 2));
    IconColours.push_back(Disc);
    Window->hide();
    Settle();
  }
  EXPECT_NE(IconColours[0], IconColours[1]);  // each kind its own icon
}

// A long text wraps at a width of its own: twice as much text makes the box taller,
// not wider.
TEST(DialogsTest, LongTextWrapsToASensibleWidth) {
  const std::string Sentence = "The program on this medium could not be started. ";
  auto Longer = [&](int Times) {
    std::string Text;
    for (int Time = 0; Time < Times; ++Time) Text += Sentence;
    return MakeMessageWindow({mkMessage, "Install", Text});
  };
  auto Four = Longer(4);
  auto Eight = Longer(8);
  EXPECT_NEAR(Eight->w(), Four->w(), Four->w() / 10);
  EXPECT_LT(Four->w(), TestScreenWidth / 2);
  EXPECT_GT(TextOf(*Eight)->h(), TextOf(*Four)->h() * 3 / 2);
  EXPECT_TRUE(TextOf(*Eight)->align() & FL_ALIGN_WRAP);
}

TEST(DialogsTest, LongTextWidensTheBox) {
  auto Short = MakeMessageWindow({mkMessage, "Install", "Invalid Button Type"});
  auto Long = MakeMessageWindow(
      {mkMessage, "Install", "Can not execute program: \"/media/disc/setup/a-long-name.exe\"!"});
  EXPECT_GT(Long->w(), Short->w());
}

// The loader gives every text as UTF-8: a path in any script shows as written.
TEST(DialogsTest, TextIsShownAsUtf8) {
  const std::string Text =
      "Can not execute program: \"/media/cd/\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430/"
      "D\u00e9marrer.exe\"!";
  auto Window = MakeMessageWindow(
      {mkMessage, "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430", Text});
  EXPECT_STREQ(Window->label(), "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430");
  std::vector<std::string> Labels;
  for (int Index = 0; Index < Window->children(); ++Index)
    if (Window->child(Index)->label()) Labels.push_back(Window->child(Index)->label());
  EXPECT_EQ(Labels, (std::vector<std::string>{Text, "OK"}));
}

Fl_Window* ShownBox() {
  for (Fl_Window* Window = Fl::first_window(); Window; Window = Fl::next_window(Window))
    if (Window->visible() && Window->label() && std::string(Window->label()) == "Install")
      return Window;
  return nullptr;
}

bool OkPressed = false;

// Looks for the box until it is up, however slowly the server shows it.
void PressOkWhenShown(void*) {
  if (Fl_Window* Box = ShownBox(); Box && ButtonsOf(*Box).size() == 1) {
    OkPressed = true;
    ButtonsOf(*Box)[0]->do_callback();
  } else {
    Fl::repeat_timeout(0.1, PressOkWhenShown);
  }
}

void HideShownBox(void*) {
  if (Fl_Window* Box = ShownBox()) Box->hide();
}

// Without an answerer the box is shown and waits until OK is pressed.
TEST(DialogsTest, ShownMessageWaitsForOk) {
  Fl::add_timeout(0.1, PressOkWhenShown);
  // Should OK never be found, the box still goes, and the test fails rather than hangs.
  Fl::add_timeout(30, HideShownBox);
  ShowMessage("Load system info. fail!");
  Fl::remove_timeout(PressOkWhenShown);
  Fl::remove_timeout(HideShownBox);
  EXPECT_TRUE(OkPressed);
}

}  // namespace

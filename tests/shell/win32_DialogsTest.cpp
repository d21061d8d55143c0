// The message boxes as Windows shows them: the caption, the text, one OK button, the
// stop icon on the error report only; and the answerer that stands in for the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "win32_Window.h"

namespace {

struct TShownBox {
  bool Found = false;
  std::vector<std::string> Buttons;
  std::vector<std::string> Texts;
  bool StopIcon = false;
};

// Looks at the message box that is up and answers it with OK.
TShownBox ReadAndAnswerBox() {
  TShownBox Shown;
  const HWND Box = FindWindowA("#32770", "Install");
  if (!Box) return Shown;
  Shown.Found = true;
  const HICON Stop = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_HAND));
  for (HWND Child : ChildrenOf(Box)) {
    if (!IsWindowVisible(Child)) continue;
    if (ClassOf(Child) == "Button") Shown.Buttons.push_back(TextOf(Child));
    if (ClassOf(Child) != "Static") continue;
    const auto Icon = reinterpret_cast<HICON>(SendMessageA(Child, STM_GETICON, 0, 0));
    if (Icon) Shown.StopIcon = Shown.StopIcon || Icon == Stop;
    if (!TextOf(Child).empty()) Shown.Texts.push_back(TextOf(Child));
  }
  SendMessageA(Box, WM_COMMAND, IDOK, 0);
  return Shown;
}

TEST(Win32DialogsTest, MessageBoxAndErrorReportAreShownAndWaitForOk) {
  struct TCase {
    void (*Show)(const std::string&);
    bool StopIcon;
  };
  for (const TCase Case : {TCase{ShowMessage, false}, TCase{ShowErrorReport, true}}) {
    SCOPED_TRACE(Case.StopIcon ? "error report" : "message");
    TShownBox Shown;
    WhenIdle([&] { Shown = ReadAndAnswerBox(); });
    Case.Show("Load system info. fail!");
    ASSERT_TRUE(Shown.Found);
    EXPECT_EQ(Shown.Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(Shown.Texts, std::vector<std::string>{"Load system info. fail!"});
    EXPECT_EQ(Shown.StopIcon, Case.StopIcon);
  }
}

TEST(Win32DialogsTest, AnswererTakesEveryBoxInsteadOfTheUser) {
  std::vector<TMessageBox> Answered;
  SetMessageAnswerer([&](const TMessageBox& Box) { Answered.push_back(Box); });
  ShowMessage("Invalid Button Type");
  ShowErrorReport("Cannot open file x.bmp");
  SetMessageAnswerer({});
  ASSERT_EQ(Answered.size(), 2u);
  EXPECT_EQ(Answered[0].Kind, mkMessage);
  EXPECT_EQ(Answered[0].Caption, "Install");
  EXPECT_EQ(Answered[0].Text, "Invalid Button Type");
  EXPECT_EQ(Answered[1].Kind, mkErrorReport);
  EXPECT_EQ(Answered[1].Text, "Cannot open file x.bmp");
  EXPECT_EQ(FindWindowA("#32770", "Install"), nullptr);
}

}  // namespace

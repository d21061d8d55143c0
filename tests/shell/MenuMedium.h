// What the menu window tests of every widget backend share: a medium folder that is
// the current folder, a recording fake platform, the message boxes shown (answered
// OK), and the menu window built from a description written there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "FMain.h"
#include "FakePlatform.h"
#include "TestFiles.h"

// A readable description with the given entries as Button1, Button2, ...
inline std::string MenuText(const std::string& Caption, const std::string& Picture,
                            const std::vector<std::string>& Entries) {
  std::string Text = "[MainForm]\nCaption=" + Caption + "\nBackGroundPic=" + Picture +
                     "\nButtonCount=" + std::to_string(Entries.size()) + "\n";
  for (std::size_t Index = 0; Index < Entries.size(); ++Index)
    Text += "Button" + std::to_string(Index + 1) + "=" + Entries[Index] + "\n";
  return Text;
}

class TMenuMedium : public ::testing::Test {
 public:
  TTempFolder Medium;
  TFakePlatform Platform{Medium.Path().string()};
  std::vector<TMessageBox> Messages;
  std::filesystem::path OldFolder = std::filesystem::current_path();
  std::unique_ptr<TFormMain> FormMain;
  // The application object lives as long as the test program, as main set it up.
  TApplication StartingApplication = Application();

  void SetUp() override {
    std::filesystem::current_path(Medium.Path());
    RestartApplication();
    SetMessageAnswerer([this](const TMessageBox& Box) { Messages.push_back(Box); });
  }
  void TearDown() override {
    FormMain.reset();
    LetWindowsGo();
    SetMessageAnswerer({});
    RestartApplication();
    std::filesystem::current_path(OldFolder);
  }

  // Undoes what a menu did to the application (a Terminate above all), so that each
  // test and each case that opens a menu anew starts from the same state.
  void RestartApplication() { Application() = StartingApplication; }

  // The description the fake platform gives, install.ini unless the test names another.
  void WriteMenu(const std::string& Text) {
    WriteStored(Medium.File(Platform.DescriptionName), Text);
  }
  // The medium folder as the fake platform joins paths to it.
  std::string Root() const {
    std::string Path = Medium.Path().string();
    for (char& Letter : Path)
      if (Letter == '\\') Letter = '/';
    return Path;
  }

 protected:
  // Lets the widget backend finish what closing the window left to do.
  virtual void LetWindowsGo() {}
};

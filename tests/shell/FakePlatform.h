// A platform that records what the menu window asks of it and starts nothing. The
// description is DescriptionName (install.ini unless the test says) in a folder the
// test chooses, and paths from it are joined to that folder, with backslashes turned
// into slashes. Programs of this system are those the test lists.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DescriptionLanguage.h"
#include "Platform.h"

class TFakePlatform : public TPlatform {
 public:
  explicit TFakePlatform(std::string Root) : Root(std::move(Root)) {}

  struct TCall {
    std::string Function;
    std::string First;
    std::string Second;
    int32_t Show = 0;
    bool operator==(const TCall&) const = default;
  };
  std::vector<TCall> Calls;
  int32_t ExecuteResult = 42;
  int32_t FindResult = 42;
  std::string FoundProgram = "/usr/bin/viewer";
  bool PlatformIdKnown = true;
  uint32_t PlatformId = PlatformIdWin32NT;
  std::string DescriptionName = "install.ini";
  std::vector<std::string> NativePrograms;

  TDescriptionSource Description() override {
    return {Root + "/" + DescriptionName, {}, LanguageOfDescriptionPath(DescriptionName)};
  }
  std::string JoinToDrive(const std::string& DescriptionPath) override {
    std::string Path = Root + DescriptionPath;
    for (char& Letter : Path)
      if (Letter == '\\') Letter = '/';
    Calls.push_back({"JoinToDrive", DescriptionPath, "", 0});
    return Path;
  }
  int32_t ExecuteProgram(const std::string& FileName, TShowCommand Show) override {
    Calls.push_back({"ExecuteProgram", FileName, "", Show});
    return ExecuteResult;
  }
  int32_t FindAssociatedProgram(const std::string& Document, std::string& Program) override {
    Calls.push_back({"FindAssociatedProgram", Document, "", 0});
    Program = FoundProgram;
    return FindResult;
  }
  int32_t ExecuteWith(const std::string& Program, const std::string& Document,
                      TShowCommand Show) override {
    Calls.push_back({"ExecuteWith", Program, Document, Show});
    return ExecuteResult;
  }
  bool GetPlatformId(uint32_t& Id) override {
    Calls.push_back({"GetPlatformId", "", "", 0});
    if (PlatformIdKnown) Id = PlatformId;
    return PlatformIdKnown;
  }
  bool IsNativeProgram(const std::string& FileName) override {
    Calls.push_back({"IsNativeProgram", FileName, "", 0});
    return std::find(NativePrograms.begin(), NativePrograms.end(), FileName) !=
           NativePrograms.end();
  }

 private:
  std::string Root;
};

// How GoogleTest shows a call that differs.
inline void PrintTo(const TFakePlatform::TCall& Call, std::ostream* Out) {
  *Out << Call.Function << "(" << Call.First << ", " << Call.Second << ", " << Call.Show << ")";
}

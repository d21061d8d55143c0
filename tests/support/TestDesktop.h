// A desktop of the test's own for GIO's default applications: its applications, their
// default types and the file name patterns of those types live in a temporary folder
// that the XDG variables point to, so that the machine's own applications and defaults
// are never seen or touched, and no session bus is reached. GIO reads these places
// once, so a test program makes one desktop before it first opens a file, and keeps it.
#pragma once

#include <string>
#include <vector>

#include "TestFiles.h"

struct TTestApplication {
  std::string Id;        // "name.desktop"
  std::string Program;   // started with the file as its one argument
  std::string MimeType;  // the type it is the default application for
};

struct TTestFileType {
  std::string MimeType;
  std::string Pattern;  // a file name pattern, matched without regard to case: "*.pdf"
};

class TTestDesktop {
 public:
  TTestDesktop(const std::vector<TTestApplication>& Applications,
               const std::vector<TTestFileType>& Types);

  std::string File(const std::string& Name) const { return Folder.File(Name); }

 private:
  TTempFolder Folder;
};

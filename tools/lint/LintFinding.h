// What lint finds: one fact about a medium's description or files.
#pragma once

#include <cstddef>
#include <string>

// One thing found: in File ("install.txt", "install.ini"), at Line of it where known
// (install.txt's lines; 0: not known), at Key where it concerns one (as written in the
// file: "Button3").
struct TLintFinding {
  std::string File;
  std::size_t Line = 0;
  std::string Key;
  bool IsError = false;
  std::string Text;

  // "install.txt: Button3", or "install.txt" without a key.
  std::string Where() const;
};

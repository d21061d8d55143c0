// A stand-in of the session, enough to draw and save a menu until the real one lands.
#include "UDesignSession.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DrivePath.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UMediumDescription.h"
#include "UUtilities.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Bytes;
  Bytes << In.rdbuf();
  return Bytes.str();
}

bool WriteAll(const std::string& Path, const std::string& Bytes) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out << Bytes;
  return static_cast<bool>(Out);
}

std::string Packed(std::string Bytes) {
  ScrambleBuffer(reinterpret_cast<uint8_t*>(Bytes.data()), Bytes.size(), sdScramble);
  return Bytes;
}

}  // namespace

TDesignSession::TDesignSession() {
  char Template[] = "/tmp/menutool-design-XXXXXX";
  if (mkdtemp(Template)) ScratchFolder = Template;
}

TDesignSession::~TDesignSession() {
  std::error_code Error;
  if (!ScratchFolder.empty()) fs::remove_all(ScratchFolder, Error);
}

bool TDesignSession::Open(const std::string& Folder, std::string& Problem) {
  std::error_code Error;
  const fs::path Canonical = fs::canonical(Folder, Error);
  if (Error || !fs::is_directory(Canonical)) {
    Problem = "'" + Folder + "' is not a folder";
    return false;
  }
  FolderPath = Canonical.string();
  TMediumDescription Description(FolderPath);
  StoredPath = DescriptionFileIn(FolderPath);
  TextPath = Description.IsReadable() ? (Canonical / Description.Name()).string()
                                      : (Canonical / ReadableDescriptionName).string();
  TDescriptionMenu Menu;
  if (Description.HasText()) {
    Text.Read(Description.Text());
    if (Text.GetMenu(Menu) != ecOk) {
      Problem = Description.Name() + " is not a menu description the launcher loads";
      return false;
    }
  } else if (Description.IsReadable() || Description.HasStored()) {
    Problem = Description.Name() + " cannot be read";
    return false;
  } else {
    Text.Read("[MainForm]\nCaption=\nBackGroundPic=\nButtonCount=0\n");
  }
  Edited = TDesignModel(TDesignDocument{Menu.Caption, Menu.BackGroundPic, Menu.Entries});
  DiskText = ReadAll(TextPath);
  DiskStored = ReadAll(StoredPath);
  return true;
}

std::string TDesignSession::Title() const {
  return (Edited.IsModified() ? "*" : "") + FolderPath + " - menu designer";
}

std::string TDesignSession::TextBytes() const {
  const TDesignDocument& Doc = Edited.Document();
  TDescriptionText Copy = Text;
  std::string Problem;
  Copy.SetMenu(TDescriptionMenu{Doc.Caption, Doc.BackGroundPic, Doc.Entries}, Problem);
  return Copy.Bytes();
}

std::string TDesignSession::StoredFile() {
  const std::string Path = ScratchFolder + "/install.ini";
  return WriteAll(Path, Packed(TextBytes())) ? Path : "";
}

std::vector<TDesignFinding> TDesignSession::Findings() {
  const std::string Readable = ScratchFolder + "/install.txt";
  WriteAll(Readable, TextBytes());
  std::vector<TDesignFinding> Result;
  for (TLintFinding& Finding : LintMedium(FolderPath, Readable)) {
    int Entry = -1;
    if (Finding.Key.rfind(EntryKeyPrefix, 0) == 0)
      Entry = std::atoi(Finding.Key.c_str() + std::string(EntryKeyPrefix).size()) - 1;
    Result.push_back({std::move(Finding), Entry});
  }
  return Result;
}

bool TDesignSession::ChangedOnDisk() const {
  return ReadAll(TextPath) != DiskText || ReadAll(StoredPath) != DiskStored;
}

bool TDesignSession::Save(std::string& Problem) {
  const std::string Bytes = TextBytes();
  if (!WriteAll(TextPath, Bytes) || !WriteAll(StoredPath, Packed(Bytes))) {
    Problem = "cannot write in " + FolderPath;
    return false;
  }
  DiskText = ReadAll(TextPath);
  DiskStored = ReadAll(StoredPath);
  Edited.MarkSaved();
  return true;
}

bool TDesignSession::DescriptionPath(const std::string& ChosenFile, std::string& Path,
                                     std::string& Problem) const {
  std::error_code Error;
  const fs::path Chosen = fs::weakly_canonical(ChosenFile, Error);
  const std::string Relative = Chosen.lexically_relative(FolderPath).string();
  if (Error || Relative.empty() || Relative.rfind("..", 0) == 0) {
    Problem = "'" + ChosenFile + "' is not in " + FolderPath;
    return false;
  }
  Path = "\\" + Relative;
  for (char& Character : Path)
    if (Character == '/') Character = '\\';
  return true;
}

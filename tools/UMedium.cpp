#include "UMedium.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "DrivePath.h"
#include "UAutorun.h"
#include "UDescriptionRules.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UIsoImage.h"
#include "ULint.h"
#include "UMainFormInfo.h"
#include "UMediumDescription.h"
#include "UPacking.h"
#include "UToolOutput.h"
#include "UUtilities.h"

namespace fs = std::filesystem;

namespace {

const char* const LinuxLauncherName = "launcher";
const char* const WindowsLauncherName = "launcher.exe";
// Files in the medium's root that this command makes; the author's own of these names
// are not copied.
const char* const MadeNames[] = {"install.txt",  "install.ini", "launcher",
                                 "launcher.exe", "autorun.inf", "autorun"};

void Warn(const std::string& Message) {
  std::fprintf(stderr, "menutool: medium: warning: %s\n", Message.c_str());
}

// Ctrl-C, a hang-up or a request to end while the medium is built stop it at the next
// step, so that what was built beside OUT is removed rather than left behind.
volatile std::sig_atomic_t Interrupted = 0;

class TInterruptCatcher {
 public:
  TInterruptCatcher() {
    struct sigaction Action = {};
    Action.sa_handler = [](int) { Interrupted = 1; };
    sigemptyset(&Action.sa_mask);
    for (std::size_t Index = 0; Index < std::size(Signals); ++Index)
      sigaction(Signals[Index], &Action, &Previous[Index]);
  }
  ~TInterruptCatcher() {
    for (std::size_t Index = 0; Index < std::size(Signals); ++Index)
      sigaction(Signals[Index], &Previous[Index], nullptr);
  }
  TInterruptCatcher(const TInterruptCatcher&) = delete;
  TInterruptCatcher& operator=(const TInterruptCatcher&) = delete;

 private:
  static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
  struct sigaction Previous[std::size(Signals)] = {};
};

bool WasInterrupted(std::string& Problem) {
  if (Interrupted) Problem = "interrupted; nothing was written";
  return Interrupted != 0;
}

char AsciiLower(char Character) {
  return (Character >= 'A' && Character <= 'Z') ? Character - 'A' + 'a' : Character;
}

// Compared without regard to case: on the media's file systems these are one name.
bool IsMadeName(const std::string& Name) {
  for (const char* Made : MadeNames) {
    const std::string Wanted = Made;
    if (Wanted.size() != Name.size()) continue;
    bool Same = true;
    for (std::size_t Index = 0; Index < Name.size() && Same; ++Index)
      Same = AsciiLower(Name[Index]) == Wanted[Index];
    if (Same) return true;
  }
  return false;
}

// Whether Inner is Outer or lies within it (both canonical).
bool IsWithin(const fs::path& Inner, const fs::path& Outer) {
  auto OuterPart = Outer.begin();
  auto InnerPart = Inner.begin();
  for (; OuterPart != Outer.end(); ++OuterPart, ++InnerPart)
    if (InnerPart == Inner.end() || *InnerPart != *OuterPart) return false;
  return true;
}

// A path as it will be, its folder resolved (the last part may not exist yet). A
// trailing slash, as shells complete a folder's name, is dropped.
fs::path Resolved(const std::string& Path) {
  fs::path Absolute = fs::absolute(Path).lexically_normal();
  if (Absolute.filename().empty()) Absolute = Absolute.parent_path();
  std::error_code Error;
  fs::path Folder = fs::weakly_canonical(Absolute.parent_path(), Error);
  return (Error ? Absolute.parent_path() : Folder) / Absolute.filename();
}

// What a folder being built beside its target holds; removed with the object unless
// it was renamed into place.
class TBuildFolder {
 public:
  ~TBuildFolder() {
    std::error_code Ignored;
    if (!Path.empty()) fs::remove_all(Path, Ignored);
  }
  fs::path Path;
  void Release() { Path.clear(); }
};

struct TCopy {
  std::string Problem;
  std::set<std::pair<dev_t, ino_t>> OpenFolders;  // guards against a link to an ancestor
  int Files = 0;
};

bool CopyFile(const fs::path& From, const fs::path& To, TCopy& Copy) {
  std::error_code Error;
  fs::copy_file(From, To, Error);
  if (!Error) fs::permissions(To, fs::status(From).permissions(), Error);
  if (Error) Copy.Problem = "cannot copy " + Quoted(From) + ": " + Error.message();
  ++Copy.Files;
  return !Error;
}

// Copies the folder From to the new folder To. Links are followed, so that the medium
// holds what they point to; special files are refused.
bool CopyFolder(const fs::path& From, const fs::path& To, bool IsRoot, TCopy& Copy) {
  struct stat Status;
  if (stat(From.c_str(), &Status) != 0 ||
      !Copy.OpenFolders.insert({Status.st_dev, Status.st_ino}).second) {
    Copy.Problem = Quoted(From) + " is a link to a folder that holds it";
    return false;
  }
  std::error_code Error;
  fs::create_directory(To, Error);
  for (fs::directory_iterator Item(From, Error), End; !Error && Item != End;
       Item.increment(Error)) {
    if (WasInterrupted(Copy.Problem)) return false;
    const std::string Name = Item->path().filename().string();
    if (IsRoot && IsMadeName(Name)) continue;
    const fs::file_status Kind = fs::status(Item->path());
    bool Copied;
    if (fs::is_directory(Kind))
      Copied = CopyFolder(Item->path(), To / Name, false, Copy);
    else if (fs::is_regular_file(Kind))
      Copied = CopyFile(Item->path(), To / Name, Copy);
    else {
      Copy.Problem = Quoted(Item->path()) + " is not a file or a folder (or a link to nothing)";
      Copied = false;
    }
    if (!Copied) return false;
  }
  if (Error) {
    Copy.Problem = "cannot read " + Quoted(From) + ": " + Error.message();
    return false;
  }
  Copy.OpenFolders.erase({Status.st_dev, Status.st_ino});
  return true;
}

bool PackDescription(const fs::path& Readable, const fs::path& Stored, std::string& Problem) {
  std::vector<uint8_t> Contents;
  const int32_t Read = ReadWholeFile(Readable.string(), Contents);
  if (Read != ecOk) {
    Problem = "cannot read " + Quoted(Readable) + ": " + ErrorCodeName(Read);
    return false;
  }
  Problem = ReadableProblem(Contents);
  if (!Problem.empty()) {
    Problem = Quoted(Readable) + " " + Problem;
    return false;
  }
  const int32_t Packed = ScrambleFile(Readable.string(), Stored.string(), sdScramble);
  if (Packed != ecOk) Problem = "cannot write " + Quoted(Stored) + ": " + ErrorCodeName(Packed);
  return Packed == ecOk;
}

// The launcher of that name in LauncherFolder(), or "".
fs::path FindLauncher(const std::string& Name) {
  const fs::path Path = fs::path(LauncherFolder()) / Name;
  std::error_code Error;
  return fs::is_regular_file(Path, Error) ? Path : fs::path();
}

bool PutLauncher(const fs::path& From, const fs::path& To, std::string& Problem) {
  std::error_code Error;
  fs::copy_file(From, To, Error);
  if (!Error)
    fs::permissions(To,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    Error);
  if (Error) Problem = "cannot copy " + Quoted(From) + ": " + Error.message();
  return !Error;
}

bool PutLaunchers(const fs::path& Medium, std::string& Problem) {
  const fs::path Linux = FindLauncher(LinuxLauncherName);
  if (Linux.empty()) {
    Problem = "no Linux launcher in " + Quoted(LauncherFolder()) +
              "; build the launcher target, or install the package";
    return false;
  }
  if (!PutLauncher(Linux, Medium / LinuxLauncherName, Problem)) return false;
  std::printf("Linux launcher:   %s\n", Linux.c_str());
  const fs::path Windows = FindLauncher(WindowsLauncherName);
  if (Windows.empty()) {
    Warn("no Windows launcher has been built (looked in " + Quoted(LauncherFolder()) +
         "; scripts/build-windows.sh makes one): this medium has no launcher.exe and will "
         "not start on Windows");
    return true;
  }
  std::printf("Windows launcher: %s\n", Windows.c_str());
  return PutLauncher(Windows, Medium / WindowsLauncherName, Problem);
}

std::string CaptionOf(const fs::path& Medium) {
  TMainFormInfo Info;
  Info.LoadInfo((Medium / StoredDescriptionName).string());
  return Info.Caption;
}

// The caption names the medium in the file manager; one that autorun.inf cannot hold
// is left out rather than failing the medium. The label is given as UTF-8, as on the
// command line, and so is the caption, as the loader gives every text.
bool PutAutorunFiles(const fs::path& Medium, const std::string& Caption, std::string& Problem) {
  TAutorunOptions Options;
  Options.Label = Caption;
  if (WriteAutorunFiles(Medium.string(), Options, Problem)) return true;
  Options.Label.clear();
  if (!WriteAutorunFiles(Medium.string(), Options, Problem)) return false;
  Warn("the caption is not used as the medium's label: " + Problem);
  Problem.clear();
  return true;
}

// Findings name the lines of install.txt and the files in the folder being built; the
// author fixes them in Source.
bool PassesLint(const fs::path& Medium, const fs::path& Source, const fs::path& Readable) {
  const std::vector<TLintFinding> Findings = LintMedium(Medium.string(), Readable.string());
  if (Findings.empty()) return true;
  std::string Text = LintText(Findings);
  const std::string Building = Medium.string(), Authored = Source.string();
  for (auto At = Text.find(Building); At != std::string::npos;
       At = Text.find(Building, At + Authored.size()))
    Text.replace(At, Building.size(), Authored);
  std::fputs(Text.c_str(), stdout);
  return !HasErrors(Findings);
}

// The medium gets install.txt packed; an install.ini in the source that says otherwise
// is left out, which the author should know.
void WarnOfStaleStored(const fs::path& Source) {
  const TMediumDescription Description(Source.string());
  const std::string Note = Description.StoredNote();
  if (Description.HasStored() && !Note.empty())
    Warn(Note + "; the medium gets " + Description.Name() + " packed, not that " +
         StoredDescriptionName);
}

// Checks what can be checked before anything is written.
bool CheckPlaces(const TMediumOptions& Options, fs::path& Source, fs::path& Readable, fs::path& Out,
                 fs::path& Image, std::string& Problem) {
  std::error_code Error;
  Source = fs::canonical(Options.SourceFolder, Error);
  if (Error || !fs::is_directory(Source)) {
    Problem = Quoted(Options.SourceFolder) + " is not a folder";
    return false;
  }
  // Found without regard to case, as the launcher finds install.ini.
  Readable = JoinToFolder(Source.string(), ReadableDescriptionName);
  if (!fs::is_regular_file(Readable)) {
    Problem = Quoted(Source) + " has no readable description " + ReadableDescriptionName;
    return false;
  }
  Out = Resolved(Options.OutFolder);
  if (fs::exists(fs::symlink_status(Out)) && !(fs::is_directory(Out) && fs::is_empty(Out))) {
    Problem = Quoted(Out) + " exists already and is not an empty folder; it is left as it is";
    return false;
  }
  if (IsWithin(Out, Source)) {
    Problem = Quoted(Out) + " lies within " + Quoted(Source);
    return false;
  }
  if (Options.ImageFile.empty()) return true;
  Image = Resolved(Options.ImageFile);
  if (IsWithin(Image, Source) || IsWithin(Image, Out)) {
    Problem = "the image " + Quoted(Image) + " must lie outside SOURCE and OUT";
    return false;
  }
  if (fs::is_directory(Image)) {
    Problem = "the image " + Quoted(Image) + " is a folder";
    return false;
  }
  return true;
}

bool MakeImage(const fs::path& Medium, const fs::path& Image, const std::string& VolumeId,
               TBuildFolder& ImageFolder, std::string& Problem) {
  ImageFolder.Path = CreateFolderBeside(Image, Problem);
  if (ImageFolder.Path.empty()) {
    Problem = "cannot make a folder beside " + Quoted(Image);
    return false;
  }
  return WriteIsoImage(Medium.string(), (ImageFolder.Path / "image.iso").string(), VolumeId,
                       Problem);
}

// The medium first, then the image; when the image cannot take its place, the medium
// goes too, so that the command has done all or nothing.
bool MoveIntoPlace(TBuildFolder& Medium, const fs::path& Out, TBuildFolder& ImageFolder,
                   const fs::path& Image, std::string& Problem) {
  std::error_code Error;
  fs::rename(Medium.Path, Out, Error);
  if (Error) {
    Problem = "cannot rename the finished medium to " + Quoted(Out) + ": " + Error.message();
    return false;
  }
  Medium.Release();
  if (Image.empty()) return true;
  fs::rename(ImageFolder.Path / "image.iso", Image, Error);
  if (!Error) return true;
  Problem = "cannot rename the finished image to " + Quoted(Image) + ": " + Error.message();
  Medium.Path = Out;  // removed with the object
  return false;
}

// Fills the new folder Medium: Source's files, the packed description, the launchers
// and the autorun files, checked by lint. Caption: the description's, read back.
bool FillMedium(const fs::path& Source, const fs::path& Readable, const fs::path& Medium,
                std::string& Caption, int& Files, std::string& Problem) {
  // mkdtemp made the folder for its owner alone; a medium is for everyone to read.
  fs::permissions(Medium, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  TCopy Copy;
  if (!CopyFolder(Source, Medium, true, Copy)) {
    Problem = Copy.Problem;
    return false;
  }
  Files = Copy.Files;
  if (!PackDescription(Readable, Medium / StoredDescriptionName, Problem) ||
      !PutLaunchers(Medium, Problem))
    return false;
  Caption = CaptionOf(Medium);
  if (!PutAutorunFiles(Medium, Caption, Problem)) return false;
  if (!PassesLint(Medium, Source, Readable)) {
    Problem = "lint found errors; nothing was written";
    return false;
  }
  return !WasInterrupted(Problem);
}

}  // namespace

std::string LauncherFolder() {
  return (fs::path(ExecutableFolder()) / MENUTOOL_LAUNCHER_FOLDER).lexically_normal();
}

int BuildMedium(const TMediumOptions& Options) {
  fs::path Source, Readable, Out, Image;
  std::string Problem;
  if (!CheckPlaces(Options, Source, Readable, Out, Image, Problem))
    return Failed("medium", Problem);
  WarnOfStaleStored(Source);

  TInterruptCatcher Catcher;
  TBuildFolder Medium;
  Medium.Path = CreateFolderBeside(Out, Problem);
  if (Medium.Path.empty()) return Failed("medium", "cannot make a folder beside " + Quoted(Out));
  std::string Caption;
  int Files = 0;
  if (!FillMedium(Source, Readable, Medium.Path, Caption, Files, Problem))
    return Failed("medium", Problem);

  TBuildFolder ImageFolder;
  const std::string VolumeId =
      Options.VolumeId.empty() ? VolumeIdFromCaption(Caption) : Options.VolumeId;
  if (!Image.empty() && !MakeImage(Medium.Path, Image, VolumeId, ImageFolder, Problem))
    return Failed("medium", Problem);
  if (WasInterrupted(Problem) || !MoveIntoPlace(Medium, Out, ImageFolder, Image, Problem))
    return Failed("medium", Problem);
  std::printf("Medium: %s (%d files copied from %s)\n", Out.c_str(), Files, Source.c_str());
  if (!Image.empty()) std::printf("Image:  %s (volume ID %s)\n", Image.c_str(), VolumeId.c_str());
  return ExitOk;
}

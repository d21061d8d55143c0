#include "UMedium.h"

#include <csignal>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "DescriptionLanguage.h"
#include "DrivePath.h"
#include "FileSystem.h"
#include "LintReport.h"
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
#include "UVersionResource.h"

namespace {

// A medium's Linux launcher is a script that starts the program built for the machine
// it runs on, named as uname -m names the machine, beside it.
const char* const LinuxStarterName = "launcher";
struct TLinuxLauncher {
  const char* Name;
  const char* Machine;  // as users know it
  const char* Label;    // of the line that says where it came from
  const char* MadeBy;
};
const TLinuxLauncher LinuxLaunchers[] = {
    {"launcher.x86_64", "x86-64", "Linux x86-64:     ", "a Linux build on x86-64"},
    {"launcher.aarch64", "arm64", "Linux arm64:      ", "scripts/build-arm64.sh"},
};
const char* const WindowsLauncherName = "launcher.exe";
// Files in the medium's root that this command makes; the author's own of these names
// are not copied.
const char* const MadeNames[] = {
    ReadableDescriptionName, StoredDescriptionName, "launcher",    "launcher.x86_64",
    "launcher.aarch64",      "launcher.exe",        "autorun.inf", "autorun"};

void Warn(const std::string& Message) {
  std::fprintf(stderr, "menutool: medium: warning: %s\n", Message.c_str());
}

// Ctrl-C, a hang-up or a request to end while the medium is built stop it at the next
// step, so that what was built beside OUT is removed rather than left behind.
volatile std::sig_atomic_t Interrupted = 0;

extern "C" void NoteInterrupt(int) {
  Interrupted = 1;
}

class TInterruptCatcher {
 public:
  TInterruptCatcher() {
    for (std::size_t Index = 0; Index < std::size(Signals); ++Index)
      Previous[Index] = std::signal(Signals[Index], NoteInterrupt);
  }
  ~TInterruptCatcher() {
    for (std::size_t Index = 0; Index < std::size(Signals); ++Index)
      std::signal(Signals[Index], Previous[Index]);
  }
  TInterruptCatcher(const TInterruptCatcher&) = delete;
  TInterruptCatcher& operator=(const TInterruptCatcher&) = delete;

 private:
  static constexpr int Signals[] = {
      SIGINT,
      SIGTERM,
#ifdef SIGHUP  // Linux: the terminal went away
      SIGHUP,
#endif
#ifdef SIGBREAK  // Windows: Ctrl-Break in the console
      SIGBREAK,
#endif
  };
  void (*Previous[std::size(Signals)])(int) = {};
};

bool WasInterrupted(std::string& Problem) {
  if (Interrupted) Problem = "interrupted; nothing was written";
  return Interrupted != 0;
}

// Compared without regard to case: on the media's file systems these are one name.
bool IsMadeName(const std::string& Name) {
  const std::string Lower = AsciiLowerCase(Name);
  for (const char* Made : MadeNames)
    if (Lower == Made) return true;
  return false;
}

// Whether Inner is Outer or lies within it (both canonical).
bool IsWithin(const std::string& Inner, const std::string& Outer) {
  if (Inner.compare(0, Outer.size(), Outer) != 0) return false;
  return Inner.size() == Outer.size() || IsPathSeparator(Outer.back()) ||
         IsPathSeparator(Inner[Outer.size()]);
}

// A path as it will be, its folder resolved (the last part may not exist yet). A
// trailing slash, as shells complete a folder's name, is dropped.
std::string Resolved(const std::string& Path) {
  std::string Absolute = AbsolutePath(Path);
  if (FileNameOf(Absolute).empty() && ParentOf(Absolute) != Absolute) Absolute = ParentOf(Absolute);
  std::string Folder;
  if (!CanonicalPath(ParentOf(Absolute), Folder)) Folder = ParentOf(Absolute);
  return JoinPath(Folder, FileNameOf(Absolute));
}

// What a folder being built beside its target holds; removed with the object unless
// it was renamed into place.
class TBuildFolder {
 public:
  ~TBuildFolder() {
    if (!Path.empty()) RemoveTree(Path);
  }
  std::string Path;
  void Release() { Path.clear(); }
};

// The readable descriptions of languages in Source's root (install.<tag>.txt), by
// their names as found.
std::vector<std::string> ReadableLanguageFiles(const std::string& Source) {
  std::vector<std::string> Names, Found;
  std::string Problem;
  ListFolder(Source, Found, Problem);
  for (const std::string& Name : Found) {
    std::string Tag;
    if (DescriptionLanguageOf(Name, ".txt", Tag) && !Tag.empty() &&
        KindOf(JoinPath(Source, Name)) == TPathKind::File)
      Names.push_back(Name);
  }
  return Names;
}

// The stored form's name of a readable description's: install.de.txt gives install.de.ini.
std::string StoredNameFor(const std::string& ReadableName) {
  return ReadableName.substr(0, ReadableName.size() - 4) + ".ini";
}

// A language's readable description is packed, not copied, and its stored form is the
// packed one; a stored form without a readable one is the author's and is copied.
bool IsMadeLanguageName(const std::string& Name, const std::set<std::string>& PackedLanguages) {
  std::string Tag;
  if (DescriptionLanguageOf(Name, ".txt", Tag)) return !Tag.empty();
  return DescriptionLanguageOf(Name, ".ini", Tag) && PackedLanguages.count(Tag) != 0;
}

struct TCopy {
  std::string Problem;
  std::set<std::string> PackedLanguages;  // of the readable descriptions packed
  std::set<std::string> OpenFolders;      // canonical: guards against a link to an ancestor
  int Files = 0;
};

bool CopyFile(const std::string& From, const std::string& To, TCopy& Copy) {
  std::string Error;
  const bool Copied = CopyFileTo(From, To, Error);
  if (!Copied) Copy.Problem = "cannot copy " + Quoted(From) + ": " + Error;
  ++Copy.Files;
  return Copied;
}

// Copies the folder From to the new folder To. Links are followed, so that the medium
// holds what they point to; special files are refused.
bool CopyFolder(const std::string& From, const std::string& To, bool IsRoot, TCopy& Copy) {
  std::string Identity;
  if (!CanonicalPath(From, Identity) || !Copy.OpenFolders.insert(Identity).second) {
    Copy.Problem = Quoted(From) + " is a link to a folder that holds it";
    return false;
  }
  std::string Error;
  std::vector<std::string> Names;
  if (!MakeFolder(To, Error) && KindOf(To) != TPathKind::Folder) {
    Copy.Problem = "cannot make " + Quoted(To) + ": " + Error;
    return false;
  }
  if (!ListFolder(From, Names, Error)) {
    Copy.Problem = "cannot read " + Quoted(From) + ": " + Error;
    return false;
  }
  for (const std::string& Name : Names) {
    if (WasInterrupted(Copy.Problem)) return false;
    if (IsRoot && (IsMadeName(Name) || IsMadeLanguageName(Name, Copy.PackedLanguages))) continue;
    const std::string Item = JoinPath(From, Name);
    const TPathKind Kind = KindOf(Item);
    bool Copied;
    if (Kind == TPathKind::Folder)
      Copied = CopyFolder(Item, JoinPath(To, Name), false, Copy);
    else if (Kind == TPathKind::File)
      Copied = CopyFile(Item, JoinPath(To, Name), Copy);
    else {
      Copy.Problem = Quoted(Item) + " is not a file or a folder (or a link to nothing)";
      Copied = false;
    }
    if (!Copied) return false;
  }
  Copy.OpenFolders.erase(Identity);
  return true;
}

bool PackDescription(const std::string& Readable, const std::string& Stored, std::string& Problem) {
  std::vector<uint8_t> Contents;
  const int32_t Read = ReadWholeFile(Readable, Contents);
  if (Read != ecOk) {
    Problem = "cannot read " + Quoted(Readable) + ": " + ErrorCodeName(Read);
    return false;
  }
  Problem = ReadableProblem(Contents);
  if (!Problem.empty()) {
    Problem = Quoted(Readable) + " " + Problem;
    return false;
  }
  const int32_t Packed = ScrambleFile(Readable, Stored, sdScramble);
  if (Packed != ecOk) Problem = "cannot write " + Quoted(Stored) + ": " + ErrorCodeName(Packed);
  return Packed == ecOk;
}

// Packs each language's readable description in Source beside install.ini, its bytes
// as written: their code page is the author's.
bool PackLanguages(const std::string& Source, const std::vector<std::string>& ReadableNames,
                   const std::string& Medium, std::string& Problem) {
  for (const std::string& Name : ReadableNames)
    if (!PackDescription(JoinPath(Source, Name), JoinPath(Medium, StoredNameFor(Name)), Problem))
      return false;
  return true;
}

// The launcher of that name in LauncherFolder(), or "".
std::string FindLauncher(const std::string& Name) {
  const std::string Path = JoinPath(LauncherFolder(), Name);
  return KindOf(Path) == TPathKind::File ? Path : "";
}

bool PutLauncher(const std::string& From, const std::string& To, std::string& Problem) {
  std::string Error;
  const bool Put = CopyFileTo(From, To, Error) && SetFileMode(To, 0755, Error);
  if (!Put) Problem = "cannot copy " + Quoted(From) + ": " + Error;
  return Put;
}

bool IsOwnLauncher(const std::string& Name) {
  return Name == MENUTOOL_OWN_LAUNCHER;
}

// The script and a program per machine. The launcher built with this menutool
// (MENUTOOL_OWN_LAUNCHER) is always there; another system's or machine's is taken in
// where it has been built, and its absence is a warning.
bool PutLinuxLaunchers(const std::string& Medium, std::string& Problem) {
  const std::string Starter = FindLauncher(LinuxStarterName);
  bool AnyProgram = false;
  for (const TLinuxLauncher& Launcher : LinuxLaunchers)
    AnyProgram = AnyProgram || !FindLauncher(Launcher.Name).empty();
  if (Starter.empty() || !AnyProgram) {
    if (!IsOwnLauncher(WindowsLauncherName)) {
      Problem = "no Linux launcher in " + Quoted(LauncherFolder()) +
                "; build the launcher target, or install the package";
      return false;
    }
    Warn("no Linux launcher in " + Quoted(LauncherFolder()) +
         ": this medium has no launcher and will not start on Linux");
    return true;
  }
  if (!PutLauncher(Starter, JoinPath(Medium, LinuxStarterName), Problem)) return false;
  std::printf("Linux launcher:   %s\n", Starter.c_str());
  for (const TLinuxLauncher& Launcher : LinuxLaunchers) {
    const std::string Program = FindLauncher(Launcher.Name);
    if (Program.empty() && IsOwnLauncher(Launcher.Name)) {
      Problem = "no Linux launcher " + std::string(Launcher.Name) + " in " +
                Quoted(LauncherFolder()) + "; build the launcher target, or install the package";
      return false;
    }
    if (Program.empty()) {
      Warn("no " + std::string(Launcher.Machine) + " Linux launcher has been built (looked for " +
           Launcher.Name + " in " + Quoted(LauncherFolder()) + "; " + Launcher.MadeBy +
           " makes one): this medium will not start on " + Launcher.Machine + " Linux");
      continue;
    }
    if (!PutLauncher(Program, JoinPath(Medium, Launcher.Name), Problem)) return false;
    std::printf("%s%s\n", Launcher.Label, Program.c_str());
  }
  return true;
}

bool PutWindowsLauncher(const std::string& Medium, std::string& Problem) {
  const std::string Windows = FindLauncher(WindowsLauncherName);
  if (Windows.empty() && IsOwnLauncher(WindowsLauncherName)) {
    Problem = "no Windows launcher in " + Quoted(LauncherFolder()) +
              "; it is built with menutool.exe and belongs beside it";
    return false;
  }
  if (Windows.empty()) {
    Warn("no Windows launcher has been built (looked in " + Quoted(LauncherFolder()) +
         "; scripts/build-windows.sh makes one): this medium has no launcher.exe and will "
         "not start on Windows");
    return true;
  }
  std::printf("Windows launcher: %s\n", Windows.c_str());
  return PutLauncher(Windows, JoinPath(Medium, WindowsLauncherName), Problem);
}

bool PutLaunchers(const std::string& Medium, std::string& Problem) {
  return PutLinuxLaunchers(Medium, Problem) && PutWindowsLauncher(Medium, Problem);
}

std::string CaptionOf(const std::string& Medium) {
  TMainFormInfo Info;
  LoadStoredFile(JoinPath(Medium, StoredDescriptionName), Info);
  return Info.Menu.Caption;
}

// The caption names the medium in the file manager; one that autorun.inf cannot hold
// is left out rather than failing the medium. The label is given as UTF-8, as on the
// command line, and so is the caption as the loader decodes it.
bool PutAutorunFiles(const std::string& Medium, const std::string& Caption, std::string& Problem) {
  TAutorunOptions Options;
  Options.Label = Caption;
  if (WriteAutorunFiles(Medium, Options, Problem)) return true;
  Options.Label.clear();
  if (!WriteAutorunFiles(Medium, Options, Problem)) return false;
  Warn("the caption is not used as the medium's label: " + Problem);
  Problem.clear();
  return true;
}

// Findings name the lines of the readable descriptions and the files in the folder being
// built; the author fixes them in Source.
bool PassesLint(const std::string& Medium, const std::string& Source) {
  const std::vector<TLintFinding> Findings = LintAllDescriptions(Medium, Source);
  if (Findings.empty()) return true;
  std::string Text = LintText(Findings);
  const std::string& Building = Medium;
  const std::string& Authored = Source;
  for (auto At = Text.find(Building); At != std::string::npos;
       At = Text.find(Building, At + Authored.size()))
    Text.replace(At, Building.size(), Authored);
  std::fputs(Text.c_str(), stdout);
  return !HasErrors(Findings);
}

// The medium gets install.txt packed; an install.ini in the source that says otherwise
// is left out, which the author should know.
void WarnOfStaleStored(const std::string& Source) {
  const TMediumDescription Description(Source);
  const std::string Note = Description.StoredNote();
  if (Description.HasStored() && !Note.empty())
    Warn(Note + "; the medium gets " + Description.Name() + " packed, not that " +
         StoredDescriptionName);
}

// Checks what can be checked before anything is written.
bool CheckPlaces(const TMediumOptions& Options, std::string& Source, std::string& Readable,
                 std::string& Out, std::string& Image, std::string& Problem) {
  if (!CanonicalPath(Options.SourceFolder, Source) || KindOf(Source) != TPathKind::Folder) {
    Problem = Quoted(Options.SourceFolder) + " is not a folder";
    return false;
  }
  // Found without regard to case, as the launcher finds install.ini.
  Readable = JoinToFolder(Source, ReadableDescriptionName);
  if (KindOf(Readable) != TPathKind::File) {
    Problem =
        Quoted(Options.SourceFolder) + " has no readable description " + ReadableDescriptionName;
    return false;
  }
  Out = Resolved(Options.OutFolder);
  std::vector<std::string> InOut;
  std::string Unread;
  const bool IsEmptyFolder =
      KindOf(Out) == TPathKind::Folder && ListFolder(Out, InOut, Unread) && InOut.empty();
  if ((IsLink(Out) || KindOf(Out) != TPathKind::Missing) && !IsEmptyFolder) {
    Problem = Quoted(Options.OutFolder) +
              " exists already and is not an empty folder; it is left as it is";
    return false;
  }
  if (IsWithin(Out, Source)) {
    Problem = Quoted(Options.OutFolder) + " lies within " + Quoted(Options.SourceFolder);
    return false;
  }
  if (Options.ImageFile.empty()) return true;
  Image = Resolved(Options.ImageFile);
  if (IsWithin(Image, Source) || IsWithin(Image, Out)) {
    Problem = "the image " + Quoted(Options.ImageFile) + " must lie outside SOURCE and OUT";
    return false;
  }
  if (KindOf(Image) == TPathKind::Folder) {
    Problem = "the image " + Quoted(Options.ImageFile) + " is a folder";
    return false;
  }
  return true;
}

bool MakeImage(const std::string& Medium, const std::string& Image, const std::string& VolumeId,
               TBuildFolder& ImageFolder, std::string& Problem) {
  ImageFolder.Path = CreateFolderBeside(Image, Problem);
  if (ImageFolder.Path.empty()) {
    Problem = "cannot make a folder beside " + Quoted(Image);
    return false;
  }
  return WriteIsoImage(Medium, JoinPath(ImageFolder.Path, "image.iso"), VolumeId, Problem);
}

// The medium first, then the image; when the image cannot take its place, the medium
// goes too, so that the command has done all or nothing.
bool MoveIntoPlace(TBuildFolder& Medium, const std::string& Out, TBuildFolder& ImageFolder,
                   const std::string& Image, std::string& Problem) {
  std::string Error;
  if (!RenameOver(Medium.Path, Out, Error)) {
    Problem = "cannot rename the finished medium to " + Quoted(Out) + ": " + Error;
    return false;
  }
  Medium.Release();
  if (Image.empty()) return true;
  if (RenameOver(JoinPath(ImageFolder.Path, "image.iso"), Image, Error)) return true;
  Problem = "cannot rename the finished image to " + Quoted(Image) + ": " + Error;
  Medium.Path = Out;  // removed with the object
  return false;
}

// The author's names in the version information that Explorer, UAC and SmartScreen
// show of the medium's launcher.exe.
std::map<std::string, std::string> AuthorsNames(const TMediumOptions& Options) {
  std::map<std::string, std::string> Names;
  if (!Options.Product.empty()) Names["ProductName"] = Names["FileDescription"] = Options.Product;
  if (!Options.Company.empty()) Names["CompanyName"] = Options.Company;
  return Names;
}

// The medium's launcher.exe made the author's: their names stamped, then signed when
// they asked for either, before lint reads its signature and the image is made.
bool FinishWindowsLauncher(const std::string& Medium, const TMediumOptions& Options,
                           const std::string& Password, std::string& Problem) {
  const std::map<std::string, std::string> Names = AuthorsNames(Options);
  const bool Signs = !Options.Signing.Certificate.empty();
  if (Names.empty() && !Signs) return true;
  const std::string Launcher = JoinPath(Medium, WindowsLauncherName);
  if (KindOf(Launcher) != TPathKind::File) {
    Problem = std::string(Signs ? "--sign" : "--product and --company") +
              ": the medium has no launcher.exe (it is built by scripts/build-windows.sh)";
    return false;
  }
  if (!Names.empty() && !StampVersionTexts(Launcher, Names, Problem)) return false;
  if (!Signs) return true;
  if (!SignProgram(Launcher, Options.Signing, Password, Problem)) return false;
  std::printf("Signed:           %s\n", WindowsLauncherName);
  return true;
}

// Fills the new folder Medium: Source's files, the packed description, the launchers
// and the autorun files, checked by lint. Caption: the description's, read back.
bool FillMedium(const std::string& Source, const std::string& Readable, const std::string& Medium,
                const TMediumOptions& Options, const std::string& Password, std::string& Caption,
                int& Files, std::string& Problem) {
  // The folder was made for its owner alone; a medium is for everyone to read.
  if (!SetFileMode(Medium, 0755, Problem)) return false;
  TCopy Copy;
  const std::vector<std::string> Languages = ReadableLanguageFiles(Source);
  for (const std::string& Name : Languages) {
    std::string Tag;
    DescriptionLanguageOf(Name, ".txt", Tag);
    Copy.PackedLanguages.insert(Tag);
  }
  if (!CopyFolder(Source, Medium, true, Copy)) {
    Problem = Copy.Problem;
    return false;
  }
  Files = Copy.Files;
  if (!PackDescription(Readable, JoinPath(Medium, StoredDescriptionName), Problem) ||
      !PackLanguages(Source, Languages, Medium, Problem) || !PutLaunchers(Medium, Problem) ||
      !FinishWindowsLauncher(Medium, Options, Password, Problem))
    return false;
  Caption = CaptionOf(Medium);
  if (!PutAutorunFiles(Medium, Caption, Problem)) return false;
  if (!PassesLint(Medium, Source)) {
    Problem = "lint found errors; nothing was written";
    return false;
  }
  return !WasInterrupted(Problem);
}

// The launcher takes its paths from the root of the volume it runs from, so the
// folder cannot be tried by starting its launcher where it lies: the author is told how.
void PrintHowToTry(const TMediumOptions& Options) {
  std::printf("Try it:  menutool preview %s\n", Options.OutFolder.c_str());
  if (!Options.ImageFile.empty())
    std::printf(
        "     or  mount the image (on Windows, open it; on Linux, udisksctl "
        "loop-setup -f %s) and start the launcher at its root\n",
        Options.ImageFile.c_str());
  std::printf(
      "The launcher finds the medium's files only at the root of a volume: a disc, "
      "a stick or an image of its own.\n");
}

}  // namespace

std::string LauncherFolder() {
  return AbsolutePath(JoinPath(ExecutableFolder(), MENUTOOL_LAUNCHER_FOLDER));
}

int BuildMedium(const TMediumOptions& Options) {
  std::string Source, Readable, Out, Image;
  std::string Problem;
  if (!CheckPlaces(Options, Source, Readable, Out, Image, Problem))
    return Failed("medium", Problem);
  std::string Password;
  if (!Options.Signing.Certificate.empty() && !PrepareSigning(Options.Signing, Password, Problem))
    return Failed("medium", Problem);
  WarnOfStaleStored(Source);

  TInterruptCatcher Catcher;
  TBuildFolder Medium;
  Medium.Path = CreateFolderBeside(Out, Problem);
  if (Medium.Path.empty())
    return Failed("medium", "cannot make a folder beside " + Quoted(Options.OutFolder));
  std::string Caption;
  int Files = 0;
  if (!FillMedium(Source, Readable, Medium.Path, Options, Password, Caption, Files, Problem))
    return Failed("medium", Problem);

  TBuildFolder ImageFolder;
  const std::string VolumeId =
      Options.VolumeId.empty() ? VolumeIdFromCaption(Caption) : Options.VolumeId;
  if (!Image.empty() && !MakeImage(Medium.Path, Image, VolumeId, ImageFolder, Problem))
    return Failed("medium", Problem);
  if (WasInterrupted(Problem) || !MoveIntoPlace(Medium, Out, ImageFolder, Image, Problem))
    return Failed("medium", Problem);
  std::printf("Medium: %s (%d files copied from %s)\n", Options.OutFolder.c_str(), Files,
              Options.SourceFolder.c_str());
  if (!Image.empty())
    std::printf("Image:  %s (volume ID %s)\n", Options.ImageFile.c_str(), VolumeId.c_str());
  PrintHowToTry(Options);
  return ExitOk;
}

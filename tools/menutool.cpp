// menutool: what authors of installation media use to make the stored description
// the launcher reads, to turn it back into text, and to see what the launcher will
// load from it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "UAutorun.h"
#include "UDescriptionReport.h"
#include "UErrorCode.h"
#include "UFileBeside.h"
#include "UIsoImage.h"
#include "ULint.h"
#include "UMainFormInfo.h"
#include "UMedium.h"
#include "UPacking.h"
#include "UPreview.h"
#include "UUtilities.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitWrongCommandLine = 2;

const char* const Usage =
    "usage: menutool pack READABLE STORED\n"
    "       menutool unpack STORED READABLE\n"
    "       menutool check [--json] STORED\n"
    "       menutool lint [--json] [--strict] MEDIUM\n"
    "       menutool autorun [--label TEXT] [--icon FILE] [--force] MEDIUM\n"
    "       menutool preview [--simulate] [--screenshot FILE] MEDIUM\n"
    "       menutool medium [--iso FILE] [--volume-id ID] SOURCE OUT\n"
    "       menutool --help\n"
    "\n"
    "  pack    scramble a readable description (INI text) into the stored form that\n"
    "          the launcher reads as install.ini\n"
    "  unpack  turn a stored description back into its readable text\n"
    "  check   load a stored description exactly as the launcher does, and show the\n"
    "          result code and everything loaded; bytes outside printable ASCII show\n"
    "          as <XX>. With --json: one JSON object, such bytes as \\u00XX\n"
    "  lint    load MEDIUM/install.ini as the launcher does and check it against the\n"
    "          files of MEDIUM, a folder laid out as the medium's root: one line\n"
    "          'install.ini: ButtonN: error|warning: text' per finding, then a count.\n"
    "          Fails when it finds an error; --strict counts warnings as errors;\n"
    "          --json writes one JSON object\n"
    "  autorun write MEDIUM/autorun.inf (Windows: open=launcher.exe, the icon, the\n"
    "          label) and MEDIUM/autorun (Linux desktops: starts ./launcher from the\n"
    "          medium's root). The icon is a file on the medium, by default\n"
    "          launcher.exe's own; label and icon must be one line of Windows-1252\n"
    "          text. Files that do not begin with menutool's own first line are kept\n"
    "          unless --force is given\n"
    "  preview show the menu of MEDIUM, a folder laid out as the medium's root, with\n"
    "          the launcher's own window: every path is taken from MEDIUM, and\n"
    "          MEDIUM/install.ini must be stored (packed) already. --simulate: each\n"
    "          control says what it would do (also on standard output) instead of\n"
    "          doing it; an exit entry still closes the menu. --screenshot FILE:\n"
    "          write a PNG of the menu as first drawn and end; message boxes go to\n"
    "          standard error, and without a display a virtual one (Xvfb) is used\n"
    "  medium  make the finished medium OUT from the author's folder SOURCE: its files\n"
    "          copied, SOURCE/install.txt packed into install.ini, the stripped Linux\n"
    "          launcher as launcher and the Windows one as launcher.exe (where one has\n"
    "          been built), autorun.inf and autorun written, then lint; errors stop\n"
    "          it. install.txt and the files it makes are not copied from SOURCE.\n"
    "          --iso FILE: also an ISO 9660 image (Joliet and Rock Ridge, by xorriso)\n"
    "          whose volume ID is ID (A-Z, 0-9, _; up to 32) or else the caption made\n"
    "          valid. OUT must not exist or be empty; OUT and FILE appear only when\n"
    "          everything has succeeded\n"
    "\n"
    "pack and unpack never write over their source, and replace the destination only\n"
    "once it is complete. Exit status: 0 success, 1 failure, 2 wrong command line.\n";

// Options that take a value; on the command line "--iso FILE" or "--iso=FILE", kept
// in Options as "--iso=FILE".
const char* const ValueOptions[] = {"--label", "--icon", "--screenshot", "--iso", "--volume-id"};

struct TCommandLine {
  std::string Verb;
  std::vector<std::string> Options;  // a value option as "--name=value"
  std::vector<std::string> Operands;
};

int WrongCommandLine(const std::string& Problem) {
  std::fprintf(stderr, "menutool: %s\n%s", Problem.c_str(), Usage);
  return ExitWrongCommandLine;
}

int Failed(const std::string& Verb, const std::string& Message) {
  std::fprintf(stderr, "menutool: %s: %s\n", Verb.c_str(), Message.c_str());
  return ExitFailed;
}

std::string Quoted(const std::string& FileName) {
  return "'" + FileName + "'";
}

std::string CodeText(int32_t Code) {
  return std::string(ErrorCodeName(Code)) + " (" + std::to_string(Code) + ")";
}

bool SameFile(const std::string& First, const std::string& Second) {
  std::error_code Error;
  return std::filesystem::equivalent(First, Second, Error) && !Error;
}

std::string CannotWrite(const std::string& Destination, const std::string& Reason) {
  return "cannot write " + Quoted(Destination) + ": " + CodeText(ecWriteFail) + ", " + Reason;
}

// Writes Source transformed in Direction to Destination. A failure leaves whatever
// Destination held before, because the new contents go to a file beside it first.
int WriteTransformed(const std::string& Verb, const std::string& Source,
                     const std::string& Destination, int32_t Direction) {
  std::string Problem;
  std::string Temporary = CreateFileBeside(Destination, Problem);
  if (Temporary.empty()) return Failed(Verb, CannotWrite(Destination, Problem));
  int32_t Result = ScrambleFile(Source, Temporary, Direction);
  if (Result == ecOk) {
    if (MoveOver(Temporary, Destination, Problem)) return ExitOk;
    return Failed(Verb, CannotWrite(Destination, Problem));
  }
  std::error_code Ignored;
  std::filesystem::remove(Temporary, Ignored);
  if (Result == ecWriteFail) return Failed(Verb, CannotWrite(Destination, "the write failed"));
  return Failed(Verb, "cannot read " + Quoted(Source) + ": " + CodeText(Result));
}

// pack and unpack: the same transform in opposite directions, each refusing a source
// that is plainly in the other form.
int Transform(const std::string& Verb, const std::string& Source, const std::string& Destination,
              int32_t Direction) {
  if (SameFile(Source, Destination))
    return Failed(Verb, Quoted(Source) + " is both source and destination; it is not overwritten");
  std::vector<uint8_t> Contents;
  int32_t Result = ReadWholeFile(Source, Contents);
  if (Result != ecOk)
    return Failed(Verb, "cannot read " + Quoted(Source) + ": " + CodeText(Result));
  std::string Problem =
      Direction == sdScramble ? ReadableProblem(Contents) : StoredProblem(Contents);
  if (!Problem.empty()) return Failed(Verb, Quoted(Source) + " " + Problem);
  return WriteTransformed(Verb, Source, Destination, Direction);
}

// What an author may want to know beyond the code: which entry failed, or why a file
// was not taken as stored.
std::string LoadHint(int32_t Result, const std::string& FileName, const TMainFormInfo& Info) {
  if (Result <= ecBadButtonType && Result >= ecBadButtonHeight)
    return "; the bad entry is the one after the " + std::to_string(Info.Entries.size()) +
           " loaded";
  if (Result != ecLoadFail) return "";
  std::vector<uint8_t> Contents;
  if (ReadWholeFile(FileName, Contents) != ecOk) return "";
  std::string Problem = StoredProblem(Contents);
  return Problem.empty() ? "" : "; it " + Problem + " (pack it first)";
}

int Check(const std::string& FileName, bool Json) {
  TMainFormInfo Info;
  int32_t Result = Info.LoadInfo(FileName);
  std::string Report =
      Json ? DescriptionJson(Result, Info)
           : "Description: " + Quoted(FileName) + "\n" + DescriptionText(Result, Info);
  std::fputs(Report.c_str(), stdout);
  std::fflush(stdout);
  if (Result == ecOk) return ExitOk;
  return Failed("check", Quoted(FileName) + " does not load: " + CodeText(Result) +
                             LoadHint(Result, FileName, Info));
}

bool TakesValue(const std::string& Option) {
  for (const char* Name : ValueOptions)
    if (Option == Name) return true;
  return false;
}

// Splits the arguments after the verb into options (beginning with "-") and operands;
// "--" ends the options, so that a file name may begin with "-". A value option at
// the very end keeps no value and is refused later as unknown.
TCommandLine SplitCommandLine(int Count, char** Arguments) {
  TCommandLine CommandLine;
  CommandLine.Verb = Count > 1 ? Arguments[1] : "";
  bool OptionsEnded = false;
  for (int Index = 2; Index < Count; ++Index) {
    std::string Argument = Arguments[Index];
    if (!OptionsEnded && Argument == "--")
      OptionsEnded = true;
    else if (!OptionsEnded && TakesValue(Argument) && Index + 1 < Count)
      CommandLine.Options.push_back(Argument + "=" + Arguments[++Index]);
    else if (!OptionsEnded && Argument.size() > 1 && Argument[0] == '-')
      CommandLine.Options.push_back(Argument);
    else
      CommandLine.Operands.push_back(Argument);
  }
  return CommandLine;
}

// The value of a value option in the form "--name=value", when Option is one.
bool OptionValue(const std::string& Option, const std::string& Name, std::string& Value) {
  if (Option.compare(0, Name.size() + 1, Name + "=") != 0) return false;
  Value = Option.substr(Name.size() + 1);
  return true;
}

int Lint(const std::string& MediumFolder, bool Json, bool Strict) {
  std::vector<TLintFinding> Findings = LintMedium(MediumFolder);
  if (Strict) MakeWarningsErrors(Findings);
  std::string Report = Json ? LintJson(Findings) : LintText(Findings);
  std::fputs(Report.c_str(), stdout);
  return HasErrors(Findings) ? ExitFailed : ExitOk;
}

int RunLint(const TCommandLine& CommandLine) {
  bool Json = false, Strict = false;
  for (const std::string& Option : CommandLine.Options) {
    if (Option == "--json")
      Json = true;
    else if (Option == "--strict")
      Strict = true;
    else
      return WrongCommandLine("unknown option " + Option + " for lint");
  }
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("lint takes one medium folder");
  return Lint(CommandLine.Operands[0], Json, Strict);
}

int RunAutorun(const TCommandLine& CommandLine) {
  TAutorunOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    if (Option == "--force")
      Options.Force = true;
    else if (!OptionValue(Option, "--label", Options.Label) &&
             !OptionValue(Option, "--icon", Options.Icon))
      return WrongCommandLine("unknown option " + Option + " for autorun");
  }
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("autorun takes one medium folder");
  std::string Problem;
  if (!WriteAutorunFiles(CommandLine.Operands[0], Options, Problem))
    return Failed("autorun", Problem);
  return ExitOk;
}

int RunPreview(const TCommandLine& CommandLine) {
  TPreviewOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    if (Option == "--simulate")
      Options.Simulate = true;
    else if (!OptionValue(Option, "--screenshot", Options.ScreenshotFile))
      return WrongCommandLine("unknown option " + Option + " for preview");
  }
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("preview takes one medium folder");
  if (Options.Simulate && !Options.ScreenshotFile.empty())
    return WrongCommandLine("preview takes --simulate or --screenshot, not both");
  Options.MediumFolder = CommandLine.Operands[0];
  return Preview(Options);
}

int RunMedium(const TCommandLine& CommandLine) {
  TMediumOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    if (!OptionValue(Option, "--iso", Options.ImageFile) &&
        !OptionValue(Option, "--volume-id", Options.VolumeId))
      return WrongCommandLine("unknown option " + Option + " for medium");
  }
  if (CommandLine.Operands.size() != 2)
    return WrongCommandLine("medium takes a source folder and an output folder");
  if (!Options.VolumeId.empty() && !IsValidVolumeId(Options.VolumeId))
    return WrongCommandLine("the volume ID '" + Options.VolumeId +
                            "' is not 1 to 32 of the characters A-Z, 0-9 and _");
  if (!Options.VolumeId.empty() && Options.ImageFile.empty())
    return WrongCommandLine("--volume-id names the image's volume: give --iso FILE too");
  Options.SourceFolder = CommandLine.Operands[0];
  Options.OutFolder = CommandLine.Operands[1];
  return BuildMedium(Options);
}

int Run(const TCommandLine& CommandLine) {
  const std::string& Verb = CommandLine.Verb;
  const auto& Operands = CommandLine.Operands;
  if (Verb.empty()) return WrongCommandLine("no command given");
  if (Verb == "--help" || Verb == "-h") {
    std::fputs(Usage, stdout);
    return ExitOk;
  }
  if (Verb == "lint") return RunLint(CommandLine);
  if (Verb == "autorun") return RunAutorun(CommandLine);
  if (Verb == "preview") return RunPreview(CommandLine);
  if (Verb == "medium") return RunMedium(CommandLine);
  bool Json = false;
  for (const std::string& Option : CommandLine.Options) {
    if (Verb == "check" && Option == "--json")
      Json = true;
    else
      return WrongCommandLine("unknown option " + Option + " for " + Verb);
  }
  if (Verb == "pack" || Verb == "unpack") {
    if (Operands.size() != 2) return WrongCommandLine(Verb + " takes a source and a destination");
    return Transform(Verb, Operands[0], Operands[1], Verb == "pack" ? sdScramble : sdUnscramble);
  }
  if (Verb == "check") {
    if (Operands.size() != 1) return WrongCommandLine("check takes one stored description");
    return Check(Operands[0], Json);
  }
  return WrongCommandLine("unknown command " + Verb);
}

}  // namespace

int main(int Count, char** Arguments) {
  try {
    return Run(SplitCommandLine(Count, Arguments));
  } catch (const std::exception& Error) {  // out of memory on a huge file, mostly
    std::fprintf(stderr, "menutool: %s\n", Error.what());
    return ExitFailed;
  }
}

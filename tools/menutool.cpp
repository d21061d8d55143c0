// menutool, the authoring tool: pack, unpack and check the stored description, lint a
// medium's folder against it, write its autorun files, preview its menu in the
// launcher's own window, design it in a window of its own, and build the finished
// medium. This file reads the command line and hands each verb to its unit.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "DescriptionLanguage.h"
#include "MenuToolMain.h"
#include "UAutorun.h"
#include "UCaptionWidth.h"
#include "UDesign.h"
#include "UIsoImage.h"
#include "ULint.h"
#include "UMedium.h"
#include "UPackVerbs.h"
#include "UPreview.h"
#include "USign.h"
#include "UToolOutput.h"
#include "UUsage.h"

namespace {

// Options that take a value; on the command line "--iso FILE" or "--iso=FILE", kept
// in Options as "--iso=FILE".
const char* const ValueOptions[] = {"--label",         "--icon",      "--screenshot", "--iso",
                                    "--volume-id",     "--scale",     "--lang",       "--sign",
                                    "--password-file", "--timestamp", "--product",    "--company"};

struct TCommandLine {
  std::string Verb;
  std::vector<std::string> Options;  // a value option as "--name=value"
  std::vector<std::string> Operands;
};

int WrongCommandLine(const std::string& Problem) {
  std::fprintf(stderr, "menutool: %s\n%s", Problem.c_str(), Usage);
  return ExitWrongCommandLine;
}

// A verb that is not one: the whole usage would bury the one word that is wrong.
int UnknownCommand(const std::string& Verb) {
  std::fprintf(stderr, "menutool: unknown command '%s'; menutool --help lists the commands\n",
               Verb.c_str());
  return ExitWrongCommandLine;
}

bool TakesValue(const std::string& Option) {
  for (const char* Name : ValueOptions)
    if (Option == Name) return true;
  return false;
}

// Splits the arguments after the verb into options (beginning with "-") and operands;
// "--" ends the options, so that a file name may begin with "-". A value option at
// the very end keeps no value and is refused later as unknown.
TCommandLine SplitCommandLine(const std::vector<std::string>& Arguments) {
  const int Count = static_cast<int>(Arguments.size());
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
  std::vector<TLintFinding> Findings = LintAllDescriptions(MediumFolder);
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

// A scale such as 1.5 or 2: from 1 to 4, as a display's scale goes.
bool ReadScale(const std::string& Text, double& Scale) {
  char* End = nullptr;
  Scale = std::strtod(Text.c_str(), &End);
  return !Text.empty() && *End == '\0' && Scale >= 1 && Scale <= 4;
}

int RunPreview(const TCommandLine& CommandLine) {
  TPreviewOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    std::string Scale;
    if (Option == "--simulate") {
      Options.Simulate = true;
    } else if (OptionValue(Option, "--scale", Scale)) {
      if (!ReadScale(Scale, Options.Scale))
        return WrongCommandLine("--scale takes a number from 1 to 4, such as 1.5, not '" + Scale +
                                "'");
    } else if (OptionValue(Option, "--lang", Options.Language)) {
      std::string Tag;
      if (Options.Language.empty() ||
          !DescriptionLanguageOf(StoredDescriptionNameOf(Options.Language), ".ini", Tag))
        return WrongCommandLine("--lang takes a language tag such as de or pt-BR, not '" +
                                Options.Language + "'");
    } else if (!OptionValue(Option, "--screenshot", Options.ScreenshotFile)) {
      return WrongCommandLine("unknown option " + Option + " for preview");
    }
  }
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("preview takes one medium folder");
  if (Options.Simulate && !Options.ScreenshotFile.empty())
    return WrongCommandLine("preview takes --simulate or --screenshot, not both");
  Options.MediumFolder = CommandLine.Operands[0];
  return Preview(Options);
}

int RunDesign(const TCommandLine& CommandLine) {
  if (!CommandLine.Options.empty())
    return WrongCommandLine("unknown option " + CommandLine.Options[0] + " for design");
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("design takes one menu folder");
  return Design(CommandLine.Operands[0]);
}

// The options of the password and the time stamp, which sign and medium --sign share.
bool SigningOption(const std::string& Option, TSignOptions& Options) {
  return OptionValue(Option, "--password-file", Options.PasswordFile) ||
         OptionValue(Option, "--timestamp", Options.TimestampUrl);
}

int RunSign(const TCommandLine& CommandLine) {
  TSignOptions Options;
  for (const std::string& Option : CommandLine.Options)
    if (!SigningOption(Option, Options))
      return WrongCommandLine("unknown option " + Option + " for sign");
  if (CommandLine.Operands.size() < 2)
    return WrongCommandLine("sign takes a certificate (.pfx) and one or more programs");
  Options.Certificate = CommandLine.Operands[0];
  return SignPrograms(Options, {CommandLine.Operands.begin() + 1, CommandLine.Operands.end()});
}

int RunMedium(const TCommandLine& CommandLine) {
  TMediumOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    if (!OptionValue(Option, "--iso", Options.ImageFile) &&
        !OptionValue(Option, "--volume-id", Options.VolumeId) &&
        !OptionValue(Option, "--sign", Options.Signing.Certificate) &&
        !OptionValue(Option, "--product", Options.Product) &&
        !OptionValue(Option, "--company", Options.Company) &&
        !SigningOption(Option, Options.Signing))
      return WrongCommandLine("unknown option " + Option + " for medium");
  }
  const TSignOptions& Signing = Options.Signing;
  if (Signing.Certificate.empty() &&
      (!Signing.PasswordFile.empty() || !Signing.TimestampUrl.empty()))
    return WrongCommandLine("--password-file and --timestamp go with --sign CERTIFICATE");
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

int RunPackOrUnpack(const TCommandLine& CommandLine) {
  const std::string& Verb = CommandLine.Verb;
  if (!CommandLine.Options.empty())
    return WrongCommandLine("unknown option " + CommandLine.Options[0] + " for " + Verb);
  const auto& Operands = CommandLine.Operands;
  if (Operands.size() != 2) return WrongCommandLine(Verb + " takes a source and a destination");
  return Verb == "pack" ? Pack(Operands[0], Operands[1]) : Unpack(Operands[0], Operands[1]);
}

int RunCheck(const TCommandLine& CommandLine) {
  bool Json = false;
  for (const std::string& Option : CommandLine.Options) {
    if (Option == "--json")
      Json = true;
    else
      return WrongCommandLine("unknown option " + Option + " for check");
  }
  if (CommandLine.Operands.size() != 1)
    return WrongCommandLine("check takes one stored description");
  return Check(CommandLine.Operands[0], Json);
}

// The verbs, each with what runs it.
struct TVerb {
  const char* Name;
  int (*Run)(const TCommandLine&);
};
const TVerb Verbs[] = {
    {"pack", RunPackOrUnpack}, {"unpack", RunPackOrUnpack}, {"check", RunCheck},
    {"lint", RunLint},         {"autorun", RunAutorun},     {"preview", RunPreview},
    {"medium", RunMedium},     {"design", RunDesign},       {"sign", RunSign}};

bool IsHelp(const std::string& Word) {
  return Word == "--help" || Word == "-h";
}

// A verb's "--help" or "-h" among its options is answered before the verb reads any.
bool AsksForHelp(const TCommandLine& CommandLine) {
  for (const std::string& Option : CommandLine.Options)
    if (IsHelp(Option)) return true;
  return false;
}

int PrintUsage() {
  std::fputs(Usage, stdout);
  return ExitOk;
}

int Run(const TCommandLine& CommandLine) {
  const std::string& Verb = CommandLine.Verb;
  if (Verb.empty()) return WrongCommandLine("no command given");
  if (IsHelp(Verb)) return PrintUsage();
  for (const TVerb& Known : Verbs)
    if (Verb == Known.Name) return AsksForHelp(CommandLine) ? PrintUsage() : Known.Run(CommandLine);
  return UnknownCommand(Verb);
}

}  // namespace

int MenuToolMain(const std::vector<std::string>& Arguments) {
  MeasureCaptionsOnTheDisplay();
  try {
    return Run(SplitCommandLine(Arguments));
  } catch (const std::exception& Error) {  // out of memory on a huge file, mostly
    std::fprintf(stderr, "menutool: %s\n", Error.what());
    return ExitFailed;
  }
}

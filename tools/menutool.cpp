// menutool, the authoring tool: pack, unpack and check the stored description, lint a
// medium's folder against it, write its autorun files, preview its menu in the
// launcher's own window, design it in a window of its own, and build the finished
// medium. This file reads the command line and hands each verb to its unit.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "DescriptionLanguage.h"
#include "LintReport.h"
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

namespace {

// The split command line: Verb is the first argument after the program's own name and is empty
// when there is none; Options keep their dashes and are in the order given, as are the Operands.
struct TCommandLine {
  std::string Verb;
  std::vector<std::string> Options;  // a value option as "--name=value"
  std::vector<std::string> Operands;
};

// Declared ahead because WrongCommandLine prints the usage, and the usage is built from the verb
// table further down.
std::string UsageText();

// The problem comes first and then the whole usage, both on standard error, so that standard
// output stays free for a verb's report.
int WrongCommandLine(const std::string& Problem) {
  std::fprintf(stderr, "menutool: %s\n%s", Problem.c_str(), UsageText().c_str());
  return ExitWrongCommandLine;
}

// A verb that is not one: the whole usage would bury the one word that is wrong.
int UnknownCommand(const std::string& Verb) {
  std::fprintf(stderr, "menutool: unknown command '%s'; menutool --help lists the commands\n",
               Verb.c_str());
  return ExitWrongCommandLine;
}

// Declared ahead because SplitCommandLine needs it before the verb table that it searches is
// defined.
bool TakesValue(const std::string& Option);

// Splits the arguments after the verb into options (beginning with "-") and operands;
// "--" ends the options, so that a file name may begin with "-". A value option at
// the very end keeps no value and is refused as unknown.
TCommandLine SplitCommandLine(const std::vector<std::string>& Arguments) {
  // Arguments[0] is the program's own name, so the verb is at index 1 and the options and operands
  // start at index 2.
  const int Count = static_cast<int>(Arguments.size());
  TCommandLine CommandLine;
  CommandLine.Verb = Count > 1 ? Arguments[1] : "";
  bool OptionsEnded = false;
  // For example, "menutool medium --iso out.iso src out" gives the verb "medium", the options
  // {"--iso=out.iso"} and the operands {"src", "out"}; "--iso=out.iso" as one word is not an exact
  // option name, so it is kept as it stands, in the same form.
  for (int Index = 2; Index < Count; ++Index) {
    std::string Argument = Arguments[Index];
    // The first "--" is dropped; any later one is kept as an operand. A lone "-" is also an
    // operand, because an option needs more than one character.
    if (!OptionsEnded && Argument == "--")
      OptionsEnded = true;
    else if (!OptionsEnded && TakesValue(Argument) && Index + 1 < Count)
      CommandLine.Options.push_back(Argument + "=" + Arguments[++Index]);
    else if (!OptionsEnded && Argument.size() > 1 && Argument[0] == '-')
      CommandLine.Options.push_back(Argument);
    else
      CommandLine.Operands.push_back(Argument);
  }
  // Nothing is checked against the verb here; RunVerb refuses the options that the verb does not
  // take.
  return CommandLine;
}

// The value of a value option in the form "--name=value", when Option is one.
bool OptionValue(const std::string& Option, const std::string& Name, std::string& Value) {
  // The comparison takes the name together with its "=", so "--isox=a" does not match "--iso", and
  // "--iso=" gives an empty Value. An Option shorter than the prefix never compares equal.
  if (Option.compare(0, Name.size() + 1, Name + "=") != 0) return false;
  Value = Option.substr(Name.size() + 1);
  return true;
}

// Only an exact match counts, so a flag given as "--json=yes" is not seen here, and UnknownOption
// refuses it anyway.
bool HasOption(const TCommandLine& CommandLine, const std::string& Name) {
  for (const std::string& Option : CommandLine.Options)
    if (Option == Name) return true;
  return false;
}

// Strict raises the warnings before the report is written, so the report shows them as errors and
// they fail the exit status too.
int Lint(const std::string& MediumFolder, bool Json, bool Strict) {
  std::vector<TLintFinding> Findings = LintAllDescriptions(MediumFolder);
  if (Strict) MakeWarningsErrors(Findings);
  std::string Report = Json ? LintJson(Findings) : LintText(Findings);
  std::fputs(Report.c_str(), stdout);
  return HasErrors(Findings) ? ExitFailed : ExitOk;
}

// The options have already been checked against the verb's list, so only the number of operands is
// left to check.
int RunLint(const TCommandLine& CommandLine) {
  const bool Json = HasOption(CommandLine, "--json");
  const bool Strict = HasOption(CommandLine, "--strict");
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("lint takes one medium folder");
  return Lint(CommandLine.Operands[0], Json, Strict);
}

// Each option is tried against every name; an option given twice keeps its last value, because
// OptionValue overwrites.
int RunAutorun(const TCommandLine& CommandLine) {
  TAutorunOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    if (Option == "--force") Options.Force = true;
    OptionValue(Option, "--label", Options.Label);
    OptionValue(Option, "--icon", Options.Icon);
  }
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("autorun takes one medium folder");
  std::string Problem;
  if (!WriteAutorunFiles(CommandLine.Operands[0], Options, Problem))
    return Failed("autorun", Problem);
  return ExitOk;
}

// A scale such as 1.5 or 2: from 1 to 4, as a display's scale goes.
bool ReadScale(const std::string& Text, double& Scale) {
  // strtod on an empty text leaves End at the text's own terminating null, which is why an empty
  // text is refused on its own. "1.5" passes; "1.5x", "0.5" and "5" fail, and so does a NaN,
  // because both comparisons are false for it.
  char* End = nullptr;
  Scale = std::strtod(Text.c_str(), &End);
  return !Text.empty() && *End == '\0' && Scale >= 1 && Scale <= 4;
}

// The options are checked as they come, so the first bad value is the one reported; the operand
// and the combination of options are checked afterwards.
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
      // A tag is taken only when the stored description name made from it yields a language tag
      // again through DescriptionLanguageOf.
      std::string Tag;
      if (Options.Language.empty() ||
          !DescriptionLanguageOf(StoredDescriptionNameOf(Options.Language), ".ini", Tag))
        return WrongCommandLine("--lang takes a language tag such as de or pt-BR, not '" +
                                Options.Language + "'");
    } else {
      // The options left over can only be --screenshot, since RunVerb has refused any other; for
      // anything else OptionValue leaves ScreenshotFile as it was.
      OptionValue(Option, "--screenshot", Options.ScreenshotFile);
    }
  }
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("preview takes one medium folder");
  // The two options exclude each other: one runs the menu with its actions simulated, the other
  // draws it once and ends.
  if (Options.Simulate && !Options.ScreenshotFile.empty())
    return WrongCommandLine("preview takes --simulate or --screenshot, not both");
  Options.MediumFolder = CommandLine.Operands[0];
  return Preview(Options);
}

int RunDesign(const TCommandLine& CommandLine) {
  if (CommandLine.Operands.size() != 1) return WrongCommandLine("design takes one menu folder");
  return Design(CommandLine.Operands[0]);
}

// The options of the password and the time stamp, which sign and medium --sign share.
void SigningOption(const std::string& Option, TSignOptions& Options) {
  // Shared, so that sign and medium --sign read these two options in the same way.
  OptionValue(Option, "--password-file", Options.PasswordFile);
  OptionValue(Option, "--timestamp", Options.TimestampUrl);
}

int RunSign(const TCommandLine& CommandLine) {
  TSignOptions Options;
  for (const std::string& Option : CommandLine.Options) SigningOption(Option, Options);
  // The first operand is the certificate and each one after it is a program, so at least two
  // operands are needed.
  if (CommandLine.Operands.size() < 2)
    return WrongCommandLine("sign takes a certificate (.pfx) and one or more programs");
  Options.Certificate = CommandLine.Operands[0];
  return SignPrograms(Options, {CommandLine.Operands.begin() + 1, CommandLine.Operands.end()});
}

int RunMedium(const TCommandLine& CommandLine) {
  TMediumOptions Options;
  for (const std::string& Option : CommandLine.Options) {
    OptionValue(Option, "--iso", Options.ImageFile);
    OptionValue(Option, "--volume-id", Options.VolumeId);
    // --sign fills the certificate; the password file and the time stamp come through
    // SigningOption on the same pass.
    OptionValue(Option, "--sign", Options.Signing.Certificate);
    OptionValue(Option, "--product", Options.Product);
    OptionValue(Option, "--company", Options.Company);
    SigningOption(Option, Options.Signing);
  }
  const TSignOptions& Signing = Options.Signing;
  // Refused before the operands are counted: without --sign the password file and the time stamp
  // would go unused without a word.
  if (Signing.Certificate.empty() &&
      (!Signing.PasswordFile.empty() || !Signing.TimestampUrl.empty()))
    return WrongCommandLine("--password-file and --timestamp go with --sign CERTIFICATE");
  if (CommandLine.Operands.size() != 2)
    return WrongCommandLine("medium takes a source folder and an output folder");
  if (!Options.VolumeId.empty() && !IsValidVolumeId(Options.VolumeId))
    return WrongCommandLine("the volume ID '" + Options.VolumeId +
                            "' is not 1 to 32 of the characters A-Z, 0-9 and _");
  // A volume ID names only the image, so it needs --iso as well; an empty ID leaves the choice of
  // the ID to BuildMedium.
  if (!Options.VolumeId.empty() && Options.ImageFile.empty())
    return WrongCommandLine("--volume-id names the image's volume: give --iso FILE too");
  Options.SourceFolder = CommandLine.Operands[0];
  Options.OutFolder = CommandLine.Operands[1];
  return BuildMedium(Options);
}

// Shared by the two verbs: both take a source and a destination, and the verb's name picks the
// direction.
int RunPackOrUnpack(const TCommandLine& CommandLine) {
  const std::string& Verb = CommandLine.Verb;
  const auto& Operands = CommandLine.Operands;
  if (Operands.size() != 2) return WrongCommandLine(Verb + " takes a source and a destination");
  return Verb == "pack" ? Pack(Operands[0], Operands[1]) : Unpack(Operands[0], Operands[1]);
}

int RunCheck(const TCommandLine& CommandLine) {
  if (CommandLine.Operands.size() != 1)
    return WrongCommandLine("check takes one stored description");
  return Check(CommandLine.Operands[0], HasOption(CommandLine, "--json"));
}

// A verb's option: a flag, or one that takes a value, given as "--iso FILE" or
// "--iso=FILE" and kept in the command line's options as "--iso=FILE".
struct TOption {
  // The option's name with its dashes, matched exactly or, for a value option, as the prefix
  // "NAME=".
  const char* Name;
  bool TakesValue;
};

// The verbs: what --help says of each, the options each takes (any other is refused
// before the verb runs) and what runs it.
struct TVerb {
  const char* Name;
  // The continuation lines of the synopsis are indented so that they line up under the text that
  // follows "usage: menutool NAME ".
  const char* Synopsis;  // after "menutool ", continued lines indented to match
  const char* Help;      // after the name in the list of verbs, continued lines indented
  // An empty list leaves the verb taking no options at all.
  std::vector<TOption> Options;
  int (*Run)(const TCommandLine&);
};
// The order of the table is the order of --help. TakesValue searches every verb, so an option that
// takes a value anywhere takes the next word for every verb: "check --iso x" becomes "--iso=x",
// which check then refuses.
const TVerb Verbs[] = {
    {"pack",
     "READABLE STORED",
     "scramble a readable description (INI text) into the stored form that\n"
     "          the launcher reads as install.ini",
     {},
     RunPackOrUnpack},
    {"unpack",
     "STORED READABLE",
     "turn a stored description back into its readable text",
     {},
     RunPackOrUnpack},
    {"check",
     "[--json] STORED",
     "load a stored description exactly as the launcher does, and show the\n"
     "          result code, the encoding its text was read in and everything loaded,\n"
     "          decoded as the launcher shows it; control characters show as <XX>.\n"
     "          With --json: one JSON object in UTF-8",
     {{"--json", false}},
     RunCheck},
    {"lint",
     "[--json] [--strict] MEDIUM",
     "load MEDIUM/install.ini as the launcher does and check it against the\n"
     "          files of MEDIUM, a folder laid out as the medium's root, and so each\n"
     "          language's description (install.TAG.txt or .ini) and its controls\n"
     "          against the default's; also text whose code page is a guess, the\n"
     "          signature of each Windows program it runs and of launcher.exe (Smart\n"
     "          App Control blocks unsigned ones), and a root too full to find the\n"
     "          launcher in: one line\n"
     "          'install.ini: ButtonN: error|warning: text' per finding, then a count.\n"
     "          Fails when it finds an error; --strict counts warnings as errors;\n"
     "          --json writes one JSON object",
     {{"--json", false}, {"--strict", false}},
     RunLint},
    {"autorun",
     "[--label TEXT] [--icon FILE] [--force] MEDIUM",
     "write MEDIUM/autorun.inf (Windows: open=launcher.exe, the icon, the\n"
     "          label, and the drive's Explorer verb 'Open the installation menu') and\n"
     "          MEDIUM/autorun (Linux desktops: starts ./launcher from the\n"
     "          medium's root). The icon is a file on the medium, by default\n"
     "          launcher.exe's own; label and icon must be one line of Windows-1252\n"
     "          text. Files that do not begin with menutool's own first line are kept\n"
     "          unless --force is given",
     {{"--label", true}, {"--icon", true}, {"--force", false}},
     RunAutorun},
    {"preview",
     "[--simulate] [--screenshot FILE] [--scale FACTOR]\n"
     "                        [--lang TAG] MEDIUM",
     "show the menu of MEDIUM, a folder laid out as the medium's root, with\n"
     "          the launcher's own window: every path is taken from MEDIUM, and\n"
     "          MEDIUM/install.ini must be stored (packed) already. --simulate: each\n"
     "          control says what it would do (also on standard output) instead of\n"
     "          doing it; an exit entry still closes the menu. --screenshot FILE:\n"
     "          write a PNG of the menu as first drawn and end; message boxes go to\n"
     "          standard error; on Linux without a display a virtual one (Xvfb) is\n"
     "          used. The menu is drawn at the display's scale or at --scale\n"
     "          FACTOR (1 to 4, such as 1.5); a screenshot holds what was drawn.\n"
     "          --lang TAG: the description of that language (de, pt-BR), chosen as\n"
     "          the launcher chooses it: install.TAG, else the language's without its\n"
     "          region, else the default; which file is shown is told when it is not\n"
     "          TAG's own",
     {{"--simulate", false}, {"--screenshot", true}, {"--scale", true}, {"--lang", true}},
     RunPreview},
    {"medium",
     "[--iso FILE] [--volume-id ID] [--product NAME]\n"
     "                       [--company NAME] [--sign CERT.pfx [--password-file FILE]\n"
     "                       [--timestamp URL]] SOURCE OUT",
     "make the finished medium OUT from the author's folder SOURCE: its files\n"
     "          copied, SOURCE/install.txt packed into install.ini (and each\n"
     "          install.TAG.txt into install.TAG.ini, bytes as written), the\n"
     "          Linux launchers (launcher, a script that starts launcher.x86_64 or\n"
     "          launcher.aarch64 by machine) and the Windows one, launcher.exe (on\n"
     "          Windows those beside menutool.exe), autorun.inf and autorun\n"
     "          written, then lint; errors stop it. install.txt and the files it\n"
     "          makes are not copied from SOURCE.\n"
     "          --iso FILE: also an ISO 9660 image with Joliet names (on Linux by\n"
     "          xorriso, with Rock Ridge; on Windows by its image component, IMAPI2)\n"
     "          whose volume ID is ID (A-Z, 0-9, _; up to 32) or else the caption made\n"
     "          valid. OUT must not exist or be empty; OUT and FILE appear only when\n"
     "          everything has succeeded\n"
     "          --product NAME, --company NAME: the author's names in launcher.exe's\n"
     "          version information (product and file description, company), which\n"
     "          Explorer, UAC and SmartScreen show; up to 100 characters each.\n"
     "          --sign CERT.pfx: then launcher.exe signed as sign does, before lint",
     {{"--iso", true},
      {"--volume-id", true},
      {"--product", true},
      {"--company", true},
      {"--sign", true},
      {"--password-file", true},
      {"--timestamp", true}},
     RunMedium},
    {"sign",
     "[--password-file FILE] [--timestamp URL] CERT.pfx PROGRAM...",
     "sign each Windows PROGRAM (launcher.exe, an author's setup.exe) with\n"
     "          Authenticode (SHA-256) with the certificate and private key of\n"
     "          CERT.pfx, which must be valid today and for code signing; Windows'\n"
     "          Smart App Control blocks unsigned programs. The password is read from\n"
     "          --password-file FILE, else from the environment variable\n"
     "          MENUTOOL_SIGN_PASSWORD, never from the command line. --timestamp URL:\n"
     "          an RFC 3161 time-stamp server, so that the signature outlives the\n"
     "          certificate. On Linux by osslsigncode, on Windows by its own\n"
     "          SignerSignEx2 (Windows 8 and later). A program that fails is left as\n"
     "          it was",
     {{"--password-file", true}, {"--timestamp", true}},
     RunSign},
    {"design",
     "MEDIUM",
     "edit the menu of MEDIUM in a window: its controls placed with the\n"
     "          mouse and keys over the launcher's own drawing of the menu, their\n"
     "          properties, lint's findings as it stands, Try (F5) as preview\n"
     "          --simulate; saves MEDIUM/install.txt and install.ini (Ctrl+S). A folder\n"
     "          without a description starts a new menu. Linux only; needs a display",
     {},
     RunDesign},
};

// What follows the verbs in --help.
const char* const UsageClosing =
    "pack and unpack never write over their source, and replace the destination only\n"
    "once it is complete. Exit status: 0 success, 1 failure, 2 wrong command line.\n";

// The first synopsis line begins "usage: menutool " and the later ones begin with spaces of the
// same width. Each name is padded to at least eight columns, plus at least one space, after two
// spaces of indent: "pack" becomes "pack    ", so every help text starts in column 10, where its
// continuation lines are indented to.
std::string UsageText() {
  std::string Text;
  const char* Lead = "usage: menutool ";
  for (const TVerb& Verb : Verbs) {
    Text += Lead + std::string(Verb.Name) + " " + Verb.Synopsis + "\n";
    Lead = "       menutool ";
  }
  Text += "       menutool --help\n\n";
  for (const TVerb& Verb : Verbs) {
    std::string Name = Verb.Name;
    Name.resize(std::max<std::size_t>(Name.size() + 1, 8), ' ');
    Text += "  " + Name + Verb.Help + "\n";
  }
  return Text + "\n" + UsageClosing;
}

// Whether some verb takes Option with a value: the command line is split before the
// verb is known to take it, and "--iso" takes the word after it for every verb.
bool TakesValue(const std::string& Option) {
  // A flag never matches here, so it stays a word of its own even when the verb has a value option
  // of the same name elsewhere.
  for (const TVerb& Verb : Verbs)
    for (const TOption& Known : Verb.Options)
      if (Known.TakesValue && Option == Known.Name) return true;
  return false;
}

// An option the verb does not take, or a value option without its value; nullptr when
// it takes every one given.
const std::string* UnknownOption(const TVerb& Verb, const TCommandLine& CommandLine) {
  // The pointer returned points into CommandLine.Options and is good only while CommandLine lives.
  // A value option left bare at the end ("--iso") has no "=" and is no flag, so it ends up here as
  // an unknown option.
  for (const std::string& Option : CommandLine.Options) {
    bool Known = false;
    for (const TOption& Taken : Verb.Options) {
      std::string Value;
      Known = Known ||
              (Taken.TakesValue ? OptionValue(Option, Taken.Name, Value) : Option == Taken.Name);
    }
    if (!Known) return &Option;
  }
  return nullptr;
}

int RunVerb(const TVerb& Verb, const TCommandLine& CommandLine) {
  // Every option is checked before the verb runs, so no verb starts on a command line that it
  // would refuse.
  if (const std::string* Option = UnknownOption(Verb, CommandLine))
    return WrongCommandLine("unknown option " + *Option + " for " + Verb.Name);
  return Verb.Run(CommandLine);
}

bool IsHelp(const std::string& Word) {
  // Both are checked as the verb and, through AsksForHelp, among a verb's options.
  return Word == "--help" || Word == "-h";
}

// A verb's "--help" or "-h" among its options is answered before the verb reads any.
bool AsksForHelp(const TCommandLine& CommandLine) {
  // Only the options are looked at, so a "-h" after "--" is an operand. A verb's help is printed
  // even when its operands are wrong or another of its options is unknown.
  for (const std::string& Option : CommandLine.Options)
    if (IsHelp(Option)) return true;
  return false;
}

int PrintUsage() {
  // Help asked for goes to standard output and succeeds; usage on a wrong command line goes to
  // standard error instead.
  std::fputs(UsageText().c_str(), stdout);
  return ExitOk;
}

int Run(const TCommandLine& CommandLine) {
  // The order of the checks: no verb, help as the verb, a known verb, and only then an unknown
  // word.
  const std::string& Verb = CommandLine.Verb;
  if (Verb.empty()) return WrongCommandLine("no command given");
  if (IsHelp(Verb)) return PrintUsage();
  for (const TVerb& Known : Verbs)
    if (Verb == Known.Name)
      return AsksForHelp(CommandLine) ? PrintUsage() : RunVerb(Known, CommandLine);
  return UnknownCommand(Verb);
}

}  // namespace

int MenuToolMain(const std::vector<std::string>& Arguments) {
  // This runs for every command line, including --help and a wrong one, before any argument is
  // looked at.
  MeasureCaptionsOnTheDisplay();
  try {
    return Run(SplitCommandLine(Arguments));
  } catch (const std::exception& Error) {  // out of memory on a huge file, mostly
    std::fprintf(stderr, "menutool: %s\n", Error.what());
    return ExitFailed;
  }
}

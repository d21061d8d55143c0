// Lint on small media made here: a clean one, and the same with one defect each. The
// cases run in this process and again, under Wine, through menutool.exe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "JsonReadBack.h"
#include "LintReport.h"
#include "LoadFixture.h"
#include "MenuToolRun.h"
#include "PeWriters.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "ULint.h"
#include "ULintWindows.h"
#include "UMainFormInfo.h"
#include "UMediumDescription.h"

namespace {

// A Windows program as lint reads it, signed unless told otherwise.
std::vector<uint8_t> WindowsProgram(const std::string& Signature = CertificateEntry()) {
  // Signature is the only field handed to MakePeProgram; the default, CertificateEntry(), is what
  // the clean draft and the signed launcher case expect lint to take as signed.
  return BytesOf(MakePeProgram({.Signature = Signature}));
}

// A decodable PNG of exactly Width x Height, made by MakeQuadrants from four colours, so lint can
// compare its size with the window or with a button.
std::vector<uint8_t> PngOfSize(int Width, int Height) {
  return EncodePng(MakeQuadrants(Width, Height, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
}

// One file on the medium: its bytes, and the mode that chmod gives it after writing; 0644 leaves
// out the execute bit, which the Linux-script checks look at.
struct TMediumFile {
  std::vector<uint8_t> Bytes;
  mode_t Mode = 0644;
};

// A medium as a test draws it: the readable lines of its description and its files.
// As drawn it is clean: every kind of entry, a click area partly under a push button,
// a file found only without regard to case, a Windows program and a Linux script.
struct TMediumDraft {
  std::vector<std::string> Lines = {
      "[MainForm]",
      "Caption=Test menu",
      "BackGroundPic=\\back.png",
      "ButtonCount=5",
      "Button1=2,10,10,100,30,Install,\\setup\\setup.exe",
      "Button2=1,50,10,100,30,Tools,\\setup\\setup.exe,\\setup\\setup.sh",
      "Button3=3,90,10,100,30,Read me,\\readme.txt",
      "Button4=0,130,10,100,30,Exit",
      "Button5=3,140,60,100,50,@@@,\\README.TXT",
  };
  // Keyed by a path under the medium with forward slashes, and Write makes each parent folder.
  // back.png at 535 x 336 is the window's size in the findings, so the clean draft has no stretch
  // warning.
  std::map<std::string, TMediumFile> Files = {
      {"back.png", {PngOfSize(535, 336)}},
      {"setup/setup.exe", {WindowsProgram()}},
      {"setup/setup.sh", {BytesOf("#!/bin/sh\nexit 0\n"), 0755}},
      {"readme.txt", {BytesOf("Read me.\n")}},
  };
  // True writes install.ini in stored form through WriteStored; false writes the same text as
  // readable bytes, which lint refuses, as the ReadableDescription case shows.
  bool Packed = true;
  // False writes no install.ini from the text, though Files can still put a file of that name
  // there, as the InstallIniStale case does.
  bool HasDescription = true;
  // Also, or only, as the author's install.txt.
  bool HasReadable = false;

  // Replaces the line of Key, or adds one at the end.
  void Set(const std::string& Key, const std::string& Value) {
    // The first line that begins with Key followed by '=' is replaced, with the case compared
    // exactly, so Set("Caption", ...) leaves a line "caption=..." as it is.
    for (std::string& Line : Lines) {
      if (Line.compare(0, Key.size() + 1, Key + "=") == 0) {
        Line = Key + "=" + Value;
        return;
      }
    }
    // A new key goes after every line, and so lands in [Style] if Style was called before it.
    Lines.push_back(Key + "=" + Value);
  }

  // Adds Key=Value to [Style], which follows [MainForm].
  void Style(const std::string& Key, const std::string& Value) {
    // [Style] is added once, at the end; the keys of later Style calls follow it because nothing
    // else is placed after it.
    if (std::find(Lines.begin(), Lines.end(), "[Style]") == Lines.end()) Lines.push_back("[Style]");
    Lines.push_back(Key + "=" + Value);
  }

  // CR LF follows every line, the last one too; an empty Lines gives an empty text, which the
  // EmptyDescription case writes.
  std::string Text() const {
    std::string Text;
    for (const std::string& Line : Lines) Text += Line + "\r\n";
    return Text;
  }

  // install.ini and install.txt are written from the same text, so a draft with HasReadable and a
  // packed description gives a pair that lint finds matching.
  void Write(const TTempFolder& Folder) const {
    const std::string Text = this->Text();
    if (HasDescription && Packed) WriteStored(Folder / "install.ini", Text);
    if (HasDescription && !Packed) WriteBytes(Folder / "install.ini", BytesOf(Text));
    if (HasReadable) WriteBytes(Folder / "install.txt", BytesOf(Text));
    for (const auto& [Name, File] : Files) {
      // A name such as setup/setup.exe needs its folder made first; for a name at the top, the
      // parent is the medium itself, which already exists.
      std::filesystem::create_directories(std::filesystem::path(Folder / Name).parent_path());
      WriteBytes(Folder / Name, File.Bytes);
      // The mode is set after the bytes are written, so a mode without write permission still
      // leaves the file filled.
      chmod((Folder / Name).c_str(), File.Mode);
    }
  }
};

// What lint finds in Folder: from LintMedium here, or under Wine from menutool.exe's
// JSON, read back by Python into the same findings.
std::vector<TLintFinding> Lint(const std::string& Folder) {
  // Natively the findings come straight from LintMedium; the round trip through menutool.exe and
  // Python's json module runs only under Wine.
  if (!RunsUnderWine()) return LintMedium(Folder);
  const TRun Run = RunMenuTool({"lint", "--json", Folder});
  // Python prints one finding a line, with its four fields joined by 0x1F rather than a blank,
  // since Where and Text hold blanks and colons; F.get gives 0 where a finding has no Line.
  const std::optional<std::string> Read =
      ReadBackByPython(Run.Out,
                       "import json, sys\n"
                       "for F in json.load(open(sys.argv[1]))['Findings']:\n"
                       "  print(F['Where'], F.get('Line', 0), F['Severity'], F['Text'], "
                       "sep='\\x1f')\n");
  // Says why when Wine or the program failed rather than lint finding something.
  if (!Read) ADD_FAILURE() << "no report: exit " << Run.ExitCode << ", " << Run.Err;
  // When Python could not read the report, this is empty, so no finding is added and the failure
  // reported above explains the test's result.
  const std::string Lines = Read.value_or("");
  std::vector<TLintFinding> Findings;
  for (std::size_t Start = 0; Start < Lines.size();) {
    std::size_t End = Lines.find('\n', Start);
    std::vector<std::string> Fields;
    // Splits the line from Start to End on 0x1F; capping Next at End makes the last field stop at
    // the line end, and a Field past End ends the loop. Example: "install.ini: Button1", "0",
    // "warning", text gives four fields.
    for (std::size_t Field = Start; Field <= End;) {
      const std::size_t Next = std::min(Lines.find('\x1f', Field), End);
      Fields.push_back(Lines.substr(Field, Next - Field));
      Field = Next + 1;
    }
    Start = End + 1;
    // A line with another number of fields, such as a text that held the separator itself, is
    // passed over rather than misread.
    if (Fields.size() != 4) continue;
    // Where reads "install.ini: Button1" for an entry and plain "install.ini" for the menu;
    // splitting at the first ": " gives the file and the key, and with no ": " the key stays
    // empty.
    const std::size_t KeyAt = Fields[0].find(": ");
    // Where and Line come before Key here; the last member, left as nullopt, is the entry index,
    // which the JSON does not carry.
    Findings.push_back({Fields[0].substr(0, KeyAt), std::stoul(Fields[1]),
                        KeyAt == std::string::npos ? "" : Fields[0].substr(KeyAt + 2),
                        Fields[2] == "error", Fields[3], std::nullopt});
  }
  return Findings;
}

// One indented line per finding, each after a newline, so a failed expectation prints the list
// under its own message; no findings give an empty string.
std::string Describe(const std::vector<TLintFinding>& Findings) {
  std::string Text;
  for (const TLintFinding& Finding : Findings)
    Text +=
        "\n  " + Finding.Where() + (Finding.IsError ? ": error: " : ": warning: ") + Finding.Text;
  return Text;
}

// The draft as written must give no finding at all, which lets every defect case below expect
// exactly one.
TEST(LintTest, CleanMediumHasNoFindings) {
  TTempFolder Medium;
  TMediumDraft().Write(Medium);
  auto Findings = Lint(Medium.Path().string());
  EXPECT_TRUE(Findings.empty()) << Describe(Findings);
}

// Pictures of their button's size, or of twice it for high-DPI screens, and every key
// that reads.
TEST(LintTest, StyledMediumIsClean) {
  TTempFolder Medium;
  TMediumDraft Draft;
  // normal.png is the button's own 100 x 30 and hover.png twice it, 200 x 60; neither may be
  // reported as stretched.
  Draft.Files["b/normal.png"] = {PngOfSize(100, 30)};
  Draft.Files["b/hover.png"] = {PngOfSize(200, 60)};
  Draft.Style("Hint1", "Installs it");
  // Named with capitals against the file b/normal.png: a style picture is found without regard to
  // case, as the description's targets are.
  Draft.Style("Picture1", "\\B\\Normal.png");
  Draft.Style("HoverPicture1", "\\b\\hover.png");
  // A lower-case hex colour after "#" reads as a colour and is clean.
  Draft.Style("TextColor3", "#1f3a93");
  Draft.Style("FontSize3", "16");
  // A hint on the click area Button5 is clean, unlike a picture on it, which the
  // ButtonPictureOnAClickArea case reports.
  Draft.Style("Hint5", "Opens the read-me");
  Draft.Write(Medium);
  auto Findings = Lint(Medium.Path().string());
  EXPECT_TRUE(Findings.empty()) << Describe(Findings);
}

// As on the disc the launcher reads it from, whose names may all be capitals.
TEST(LintTest, DescriptionIsFoundWithoutRegardToCase) {
  TTempFolder Medium;
  TMediumDraft().Write(Medium);
  // Renamed after writing, so the only change from the clean medium is the case of the
  // description's name.
  std::filesystem::rename(Medium / "install.ini", Medium / "INSTALL.INI");
  auto Findings = Lint(Medium.Path().string());
  EXPECT_TRUE(Findings.empty()) << Describe(Findings);
}

// Spoil turns the clean draft into one with a single defect; the one finding must be at
// "install.ini" plus Where, have the given severity and hold every fragment.
struct TDefectCase {
  const char* Name;
  std::function<void(TMediumDraft&)> Spoil;
  std::string Where;  // after "install.ini"
  bool IsError;
  // A fragment that starts with "/" is turned by ToolPath into the path as the tool prints it on
  // this system.
  std::vector<std::string> Fragments;  // in the text
  bool LinuxOnly = false;              // about the execute bit, which Windows has not
};

const TDefectCase DefectCases[] = {
    // The launcher would not load the description.
    {"BadEntryNamesItsKeyAndCode",
     [](TMediumDraft& M) { M.Set("Button3", "3,x,10,100,30,A,\\a"); },
     ": Button3",
     true,
     {"ecBadButtonTop (-1102)", "top", "Load system info. fail!"}},
    {"NoDescription",
     [](TMediumDraft& M) { M.HasDescription = false; },
     "",
     true,
     {"ecOpenFail (-95)", "/install.ini'"}},
    {"EmptyDescription",
     [](TMediumDraft& M) { M.Lines.clear(); },
     "",
     true,
     {"ecLoadFail (-93)", "menutool pack"}},
    {"ReadableDescription",
     [](TMediumDraft& M) { M.Packed = false; },
     "",
     true,
     {"ecLoadFail (-93)", "not in stored form"}},
    // What Windows blocks: each program once, at the first entry that runs it.
    {"UnsignedProgram",
     [](TMediumDraft& M) { M.Files["setup/setup.exe"].Bytes = WindowsProgram(""); },
     ": Button1",
     false,
     {std::string("program '\\setup\\setup.exe': ") + UnsignedProgramText}},
    {"DamagedSignature",
     [](TMediumDraft& M) {
       // A signature directory entry that lint is expected to call of an unknown revision: an
       // error, unlike the warning given for an unsigned program.
       M.Files["setup/setup.exe"].Bytes = WindowsProgram(CertificateEntry("\x30", 0x0300));
     },
     ": Button1",
     true,
     {"its signature directory has an entry of an unknown revision", "damaged"}},
    {"ProgramThatIsNoPeImage",
     [](TMediumDraft& M) { M.Files["setup/setup.exe"].Bytes = BytesOf("MZ"); },
     ": Button1",
     false,
     {"is not a Windows program", "Windows cannot start it"}},
    // The background picture.
    {"PictureMissing",
     [](TMediumDraft& M) { M.Set("BackGroundPic", "\\menu\\back.png"); },
     "",
     true,
     {"'\\menu\\back.png'", "Cannot open file ", "no controls"}},
    {"PictureNotNamed",
     [](TMediumDraft& M) { M.Set("BackGroundPic", ""); },
     "",
     true,
     {"names no background picture", "no controls"}},
    {"PictureDamaged",
     [](TMediumDraft& M) { M.Files["back.png"].Bytes = BytesOf("not a PNG"); },
     "",
     true,
     {"Cannot load picture "}},
    {"PictureOfUnknownKind",
     [](TMediumDraft& M) { M.Set("BackGroundPic", "\\readme.txt"); },
     "",
     true,
     {"Unknown picture file extension (.txt)"}},
    {"PictureStretched",
     [](TMediumDraft& M) { M.Files["back.png"].Bytes = PngOfSize(1000, 640); },
     "",
     false,
     {"1000 x 640", "stretched to 535 x 336"}},
    // The launcher decodes this JPEG at half its size.
    {"LargeJpegTellsItsOwnSize",
     [](TMediumDraft& M) {
       M.Set("BackGroundPic", "\\back.jpg");
       // The expected fragment holds the file's own 1100 x 700, not the 550 x 350 that the
       // launcher decodes it at.
       M.Files["back.jpg"].Bytes = EncodeJpeg(MakeQuadrants(1100, 700, {0, 0xFFFFFF, 0, 0}));
     },
     "",
     false,
     {"1100 x 700"}},
    {"PictureDistorted",
     [](TMediumDraft& M) { M.Files["back.png"].Bytes = PngOfSize(300, 300); },
     "",
     false,
     {"300 x 300", "proportions from 1.00:1 to 1.59:1"}},
    // Targets on the medium.
    {"ProgramMissing",
     [](TMediumDraft& M) { M.Set("Button1", "2,10,10,100,30,Go,\\setup\\x.exe"); },
     ": Button1",
     true,
     {"program '\\setup\\x.exe' is not on the medium", "/setup/x.exe"}},
    {"NtProgramMissing",
     [](TMediumDraft& M) { M.Set("Button2", "1,50,10,100,30,Go,\\setup\\setup.exe,\\nt.exe"); },
     ": Button2",
     true,
     {"NT program '\\nt.exe' is not on the medium"}},
    {"DocumentMissing",
     [](TMediumDraft& M) { M.Set("Button3", "3,90,10,100,30,Read,\\gone.txt"); },
     ": Button3",
     true,
     {"document '\\gone.txt' is not on the medium"}},
    {"ProgramPathMissing",
     [](TMediumDraft& M) { M.Set("Button1", "2,10,10,100,30,Go"); },
     ": Button1",
     true,
     {"program is missing from the entry"}},
    {"PathClimbsAboveTheRoot",
     [](TMediumDraft& M) {
       // From the root, \setup goes down one level, the first .. comes back to the root and the
       // second climbs above it.
       M.Set("Button3", "3,90,10,100,30,Read,\\setup\\..\\..\\m\\readme.txt");
     },
     ": Button3",
     true,
     {"climbs above the medium's root"}},
    {"ProgramIsAFolder",
     [](TMediumDraft& M) { M.Set("Button1", "2,10,10,100,30,Go,\\setup"); },
     ": Button1",
     true,
     {"is a folder"}},
    {"ProgramIsADocument",
     [](TMediumDraft& M) { M.Set("Button1", "2,10,10,100,30,Go,\\readme.txt"); },
     ": Button1",
     false,
     {"'\\readme.txt' is no program on either system"}},
    {"ScriptNotExecutable",
     [](TMediumDraft& M) { M.Files["setup/setup.sh"].Mode = 0644; },
     ": Button2",
     false,
     {"NT program '\\setup\\setup.sh' begins as a Linux program but has no execute bit",
      "chmod +x setup/setup.sh"},
     true},
    {"ExecutableWithoutInterpreterLine",
     [](TMediumDraft& M) { M.Files["setup/setup.sh"].Bytes = BytesOf("exit 0\n"); },
     ": Button2",
     false,
     {"is no program on either system"}},
    // Where the controls lie.
    {"ButtonPartlyBelowTheWindow",
     [](TMediumDraft& M) { M.Set("Button4", "0,320,10,100,30,Exit"); },
     ": Button4",
     true,
     {"push button", "partly outside the 535 x 336 window"}},
    {"ButtonPartlyLeftOfTheWindow",
     [](TMediumDraft& M) { M.Set("Button4", "0,130,-1,100,30,Exit"); },
     ": Button4",
     true,
     {"partly outside"}},
    {"ClickAreaWhollyOutside",
     [](TMediumDraft& M) { M.Set("Button5", "3,200,535,100,50,@@@,\\readme.txt"); },
     ": Button5",
     true,
     {"click area", "wholly outside"}},
    {"HugeSizeDoesNotWrapAround",
     [](TMediumDraft& M) { M.Set("Button4", "0,130,10,2147483647,30,Exit"); },
     ": Button4",
     true,
     {"partly outside"}},
    {"ControlWithoutArea",
     [](TMediumDraft& M) { M.Set("Button4", "0,130,10,0,30,Exit"); },
     ": Button4",
     false,
     {"has no area"}},
    {"ButtonsOverlap",
     [](TMediumDraft& M) { M.Set("Button4", "0,0,109,100,30,Exit"); },
     ": Button4",
     false,
     {"overlaps that of Button1"}},
    // One finding a button, however many it overlaps.
    {"ButtonOverlapsThree",
     [](TMediumDraft& M) { M.Set("Button4", "0,10,10,100,130,Exit"); },
     ": Button4",
     false,
     {"overlaps those of Button1, Button2 and Button3"}},
    {"ButtonOverlapsMoreThanAreNamed",
     [](TMediumDraft& M) {
       // Raising ButtonCount to 6 makes the launcher read Button6 without another finding.
       M.Set("ButtonCount", "6");
       // Top 10 to 140 over left 10 to 110 covers Button1 to Button4; Button5's top 140 only
       // touches its bottom edge. That gives four buttons, so three are named and "1 more".
       M.Set("Button6", "0,10,10,100,130,All");
     },
     ": Button6",
     false,
     {"overlaps those of Button1, Button2, Button3 and 1 more"}},
    // Two buttons that touch without overlapping cover the area together.
    {"ClickAreaUnderButtons",
     [](TMediumDraft& M) {
       // Button2 moves up to top 40, so it meets Button1's bottom edge without overlapping it;
       // both span left 10 to 110 and together cover top 10 to 70.
       M.Set("Button2", "1,40,10,100,30,Tools,\\setup\\setup.exe,\\setup\\setup.sh");
       // The click area, top 15 to 65 and left 20 to 100, lies wholly inside that union, though
       // inside neither button alone.
       M.Set("Button5", "3,15,20,80,50,@@@,\\readme.txt");
     },
     ": Button5",
     false,
     {"can never be clicked"}},
    // The keys and sections of the text.
    {"EntryPastButtonCount",
     [](TMediumDraft& M) { M.Set("Button7", "0,300,400,50,20,Quit"); },
     ": Button7",
     false,
     {"past ButtonCount (5)"}},
    {"EntryKeyWithLeadingZero",
     [](TMediumDraft& M) { M.Set("Button05", "0,300,400,50,20,Quit"); },
     ": Button05",
     false,
     {"never reads this key"}},
    {"ButtonCountTooLarge",
     [](TMediumDraft& M) { M.Set("ButtonCount", "8"); },
     "",
     false,
     {"ButtonCount is 8 but only 5 of the keys Button1 to Button8"}},
    {"KeyWrittenTwice",
     [](TMediumDraft& M) { M.Lines.push_back("caption=Again"); },
     ": Caption",
     false,
     {"written again on line 10"}},
    {"SectionWrittenTwice",
     [](TMediumDraft& M) {
       M.Lines.insert(M.Lines.end(), {"[mainform]", "Button6=0,1,1,1,1,X"});
     },
     "",
     false,
     {"section [mainform] is written again on line 10"}},
    // The reader keeps the first 2047 characters of a value and drops the rest.
    {"ValueCutAtItsLimit",
     [](TMediumDraft& M) { M.Set("Caption", std::string(3000, 'x')); },
     ": Caption",
     false,
     {"2047-character limit"}},
    {"ClickAreaCaptionWithBlanks",
     [](TMediumDraft& M) { M.Set("Button5", "3,200,200,100,50, @@@,\\readme.txt"); },
     ": Button5",
     false,
     {"' @@@'", "push button"}},
    {"NoControlAtAll",
     [](TMediumDraft& M) { M.Lines.resize(3); },
     "",
     false,
     {"no control at all"}},
    // The entries' look: what the launcher would ignore or fall back from.
    {"ButtonPictureMissing",
     [](TMediumDraft& M) { M.Style("Picture1", "\\b\\gone.png"); },
     ": Picture1",
     true,
     {"'\\b\\gone.png'", "plain button"}},
    {"ButtonPictureDamaged",
     [](TMediumDraft& M) {
       // The PNG signature followed by no image data: taken for a PNG, it fails to load, so the
       // entry falls back to a plain button.
       M.Files["b/bad.png"] = {BytesOf("\x89PNG\r\n\x1a\ntruncated")};
       M.Style("HoverPicture1", "\\b\\bad.png");
     },
     ": HoverPicture1",
     true,
     {"'\\b\\bad.png'", "plain button"}},
    {"ButtonPictureOfAnotherSize",
     [](TMediumDraft& M) {
       // 50 x 20 is neither the button's 100 x 30 nor twice it, so Button3's pressed picture is
       // reported as stretched.
       M.Files["b/small.png"] = {PngOfSize(50, 20)};
       M.Style("PressedPicture3", "\\b\\small.png");
     },
     ": PressedPicture3",
     false,
     {"50 x 20", "stretched to its button's 100 x 30"}},
    {"ButtonPictureAboveTheRoot",
     [](TMediumDraft& M) { M.Style("Picture1", "\\..\\back.png"); },
     ": Picture1",
     true,
     {"climbs above the medium's root"}},
    {"ButtonPictureOnAClickArea",
     [](TMediumDraft& M) { M.Style("Picture5", "\\back.png"); },
     ": Picture5",
     false,
     {"click area draws no picture"}},
    {"TextColourThatDoesNotRead",
     [](TMediumDraft& M) { M.Style("TextColor2", "red"); },
     ": TextColor2",
     true,
     {"'red' is not a colour", "#1F3A93"}},
    {"FontSizeOutOfBounds",
     [](TMediumDraft& M) { M.Style("FontSize4", "100"); },
     ": FontSize4",
     true,
     {"'100' is not a font size from 6 to 72"}},
    {"StyleKeyOfNoEntry",
     [](TMediumDraft& M) { M.Style("Hint9", "Nothing"); },
     ": Hint9",
     false,
     {"no entry Button9"}},
    {"StyleKeyOfNoKind",
     [](TMediumDraft& M) { M.Style("Tooltip1", "Installs"); },
     ": Tooltip1",
     false,
     {"does not know this key of [Style]"}},
};

// gtest prints a parameter through this when a case fails; the name stands in for the lambda and
// vectors it could not print.
void PrintTo(const TDefectCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// With install.txt in the folder, lint takes it, names its lines, and says what is
// wrong with install.ini beside it.
struct TReadableCase {
  const char* Name;
  std::function<void(TMediumDraft&)> Spoil;
  // Compared with the start of LintText's output only, so the finding's text may go on after it;
  // an empty Expected means no finding at all.
  std::string Expected;  // the one finding, as LintText writes it
};

const TReadableCase ReadableCases[] = {
    {"CleanWithInstallIniPacked", [](TMediumDraft&) {}, ""},
    // medium and preview pack install.txt themselves.
    {"InstallIniMissingIsNoFault", [](TMediumDraft& M) { M.HasDescription = false; }, ""},
    {"InstallIniStale",
     [](TMediumDraft& M) {
       M.HasDescription = false;
       // Not the draft's packed install.ini but other bytes under that name, so install.ini
       // differs from what install.txt packs into.
       M.Files["install.ini"] = {BytesOf("\xA5stale")};
     },
     "install.txt: warning: install.ini is not what install.txt packs into (it is stale or "
     "edited): the launcher reads install.ini; pack it again with 'menutool pack install.txt "
     "install.ini'"},
    {"BadKindQuotedAtItsLine",
     [](TMediumDraft& M) { M.Set("Button5", "2 ,140,60,100,50,@@@,\\README.TXT"); },
     "install.txt:9: Button5: error: the launcher cannot load it (ecBadButtonType (-1101)): its "
     "kind '2 ' is not a number from 0 to 3; it shows \"Load system info. fail!\" and ends"},
    {"MisspeltNamedKey", [](TMediumDraft& M) { M.Lines.push_back("Captoin=Other"); },
     "install.txt:10: Captoin: warning: the launcher does not know this key; did you mean "
     "'Caption'?"},
    {"MisspeltEntryKey", [](TMediumDraft& M) { M.Lines.push_back("Buton6=0,1,1,1,1,A"); },
     "install.txt:10: Buton6: warning: the launcher does not know this key; did you mean "
     "'Button6'?"},
    {"MisspeltCodePage", [](TMediumDraft& M) { M.Lines.push_back("CodePgae=1251"); },
     "install.txt:10: CodePgae: warning: the launcher does not know this key; did you mean "
     "'CodePage'?"},
    {"CodePageIsKnown", [](TMediumDraft& M) { M.Lines.push_back("CodePage=1252"); }, ""},
    {"FarKeyIsANote", [](TMediumDraft& M) { M.Lines.push_back("Version=2"); }, ""},
    {"PictureAtItsLine", [](TMediumDraft& M) { M.Files["back.png"].Bytes = BytesOf("x"); },
     "install.txt:3: error: background picture '\\back.png': Cannot load picture "},
};

void PrintTo(const TReadableCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LintReadableTest : public ::testing::TestWithParam<TReadableCase> {};

TEST_P(LintReadableTest, TakesInstallTxtAndNamesItsLines) {
  const TReadableCase& Case = GetParam();
  TTempFolder Medium;
  TMediumDraft Draft;
  // With HasDescription still true, install.txt is written beside a packed install.ini of the same
  // text.
  Draft.HasReadable = true;
  // Spoil runs after HasReadable is set, so a case can still turn off HasDescription or change the
  // shared text.
  Case.Spoil(Draft);
  Draft.Write(Medium);
  const std::vector<TLintFinding> Findings = Lint(Medium.Path().string());
  const std::string Text = LintText(Findings);
  if (Case.Expected.empty()) {
    EXPECT_TRUE(Findings.empty()) << Text;
  } else {
    ASSERT_EQ(Findings.size(), 1u) << Text;
    EXPECT_EQ(Text.rfind(Case.Expected, 0), 0u) << Text;
  }
  // Fails only when install.ini exists though neither the draft nor its files wrote one: lint must
  // pack install.txt in memory and leave the folder as it found it.
  EXPECT_FALSE(std::filesystem::exists(Medium / "install.ini") && !Draft.HasDescription &&
               !Draft.Files.count("install.ini"))
      << "lint wrote install.ini";
}

// Each instance is named by its case, so a case's Name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Readable, LintReadableTest, ::testing::ValuesIn(ReadableCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// install.txt is taken over install.ini, in any case, and JSON gives its line.
TEST(LintTest, InstallTxtInAnyCaseIsTakenAndJsonHasTheLine) {
  TTempFolder Medium;
  TMediumDraft Draft;
  // The install.ini written here names \gone.exe; the install.txt written next names \other.exe,
  // so the two texts differ.
  Draft.Set("Button1", "2,10,10,100,30,Install,\\gone.exe");
  Draft.Write(Medium);  // install.ini: the broken one
  TMediumDraft Fixed;
  Fixed.HasDescription = false;
  Fixed.HasReadable = true;
  Fixed.Set("Button1", "2,10,10,100,30,Install,\\other.exe");
  // Only install.txt is written, into the same folder, so the broken install.ini stays beside it.
  Fixed.Write(Medium);
  std::filesystem::rename(Medium / "install.txt", Medium / "Install.TXT");
  const std::vector<TLintFinding> Findings = Lint(Medium.Path().string());
  ASSERT_EQ(Findings.size(), 2u) << LintText(Findings);
  EXPECT_EQ(Findings[0].Where(), "Install.TXT");
  EXPECT_NE(Findings[0].Text.find("install.ini is not what Install.TXT packs into"),
            std::string::npos);
  EXPECT_EQ(Findings[1].Line, 5u);
  EXPECT_NE(Findings[1].Text.find("'\\other.exe'"), std::string::npos);
  EXPECT_NE(LintJson(Findings).find("{\"Where\":\"Install.TXT: Button1\",\"Line\":5,"),
            std::string::npos)
      << LintJson(Findings);
}

class LintDefectTest : public ::testing::TestWithParam<TDefectCase> {};

TEST_P(LintDefectTest, FindsTheOneDefect) {
  const TDefectCase& Case = GetParam();
  if (Case.LinuxOnly && RunsUnderWine()) GTEST_SKIP() << "Linux only";
  TTempFolder Medium;
  TMediumDraft Draft;
  Case.Spoil(Draft);
  Draft.Write(Medium);
  auto Findings = Lint(Medium.Path().string());
  // The clean draft gives no finding, so anything past one is a second defect that the spoil made.
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  EXPECT_EQ(Findings[0].Where(), "install.ini" + Case.Where);
  EXPECT_EQ(Findings[0].IsError, Case.IsError);
  // A fragment that begins with "/" is a path in the medium, as the tool writes it.
  for (const std::string& Written : Case.Fragments) {
    // Example: "/setup/x.exe" becomes ToolPath("", "setup/x.exe"), the relative path written with
    // this system's separators.
    const std::string Fragment = Written[0] == '/' ? ToolPath("", Written.substr(1)) : Written;
    EXPECT_NE(Findings[0].Text.find(Fragment), std::string::npos)
        << "'" << Fragment << "' in " << Findings[0].Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Defects, LintDefectTest, ::testing::ValuesIn(DefectCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Each finding names the entry it is about by its index among the entries loaded,
// which is not its key's number where the numbers have a gap; a finding of the menu
// as a whole names none.
struct TEntryCase {
  const char* Name;
  std::function<void(TMediumDraft&)> Spoil;
  std::string Key;  // of the finding looked at
  // The index among the loaded entries, counted from 0; nullopt where the finding belongs to no
  // entry.
  std::optional<std::size_t> Entry;
};

// ButtonCount stays 5, so Button1, Button3, Button4 and Button5 remain, with a gap at 2; the
// Button2 line must be there, since erasing at end() is not allowed.
void WithoutButton2(TMediumDraft& M) {
  M.Lines.erase(std::find_if(M.Lines.begin(), M.Lines.end(), [](const std::string& Line) {
    return Line.rfind("Button2=", 0) == 0;
  }));
}

const TEntryCase EntryCases[] = {
    {"Placement", [](TMediumDraft& M) { M.Set("Button3", "3,900,10,100,30,A,\\readme.txt"); },
     "Button3", 2},
    {"PlacementAfterAGap",
     [](TMediumDraft& M) {
       WithoutButton2(M);
       // With Button2 gone the loaded entries are Button1, Button3 and Button4, so Button4 is
       // index 2, not 3.
       M.Set("Button4", "0,900,10,100,30,Exit");
     },
     "Button4", 2},
    {"MissingTarget", [](TMediumDraft& M) { M.Set("Button1", "2,10,10,100,30,A,\\gone.exe"); },
     "Button1", 0},
    {"EntryThatFailsToLoadIsJustPastTheLoaded",
     [](TMediumDraft& M) {
       WithoutButton2(M);
       // Loading stops at Button4's top "x" after Button1 and Button3, indices 0 and 1, so the
       // entry that failed is given 2.
       M.Set("Button4", "0,x,10,100,30,Exit");
     },
     "Button4", 2},
    {"Style", [](TMediumDraft& M) { M.Style("TextColor4", "red"); }, "TextColor4", 3},
    {"StyleOfNoEntry", [](TMediumDraft& M) { M.Style("TextColor9", "red"); }, "TextColor9",
     std::nullopt},
    {"CaptionTooWide",
     [](TMediumDraft& M) { M.Set("Button4", "0,130,10,100,30,A caption far too wide for it"); },
     "Button4", 3},
    {"RepeatedEntryKey", [](TMediumDraft& M) { M.Lines.push_back("Button2=0,10,10,100,30,Again"); },
     "Button2", 1},
    {"MenuAsAWhole", [](TMediumDraft& M) { M.Set("BackGroundPic", "\\gone.png"); }, "",
     std::nullopt},
};

void PrintTo(const TEntryCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LintEntryTest : public ::testing::TestWithParam<TEntryCase> {};

// In this process on both systems: the JSON that menutool writes has no entries.
TEST_P(LintEntryTest, FindingNamesItsEntryByIndex) {
  const TEntryCase& Case = GetParam();
  TTempFolder Medium;
  TMediumDraft Draft;
  Case.Spoil(Draft);
  Draft.Write(Medium);
  const std::vector<TLintFinding> Findings = LintMedium(Medium.Path().string());
  // The first finding with the case's key; for MenuAsAWhole the key is empty, as it is for a
  // finding of the menu as a whole.
  const auto Found = std::find_if(Findings.begin(), Findings.end(),
                                  [&Case](const TLintFinding& F) { return F.Key == Case.Key; });
  ASSERT_NE(Found, Findings.end()) << Describe(Findings);
  EXPECT_EQ(Found->Entry, Case.Entry) << Found->Text;
}

INSTANTIATE_TEST_SUITE_P(Entries, LintEntryTest, ::testing::ValuesIn(EntryCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The medium's own launcher.exe is checked as the programs it runs are, once for the
// medium, and --json carries the finding as any other.
TEST(LintTest, LaunchersSignatureIsCheckedAtTheRoot) {
  const struct {
    const char* Name;
    std::vector<uint8_t> Launcher;
    std::string Json;  // "" for no finding
  } Cases[] = {
      {"signed", WindowsProgram(), ""},
      {"unsigned", WindowsProgram(""),
       std::string("{\"Where\":\"launcher.exe\",\"Severity\":\"warning\",\"Text\":\"") +
           UnsignedProgramText + "\"}"},
      {"damaged", WindowsProgram(CertificateEntry("\x30\x01", 0x0200, 2) + "tail"),
       "{\"Where\":\"launcher.exe\",\"Severity\":\"error\",\"Text\":\"its signature "
       "directory"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Medium;
    TMediumDraft().Write(Medium);
    // The clean draft has no launcher.exe, so only this file, in the root, can give a finding.
    WriteBytes(Medium / "launcher.exe", Case.Launcher);
    const TRun Run = RunMenuTool({"lint", "--json", Medium.Path().string()});
    // A medium with no finding shows as an empty Findings array in the JSON.
    if (Case.Json.empty()) {
      EXPECT_NE(Run.Out.find("\"Findings\":[]"), std::string::npos) << Run.Out;
      continue;
    }
    // Json is only the start of the finding's object, so the damaged case matches whatever its
    // text goes on to say.
    EXPECT_NE(Run.Out.find(Case.Json), std::string::npos) << Run.Out;
  }
}

// Where autorun is off the user looks for the launcher in the medium's root: twenty
// entries are fine, more are too many to see at a glance.
TEST(LintTest, CrowdedRootIsWarnedOf) {
  for (const std::size_t Entries : {20u, 21u}) {
    SCOPED_TRACE(Entries);
    TTempFolder Medium;
    TMediumDraft Draft;
    Draft.Write(Medium);
    // Present counts what the draft really left in the root, files and folders alike, so the extra
    // files bring the root to exactly Entries.
    const std::size_t Present = static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(Medium.Path()), {}));
    for (std::size_t Extra = Present; Extra < Entries; ++Extra)
      WriteText(Medium / ("extra" + std::to_string(Extra) + ".txt"), "more\n");
    const TRun Run = RunMenuTool({"lint", Medium.Path().string()});
    const std::string Warning = "the medium's root holds " + std::to_string(Entries) + " files";
    // Only above 20: the warning must be there for 21 and absent for 20.
    EXPECT_EQ(Run.Out.find(Warning) != std::string::npos, Entries > 20) << Run.Out;
  }
}

// A program that is a named pipe is never opened to look for its first bytes: that
// would wait for a writer for ever.
TEST(LintTest, ProgramThatIsAPipeIsNotRead) {
  TTempFolder Medium;
  TMediumDraft().Write(Medium);
  std::filesystem::remove(Medium / "setup/setup.sh");
  // A FIFO with the execute bit in place of the Linux script; opening it to read would block with
  // no writer, so lint must judge it without reading.
  ASSERT_EQ(mkfifo((Medium / "setup/setup.sh").c_str(), 0755), 0);
  auto Findings = Lint(Medium.Path().string());
  ASSERT_EQ(Findings.size(), 1u) << Describe(Findings);
  EXPECT_EQ(Findings[0].Where(), "install.ini: Button2");
  EXPECT_NE(Findings[0].Text.find("is no program on either system"), std::string::npos);
}

// --- Languages and code pages ------------------------------------------------------

// The clean draft's description changed by Change, as the text of another file.
std::string DraftText(const std::function<void(TMediumDraft&)>& Change) {
  // A fresh clean draft each time, so a language's description differs from the default only where
  // Change says.
  TMediumDraft Draft;
  Change(Draft);
  return Draft.Text();
}

// The same caption in Windows-1251 bytes and in UTF-8: the readable-text test below loads the
// first in code page 1251 and expects the second.
const std::string RussianCp1251 = "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0";
const std::string RussianUtf8 =
    "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0";

struct TLanguageCase {
  const char* Name;
  std::function<void(TMediumDraft&)> SpoilDefault;
  // A name ending in .ini or .INI is written packed; any other name, a readable .txt included, is
  // written as it is.
  std::vector<std::pair<std::string, std::string>> Descriptions;  // name, text; .ini packed
  // Every line of LintText's output but the last, which holds the counts.
  std::vector<std::string> Expected;  // the lines of LintText before the count
};

const TLanguageCase LanguageCases[] = {
    {"MatchingLanguagesAreClean",
     [](TMediumDraft&) {},
     {{"install.de.ini", DraftText([](TMediumDraft& M) { M.Set("Caption", "Testmen\xC3\xBC"); })},
      {"INSTALL.PT-BR.INI", DraftText([](TMediumDraft&) {})}},
     {}},
    {"ReadableLanguageIsLintedToo",
     [](TMediumDraft&) {},
     {{"install.ru.txt",
       DraftText([](TMediumDraft& M) { M.Set("Button1", "2,10,10,100,30,Go"); })}},
     {"install.ru.txt:5: Button1: error: the program is missing from the entry"}},
    // Pictures made for 150 % and 200 % screens are right; any other size is said once,
    // of the default, whichever languages name the same picture.
    {"PictureForHighDpiScreensTwice",
     [](TMediumDraft& M) { M.Files["back.png"].Bytes = PngOfSize(1070, 672); },
     {{"install.de.ini", DraftText([](TMediumDraft&) {})}},
     {}},
    {"PictureForHighDpiScreensOneAndAHalf",
     [](TMediumDraft& M) { M.Files["back.png"].Bytes = PngOfSize(803, 504); },
     {{"install.de.ini", DraftText([](TMediumDraft&) {})}},
     {}},
    {"StretchedPictureSaidOnce",
     [](TMediumDraft& M) { M.Files["back.png"].Bytes = PngOfSize(1000, 640); },
     {{"install.de.ini", DraftText([](TMediumDraft&) {})}},
     {"install.ini: warning: background picture '\\back.png' is 1000 x 640 and will be "
      "stretched to 535 x 336, changing its proportions from 1.56:1 to 1.59:1"}},
    {"DifferentControls",
     [](TMediumDraft&) {},
     {{"install.de.ini", DraftText([](TMediumDraft& M) {
         // Four controls against the default's five: Button5 now lies past ButtonCount, and the
         // menu has one control fewer.
         M.Set("ButtonCount", "4");
         // The @@@ caption makes Button1 a click area, while its kind 2 still runs the program.
         M.Set("Button1", "2,10,10,100,30,@@@,\\setup\\setup.exe");
         // Kind 0 makes Button3 close the menu where the default's opens a document.
         M.Set("Button3", "0,90,10,100,30,Ende");
       })}},
     {"install.de.ini: Button5: warning: lies past ButtonCount (4): the launcher never reads it",
      "install.de.ini: warning: the menu has 4 controls where install.ini has 5: each "
      "language's menu should offer the same controls",
      "install.de.ini: Button1: warning: is a click area that runs a program (kind 2) where "
      "install.ini's Button1 is a push button that runs a program (kind 2)",
      "install.de.ini: Button3: warning: is a push button that closes the menu (kind 0) where "
      "install.ini's Button3 is a push button that opens a document (kind 3)"}},
    // A longer caption may want a wider button, but then every language should have it:
    // a menu that moves between languages looks like another menu.
    {"ControlPlacedOrSizedOtherwise",
     [](TMediumDraft&) {},
     {{"install.de.ini", DraftText([](TMediumDraft& M) {
         // Only the width changes, from 100 to 140.
         M.Set("Button3", "3,90,10,140,30,Lies mich,\\readme.txt");
       })}},
     {"install.de.ini: Button3: warning: is at left 10, top 90, 140 x 30 where install.ini's "
      "Button3 is at left 10, top 90, 100 x 30: each language's menu should lay out its controls "
      "alike"}},
    // A translation longer than the default caption is cut off by the launcher.
    {"CaptionWiderThanItsButtonInALanguage",
     [](TMediumDraft&) {},
     {{"install.de.ini", DraftText([](TMediumDraft& M) {
         // The caption is 259 wide against a room of 94, the width of 100 less 3 on each side.
         M.Set("Button3", "3,90,10,100,30,Bitte zuerst diese Datei lesen,\\readme.txt");
       })}},
     {"install.de.ini: Button3: warning: the caption 'Bitte zuerst diese Datei lesen' is 259 in "
      "the Windows launcher's font, wider than the room inside the push button (94 of its "
      "width 100): the launcher cuts it off; widen the button or shorten the caption"}},
    {"LanguagesCodePageIsAGuess",
     [](TMediumDraft&) {},
     {{"install.ru.ini", DraftText([](TMediumDraft& M) { M.Set("Caption", RussianCp1251); })}},
     {"install.ru.ini: warning: the text is not UTF-8 and no CodePage names its code page, so it "
      "is read as Windows-1251 (the language's code page), a guess: if that is right, say so "
      "with CodePage=1251 in [MainForm], else name the code page it was written in, or save it "
      "as UTF-8"}},
    {"AssumedWindows1252IsAGuessAtItsLine",
     [](TMediumDraft& M) {
       M.HasReadable = true;
       M.Set("Caption", "Caf\xE9");
     },
     {},
     {"install.txt:2: warning: the text is not UTF-8 and no CodePage names its code page, so it "
      "is read as Windows-1252 (assumed), a guess: if that is right, say so with CodePage=1252 "
      "in [MainForm], else name the code page it was written in, or save it as UTF-8"}},
    {"DeclaredCodePageIsNoGuess",
     [](TMediumDraft& M) {
       M.Set("Caption", RussianCp1251);
       // Set adds CodePage after the last line, inside [MainForm], since this draft has no
       // [Style].
       M.Set("CodePage", "1251");
     },
     {},
     {}},
    {"CodePageThatNamesNone",
     [](TMediumDraft&) {},
     {{"install.ru.ini", DraftText([](TMediumDraft& M) {
         M.Set("Caption", RussianUtf8);
         // 1521 is in none of the accepted ranges, so the UTF-8 caption is still read as UTF-8,
         // and only the key is warned of.
         M.Set("CodePage", "1521");
       })}},
     {"install.ru.ini: CodePage: warning: CodePage=1521 names no code page a description may be "
      "written in (1250 to 1258, 874, 932, 936, 949, 950), so the launcher passes it over; the "
      "text is read as UTF-8"}},
    {"AsciiIsNeverAGuess",
     [](TMediumDraft&) {},
     {{"install.ru.ini", DraftText([](TMediumDraft&) {})},
      {"install.xx.ini", DraftText([](TMediumDraft&) {})}},
     {}},
};

void PrintTo(const TLanguageCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LintLanguageTest : public ::testing::TestWithParam<TLanguageCase> {};

TEST_P(LintLanguageTest, ChecksEveryDescriptionAndItsCodePage) {
  const TLanguageCase& Case = GetParam();
  TTempFolder Medium;
  TMediumDraft Draft;
  Case.SpoilDefault(Draft);
  Draft.Write(Medium);
  // Only the endings .ini and .INI count as packed; a mixed-case ending such as .Ini would be
  // written as readable text.
  for (const auto& [Name, Text] : Case.Descriptions) {
    if (Name.size() > 4 &&
        (Name.substr(Name.size() - 4) == ".ini" || Name.substr(Name.size() - 4) == ".INI"))
      WriteStored(Medium / Name, Text);
    else
      WriteBytes(Medium / Name, BytesOf(Text));
  }
  // The default description and every language's file are linted together into one text.
  const std::string Text = LintText(LintAllDescriptions(Medium.Path().string()));
  std::string Expected;
  for (const std::string& Line : Case.Expected) Expected += Line + "\n";
  // Cuts after the last newline before the final one, dropping the count line. With no finding the
  // text is the count line alone, rfind gives npos, npos + 1 wraps to 0, and the comparison is
  // with an empty string.
  EXPECT_EQ(Text.substr(0, Text.rfind('\n', Text.size() - 2) + 1), Expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, LintLanguageTest, ::testing::ValuesIn(LanguageCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A language's install.<tag>.txt is loaded as the launcher loads install.<tag>.ini: in
// the language's code page, packed in memory, with no file written.
TEST(LintTest, LanguagesReadableTextLoadsInItsCodePage) {
  TTempFolder Medium;
  // A mixed-case language name holding only a caption in Windows-1251 bytes.
  WriteBytes(Medium / "Install.RU.txt", BytesOf("[MainForm]\r\nCaption=" + RussianCp1251 + "\r\n"));
  const TTempFolder Temporary;
  // Temporary serves as the temporary folder while TmpDir lives, so the emptiness check below
  // shows the load wrote no file.
  const TScopedTmpDir TmpDir(Temporary.Path().string());
  const TMediumDescription Description(Medium.Path().string(), "", "ru");
  EXPECT_EQ(Description.Name(), "Install.RU.txt");
  TMainFormInfo Info;
  ASSERT_EQ(Description.Load(Info), 0);
  EXPECT_EQ(Info.Menu.Caption, RussianUtf8);
  EXPECT_EQ(Info.Encoding.CodePage, 1251u);
  // esLanguage, not esDeclared: no CodePage was written, and the code page comes from the
  // language.
  EXPECT_EQ(Info.Encoding.Source, esLanguage);
  EXPECT_TRUE(std::filesystem::is_empty(Temporary.Path()));
  // The tag is taken from the file name "Install.RU.txt" and given in lower case.
  EXPECT_EQ(DescriptionLanguagesIn(Medium.Path().string()), std::vector<std::string>{"ru"});
}

// A medium with a warning and an error, through the command line.
class LintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TMediumDraft Draft;
    // A 300 x 300 picture gives the one warning, for its proportions.
    Draft.Files["back.png"].Bytes = PngOfSize(300, 300);
    // The missing program has double quotes in its name, which both the text and the JSON must
    // carry through as they are.
    Draft.Set("Button1", "2,10,10,100,30,Go,\\setup\\\"gone\".exe");
    Draft.Write(Medium);
  }
  TTempFolder Medium;
};

TEST_F(LintCommandTest, TextHasOneLinePerFindingAndTheCount) {
  TRun Run = RunMenuTool({"lint", Medium.Path().string()});
  EXPECT_EQ(Run.ExitCode, 1) << Run.Err;
  // The first line of output must be the background warning, ahead of Button1's error.
  EXPECT_EQ(Run.Out.substr(0, Run.Out.find('\n')).rfind("install.ini: warning: background", 0), 0u)
      << Run.Out;
  EXPECT_NE(Run.Out.find("\ninstall.ini: Button1: error: program '\\setup\\\"gone\".exe'"),
            std::string::npos)
      << Run.Out;
  // Only the last line: rfind from size - 2 passes over the final newline and finds the one before
  // the count line.
  EXPECT_EQ(Run.Out.substr(Run.Out.rfind('\n', Run.Out.size() - 2) + 1), "1 error, 1 warning\n");
}

// What Python's json module reads from the report: the counts on the first line, then
// one line per finding, its fields separated by "|". Empty when it cannot read it.
std::string ReportReadByPython(const std::string& Json) {
  // Gives an empty string, not nullopt, when Python cannot read the JSON, so a comparison fails
  // with the text shown.
  return ReadBackByPython(
             Json,
             "import json, sys\n"
             "Report = json.load(open(sys.argv[1]))\n"
             "print(Report['Errors'], Report['Warnings'])\n"
             "for Finding in Report['Findings']:\n"
             "  print(Finding['Where'], Finding['Severity'], Finding['Text'], sep='|')\n")
      .value_or("");
}

TEST_F(LintCommandTest, JsonReadsBackAndStrictMakesWarningsErrors) {
  TRun Plain = RunMenuTool({"lint", "--json", Medium.Path().string()});
  EXPECT_EQ(Plain.ExitCode, 1);
  EXPECT_EQ(ReportReadByPython(Plain.Out),
            "1 1\n"
            "install.ini|warning|background picture '\\back.png' is 300 x 300 and will be "
            "stretched to 535 x 336, changing its proportions from 1.00:1 to 1.59:1\n"
            "install.ini: Button1|error|program '\\setup\\\"gone\".exe' is not on the medium "
            "(looked for '" +
                ToolPath(Medium.Path().string(), "setup/\"gone\".exe") + "')\n");

  // --strict counts the warning as an error, giving 2 errors and 0 warnings; the exit stays 1.
  TRun Strict = RunMenuTool({"lint", "--strict", "--json", Medium.Path().string()});
  EXPECT_EQ(Strict.ExitCode, 1);
  std::string Counts = ReportReadByPython(Strict.Out);
  EXPECT_EQ(Counts.substr(0, Counts.find('\n')), "2 0");
}

TEST(LintExitTest, WarningsAloneSucceedUnlessStrict) {
  TTempFolder Medium;
  TMediumDraft Draft;
  // ButtonCount 6 against five keys gives one warning and no error, as the ButtonCountTooLarge
  // case shows for 8.
  Draft.Set("ButtonCount", "6");
  Draft.Write(Medium);
  // Exit 0 for warnings alone, 1 under --strict, and 2 for an unknown option or a missing folder.
  EXPECT_EQ(RunMenuTool({"lint", Medium.Path().string()}).ExitCode, 0);
  EXPECT_EQ(RunMenuTool({"lint", "--strict", Medium.Path().string()}).ExitCode, 1);
  EXPECT_EQ(RunMenuTool({"lint", "--bogus", Medium.Path().string()}).ExitCode, 2);
  EXPECT_EQ(RunMenuTool({"lint"}).ExitCode, 2);
}

TEST(LintDemoTest, DemoIsClean) {
  TRun Run = RunMenuTool({"lint", DEMO_FOLDER});
  EXPECT_EQ(Run.ExitCode, 0) << Run.Out << Run.Err;
  // The whole output is the count line: the demo medium has no finding, not even a warning.
  EXPECT_EQ(Run.Out, "0 errors, 0 warnings\n");
}

}  // namespace

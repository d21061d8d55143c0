// menutool medium from outside: a medium and its ISO image made from the demo, listed
// and extracted with xorriso, every file checked with its case and execute bit, the
// launcher started from the extracted image; and the failures, each leaving nothing
// behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LauncherRun.h"
#include "MenuToolRun.h"
#include "PeWriters.h"
#include "TestCertificates.h"
#include "TestFiles.h"
#include "UIsoImage.h"
#include "UMainFormInfo.h"
#include "UUtilities.h"
#include "UVersionResource.h"
#include "Xvfb.h"

namespace fs = std::filesystem;

namespace {

struct TFileFacts {
  bool Executable = false;
  std::string Contents;
  bool operator==(const TFileFacts&) const = default;
};

// Every file under Folder by its path from there, as written.
std::map<std::string, TFileFacts> FilesUnder(const fs::path& Folder) {
  std::map<std::string, TFileFacts> Files;
  for (const auto& Item : fs::recursive_directory_iterator(Folder)) {
    if (!Item.is_regular_file()) continue;
    const bool Executable =
        (Item.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    Files[fs::relative(Item.path(), Folder).string()] = {Executable, ReadText(Item.path())};
  }
  return Files;
}

std::vector<std::string> NamesIn(const fs::path& Folder) {
  std::vector<std::string> Names;
  for (const auto& Item : fs::directory_iterator(Folder)) Names.push_back(Item.path().filename());
  std::sort(Names.begin(), Names.end());
  return Names;
}

// The 1-based line of Text that begins with Start.
std::size_t LineOf(const std::string& Text, const std::string& Start) {
  const std::size_t At = Text.find("\n" + Start);
  return static_cast<std::size_t>(std::count(Text.begin(), Text.begin() + At + 1, '\n')) + 1;
}

const char* const LongName = "Docs/Read Me First - A Name Far Longer Than Eight Dot Three.Txt";

TEST(MediumTest, ImageOfTheDemoHoldsEveryFileWithItsCaseAndExecuteBit) {
  TTempFolder Work;
  const fs::path Source = Work / "source", Out = Work / "medium", Image = Work / "demo.iso";
  fs::copy(DEMO_SOURCE, Source, fs::copy_options::recursive);
  WriteText(Source / LongName, "A long name.\n");
  WriteText(Source / "Setup/Helper.SH", "#!/bin/sh\n", true);
  for (const char* Stale : {"launcher", "launcher.x86_64", "launcher.aarch64"})
    WriteText(Source / Stale, "the author's stale copy\n");

  // OUT as a shell completes an existing empty folder's name.
  fs::create_directory(Out);
  const TRun Run = RunMenuTool({"medium", "--iso", Image, Source, Out.string() + "/"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Out << Run.Err;
  EXPECT_NE(Run.Out.find("volume ID EXAMPLE_PRODUCT_SETUP"), std::string::npos) << Run.Out;
  // How to try what was made: its launcher cannot be started where the folder lies.
  EXPECT_NE(Run.Out.find("Try it:  menutool preview "), std::string::npos) << Run.Out;
  EXPECT_NE(Run.Out.find("loop-setup -f "), std::string::npos) << Run.Out;

  // The medium: the author's files, the description packed, the launchers and the
  // autorun files made here; the readable description and the stale launchers not.
  const auto Files = FilesUnder(Out);
  for (const char* Made : {"install.ini", "launcher", OWN_LINUX_LAUNCHER, "autorun.inf", "autorun"})
    EXPECT_EQ(Files.count(Made), 1u) << Made;
  EXPECT_EQ(Files.count("install.txt"), 0u);
  for (const char* Launcher : {"launcher", "launcher.x86_64", "launcher.aarch64"}) {
    if (!Files.count(Launcher)) continue;
    EXPECT_TRUE(Files.at(Launcher).Executable) << Launcher;
    EXPECT_NE(Files.at(Launcher).Contents, "the author's stale copy\n") << Launcher;
  }
  EXPECT_TRUE(Files.at("setup/setup.sh").Executable);
  EXPECT_FALSE(Files.at("readme.txt").Executable);
  EXPECT_EQ(Files.at(LongName).Contents, "A long name.\n");
  TMainFormInfo Info;
  EXPECT_EQ(Info.LoadInfo((Out / "install.ini").string()), 0);
  EXPECT_EQ(Info.Menu.Caption, "Example Product Setup");

  // The image, read through Rock Ridge: the same files, names, bits and contents.
  const fs::path Extracted = Work / "extracted";
  ASSERT_EQ(system(("xorriso -osirrox on -indev '" + Image.string() + "' -extract / '" +
                    Extracted.string() + "' >/dev/null 2>&1")
                       .c_str()),
            0);
  EXPECT_EQ(FilesUnder(Extracted), Files);
  // Through Joliet, as Windows reads it: the long name with its case.
  const std::string Joliet = Output("xorriso -read_fs norock -indev '" + Image.string() +
                                    "' -find /Docs -type f 2>/dev/null");
  EXPECT_NE(Joliet.find(fs::path(LongName).filename().string()), std::string::npos) << Joliet;
  EXPECT_NE(Output("xorriso -indev '" + Image.string() + "' -pvd_info 2>&1")
                .find("EXAMPLE_PRODUCT_SETUP"),
            std::string::npos);

  // The launcher started from what the image holds shows the demo's menu.
  if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
  TXvfb Server(TestScreenWidth, TestScreenHeight);
  setenv("DISPLAY", Server.Display().c_str(), 1);
  fs::create_directory(Work / "volume");
  TLauncherRun Launcher(Extracted.string(), Work / "volume");
  EXPECT_FALSE(WindowNamed("Example Product Setup").empty()) << "no menu window appeared";
}

// An installed menutool takes the launchers from ../share/install-launcher beside its
// own folder: the Linux script and the program of its own machine always, another
// machine's and the Windows one when they are there, saying so when they are not.
TEST(MediumTest, LaunchersComeFromBesideTheTool) {
  const std::string Own = OWN_LINUX_LAUNCHER;
  const std::string Other = Own == "launcher.x86_64" ? "launcher.aarch64" : "launcher.x86_64";
  const std::map<std::string, std::string> Launchers = {
      {"launcher", "#!/bin/sh\n# picks the Linux launcher\n"},
      {"launcher.x86_64", "ELF the x86-64 launcher\n"},
      {"launcher.aarch64", "ELF the arm64 launcher\n"},
      {"launcher.exe", "MZ the Windows launcher\n"}};
  struct TCase {
    const char* Name;
    std::string Remove;
    int ExitCode;
    std::string Said;
  } Cases[] = {
      {"all", "", 0, ""},
      {"no Windows launcher", "launcher.exe", 0, "no Windows launcher has been built"},
      {"no other machine's", Other, 0, "Linux launcher has been built (looked for " + Other},
      {"no program of its own machine", Own, 1, "no Linux launcher " + Own},
      {"no Linux script", "launcher", 1, "no Linux launcher"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Work;
    const fs::path Tool = Work / "installed/bin/menutool";
    const fs::path Folder = Work / "installed/share/install-launcher";
    fs::create_directories(Tool.parent_path());
    fs::copy_file(MENUTOOL_PATH, Tool);
    fs::permissions(Tool, fs::perms::owner_all);
    for (const auto& [Name, Contents] : Launchers)
      if (Name != Case.Remove) WriteText(Folder / Name, Contents, true);

    const fs::path Out = Work / "medium";
    const TRun Run = RunProgram(Tool, {"medium", DEMO_SOURCE, Out});
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    EXPECT_NE(Run.Err.find(Case.Said), std::string::npos) << Run.Err;
    if (Case.ExitCode != 0) {
      EXPECT_FALSE(fs::exists(Out));
      continue;
    }
    for (const auto& [Name, Contents] : Launchers) {
      const bool Installed = Name != Case.Remove;
      EXPECT_EQ(fs::exists(Out / Name), Installed) << Name;
      if (Installed) {
        EXPECT_EQ(ReadText(Out / Name), Contents) << Name;
      }
    }
  }
}

// The medium's launcher script starts the program of the machine that uname names,
// from the current folder and with the arguments given; on a machine the medium has no
// program for it says which it has and fails, starting nothing.
TEST(MediumTest, LinuxLauncherStartsTheProgramOfTheMachine) {
  const bool HasArm64Loader = fs::exists("/lib/ld-linux-aarch64.so.1");
  struct TCase {
    const char* Machine;
    std::vector<std::string> Programs;  // on the medium
    int ExitCode;
    std::vector<std::string> Started;  // what the program it started wrote
    const char* Said;
  } Cases[] = {
      {"x86_64",
       {"launcher.x86_64", "launcher.aarch64"},
       0,
       {"x86_64", "", "one", "two words"},
       ""},
      HasArm64Loader ? TCase{"aarch64",
                             {"launcher.x86_64", "launcher.aarch64"},
                             0,
                             {"aarch64", "", "one", "two words"},
                             ""}
                     : TCase{"aarch64",
                             {"launcher.x86_64", "launcher.aarch64"},
                             1,
                             {},
                             "needs a 64-bit GNU/Linux system for aarch64"},
      {"riscv64",
       {"launcher.x86_64", "launcher.aarch64", "launcher.exe"},
       1,
       {},
       "no launcher for this machine (riscv64); it starts on: x86_64 aarch64 Windows"},
      {"x86_64",
       {"launcher.aarch64"},
       1,
       {},
       "no launcher for this machine (x86_64); it starts on: aarch64"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Machine);
    TTempFolder Work;
    const std::string Marker = Work / "started";
    fs::create_directories(Work / "medium");
    fs::copy_file(LINUX_LAUNCHER_SCRIPT, Work / "medium/launcher");
    for (const std::string& Program : Case.Programs) {
      const std::string Tag = Program.substr(Program.find('.') + 1);
      WriteText(Work / ("medium/" + Program),
                "#!/bin/sh\nprintf '%s\\n' " + Tag + " \"$(pwd)\" \"$@\" > '" + Marker + "'\n",
                true);
    }
    WriteText(Work / "bin/uname", std::string("#!/bin/sh\necho ") + Case.Machine + "\n", true);
    fs::create_directories(Work / "elsewhere");
    TCurrentDirectory Elsewhere(Work / "elsewhere");
    const TRun Run = RunProgram("/usr/bin/env", {"PATH=" + Work / "bin" + ":/usr/bin:/bin",
                                                 Work / "medium/launcher", "one", "two words"});
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    EXPECT_NE(Run.Err.find(Case.Said), std::string::npos) << Run.Err;
    std::vector<std::string> Started;
    std::istringstream Lines(ReadText(Marker));
    for (std::string Line; std::getline(Lines, Line);) Started.push_back(Line);
    std::vector<std::string> Expected = Case.Started;
    if (!Expected.empty()) Expected[1] = fs::canonical(Work / "elsewhere").string();
    EXPECT_EQ(Started, Expected);
  }
}

// --sign signs the medium's launcher.exe, not the one it was copied from, before lint
// and the image; a certificate or a launcher that cannot sign stops the medium.
TEST(MediumTest, SignsTheWindowsLauncherOfTheMedium) {
  const TCertificates Certificates;
  ASSERT_TRUE(Certificates.Made) << "openssl could not make the test certificates";
  TTempFolder Installed;
  const fs::path Tool = Installed / "bin/menutool";
  const fs::path Launchers = Installed / "share/install-launcher";
  fs::create_directories(Tool.parent_path());
  fs::copy_file(MENUTOOL_PATH, Tool);
  fs::permissions(Tool, fs::perms::owner_all);
  WriteText(Launchers / "launcher", "#!/bin/sh\n# the Linux launcher\n", true);
  WriteText(Launchers / OWN_LINUX_LAUNCHER, "#!/bin/sh\n# its program\n", true);
  const std::string Program = MakePeProgram({});
  struct TCase {
    const char* Name;
    std::string Launcher, Certificate;
    int ExitCode;
    const char* Said;
  } Cases[] = {
      {"signed", Program, "codesign.pfx", 0, "Signed:"},
      {"an expired certificate", Program, "expired.pfx", 1, "expired"},
      {"a launcher.exe that is no program", "MZ the Windows launcher\n", "codesign.pfx", 1,
       "is not a Windows program"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteText(Launchers / "launcher.exe", Case.Launcher);
    TTempFolder Work;
    const fs::path Out = Work / "medium";
    const TRun Run =
        RunProgram(Tool, {"medium", "--sign", Certificates.File(Case.Certificate),
                          "--password-file", Certificates.File("password"), DEMO_SOURCE, Out});
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    EXPECT_NE((Run.Out + Run.Err).find(Case.Said), std::string::npos) << Run.Out << Run.Err;
    EXPECT_EQ(ReadText(Launchers / "launcher.exe"), Case.Launcher) << "the source is left";
    if (Case.ExitCode != 0) {
      EXPECT_FALSE(fs::exists(Out));
      continue;
    }
    EXPECT_TRUE(Certificates.Verifies(Out / "launcher.exe"));
    EXPECT_EQ(Run.Out.find("Smart App Control"), std::string::npos) << "lint: " << Run.Out;
  }
  const TRun Alone = RunProgram(Tool, {"medium", "--password-file", Certificates.File("password"),
                                       DEMO_SOURCE, Installed / "out"});
  EXPECT_EQ(Alone.ExitCode, 2) << "--password-file goes with --sign";
}

// The author's names go into the medium's launcher.exe, where Explorer, UAC and
// SmartScreen show them; read back with the tool's own reader.
TEST(MediumTest, StampsTheAuthorsNamesIntoLauncherExe) {
  TTempFolder Work;
  const std::string Product = "Example Product f\xC3\xBCr alle";
  const TRun Run = RunMenuTool(
      {"medium", "--product", Product, "--company", "Example Corp.", DEMO_SOURCE, Work / "medium"});
  if (!RunsUnderWine() && Run.Err.find("the medium has no launcher.exe") != std::string::npos)
    GTEST_SKIP() << "no Windows launcher has been built (scripts/build-windows.sh)";
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
  TVersionTexts Texts;
  std::string Problem;
  ASSERT_TRUE(ReadVersionTexts(Work / "medium/launcher.exe", Texts, Problem)) << Problem;
  EXPECT_EQ(Texts["ProductName"].Value, Product);
  EXPECT_EQ(Texts["FileDescription"].Value, Product);
  EXPECT_EQ(Texts["CompanyName"].Value, "Example Corp.");
  EXPECT_EQ(Texts["OriginalFilename"].Value, "launcher.exe");

  const TRun TooLong =
      RunMenuTool({"medium", "--product", std::string(200, 'x'), DEMO_SOURCE, Work / "refused"});
  EXPECT_EQ(TooLong.ExitCode, 1);
  EXPECT_NE(TooLong.Err.find("is longer than the"), std::string::npos) << TooLong.Err;
  EXPECT_FALSE(fs::exists(Work / "refused"));
}

TEST(MediumTest, VolumeIdFromTheCaption) {
  const std::pair<std::string, std::string> Cases[] = {
      {"Example Product Setup", "EXAMPLE_PRODUCT_SETUP"},
      {"  Caf\xe9 -- v2.0 ", "CAF_V2_0"},
      {"snake_case", "SNAKE_CASE"},
      {"", "INSTALL"},
      {"!!!", "INSTALL"},
      {"The Very Long Name Of A Product 2024 Edition", "THE_VERY_LONG_NAME_OF_A_PRODUCT"},
  };
  for (const auto& [Caption, Id] : Cases) {
    EXPECT_EQ(VolumeIdFromCaption(Caption), Id) << Caption;
    EXPECT_TRUE(IsValidVolumeId(VolumeIdFromCaption(Caption))) << Caption;
  }
}

// The caption names the medium in autorun.inf in the Windows code page, whichever of
// the two encodings the description was written in.
TEST(MediumTest, CaptionBecomesTheLabelInEitherEncoding) {
  const std::pair<std::string, std::string> Cases[] = {
      {"Caf\xe9 Setup", "Windows-1252"},
      {"Caf\xc3\xa9 Setup", "UTF-8"},
  };
  for (const auto& [Caption, Encoding] : Cases) {
    SCOPED_TRACE(Encoding);
    TTempFolder Work;
    fs::copy(DEMO_SOURCE, Work / "source", fs::copy_options::recursive);
    std::string Text = ReadText(Work / "source/install.txt");
    const std::string Line = "Caption=Example Product Setup";
    Text.replace(Text.find(Line), Line.size(), "Caption=" + Caption);
    WriteText(Work / "source/install.txt", Text);
    const TRun Run = RunMenuTool({"medium", Work / "source", Work / "medium"});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
    EXPECT_NE(ReadText(Work / "medium/autorun.inf").find("label=Caf\xe9 Setup\r\n"),
              std::string::npos);
  }
}

// The author's INSTALL.TXT, whatever its case, is what the medium gets packed; a stale
// install.ini beside it is left out and said so, and lint names install.txt's lines.
TEST(MediumTest, TakesInstallTxtInAnyCaseOverAStaleInstallIni) {
  TTempFolder Work;
  fs::copy(DEMO_SOURCE, Work / "source", fs::copy_options::recursive);
  fs::rename(Work / "source/install.txt", Work / "source/INSTALL.TXT");
  WriteStored(Work / "source/install.ini", "[MainForm]\nCaption=Old\n");
  const std::string Stale = ReadText(Work / "source/install.ini");
  const TRun Run = RunMenuTool({"medium", Work / "source", Work / "medium"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Err;
  EXPECT_NE(Run.Err.find("install.ini is not what INSTALL.TXT packs into"), std::string::npos)
      << Run.Err;
  TMainFormInfo Info;
  ASSERT_EQ(Info.LoadInfo(Work / "medium/install.ini"), 0);
  EXPECT_EQ(Info.Menu.Caption, "Example Product Setup");
  EXPECT_EQ(ReadText(Work / "source/install.ini"), Stale);
  EXPECT_FALSE(fs::exists(Work / "medium/INSTALL.TXT"));

  TTempFolder Broken;
  fs::copy(DEMO_SOURCE, Broken / "source", fs::copy_options::recursive);
  std::string Text = ReadText(Broken / "source/install.txt");
  const std::string Line = "Button5=0,276,";
  Text.replace(Text.find(Line), Line.size(), "Button5=0,27x,");
  WriteText(Broken / "source/install.txt", Text);
  const TRun Failed = RunMenuTool({"medium", Broken / "source", Broken / "medium"});
  EXPECT_EQ(Failed.ExitCode, 1);
  EXPECT_NE(Failed.Out.find("install.txt:" + std::to_string(LineOf(Text, "Button5=")) +
                            ": Button5: error:"),
            std::string::npos)
      << Failed.Out;
  EXPECT_NE(Failed.Out.find("its top '27x' is not a number"), std::string::npos) << Failed.Out;
}

// Each language's install.<tag>.txt is packed beside install.ini with its bytes as
// written, whatever its code page; a stale stored form of it is not copied, a stored
// one without a readable one is.
TEST(MediumTest, PacksEachLanguagesDescriptionAsWritten) {
  TTempFolder Work;
  fs::copy(DEMO_SOURCE, Work / "source", fs::copy_options::recursive);
  const std::string Text = ReadText(Work / "source/install.txt");
  auto WithCaption = [&Text](const std::string& Caption) {
    std::string Changed = Text;
    const std::string Line = "Caption=Example Product Setup";
    return Changed.replace(Changed.find(Line), Line.size(), "Caption=" + Caption);
  };
  const std::string German = WithCaption("Beispiel f\xC3\xBCr alle");
  const std::string Russian = WithCaption("\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0\nCodePage=1251");
  WriteText(Work / "source/install.de.txt", German);
  WriteText(Work / "source/Install.RU.txt", Russian);
  WriteStored(Work / "source/install.ru.ini", "[MainForm]\nCaption=Stale\n");
  WriteStored(Work / "source/install.fr.ini", WithCaption("Exemple"));
  const TRun Run = RunMenuTool({"medium", Work / "source", Work / "medium"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Out << Run.Err;
  // Apart from the one that the unsigned launcher.exe of a build rightly gets.
  std::string Findings = Run.Out;
  const std::string Unsigned = "launcher.exe: warning: Windows' Smart App Control";
  const std::size_t At = Findings.find(Unsigned);
  if (At != std::string::npos) Findings.erase(At, Findings.find('\n', At) - At);
  EXPECT_EQ(Findings.find(": warning:"), std::string::npos) << Run.Out;

  const std::vector<std::string> Names = NamesIn(Work / "medium");
  for (const char* Name : {"install.de.ini", "Install.RU.ini", "install.fr.ini"})
    EXPECT_EQ(std::count(Names.begin(), Names.end(), Name), 1) << Name;
  for (const char* Name : {"install.de.txt", "Install.RU.txt", "install.ru.ini"})
    EXPECT_EQ(std::count(Names.begin(), Names.end(), Name), 0) << Name;
  auto Unpacked = [](const fs::path& Stored) {
    std::vector<uint8_t> Bytes = ReadBytes(Stored);
    ScrambleBuffer(Bytes.data(), Bytes.size(), sdUnscramble);
    return std::string(Bytes.begin(), Bytes.end());
  };
  EXPECT_EQ(Unpacked(Work / "medium/install.de.ini"), German);
  EXPECT_EQ(Unpacked(Work / "medium/Install.RU.ini"), Russian);
  EXPECT_EQ(ReadText(Work / "medium/install.fr.ini"), ReadText(Work / "source/install.fr.ini"));
  TMainFormInfo Info;
  ASSERT_EQ(Info.LoadInfo(Work / "medium/Install.RU.ini"), 0);
  EXPECT_EQ(Info.Menu.Caption,
            "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0");

  // Lint's findings name the line of the author's text of that language.
  std::string Broken = German;
  const std::string Line = "Button1=2,64,345,170,36,Install,\\setup\\setup.sh";
  Broken.replace(Broken.find(Line), Line.size(), "Button1=2,64,345,170,36,Install,\\gone.sh");
  WriteText(Work / "source/install.de.txt", Broken);
  const TRun Failed = RunMenuTool({"medium", Work / "source", Work / "other"});
  EXPECT_EQ(Failed.ExitCode, 1);
  EXPECT_NE(Failed.Out.find("install.de.txt:" + std::to_string(LineOf(Broken, "Button1=")) +
                            ": Button1: error: program '\\gone.sh' is not on the medium"),
            std::string::npos)
      << Failed.Out;
}

// The image's volume ID comes from the caption as the launcher decodes it: read as bytes,
// the Shift-JIS letters of "Apuri" (0x83 0x41, 0x83 0x76, 0x83 0x8A) would give "A_V_".
TEST(MediumTest, VolumeIdComesFromTheDecodedCaption) {
  TTempFolder Work;
  fs::copy(DEMO_SOURCE, Work / "source", fs::copy_options::recursive);
  std::string Text = ReadText(Work / "source/install.txt");
  const std::string Line = "Caption=Example Product Setup";
  Text.replace(Text.find(Line), Line.size(),
               "Caption=\x83\x41\x83\x76\x83\x8A Setup\nCodePage=932");
  WriteText(Work / "source/install.txt", Text);
  const TRun Run =
      RunMenuTool({"medium", "--iso", Work / "menu.iso", Work / "source", Work / "medium"});
  ASSERT_EQ(Run.ExitCode, 0) << Run.Out << Run.Err;
  EXPECT_NE(Run.Out.find("(volume ID SETUP)"), std::string::npos) << Run.Out;
}

// Each failure names its cause and leaves no medium, no image and nothing beside them.
TEST(MediumTest, FailuresLeaveNothingBehind) {
  // The image is xorriso's on Linux; the Windows menutool.exe has no image yet.
  enum TSystems { Both, LinuxOnly, WindowsOnly };
  struct TCase {
    const char* Name;
    std::vector<std::string> Options;
    void (*Prepare)(const fs::path& Source, const fs::path& Out);
    int ExitCode;
    const char* Said;
    TSystems Systems = Both;
  } Cases[] = {
      {"no install.txt",
       {},
       [](const fs::path& Source, const fs::path&) { fs::remove(Source / "install.txt"); },
       1,
       "has no readable description"},
      {"install.txt packed already",
       {},
       [](const fs::path& Source, const fs::path&) {
         WriteStored(Source / "install.txt", ReadText(Source / "install.txt"));
       },
       1,
       "looks stored already"},
      {"a target missing",
       {},
       [](const fs::path& Source, const fs::path&) { fs::remove(Source / "setup/setup.sh"); },
       1,
       "lint found errors"},
      {"out not empty",
       {},
       [](const fs::path&, const fs::path& Out) { WriteText(Out / "keep.txt", "mine\n"); },
       1,
       "exists already"},
      {"no xorriso",
       {"--iso", "IMAGE"},
       [](const fs::path&, const fs::path&) { setenv("PATH", "/nonexistent", 1); },
       1,
       "cannot run xorriso",
       LinuxOnly},
      // The signal comes while the image is being written, from the program writing it.
      {"ended by a signal",
       {"--iso", "IMAGE"},
       [](const fs::path& Source, const fs::path&) {
         const fs::path Bin = Source.parent_path() / "bin";
         WriteText(Bin / "xorriso", "#!/bin/sh\nkill -TERM $PPID\nexit 0\n", true);
         setenv("PATH", Bin.c_str(), 1);
       },
       1,
       "interrupted",
       LinuxOnly},
      // Wine has no image component (IMAPI2); Windows since Vista has.
      {"no image component",
       {"--iso", "IMAGE"},
       nullptr,
       1,
       "cannot make ISO images (its image component, IMAPI2, is missing)",
       WindowsOnly},
      {"image inside the source", {"--iso", "SOURCE/medium.iso"}, nullptr, 1, "must lie outside"},
      {"volume ID not valid",
       {"--iso", "IMAGE", "--volume-id", "my disc"},
       nullptr,
       2,
       "is not 1 to 32"},
      {"volume ID without an image", {"--volume-id", "DISC"}, nullptr, 2, "give --iso"},
  };
  const std::string SavedPath = getenv("PATH");
  for (const TCase& Case : Cases) {
    if (Case.Systems == (RunsUnderWine() ? LinuxOnly : WindowsOnly)) continue;
    SCOPED_TRACE(Case.Name);
    TTempFolder Work;
    const fs::path Source = Work / "source", Out = Work / "medium";
    fs::copy(DEMO_SOURCE, Source, fs::copy_options::recursive);
    fs::create_directory(Out);
    if (Case.Prepare) Case.Prepare(Source, Out);
    const auto Before = NamesIn(Work.Path());
    const auto OutBefore = NamesIn(Out);
    std::vector<std::string> Arguments = {"medium"};
    for (std::string Option : Case.Options) {
      if (Option == "IMAGE") Option = Work / "medium.iso";
      if (Option.rfind("SOURCE/", 0) == 0) Option = (Source / Option.substr(7)).string();
      Arguments.push_back(Option);
    }
    Arguments.insert(Arguments.end(), {Source.string(), Out.string()});
    const TRun Run = RunMenuTool(Arguments);
    setenv("PATH", SavedPath.c_str(), 1);
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    EXPECT_NE(Run.Err.find(Case.Said), std::string::npos) << Run.Err;
    EXPECT_EQ(Run.Out.find(".menutool-"), std::string::npos)
        << "findings name the folder being built: " << Run.Out;
    EXPECT_EQ(NamesIn(Work.Path()), Before);
    EXPECT_EQ(NamesIn(Out), OutBefore);
  }
}

}  // namespace

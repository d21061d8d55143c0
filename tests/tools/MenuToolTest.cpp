// Runs the built menutool as authors and the build do, on files made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MenuToolRun.h"
#include "TestFiles.h"
#include "UMainFormInfo.h"
#include "UUtilities.h"

using namespace std::string_literals;

namespace {

// Builds the bytes that pack is expected to write for Text by running the text's own bytes through
// ScrambleBuffer with sdScramble, so each test compares the tool's output with the library's
// transform rather than with fixed bytes.
std::vector<uint8_t> Scrambled(const std::string& Text) {
  std::vector<uint8_t> Bytes = BytesOf(Text);
  ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
  return Bytes;
}

// The names in Folder, sorted: shows a temporary file left behind.
std::vector<std::string> FileNames(const std::filesystem::path& Folder) {
  // Only the names directly inside Folder are listed, not those in subfolders, and they are sorted
  // so a listing can be compared with a fixed vector whatever order directory_iterator yields them
  // in.
  std::vector<std::string> Names;
  for (const auto& Item : std::filesystem::directory_iterator(Folder))
    Names.push_back(Item.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

// A failure is reported on exactly one line of standard error.
void ExpectOneLineError(const TRun& Run, const std::vector<std::string>& Fragments) {
  // Exit code 1 marks a failure of the work itself; a wrong command line gives 2 instead (see
  // ExitStatusTellsSuccessFailureAndWrongCommandLine).
  EXPECT_EQ(Run.ExitCode, 1);
  // This must stop the check: for an empty Err, size() - 1 wraps to npos, and find would also
  // return npos, so the one-line test below would pass on no message at all.
  ASSERT_FALSE(Run.Err.empty());
  // The first newline must be the last character, so the message is exactly one line and ends with
  // a newline; a message with no newline gives npos, which never equals size() - 1.
  EXPECT_EQ(Run.Err.find('\n'), Run.Err.size() - 1) << Run.Err;
  for (const std::string& Fragment : Fragments)
    EXPECT_NE(Run.Err.find(Fragment), std::string::npos) << Fragment << " in " << Run.Err;
}

// Each test gets a fresh TTempFolder in Work, and File names a path inside it, so no test sees
// another's files.
class MenuToolTest : public ::testing::Test {
 protected:
  TTempFolder Work;
  std::string File(const std::string& Name) const { return Work.File(Name); }
};

TEST_F(MenuToolTest, PackAndUnpackRoundTripByteExact) {
  // The fourth text is built with the s literal so its embedded NUL byte is kept; read as a plain
  // C string it would end after "[x]\n".
  const std::string Texts[] = {
      "ab",
      "[MainForm]\r\nCaption=Caf\xE9\r\n",  // odd length: the middle byte stays
      "[MainForm]\nCaption=Setup\nBackGroundPic=\\menu\\back.jpg\n",
      "[x]\n\0\x7F\x80\xFF tail bytes beyond sixteen"s,
  };
  for (const std::string& Text : Texts) {
    SCOPED_TRACE(Text);
    WriteBytes(File("readable.txt"), BytesOf(Text));
    // An older, longer destination must be replaced whole, not overwritten in part.
    WriteBytes(File("back.txt"), std::vector<uint8_t>(500, 'z'));

    // Pack must write the scrambled bytes exactly, and unpack of that result must give back the
    // original bytes exactly, including NUL and bytes above 127.
    TRun Pack = RunMenuTool({"pack", File("readable.txt"), File("install.ini")});
    EXPECT_EQ(Pack.ExitCode, 0) << Pack.Err;
    EXPECT_EQ(ReadBytes(File("install.ini")), Scrambled(Text));
    TRun Unpack = RunMenuTool({"unpack", File("install.ini"), File("back.txt")});
    EXPECT_EQ(Unpack.ExitCode, 0) << Unpack.Err;
    EXPECT_EQ(ReadBytes(File("back.txt")), BytesOf(Text));

    // Both verbs are silent on success: nothing at all on standard output or standard error.
    EXPECT_EQ(Pack.Out + Pack.Err + Unpack.Out + Unpack.Err, "");
    // Exactly the three files remain, so neither write left a temporary file beside its
    // destination.
    EXPECT_EQ(FileNames(Work.Path()),
              (std::vector<std::string>{"back.txt", "install.ini", "readable.txt"}));
  }
}

// A source plainly in the wrong form is refused before anything is written.
TEST_F(MenuToolTest, RefusesSourcesInTheWrongForm) {
  // Stored is a valid text already in stored form, so pack must recognise it and refuse to
  // scramble it a second time.
  const std::vector<uint8_t> Stored = Scrambled("[MainForm]\nCaption=Setup\n");
  struct TCase {
    const char* Verb;
    std::vector<uint8_t> Source;
    const char* Why;
  };
  // Each case pairs a verb and a source with a fragment that the single error line must contain,
  // beside the source's path.
  const TCase Cases[] = {
      {"pack", Stored, "looks stored already"},
      {"pack", {}, "is empty"},
      {"pack", BytesOf("\xEF\xBB\xBF[MainForm]\n"), "byte order mark"},
      {"pack", BytesOf("["), "too short"},
      {"unpack", BytesOf("[MainForm]\n"), "not in stored form"},
      {"unpack", {}, "is empty"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Verb) + " " + Case.Why);
    WriteBytes(File("source"), Case.Source);
    // The destination is given earlier contents so that the case can show it was not touched when
    // the source is refused.
    WriteBytes(File("destination"), BytesOf("previous contents"));
    TRun Run = RunMenuTool({Case.Verb, File("source"), File("destination")});
    ExpectOneLineError(Run, {File("source"), Case.Why});
    EXPECT_EQ(ReadBytes(File("destination")), BytesOf("previous contents"));
    // Only the two files written here remain: a refusal creates no temporary file.
    EXPECT_EQ(FileNames(Work.Path()), (std::vector<std::string>{"destination", "source"}));
  }
}

// Each destination spells the source differently: the same path, a path through .. and ., and a
// symbolic link, so a comparison of the argument strings alone would catch only the first.
TEST_F(MenuToolTest, NeverWritesOverItsSource) {
  std::filesystem::create_directory(File("sub"));
  WriteBytes(File("sub/a.txt"), BytesOf("[MainForm]\n"));
  // The link's target "a.txt" is relative to the link's own folder, so sub/link.txt resolves to
  // sub/a.txt.
  std::filesystem::create_symlink("a.txt", File("sub/link.txt"));
  const std::string OtherSpellings[] = {File("sub/a.txt"), File("sub/../sub/./a.txt"),
                                        File("sub/link.txt")};
  for (const std::string& Destination : OtherSpellings) {
    TRun Run = RunMenuTool({"pack", File("sub/a.txt"), Destination});
    ExpectOneLineError(Run, {"both source and destination"});
    EXPECT_EQ(ReadBytes(File("sub/a.txt")), BytesOf("[MainForm]\n"));
  }
  // The refusals add nothing to sub: no temporary file, and the link is still there.
  EXPECT_EQ(FileNames(File("sub")), (std::vector<std::string>{"a.txt", "link.txt"}));
}

// A destination that is a folder and a destination inside a folder that does not exist both fail
// with ecWriteFail (-97), and the message quotes the destination's path.
TEST_F(MenuToolTest, FailedWriteLeavesNothingBehind) {
  WriteBytes(File("readable.txt"), BytesOf("[MainForm]\n"));
  // A folder cannot be replaced by the finished file; a missing folder cannot hold it.
  std::filesystem::create_directory(File("folder"));
  WriteBytes(File("folder/keep"), BytesOf("kept"));
  const std::string Destinations[] = {File("folder"), File("missing/install.ini")};
  for (const std::string& Destination : Destinations) {
    TRun Run = RunMenuTool({"pack", File("readable.txt"), Destination});
    ExpectOneLineError(Run, {"'" + Destination + "'", "ecWriteFail (-97)"});
  }
  // The folder's own file is kept, so the failed replacement neither removed nor emptied the
  // folder.
  EXPECT_EQ(ReadBytes(File("folder/keep")), BytesOf("kept"));
  // No folder named missing was created, and no temporary file stayed in Work.
  EXPECT_EQ(FileNames(Work.Path()), (std::vector<std::string>{"folder", "readable.txt"}));
}

// Every command that reads a file reports a missing one as ecOpenFail (-95), with the path in
// quotes.
TEST_F(MenuToolTest, MissingFileIsNamedWithItsResultCode) {
  const std::string Missing = File("missing.ini");
  const std::vector<std::string> Commands[] = {
      {"pack", Missing, File("out")},
      {"unpack", Missing, File("out")},
      {"check", Missing},
      {"check", "--json", Missing},
  };
  for (const auto& Command : Commands) {
    SCOPED_TRACE(Command[0] + " " + Command[1]);
    TRun Run = RunMenuTool(Command);
    ExpectOneLineError(Run, {"'" + Missing + "'", "ecOpenFail (-95)"});
    // The destination out must not appear, so pack and unpack fail before they create it.
    EXPECT_FALSE(std::filesystem::exists(File("out")));
  }
}

// The exit status is 0 on success, 1 when the work fails, and 2 for a wrong command line. Note
// that "frob --help" still gives 2: --help after a verb that is not one does not count as asking
// for help.
TEST_F(MenuToolTest, ExitStatusTellsSuccessFailureAndWrongCommandLine) {
  WriteBytes(File("readable.txt"), BytesOf("[MainForm]\nCaption=Setup\n"));
  WriteBytes(File("stored.ini"), Scrambled("[MainForm]\nCaption=Setup\n"));
  // A wrong command line says what is wrong and where to look: the usage, or for a
  // command that is not one, the pointer to --help.
  struct TCase {
    std::vector<std::string> Arguments;
    int ExitCode;
    // This is the default text expected on a wrong command line; it is checked only for cases with
    // exit code 2.
    std::vector<std::string> Said = {"usage: menutool"};
  };
  // For a verb that is not one, the message names that verb and points to --help, instead of
  // printing the usage.
  const std::vector<std::string> Unknown = {"menutool: unknown command 'frob'", "menutool --help"};
  const TCase Cases[] = {
      {{"--help"}, 0},
      {{"design", "--help"}, 0},
      {{"lint", "-h"}, 0},
      {{"frob", "--help"}, 2, Unknown},
      {{"pack", File("readable.txt"), File("out.ini")}, 0},
      {{"unpack", File("stored.ini"), File("out.txt")}, 0},
      {{"check", File("stored.ini")}, 0},
      {{"check", "--json", File("stored.ini")}, 0},
      {{"check", File("readable.txt")}, 1},
      {{"pack", File("stored.ini"), File("out2.ini")}, 1},
      {{"unpack", File("readable.txt"), File("out2.txt")}, 1},
      {{}, 2},
      {{"frob"}, 2, Unknown},
      {{"frob", "--x"}, 2, Unknown},
      {{"frob", File("stored.ini"), File("out3.ini")}, 2, Unknown},
      {{"pack", File("readable.txt")}, 2},
      {{"pack", File("readable.txt"), File("a"), File("b")}, 2},
      {{"pack", "--json", File("readable.txt"), File("a")}, 2},
      {{"check"}, 2},
      {{"check", "--xml", File("stored.ini")}, 2},
      {{"check", File("stored.ini"), File("stored.ini")}, 2},
  };
  for (const TCase& Case : Cases) {
    std::string Line;
    // Line joins the arguments for the trace; the empty command line gives an empty trace.
    for (const std::string& Word : Case.Arguments) Line += Word + " ";
    SCOPED_TRACE(Line);
    TRun Run = RunMenuTool(Case.Arguments);
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    // Messages are checked only for exit code 2; the cases with 0 and 1 check the status alone.
    if (Case.ExitCode == 2) {
      for (const std::string& Text : Case.Said)
        EXPECT_NE(Run.Err.find(Text), std::string::npos) << Text;
    }
  }
  // The top-level help goes to standard output and must show each of the three verbs, written as
  // "menutool pack" and so on.
  TRun Help = RunMenuTool({"--help"});
  for (const char* Verb : {"pack", "unpack", "check"})
    EXPECT_NE(Help.Out.find(std::string("menutool ") + Verb), std::string::npos) << Verb;
}

// This readable text has one entry of each button type, 0 to 3. Button2's second path becomes its
// TargetNT. Button3 has a negative Left, and its width $10 and height x0F read as 16 and 15, as
// the JSON below expects.
const char* const AllKinds =
    "[MainForm]\n"
    "Caption=Setup\n"
    "BackGroundPic=\\menu\\back.jpg\n"
    "ButtonCount=4\n"
    "Button1=2,40,300,180,36,Run setup,\\setup\\setup.exe\n"
    "Button2=1,80,300,180,36,Tools,\\t\\9x.exe,\\t\\nt.exe\n"
    "Button3=3,120,-5,$10,x0F,@@@,\\readme.txt\n"
    "Button4=0,260,300,180,36,Exit\n";

// Check --json prints one JSON line, and the whole of it is compared. In "failing entry",
// Button3's Top is x, so the result is ecBadButtonTop (-1102), the exit code is 1, and the two
// entries before it are still listed. In "styles", only entry 2 gets a Style object; its colour
// comes out in capitals and FontSize $10 as 16.
TEST_F(MenuToolTest, CheckJsonShowsEverythingLoaded) {
  struct TCase {
    const char* Name;
    std::string Text;
    int ExitCode;
    std::string Json;
  };
  const TCase Cases[] = {
      {"every kind", AllKinds, 0,
       R"({"Result":0,"ResultName":"ecOk","Encoding":"UTF-8","Caption":"Setup",)"
       R"("BackGroundPic":"\\menu\\back.jpg",)"
       R"("Entries":[)"
       R"({"ButtonType":2,"Top":40,"Left":300,"Width":180,"Height":36,"Caption":"Run setup",)"
       R"("Target":"\\setup\\setup.exe","TargetNT":""},)"
       R"({"ButtonType":1,"Top":80,"Left":300,"Width":180,"Height":36,"Caption":"Tools",)"
       R"("Target":"\\t\\9x.exe","TargetNT":"\\t\\nt.exe"},)"
       R"({"ButtonType":3,"Top":120,"Left":-5,"Width":16,"Height":15,"Caption":"@@@",)"
       R"("Target":"\\readme.txt","TargetNT":""},)"
       R"({"ButtonType":0,"Top":260,"Left":300,"Width":180,"Height":36,"Caption":"Exit",)"
       R"("Target":"","TargetNT":""}]})"},
      {"failing entry",
       "[MainForm]\nCaption=Setup\nButtonCount=3\n"
       "Button1=0,1,2,3,4,Exit\nButton2=3,5,6,7,8,Doc,\\d.txt\n"
       "Button3=2,x,2,3,4,Run,\\r.exe\n",
       1,
       R"({"Result":-1102,"ResultName":"ecBadButtonTop","Encoding":"UTF-8","Caption":"Setup",)"
       R"("BackGroundPic":"",)"
       R"("Entries":[)"
       R"({"ButtonType":0,"Top":1,"Left":2,"Width":3,"Height":4,"Caption":"Exit",)"
       R"("Target":"","TargetNT":""},)"
       R"({"ButtonType":3,"Top":5,"Left":6,"Width":7,"Height":8,"Caption":"Doc",)"
       R"("Target":"\\d.txt","TargetNT":""}]})"},
      // The look of the author's, by the key's name without the entry's number.
      {"styles",
       "[MainForm]\nButtonCount=2\nButton1=0,1,2,3,4,Exit\nButton2=3,5,6,7,8,Doc,\\d.txt\n"
       "[Style]\nHint2=Opens \"it\"\nPicture2=\\p.png\nTextColor2=#1f3a93\nFontSize2=$10\n",
       0,
       R"({"Result":0,"ResultName":"ecOk","Encoding":"UTF-8","Caption":"",)"
       R"("BackGroundPic":"",)"
       R"("Entries":[)"
       R"({"ButtonType":0,"Top":1,"Left":2,"Width":3,"Height":4,"Caption":"Exit",)"
       R"("Target":"","TargetNT":""},)"
       R"({"ButtonType":3,"Top":5,"Left":6,"Width":7,"Height":8,"Caption":"Doc",)"
       R"("Target":"\\d.txt","TargetNT":"","Style":{"Hint":"Opens \"it\"","Picture":"\\p.png",)"
       R"("TextColor":"#1F3A93","FontSize":16}}]})"},
      // Neither UTF-8 nor of a code page named: Windows-1252, written out as UTF-8.
      {"bytes above 127",
       "[MainForm]\nCaption=Caf\xE9 \"Pro\" \xFF\nBackGroundPic=\\b\xE4r.jpg\n"
       "ButtonCount=1\nButton1=2,1,2,3,4,\xDC"
       "ber,\\\xC0\\s.exe\n",
       0,
       R"j({"Result":0,"ResultName":"ecOk","Encoding":"Windows-1252 (assumed)",)j"
       "\"Caption\":\"Caf\xC3\xA9 \\\"Pro\\\" \xC3\xBF\","
       "\"BackGroundPic\":\"\\\\b\xC3\xA4r.jpg\",\"Entries\":["
       R"({"ButtonType":2,"Top":1,"Left":2,"Width":3,"Height":4,)"
       "\"Caption\":\"\xC3\x9C"
       "ber\",\"Target\":\"\\\\\xC3\x80\\\\s.exe\",\"TargetNT\":\"\"}]}"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The text is written through WriteStored because check refuses a readable text (see
    // CheckOfReadableTextSaysToPackIt).
    WriteStored(File("install.ini"), Case.Text);
    TRun Run = RunMenuTool({"check", "--json", File("install.ini")});
    EXPECT_EQ(Run.ExitCode, Case.ExitCode) << Run.Err;
    // Standard output must be exactly the JSON followed by one newline, with nothing else.
    EXPECT_EQ(Run.Out, Case.Json + "\n");
  }
}

// The text as the launcher reads it, and the encoding it was read in: UTF-8, else the
// code page CodePage names, else that of the file's language, else Windows-1252.
TEST_F(MenuToolTest, CheckShowsTheTextDecodedAndNamesItsEncoding) {
  const std::string Russian = "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0";  // Windows-1251
  // The same caption as Russian, in UTF-8.
  const std::string RussianUtf8 =
      "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0";
  struct TCase {
    const char* Name;
    std::string Text;
    std::string Encoding;
    std::string Caption;  // UTF-8
  };
  // The cases follow the order of the rule above: valid UTF-8 first, then the CodePage key, then
  // the language taken from the file name (install.RU.ini), and last the assumed Windows-1252.
  // Under that last one, each byte above 127 becomes two bytes in UTF-8.
  const TCase Cases[] = {
      {"install.ini", "[MainForm]\nCaption=Caf\xC3\xA9\n", "UTF-8", "Caf\xC3\xA9"},
      {"install.ini", "[MainForm]\nCodePage=1251\nCaption=" + Russian + "\n",
       "Windows-1251 (CodePage=1251)", RussianUtf8},
      {"install.RU.ini", "[MainForm]\nCaption=" + Russian + "\n",
       "Windows-1251 (the language's code page)", RussianUtf8},
      {"install.ini", "[MainForm]\nCaption=" + Russian + "\n", "Windows-1252 (assumed)",
       "\xC3\x93\xC3\xB1\xC3\xB2\xC3\xA0\xC3\xAD\xC3\xAE\xC3\xA2\xC3\xAA\xC3\xA0"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Encoding);
    WriteStored(File(Case.Name), Case.Text);
    TRun Text = RunMenuTool({"check", File(Case.Name)});
    EXPECT_EQ(Text.ExitCode, 0) << Text.Err;
    // In the text output, the Encoding line comes directly before the Caption line, and the
    // caption is shown in quotes.
    EXPECT_NE(Text.Out.find("Encoding: " + Case.Encoding + "\nCaption: \"" + Case.Caption + "\"\n"),
              std::string::npos)
        << Text.Out;
    TRun Json = RunMenuTool({"check", "--json", File(Case.Name)});
    EXPECT_NE(Json.Out.find("\"Encoding\":\"" + Case.Encoding + "\",\"Caption\":\"" + Case.Caption +
                            "\","),
              std::string::npos)
        << Json.Out;
    // Each case leaves the folder as it found it.
    std::filesystem::remove(File(Case.Name));
  }
}

// The entries are out of order, and Button2 has only three fields, so the read fails at its width
// with ecBadButtonWidth (-1104). The message says "after the 1 loaded": only Button1 was loaded,
// although Button3 comes earlier in the file. Button4 lies past ButtonCount=3.
TEST_F(MenuToolTest, CheckTextShowsTheEntriesReadBeforeAFailure) {
  WriteStored(File("install.ini"),
              "[MainForm]\nCaption=Setup\nButtonCount=3\nButton1=0,1,2,3,4,Exit\n"
              "Button3=3,5,6,7,8,@@@,\\d.txt\nButton4=0,1,2,3,4,Past the count\n"
              "Button2=2,1,2\n");
  TRun Run = RunMenuTool({"check", File("install.ini")});
  ExpectOneLineError(
      Run, {"'" + File("install.ini") + "'", "ecBadButtonWidth (-1104)", "after the 1 loaded"});
  for (const char* Line : {"Result: -1104 (ecBadButtonWidth)\n", "Caption: \"Setup\"\n",
                           "Entries: 1\n", "[0] btExit ", "caption \"Exit\"\n"})
    EXPECT_NE(Run.Out.find(Line), std::string::npos) << Line << " in\n" << Run.Out;
  // There is no "[1]": only the entry loaded before the failure, at index 0, is shown.
  EXPECT_EQ(Run.Out.find("[1]"), std::string::npos) << Run.Out;
}

// A readable text given to check fails as ecLoadFail (-93), and the message says to pack the file
// first.
TEST_F(MenuToolTest, CheckOfReadableTextSaysToPackIt) {
  WriteBytes(File("install.txt"), BytesOf(AllKinds));
  TRun Run = RunMenuTool({"check", File("install.txt")});
  ExpectOneLineError(Run, {"ecLoadFail (-93)", "pack it first"});
}

// The demo medium made by the build, as the launcher will read it.
class DemoTest : public ::testing::Test {
 protected:
  // DEMO_FOLDER names the folder of the demo medium that the build made.
  const std::string Folder = DEMO_FOLDER;
  const std::string Stored = Folder + "/install.ini";
};

TEST_F(DemoTest, ChecksCleanly) {
  // The demo must check with exit 0, nothing on standard error, its caption and background as
  // shown, and at least one entry, "[0]".
  TRun Text = RunMenuTool({"check", Stored});
  EXPECT_EQ(Text.ExitCode, 0) << Text.Err;
  EXPECT_EQ(Text.Err, "");
  for (const char* Line : {"Result: 0 (ecOk)\n", "Caption: \"Example Product Setup\"\n",
                           "BackGroundPic: \"\\back.jpg\"\n", "[0] "})
    EXPECT_NE(Text.Out.find(Line), std::string::npos) << Line << " in\n" << Text.Out;

  TRun Json = RunMenuTool({"check", "--json", Stored});
  EXPECT_EQ(Json.ExitCode, 0) << Json.Err;
  // rfind with a start of 0 can match only at position 0, so this is a test that the output starts
  // with this prefix.
  EXPECT_EQ(Json.Out.rfind(R"({"Result":0,"ResultName":"ecOk","Encoding":"UTF-8",)"
                           R"("Caption":"Example Product Setup",)"
                           R"("BackGroundPic":"\\back.jpg","Entries":[{)",
                           0),
            0u)
      << Json.Out;
}

// The menu's paths use backslashes and begin with one, so after the slashes are turned round they
// are joined straight to Folder: "\back.jpg" gives Folder + "/back.jpg".
std::string DemoPath(const std::string& Folder, std::string DescriptionPath) {
  std::replace(DescriptionPath.begin(), DescriptionPath.end(), '\\', '/');
  return Folder + DescriptionPath;
}

// Every kind shows, every control lies inside the 535 x 336 window, and every program
// and document the menu names is part of the medium.
TEST_F(DemoTest, HasEveryKindInsideTheWindowAndItsFiles) {
  TMainFormInfo Info;
  // LoadInfo returns 0 on success, the same ecOk that check prints as "Result: 0".
  ASSERT_EQ(Info.LoadInfo(Stored), 0);
  std::vector<int32_t> Kinds;
  for (const auto& Entry : Info.Menu.Entries) {
    SCOPED_TRACE(Entry.Caption);
    Kinds.push_back(Entry.ButtonType);
    EXPECT_GE(Entry.Top, 0);
    EXPECT_GE(Entry.Left, 0);
    // The right edge, Left + Width, and the bottom edge, Top + Height, must stay within 535 and
    // 336.
    EXPECT_LE(Entry.Left + Entry.Width, 535);
    EXPECT_LE(Entry.Top + Entry.Height, 336);
    // Both paths of each entry are checked; an empty one, such as the TargetNT of an entry with
    // one program, is skipped.
    for (const std::string& Target : {Entry.Target, Entry.TargetNT})
      if (!Target.empty()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(DemoPath(Folder, Target))) << Target;
      }
  }
  // Each of the four kinds must occur at least once.
  for (int32_t Kind : {btExit, btRunByPlatform, btRunProgram, btOpenDocument})
    EXPECT_NE(std::find(Kinds.begin(), Kinds.end(), Kind), Kinds.end()) << Kind;
  EXPECT_FALSE(std::filesystem::exists(Folder + "/install.txt"))
      << "the readable text is not part of the medium";
}

}  // namespace

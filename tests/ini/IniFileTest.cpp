#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "IniFile.h"

using namespace std::string_literals;

namespace {

const std::string Missing = "<default>";
const std::string Long3000(3000, 'x');
const std::string Exact2047(TIniFile::MaxValueLength, 'x');

struct TReadCase {
  const char* Name;
  std::string Text;
  std::string Section;
  std::string Key;
  std::string Expected;
};

void PrintTo(const TReadCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const std::vector<TReadCase> ReadCases = {
    {"PlainValue", "[MainForm]\nCaption=Setup\n", "MainForm", "Caption", "Setup"},
    {"EmptyValue", "[S]\nA=\n", "S", "A", ""},
    {"EmptyText", "", "S", "A", Missing},
    {"MissingSection", "[S]\nA=1\n", "T", "A", Missing},
    {"MissingKey", "[S]\nA=1\n", "S", "B", Missing},

    // Names
    {"SectionCaseIgnored", "[MainForm]\nA=1\n", "MAINFORM", "A", "1"},
    {"KeyCaseIgnored", "[S]\nButtonCount=3\n", "S", "buttoncount", "3"},
    {"ValueCaseKept", "[S]\nA=MiXeD\n", "s", "a", "MiXeD"},
    {"BlanksAroundSectionName", " \t[ \tMain\v ]  \nA=1\n", "Main", "A", "1"},
    {"BlanksAroundKeyName", "[S]\n \t Key \v\t=1\n", "S", "Key", "1"},
    {"AskedNamesLoseSpaces", "[S]\nKey=1\n", " S ", "  Key ", "1"},
    {"AskedNamesKeepTabs", "[S]\nKey=1\n", "S", "\tKey", Missing},
    {"SectionNameEndsAtFirstBracket", "[S]x]\nA=1\n", "S", "A", "1"},
    {"SectionWithoutClosingBracket", "[S \nA=1\n", "S", "A", "1"},
    {"TextAfterSectionIgnored", "[S]A=1\n", "S", "A", Missing},
    {"EmptySectionName", "[]\nA=1\n", "", "A", "1"},
    {"EmptyKeyNameIgnored", "[S]\n=1\n", "S", "", Missing},
    {"HighBytesMatchExactly", "[\xC4\xFF]\n\xE9=\x80\x81\n", "\xC4\xFF", "\xE9", "\x80\x81"},
    {"ByteOrderMarkNotSkipped", "\xEF\xBB\xBF[S]\nA=1\n", "S", "A", Missing},

    // Values
    {"BlanksAroundValue", "[S]\nA= \t\v two  words \t\n", "S", "A", "two  words"},
    {"EqualsInsideValue", "[S]\nA=b=c\n", "S", "A", "b=c"},
    {"DoubleQuotesRemoved", "[S]\nA= \"  x  \" \n", "S", "A", "  x  "},
    {"SingleQuotesRemoved", "[S]\nA='x'\n", "S", "A", "x"},
    {"OnlyOuterQuotesRemoved", "[S]\nA=\"'x'\"\n", "S", "A", "'x'"},
    {"EmptyQuotedValue", "[S]\nA=\"\"\n", "S", "A", ""},
    {"MismatchedQuotesKept", "[S]\nA=\"x'\n", "S", "A", "\"x'"},
    {"LoneQuoteKept", "[S]\nA=\"\n", "S", "A", "\""},
    {"QuotesNotAroundWholeValueKept", "[S]\nA=a \"b\"\n", "S", "A", "a \"b\""},

    // Comments and lines that are not keys
    {"CommentLineIgnored", "[S]\n;A=1\n", "S", ";A", Missing},
    {"IndentedCommentIgnored", "[S]\n \t;A=1\n", "S", ";A", Missing},
    {"SemicolonInValueKept", "[S]\nA=x ;y\n", "S", "A", "x ;y"},
    {"HashIsNoComment", "[S]\n#A=1\n", "S", "#A", "1"},
    {"LinesBeforeSectionsIgnored", "A=1\n[S]\nB=2\n", "", "A", Missing},
    {"LineWithoutEqualsIgnored", "[S]\nA\nB=2\n", "S", "A", Missing},

    // Repeated names
    {"FirstOfEqualKeysCounts", "[S]\nA=first\na=second\n", "S", "A", "first"},
    {"FirstOfEqualSectionsCounts", "[S]\nA=1\n[s]\nA=2\n", "S", "A", "1"},
    {"LaterEqualSectionIgnored", "[S]\nA=1\n[ s ]\nB=2\n", "S", "B", Missing},
    {"SectionAfterRepeatIsRead", "[S]\n[S]\n[T]\nA=1\n", "T", "A", "1"},

    // Line ends
    {"CrLfEnds", "[S]\r\nA=1\r\nB=2\r\n", "S", "A", "1"},
    {"LoneCrEnds", "[S]\rA=1\rB=2", "S", "B", "2"},
    {"MixedEnds", "[S]\n\r\r\nA=1\n\rB=2", "S", "B", "2"},
    {"LastLineWithoutEnd", "[S]\nA=1", "S", "A", "1"},

    // Length
    {"ValueAtLimitKept", "[S]\nA=" + Exact2047, "S", "A", Exact2047},
    {"LongValueCut", "[S]\nA=" + Long3000 + "\nB=2", "S", "A", Exact2047},
    {"QuotedValueAtLimitKept", "[S]\nA=\"" + Exact2047 + "\"", "S", "A", Exact2047},
    {"LongQuotedValueCutInside", "[S]\nA=\"" + Long3000 + "\"", "S", "A", Exact2047},
    {"CutValueKeepsInnerBlanks", "[S]\nA=" + std::string(2046, 'x') + "  y", "S", "A",
     std::string(2046, 'x') + " "},

    // NUL bytes
    {"NulEndsValue", "[S]\nA=ab\0cd\nB=2\n"s, "S", "A", "ab"},
    {"LineAfterNulRead", "[S]\nA=ab\0cd\nB=2\n"s, "S", "B", "2"},
    {"NulInKeyName", "[S]\nK\0ey=1\n"s, "S", "K", Missing},
    {"NulInSectionName", "[S\0x]\nA=1\n"s, "S", "A", "1"},
};

class TIniReadTest : public testing::TestWithParam<TReadCase> {};

TEST_P(TIniReadTest, ReadsValue) {
  const TReadCase& Case = GetParam();
  TIniFile Ini;
  Ini.Parse(Case.Text);
  EXPECT_EQ(Ini.ReadString(Case.Section, Case.Key, Missing), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, TIniReadTest, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<TReadCase>& Info) {
                           return std::string(Info.param.Name);
                         });

TEST(IniFileTest, DefaultIsEmptyWhenNotGiven) {
  TIniFile Ini;
  Ini.Parse("[S]\nA=1\n");
  EXPECT_EQ(Ini.ReadString("S", "B"), "");
}

TEST(IniFileTest, SectionKeysAreThoseReadStringFinds) {
  TIniFile Ini;
  Ini.Parse(
      "Before=0\n"
      "[Main]\n"
      " Button2 = a\n"
      ";Button9=x\n"
      "NoEquals\n"
      "BUTTON2=b\n"
      "Caption=c\n"
      "=d\n"
      "[Other]\n"
      "X=1\n"
      "[main]\n"
      "Late=1\n");
  std::vector<std::string> Expected = {"Button2", "Caption"};
  EXPECT_EQ(Ini.ReadSectionKeys("MAIN"), Expected);
  EXPECT_TRUE(Ini.ReadSectionKeys("Missing").empty());
}

// What the reader ignored as written twice: the later key, or the later section whole
// (its keys are not listed again), with where its line begins.
TEST(IniFileTest, RepeatsListTheIgnoredLaterNames) {
  TIniFile Ini;
  const std::string Text =
      "[Main]\r\nKey=1\r\n KEY = 2\r\n[Other]\nKey=3\n[ main ]\nKey=4\nNew=5\n[Other]\n";
  Ini.Parse(Text);
  const auto& Repeats = Ini.Repeats();
  ASSERT_EQ(Repeats.size(), 3u);
  EXPECT_EQ(Repeats[0].Section, "Main");
  EXPECT_EQ(Repeats[0].Key, "Key");
  EXPECT_EQ(Text.substr(Repeats[0].Offset, 8), " KEY = 2");
  EXPECT_EQ(Repeats[1].Section, "main");
  EXPECT_EQ(Repeats[1].Key, "");
  EXPECT_EQ(Text.substr(Repeats[1].Offset, 8), "[ main ]");
  EXPECT_EQ(Repeats[2].Section, "Other");
  EXPECT_EQ(Ini.ReadString("Main", "New", Missing), Missing);

  Ini.Parse("[Main]\nKey=1\n");
  EXPECT_TRUE(Ini.Repeats().empty());
}

TEST(IniFileTest, ParseReplacesEarlierText) {
  TIniFile Ini;
  Ini.Parse("[S]\nA=1\n");
  Ini.Parse("[T]\nB=2\n");
  EXPECT_EQ(Ini.ReadString("S", "A", Missing), Missing);
  EXPECT_EQ(Ini.ReadString("T", "B"), "2");
}

// A file in the test's temporary folder, removed afterwards.
class TIniFileOpenTest : public testing::Test {
 protected:
  std::string FileName = testing::TempDir() + "IniFileTest_" +
                         testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
  void TearDown() override { std::remove(FileName.c_str()); }
};

TEST_F(TIniFileOpenTest, ReadsFileAsIs) {
  std::ofstream(FileName, std::ios::binary) << "[MainForm]\r\nCaption=\"Setup\"\r\nB=\xE9\0x"s;
  TIniFile Ini;
  ASSERT_TRUE(Ini.Open(FileName));
  EXPECT_EQ(Ini.ReadString("mainform", "caption"), "Setup");
  EXPECT_EQ(Ini.ReadString("MainForm", "B"), "\xE9");
}

TEST_F(TIniFileOpenTest, MissingFileFailsAndKeepsText) {
  TIniFile Ini;
  Ini.Parse("[S]\nA=1\n");
  EXPECT_FALSE(Ini.Open(FileName));
  EXPECT_EQ(Ini.ReadString("S", "A"), "1");
}

TEST_F(TIniFileOpenTest, FolderFails) {
  TIniFile Ini;
  EXPECT_FALSE(Ini.Open(testing::TempDir()));
}

}  // namespace

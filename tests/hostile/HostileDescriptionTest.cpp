// Hostile description contents: stored files too short or very large, a count that
// invites two billion lookups, over-long values, NUL bytes and invalid UTF-8.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "HostileLoad.h"
#include "UErrorCode.h"
#include "UUtf8Text.h"
#include "UUtilities.h"

namespace {

using namespace std::string_literals;

std::vector<uint8_t> Stored(const std::string& Text) {
  std::vector<uint8_t> Bytes = BytesOf(Text);
  ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
  return Bytes;
}

std::vector<std::string> Captions(const TMainFormInfo& Info) {
  std::vector<std::string> Result;
  for (const auto& Entry : Info.Menu.Entries) Result.push_back(Entry.Caption);
  return Result;
}

TEST_F(THostileLoadTest, TinyStoredFiles) {
  const struct {
    const char* What;
    std::vector<uint8_t> Bytes;
    int32_t Result;
  } Cases[] = {
      {"no byte", {}, ecLoadFail},
      {"one byte, top bit clear", {'['}, ecLoadFail},
      {"one byte, top bit set", {0xC1}, ecOk},
      {"two bytes of a readable start", Stored("[M"), ecOk},
      {"two bytes of a line end", Stored("\r\n"), ecOk},
      {"two bytes, top bit clear", {0x41, 0xC1}, ecLoadFail},
  };
  for (const auto& Case : Cases) {
    WriteBytes(Description(), Case.Bytes);
    TMainFormInfo Fresh;
    EXPECT_EQ(Case.Result, Fresh.LoadInfo(Description())) << Case.What;
    EXPECT_EQ("", Fresh.Menu.Caption) << Case.What;
    EXPECT_TRUE(Fresh.Menu.Entries.empty()) << Case.What;
    EXPECT_EQ(Case.Bytes, ReadBytes(Description())) << Case.What << ": the description changed";
  }
}

TEST_F(THostileLoadTest, SeveralMegabytesOfEntries) {
  const int Count = 100000;
  std::string Text = Menu("Caption=Big\r\nButtonCount=" + std::to_string(Count) + "\r\n");
  for (int Number = 1; Number <= Count; ++Number) {
    const std::string N = std::to_string(Number);
    Text += "Button" + N + "=2," + N + ",20,100,30,Caption " + N + ",\\folder\\program" + N +
            ".exe\r\n";
  }
  ASSERT_GT(Text.size(), 5'000'000u);
  ASSERT_EQ(ecOk, LoadText(Text));
  ASSERT_EQ(static_cast<std::size_t>(Count), Info.Menu.Entries.size());
  EXPECT_EQ("Caption 1", Info.Menu.Entries.front().Caption);
  EXPECT_EQ(Count, Info.Menu.Entries.back().Top);
  EXPECT_EQ("\\folder\\program100000.exe", Info.Menu.Entries.back().Target);
}

TEST_F(THostileLoadTest, SeveralMegabytesOnOneLine) {
  ASSERT_EQ(ecOk, LoadText(Menu("Caption=" + std::string(5'000'000, 'c') + "\r\n")));
  EXPECT_EQ(std::string(2047, 'c'), Info.Menu.Caption);
}

TEST_F(THostileLoadTest, SeveralMegabytesOfNoise) {
  std::mt19937 Random(20240601);
  std::vector<uint8_t> Noise(5'000'000);
  for (uint8_t& Byte : Noise) Byte = static_cast<uint8_t>(Random());
  Noise[0] |= 0x80;
  WriteBytes(Description(), Noise);
  EXPECT_EQ(ecOk, Info.LoadInfo(Description()));
  EXPECT_EQ("", Info.Menu.Caption);
  EXPECT_TRUE(Info.Menu.Entries.empty());
}

// The entries must be those that reading every key from 1 to the count would give, and
// must come at once: only keys that exist are looked at.
TEST_F(THostileLoadTest, HugeButtonCountReadsOnlyKeysThatExist) {
  const std::string Keys =
      "Button1=0,1,1,1,1,One\r\n"
      "Button1000000=0,1,1,1,1,Million\r\n"
      "Button2147483647=0,1,1,1,1,Last\r\n"
      "Button2147483648=0,1,1,1,1,Beyond\r\n"
      "Button99999999999=0,1,1,1,1,FarBeyond\r\n"
      "Button0=0,1,1,1,1,Zero\r\n"
      "Button01=0,1,1,1,1,Padded\r\n"
      "Button-1=0,1,1,1,1,Minus\r\n"
      "Button+2=0,1,1,1,1,Plus\r\n"
      "Button 3=0,1,1,1,1,Blank\r\n"
      "Button0x4=0,1,1,1,1,Hex\r\n";
  const struct {
    const char* Count;
    std::vector<std::string> Captions;
  } Cases[] = {
      {"2147483647", {"One", "Million", "Last"}},
      {"$7FFFFFFF", {"One", "Million", "Last"}},
      {"2147483646", {"One", "Million"}},
      {"1000000", {"One", "Million"}},
      {"2147483648", {}},
      {"-2147483648", {}},
      {"$FFFFFFFF", {}},
      {"$80000000", {}},
  };
  for (const auto& Case : Cases) {
    TMainFormInfo Fresh;
    WriteStored(Description(), Menu("ButtonCount="s + Case.Count + "\r\n" + Keys));
    ASSERT_EQ(ecOk, Fresh.LoadInfo(Description())) << Case.Count;
    EXPECT_EQ(Case.Captions, Captions(Fresh)) << Case.Count;
  }
}

// Values are cut to 2047 characters, quoted ones inside their quotation marks; an
// entry's fields are cut from the cut value.
TEST_F(THostileLoadTest, LongValuesAreCut) {
  const std::string EntryStart = "2,1,2,3,4,Go,\\";
  for (std::size_t Length : {2047u, 2048u, 100000u}) {
    for (bool Quoted : {false, true}) {
      const std::string Quote = Quoted ? "\"" : "";
      const std::string Path = std::string(Length - EntryStart.size(), 'p');
      TMainFormInfo Fresh;
      WriteStored(
          Description(),
          Menu("Caption=" + Quote + std::string(Length, 'c') + Quote + "\r\n" +
               "BackGroundPic=" + Quote + "\\" + std::string(Length - 1, 'b') + Quote +
               "\r\nButtonCount=1\r\n" + "Button1=" + Quote + EntryStart + Path + Quote + "\r\n"));
      const std::string Case = std::to_string(Length) + (Quoted ? " quoted" : "");
      ASSERT_EQ(ecOk, Fresh.LoadInfo(Description())) << Case;
      EXPECT_EQ(std::string(2047, 'c'), Fresh.Menu.Caption) << Case;
      EXPECT_EQ("\\" + std::string(2046, 'b'), Fresh.Menu.BackGroundPic) << Case;
      ASSERT_EQ(1u, Fresh.Menu.Entries.size()) << Case;
      EXPECT_EQ("\\" + Path.substr(0, 2047 - EntryStart.size()), Fresh.Menu.Entries[0].Target)
          << Case;
    }
  }
}

// Texts are 8-bit: bytes that are no UTF-8 pass through unchanged. A NUL byte ends
// what can be read of its line, as with the profile functions' C strings.
TEST_F(THostileLoadTest, NulBytesAndInvalidUtf8InCaptionAndPicture) {
  const struct {
    std::string Lines;
    std::string Caption;
    std::string BackGroundPic;
  } Cases[] = {
      // Text that is not UTF-8 is read in Windows-1252, which nothing names otherwise.
      {"Caption=\xC3\x28 \xFF\xFE \xED\xA0\x80\x81\r\nBackGroundPic=\\m\xE9nu\\\xC0\xAF.jpg\r\n",
       "\u00c3( \u00ff\u00fe \u00ed\u00a0\u20ac\uFFFD", "\\m\u00e9nu\\\u00c0\u00af.jpg"},
      // UTF-8 cut inside a character at the reader's length limit.
      {"Caption=" + std::string(2046, 'a') + "\u00e9\r\n", std::string(2046, 'a') + "\uFFFD", ""},
      {"Caption=Se\0tup\r\nBackGroundPic=\\a\0\\b.jpg\r\n"s, "Se", "\\a"},
      {"Caption=\0\r\nBackGroundPic=\\kept.jpg\r\n"s, "", "\\kept.jpg"},
      {"Capt\0ion=Lost\r\n"s, "", ""},
  };
  for (const auto& Case : Cases) {
    TMainFormInfo Fresh;
    WriteStored(Description(), Menu(Case.Lines));
    EXPECT_EQ(ecOk, Fresh.LoadInfo(Description())) << Case.Caption;
    EXPECT_EQ(Case.Caption, Fresh.Menu.Caption);
    EXPECT_EQ(Case.BackGroundPic, Fresh.Menu.BackGroundPic);
    EXPECT_TRUE(IsValidUtf8(Fresh.Menu.Caption) && IsValidUtf8(Fresh.Menu.BackGroundPic));
  }
}

TEST_F(THostileLoadTest, NulBytesAndInvalidUtf8InEntries) {
  const struct {
    std::string Value;
    int32_t Result;
    std::string Caption;
    std::string Target;
    std::string TargetNT;
  } Cases[] = {
      {"2,1,2,3,4,\xC3\x28\xFF,\\d\xE9j\xE0\\\xFE.exe", ecOk, "\u00c3(\u00ff",
       "\\d\u00e9j\u00e0\\\u00fe.exe", ""},
      {"1,1,2,3,4,Go,\\\x80.exe,\\\xF8\x88\x80\x80\x8D.exe", ecOk, "Go", "\\\u20ac.exe",
       "\\\u00f8\u02c6\u20ac\u20ac\uFFFD.exe"},
      {"2,1,2,3,4,Go\0al,\\a.exe"s, ecOk, "Go", "", ""},
      {"1,1,2,3,4,Go,\\a\0.exe,\\nt.exe"s, ecOk, "Go", "\\a", ""},
      {"2,1\0,2,3,4,Go"s, ecBadButtonLeft, "", "", ""},
      {"\xEF\xBC\x92,1,2,3,4,Fullwidth two", ecBadButtonType, "", "", ""},
      {"2,\xD9\xA1,2,3,4,Arabic one", ecBadButtonTop, "", "", ""},
  };
  for (const auto& Case : Cases) {
    TMainFormInfo Fresh;
    WriteStored(Description(), Menu("ButtonCount=1\r\nButton1=" + Case.Value + "\r\n"));
    EXPECT_EQ(Case.Result, Fresh.LoadInfo(Description())) << Case.Value;
    if (Case.Result != ecOk) {
      EXPECT_TRUE(Fresh.Menu.Entries.empty()) << Case.Value;
      continue;
    }
    ASSERT_EQ(1u, Fresh.Menu.Entries.size()) << Case.Value;
    EXPECT_EQ(Case.Caption, Fresh.Menu.Entries[0].Caption);
    EXPECT_EQ(Case.Target, Fresh.Menu.Entries[0].Target);
    EXPECT_EQ(Case.TargetNT, Fresh.Menu.Entries[0].TargetNT);
  }
}

}  // namespace

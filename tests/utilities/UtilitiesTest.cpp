/*
 * Checks the helpers of UUtilities: GetNextToken walking a text from a 1-based position,
 * TryStrToInt with its decimal and hexadecimal forms, ScrambleBuffer with its two directions, and
 * ScrambleFile, which applies it between files and reports failures as error codes. ExpectTokens
 * drives GetNextToken through a text one step at a time, carrying the position from each call into
 * the next.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "TestFiles.h"
#include "UErrorCode.h"
#include "UUtilities.h"

namespace {

// One expected call: the token, whether a delimiter ended it (the return value) and the position
// GetNextToken leaves behind.
struct TTokenStep {
  std::string Token;
  bool EndedByDelimiter;
  std::size_t PositionAfter;
};

void ExpectTokens(const std::string& Text, std::size_t Start,
                  const std::vector<TTokenStep>& Steps) {
  std::size_t Position = Start;
  for (const TTokenStep& Step : Steps) {
    // Preset to a non-empty text, so a call that finds no token must still overwrite it with "".
    std::string Token = "left over";
    bool Result = GetNextToken(Text, Position, ",", Token);
    EXPECT_EQ(Step.Token, Token) << Text;
    EXPECT_EQ(Step.EndedByDelimiter, Result) << Text << " token " << Step.Token;
    EXPECT_EQ(Step.PositionAfter, Position) << Text << " token " << Step.Token;
  }
}

TEST(GetNextToken, RunsOfDelimitersAreOneSeparator) {
  // Positions count from 1. Leading delimiters are skipped, and after a token the whole run after
  // it is too: "1" ends at 6, the '2'. The trailing comma leaves 8, one past the end, where the
  // last call gives "" and false.
  ExpectTokens(",,1,,2,", 1, {{"1", true, 6}, {"2", true, 8}, {"", false, 8}});
}

TEST(GetNextToken, BlanksStayInTheTokens) {
  // Only delimiters separate tokens, so the leading spaces stay: " 10" ends past the comma at 5,
  // and " 20" runs to the end at 8 with false.
  ExpectTokens(" 10, 20", 1, {{" 10", true, 5}, {" 20", false, 8}});
}

TEST(GetNextToken, EmptyTextAndStartInsideText) {
  ExpectTokens("", 1, {{"", false, 1}});
  // Starting at 2 reads from the 'b'. The last token ends at 6, the length plus one.
  ExpectTokens("ab,cd", 2, {{"b", true, 4}, {"cd", false, 6}});
}

TEST(GetNextToken, AnyCharacterOfTheSetDelimits) {
  std::size_t Position = 1;
  std::string Token;
  EXPECT_TRUE(GetNextToken("a;b,c", Position, ",;", Token));
  EXPECT_EQ("a", Token);
  EXPECT_TRUE(GetNextToken("a;b,c", Position, ",;", Token));
  EXPECT_EQ("b", Token);
}

struct TNumberCase {
  const char* Text;
  bool Valid;
  int32_t Value;
};

TEST(TryStrToInt, FollowsTheNumberSyntax) {
  // Leading spaces are allowed, but not tabs or anything trailing. Hexadecimal is written with $,
  // x, X, 0x or 0X, takes no sign and may fill all 32 bits, so $FFFFFFFF is -1. Extra leading
  // zeros are fine as long as the value fits. Decimal must lie in the int32 range.
  const TNumberCase Cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"+5", true, 5},
      {"-17", true, -17},
      {"   12", true, 12},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"$10", true, 16},
      {"x10", true, 16},
      {"X1f", true, 31},
      {"0x10", true, 16},
      {"0XfF", true, 255},
      {"$FFFFFFFF", true, -1},
      {"$80000000", true, INT32_MIN},
      {"$000000000001", true, 1},
      {"$100000000", false, 0},
      {" $10", true, 16},
      {"-$10", false, 0},
      {"+0x10", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"$1G", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"12 ", false, 0},
      {"1 2", false, 0},
      {"\t12", false, 0},
      {"12a", false, 0},
      {"1.5", false, 0},
      {"- 5", false, 0},
  };
  for (const TNumberCase& Case : Cases) {
    // On a refusal the value must stay 12345, so TryStrToInt writes it only on success.
    int32_t Value = 12345;
    EXPECT_EQ(Case.Valid, TryStrToInt(Case.Text, Value)) << '"' << Case.Text << '"';
    EXPECT_EQ(Case.Valid ? Case.Value : 12345, Value) << '"' << Case.Text << '"';
  }
}

std::vector<uint8_t> Scrambled(const std::string& Text, int32_t Direction) {
  std::vector<uint8_t> Bytes = BytesOf(Text);
  ScrambleBuffer(Bytes.data(), Bytes.size(), Direction);
  return Bytes;
}

TEST(ScrambleBuffer, WorkedExamples) {
  // A single byte is left as it is, like the middle byte of an odd length.
  EXPECT_EQ((std::vector<uint8_t>{0x9E, 0x62, 0x9C}), Scrambled("abc", sdScramble));
  EXPECT_EQ((std::vector<uint8_t>{0xA4, 0x59, 0x67, 0x12, 0x99, 0x1B, 0xD2, 0xA3, 0x49, 0xA2}),
            Scrambled("[MainForm]", sdScramble));
  EXPECT_EQ((std::vector<uint8_t>{'x'}), Scrambled("x", sdScramble));
  // Applying the same direction twice does not give "abcd" back; only the opposite direction
  // undoes it.
  std::vector<uint8_t> Twice = Scrambled("abcd", sdUnscramble);
  ScrambleBuffer(Twice.data(), Twice.size(), sdUnscramble);
  EXPECT_EQ((std::vector<uint8_t>{0x61, 0x89, 0x8D, 0x64}), Twice);
}

TEST(ScrambleBuffer, UnscramblingUndoesScramblingForEveryLength) {
  for (std::size_t Length : {0, 1, 2, 3, 15, 16, 17, 32, 33, 300}) {
    std::vector<uint8_t> Original(Length);
    // The start depends on the length and wraps as uint8_t: for 300 it is 2100 mod 256 = 52.
    std::iota(Original.begin(), Original.end(), static_cast<uint8_t>(7 * Length));
    // Whichever of 0, 1 and 2 is not sdScramble gets sdScramble as its inverse, so every other
    // value must act as the undo of sdScramble.
    for (int32_t Direction : {0, 1, 2}) {
      int32_t Inverse = Direction == sdScramble ? sdUnscramble : sdScramble;
      std::vector<uint8_t> Bytes = Original;
      ScrambleBuffer(Bytes.data(), Bytes.size(), Direction);
      // Lengths 0 and 1 have no pair to swap, so only longer buffers must change.
      if (Length >= 2) {
        EXPECT_NE(Original, Bytes) << Length;
      }
      ScrambleBuffer(Bytes.data(), Bytes.size(), Inverse);
      EXPECT_EQ(Original, Bytes) << "length " << Length << " direction " << Direction;
    }
  }
}

TEST(ScrambleBuffer, RotationDependsOnlyOnTheIndexFromTheFront) {
  // Pairs 16 apart get the same rotation, so equal pairs scramble to equal bytes.
  std::vector<uint8_t> Bytes(40, 0);
  Bytes[3] = 0x35;
  Bytes[19] = 0x35;  // paired with 20 and 36: both zero
  ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
  EXPECT_EQ(Bytes[3], Bytes[19]);
  EXPECT_EQ(Bytes[36], Bytes[20]);
  // The middle byte of an odd-length buffer is never touched.
  std::vector<uint8_t> Odd = BytesOf("abcde");
  ScrambleBuffer(Odd.data(), Odd.size(), sdScramble);
  EXPECT_EQ('c', Odd[2]);
}

TEST(ScrambleFile, RoundTripThroughFiles) {
  TTempFolder Folder;
  std::string Text = "[MainForm]\r\nCaption=Setup\r\n";
  WriteBytes(Folder.File("readable"), BytesOf(Text));
  // The stale destination is longer than the result. The exact comparison below then shows that
  // ScrambleFile truncates it.
  WriteBytes(Folder.File("stored"), BytesOf("stale contents that are longer than the result"));
  ASSERT_EQ(ecOk, ScrambleFile(Folder.File("readable"), Folder.File("stored"), sdScramble));
  EXPECT_EQ(Scrambled(Text, sdScramble), ReadBytes(Folder.File("stored")));
  ASSERT_EQ(ecOk, ScrambleFile(Folder.File("stored"), Folder.File("back"), sdUnscramble));
  EXPECT_EQ(BytesOf(Text), ReadBytes(Folder.File("back")));
}

TEST(ScrambleFile, EmptySourceGivesEmptyDestination) {
  TTempFolder Folder;
  WriteBytes(Folder.File("empty"), {});
  // Even with nothing to scramble, the destination file is created, empty.
  EXPECT_EQ(ecOk, ScrambleFile(Folder.File("empty"), Folder.File("out"), sdScramble));
  EXPECT_TRUE(std::filesystem::exists(Folder.File("out")));
  EXPECT_EQ(0u, std::filesystem::file_size(Folder.File("out")));
}

TEST(ScrambleFile, FailuresGiveTheirCodes) {
  TTempFolder Folder;
  WriteBytes(Folder.File("source"), BytesOf("abc"));
  // A missing source fails before any destination is created.
  EXPECT_EQ(ecOpenFail, ScrambleFile(Folder.File("missing"), Folder.File("out"), sdScramble));
  EXPECT_FALSE(std::filesystem::exists(Folder.File("out")));
  // A folder as the source fails at opening. A folder, or a place in a missing folder, as the
  // destination fails at writing, and the source stays as it was.
  EXPECT_EQ(ecOpenFail, ScrambleFile(Folder.Path().string(), Folder.File("out"), sdScramble));
  EXPECT_EQ(ecWriteFail,
            ScrambleFile(Folder.File("source"), Folder.File("no/such/folder"), sdScramble));
  EXPECT_EQ(ecWriteFail, ScrambleFile(Folder.File("source"), Folder.Path().string(), sdScramble));
  EXPECT_EQ(BytesOf("abc"), ReadBytes(Folder.File("source")));
}

}  // namespace

/*
 * Checks the conversions between Windows-1252 and UTF-8. AnsiToUtf8 keeps a text that is already
 * valid UTF-8 and otherwise reads every byte as Windows-1252. Utf8ToAnsi gives Windows-1252 bytes
 * only when every character fits. Both tables share TConversion and check the results with
 * IsValidUtf8 and by converting back.
 */
#include <gtest/gtest.h>

#include "UAnsiText.h"

namespace {

// Name labels the case in the trace. In the Utf8ToAnsi table, Expected is "<refused>" where the
// conversion must fail.
struct TConversion {
  const char* Name;
  std::string Text;
  std::string Expected;
};

TEST(AnsiToUtf8, ValidUtf8StaysAndAnythingElseIsReadAsWindows1252) {
  // Bytes that Windows-1252 leaves undefined, such as 0x81, become the code point of the same
  // value, U+0081, so no byte is dropped. Each malformed UTF-8 sequence comes out as one
  // Windows-1252 letter per byte.
  const TConversion Cases[] = {
      {"ASCII", "Setup\\setup.exe", "Setup\\setup.exe"},
      {"empty", "", ""},
      {"UTF-8 written on Linux", "Installation \u2013 Caf\u00e9", "Installation \u2013 Caf\u00e9"},
      {"four-byte UTF-8", "\U0001F4BF disc", "\U0001F4BF disc"},
      {"Windows-1252", "Installation \x96 Caf\xe9", "Installation \u2013 Caf\u00e9"},
      {"accents in a path", "\\D\xe9marrer\\Arri\xe8re-plan.jpg",
       "\\D\u00e9marrer\\Arri\u00e8re-plan.jpg"},
      {"0x80 to 0x9F", "\x80\x85\x8a\x99\x9f", "\u20ac\u2026\u0160\u2122\u0178"},
      {"undefined bytes", "\x81\x8d\x8f\x90\x9d", "\u0081\u008d\u008f\u0090\u009d"},
      {"0xA0 to 0xFF", "\xa0\xbf\xd7\xff", "\u00a0\u00bf\u00d7\u00ff"},
      // One byte that is not UTF-8 decides for the whole text, so a UTF-8-looking pair
      // in a Windows-1252 text is read as two letters.
      {"mixed", "Caf\u00e9 \xe9", "Caf\u00c3\u00a9 \u00e9"},
      {"cut-off sequence", "Caf\xc3", "Caf\u00c3"},
      {"overlong slash", "\xc0\xaf", "\u00c0\u00af"},
      {"overlong three bytes", "\xe0\x80\xaf", "\u00e0\u20ac\u00af"},
      {"surrogate", "\xed\xa0\x80", "\u00ed\u00a0\u20ac"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\u00f4\u0090\u20ac\u20ac"},
      {"lone continuation byte", "a\xa9", "a\u00a9"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(AnsiToUtf8(Case.Text), Case.Expected);
    EXPECT_TRUE(IsValidUtf8(AnsiToUtf8(Case.Text)));
    EXPECT_EQ(IsValidUtf8(Case.Text), Case.Text == Case.Expected);
  }
}

TEST(AnsiToUtf8, EveryByteGivesValidUtf8) {
  std::string Text;
  // Bytes 1 to 255 together are not valid UTF-8, so the whole text is read as Windows-1252.
  for (int Byte = 1; Byte < 256; ++Byte) Text += static_cast<char>(Byte);
  const std::string Converted = AnsiToUtf8(Text);
  EXPECT_TRUE(IsValidUtf8(Converted));
  // The first 127 bytes, 0x01 to 0x7F, are ASCII and must come out byte for byte.
  EXPECT_EQ(Converted.substr(0, 127), Text.substr(0, 127));
}

// For files that Windows reads as ANSI text: what Windows-1252 holds comes back as its
// bytes, anything else is refused whole.
TEST(Utf8ToAnsi, TakesWhatWindows1252HoldsAndRefusesTheRest) {
  const TConversion Cases[] = {
      {"ASCII", "Setup 1.0", "Setup 1.0"},
      {"empty", "", ""},
      {"Latin-1 letters", "Caf\u00e9 \u00ff", "Caf\xe9 \xff"},
      {"the 0x80 to 0x9F characters", "\u20ac\u2026\u0160\u2122\u0178", "\x80\x85\x8a\x99\x9f"},
      {"a character beyond the code page", "\u65e5\u672c", "<refused>"},
      {"an emoji", "\U0001F4BF", "<refused>"},
      {"not UTF-8", "Caf\xe9", "<refused>"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Starts as the refusal marker, so for a refused text the check below needs Utf8ToAnsi to
    // leave Ansi as it was.
    std::string Ansi = "<refused>";
    EXPECT_EQ(Utf8ToAnsi(Case.Text, Ansi), Case.Expected != "<refused>");
    EXPECT_EQ(Ansi, Case.Expected);
    if (Case.Expected != "<refused>") {
      // Only accepted texts must convert back to the UTF-8 they came from.
      EXPECT_EQ(AnsiToUtf8(Ansi), Case.Text);
    }
  }
}

}  // namespace

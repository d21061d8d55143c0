/*
 * Checks the UTF-8 helpers. IsValidUtf8 accepts only well-formed sequences, ValidUtf8 replaces
 * stray bytes with U+FFFD, and AppendUtf8 and DecodeUtf8Sequence write and read back one
 * character, from one to four bytes long.
 */
#include <gtest/gtest.h>

#include "UUtf8Text.h"

namespace {

TEST(Utf8Text, IsValidUtf8TakesWellFormedTextOnly) {
  const struct {
    const char* Name;
    std::string Text;
    bool Valid;
  } Cases[] = {
      {"ASCII", "Setup\\setup.exe", true},
      {"empty", "", true},
      {"two and three bytes", "Installation \u2013 Caf\u00e9", true},
      {"four bytes", "\U0001F4BF disc", true},
      {"Windows-1252", "Caf\xe9", false},
      {"cut-off sequence", "Caf\xc3", false},
      {"overlong slash", "\xc0\xaf", false},
      {"overlong three bytes", "\xe0\x80\xaf", false},
      {"surrogate", "\xed\xa0\x80", false},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", false},
      {"lone continuation byte", "a\xa9", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(IsValidUtf8(Case.Text), Case.Valid);
  }
}

TEST(Utf8Text, ValidUtf8ReplacesEachStrayByte) {
  EXPECT_EQ(ValidUtf8("Caf\u00e9"), "Caf\u00e9");
  // The cut-off sequence is one stray byte, so it becomes one U+FFFD.
  EXPECT_EQ(ValidUtf8("Caf\xc3"), "Caf\uFFFD");
  // The encoded surrogate gives three U+FFFD, one per byte rather than one per sequence.
  EXPECT_EQ(ValidUtf8("\xed\xa0\x80!"), "\uFFFD\uFFFD\uFFFD!");
}

TEST(Utf8Text, EveryCharacterIsWrittenAndReadBack) {
  for (const char32_t Code : {U'a', U'\u00e9', U'\u0416', U'\u65e5', U'\uFFFD', U'\U0001F4BF'}) {
    std::string Text;
    AppendUtf8(Text, Code);
    char32_t Read = 0;
    // Decoding starts at 0, so the value returned must match the number of bytes AppendUtf8 wrote.
    EXPECT_EQ(DecodeUtf8Sequence(Text, 0, Read), Text.size());
    EXPECT_EQ(Read, Code);
  }
}

}  // namespace

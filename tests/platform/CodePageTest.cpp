// One table of cases for every system: the Linux tests read it through iconv, the
// Windows tests (under Wine) through MultiByteToWideChar, and both must give the same
// text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CodePage.h"
#include "UUtf8Text.h"

namespace {

const std::string Undefined = "\uFFFD";

struct TCodePageCase {
  uint32_t CodePage;
  const char* Name;
  std::string Text;
  std::string Utf8;
};

const TCodePageCase Cases[] = {
    {874, "Thai", "\xc0\xd2\xc9\xd2\xe4\xb7\xc2", "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22"},
    {874, "euro and no-break space", "\x80\xa0", "\u20ac\u00a0"},
    {874, "undefined bytes", "\x81\x99\xdb\xde\xfc\xff",
     Undefined + Undefined + Undefined + Undefined + Undefined + Undefined},
    {1250, "Polish", "Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1",
     "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"},
    {1250, "undefined bytes", "\x81\x83\x88\x90\x98",
     Undefined + Undefined + Undefined + Undefined + Undefined},
    {1251, "Russian", "\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0 \xa8\xb8",
     "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430 \u0401\u0451"},
    {1251, "Ukrainian and the euro", "\xaa\xba\xaf\xbf\xa5\xb4\x88",
     "\u0404\u0454\u0407\u0457\u0490\u0491\u20ac"},
    {1251, "undefined byte", "a\x98z", "a" + Undefined + "z"},
    {1252, "Western", "Caf\xe9 \x96 \x80 \xff", "Caf\u00e9 \u2013 \u20ac \u00ff"},
    {1252, "undefined bytes", "\x81\x8d\x8f\x90\x9d",
     Undefined + Undefined + Undefined + Undefined + Undefined},
    {1253, "Greek", "\xc5\xeb\xeb\xe7\xed\xe9\xea\xdc \xa2",
     "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u0386"},
    {1253, "undefined bytes", "\xaa\xd2\xff\x81", Undefined + Undefined + Undefined + Undefined},
    {1254, "Turkish", "\xdd\xfe\xf0\xfd", "\u0130\u015f\u011f\u0131"},
    {1254, "undefined bytes", "\x8e\x9e", Undefined + Undefined},
    {1255, "Hebrew", "\xf9\xec\xe5\xed", "\u05e9\u05dc\u05d5\u05dd"},
    // A letter and its point stay two characters, as Windows gives them.
    {1255, "letter and point", "\xf9\xd1", "\u05e9\u05c1"},
    {1255, "undefined bytes", "\xd9\xdf\xfb\xff", Undefined + Undefined + Undefined + Undefined},
    // Windows defines it, glibc's older table does not.
    {1255, "holam haser", "\xe5\xca", "\u05d5\u05ba"},
    {1256, "Arabic", "\xc7\xe1\xda\xd1\xc8\xed\xc9", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"},
    {1256, "every byte defined", "\x81\x8d\x90\xff", "\u067e\u0686\u06af\u06d2"},
    {1257, "Lithuanian", "\xc0\xe0\xd0\xf0", "\u0104\u0105\u0160\u0161"},
    {1257, "undefined bytes", "\xa1\xa5\x81", Undefined + Undefined + Undefined},
    // A letter and its tone mark stay two characters, as Windows gives them.
    {1258, "Vietnamese", "Vi\xea\xf2t", "Vi\u00ea\u0323t"},
    {1258, "undefined bytes", "\x8a\x9a", Undefined + Undefined},
    {932, "Japanese", "\x93\xfa\x96\x7b\x8c\xea", "\u65e5\u672c\u8a9e"},
    {932, "half-width katakana", "\xb1\xdd", "\uff71\uff9d"},
    // 0x5C is the trail byte of some characters, never a separator then.
    {932, "backslash as a trail byte", "\x83\x5c\\", "\u30bd\\"},
    {932, "lead byte cut off at the end", "\x93\xfa\x96", "\u65e5" + Undefined},
    {932, "invalid trail byte", "\x93\x20!", Undefined + " !"},
    {932, "undefined single bytes", "\x80\xa0\xfd", Undefined + Undefined + Undefined},
    {936, "Simplified Chinese", "\xd6\xd0\xce\xc4", "\u4e2d\u6587"},
    {936, "euro", "\x80", "\u20ac"},
    {936, "lead byte cut off at the end", "a\xd6", "a" + Undefined},
    {936, "invalid trail byte", "\xd6\x7f", Undefined + "\x7f"},
    // A lead and a trail byte are one character, even where the code page defines none.
    {936, "undefined pair", "\xa1\x40!", Undefined + "!"},
    {949, "Korean", "\xc7\xd1\xb1\xb9\xbe\xee", "\ud55c\uad6d\uc5b4"},
    {949, "lead byte cut off at the end", "\xc7", Undefined},
    {949, "undefined single bytes", "\x80\xff", Undefined + Undefined},
    {950, "Traditional Chinese", "\xa4\xa4\xa4\xe5", "\u4e2d\u6587"},
    {950, "lead byte cut off at the end", "\xa4", Undefined},
    {950, "invalid trail byte", "\xa4\x0a", Undefined + "\n"},
    {950, "undefined single byte", "\x80", Undefined},
    {950, "user-defined pair", "\x81\x40", Undefined},
};

TEST(CodePage, EachCodePageGivesTheSameUtf8OnEverySystem) {
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.CodePage) + " " + Case.Name);
    EXPECT_TRUE(IsSupportedCodePage(Case.CodePage));
    EXPECT_EQ(CodePageToUtf8(Case.Text, Case.CodePage), Case.Utf8);
  }
}

// Whatever the bytes, the text is valid UTF-8 with ASCII in its place.
TEST(CodePage, EverySingleByteGivesOneCharacter) {
  for (const auto& Case : Cases) {
    std::string Bytes;
    for (int Byte = 1; Byte < 256; ++Byte) Bytes += static_cast<char>(Byte);
    const std::string Utf8 = CodePageToUtf8(Bytes, Case.CodePage);
    SCOPED_TRACE(Case.CodePage);
    EXPECT_TRUE(IsValidUtf8(Utf8));
    EXPECT_EQ(Utf8.substr(0, 127), Bytes.substr(0, 127));
  }
}

TEST(CodePage, WhatTheCodePageHoldsComesBackAsItsBytes) {
  for (const auto& Case : Cases) {
    if (Case.Utf8.find(Undefined) != std::string::npos) continue;
    SCOPED_TRACE(std::to_string(Case.CodePage) + " " + Case.Name);
    std::string Text;
    EXPECT_TRUE(Utf8ToCodePage(Case.Utf8, Case.CodePage, Text));
    EXPECT_EQ(Text, Case.Text);
  }
}

TEST(CodePage, EveryDefinedByteOfASingleByteCodePageComesBack) {
  for (const uint32_t CodePage :
       {874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u}) {
    for (int Byte = 0x20; Byte < 256; ++Byte) {
      const std::string Text(1, static_cast<char>(Byte));
      const std::string Utf8 = CodePageToUtf8(Text, CodePage);
      if (Utf8 == Undefined) continue;
      SCOPED_TRACE(std::to_string(CodePage) + " byte " + std::to_string(Byte));
      std::string Back;
      EXPECT_TRUE(Utf8ToCodePage(Utf8, CodePage, Back));
      EXPECT_EQ(Back, Text);
    }
  }
}

TEST(CodePage, ACharacterTheCodePageLacksIsRefused) {
  const struct {
    uint32_t CodePage;
    const char* Name;
    std::string Utf8;
  } Refused[] = {
      {1252, "Cyrillic", "\u0416"},
      {1251, "Japanese", "\u65e5"},
      {1252, "no best fit for a Latin letter", "\u0141odz"},
      {1252, "C1 control", "\u0081"},
      {1252, "private use", "\ue000"},
      {1258, "a precomposed letter the code page lacks", "\u1ec7"},
      {932, "emoji", "\U0001F4BF"},
      {936, "not UTF-8", "\xd6\xd0"},
      {1251, "replacement character", Undefined},
      {437, "unsupported code page", "a"},
  };
  for (const auto& Case : Refused) {
    SCOPED_TRACE(Case.Name);
    std::string Text = "kept";
    EXPECT_FALSE(Utf8ToCodePage(Case.Utf8, Case.CodePage, Text));
    EXPECT_EQ(Text, "kept");
  }
}

// FNV-1a, to hold a whole conversion in one number.
uint64_t Digest(const std::string& Text) {
  uint64_t Hash = 14695981039346656037ull;
  for (char Character : Text) {
    Hash ^= static_cast<unsigned char>(Character);
    Hash *= 1099511628211ull;
  }
  return Hash;
}

// Every byte, then for each byte from 0x80 up a run of it paired with every byte from
// 0x20 up, converted run by run, in one text.
std::string EveryByteAndPair(uint32_t CodePage) {
  std::string Utf8;
  std::string Bytes;
  for (int Byte = 1; Byte < 256; ++Byte) Bytes += static_cast<char>(Byte);
  Utf8 += CodePageToUtf8(Bytes, CodePage);
  for (int Lead = 0x80; Lead < 256; ++Lead) {
    std::string Pairs;
    for (int Trail = 0x20; Trail < 256; ++Trail) {
      Pairs += static_cast<char>(Lead);
      Pairs += static_cast<char>(Trail);
    }
    Utf8 += CodePageToUtf8(Pairs, CodePage);
  }
  return Utf8;
}

// Every byte and every pair, digested: what glibc gave on Linux and Windows' tables
// (measured under Wine) gave alike.
TEST(CodePage, EveryByteAndPairGivesTheSameTextOnEverySystem) {
  const struct {
    uint32_t CodePage;
    uint64_t Digest;
  } Digests[] = {
      {874, 0x16902a8a802e142bull},  {932, 0x6a30232e59115d12ull},  {936, 0xd4221f4b8bb9c2ccull},
      {949, 0xe362b9b9d138304dull},  {950, 0x6a94560c1440c856ull},  {1250, 0x53377f0630eaba00ull},
      {1251, 0x9f2b13052ffdab7aull}, {1252, 0x402016a44fde5b99ull}, {1253, 0x82259abfa5a26301ull},
      {1254, 0xde85a1e9e82bea43ull}, {1255, 0x937b2f763cd07f0cull}, {1256, 0x71c4593e044ffc41ull},
      {1257, 0x425ea21c2f9b687full}, {1258, 0x5daae394a0ce8b8aull},
  };
  for (const auto& Expected : Digests) {
    const std::string Utf8 = EveryByteAndPair(Expected.CodePage);
    EXPECT_TRUE(IsValidUtf8(Utf8)) << Expected.CodePage;
    EXPECT_EQ(Digest(Utf8), Expected.Digest) << Expected.CodePage;
  }
}

}  // namespace

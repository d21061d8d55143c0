// Writes the seed corpora of the fuzz targets: for each target a folder of small
// inputs that reach its main paths, so that fuzzing starts from meaningful input.
// Usage: MakeSeeds <folder>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PeWriters.h"
#include "PictureWriters.h"

namespace {

using namespace std::string_literals;

struct TSeed {
  std::string Target;
  std::string Bytes;
};

const char* const Menu =
    "[MainForm]\r\n"
    "Caption=Setup\r\n"
    "BackGroundPic=\\menu\\back.jpg\r\n"
    "ButtonCount=4\r\n"
    "Button1=2,40,300,180,36,Run setup,\\setup\\setup.exe\r\n"
    "Button2=3,120,300,180,36,@@@,\\readme.txt\r\n"
    "Button3=0,260,300,180,36,Exit\r\n"
    "Button4=1,-5,$10,100,30, Run ,\\w95.exe,\\nt.exe\r\n";

// Texts that both the INI reader and the loader see: the rules of the profile
// functions (blanks, quotes, comments, repeated names) and entries of every kind.
std::vector<std::string> DescriptionTexts() {
  return {
      Menu,
      "[MainForm]\nButtonCount=3\nButton1=0,1,1,1,1,One\nButton3=0,3,3,3,3,Three\n",
      "; comment\r\n[ mainform ]\r\n caption = \"Quoted\" \r\nCAPTION=second\r\n"
      "[Other]\r\nKey=Value\r\n[MainForm]\r\nButtonCount=1\r\n",
      "[MainForm]\nButtonCount=2147483647\nButton7=2,1,2,3,4,Go,\\go.exe\n"
      "Button2147483647=0,1,1,1,1,Last\nButton2147483648=0,1,1,1,1,Beyond\n",
      "[MainForm]\nButtonCount=x10\nButton1=4,x,20,100,30,Go\nButton2=2,10\n",
      "[MainForm]\nButtonCount=+2\nButton1=1,,10,20,100,30,Run,\\a,\\b\nButton2=a,1\n",
      "[MainForm\nCaption='single'\nButton1=\nButtonCount=$0000000001\n",
      "[MainForm]\nCaption=" + std::string(2100, 'c') + "\n",
      "[MainForm]\nCaption=nul\0after\nBackGroundPic=\\\xC3\x28.bmp\n"s,
  };
}

// Width x Height values that vary from pixel to pixel, each below Limit.
std::vector<uint32_t> Pattern(int Width, int Height, uint32_t Limit) {
  std::vector<uint32_t> Values;
  for (uint32_t Index = 0; Index < static_cast<uint32_t>(Width * Height); ++Index)
    Values.push_back(Index * 2654435761u % Limit);
  return Values;
}

TDibDraft Dib(int Width, int Height, int BitCount, TColours Palette = {}, TColours Masks = {},
              uint32_t HeaderSize = 40) {
  const uint32_t Limit = BitCount <= 8 ? 1u << BitCount : BitCount == 32 ? 0xFFFFFFFFu : 1u << 24;
  return {.Width = Width,
          .Height = Height,
          .BitCount = BitCount,
          .HeaderSize = HeaderSize,
          .Compression = Masks.empty() ? 0u : 3u,
          .Masks = std::move(Masks),
          .Palette = std::move(Palette),
          .Values = Pattern(Width, Height < 0 ? -Height : Height, Limit)};
}

// Run-length data with every kind of step: runs, stored runs (one padded), moves,
// ends of row and the end marker.
TDibDraft RunLengthDib(int BitCount, TColours Palette) {
  if (BitCount == 8)
    return {
        .Width = 5,
        .Height = 3,
        .BitCount = 8,
        .Compression = 1,
        .Palette = std::move(Palette),
        .RunLengthData = {2, 5, 0, 3, 7, 8, 9, 0, 0, 0, 0, 2, 2, 0, 3, 4, 0, 0, 1, 6, 0, 0, 0, 1}};
  return {.Width = 6,
          .Height = 2,
          .BitCount = 4,
          .Compression = 2,
          .Palette = std::move(Palette),
          .RunLengthData = {4, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 2, 1, 0, 0, 1}};
}

TDibDraft IconDib(int Size, int BitCount, TColours Palette = {}) {
  TDibDraft Draft = Dib(Size, Size, BitCount, std::move(Palette));
  for (uint32_t Value : Pattern(Size, Size, 2)) Draft.Transparent.push_back(Value != 0);
  return Draft;
}

// One file of each layout the readers know, small enough to mutate quickly. The first
// byte picks the reader: 0 BMP, 1 JPEG, 2 PNG, 3 icon.
std::vector<std::vector<uint8_t>> PictureFiles() {
  const TColours Four = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  const TColours Sixteen = Pattern(16, 1, 1u << 24);
  const TBitmap Rgb = MakeQuadrants(16, 8, Four);
  TBitmap Rgba = Rgb;
  Rgba.Depth = 4;
  Rgba.Pixels = PixelBytes(Pattern(16, 8, 0xFFFFFFFF), 4);
  TBitmap ButtonRgba = MakeQuadrants(24, 6, Four);
  ButtonRgba.Depth = 4;
  ButtonRgba.Pixels = PixelBytes(Pattern(24, 6, 0x80FFFFFF), 4);
  const std::vector<uint8_t> Gray(16 * 8, 0x80);
  std::vector<uint8_t> Cmyk(16 * 8 * 4, 0x40);
  auto Tagged = [](uint8_t Reader, std::vector<uint8_t> File) {
    File.insert(File.begin(), Reader);
    return File;
  };
  std::vector<std::vector<uint8_t>> Files = {
      Tagged(0, MakeBmp(Dib(5, 3, 24))),
      Tagged(0, MakeBmp(Dib(5, -3, 24))),
      Tagged(0, MakeBmp(Dib(5, 3, 24, {}, {}, 12))),
      Tagged(0, MakeBmp(Dib(9, 3, 1, {0x000000, 0xFFFFFF}))),
      Tagged(0, MakeBmp(Dib(5, 3, 4, Sixteen))),
      Tagged(0, MakeBmp(Dib(5, 3, 8, Sixteen))),
      Tagged(0, MakeBmp(RunLengthDib(8, Sixteen))),
      Tagged(0, MakeBmp(RunLengthDib(4, Sixteen))),
      Tagged(0, MakeBmp(Dib(5, 3, 16, {}, {0xF800, 0x07E0, 0x001F}))),
      Tagged(0, MakeBmp(Dib(5, 3, 32, {}, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 108))),
      Tagged(1, EncodeJpeg(Rgb)),
      Tagged(1, EncodeJpeg(Rgb, true)),
      Tagged(1, EncodeJpeg(16, 8, jkGray, Gray)),
      Tagged(1, EncodeJpeg(16, 8, jkCmyk, Cmyk)),
      Tagged(2, EncodePng(Rgb)),
      Tagged(2, EncodePng(Rgba)),
      Tagged(2, EncodePng(16, 8, PNG_FORMAT_GRAY, Gray)),
      Tagged(2, EncodePng(4, 2, PNG_FORMAT_RGB_COLORMAP, {0, 1, 2, 3, 3, 2, 1, 0},
                          PixelBytes(Four, 3))),
      Tagged(3, MakeIco({{8, 8, 24, MakeDib(IconDib(8, 24))}})),
      Tagged(3, MakeIco({{8, 8, 4, MakeDib(IconDib(8, 4, Sixteen))},
                         {4, 4, 32, MakeDib(IconDib(4, 32))}})),
      Tagged(3, MakeIco({{16, 8, 32, EncodePng(Rgba)}})),
      // A button picture: small, wide and partly transparent.
      Tagged(2, EncodePng(ButtonRgba)),
  };
  // Run-length pictures of millions of pixels by two, in a few bytes, as fuzzing found
  // them: each once took long enough to fail the run, as resampling a row again for
  // every output row cost their product. Thinner shapes are timed by the benchmarks.
  Files.push_back(Tagged(0, MakeShortRunLengthBmp(14'876'678, 2, 8)));
  Files.push_back(Tagged(0, MakeShortRunLengthBmp(19'990'000, 2, 4)));
  Files.push_back(Tagged(0, MakeShortRunLengthBmp(2, 19'990'000, 8)));
  return Files;
}

std::vector<TSeed> Seeds() {
  std::vector<TSeed> Result;
  for (const std::string& Text : DescriptionTexts()) {
    Result.push_back({"IniFileFuzz", Text});
    Result.push_back({"LoadInfoFuzz", Text});
  }
  // Text that is not UTF-8, read in a code page: the loader decodes every field.
  Result.push_back({"LoadInfoFuzz",
                    "[MainForm]\r\nCaption=Caf\xe9\r\nButtonCount=1\r\n"
                    "Button1=1,-5,$10,100,30, Ru\xb2n ,\\w95.exe\xb2\xfb\xff\xff.exe\r\n"s});
  // The entries' look: keys of every kind, good and bad, for entries there and not.
  Result.push_back({"LoadInfoFuzz",
                    "[MainForm]\r\nButtonCount=2\r\nButton1=2,10,10,100,30,Go,\\go.exe\r\n"
                    "Button2=3,50,10,100,30,@@@,\\doc.txt\r\n[Style]\r\nHint1=\"Starts it\"\r\n"
                    "Picture1=\\b\\go.png\r\nHoverPicture1=\\..\\x.png\r\n"
                    "PressedPicture01=\\p.png\r\nTextColor1=#1F3a93\r\nFontSize1=$10\r\n"
                    "TextColor2=#12345\r\nFontSize2=73\r\nHint9=none\r\n"s});
  // The first byte of a token seed is the length of its delimiter set.
  for (const std::string& Text : {"\x01,,,1,,2,"s, "\x01,2,10,20,100,30,Go,\\a.exe"s,
                                  "\x02, a b, c"s, "\0no delimiters"s, "\x03,;:x;y:z,,"s})
    Result.push_back({"TokenFuzz", Text});
  for (const char* Text : {"0", "-2147483648", "2147483647", "2147483648", "  +5", "$FFFFFFFF",
                           "0x0000000010", "x1F", "X", "-$1", "1e2", "12 ", "000000000000001"})
    Result.push_back({"NumberFuzz", Text});
  // The first byte chooses the code page: 7 is Windows-1252, 6 Windows-1251, 1 Japanese.
  for (const std::string& Text :
       {"\x07Installation \x96 Caf\xe9"s, "\x06\\\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\\setup.exe"s,
        "\x01\x93\xfa\x96\x7b\x83\x5c\x93"s, "\x07\x80\x81\x9f\xa0\xff"s, "\x0a\xf9\xd1"s})
    Result.push_back({"CodePageFuzz", Text});
  for (const std::vector<uint8_t>& File : PictureFiles())
    Result.push_back({"PictureFuzz", std::string(File.begin(), File.end())});
  // Programs of both kinds, unsigned, signed, with entries of other kinds, and damaged.
  for (const TPeDraft& Draft :
       {TPeDraft{}, TPeDraft{.Is64 = true}, TPeDraft{.Signature = CertificateEntry()},
        TPeDraft{.Is64 = true,
        .Signature = CertificateEntry("\x01\x02", 0x0100, 1) + CertificateEntry()},
        TPeDraft{.Signature = CertificateEntry(), .SignatureSize = 4}})
    Result.push_back({"PeFileFuzz", MakePeProgram(Draft)});
  return Result;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", Arguments[0]);
    return 2;
  }
  const std::filesystem::path Folder = Arguments[1];
  int Index = 0;
  for (const TSeed& Seed : Seeds()) {
    std::filesystem::create_directories(Folder / Seed.Target);
    std::ofstream File(Folder / Seed.Target / ("seed" + std::to_string(++Index)), std::ios::binary);
    File.write(Seed.Bytes.data(), static_cast<std::streamsize>(Seed.Bytes.size()));
    if (!File) {
      std::fprintf(stderr, "cannot write the seeds of %s\n", Seed.Target.c_str());
      return 1;
    }
  }
  return 0;
}

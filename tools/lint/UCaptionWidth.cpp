#include "UCaptionWidth.h"

#include "UDescriptionRules.h"
#include "UUtf8Text.h"

namespace {

constexpr int CaptionMargin = 3;
// The launcher's font height in description units, and the widths' em.
constexpr int FontHeight = 20;
constexpr int Em = 1000;

// Helvetica's advance widths of the printable ASCII characters, space to tilde, in
// thousandths of an em.
constexpr int AsciiWidths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' ' to /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p to ~
};

bool IsEastAsianWide(char32_t Code) {
  return (Code >= 0x1100 && Code <= 0x115F) || (Code >= 0x2E80 && Code <= 0xA4CF) ||
         (Code >= 0xAC00 && Code <= 0xD7A3) || (Code >= 0xF900 && Code <= 0xFAFF) ||
         (Code >= 0xFF00 && Code <= 0xFF60) || (Code >= 0x20000 && Code <= 0x3FFFD);
}

int CharacterWidth(char32_t Code) {
  if (Code >= 0x20 && Code <= 0x7E) return AsciiWidths[Code - 0x20];
  if (IsEastAsianWide(Code)) return Em;
  // Latin-1's capitals and the capitals of Greek and Cyrillic: a typical capital.
  if ((Code >= 0xC0 && Code <= 0xDE) || (Code >= 0x391 && Code <= 0x3A9) ||
      (Code >= 0x400 && Code <= 0x42F))
    return 722;
  return 556;  // a typical small letter
}

// "52 in the Windows launcher's font".
std::string Measured(const TCaptionMeasure& Measure, int Width) {
  return std::to_string(Width) + " in " + Measure.Font;
}

}  // namespace

int CaptionRoom(int32_t Width) {
  return Width - 2 * CaptionMargin;
}

int WindowsLauncherTextWidth(const std::string& Utf8Text) {
  long Thousandths = 0;
  for (std::size_t Index = 0; Index < Utf8Text.size();) {
    char32_t Code = 0xFFFD;
    const std::size_t Length = DecodeUtf8Sequence(Utf8Text, Index, Code);
    Thousandths += CharacterWidth(Length ? Code : 0xFFFD);
    Index += Length ? Length : 1;
  }
  return static_cast<int>((Thousandths * FontHeight + Em - 1) / Em);
}

std::vector<TCaptionTooWide> CaptionsTooWide(const std::vector<TButtonInfo>& Entries,
                                             const std::vector<TCaptionMeasure>& Measures) {
  std::vector<TCaptionTooWide> Found;
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    const TButtonInfo& Entry = Entries[Index];
    // A button without an area is said of elsewhere; it shows no caption at all.
    if (IsClickArea(Entry) || Entry.Caption.empty() || Entry.Width <= 0 || Entry.Height <= 0)
      continue;
    const int Room = CaptionRoom(Entry.Width);
    std::string Widths;
    for (const TCaptionMeasure& Measure : Measures) {
      const int Width = Measure.Width(Entry.Caption);
      if (Width <= Room) continue;
      Widths += (Widths.empty() ? "" : " and ") + Measured(Measure, Width);
    }
    if (Widths.empty()) continue;
    Found.push_back({EntryKey(Entry.Number),
                     "the caption '" + Entry.Caption + "' is " + Widths +
                         ", wider than the room inside the push button (" + std::to_string(Room) +
                         " of its width " + std::to_string(Entry.Width) +
                         "): the launcher cuts it off; widen the button or shorten the caption",
                     Index});
  }
  return Found;
}

// A JPEG's size from its frame header, found by walking the markers in front of it:
// a few hundred bytes read, where a decoder asked for the size may decode the whole
// picture first (Wine's imaging component does, a second for a photo).
#include "PictureFormats.h"

namespace {

constexpr int StartOfImage = 0xD8;
constexpr int StartOfScan = 0xDA;
constexpr int EndOfImage = 0xD9;

// The frame headers (SOF0 to SOF15), of every coding process; C4, C8 and CC, in that
// range, are tables and an extension.
bool IsFrameHeader(int Marker) {
  return Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
}

// Markers that stand alone, with no length after them: TEM and the restart markers.
bool StandsAlone(int Marker) {
  return Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7);
}

// The next marker's code, past any fill bytes of 0xFF; -1 at the end of the file, -2
// where the data holds something other than a marker.
int NextMarker(std::FILE* File) {
  int Byte = std::fgetc(File);
  if (Byte == EOF) return -1;
  if (Byte != 0xFF) return -2;
  while ((Byte = std::fgetc(File)) == 0xFF) {
  }
  return Byte == EOF ? -1 : Byte;
}

// A big-endian 16-bit number; -1 at the end of the file.
int ReadU16(std::FILE* File) {
  const int High = std::fgetc(File);
  const int Low = std::fgetc(File);
  return High == EOF || Low == EOF ? -1 : High << 8 | Low;
}

}  // namespace

bool ReadJpegSize(std::FILE* File, int& Width, int& Height, std::string& Problem) {
  if (std::fgetc(File) != 0xFF || std::fgetc(File) != StartOfImage) {
    Problem = "not a JPEG file";
    return false;
  }
  for (;;) {
    const int Marker = NextMarker(File);
    if (Marker == -1) {
      Problem = "the file ends before the picture's size";
      return false;
    }
    if (Marker == -2 || Marker == StartOfScan || Marker == EndOfImage) {
      Problem = "damaged JPEG data: no frame header";
      return false;
    }
    if (StandsAlone(Marker)) continue;
    const int Length = ReadU16(File);
    if (Length < 2) {
      Problem = Length < 0 ? "the file ends before the picture's size"
                           : "damaged JPEG data: a marker's length is wrong";
      return false;
    }
    if (!IsFrameHeader(Marker)) {
      if (std::fseek(File, Length - 2, SEEK_CUR) != 0) {
        Problem = "the file ends before the picture's size";
        return false;
      }
      continue;
    }
    // The sample precision, then the height and the width.
    const int Precision = std::fgetc(File);
    const int FrameHeight = ReadU16(File), FrameWidth = ReadU16(File);
    if (Precision == EOF || FrameHeight < 0 || FrameWidth < 0) {
      Problem = "the file ends before the picture's size";
      return false;
    }
    // A height of 0 is given later, after the first scan; no decoder here takes it.
    if (!CheckPictureSize(FrameWidth, FrameHeight, Problem)) return false;
    Width = FrameWidth;
    Height = FrameHeight;
    return true;
  }
}

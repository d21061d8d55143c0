// Loads fuzzed picture files through LoadPicture, as the menu window does, and
// stretches what loads. The first byte picks the file name's
// extension and so the reader (BMP, JPEG, PNG, icon); the rest is the file. A load
// either fails with a message and leaves the picture alone, or gives a picture whose
// pixels match its size.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "Picture.h"
#include "PictureFormats.h"

namespace {

const char* const Extensions[] = {"bmp", "jpg", "png", "ico"};
constexpr int WindowWidth = 535, WindowHeight = 336;
// An eighth of the window: each run stays quick, and pictures are still both shrunk
// and enlarged.
constexpr int StretchWidth = 67, StretchHeight = 42;

std::filesystem::path Folder;

void RemoveFolder() {
  std::error_code Ignored;
  std::filesystem::remove_all(Folder, Ignored);
}

std::string WritePicture(const uint8_t* Data, std::size_t Size) {
  const std::string Path = (Folder / ("picture." + std::string(Extensions[Data[0] % 4]))).string();
  std::ofstream File(Path, std::ios::binary | std::ios::trunc);
  File.write(reinterpret_cast<const char*>(Data + 1), static_cast<std::streamsize>(Size - 1));
  FuzzCheck(File.good(), "the fuzz target can write its picture");
  return Path;
}

bool PixelsMatchSize(const TBitmap& Picture) {
  return (Picture.Depth == 3 || Picture.Depth == 4) &&
         Picture.Pixels.size() ==
             static_cast<std::size_t>(Picture.Width) * Picture.Height * Picture.Depth;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string Template = (std::filesystem::temp_directory_path() / "picture-fuzz-XXXXXX").string();
  FuzzCheck(mkdtemp(Template.data()) != nullptr, "the fuzz target can make its folder");
  Folder = Template;
  atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::string Path = WritePicture(Data, Size);
  TBitmap Picture;
  Picture.Width = -1;  // marks a picture that LoadPicture has not touched
  std::string Message;
  if (!LoadPicture(Path, WindowWidth, WindowHeight, Picture, Message)) {
    FuzzCheck(!Message.empty(), "a failed load says why");
    FuzzCheck(Picture.Width == -1 && Picture.Pixels.empty(), "a failed load leaves the picture");
    return 0;
  }
  FuzzCheck(Picture.Width > 0 && Picture.Height > 0, "a loaded picture has pixels");
  FuzzCheck(static_cast<int64_t>(Picture.Width) * Picture.Height <= MaxPicturePixels,
            "a loaded picture is no larger than allowed");
  FuzzCheck(PixelsMatchSize(Picture), "a loaded picture's pixels match its size");
  const TBitmap Shown = StretchBitmap(Picture, StretchWidth, StretchHeight);
  FuzzCheck(Shown.Width == StretchWidth && Shown.Height == StretchHeight && PixelsMatchSize(Shown),
            "the stretched picture has the size asked for");
  return 0;
}

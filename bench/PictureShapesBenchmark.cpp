// How long a background picture takes from its file to the window's size, by shape:
// pictures of the most pixels allowed, one or two pixels thin, against one of the
// same pixels in an ordinary shape. All are run-length BMPs of a few bytes that decode
// to a whole picture, as hostile files are, so the shape is all that differs.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Picture.h"
#include "PictureFormats.h"
#include "PictureWriters.h"

namespace {

constexpr int WindowWidth = 535, WindowHeight = 336;

// A picture file of Width x Height in a temporary folder, removed when the object goes.
class TPictureFile {
 public:
  TPictureFile(int Width, int Height) {
    std::string Template =
        (std::filesystem::temp_directory_path() / "picture-shapes-XXXXXX").string();
    if (mkdtemp(Template.data()) == nullptr) return;
    Folder = Template;
    Path = Folder + "/back.bmp";
    const std::vector<uint8_t> Bytes = MakeShortRunLengthBmp(Width, Height);
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    Written = File && std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    if (File) std::fclose(File);
  }
  ~TPictureFile() {
    std::error_code Ignored;
    if (!Folder.empty()) std::filesystem::remove_all(Folder, Ignored);
  }

  std::string Folder, Path;
  bool Written = false;
};

// Loads the picture and stretches it to the window, as the menu window does before
// its first frame.
void ShowPicture(benchmark::State& State) {
  const int Width = static_cast<int>(State.range(0)), Height = static_cast<int>(State.range(1));
  TPictureFile File(Width, Height);
  if (!File.Written) {
    State.SkipWithError("cannot write the picture");
    return;
  }
  for (auto _ : State) {
    TBitmap Picture;
    std::string Message;
    if (!LoadPicture(File.Path, WindowWidth, WindowHeight, Picture, Message)) {
      State.SkipWithError(Message.c_str());
      return;
    }
    const TBitmap Shown = StretchBitmap(Picture, WindowWidth, WindowHeight);
    benchmark::DoNotOptimize(Shown.Pixels.data());
  }
}

double Minimum(const std::vector<double>& Times) {
  return *std::min_element(Times.begin(), Times.end());
}

static_assert(8000 * 5000 == MaxPicturePixels && 40'000'000 == MaxPicturePixels);
BENCHMARK(ShowPicture)
    ->ArgNames({"width", "height"})
    ->Args({8000, 5000})  // the ordinary shape
    ->Args({40'000'000, 1})
    ->Args({20'000'000, 2})
    ->Args({1, 40'000'000})
    ->Args({2, 20'000'000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Minimum);

}  // namespace

BENCHMARK_MAIN();

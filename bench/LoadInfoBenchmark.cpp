// How the loader's time grows with the number of entries in a description.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UMainFormInfo.h"
#include "UUtilities.h"

namespace {

// A readable description with Count entries, of the four kinds in turn and with
// captions and paths of a usual length.
std::string DescriptionText(int Count) {
  std::string Text = "[MainForm]\nCaption=Benchmark\nBackGroundPic=\\menu\\back.jpg\nButtonCount=" +
                     std::to_string(Count) + "\n";
  for (int Number = 1; Number <= Count; ++Number) {
    Text += "Button" + std::to_string(Number) + "=";
    switch (Number % 4) {
      case 0:
        Text += "0,260,300,180,36,Exit\n";
        break;
      case 1:
        Text += "1,40,300,180,36,Install tools,\\tools\\tools-9x.exe,\\tools\\tools-nt.exe\n";
        break;
      case 2:
        Text += "2,80,300,180,36,Run setup,\\setup\\setup.exe\n";
        break;
      default:
        Text += "3,120,300,180,36,@@@,\\docs\\readme.txt\n";
    }
  }
  return Text;
}

// The stored form of a description of Count entries in a temporary file, removed
// when the object goes.
class TStoredDescription {
 public:
  explicit TStoredDescription(int Count) {
    Name = (std::filesystem::temp_directory_path() / "loadinfo-benchmark-XXXXXX").string();
    const int File = mkstemp(Name.data());
    std::string Text = DescriptionText(Count);
    std::vector<uint8_t> Bytes(Text.begin(), Text.end());
    ScrambleBuffer(Bytes.data(), Bytes.size(), sdScramble);
    Written =
        File >= 0 && write(File, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size());
    if (File >= 0) close(File);
  }
  ~TStoredDescription() { std::remove(Name.c_str()); }

  std::string Name;
  bool Written = false;
};

void LoadInfo(benchmark::State& State) {
  const int Count = static_cast<int>(State.range(0));
  TStoredDescription Description(Count);
  if (!Description.Written) {
    State.SkipWithError("cannot write the description");
    return;
  }
  for (auto _ : State) {
    auto Info = std::make_unique<TMainFormInfo>();
    if (Info->LoadInfo(Description.Name) != 0 || Info->Menu.Entries.size() != std::size_t(Count)) {
      State.SkipWithError("the description did not load");
      return;
    }
    benchmark::DoNotOptimize(Info->Menu.Entries.data());
    // Freeing the description is the menu window's business, not the loader's.
    State.PauseTiming();
    Info.reset();
    State.ResumeTiming();
  }
  State.SetComplexityN(Count);
}

// The best of the repetitions as well: other programs on the machine can only add to a
// load's time, and the largest description, which no cache holds, suffers most.
double Minimum(const std::vector<double>& Times) {
  return *std::min_element(Times.begin(), Times.end());
}

BENCHMARK(LoadInfo)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Minimum);

}  // namespace

BENCHMARK_MAIN();

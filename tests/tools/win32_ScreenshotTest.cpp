// The preview's screenshot on Windows: the bundled demo's menu drawn by the Win32
// backend off screen, written as PNG by the imaging component's encoder and read back.
// The picture shows wherever no push button lies over it, exactly as the launcher
// stretches it (the invisible click area included); each push button is drawn by the
// system at its own place.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DemoButtons.h"
#include "MenuMedium.h"
#include "UPngFile.h"
#include "WindowPicture.h"
#include "win32_Window.h"

namespace {

std::string ReadText(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

uint32_t PixelOf(const TBitmap& Picture, int X, int Y) {
  const uint8_t* Pixel = &Picture.Pixels[(static_cast<std::size_t>(Y) * Picture.Width + X) * 3];
  return static_cast<uint32_t>(Pixel[0]) << 16 | Pixel[1] << 8 | Pixel[2];
}

bool UnderAButton(int X, int Y) {
  for (const TArea& Button : DemoButtons)
    if (Button.Holds(X, Y)) return true;
  return false;
}

class TWin32ScreenshotTest : public TMenuMedium {
 protected:
  void LetWindowsGo() override { Settle(); }

  // The demo's description and picture in the medium folder; the menu built, not shown.
  void OpenDemo() {
    std::filesystem::copy_file(DEMO_SOURCE "/back.jpg", Medium.File("back.jpg"));
    WriteMenu(ReadText(DEMO_SOURCE "/install.txt"));
    FormMain = CreateCentred<TFormMain>(Platform);
    ASSERT_EQ(FormMain->Window().Scale(), 1.0) << "the tests expect a 96-dpi screen";
  }
};

TEST_F(TWin32ScreenshotTest, DemoScreenshotShowsThePictureBesideThePushButtons) {
  OpenDemo();
  TBitmap Drawn;
  ASSERT_TRUE(DrawWindowPicture(FormMain->Window(), Drawn));
  ASSERT_EQ(Drawn.Width, 535);
  ASSERT_EQ(Drawn.Height, 336);

  const std::string File = Medium.File("menu.png");
  ASSERT_EQ(WritePngFile(File, Drawn), "");
  TBitmap Written, Source;
  std::string Problem;
  ASSERT_TRUE(LoadPicture(File, 0, 0, Written, Problem)) << Problem;
  ASSERT_EQ(Written.Depth, 3);
  EXPECT_EQ(Written.Pixels, Drawn.Pixels) << "PNG loses nothing";

  ASSERT_TRUE(LoadPicture(Medium.File("back.jpg"), Drawn.Width, Drawn.Height, Source, Problem));
  const TBitmap Expected = StretchBitmap(Source, Drawn.Width, Drawn.Height);
  int Differing = 0;
  for (int Y = 0; Y < Drawn.Height; ++Y)
    for (int X = 0; X < Drawn.Width; ++X)
      if (!UnderAButton(X, Y) && PixelOf(Written, X, Y) != PixelOf(Expected, X, Y)) ++Differing;
  EXPECT_EQ(Differing, 0) << "pixels of the picture that the screenshot does not show";

  const uint32_t Face = GetSysColor(COLOR_BTNFACE);
  const uint32_t FaceRgb = GetRValue(Face) << 16 | GetGValue(Face) << 8 | GetBValue(Face);
  for (const TArea& Button : DemoButtons)
    EXPECT_EQ(PixelOf(Written, Button.Left + 6, Button.Top + Button.Height / 2), FaceRgb)
        << "the push button at " << Button.Left << "," << Button.Top;
}

TEST(Win32PngFileTest, UnwritablePlaceIsReportedAndLeavesNothing) {
  TTempFolder Folder;
  TBitmap Picture;
  Picture.Width = 2;
  Picture.Height = 1;
  Picture.Pixels = {1, 2, 3, 4, 5, 6};
  const std::string File = Folder.File("missing/menu.png");
  EXPECT_NE(WritePngFile(File, Picture), "");
  EXPECT_FALSE(std::filesystem::exists(File));

  TBitmap Empty;
  EXPECT_NE(WritePngFile(Folder.File("empty.png"), Empty), "");
  EXPECT_FALSE(std::filesystem::exists(Folder.File("empty.png")));
}

}  // namespace

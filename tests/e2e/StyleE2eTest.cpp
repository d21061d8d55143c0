// The author's look as a user meets it: the real launcher on a volume of its own, on a
// private Xvfb, with a [Style] that makes a picture button (normal, hover and pressed
// pictures, a hint) and a text button in the author's colour, worked with the real
// pointer and looked at in screenshots.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LauncherRun.h"
#include "PictureWriters.h"
#include "TestFiles.h"
#include "Xvfb.h"

namespace {

using namespace std::chrono_literals;

const char* const MenuCaption = "Style End To End";
constexpr uint32_t Backdrop = 0x204060, NormalColour = 0xE01010, HoverColour = 0x10C010,
                   PressedColour = 0x1010D0, CaptionColour = 0xFF8000;

struct TPoint {
  int X, Y;
};
// The middles of the picture button and the coloured text button, and a place on the
// bare picture.
constexpr TPoint PictureButton{85, 25}, ColouredButton{85, 75}, Away{500, 300};

// The menu of the tests, and the files it names, in Folder: the medium's root.
void WriteStyledMedium(const std::string& Folder, const std::string& Program) {
  const auto Solid = [](uint32_t Colour) {
    return MakeBmp(MakeQuadrants(8, 8, {Colour, Colour, Colour, Colour}));
  };
  WriteBytes(Folder + "/back.bmp", Solid(Backdrop));
  std::filesystem::create_directories(Folder + "/buttons");
  WriteBytes(Folder + "/buttons/normal.bmp", Solid(NormalColour));
  WriteBytes(Folder + "/buttons/hover.bmp", Solid(HoverColour));
  WriteBytes(Folder + "/buttons/pressed.bmp", Solid(PressedColour));
  WriteStored(Folder + "/install.ini",
              std::string("[MainForm]\r\nCaption=") + MenuCaption +
                  "\r\nBackGroundPic=\\back.bmp\r\nButtonCount=3\r\n"
                  "Button1=2,10,10,150,30,Install," +
                  Program +
                  "\r\nButton2=0,60,10,150,30,WWWW\r\nButton3=0,110,10,150,30,Plain\r\n"
                  "[Style]\r\nPicture1=\\buttons\\normal.bmp\r\n"
                  "HoverPicture1=\\buttons\\hover.bmp\r\nPressedPicture1=\\buttons\\pressed.bmp\r\n"
                  "Hint1=Installs the product\r\nTextColor2=#FF8000\r\n");
}

int CountOf(const TBitmap& Shown, uint32_t Colour, int Left, int Top, int Width, int Height) {
  int Found = 0;
  for (int Y = Top; Y < Top + Height && Y < Shown.Height; ++Y)
    for (int X = Left; X < Left + Width && X < Shown.Width; ++X)
      Found += PixelAt(Shown, X, Y) == Colour;
  return Found;
}

class TStyleE2eTest : public TXvfbSuite {
 protected:
  void SetUp() override {
    if (!CanMakePrivateVolume()) GTEST_SKIP() << "cannot make a private mount namespace here";
    std::filesystem::create_directory(Work.File("medium"));
    std::filesystem::create_directory(Staging());
    std::filesystem::copy_file(LAUNCHER_PATH, Staging("launcher"));
    WriteText(Staging("setup.sh"), MarkerScript(Work.File("setup-marker")), true);
    WriteStyledMedium(Staging(), "\\setup.sh");
    Launcher = std::make_unique<TLauncherRun>(Staging(), Work.File("medium"));
    Menu = WindowNamed(MenuCaption);
    ASSERT_FALSE(Menu.empty()) << "no menu window appeared";
  }

  std::string Staging(const std::string& Name = "") const { return Work.File("staging/" + Name); }

  // The window as it shows once Shows holds of it, or after 10 s as it is then.
  TBitmap ShownOnce(const std::function<bool(const TBitmap&)>& Shows) {
    const auto End = std::chrono::steady_clock::now() + 10s;
    TBitmap Shown = GrabWindow(Menu, Work.File("menu.ppm"));
    while (!Shows(Shown) && std::chrono::steady_clock::now() < End) {
      std::this_thread::sleep_for(100ms);
      Shown = GrabWindow(Menu, Work.File("menu.ppm"));
    }
    return Shown;
  }
  // The colour at the picture button's middle, once it is Colour (or after 10 s).
  uint32_t PictureButtonShows(uint32_t Colour) {
    const TBitmap Shown = ShownOnce([Colour](const TBitmap& Grab) {
      return Grab.Width > PictureButton.X &&
             PixelAt(Grab, PictureButton.X, PictureButton.Y) == Colour;
    });
    return Shown.Width > PictureButton.X ? PixelAt(Shown, PictureButton.X, PictureButton.Y) : 0;
  }
  void Pointer(const std::string& Action, TPoint Where) {
    Output("xdotool mousemove --window " + Menu + " " + std::to_string(Where.X) + " " +
           std::to_string(Where.Y) + " sleep 0.2" + Action);
  }

  TTempFolder Work;
  std::unique_ptr<TLauncherRun> Launcher;
  std::string Menu;
};

// The pointer brings each picture: the hover picture under it, the pressed one while
// the mouse button is down on it, and the click runs the button's program.
TEST_F(TStyleE2eTest, PictureButtonShowsThePictureOfEachStateUnderThePointer) {
  EXPECT_EQ(PictureButtonShows(NormalColour), NormalColour) << "normal";
  Pointer("", PictureButton);
  EXPECT_EQ(PictureButtonShows(HoverColour), HoverColour) << "hover";
  Pointer(" mousedown 1", PictureButton);
  EXPECT_EQ(PictureButtonShows(PressedColour), PressedColour) << "pressed";
  Output("xdotool mouseup 1");
  EXPECT_EQ(WaitForLineCount(Work.File("setup-marker"), 1, 10s), (std::vector<std::string>{"ran"}));
  Pointer("", Away);
  EXPECT_EQ(PictureButtonShows(NormalColour), NormalColour) << "left";
}

// The caption of the text button in the author's colour; the plain one has none of it.
TEST_F(TStyleE2eTest, TextButtonShowsItsCaptionInTheAuthorsColour) {
  const TBitmap Shown = ShownOnce(
      [](const TBitmap& Grab) { return CountOf(Grab, CaptionColour, 10, 60, 150, 30) > 20; });
  EXPECT_GT(CountOf(Shown, CaptionColour, 10, 60, 150, 30), 20) << "no caption in the colour";
  EXPECT_EQ(CountOf(Shown, CaptionColour, 10, 110, 150, 30), 0);
  EXPECT_EQ(Output("xdotool search --onlyvisible --name '^Install$'"), "") << "no error report";
}

}  // namespace

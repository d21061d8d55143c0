// Hostile button pictures, loaded as the menu window loads them for its picture
// buttons: each one fails with a message that names it once, the button stays plain
// whichever of its pictures fails, and a path never leaves the medium.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonPictures.h"
#include "PictureWriters.h"
#include "TestFiles.h"

namespace {

std::vector<uint8_t> CutInHalf(std::vector<uint8_t> Bytes) {
  Bytes.resize(Bytes.size() / 2);
  return Bytes;
}

class HostileButtonPictureTest : public ::testing::Test {
 public:
  TTempFolder Medium;
  TButtonPictureLoader Loader{[this](const std::string& Path) {
    std::string File = Medium.Path().string();
    for (char Letter : Path) File += Letter == '\\' ? '/' : Letter;
    return File;
  }};
  const TBitmap Good = MakeQuadrants(40, 12, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});

  void SetUp() override { WriteBytes(Medium.File("good.png"), EncodePng(Good)); }
};

TEST_F(HostileButtonPictureTest, EachFailsOnceAndLeavesThePlainButton) {
  // A 4 x 2 BMP whose header claims 60000 x 60000 pixels.
  std::vector<uint8_t> Huge =
      MakeBmp({.Width = 4, .Height = 2, .Values = {1, 2, 3, 4, 5, 6, 7, 8}});
  PutU32(Huge, 18, 60000);
  PutU32(Huge, 22, 60000);
  const struct {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Message;  // a part of it
  } Cases[] = {
      {"huge.bmp", Huge, "the picture is too large"},
      {"truncated.png", CutInHalf(EncodePng(MakeQuadrants(40, 12, {1, 2, 3, 4}))),
       "Cannot load picture "},
      {"png-named.jpg", EncodePng(MakeQuadrants(40, 12, {1, 2, 3, 4})), "Cannot load picture "},
      {"picture.txt", EncodePng(MakeQuadrants(40, 12, {1, 2, 3, 4})),
       "Unknown picture file extension"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteBytes(Medium.File(Case.Name), Case.Bytes);
    // As the hover picture of a button whose own picture loads, on two buttons.
    TButtonStyle Style;
    Style.Picture = "\\good.png";
    Style.HoverPicture = std::string("\\") + Case.Name;
    for (int Button = 0; Button < 2; ++Button) {
      TButtonPictures Pictures;
      EXPECT_FALSE(Loader.Load(Style, 40, 12, Pictures));
    }
  }
  const std::string Failures = Loader.Failures();
  for (const auto& Case : Cases) {
    const std::size_t First = Failures.find(Case.Name);
    ASSERT_NE(First, std::string::npos) << Failures;
    EXPECT_EQ(First, Failures.rfind(Case.Name)) << Failures;
    EXPECT_NE(Failures.find(Case.Message), std::string::npos) << Failures;
  }
  EXPECT_EQ(Failures.find("good.png"), std::string::npos) << Failures;
}

TEST_F(HostileButtonPictureTest, APathAboveTheMediumIsNotLoaded) {
  // A picture beside the medium that would load, were ".." followed.
  TTempFolder Beside;
  WriteBytes(Beside.File("good.png"), EncodePng(Good));
  TButtonStyle Style;
  Style.Picture = "\\..\\" + Beside.Path().filename().string() + "\\good.png";
  TButtonPictures Pictures;
  EXPECT_FALSE(Loader.Load(Style, 40, 12, Pictures));
  EXPECT_TRUE(Pictures.Normal.Pixels.empty());
  EXPECT_NE(Loader.Failures().find("Cannot open file"), std::string::npos);
}

TEST_F(HostileButtonPictureTest, AGoodPictureLoadsAtTheButtonsSize) {
  TButtonStyle Style;
  Style.Picture = "\\good.png";
  TButtonPictures Pictures;
  ASSERT_TRUE(Loader.Load(Style, 40, 12, Pictures));
  EXPECT_EQ(Pictures.Normal.Width, 40);
  EXPECT_TRUE(Pictures.Hover.Pixels.empty());
  EXPECT_EQ(Loader.Failures(), "");
}

}  // namespace

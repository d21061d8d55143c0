// Captions in the Windows launcher's font as menutool.exe measures them, by GDI through
// the launcher's own window code, beside the estimate that stands for that font where
// there is no GDI (menutool on Linux): how close the estimate comes, here under Wine.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FMain.h"
#include "UCaptionWidth.h"
#include "Widgets.h"

namespace {

const char* const Captions[] = {
    "Install",
    "Exit",
    "Read me",
    "Browse this disc",
    "Install Example Product 3.1",
    "WWW",
    "iiiiiiii",
    "Documentation (PDF)",
    "Bitte zuerst diese Datei lesen",
    "D\xC3\xA9marrer l'installation",                                            // Démarrer
    "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0",  // Установка
};

// The one measure is GDI's, in the face and height the launcher's window makes.
TEST(CaptionWidthGdiTest, WindowsMeasureIsTheLaunchersOwnWindow) {
  const std::vector<TCaptionMeasure> Measures = LauncherCaptionMeasures();
  ASSERT_EQ(Measures.size(), 1u);
  EXPECT_EQ(Measures[0].Font, "the Windows launcher's font");
  const auto Window = CreateFormWindow(TFormMain::Layout(1));
  for (const char* Caption : Captions)
    EXPECT_EQ(Measures[0].Width(Caption), Window->TextWidth(Caption)) << Caption;
  EXPECT_GT(Measures[0].Width("WWW"), Measures[0].Width("iii"));
}

// The estimate against GDI, as UCaptionWidth.h states it: never wider, and at most a
// quarter narrower.
TEST(CaptionWidthGdiTest, EstimateIsCloseToGdi) {
  const TCaptionMeasure Gdi = LauncherCaptionMeasures().at(0);
  for (const char* Caption : Captions) {
    const int Measured = Gdi.Width(Caption), Estimated = WindowsLauncherTextWidth(Caption);
    std::printf("%-32s GDI %3d, estimate %3d\n", Caption, Measured, Estimated);
    EXPECT_LE(Estimated, Measured) << Caption;
    EXPECT_LE(Measured - Estimated, (Measured + 3) / 4) << Caption;
  }
}

}  // namespace

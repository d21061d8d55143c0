// The entries' looks in [Style]: read through the loader with the rules of each key,
// ignored where wrong, and written back by the readable text under their entry's number.
#include <gtest/gtest.h>

#include <string>

#include "LoadFixture.h"
#include "UButtonStyle.h"
#include "UDescriptionText.h"
#include "UErrorCode.h"

namespace {

using ButtonStyleLoadTest = TLoadFixture;

// Two entries numbered 1 and 2, so that a key for entry 2 can be shown not to touch entry 1.
const char* const TwoEntries =
    "ButtonCount=2\r\n"
    "Button1=2,10,10,100,30,Install,\\setup.exe\r\n"
    "Button2=3,50,10,100,30,Read me,\\readme.txt\r\n";

// One [Style] line and what entry 1 loads with it.
struct TStyleCase {
  const char* Line;
  TButtonStyle Expected;
};

TButtonStyle Hinted(const char* Hint) {
  TButtonStyle Style;
  Style.Hint = Hint;
  return Style;
}
TButtonStyle Coloured(int32_t Color) {
  TButtonStyle Style;
  Style.TextColor = Color;
  return Style;
}
TButtonStyle Sized(int32_t Size) {
  TButtonStyle Style;
  Style.FontSize = Size;
  return Style;
}
TButtonStyle Pictured(const char* Normal, const char* Hover, const char* Pressed) {
  TButtonStyle Style;
  Style.Picture = Normal;
  Style.HoverPicture = Hover;
  Style.PressedPicture = Pressed;
  return Style;
}

// The cases show that key names ignore case, and that a number with a leading zero matches no
// entry. TextColor needs "#" and exactly six hexadecimal digits. FontSize takes 6 to 72, including
// the hexadecimal "$10" as 16. Anything refused leaves the default style.
TEST_F(ButtonStyleLoadTest, KeysTable) {
  const TStyleCase Cases[] = {
      {"Hint1=Installs the product", Hinted("Installs the product")},
      {"hint1=  \"  padded, with commas  \" ", Hinted("  padded, with commas  ")},
      {"Hint01=never read", {}},
      {"Hint2=the other entry's", {}},
      {"Hint=no number", {}},
      {"Picture1=\\b\\normal.png", Pictured("\\b\\normal.png", "", "")},
      {"HoverPicture1=\\b\\hover.png", Pictured("", "\\b\\hover.png", "")},
      {"PRESSEDPICTURE1=\\b\\down.png", Pictured("", "", "\\b\\down.png")},
      {"TextColor1=#FF8000", Coloured(0xFF8000)},
      {"TextColor1=#00ff7f", Coloured(0x00FF7F)},
      {"TextColor1=#000000", Coloured(0)},
      {"TextColor1=FF8000", {}},
      {"TextColor1=#FF800", {}},
      {"TextColor1=#FF80000", {}},
      {"TextColor1=#GG8000", {}},
      {"TextColor1=red", {}},
      {"FontSize1=14", Sized(14)},
      {"FontSize1=$10", Sized(16)},
      {"FontSize1=6", Sized(6)},
      {"FontSize1=72", Sized(72)},
      {"FontSize1=5", {}},
      {"FontSize1=73", {}},
      {"FontSize1=14px", {}},
      {"FontSize1=", {}},
  };
  for (const TStyleCase& Case : Cases) {
    SCOPED_TRACE(Case.Line);
    // A fresh TMainFormInfo and a freshly written description for each case, so no case's style
    // leaks into the next.
    TMainFormInfo Fresh;
    WriteStored(Description(), Menu(TwoEntries) + "[Style]\r\n" + Case.Line + "\r\n");
    ASSERT_EQ(ecOk, Fresh.LoadInfo(Description()));
    ASSERT_EQ(2u, Fresh.Menu.Entries.size());
    // Besides the whole-style comparison, three fields are compared one by one so that a failure
    // prints the value that differs.
    EXPECT_TRUE(SameStyle(Case.Expected, Fresh.Menu.Entries[0].Style));
    EXPECT_EQ(Case.Expected.Hint, Fresh.Menu.Entries[0].Style.Hint);
    EXPECT_EQ(Case.Expected.TextColor, Fresh.Menu.Entries[0].Style.TextColor);
    EXPECT_EQ(Case.Expected.FontSize, Fresh.Menu.Entries[0].Style.FontSize);
  }
}

TEST_F(ButtonStyleLoadTest, StylesFollowTheKeyNumberAndLeaveTheMenuAsItWas) {
  // Entry 2 of a gap: Button2 is missing, so Hint3 belongs to the second control.
  const std::string Text = Menu(
                               "ButtonCount=3\r\n"
                               "Button1=0,10,10,100,30,Exit\r\n"
                               "Button3=2,50,10,100,30,Go,\\go.exe\r\n") +
                           "[Style]\r\nHint3=Starts it\r\nHint2=nobody's\r\n";
  ASSERT_EQ(ecOk, LoadText(Text));
  ASSERT_EQ(2u, Info.Menu.Entries.size());
  // The first control gets no hint, because "Hint2" names an entry that the file lacks, not the
  // second control.
  EXPECT_EQ("", Info.Menu.Entries[0].Style.Hint);
  EXPECT_EQ("Starts it", Info.Menu.Entries[1].Style.Hint);
  EXPECT_EQ("Go", Info.Menu.Entries[1].Caption);
  EXPECT_EQ("\\go.exe", Info.Menu.Entries[1].Target);
}

TEST_F(ButtonStyleLoadTest, TextsAreDecodedInTheDescriptionsCodePage) {
  // "Установка" in Windows-1251.
  ASSERT_EQ(ecOk, LoadText(Menu("CodePage=1251\r\n" + std::string(TwoEntries)) +
                           "[Style]\r\nHint1=\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0\r\n"));
  // The nine Windows-1251 bytes must come back as eighteen bytes of UTF-8.
  EXPECT_EQ("\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0",
            Info.Menu.Entries[0].Style.Hint);
}

TDescriptionText Document(const std::string& Text) {
  TDescriptionText Result;
  Result.Read(Text);
  return Result;
}

// Holds a comment, a key of the author's, a style key with no entry and a same-named key in
// another section, all of which every edit must leave in place.
const std::string Base =
    "[MainForm]\r\n"
    "ButtonCount=2\r\n"
    "Button1=2,10,10,100,30,Install,\\setup.exe\r\n"
    "Button2=3,50,10,100,30,Read me,\\readme.txt\r\n"
    "\r\n"
    "[Style]\r\n"
    "; the installer's look\r\n"
    "Hint1=Installs it\r\n"
    "Picture1=\\b\\install.png\r\n"
    "Mine=kept\r\n"
    "Hint9=no entry of its own, kept\r\n"
    "\r\n"
    "[Notes]\r\n"
    "Hint1=not a style\r\n";

struct TStyleEditCase {
  const char* Name;
  std::function<void(TDescriptionMenu&)> Edit;
  std::string Expected;
};

// Each case edits the menu read from Base, and Expected is the whole text after SetMenu.
const TStyleEditCase EditCases[] = {
    {"HintChanged", [](TDescriptionMenu& M) { M.Entries[0].Style.Hint = " Runs setup "; },
     "[MainForm]\r\nButtonCount=2\r\nButton1=2,10,10,100,30,Install,\\setup.exe\r\n"
     "Button2=3,50,10,100,30,Read me,\\readme.txt\r\n\r\n[Style]\r\n; the installer's look\r\n"
     "Hint1=\" Runs setup \"\r\nPicture1=\\b\\install.png\r\nMine=kept\r\n"
     "Hint9=no entry of its own, kept\r\n\r\n[Notes]\r\nHint1=not a style\r\n"},
    {"KeysAddedAndRemoved",
     [](TDescriptionMenu& M) {
       // Emptying a field removes its line, while new keys for entry 2 go at the end of [Style],
       // before the blank line that ends it.
       M.Entries[0].Style.Picture = "";
       M.Entries[1].Style.TextColor = 0x102030;
       M.Entries[1].Style.FontSize = 18;
     },
     "[MainForm]\r\nButtonCount=2\r\nButton1=2,10,10,100,30,Install,\\setup.exe\r\n"
     "Button2=3,50,10,100,30,Read me,\\readme.txt\r\n\r\n[Style]\r\n; the installer's look\r\n"
     "Hint1=Installs it\r\nMine=kept\r\nHint9=no entry of its own, kept\r\n"
     "TextColor2=#102030\r\nFontSize2=18\r\n\r\n[Notes]\r\nHint1=not a style\r\n"},
    {"StyleFollowsItsEntry", [](TDescriptionMenu& M) { M.Entries.erase(M.Entries.begin()); },
     "[MainForm]\r\nButtonCount=1\r\nButton1=3,50,10,100,30,Read me,\\readme.txt\r\n"
     "\r\n[Style]\r\n; the installer's look\r\nMine=kept\r\n"
     "Hint9=no entry of its own, kept\r\n\r\n[Notes]\r\nHint1=not a style\r\n"},
};

TEST(ButtonStyleTextTest, EditsChangeOnlyTheStyleLinesTheyMust) {
  for (const TStyleEditCase& Case : EditCases) {
    SCOPED_TRACE(Case.Name);
    TDescriptionText Text = Document(Base);
    TDescriptionMenu Menu;
    ASSERT_EQ(Text.GetMenu(Menu), ecOk);
    // Confirms that the style was read before the edit, so an unchanged hint would also be caught.
    EXPECT_EQ("Installs it", Menu.Entries[0].Style.Hint);
    Case.Edit(Menu);
    std::string Problem;
    ASSERT_TRUE(Text.SetMenu(Menu, Problem)) << Problem;
    // The whole text is compared, so any reordering or reformatting of the untouched lines fails.
    EXPECT_EQ(Text.Bytes(), Case.Expected);
  }
}

// A section that held only this menu's keys goes with its last key; one that holds
// anything of the author's stays.
TEST(ButtonStyleTextTest, ASectionLeftEmptyGoes) {
  // AtTheEnd and BeforeAnother also expect the blank line before [Style] to go; WithAComment keeps
  // the header for the author's comment.
  const struct {
    const char* Name;
    std::string Before, After;
  } Cases[] = {
      {"AtTheEnd",
       "[MainForm]\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n\r\n[Style]\r\nHint1=Closes\r\n",
       "[MainForm]\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n"},
      {"BeforeAnother",
       "[MainForm]\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n\r\n[Style]\r\nHint1=Closes\r\n"
       "\r\n[Notes]\r\nA=b\r\n",
       "[MainForm]\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n\r\n[Notes]\r\nA=b\r\n"},
      {"WithAComment",
       "[MainForm]\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n\r\n[Style]\r\n; "
       "mine\r\nHint1=C\r\n",
       "[MainForm]\r\nButtonCount=1\r\nButton1=0,1,2,3,4,Exit\r\n\r\n[Style]\r\n; mine\r\n"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TDescriptionText Text = Document(Case.Before);
    TDescriptionMenu Menu;
    ASSERT_EQ(Text.GetMenu(Menu), ecOk);
    Menu.Entries[0].Style.Hint = "";
    std::string Problem;
    ASSERT_TRUE(Text.SetMenu(Menu, Problem)) << Problem;
    EXPECT_EQ(Text.Bytes(), Case.After);
  }
}

TEST(ButtonStyleTextTest, ASectionIsMadeWhereNoneIsAndLineBreaksAreRefused) {
  // The line feeds and the missing final break show that new lines follow the text's own line
  // break, with a blank line before the new section.
  TDescriptionText Text = Document("[MainForm]\nButtonCount=1\nButton1=0,1,2,3,4,Exit");
  TDescriptionMenu Menu;
  ASSERT_EQ(Text.GetMenu(Menu), ecOk);
  Menu.Entries[0].Style.Hint = "Closes the menu";
  std::string Problem;
  ASSERT_TRUE(Text.SetMenu(Menu, Problem)) << Problem;
  EXPECT_EQ(
      Text.Bytes(),
      "[MainForm]\nButtonCount=1\nButton1=0,1,2,3,4,Exit\n\n[Style]\nHint1=Closes the menu\n");

  // Kept so that the refused edit can be shown to change nothing.
  const std::string Before = Text.Bytes();
  // An embedded line feed cannot be written as one key, so SetMenu must fail and say why.
  Menu.Entries[0].Style.Hint = "two\nlines";
  EXPECT_FALSE(Text.SetMenu(Menu, Problem));
  EXPECT_FALSE(Problem.empty());
  EXPECT_EQ(Text.Bytes(), Before);
}

// Each state's picture falls back to the hover picture, then the picture; without a
// picture the button is a plain one whatever the others say.
TEST(ButtonStyleStateTest, EachStateShowsItsPictureOrTheOneBefore) {
  struct TCase {
    const char *Hover, *Pressed;
    const char *Normal, *UnderPointer, *HeldDown;
  } const Cases[] = {
      {"", "", "n", "n", "n"},
      {"h", "", "n", "h", "h"},
      {"", "p", "n", "n", "p"},
      {"h", "p", "n", "h", "p"},
  };
  for (const TCase& Case : Cases) {
    // As the cases use it, the initializer's order is hint, picture, hover picture and pressed
    // picture.
    const TButtonStyle Style{"", "n", Case.Hover, Case.Pressed};
    EXPECT_EQ(PictureIn(Style, psNormal), Case.Normal);
    EXPECT_EQ(PictureIn(Style, psHover), Case.UnderPointer) << Case.Hover << Case.Pressed;
    EXPECT_EQ(PictureIn(Style, psPressed), Case.HeldDown) << Case.Hover << Case.Pressed;
  }
  // Hover and pressed pictures are ignored when there is no picture, so the pressed state shows
  // nothing.
  EXPECT_EQ(PictureIn({"", "", "h", "p"}, psPressed), "");
}

}  // namespace

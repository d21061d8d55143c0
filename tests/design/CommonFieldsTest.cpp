// The panel's fields for one entry or several: what is shared, what is mixed, what can
// be set for all at once; that setting it is one step of the history; and which look
// values the fields refuse.
#include <gtest/gtest.h>

#include "DesignFixture.h"
#include "UCommonFields.h"
#include "UStyleFields.h"

namespace {

TSelection Selecting(std::initializer_list<std::size_t> Indices) {
  TSelection Selection;
  for (std::size_t Index : Indices) Selection.Add(Index);
  return Selection;
}

class TCommonFieldsTest : public TDesignFixture {
 protected:
  TCommonFields Of(std::initializer_list<std::size_t> Indices) {
    return CommonFields(Model.Document(), Selecting(Indices));
  }
};

// A and B share their left edge, width and height, not their top or caption.
TEST_F(TCommonFieldsTest, TwoButtonsShareWhatTheyHaveInCommon) {
  const TCommonFields Fields = Of({0, 1});
  EXPECT_EQ(Fields.Kind.Value, btRunProgram);
  EXPECT_TRUE(Fields.Kind.Editable);
  EXPECT_EQ(Fields.Left.Value, 21);
  EXPECT_TRUE(Fields.Left.Editable) << "the lefts are equal";
  EXPECT_FALSE(Fields.Top.Value.has_value()) << "mixed";
  EXPECT_FALSE(Fields.Top.Editable) << "setting one top would pile them up";
  EXPECT_EQ(Fields.Width.Value, 100);
  EXPECT_TRUE(Fields.Height.Editable);
  EXPECT_FALSE(Fields.Caption.Value.has_value());
  EXPECT_TRUE(Fields.Caption.Editable);
  EXPECT_EQ(Fields.Target.Value, "\\setup.exe");
  EXPECT_FALSE(Fields.Target.Editable) << "a target is one entry's";
  EXPECT_FALSE(Fields.ClickArea.Editable);
}

// With a click area among them, the caption is no text to set; its size is mixed
// but still editable for all.
TEST_F(TCommonFieldsTest, AClickAreaAmongThemTakesTheCaption) {
  const TCommonFields Fields = Of({2, 3});
  EXPECT_FALSE(Fields.Caption.Editable);
  EXPECT_FALSE(Fields.Width.Value.has_value());
  EXPECT_TRUE(Fields.Width.Editable);
  EXPECT_EQ(Fields.Left.Value, 301);
  EXPECT_FALSE(Fields.ClickArea.Value.has_value());
}

// One entry: every field is its own, the targets as its kind has them.
TEST_F(TCommonFieldsTest, OneEntryHasAllItsFields) {
  struct TCase {
    int32_t Kind;
    bool Target, TargetNT;
  } const Cases[] = {{btExit, false, false},
                     {btRunByPlatform, true, true},
                     {btRunProgram, true, false},
                     {btOpenDocument, true, false}};
  for (const TCase& Case : Cases) {
    Model.Select(0, false);
    Model.SetNumber(epButtonType, Case.Kind);
    const TCommonFields Fields = Of({0});
    EXPECT_EQ(Fields.Kind.Value, Case.Kind);
    EXPECT_TRUE(Fields.Top.Editable);
    EXPECT_EQ(Fields.Caption.Value, "A");
    EXPECT_EQ(Fields.Target.Editable, Case.Target) << Case.Kind;
    EXPECT_EQ(Fields.TargetNT.Editable, Case.TargetNT) << Case.Kind;
    EXPECT_TRUE(Fields.ClickArea.Editable);
  }
}

// The look's values are shared or mixed as any field; a click area among the selected
// takes the pictures, colour and size, which it never draws, but keeps the hint.
TEST_F(TCommonFieldsTest, LookIsSharedAndAClickAreaHasOnlyAHint) {
  Model.Select(0, false);
  Model.Select(1, true);
  Model.Select(3, true);
  Model.SetStyle(skHint, "Same");
  Model.Select(0, false);
  Model.SetStyle(skPicture, "\\a.png");
  const TCommonFields Buttons = Of({0, 1});
  EXPECT_EQ(Buttons.Style[skHint].Value, "Same");
  EXPECT_FALSE(Buttons.Style[skPicture].Value.has_value()) << "mixed";
  EXPECT_TRUE(Buttons.Style[skPicture].Editable);
  EXPECT_EQ(Buttons.Style[skFontSize].Value, "");
  const TCommonFields WithArea = Of({1, 3});
  EXPECT_EQ(WithArea.Style[skHint].Value, "Same");
  EXPECT_TRUE(WithArea.Style[skHint].Editable);
  for (TStyleKey Kind : {skPicture, skHoverPicture, skPressedPicture, skTextColor, skFontSize})
    EXPECT_FALSE(WithArea.Style[Kind].Editable) << StyleKeyPrefix(Kind);
  EXPECT_FALSE(Of({}).Style[skHint].Editable);
}

TEST_F(TCommonFieldsTest, NoneSelectedEditsNothing) {
  const TCommonFields Fields = Of({});
  EXPECT_FALSE(Fields.Kind.Editable);
  EXPECT_FALSE(Fields.Width.Editable);
  EXPECT_FALSE(Fields.Caption.Editable);
}

// A field set for three entries is one undo step that gives all three back.
TEST_F(TCommonFieldsTest, SettingAFieldOfSeveralIsOneStep) {
  for (std::size_t Index : {0u, 1u, 2u}) Model.Select(Index, true);
  ASSERT_TRUE(Model.SetNumber(epWidth, 140));
  ASSERT_TRUE(Model.SetText(epCaption, "Same"));
  EXPECT_EQ(Of({0, 1, 2}).Width.Value, 140);
  EXPECT_EQ(CaptionsOf(Model.Document()),
            (std::vector<std::string>{"Same", "Same", "Same", "@@@"}));
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(CaptionsOf(Model.Document()), (std::vector<std::string>{"A", "B", "C", "@@@"}));
  EXPECT_EQ(Of({0, 1, 2}).Width.Value, 140);
  ASSERT_TRUE(Model.Undo());
  EXPECT_EQ(Of({0, 1, 2}).Width.Value, 100);
  EXPECT_FALSE(Model.CanUndo());
}

}  // namespace

// The panel refuses exactly the look values the launcher would leave at their default,
// and says why; an empty field clears a key and is always taken.
TEST(StyleFieldsTest, APanelValueIsRefusedWhereTheLauncherWouldIgnoreIt) {
  const struct {
    TStyleKey Kind;
    const char* Value;
    const char* Problem;  // a part of the message, "" where the value is taken
  } Cases[] = {
      {skTextColor, "#1f3A93", ""},
      {skTextColor, "", ""},
      {skTextColor, "#12345", "not a colour"},
      {skTextColor, "red", "not a colour"},
      {skFontSize, "6", ""},
      {skFontSize, "72", ""},
      {skFontSize, "73", "not a font size from 6 to 72"},
      {skFontSize, "12px", "not a font size"},
      {skHint, "Anything, #12345 or 999", ""},
      {skPicture, "\\buttons\\install.png", ""},
  };
  for (const auto& Case : Cases) {
    const std::string Problem = StyleValueProblem(Case.Kind, Case.Value);
    if (*Case.Problem)
      EXPECT_NE(Problem.find(Case.Problem), std::string::npos) << Case.Value << ": " << Problem;
    else
      EXPECT_EQ(Problem, "") << Case.Value;
  }
}

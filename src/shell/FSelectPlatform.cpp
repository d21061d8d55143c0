#include "FSelectPlatform.h"

#include <algorithm>

#include "Platform.h"

namespace {

constexpr int ChoiceLeft = 48;
constexpr int ChoiceHeight = 17;
constexpr int EndButtonTop = 152;
constexpr int EndButtonWidth = 89;
constexpr int EndButtonHeight = 25;
constexpr int PromptWidth = 267;

}  // namespace

// The window has an ordinary frame, and the dialog's size has always been its outer
// size: the frame takes its room from the client area.
TFormLayout TFormSelectPlatform::Layout(const TLauncherTexts& Texts) {
  TFormLayout Layout;
  Layout.Caption = Texts.SelectPlatformCaption;
  Layout.Left = 208;
  Layout.Top = 172;
  Layout.Width = 345;
  Layout.Height = 239;
  Layout.BorderStyle = bsSizeable;
  Layout.FontName = "MS Sans Serif";
  Layout.FontHeight = 17;
  return Layout;
}

// Controls are created in tab order, which is the order they take the focus in.
TFormSelectPlatform::TFormSelectPlatform(const TLauncherTexts& Texts) : TCenterForm(Layout(Texts)) {
  LabelPrompt = Form->CreateLabel();
  LabelPrompt->SetName("LabelPrompt");
  LabelPrompt->SetCaption(Texts.SelectPlatformPrompt);
  LabelPrompt->SetBounds(
      24, 16, WidthFor(PromptWidth, Texts.SelectPlatformPrompt, EnglishTexts.SelectPlatformPrompt),
      20);

  RadioButtonWin95 = CreateChoice("RadioButtonWin95", Texts.SelectPlatformWin95, 56, 225,
                                  &TFormSelectPlatform::RadioButtonWin95Click);
  RadioButtonWin95->SetChecked(true);
  RadioButtonWindowsNT = CreateChoice("RadioButtonWindowsNT", Texts.SelectPlatformWindowsNT, 96,
                                      233, &TFormSelectPlatform::RadioButtonWindowsNTClick);

  BitBtnOK = CreateEndButton("BitBtnOK", Texts.SelectPlatformInstall,
                             EnglishTexts.SelectPlatformInstall, 48, mrOk);
  BitBtnOK->SetDefault(true);
  BitBtnCancel = CreateEndButton("BitBtnCancel", Texts.SelectPlatformCancel,
                                 EnglishTexts.SelectPlatformCancel, 184, mrCancel);
  BitBtnCancel->SetCancel(true);
}

void TFormSelectPlatform::RadioButtonWin95Click(TControl& /*Sender*/) {
  SelectedPlatform = PlatformIdWin32Windows;
}

void TFormSelectPlatform::RadioButtonWindowsNTClick(TControl& /*Sender*/) {
  SelectedPlatform = PlatformIdWin32NT;
}

std::unique_ptr<TRadioButton> TFormSelectPlatform::CreateChoice(
    const char* Name, const char* Caption, int Top, int Width,
    void (TFormSelectPlatform::*OnClick)(TControl&)) {
  auto Choice = Form->CreateRadioButton();
  Choice->SetName(Name);
  Choice->SetCaption(Caption);
  Choice->SetBounds(ChoiceLeft, Top, Width, ChoiceHeight);
  Choice->SetOnClick([this, OnClick](TControl& Sender) { (this->*OnClick)(Sender); });
  return Choice;
}

// The stored layout fits the English texts: a longer translation gets the room it
// needs beyond them, so that no language's text is cut.
int TFormSelectPlatform::WidthFor(int StoredWidth, const char* Text, const char* English) {
  return StoredWidth + std::max(0, Form->TextWidth(Text) - Form->TextWidth(English));
}

// A button that ends the modal dialog with Result, widened about its centre for a
// caption longer than English.
std::unique_ptr<TButton> TFormSelectPlatform::CreateEndButton(const char* Name, const char* Caption,
                                                              const char* English, int Left,
                                                              TModalResult Result) {
  auto Button = Form->CreateButton();
  Button->SetName(Name);
  Button->SetCaption(Caption);
  const int Width = WidthFor(EndButtonWidth, Caption, English);
  Button->SetBounds(Left - (Width - EndButtonWidth) / 2, EndButtonTop, Width, EndButtonHeight);
  Button->SetOnClick([this, Result](TControl&) { Form->SetModalResult(Result); });
  return Button;
}

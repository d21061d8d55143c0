// The dialog that asks whether the system belongs to the Windows 95/98 family or to
// the NT family, for when the system cannot tell.
#pragma once

#include <cstdint>
#include <memory>

#include "UCenterForm.h"
#include "UResourceStrings.h"

class TFormSelectPlatform : public TCenterForm {
 public:
  // The plain construction: the dialog opens at its stored position, not centred, and
  // speaks the language of Texts.
  explicit TFormSelectPlatform(const TLauncherTexts& Texts = EnglishTexts);

  // The stored layout of the dialog's window, with the caption of Texts.
  static TFormLayout Layout(const TLauncherTexts& Texts = EnglishTexts);

  // 0 until the user chooses, then the platform identifier of the family chosen.
  // The radio button checked at the start leaves it 0, which leads to Windows 95/98.
  int32_t SelectedPlatform = 0;

  std::unique_ptr<TLabel> LabelPrompt;
  std::unique_ptr<TRadioButton> RadioButtonWin95;
  std::unique_ptr<TRadioButton> RadioButtonWindowsNT;
  std::unique_ptr<TButton> BitBtnOK;
  std::unique_ptr<TButton> BitBtnCancel;

  void RadioButtonWin95Click(TControl& Sender);
  void RadioButtonWindowsNTClick(TControl& Sender);

 private:
  std::unique_ptr<TRadioButton> CreateChoice(const char* Name, const char* Caption, int Top,
                                             int Width,
                                             void (TFormSelectPlatform::*OnClick)(TControl&));
  std::unique_ptr<TButton> CreateEndButton(const char* Name, const char* Caption,
                                           const char* English, int Left, TModalResult Result);
  int WidthFor(int StoredWidth, const char* Text, const char* English);
};

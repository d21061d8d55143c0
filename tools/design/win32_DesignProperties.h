// The designer's properties panel on Windows: the menu's caption and picture, and the
// fields of the selected controls: of one, all its fields; of several, those they can
// share (UCommonFields), each set for all of them as one step, an empty field with a
// "mixed" hint where their values differ. Beneath them, the entries' look: hint,
// pictures, text colour and font size. A value is applied when Enter is pressed or the
// field is left; a bad one gets a message and the field shows the last good value.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "UCommonFields.h"
#include "UDesignSession.h"
#include "win32_Windows.h"

class TWin32DesignProperties {
 public:
  // A child window of Parent.
  TWin32DesignProperties(HWND Parent, TDesignSession& Session);
  TWin32DesignProperties(const TWin32DesignProperties&) = delete;
  TWin32DesignProperties& operator=(const TWin32DesignProperties&) = delete;

  HWND Handle() const { return Window; }
  // Places the fields at Scale, in Font.
  void Layout(double Scale, HFONT Font);
  // Shows the model's selection (or the menu, with none selected) in the fields.
  void Refresh();
  // Applies the field that has the focus where it was edited: on Enter, and before a
  // command of the menu bar acts on the menu.
  void ApplyFocused();
  // Told after an edit was made through the panel.
  std::function<void()> OnEdited;

 private:
  // A control with its label, placed in units of a 96-dpi display.
  struct TField {
    HWND Label = nullptr;
    HWND Control = nullptr;
    RECT Units = {};         // left, top, width, height of the control
    int SideLabelWidth = 0;  // of a label beside another field, to the control's left
    bool Mixed = false;      // showing the "mixed" hint
  };
  enum TFieldId {
    fiMenuCaption,
    fiPicture,
    fiChoosePicture,
    fiKind,
    fiCaption,
    fiClickArea,
    fiLeft,
    fiTop,
    fiWidth,
    fiHeight,
    fiTarget,
    fiChooseTarget,
    fiTargetNT,
    fiChooseTargetNT,
    fiOrder,
    fiHint,
    fiButtonPicture,
    fiChooseButtonPicture,
    fiHoverPicture,
    fiChooseHoverPicture,
    fiPressedPicture,
    fiChoosePressedPicture,
    fiTextColor,
    fiFontSize,
    fiCount
  };
  // The look's fields by TStyleKey, and the pictures' choosers (fiCount for the others).
  static constexpr TFieldId LookFields[skCount] = {
      fiHint, fiButtonPicture, fiHoverPicture, fiPressedPicture, fiTextColor, fiFontSize};
  static constexpr TFieldId LookChoosers[skCount] = {
      fiCount, fiChooseButtonPicture, fiChooseHoverPicture, fiChoosePressedPicture, fiCount,
      fiCount};

  HWND Window = nullptr;
  HWND Tips = nullptr;
  TDesignSession& Session;
  TField Fields[fiCount];
  std::string ClickAreaCaptionBefore = "Button";
  TCommonFields Shown;  // what the fields show, as last refreshed
  bool Refreshing = false;
  int32_t NamedKind = -2;  // the kind the targets are named for

  static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  void Build();
  void Add(TFieldId Id, const wchar_t* Class, DWORD Style, const char* Label, RECT Units,
           const char* Tip, int SideLabelWidth = 0);
  void SetTip(TFieldId Id, const std::string& Tip);
  HWND Control(TFieldId Id) const { return Fields[Id].Control; }
  std::string Text(TFieldId Id) const;
  void SetText(TFieldId Id, const std::string& Text);
  void Enable(TFieldId Id, bool Editable);
  void ShowField(TFieldId Id, const TCommonField<std::string>& Common);
  void ShowField(TFieldId Id, const TCommonField<int32_t>& Common);
  void ShowTargetNames();
  void Command(TFieldId Id, WORD Notification);
  void Apply(TFieldId Id);
  void Edited(bool Changed);
  void Edited(const TEditOutcome& Outcome);
  void ApplyMenuCaption();
  void ApplyPicture(const std::string& Path);
  void ApplyKind();
  void ApplyClickArea();
  void ApplyText(TFieldId Id, TEntryProperty Property);
  void ApplyNumber(TFieldId Id, TEntryProperty Property);
  void ApplyOrder();
  void ApplyLook(TStyleKey Kind);
  void Choose(TFieldId Id);
  void ChooseButtonPicture(TStyleKey Kind);
  std::string ChoosePictureOrFile(bool IsPicture);
};

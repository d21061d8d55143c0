// The windows and controls that the launcher's forms are made of, as the forms see them.
// The forms decide what to build; a widget backend (fltk_*.cpp on Linux, win32_*.cpp on
// Windows) decides how it is drawn. What the controls and windows do alike on every
// system lives here and in Widgets.cpp. Nothing in this header names a toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Picture.h"

// Mouse cursors, numbered as on Windows.
enum TCursor : int32_t { crDefault = 0, crHandPoint = -21 };

// Fixed dialog frame, or an ordinary frame the user may resize.
enum TBorderStyle : int32_t { bsDialog, bsSizeable };

// A form's stored layout: what its window is built from. Its size is stored either as
// the client area or as the outer size, frame included; the other pair stays 0.
struct TFormLayout {
  std::string Caption;
  int Left = 0;  // where the window opens unless it is moved
  int Top = 0;
  int ClientWidth = 0;  // the frame goes around the client area
  int ClientHeight = 0;
  int Width = 0;  // or the frame is taken from the outer size
  int Height = 0;
  TBorderStyle BorderStyle = bsDialog;
  std::string FontName;  // asked for by name; the system substitutes a face it has
  int FontHeight = 0;    // in description units, as every length of the layout
  // Pixels to a description unit, as given whatever the screen; 0: the display's scale
  // (DisplayScale.h), or less where the window would not fit the screen at it.
  double Scale = 0;

  bool GivesOuterSize() const { return Width > 0 || Height > 0; }
};

class TControl;
using TNotifyEvent = std::function<void(TControl& Sender)>;

// A control on a window. Destroying it removes it from its window.
class TControl {
 public:
  virtual ~TControl() = default;

  const std::string& Name() const { return ControlName; }
  void SetName(const std::string& Name) {
    const auto OldName = ControlName;
    ControlName = Name;
    NameChanged(OldName);
  }

  virtual void SetBounds(int Left, int Top, int Width, int Height) = 0;
  // Shown while the pointer rests on the control, for as long as it rests there.
  virtual void SetHint(const std::string& Hint) = 0;
  virtual void SetCursor(TCursor Cursor) = 0;
  virtual void SetOnClick(TNotifyEvent OnClick) = 0;

 protected:
  // Told after the name changed from OldName.
  virtual void NameChanged(const std::string& /*OldName*/) {}

 private:
  std::string ControlName;
};

// The pictures a push button is drawn as, each stretched over its whole area: Normal,
// and where they have pixels, Hover under the pointer and Pressed while held down.
struct TButtonPictures {
  TBitmap Normal;
  TBitmap Hover;
  TBitmap Pressed;
};

// A push button in the window's font. Push buttons take the keyboard focus in the
// order they were created.
class TButton : public TControl {
 public:
  void SetCaption(const std::string& Caption);
  // Draws the button as Pictures instead of a system button, without its caption; the
  // keyboard focus shows as a dotted line inside its edge. A backend that draws no
  // pictures keeps the system button.
  virtual void SetPictures(TButtonPictures /*Pictures*/) {}
  // What screen readers call the button where that is not its caption (the author's
  // hint); empty: its caption. A backend without screen-reader names ignores it.
  virtual void SetAccessibleName(const std::string& /*Name*/) {}
  // The caption in Color (0xRRGGBB; NoTextColor: the look's own) at FontHeight
  // (description units; 0: the window's font).
  virtual void SetTextStyle(int32_t /*Color*/, int /*FontHeight*/) {}
  // Enter (default) or Escape (cancel) presses it from anywhere in its window.
  virtual void SetDefault(bool Default) = 0;
  virtual void SetCancel(bool Cancel) = 0;

 protected:
  // The backend's part of SetCaption: Caption drawn on the button.
  virtual void ShowCaption(const std::string& Caption) = 0;
  // A button whose caption is its old name takes the new one, so that a button named
  // before it was given a caption shows its name.
  void NameChanged(const std::string& OldName) override;

 private:
  std::string Caption;
};

// A picture control. It lies beneath every push button and never takes the focus;
// without a picture it draws nothing, so that what lies beneath shows through.
class TImage : public TControl {
 public:
  // The picture is stretched over the control's whole area. Given by value, so that
  // a picture made for the control moves in without a copy.
  virtual void SetPicture(TBitmap Picture) = 0;
};

// A line of text in the window's font.
class TLabel : public TControl {
 public:
  virtual void SetCaption(const std::string& Caption) = 0;
};

// A radio button; those of one window form one group.
class TRadioButton : public TControl {
 public:
  virtual void SetCaption(const std::string& Caption) = 0;
  virtual void SetChecked(bool Checked) = 0;
  virtual bool Checked() const = 0;
};

// How a modal window ended.
enum TModalResult : int32_t { mrNone = 0, mrOk = 1, mrCancel = 2 };

// A top-level window. The controls it creates are placed on it in creation order and
// belong to the caller. Controls' places and sizes are in description units (see
// DisplayScale.h); the window's own place and size are in pixels of the screen.
class TWindow {
 public:
  virtual ~TWindow() = default;

  virtual void SetCaption(const std::string& Caption) = 0;
  virtual std::string Caption() const = 0;

  // Position and outer size on the screen, frame included where the system draws one.
  virtual void SetTop(int Top) = 0;
  virtual void SetLeft(int Left) = 0;
  virtual int Top() const = 0;
  virtual int Left() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Pixels to a description unit: the display's scale, or less where the window would
  // not fit the screen at it.
  virtual double Scale() const = 0;
  // The width of one line of Text in the window's font, in description units, so that
  // a form can make room for a caption of any language.
  virtual int TextWidth(const std::string& Text) const = 0;

  virtual std::unique_ptr<TButton> CreateButton() = 0;
  virtual std::unique_ptr<TImage> CreateImage() = 0;
  virtual std::unique_ptr<TLabel> CreateLabel() = 0;
  virtual std::unique_ptr<TRadioButton> CreateRadioButton() = 0;

  // Shows the window and waits until SetModalResult or the close box ends it.
  // The close box ends it with mrCancel.
  TModalResult ShowModal();
  void SetModalResult(TModalResult Result) { ModalResult = Result; }

  virtual void Show() = 0;
  virtual void Close() = 0;
  // Up from Show until Close, minimized or not.
  virtual bool Visible() const = 0;

 protected:
  // What the close box does: it cancels a modal window and closes any other.
  void CloseBoxClicked();

  // The backend's part of ShowModal: the window shown above the program's other
  // windows, which take no input until EndModal hides it again.
  virtual void BeginModal() = 0;
  virtual void EndModal() = 0;

 private:
  bool Modal = false;
  TModalResult ModalResult = mrNone;
};

// The keyboard focus, as both systems move it: Tab and Shift+Tab walk the controls in
// the order they were created (push buttons, radio buttons and click areas alike),
// wrapping round; of a group of radio buttons only the checked one is a stop, and the
// arrow keys move within the group. Returns the index, among Count controls in
// creation order, of the one after Current (before it when not Forward) that Takes
// says can take the focus now; Current -1 starts from outside. -1 when none can.
int NextInFocusOrder(int Count, int Current, bool Forward, const std::function<bool(int)>& Takes);

// A new window built from Layout, not yet shown.
std::unique_ptr<TWindow> CreateFormWindow(const TFormLayout& Layout);

// The size of the primary screen in pixels.
void GetScreenSize(int& Width, int& Height);

// Waits for the next event and handles it. False when the program is told to quit,
// so that every loop up to the outermost one ends.
bool HandleNextEvent();

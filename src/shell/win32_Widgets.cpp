#include "win32_Widgets.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DisplayScale.h"
#include "StretchedPicture.h"
#include "UButtonStyle.h"
#include "UUtf8Text.h"
#include "win32_AccessibleName.h"
#include "win32_ColouredButton.h"
#include "win32_DisplayScale.h"
#include "win32_Hints.h"
#include "win32_PictureButton.h"
#include "win32_WideText.h"

namespace {

// The classes are registered and their windows made with the wide functions, so that
// every text is Unicode, whatever the system's ANSI code page.
const wchar_t* const FormClassName = L"LauncherForm";
const wchar_t* const PictureClassName = L"LauncherPicture";
// Control identifiers start clear of IDOK and IDCANCEL, which the dialog keyboard
// interface sends for Enter and Escape when no control answers to them.
constexpr int FirstControlId = 100;
// Asks a form to show which push button Enter presses, once the focus has settled.
constexpr UINT WM_SHOWDEFAULTBUTTON = WM_APP + 1;

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

bool HasClass(HWND Window, const wchar_t* ClassName) {
  wchar_t Name[64] = {};
  return GetClassNameW(Window, Name, 64) > 0 && lstrcmpiW(Name, ClassName) == 0;
}

// A system colour as the pictures write colours: 0xRRGGBB.
uint32_t RgbOf(COLORREF Colour) {
  return static_cast<uint32_t>(GetRValue(Colour)) << 16 | GetGValue(Colour) << 8 |
         GetBValue(Colour);
}

void DrawPixels(HDC Device, const std::vector<uint8_t>& Pixels, int Width, int Height) {
  BITMAPINFO Info = {};
  Info.bmiHeader.biSize = sizeof Info.bmiHeader;
  Info.bmiHeader.biWidth = Width;
  Info.bmiHeader.biHeight = -Height;  // top-down rows
  Info.bmiHeader.biPlanes = 1;
  Info.bmiHeader.biBitCount = 32;
  Info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(Device, 0, 0, Width, Height, 0, 0, 0, Height, Pixels.data(), &Info,
                    DIB_RGB_COLORS);
}

// What every control of this backend does the same way, found from its window.
class TWin32ControlBase {
 public:
  virtual ~TWin32ControlBase() = default;
  virtual void Click() = 0;
  // Draws an owner-drawn control as WM_DRAWITEM asks; false when it is not one.
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*Item*/) { return false; }

  // Where the control goes in description units, placed again when the scale changes.
  void Place(double Scale) {
    const auto Pixels = ScaledRect(Scale, Units.left, Units.top, Units.right, Units.bottom);
    MoveWindow(Handle, Pixels.Left, Pixels.Top, Pixels.Width, Pixels.Height, TRUE);
  }

  HWND Handle = nullptr;
  TCursor Cursor = crDefault;
  RECT Units = {};     // left, top, width, height
  int FontHeight = 0;  // in description units; 0: the form's
};

TWin32ControlBase* ControlOf(HWND Window) {
  if (!Window || !IsWindow(Window) || !HasClass(GetParent(Window), FormClassName)) return nullptr;
  return reinterpret_cast<TWin32ControlBase*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

std::string WindowText(HWND Window) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
  Text.resize(
      static_cast<std::size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
  return WideToUtf8(Text);
}

void SetText(HWND Window, const std::string& Text) {
  SetWindowTextW(Window, Utf8ToWide(Text).c_str());
}

LONG_PTR ButtonKind(HWND Window) {
  return HasClass(Window, L"BUTTON") ? GetWindowLongPtrW(Window, GWL_STYLE) & BS_TYPEMASK : -1;
}

bool IsRadioButton(HWND Window) {
  return Window && ButtonKind(Window) == BS_AUTORADIOBUTTON;
}

std::vector<HWND> ChildrenOf(HWND Parent) {
  std::vector<HWND> Children;
  for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
    Children.push_back(Child);
  return Children;
}

bool IsSystemPushButton(HWND Window) {
  const auto Kind = Window ? ButtonKind(Window) : -1;
  return Kind == BS_PUSHBUTTON || Kind == BS_DEFPUSHBUTTON;
}

// Picture buttons are owner-drawn push buttons.
bool IsPushButton(HWND Window) {
  return IsSystemPushButton(Window) || (Window && ButtonKind(Window) == BS_OWNERDRAW);
}

// Fixed dialog frame, or an ordinary frame the user may resize.
DWORD FormStyle(TBorderStyle Border) {
  const DWORD Common = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  return Border == bsDialog ? Common | WS_POPUP : Common | WS_OVERLAPPEDWINDOW;
}

DWORD FormExStyle(TBorderStyle Border) {
  return Border == bsDialog ? WS_EX_DLGMODALFRAME : 0;
}

// The layout's outer size at Scale, or its client area at Scale with Frame around it.
SIZE OuterSize(const TFormLayout& Layout, double Scale, SIZE Frame) {
  if (Layout.GivesOuterSize())
    return {ScaledLength(Scale, Layout.Width), ScaledLength(Scale, Layout.Height)};
  return {ScaledLength(Scale, Layout.ClientWidth) + Frame.cx,
          ScaledLength(Scale, Layout.ClientHeight) + Frame.cy};
}

// The character set to ask a font of for Text. Kana, hangul or Han characters ask for
// their East Asian set, so that the font mapper takes a face that has them: font
// linking need not reach one from the form's face (under Wine it does not). Other text
// asks for the default set, whose faces (and font linking) cover Latin, Greek and
// Cyrillic alike.
BYTE CharsetOfText(const std::string& Text) {
  bool Han = false;
  char32_t Code;
  for (std::size_t Index = 0; Index < Text.size();) {
    const std::size_t Length = DecodeUtf8Sequence(Text, Index, Code);
    Index += Length ? Length : 1;
    if ((Code >= 0x3040 && Code <= 0x30FF) || (Code >= 0xFF66 && Code <= 0xFF9F))
      return SHIFTJIS_CHARSET;
    if ((Code >= 0xAC00 && Code <= 0xD7AF) || (Code >= 0x1100 && Code <= 0x11FF) ||
        (Code >= 0x3130 && Code <= 0x318F))
      return HANGEUL_CHARSET;
    Han = Han || (Code >= 0x3400 && Code <= 0x9FFF);
  }
  return Han ? GB2312_CHARSET : DEFAULT_CHARSET;
}

HFONT CreateFormFont(const TFormLayout& Layout, double Scale, BYTE Charset, int Height) {
  if (Layout.FontName.empty()) return nullptr;
  // A negative height asks for the character height in pixels, not the cell height.
  return CreateFontW(-ScaledLength(Scale, Height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, Charset,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, Utf8ToWide(Layout.FontName).c_str());
}

LRESULT CALLBACK FormProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
LRESULT CALLBACK PictureProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);

class TWin32Window final : public TWindow {
 public:
  explicit TWin32Window(const TFormLayout& Layout);
  ~TWin32Window() override {
    if (IsWindow(Handle)) DestroyWindow(Handle);
    DeleteFonts();
  }

  HWND Handle = nullptr;
  std::unique_ptr<TWin32Hints> Hints;
  HWND DefaultButton = nullptr;
  HWND CancelButton = nullptr;

  void SetCaption(const std::string& Caption) override { SetText(Handle, Caption); }
  std::string Caption() const override { return WindowText(Handle); }

  void SetTop(int Top) override { MoveTo(Left(), Top); }
  void SetLeft(int Left) override { MoveTo(Left, Top()); }
  int Top() const override { return Outer().top; }
  int Left() const override { return Outer().left; }
  int Width() const override { return Outer().right - Outer().left; }
  int Height() const override { return Outer().bottom - Outer().top; }
  double Scale() const override { return PixelScale; }
  int TextWidth(const std::string& Text) const override;

  std::unique_ptr<TButton> CreateButton() override;
  std::unique_ptr<TImage> CreateImage() override;
  std::unique_ptr<TLabel> CreateLabel() override;
  std::unique_ptr<TRadioButton> CreateRadioButton() override;

  void Show() override;
  void Close() override {
    Hints->Hide();
    ShowWindow(Handle, SW_HIDE);
  }
  bool Visible() const override { return IsWindowVisible(Handle) != FALSE; }

  // A new child window of this form, in its font. Push buttons, radio buttons and
  // labels lie above every picture, pictures above earlier pictures, so that the
  // background picture lies beneath all; among the others creation order is the
  // order of the keyboard focus.
  HWND CreateChild(const wchar_t* ClassName, DWORD Style, DWORD ExStyle,
                   TWin32ControlBase& Control);
  // Sets Child's text, and the font of the form's face that draws it.
  void SetChildText(HWND Child, const std::string& Text) {
    SetText(Child, Text);
    SetFontOf(Child, Text, TRUE);
  }

  // The push button that Enter presses wears the thick border: the one with the
  // focus, otherwise the default button.
  void ShowDefaultButton();

  // Tab and Shift+Tab move the focus in creation order (see NextInFocusOrder), where
  // the dialog keyboard interface would follow the z-order, with click areas beneath
  // every push button. True when Message was such a key.
  bool HandleKey(const MSG& Message);
  // True from a key that moves the focus until the next click: a click area shows its
  // focus ring only then, as Windows hides focus rectangles from users of the mouse.
  bool KeyboardCues() const { return Cues; }

  LRESULT WindowProc(UINT Message, WPARAM WParam, LPARAM LParam);

 protected:
  void BeginModal() override;
  void EndModal() override;

 private:
  TFormLayout Layout;  // the font is made again when the scale changes
  double PixelScale = 1;
  // By character set and height, at PixelScale, made when asked.
  mutable std::map<std::pair<BYTE, int>, HFONT> Fonts;
  int NextControlId = FirstControlId;
  HWND SavedFocus = nullptr;
  std::vector<HWND> DisabledByModal;
  std::vector<HWND> FocusOrder;  // every control, in creation order
  bool Cues = false;

  RECT Outer() const {
    RECT Rect = {};
    GetWindowRect(Handle, &Rect);
    return Rect;
  }
  void MoveTo(int Left, int Top) {
    SetWindowPos(Handle, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void ScaleTo(double Scale, const RECT& Outer);
  HFONT FontFor(BYTE Charset, int Height = 0) const {
    if (Height <= 0) Height = Layout.FontHeight;
    auto [Entry, Made] = Fonts.try_emplace(std::make_pair(Charset, Height), nullptr);
    if (Made) Entry->second = CreateFormFont(Layout, PixelScale, Charset, Height);
    return Entry->second;
  }

 public:
  // Child's font for Text, at the height its control asks for.
  void SetFontOf(HWND Child, const std::string& Text, BOOL Redraw) {
    const auto* Control = ControlOf(Child);
    if (HFONT Font = FontFor(CharsetOfText(Text), Control ? Control->FontHeight : 0))
      SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), Redraw);
  }
  void DeleteFonts() {
    for (const auto& [Charset, Font] : Fonts)
      if (Font) DeleteObject(Font);
    Fonts.clear();
  }

 private:
  HWND LastAbovePictures() const;
  HWND NextFocus(HWND From, bool Forward) const;
  void ShowKeyboardCues(bool On);
  void FocusControl();
  HWND EnterButton() const;
  LRESULT DefaultId() const;
  void Command(WORD Id, WORD Code, HWND Control);
  bool SetCursorOf(HWND Child, LPARAM LParam) const;
};

// What every control does the same way. Destroying it destroys its window.
template <class TInterface>
class TWin32Control : public TInterface, public TWin32ControlBase {
 public:
  TWin32Control(TWin32Window& Owner, const wchar_t* ClassName, DWORD Style, DWORD ExStyle = 0)
      : Owner(&Owner), Form(Owner.Handle) {
    Handle = Owner.CreateChild(ClassName, Style, ExStyle, *this);
  }
  // Destroying the window takes its hint with it.
  ~TWin32Control() override {
    if (IsWindow(Handle) && GetParent(Handle) == Form) DestroyWindow(Handle);
  }

  void SetBounds(int Left, int Top, int Width, int Height) override {
    Units = {Left, Top, Width, Height};
    Place(Owner->Scale());
  }
  void SetHint(const std::string& Hint) override { Owner->Hints->SetHint(Handle, Hint); }
  void SetCursor(TCursor NewCursor) override { Cursor = NewCursor; }
  void SetOnClick(TNotifyEvent NewOnClick) override { OnClick = std::move(NewOnClick); }
  void Click() override {
    if (OnClick) OnClick(*this);
  }

 protected:
  TWin32Window* Owner;

 private:
  HWND Form;
  TNotifyEvent OnClick;
};

// A push button that tells its form when it takes or loses the focus.
LRESULT CALLBACK FollowFocus(HWND Button, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR Id,
                             DWORD_PTR) {
  if (Message == WM_SETFOCUS || Message == WM_KILLFOCUS)
    PostMessageW(GetParent(Button), WM_SHOWDEFAULTBUTTON, 0, 0);
  if (Message == WM_NCDESTROY) RemoveWindowSubclass(Button, FollowFocus, Id);
  return DefSubclassProc(Button, Message, WParam, LParam);
}

class TWin32Button final : public TWin32Control<TButton> {
 public:
  explicit TWin32Button(TWin32Window& Owner)
      : TWin32Control(Owner, L"BUTTON", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON) {
    SetWindowSubclass(Handle, FollowFocus, 0, 0);
  }
  void SetDefault(bool Default) override {
    if (Default)
      Owner->DefaultButton = Handle;
    else if (Owner->DefaultButton == Handle)
      Owner->DefaultButton = nullptr;
    Owner->ShowDefaultButton();
  }
  void SetPictures(TButtonPictures Pictures) override {
    this->Pictures.reset();
    this->Pictures = std::make_unique<TWin32PictureButton>(Handle, std::move(Pictures));
    ShowAccessibleName();
  }
  void SetAccessibleName(const std::string& Name) override {
    AccessibleName = Name;
    ShowAccessibleName();
  }
  // A system button draws its caption in the system's colour only: one in the author's
  // colour is owner-drawn.
  void SetTextStyle(int32_t Color, int Height) override {
    if (Height > 0) {
      FontHeight = Height;
      Owner->SetFontOf(Handle, Caption, TRUE);
    }
    if (Color == NoTextColor) return;
    Coloured = std::make_unique<TWin32ColouredButton>(
        Handle, RGB(Color >> 16 & 0xFF, Color >> 8 & 0xFF, Color & 0xFF));
  }
  bool DrawItem(const DRAWITEMSTRUCT& Item) override {
    if (Pictures)
      Pictures->Draw(Item);
    else if (Coloured)
      Coloured->Draw(Item, Caption);
    return Pictures || Coloured;
  }
  void SetCancel(bool Cancel) override {
    if (Cancel)
      Owner->CancelButton = Handle;
    else if (Owner->CancelButton == Handle)
      Owner->CancelButton = nullptr;
  }

 protected:
  void ShowCaption(const std::string& NewCaption) override {
    Caption = NewCaption;
    Owner->SetChildText(Handle, Caption);
    ShowAccessibleName();
  }

 private:
  std::unique_ptr<TWin32PictureButton> Pictures;
  std::unique_ptr<TWin32ColouredButton> Coloured;
  std::string Caption;
  std::string AccessibleName;  // empty: the caption

  // Screen readers read a button's window text. A picture button draws no caption, so
  // its text can be its name; a text button keeps its caption as its text, and its name
  // goes to screen readers through the annotation service, where the system has one.
  void ShowAccessibleName() {
    if (Pictures)
      SetText(Handle, AccessibleName.empty() ? Caption : AccessibleName);
    else if (!AccessibleName.empty())
      AnnotateAccessibleName(Handle, AccessibleName);
  }
};

// A picture stretched over the control, or, without one, a transparent area that
// paints nothing. One with a click is a tab stop, named by its hint for screen readers
// (which read a window's text), and draws a ring around itself while it has the focus
// from the keyboard. Each is a group of its own: the arrow keys never reach it.
class TWin32Image final : public TWin32Control<TImage> {
 public:
  explicit TWin32Image(TWin32Window& Owner)
      : TWin32Control(Owner, PictureClassName, WS_GROUP, WS_EX_TRANSPARENT) {}

  void SetHint(const std::string& Hint) override {
    TWin32Control::SetHint(Hint);
    SetText(Handle, Hint);
  }
  void SetOnClick(TNotifyEvent OnClick) override {
    const LONG_PTR Style = GetWindowLongPtrW(Handle, GWL_STYLE) & ~WS_TABSTOP;
    SetWindowLongPtrW(Handle, GWL_STYLE, OnClick ? Style | WS_TABSTOP : Style);
    TWin32Control::SetOnClick(std::move(OnClick));
  }

  // The ring comes or goes: what lies beneath shows through the area.
  void RepaintRing() {
    RECT Area = {};
    GetWindowRect(Handle, &Area);
    const HWND Form = GetParent(Handle);
    MapWindowPoints(HWND_DESKTOP, Form, reinterpret_cast<POINT*>(&Area), 2);
    RedrawWindow(Form, &Area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }

  void SetPicture(TBitmap NewPicture) override {
    Picture.SetPicture(std::move(NewPicture));
    // A picture covers what lies beneath: no longer transparent.
    SetWindowLongPtrW(Handle, GWL_EXSTYLE,
                      GetWindowLongPtrW(Handle, GWL_EXSTYLE) & ~WS_EX_TRANSPARENT);
    InvalidateRect(Handle, nullptr, FALSE);
  }

  void Paint(HDC Device) {
    RECT Client = {};
    GetClientRect(Handle, &Client);
    if (const auto* Shown = Picture.At(Client.right, Client.bottom))
      DrawPixels(Device, *Shown, Client.right, Client.bottom);
    if (GetFocus() == Handle && Owner->KeyboardCues()) DrawFocusRing(Device, Client);
  }

 private:
  // Dark outside, light inside, so that it shows on any picture.
  static void DrawFocusRing(HDC Device, RECT Ring) {
    for (const int Shade : {BLACK_BRUSH, WHITE_BRUSH, BLACK_BRUSH}) {
      FrameRect(Device, &Ring, static_cast<HBRUSH>(GetStockObject(Shade)));
      InflateRect(&Ring, -1, -1);
    }
  }

  // A picture with alpha is laid over the window's colour.
  TStretchedPicture<std::vector<uint8_t>> Picture{[](const TBitmap& Stretched) {
    return std::make_unique<std::vector<uint8_t>>(
        DevicePixels(Stretched, RgbOf(GetSysColor(COLOR_BTNFACE))));
  }};
};

class TWin32Label final : public TWin32Control<TLabel> {
 public:
  explicit TWin32Label(TWin32Window& Owner) : TWin32Control(Owner, L"STATIC", SS_LEFT) {}
  void SetCaption(const std::string& Caption) override { Owner->SetChildText(Handle, Caption); }
};

// Radio buttons created one after the other form a group: the first is the group's
// tab stop, and the arrow keys move within it.
class TWin32RadioButton final : public TWin32Control<TRadioButton> {
 public:
  explicit TWin32RadioButton(TWin32Window& Owner, bool StartsGroup)
      : TWin32Control(Owner, L"BUTTON",
                      BS_AUTORADIOBUTTON | (StartsGroup ? WS_GROUP | WS_TABSTOP : 0)) {}
  void SetCaption(const std::string& Caption) override { Owner->SetChildText(Handle, Caption); }
  void SetChecked(bool Checked) override {
    if (Checked) UncheckGroup();
    SendMessageW(Handle, BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  bool Checked() const override { return SendMessageW(Handle, BM_GETCHECK, 0, 0) == BST_CHECKED; }

 private:
  void UncheckGroup() {
    HWND Parent = GetParent(Handle);
    HWND Other = GetNextDlgGroupItem(Parent, Handle, FALSE);
    while (Other && Other != Handle) {
      SendMessageW(Other, BM_SETCHECK, BST_UNCHECKED, 0);
      Other = GetNextDlgGroupItem(Parent, Other, FALSE);
    }
  }
};

// The window is made first and sized after, at the scale of the screen it went on.
int TWin32Window::TextWidth(const std::string& Text) const {
  HDC Context = GetDC(Handle);
  const HGDIOBJ Old = SelectObject(Context, FontFor(CharsetOfText(Text)));
  const std::wstring Wide = Utf8ToWide(Text);
  SIZE Size = {};
  GetTextExtentPoint32W(Context, Wide.c_str(), static_cast<int>(Wide.size()), &Size);
  SelectObject(Context, Old);
  ReleaseDC(Handle, Context);
  return static_cast<int>(std::ceil(Size.cx / PixelScale));
}

TWin32Window::TWin32Window(const TFormLayout& Layout) : Layout(Layout) {
  RegisterWin32Classes();
  const DWORD Style = FormStyle(Layout.BorderStyle);
  const DWORD ExStyle = FormExStyle(Layout.BorderStyle);
  Handle = CreateWindowExW(ExStyle, FormClassName, Utf8ToWide(Layout.Caption).c_str(), Style,
                           Layout.Left, Layout.Top, 0, 0, nullptr, nullptr, Instance(), this);
  const SIZE Frame = FrameSize(Style, ExStyle, WindowDpi(Handle));
  const double Scale = WindowScale(Handle, Layout, Frame);
  const SIZE Outer = OuterSize(Layout, Scale, Frame);
  ScaleTo(Scale, {Layout.Left, Layout.Top, Layout.Left + Outer.cx, Layout.Top + Outer.cy});
  Hints = std::make_unique<TWin32Hints>(Handle);
}

// The window at Outer, its font and every control laid out again at Scale.
void TWin32Window::ScaleTo(double Scale, const RECT& Outer) {
  PixelScale = Scale;
  // The old fonts go once no child uses them.
  std::map<std::pair<BYTE, int>, HFONT> OldFonts;
  OldFonts.swap(Fonts);
  SetWindowPos(Handle, nullptr, Outer.left, Outer.top, Outer.right - Outer.left,
               Outer.bottom - Outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND Child : ChildrenOf(Handle)) {
    if (auto* Control = ControlOf(Child)) Control->Place(Scale);
    SetFontOf(Child, WindowText(Child), TRUE);
  }
  for (const auto& [Charset, Font] : OldFonts)
    if (Font) DeleteObject(Font);
}

HWND TWin32Window::LastAbovePictures() const {
  HWND Last = nullptr;
  for (HWND Child = GetWindow(Handle, GW_CHILD); Child && !HasClass(Child, PictureClassName);
       Child = GetWindow(Child, GW_HWNDNEXT))
    Last = Child;
  return Last;
}

HWND TWin32Window::CreateChild(const wchar_t* ClassName, DWORD Style, DWORD ExStyle,
                               TWin32ControlBase& Control) {
  const HWND Above = LastAbovePictures();
  const HWND Child = CreateWindowExW(
      ExStyle, ClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | Style, 0, 0, 0, 0, Handle,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId++)), Instance(), nullptr);
  SetWindowLongPtrW(Child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Control));
  SetFontOf(Child, "", FALSE);
  SetWindowPos(Child, Above ? Above : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  FocusOrder.push_back(Child);
  return Child;
}

std::unique_ptr<TButton> TWin32Window::CreateButton() {
  return std::make_unique<TWin32Button>(*this);
}

std::unique_ptr<TImage> TWin32Window::CreateImage() {
  return std::make_unique<TWin32Image>(*this);
}

std::unique_ptr<TLabel> TWin32Window::CreateLabel() {
  return std::make_unique<TWin32Label>(*this);
}

std::unique_ptr<TRadioButton> TWin32Window::CreateRadioButton() {
  const bool StartsGroup = !IsRadioButton(LastAbovePictures());
  return std::make_unique<TWin32RadioButton>(*this, StartsGroup);
}

void TWin32Window::Show() {
  ShowWindow(Handle, SW_SHOW);
  SetForegroundWindow(Handle);
  if (!IsChild(Handle, GetFocus())) FocusControl();
  // The focus moved to a push button while the window was shown; its thick border
  // would follow only through a posted message, after the first paint.
  ShowDefaultButton();
  // Children are painted from the top down, each reaching the screen as it is done
  // (under Wine at least): the pictures beneath go first, so that the push buttons
  // never show on an empty window.
  const auto Children = ChildrenOf(Handle);
  for (auto Child = Children.rbegin(); Child != Children.rend(); ++Child)
    if (HasClass(*Child, PictureClassName)) UpdateWindow(*Child);
  UpdateWindow(Handle);
}

BOOL CALLBACK AddIfEnabled(HWND Window, LPARAM List) {
  if (IsWindowVisible(Window) && IsWindowEnabled(Window))
    reinterpret_cast<std::vector<HWND>*>(List)->push_back(Window);
  return TRUE;
}

// The other windows of the program take no input while the dialog is up, as with
// every modal window on Windows.
void TWin32Window::BeginModal() {
  DisabledByModal.clear();
  EnumThreadWindows(GetCurrentThreadId(), AddIfEnabled, reinterpret_cast<LPARAM>(&DisabledByModal));
  for (HWND Window : DisabledByModal) EnableWindow(Window, FALSE);
  Show();
}

// Enabled again before the dialog goes, so that the window beneath becomes active.
void TWin32Window::EndModal() {
  for (HWND Window : DisabledByModal)
    if (IsWindow(Window)) EnableWindow(Window, TRUE);
  DisabledByModal.clear();
  ShowWindow(Handle, SW_HIDE);
}

// The control that had the focus, or the first that takes it.
void TWin32Window::FocusControl() {
  HWND Target = SavedFocus && IsChild(Handle, SavedFocus) && IsWindowVisible(SavedFocus)
                    ? SavedFocus
                    : NextFocus(nullptr, true);
  if (Target) SetFocus(Target);
}

// Tab stops as the dialog keyboard interface knows them; a radio button checked
// becomes its group's one stop.
HWND TWin32Window::NextFocus(HWND From, bool Forward) const {
  const auto Found = std::find(FocusOrder.begin(), FocusOrder.end(), From);
  const int Current = Found == FocusOrder.end() ? -1 : static_cast<int>(Found - FocusOrder.begin());
  const int Next =
      NextInFocusOrder(static_cast<int>(FocusOrder.size()), Current, Forward, [this](int Index) {
        const HWND Control = FocusOrder[Index];
        return IsWindow(Control) && IsWindowVisible(Control) && IsWindowEnabled(Control) &&
               (GetWindowLongPtrW(Control, GWL_STYLE) & WS_TABSTOP);
      });
  return Next >= 0 ? FocusOrder[Next] : nullptr;
}

bool TWin32Window::HandleKey(const MSG& Message) {
  switch (Message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      ShowKeyboardCues(false);
      return false;
    case WM_KEYDOWN:
      break;
    default:
      return false;
  }
  switch (Message.wParam) {
    case VK_TAB:
      if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
      ShowKeyboardCues(true);
      if (const HWND Next = NextFocus(GetFocus(), GetKeyState(VK_SHIFT) >= 0)) SetFocus(Next);
      return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
      ShowKeyboardCues(true);
      return false;  // the dialog keyboard interface moves within a group
    default:
      return false;
  }
}

void TWin32Window::ShowKeyboardCues(bool On) {
  if (Cues == On) return;
  Cues = On;
  const HWND Focus = GetFocus();
  if (IsChild(Handle, Focus) && HasClass(Focus, PictureClassName))
    static_cast<TWin32Image*>(ControlOf(Focus))->RepaintRing();
}

// Enter presses the push button that has the focus, otherwise the default button.
HWND TWin32Window::EnterButton() const {
  const HWND Focus = GetFocus();
  const HWND Target = IsChild(Handle, Focus) && IsPushButton(Focus) ? Focus : DefaultButton;
  return Target && IsWindow(Target) ? Target : nullptr;
}

LRESULT TWin32Window::DefaultId() const {
  const HWND Target = EnterButton();
  return Target ? MAKELRESULT(GetDlgCtrlID(Target), DC_HASDEFID) : 0;
}

void TWin32Window::ShowDefaultButton() {
  const HWND Target = EnterButton();
  for (HWND Child : ChildrenOf(Handle)) {
    // An owner-drawn button keeps its kind: it draws the focus itself.
    if (!IsSystemPushButton(Child)) continue;
    const LONG_PTR Wanted = Child == Target ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (ButtonKind(Child) != Wanted) SendMessageW(Child, BM_SETSTYLE, Wanted, TRUE);
  }
}

void TWin32Window::Command(WORD Id, WORD Code, HWND Control) {
  if (!Control && Id == IDCANCEL) Control = CancelButton;  // Escape
  if (Code != BN_CLICKED) return;
  if (auto* Clicked = ControlOf(Control)) Clicked->Click();
}

bool TWin32Window::SetCursorOf(HWND Child, LPARAM LParam) const {
  if (Child == Handle || LOWORD(LParam) != HTCLIENT) return false;
  const auto* Control = ControlOf(Child);
  if (!Control || Control->Cursor != crHandPoint) return false;
  ::SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
  return true;
}

LRESULT TWin32Window::WindowProc(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_CLOSE:  // the close box
      CloseBoxClicked();
      return 0;
    case WM_COMMAND:
      Command(LOWORD(WParam), HIWORD(WParam), reinterpret_cast<HWND>(LParam));
      return 0;
    case WM_DRAWITEM: {
      const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(LParam);
      if (auto* Control = ControlOf(Item.hwndItem); Control && Control->DrawItem(Item)) return TRUE;
      break;
    }
    case DM_GETDEFID:
      return DefaultId();
    case WM_SHOWDEFAULTBUTTON:
      ShowDefaultButton();
      return 0;
    case WM_SETCURSOR:
      if (SetCursorOf(reinterpret_cast<HWND>(WParam), LParam)) return TRUE;
      break;
    case WM_TIMER:
      if (Hints->HandleTimer(WParam)) return 0;
      break;
    case WM_DPICHANGED:  // moved to a screen of another scale, or its scale changed
      ScaleTo(ScaleOfDpi(LOWORD(WParam)), *reinterpret_cast<const RECT*>(LParam));
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(WParam) == WA_INACTIVE) {
        Hints->Hide();
        const HWND Focus = GetFocus();
        if (IsChild(Handle, Focus)) SavedFocus = Focus;
      } else {
        FocusControl();
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Handle, Message, WParam, LParam);
}

LRESULT CALLBACK FormProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_NCCREATE) {
    auto* Form =
        static_cast<TWin32Window*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
    Form->Handle = Window;
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Form));
  }
  auto* Form = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (!Form || Message == WM_NCDESTROY) return DefWindowProcW(Window, Message, WParam, LParam);
  return Form->WindowProc(Message, WParam, LParam);
}

// Pictures are clicked on release inside them, as push buttons are.
LRESULT CALLBACK PictureProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  auto* Image = static_cast<TWin32Image*>(ControlOf(Window));
  switch (Message) {
    case WM_ERASEBKGND:
      return 1;  // a picture covers it all; without one, what lies beneath shows through
    case WM_PAINT: {
      PAINTSTRUCT Paint;
      const HDC Device = BeginPaint(Window, &Paint);
      if (Image) Image->Paint(Device);
      EndPaint(Window, &Paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      if (Image) Image->Paint(reinterpret_cast<HDC>(WParam));
      return 0;
    case WM_LBUTTONDOWN:
      SetCapture(Window);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (Image) Image->RepaintRing();
      return 0;
    case WM_GETDLGCODE: {
      // Enter activates a focused click area rather than the default button.
      const auto* Key = reinterpret_cast<const MSG*>(LParam);
      return Key && Key->message == WM_KEYDOWN && Key->wParam == VK_RETURN ? DLGC_WANTMESSAGE : 0;
    }
    case WM_KEYDOWN:
      // Enter or Space, not their repeats, as a click.
      if (Image && (WParam == VK_RETURN || WParam == VK_SPACE) && !(LParam & (1 << 30)))
        Image->Click();
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != Window) return 0;
      ReleaseCapture();
      RECT Client = {};
      GetClientRect(Window, &Client);
      const POINT Where = {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
      if (Image && PtInRect(&Client, Where)) Image->Click();
      return 0;
    }
    default:
      return DefWindowProcW(Window, Message, WParam, LParam);
  }
}

bool RegisterWindowClass(const wchar_t* Name, WNDPROC Procedure, HBRUSH Background, HICON Icon) {
  WNDCLASSEXW Class = {};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = Procedure;
  Class.hInstance = Instance();
  Class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  Class.hbrBackground = Background;
  Class.hIcon = Icon;
  Class.lpszClassName = Name;
  return RegisterClassExW(&Class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The program's own icon where its resources have one.
HICON ProgramIcon() {
  if (HICON Icon = LoadIconA(Instance(), MAKEINTRESOURCEA(1))) return Icon;
  return LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
}

}  // namespace

bool RegisterWin32Classes() {
  static const bool Registered = [] {
    INITCOMMONCONTROLSEX Controls = {sizeof Controls, ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&Controls) &&
           RegisterWindowClass(FormClassName, FormProc, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                               ProgramIcon()) &&
           RegisterWindowClass(PictureClassName, PictureProc, nullptr, nullptr);
  }();
  return Registered;
}

bool HandleFormMessage(MSG& Message) {
  const HWND Form = Message.hwnd ? GetAncestor(Message.hwnd, GA_ROOT) : nullptr;
  if (!Form || !HasClass(Form, FormClassName)) return false;
  auto* Window = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(Form, GWLP_USERDATA));
  if (Window && Window->HandleKey(Message)) return true;
  return IsDialogMessageW(Form, &Message) != FALSE;
}

// WM_QUIT is posted again, so that every loop up to the outermost one ends.
bool HandleNextEvent() {
  MSG Message;
  const BOOL Got = GetMessageW(&Message, nullptr, 0, 0);
  if (Got == 0) PostQuitMessage(static_cast<int>(Message.wParam));
  if (Got <= 0) return false;
  if (HandleFormMessage(Message)) return true;
  TranslateMessage(&Message);
  DispatchMessageW(&Message);
  return true;
}

HWND Win32Handle(TControl& Control) {
  return dynamic_cast<TWin32ControlBase&>(Control).Handle;
}

HWND Win32Handle(TWindow& Window) {
  return static_cast<TWin32Window&>(Window).Handle;
}

HWND Win32HintWindow(TWindow& Window) {
  return static_cast<TWin32Window&>(Window).Hints->Tooltip();
}

std::unique_ptr<TWindow> CreateFormWindow(const TFormLayout& Layout) {
  return std::make_unique<TWin32Window>(Layout);
}

void GetScreenSize(int& Width, int& Height) {
  Width = GetSystemMetrics(SM_CXSCREEN);
  Height = GetSystemMetrics(SM_CYSCREEN);
}

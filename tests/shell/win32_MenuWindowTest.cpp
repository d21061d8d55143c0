// The menu window built in-process through the Win32 backend from a description in a
// temporary folder, with a recording fake platform: what the user sees, where the
// pointer and the keys go, and what a click asks of the platform.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Application.h"
#include "DisplayScale.h"
#include "MenuMedium.h"
#include "MenuWindowContract.h"
#include "PictureWriters.h"
#include "win32_Com.h"
#include "win32_Hints.h"
#include "win32_Window.h"
// The tooltip's messages and MSAA; after windows.h, which they need.
#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <cstdio>

#include "win32_WideText.h"

namespace {

using TCall = TFakePlatform::TCall;

constexpr uint32_t Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;
const TColours Colours = {Red, Green, Blue, White};

// What MSAA calls Window, as a screen reader asks for it; "" where it gives nothing.
std::string AccessibleNameOf(HWND Window) {
  TComScope Com;
  IAccessible* Object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(Window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&Object))))
    return "";
  VARIANT Self = {};
  Self.vt = VT_I4;
  Self.lVal = CHILDID_SELF;
  BSTR Name = nullptr;
  std::string Text;
  if (SUCCEEDED(Object->get_accName(Self, &Name)) && Name)
    Text = WideToUtf8(std::wstring(Name, SysStringLen(Name)));
  SysFreeString(Name);
  Object->Release();
  return Text;
}

// Whether the system's annotation service takes a name for Window: it is given the
// name it has, so nothing changes.
bool AnnotationServiceTakesNames(HWND Window) {
  TComScope Com;
  TComPointer<IAccPropServices> Services;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, Services.OutVoid())))
    return false;
  const std::wstring Name = Utf8ToWide(AccessibleNameOf(Window));
  return SUCCEEDED(Services->SetHwndPropStr(Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                            PROPID_ACC_NAME, Name.c_str()));
}

class TWin32MenuTest : public TMenuMedium {
 public:
  void SetUp() override {
    TMenuMedium::SetUp();
    WriteBytes(Medium.File("back.bmp"), MakeBmp(MakeQuadrants(8, 8, Colours)));
  }

  // Style: lines of [Style] after the menu.
  void OpenMenu(const std::vector<std::string>& Entries, const std::string& Caption = "Setup",
                const std::string& Style = "") {
    WriteMenu(MenuText(Caption, "\\back.bmp", Entries) + "[Style]\n" + Style);
    FormMain = CreateCentred<TFormMain>(Platform);
    ASSERT_EQ(FormMain->FormInfo->Menu.Entries.size(), Entries.size());
    FormMain->Window().Show();
    Settle();
    Platform.Calls.clear();
  }

  HWND Form() { return Win32Handle(FormMain->Window()); }
  HWND Button(std::size_t Index) { return Win32Handle(*FormMain->ButtonControls.at(Index)); }
  HWND Area(std::size_t Index) { return Win32Handle(*FormMain->ImageControls.at(Index)); }
  HWND Background() { return Win32Handle(*FormMain->Image1); }

  // What the menu asked of the platform, leaving out the joining of paths to the drive.
  std::vector<TCall> CallsBeyondJoining() const {
    std::vector<TCall> Calls;
    for (const auto& Call : Platform.Calls)
      if (Call.Function != "JoinToDrive") Calls.push_back(Call);
    return Calls;
  }

 protected:
  void LetWindowsGo() override { Settle(); }
};

// The Win32 backend's probe for the menu window's contract.
struct TWin32Probe {
  static HWND FormOf(TFormMain& Form) { return Win32Handle(Form.Window()); }
  static void Show(TFormMain& Form) {
    Form.Window().Show();
    ::Settle();
  }
  static void Settle() { ::Settle(); }
  static std::string Title(TFormMain& Form) { return TextOf(FormOf(Form)); }
  static TPlace ClientArea(TFormMain& Form) {
    RECT Client = {};
    GetClientRect(FormOf(Form), &Client);
    POINT Origin = {0, 0};
    ClientToScreen(FormOf(Form), &Origin);
    return {Origin.x, Origin.y, Client.right, Client.bottom};
  }
  static TPlace Place(TControl& Control) {
    const TBounds Bounds = BoundsOf(Win32Handle(Control));
    return {Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height};
  }
  // A click area's window text is no label: it names the area for screen readers.
  static std::string Label(TControl& Control) {
    const HWND Window = Win32Handle(Control);
    return ClassOf(Window) == "LauncherPicture" ? "" : TextOf(Window);
  }
  static std::string Hint(TFormMain& Form, TControl& Control) {
    return HintOf(Win32HintWindow(Form.Window()), FormOf(Form), Win32Handle(Control));
  }
  static TFontUse ButtonFont(TControl& Button) {
    LOGFONTA Font = {};
    const auto Handle =
        reinterpret_cast<HFONT>(SendMessageA(Win32Handle(Button), WM_GETFONT, 0, 0));
    if (!GetObjectA(Handle, sizeof Font, &Font)) return {};
    // A negative height asks for the character's height, without the leading.
    return {Font.lfFaceName, -Font.lfHeight};
  }
  // The control of Window, or nothing.
  static TControl* ControlOf(TFormMain& Form, HWND Window) {
    if (Win32Handle(*Form.Image1) == Window) return Form.Image1.get();
    for (auto& Button : Form.ButtonControls)
      if (Win32Handle(*Button) == Window) return Button.get();
    for (auto& Area : Form.ImageControls)
      if (Win32Handle(*Area) == Window) return Area.get();
    return nullptr;
  }
  // The z-order, topmost first, turned round.
  static std::vector<TControl*> PaintOrder(TFormMain& Form) {
    std::vector<TControl*> Controls;
    for (HWND Child : ChildrenOf(FormOf(Form)))
      Controls.insert(Controls.begin(), ControlOf(Form, Child));
    return Controls;
  }
  static constexpr bool EarlierButtonsOnTop = true;
  static TControl* ControlAt(TFormMain& Form, int X, int Y) {
    return ControlOf(Form, ChildWindowFromPointEx(FormOf(Form), POINT{X, Y}, CWP_SKIPINVISIBLE));
  }
  static void Focus(TControl& Control) { SetFocus(Win32Handle(Control)); }
  // Through the launcher's own loop: its form keys first, then dispatched.
  static void Deliver(HWND Target, UINT Message, WPARAM WParam, LPARAM LParam) {
    MSG Sent = {Target, Message, WParam, LParam, 0, {}};
    if (HandleFormMessage(Sent)) return;
    TranslateMessage(&Sent);
    DispatchMessageA(&Sent);
  }
  static void Press(TFormMain& Form, TKey Key) {
    static const std::map<TKey, WPARAM> Keys = {
        {TKey::Tab, VK_TAB},     {TKey::ShiftTab, VK_TAB},  {TKey::Enter, VK_RETURN},
        {TKey::Space, VK_SPACE}, {TKey::Escape, VK_ESCAPE}, {TKey::Up, VK_UP},
        {TKey::Down, VK_DOWN},   {TKey::Left, VK_LEFT},     {TKey::Right, VK_RIGHT}};
    BYTE State[256] = {};
    GetKeyboardState(State);
    State[VK_SHIFT] = Key == TKey::ShiftTab ? 0x80 : 0;
    SetKeyboardState(State);
    const HWND Target = GetFocus() ? GetFocus() : FormOf(Form);
    Deliver(Target, WM_KEYDOWN, Keys.at(Key), 1);
    Deliver(Target, WM_KEYUP, Keys.at(Key), 1 | 3u << 30);
    State[VK_SHIFT] = 0;
    SetKeyboardState(State);
    ::Settle();
  }
  static void Click(TFormMain&, TControl& Control) {
    const HWND Target = Win32Handle(Control);
    const TBounds Bounds = BoundsOf(Target);
    const LPARAM Middle = MAKELPARAM(Bounds.Width / 2, Bounds.Height / 2);
    Deliver(Target, WM_LBUTTONDOWN, MK_LBUTTON, Middle);
    Deliver(Target, WM_LBUTTONUP, 0, Middle);
    ::Settle();
  }
  static std::vector<uint32_t> AreaPixels(TFormMain&, TControl& Area) {
    const TBitmap Drawn = PrintedClient(Win32Handle(Area));
    std::vector<uint32_t> Pixels;
    for (std::size_t Index = 0; Index + 2 < Drawn.Pixels.size(); Index += 3)
      Pixels.push_back(Drawn.Pixels[Index] << 16 | Drawn.Pixels[Index + 1] << 8 |
                       Drawn.Pixels[Index + 2]);
    return Pixels;
  }
  static TControl* Focused(TFormMain& Form) { return ControlOf(Form, GetFocus()); }
  // The background picture covers the client area.
  static uint32_t PixelAt(TFormMain& Form, int X, int Y) {
    return ::PixelAt(PrintedClient(Win32Handle(*Form.Image1)), X, Y);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, TMenuWindowContract, TWin32Probe);

// Beyond the contract: a frame that cannot be resized or maximised, centred as a whole.
TEST_F(TWin32MenuTest, WindowHasAFixedFrameAroundItsClientAreaAndIsCentred) {
  OpenMenu({"0,10,10,100,30,Exit"});
  const auto Style = GetWindowLongPtrA(Form(), GWL_STYLE);
  EXPECT_FALSE(Style & WS_THICKFRAME);
  EXPECT_FALSE(Style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(Style & WS_SYSMENU);  // the close box

  const TBounds Outer = BoundsOf(Form());
  EXPECT_EQ(Outer.Left, (GetSystemMetrics(SM_CXSCREEN) - Outer.Width) / 2);
  EXPECT_EQ(Outer.Top, (GetSystemMetrics(SM_CYSCREEN) - Outer.Height) / 2);
  EXPECT_EQ(FormMain->Window().Width(), Outer.Width);
  EXPECT_EQ(FormMain->Window().Height(), Outer.Height);
}

// A picture button in each state a user brings it into: its picture, the hover picture
// while the pointer is over it, the pressed picture while held down, and a dotted focus
// line inside its edge; the caption stays its window text, which screen readers read.
TEST_F(TWin32MenuTest, PictureButtonDrawsThePictureOfEachState) {
  constexpr uint32_t NormalColour = 0xE01010, HoverColour = 0x10C010, PressedColour = 0x1010D0;
  for (const auto& [Name, Colour] :
       {std::pair{"normal.bmp", NormalColour}, std::pair{"hover.bmp", HoverColour},
        std::pair{"pressed.bmp", PressedColour}})
    WriteBytes(Medium.File(Name), MakeBmp(MakeQuadrants(8, 8, {Colour, Colour, Colour, Colour})));
  // Colour on its left half, wholly transparent on its right.
  TBitmap Half{4, 1, 4, {0xE0, 0x10, 0x10, 0xFF, 0xE0, 0x10, 0x10, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}};
  WriteBytes(Medium.File("half.png"), EncodePng(Half));
  OpenMenu({"0,10,20,100,40,Exit", "0,10,100,100,40,Plain", "0,120,100,100,40,Half"}, "Setup",
           "Picture1=\\normal.bmp\nHoverPicture1=\\hover.bmp\nPressedPicture1=\\pressed.bmp\n"
           "Picture2=\\gone.png\nPicture3=\\half.png\n");
  ASSERT_EQ(Messages.size(), 1u);
  const HWND Pictured = Button(0);
  EXPECT_EQ(TextOf(Pictured), "Exit");
  const auto Centre = [&] { return PixelAt(PrintedClient(Pictured), 50, 20); };
  EXPECT_EQ(Centre(), NormalColour);

  POINT Away = {};
  GetCursorPos(&Away);
  POINT Middle = {50, 20};
  ClientToScreen(Pictured, &Middle);
  SetCursorPos(Middle.x, Middle.y);
  SendMessageA(Pictured, WM_MOUSEMOVE, 0, MAKELPARAM(50, 20));
  EXPECT_EQ(Centre(), HoverColour) << "hover";
  SendMessageA(Pictured, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(Centre(), PressedColour) << "pressed";
  SendMessageA(Pictured, BM_SETSTATE, FALSE, 0);
  SetCursorPos(Away.x, Away.y);
  SendMessageA(Pictured, WM_MOUSELEAVE, 0, 0);
  Settle();
  EXPECT_EQ(Centre(), NormalColour) << "left";

  // The focus line, a pixel inside the edge, shows once keys are in use.
  SetFocus(Pictured);
  SendMessageA(Form(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  Settle();
  const TBitmap Focused = PrintedClient(Pictured);
  int Marked = 0;
  for (int X = 2; X < 98; ++X) Marked += PixelAt(Focused, X, 1) != NormalColour;
  EXPECT_GT(Marked, 10) << "no focus line";
  EXPECT_EQ(PixelAt(Focused, 50, 20), NormalColour);

  // The background picture (red in this quarter) shows through the transparent half.
  const TBitmap HalfDrawn = PrintedClient(Button(2));
  EXPECT_EQ(PixelAt(HalfDrawn, 20, 20), NormalColour);
  EXPECT_EQ(PixelAt(HalfDrawn, 80, 20), Red);

  // The button whose picture is gone is still the system's.
  EXPECT_EQ(GetWindowLongPtrA(Button(1), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

// A text button in the author's colour and size: the caption drawn in that colour, in
// the window's face at that height (scaled as every length), the window text kept, the
// face in the button's state. (This program has no Common Controls 6 manifest, so its
// system buttons are classic ones: the face is compared with a system button's in the
// launcher's own window, tests/wine.)
TEST_F(TWin32MenuTest, TextButtonDrawsItsCaptionInTheAuthorsColourAndSize) {
  OpenMenu({"0,10,20,200,60,WWW", "0,10,100,100,40,Plain"}, "Setup",
           "TextColor1=#FF8000\nFontSize1=30\n");
  ASSERT_TRUE(Messages.empty());
  EXPECT_EQ(TextOf(Button(0)), "WWW");
  LOGFONTA Font = {};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Button(0), WM_GETFONT, 0, 0)), sizeof Font,
             &Font);
  EXPECT_EQ(-Font.lfHeight, 30);
  EXPECT_STREQ(Font.lfFaceName, "MS Sans Serif");
  const auto Count = [](const TBitmap& Drawn, uint32_t Colour) {
    int Found = 0;
    for (int Y = 0; Y < Drawn.Height; ++Y)
      for (int X = 0; X < Drawn.Width; ++X) Found += PixelAt(Drawn, X, Y) == Colour;
    return Found;
  };
  EXPECT_GT(Count(PrintedClient(Button(0)), 0xFF8000), 20) << "no caption in the colour";
  EXPECT_EQ(Count(PrintedClient(Button(1)), 0xFF8000), 0);

  // The face follows the button's state.
  const auto Face = [&] { return PrintedClient(Button(0)).Pixels; };
  const auto Normal = Face();
  SendMessageA(Button(0), BM_SETSTATE, TRUE, 0);
  EXPECT_TRUE(Face() != Normal) << "pressed";
  SendMessageA(Button(0), BM_SETSTATE, FALSE, 0);
  EXPECT_TRUE(Face() == Normal) << "let go";
}

// Screen readers name a push button by its author's hint, else by its caption. A
// picture button draws no caption, so its window text, which they read, is that name;
// a text button keeps its caption there and hands its hint to the system's annotation
// service.
TEST_F(TWin32MenuTest, ButtonsAreNamedForScreenReadersByTheirHintsElseTheirCaptions) {
  WriteBytes(Medium.File("face.bmp"), MakeBmp(MakeQuadrants(8, 8, Colours)));
  OpenMenu({"0,10,20,100,40,Exit", "0,10,80,100,40,Quit", "2,10,140,100,40,Setup,\\setup.exe",
            "2,10,200,100,40,Plain,\\setup.exe"},
           "Setup",
           "Picture1=\\face.bmp\nHint1=Leave the menu\nPicture2=\\face.bmp\n"
           "Hint3=Install the product\n");
  ASSERT_TRUE(Messages.empty());
  EXPECT_EQ(TextOf(Button(0)), "Leave the menu");
  EXPECT_EQ(TextOf(Button(1)), "Quit");
  EXPECT_EQ(TextOf(Button(2)), "Setup");
  EXPECT_EQ(TextOf(Button(3)), "Plain");
  EXPECT_EQ(AccessibleNameOf(Button(0)), "Leave the menu");
  EXPECT_EQ(AccessibleNameOf(Button(3)), "Plain");
  // Wine 8's annotation service takes no names: there the text button's name cannot
  // be read back, only its caption kept.
  if (AnnotationServiceTakesNames(Button(2)))
    EXPECT_EQ(AccessibleNameOf(Button(2)), "Install the product");
  else
    std::printf("the system's annotation service takes no names here: not read back\n");
}

// Beyond the contract: push buttons are the system's buttons, click areas a class of
// the launcher's own.
// Moved to a screen of another scale, the window takes the place Windows suggests and
// lays out its controls, font and picture again at that scale; and back.
TEST_F(TWin32MenuTest, DpiChangeLaysTheWindowOutAgainAtTheSuggestedPlace) {
  OpenMenu({"0,10,20,101,33,One", "0,10,121,99,33,Two", "3,100,10,200,50,@@@,\\a.txt"});
  struct TCase {
    int Dpi;
    RECT Suggested;
  };
  const TCase Cases[] = {{144, {40, 30, 40 + 820, 30 + 540}},
                         {192, {0, 0, 1100, 720}},
                         {96, {100, 120, 100 + 545, 120 + 370}}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Dpi);
    RECT Suggested = Case.Suggested;
    SendMessageA(Form(), WM_DPICHANGED, MAKEWPARAM(Case.Dpi, Case.Dpi),
                 reinterpret_cast<LPARAM>(&Suggested));
    Settle();
    const double Scale = Case.Dpi / 96.0;
    EXPECT_DOUBLE_EQ(FormMain->Window().Scale(), Scale);
    EXPECT_EQ(BoundsOf(Form()),
              (TBounds{Suggested.left, Suggested.top, Suggested.right - Suggested.left,
                       Suggested.bottom - Suggested.top}));
    const auto Want = [Scale](int Left, int Top, int Width, int Height) {
      const auto Pixels = ScaledRect(Scale, Left, Top, Width, Height);
      return TBounds{Pixels.Left, Pixels.Top, Pixels.Width, Pixels.Height};
    };
    EXPECT_EQ(BoundsOf(Button(0)), Want(20, 10, 101, 33));
    EXPECT_EQ(BoundsOf(Button(1)), Want(121, 10, 99, 33));
    EXPECT_EQ(BoundsOf(Area(0)), Want(10, 100, 200, 50));
    EXPECT_EQ(BoundsOf(Background()), Want(0, 0, 535, 336));
    EXPECT_EQ(TWin32Probe::ButtonFont(*FormMain->ButtonControls.at(0)).PixelHeight,
              ScaledLength(Scale, 20));
    const TBitmap Printed = PrintedClient(Background());
    ASSERT_EQ(Printed.Width, ScaledLength(Scale, 535));
    EXPECT_EQ(::PixelAt(Printed, Printed.Width - 2, Printed.Height - 2), White);
  }
}

TEST_F(TWin32MenuTest, PushButtonsAreSystemButtonsAndClickAreasTheLaunchersClass) {
  OpenMenu({"2,10,20,100,30,Run,\\setup\\setup.exe", "3,50,60,70,40,@@@,\\readme.txt"});
  EXPECT_STRCASEEQ(ClassOf(Button(0)).c_str(), "Button");
  EXPECT_STRCASEEQ(ClassOf(Area(0)).c_str(), "LauncherPicture");
}

// Beyond the contract: screen readers (MSAA) announce a window that is a tab stop by
// its text, so a click area's text is its hint; the picture beneath is no stop.
TEST_F(TWin32MenuTest, ClickAreasAreTabStopsNamedByTheirHints) {
  OpenMenu({"3,50,60,70,40,@@@,\\readme.txt", "1,100,60,70,40,@@@,\\a.exe,\\b.exe"});
  EXPECT_EQ(TextOf(Area(0)), Root() + "/readme.txt");
  EXPECT_EQ(TextOf(Area(1)), "");  // an entry by family shows no hint
  for (HWND Control : {Area(0), Area(1)})
    EXPECT_TRUE(GetWindowLongPtrA(Control, GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongPtrA(Background(), GWL_STYLE) & WS_TABSTOP);
  EXPECT_EQ(GetFocus(), Area(0));  // the first entry has the focus when the menu opens
}

// Beyond the contract: where no control is, the pointer finds the picture.
TEST_F(TWin32MenuTest, PointerFindsThePictureWhereNoControlIs) {
  OpenMenu({"0,10,10,100,30,First", "3,0,0,200,100,@@@,\\a.txt"});
  EXPECT_EQ(ChildWindowFromPointEx(Form(), POINT{500, 300}, CWP_SKIPINVISIBLE), Background());
}

TEST_F(TWin32MenuTest, PictureIsStretchedOverTheClientAreaAndClickAreasPaintNothing) {
  OpenMenu({"3,100,150,300,200,@@@,\\a.txt", "0,20,20,100,30,Exit"});
  EXPECT_EQ(BoundsOf(Background()), (TBounds{0, 0, 535, 336}));
  const TBitmap Shown = PrintedClient(Background());
  const TBitmap Expected = StretchBitmap(MakeQuadrants(8, 8, Colours), 535, 336);
  ASSERT_EQ(Shown.Width, Expected.Width);
  ASSERT_EQ(Shown.Height, Expected.Height);
  EXPECT_TRUE(Shown.Pixels == Expected.Pixels) << "the picture differs from StretchBitmap's";

  // The click area leaves the canvas as it was, and lets the picture beneath show.
  const TBitmap Area = PrintedClient(this->Area(0), RGB(1, 2, 3));
  for (std::size_t Index = 0; Index < Area.Pixels.size(); Index += 3)
    ASSERT_EQ(
        (std::vector<uint8_t>{Area.Pixels[Index], Area.Pixels[Index + 1], Area.Pixels[Index + 2]}),
        (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(GetWindowLongPtrA(this->Area(0), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
}

// The cursor as the system sets it when the pointer moves over each control.
TEST_F(TWin32MenuTest, PointerTurnsIntoAHandOverClickAreasOnly) {
  OpenMenu({"0,10,10,100,30,Exit", "3,100,200,100,100,@@@,\\a.txt"});
  const HCURSOR Hand = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
  const HCURSOR Arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  auto CursorOver = [](HWND Control) {
    SendMessageA(Control, WM_SETCURSOR, reinterpret_cast<WPARAM>(Control),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  EXPECT_EQ(CursorOver(Area(0)), Hand);
  EXPECT_EQ(CursorOver(Button(0)), Arrow);
  EXPECT_EQ(CursorOver(Background()), Arrow);
  EXPECT_EQ(CursorOver(Area(0)), Hand);
}

// The window's first frame is the one it settles on: once shown, before the loop has
// run a message, the focused push button wears the thick border and nothing is left
// to paint.
TEST_F(TWin32MenuTest, ShownWindowIsCompleteBeforeTheLoopRuns) {
  WriteMenu(MenuText(
      "Setup", "\\back.bmp",
      {"2,10,20,100,30,Run,\\a.exe", "3,50,60,70,40,@@@,\\readme.txt", "0,100,110,120,50,Exit"}));
  FormMain = CreateCentred<TFormMain>(Platform);
  FormMain->Window().Show();
  EXPECT_EQ(GetFocus(), Button(0));
  EXPECT_EQ(GetWindowLongPtrA(Button(0), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongPtrA(Button(1), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_FALSE(GetUpdateRect(Form(), nullptr, FALSE));
  for (HWND Child : ChildrenOf(Form()))
    EXPECT_FALSE(GetUpdateRect(Child, nullptr, FALSE)) << ClassOf(Child) << " " << TextOf(Child);
}

// Beyond the contract: click areas never take the focus, not even when clicked.
TEST_F(TWin32MenuTest, ClickAreasDoNotTakeTheFocusWhenClicked) {
  OpenMenu({"0,10,10,100,30,One", "2,50,10,100,30,@@@,\\a.exe", "0,90,10,100,30,Two"});
  SetFocus(Button(1));
  SendMessageA(Area(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(Area(0), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(GetFocus(), Button(1));
  ASSERT_FALSE(Platform.Calls.empty());  // the click itself did act
  EXPECT_EQ(Platform.Calls.back().Function, "ExecuteProgram");
}

// A click reaches the platform as the entry asks (paths joined to the medium); a click area acts on
// release inside it, as a push button does.
TEST_F(TWin32MenuTest, ClicksPerformTheirEntrysAction) {
  OpenMenu({"2,10,10,100,30,Run,\\setup\\setup.exe", "3,50,150,100,30,@@@,\\docs\\read me.txt",
            "1,100,10,100,30,@@@,\\w95.exe,\\nt.exe"});
  const std::string Setup = Root() + "/setup/setup.exe";
  const std::string Document = Root() + "/docs/read me.txt";
  struct TCase {
    const char* What;
    std::function<void()> Act;
    std::vector<TCall> Calls;
  };
  auto Press = [](HWND Area, int UpX) {
    SendMessageA(Area, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(Area, WM_LBUTTONUP, 0, MAKELPARAM(UpX, 5));
  };
  const std::vector<TCase> Cases = {
      {"push button",
       [&] { SendMessageA(Button(0), BM_CLICK, 0, 0); },
       {{"ExecuteProgram", Setup, "", scShow}}},
      {"click area",
       [&] { Press(Area(0), 5); },
       {{"FindAssociatedProgram", Document, "", 0},
        {"ExecuteWith", "/usr/bin/viewer", Document, scShowMaximized}}},
      {"click area released outside", [&] { Press(Area(0), 500); }, {}},
      {"click area by family",
       [&] { Press(Area(1), 5); },
       {{"GetPlatformId", "", "", 0}, {"ExecuteProgram", Root() + "/nt.exe", "", scShow}}},
      {"Enter on the focused push button",
       [&] {
         SetFocus(Button(0));
         MSG Enter = {Button(0), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
         IsDialogMessageA(Form(), &Enter);
       },
       {{"ExecuteProgram", Setup, "", scShow}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    Platform.Calls.clear();
    Case.Act();
    Settle();
    EXPECT_EQ(CallsBeyondJoining(), Case.Calls);
  }
  EXPECT_TRUE(Messages.empty());
}

TEST_F(TWin32MenuTest, FailureIsToldThroughTheMessageBoxAndTheMenuStays) {
  OpenMenu({"2,10,10,100,30,Run,\\setup.exe"});
  Platform.ExecuteResult = 2;
  SendMessageA(Button(0), BM_CLICK, 0, 0);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Caption, "Install");
  EXPECT_EQ(Messages[0].Kind, mkMessage);
  EXPECT_EQ(Messages[0].Text, "Can not execute program: \"" + Root() + "/setup.exe\"!");
  EXPECT_TRUE(FormMain->Window().Visible());
}

// An exit entry and the close box both close the menu, which ends the message loop.
TEST_F(TWin32MenuTest, ExitEntryAndCloseBoxCloseTheMenu) {
  for (const bool ByCloseBox : {false, true}) {
    SCOPED_TRACE(ByCloseBox ? "close box" : "exit entry");
    OpenMenu({"0,10,10,100,30,Exit"});
    if (ByCloseBox)
      PostMessageA(Form(), WM_SYSCOMMAND, SC_CLOSE, 0);
    else
      PostMessageA(Button(0), BM_CLICK, 0, 0);
    Application().Run(FormMain->Window());  // returns once the window is closed
    EXPECT_FALSE(FormMain->Window().Visible());
    EXPECT_FALSE(IsWindowVisible(Form()));
  }
}

// The hints as the user meets them: the pointer is moved over controls by the
// messages the system sends, and the timers run as they do for the user, the delays
// before a hint shows shortened.
class TWin32HintTest : public TWin32MenuTest {
 public:
  void OpenHintedMenu() {
    OpenMenu({"2,10,10,100,30,Run,\\setup.exe", "3,100,150,200,100,@@@,\\read me.txt"});
    for (const WPARAM Delay : {TTDT_INITIAL, TTDT_RESHOW})
      SendMessageA(Tip(), TTM_SETDELAYTIME, Delay, 20);
  }

  HWND Tip() { return Win32HintWindow(FormMain->Window()); }

  void MoveOver(HWND Control, int X = 5, int Y = 5) {
    SendMessageA(Control, WM_MOUSEMOVE, 0, MAKELPARAM(X, Y));
  }

  // The text of the hint that is up, empty when none is.
  std::string ShownHint() { return IsWindowVisible(Tip()) ? TextOf(Tip()) : ""; }

  bool HintShows(const std::string& Text) {
    return WaitUntil([&] { return ShownHint() == Text; });
  }
  // A hint that should not show is given some time to show wrongly.
  bool HintStaysAway() {
    return !WaitUntil([&] { return !ShownHint().empty(); }, 0.3);
  }

  std::string ButtonHint() { return Root() + "/setup.exe"; }
  std::string AreaHint() { return Root() + "/read me.txt"; }
};

TEST_F(TWin32HintTest, RestingPointerShowsTheHintBelowItAfterTheDelay) {
  OpenHintedMenu();
  struct TCase {
    const char* What;
    HWND Control;
    std::string Hint;
  };
  for (const TCase& Case :
       {TCase{"push button", Button(0), ButtonHint()}, TCase{"click area", Area(0), AreaHint()}}) {
    SCOPED_TRACE(Case.What);
    MoveOver(Case.Control, 30, 12);
    EXPECT_EQ(ShownHint(), "");  // not before the pointer has rested
    ASSERT_TRUE(HintShows(Case.Hint));

    POINT Pointer = {30, 12};
    ClientToScreen(Case.Control, &Pointer);
    RECT Hint = {};
    GetWindowRect(Tip(), &Hint);
    EXPECT_NEAR(Hint.left, Pointer.x, 2);  // the tooltip's border may shift it a little
    EXPECT_GT(Hint.top, Pointer.y);
    EXPECT_LT(Hint.top, Pointer.y + 40);
    SendMessageA(Case.Control, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(ShownHint(), "");
  }
}

// The tooltip's own timing would end a hint after 32.767 s at the longest: the hint
// is a tracking one, which the tooltip never ends by itself, and only the hint hide
// pause ends it.
TEST_F(TWin32HintTest, HintOutlastsTheTooltipsOwnPauseUntilTheHintHidePause) {
  OpenHintedMenu();
  MoveOver(Area(0));
  ASSERT_TRUE(HintShows(AreaHint()));
  SendMessageA(Tip(), TTM_SETDELAYTIME, TTDT_AUTOPOP, 1);
  MoveOver(Area(0), 40, 30);  // moving within the control keeps the hint
  EXPECT_FALSE(WaitUntil([&] { return ShownHint().empty(); }, 0.3));

  EXPECT_TRUE(KillTimer(Form(), HintHideTimer)) << "no hint hide pause running";
  SendMessageA(Form(), WM_TIMER, HintHideTimer, 0);
  EXPECT_EQ(ShownHint(), "");
}

TEST_F(TWin32HintTest, HintGoesWhenThePointerLeavesClicksOrTheMenuIsLeft) {
  struct TCase {
    const char* What;
    std::function<void(TWin32HintTest&)> Act;
  };
  const std::vector<TCase> Cases = {
      {"pointer leaves", [](auto& T) { SendMessageA(T.Button(0), WM_MOUSELEAVE, 0, 0); }},
      {"left button",
       [](auto& T) {
         SendMessageA(T.Button(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         SendMessageA(T.Button(0), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
       }},
      {"right button",
       [](auto& T) { SendMessageA(T.Button(0), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5)); }},
      {"another window activated",
       [](auto& T) { SendMessageA(T.Form(), WM_ACTIVATE, WA_INACTIVE, 0); }},
      {"menu closed", [](auto& T) { T.FormMain->Window().Close(); }},
      {"button destroyed", [](auto& T) { T.FormMain->ButtonControls.at(0).reset(); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    OpenHintedMenu();
    MoveOver(Button(0));
    ASSERT_TRUE(HintShows(ButtonHint()));
    Case.Act(*this);
    Settle();
    EXPECT_EQ(ShownHint(), "");
    EXPECT_FALSE(KillTimer(Form(), HintHideTimer)) << "the hint hide pause still runs";
  }
}

// A click dismisses the hint until the pointer has left the control and come back,
// however it moves over the control meanwhile.
TEST_F(TWin32HintTest, AfterAClickTheHintWaitsForThePointerToComeBack) {
  OpenHintedMenu();
  MoveOver(Area(0));
  ASSERT_TRUE(HintShows(AreaHint()));
  SendMessageA(Area(0), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(Area(0), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  MoveOver(Area(0), 6, 6);
  EXPECT_TRUE(HintStaysAway());

  SendMessageA(Area(0), WM_MOUSELEAVE, 0, 0);
  MoveOver(Area(0));
  EXPECT_TRUE(HintShows(AreaHint()));
}

// From one control straight onto the next: the next one's hint, never a stale one.
TEST_F(TWin32HintTest, MovingOntoAnotherControlShowsItsHint) {
  OpenHintedMenu();
  MoveOver(Button(0));
  ASSERT_TRUE(HintShows(ButtonHint()));
  MoveOver(Area(0));
  EXPECT_TRUE(HintShows(AreaHint()));
  // The button's late leave does not take the area's hint.
  SendMessageA(Button(0), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(ShownHint(), AreaHint());
}

}  // namespace

namespace {

// A picture with alpha (a PNG, an icon) is laid over the window's colour: what is
// transparent shows the window, what is half so shows both.
TEST(Win32PictureTest, AlphaIsLaidOverTheWindowColour) {
  TFormLayout Layout;
  Layout.ClientWidth = 40;
  Layout.ClientHeight = 20;
  auto Window = CreateFormWindow(Layout);
  auto Image = Window->CreateImage();
  Image->SetBounds(0, 0, 2, 1);
  TBitmap Picture;
  Picture.Width = 2;
  Picture.Height = 1;
  Picture.Depth = 4;
  Picture.Pixels = {200, 100, 0, 0, 200, 100, 0, 255};  // transparent, then opaque
  Image->SetPicture(Picture);

  const COLORREF Face = GetSysColor(COLOR_BTNFACE);
  const TBitmap Shown = PrintedClient(Win32Handle(*Image));
  EXPECT_EQ(Shown.Pixels,
            (std::vector<uint8_t>{GetRValue(Face), GetGValue(Face), GetBValue(Face), 200, 100, 0}));
}

// Texts outside the system's ANSI code page reach the windows whole, through the wide
// functions: from a Windows-1251 description and from a UTF-8 one alike.
TEST_F(TWin32MenuTest, TextsOutsideTheAnsiCodePageReachTheWindowsWhole) {
  const std::string Setup = "\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430";  // Установка
  const std::string Next = "\u0414\u0430\u043b\u0435\u0435";                           // Далее
  const struct {
    const char* Name;
    std::string Caption, Button, Program;
  } Cases[] = {
      {"Windows-1251", "\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\nCodePage=1251",
       "\xc4\xe0\xeb\xe5\xe5", "\\\xd3\xf1\xf2\xe0\xed\xee\xe2\xea\xe0\\setup.exe"},
      {"UTF-8", Setup + " \u65e5\u672c\u8a9e", Next, "\\" + Setup + "\\setup.exe"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    OpenMenu({"2,10,10,200,30," + Case.Button + "," + Case.Program}, Case.Caption);
    EXPECT_EQ(TextOf(Form()), FormMain->FormInfo->Menu.Caption);
    EXPECT_EQ(TextOf(Form()).substr(0, Setup.size()), Setup);
    EXPECT_EQ(TextOf(Button(0)), Next);
    EXPECT_EQ(HintOf(Win32HintWindow(FormMain->Window()), Form(), Button(0)),
              Root() + "/" + Setup + "/setup.exe");
    FormMain.reset();
    Settle();
  }
}

BYTE CharsetOfFont(HWND Control) {
  LOGFONTW Font = {};
  const auto Handle = reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0));
  return GetObjectW(Handle, sizeof Font, &Font) ? Font.lfCharSet : 0xFF;
}

// East Asian text asks for a font of its own character set, so that the font mapper
// takes a face that has its letters; other scripts keep the default set. So it stays
// when the scale changes.
TEST_F(TWin32MenuTest, EastAsianTextAsksForAFontOfItsCharacterSet) {
  OpenMenu({"2,10,10,200,30,Setup,\\a.exe",
            "2,50,10,200,30,\u0423\u0441\u0442\u0430\u043d\u043e\u0432\u043a\u0430,\\a.exe",
            "2,90,10,200,30,\u30bb\u30c3\u30c8\u30a2\u30c3\u30d7,\\a.exe",
            "2,130,10,200,30,\uc124\uce58,\\a.exe", "2,170,10,200,30,\u5b89\u88c5,\\a.exe"});
  const BYTE Expected[] = {DEFAULT_CHARSET, DEFAULT_CHARSET, SHIFTJIS_CHARSET, HANGEUL_CHARSET,
                           GB2312_CHARSET};
  for (const int Dpi : {96, 144}) {
    RECT Suggested = {0, 0, 900, 600};
    if (Dpi != 96)
      SendMessageW(Form(), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi),
                   reinterpret_cast<LPARAM>(&Suggested));
    Settle();
    for (std::size_t Index = 0; Index < std::size(Expected); ++Index)
      EXPECT_EQ(CharsetOfFont(Button(Index)), Expected[Index]) << Dpi << " dpi, button " << Index;
  }
}

}  // namespace

#include "win32_Designer.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "DisplayScale.h"
#include "FileSystem.h"
#include "UDescriptionRules.h"
#include "ULanguageNames.h"
#include "UPreview.h"
#include "URecentFolders.h"
#include "USavedAsReport.h"
#include "win32_DesignDialogs.h"
#include "win32_DesignDpi.h"
#include "win32_DesignIcons.h"
#include "win32_WideText.h"

namespace {

const wchar_t* const DesignerClassName = L"MenuDesigner";

// The chrome's lengths, in units of a 96-dpi display.
constexpr int ToolButtonSize = 30;
constexpr int ToolbarPadding = 3;
constexpr int ToolGroupGap = 12;
constexpr int ToolbarHeight = ToolButtonSize + 2 * ToolbarPadding;
constexpr int StatusHeight = 24;
constexpr int PanelWidth = 330;
constexpr int FindingsHeight = 150;
constexpr int LanguageWidth = 180;
constexpr int LanguageListHeight = 200;  // the box's list, when dropped
constexpr int CanvasMargin = 10;

// Asks for the findings and the background once the frame with the menu is shown.
constexpr UINT WM_AFTERFRAME = WM_APP + 1;

// The commands of the menu bar, the toolbar and the shortcuts; clear of IDOK and
// IDCANCEL, which the dialog keyboard interface sends.
enum TCommandId {
  cmNew = 100,
  cmOpen,
  cmSave,
  cmSaveAs,
  cmTry,
  cmQuit,
  cmUndo,
  cmRedo,
  cmAddButton,
  cmAddClickArea,
  cmDuplicate,
  cmDelete,
  cmSelectAll,
  cmClearSelection,
  cmActualSize,
  cmTwiceTheSize,
  cmFit,
  cmFindings,
  cmLanguage,
};
// The ways of drawing picture buttons on the canvas: + TPictureState.
constexpr int cmPreview = 250;
// Ranges of commands: each arrangement, each recent folder.
constexpr int cmArrange = 200;  // + TArrangement
constexpr int cmRecent = 300;   // + the index in the recent folders

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

bool RegisterDesignerClass() {
  static const bool Registered = [] {
    WNDCLASSEXW Class = {};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = DefWindowProcW;
    Class.hInstance = Instance();
    Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    Class.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(1));
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = DesignerClassName;
    return RegisterClassExW(&Class) != 0;
  }();
  return Registered;
}

void AddItem(HMENU Menu, int Id, const char* Label) {
  AppendMenuW(Menu, MF_STRING, static_cast<UINT_PTR>(Id), Utf8ToWide(Label).c_str());
}

void AddSeparator(HMENU Menu) {
  AppendMenuW(Menu, MF_SEPARATOR, 0, nullptr);
}

void AddSubmenu(HMENU Bar, HMENU Menu, const char* Label) {
  AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Menu), Utf8ToWide(Label).c_str());
}

// A folder's name as a menu item shows it: "&" marks a shortcut.
std::wstring MenuLabelOf(const std::string& Folder) {
  std::wstring Label;
  for (wchar_t Character : Utf8ToWide(Folder)) {
    if (Character == L'&') Label += L'&';
    Label += Character;
  }
  return Label;
}

bool IsTextField(HWND Window) {
  wchar_t Class[16] = {};
  return Window && GetClassNameW(Window, Class, 16) > 0 && lstrcmpiW(Class, L"EDIT") == 0;
}

}  // namespace

TWin32Designer::TWin32Designer(TDesignSession& Session) : Session(Session) {}

TWin32Designer::~TWin32Designer() {
  if (Shortcuts) DestroyAcceleratorTable(Shortcuts);
  if (TypingShortcuts) DestroyAcceleratorTable(TypingShortcuts);
  if (Window && IsWindow(Window)) DestroyWindow(Window);
  if (Font) DeleteObject(Font);
}

bool TWin32Designer::Create() {
  if (!RegisterDesignerClass()) return false;
  BuildMenuBar();
  Window = CreateWindowExW(WS_EX_CONTROLPARENT, DesignerClassName, L"",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 800,
                           600, nullptr, MenuBar, Instance(), nullptr);
  if (!Window) return false;
  SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
  BuildShortcuts();
  ToolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                             0, 0, 0, Window, nullptr, Instance(), nullptr);
  BuildToolbar();
  Canvas = std::make_unique<TWin32DesignCanvas>(Window, Session.Model());
  Canvas->OnEdited = [this] { Edited(); };
  Canvas->OnPointer = [this](int X, int Y) {
    PointerText = "x " + std::to_string(X) + ", y " + std::to_string(Y);
    ShowStatus();
  };
  // The panel's place and size follow a drag as it goes, not only when it ends.
  Canvas->OnDragged = [this] { Properties->Refresh(); };
  Properties = std::make_unique<TWin32DesignProperties>(Window, Session);
  Properties->OnEdited = [this] { Edited(); };
  FindingsList = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"LISTBOX", L"",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0, 1,
      1, Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(cmFindings)), Instance(), nullptr);
  Status = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0, 1, 1,
                           Window, nullptr, Instance(), nullptr);
  SetScale(ScaleOf(DpiOf(Window)));
  SizeToContent();
  Recent = ReadRecentFolders(RecentFoldersFile());
  Remember();
  ShowLanguages();
  Edited();
  return true;
}

void TWin32Designer::BuildMenuBar() {
  MenuBar = CreateMenu();
  HMENU File = CreatePopupMenu(), Arrange = CreatePopupMenu(), View = CreatePopupMenu();
  EditMenu = CreatePopupMenu();
  RecentMenu = CreatePopupMenu();
  AddItem(File, cmNew, "&New menu...");
  AddItem(File, cmOpen, "&Open...\tCtrl+O");
  AddSubmenu(File, RecentMenu, "Open &recent");
  AddSeparator(File);
  AddItem(File, cmSave, "&Save\tCtrl+S");
  AddItem(File, cmSaveAs, "Save &as...\tCtrl+Shift+S");
  AddSeparator(File);
  AddItem(File, cmTry, "&Try the menu\tF5");
  AddSeparator(File);
  AddItem(File, cmQuit, "&Quit\tCtrl+Q");
  AddItem(EditMenu, cmUndo, "&Undo\tCtrl+Z");
  AddItem(EditMenu, cmRedo, "&Redo\tCtrl+Shift+Z");
  AddSeparator(EditMenu);
  AddItem(EditMenu, cmAddButton, "&Add push button\tCtrl+N");
  AddItem(EditMenu, cmAddClickArea, "Add &click area\tCtrl+Shift+N");
  AddItem(EditMenu, cmDuplicate, "D&uplicate\tCtrl+D");
  AddItem(EditMenu, cmDelete, "&Delete\tDel");
  AddSeparator(EditMenu);
  AddItem(EditMenu, cmSelectAll, "Select &all\tCtrl+A");
  const char* const Arrangements[] = {"Align &left edges",
                                      "Align &right edges",
                                      "Align &top edges",
                                      "Align &bottom edges",
                                      "Align centres &vertically",
                                      "Align centres &horizontally",
                                      "Same &width",
                                      "Same h&eight",
                                      "Distribute &across",
                                      "Distribute &down"};
  for (int Index = arAlignLefts; Index <= arDistributeY; ++Index) {
    if (Index == arSameWidth || Index == arDistributeX) AddSeparator(Arrange);
    AddItem(Arrange, cmArrange + Index, Arrangements[Index]);
  }
  AddItem(View, cmActualSize, "&Actual size\tCtrl+1");
  AddItem(View, cmTwiceTheSize, "&Twice the size\tCtrl+2");
  AddItem(View, cmFit, "&Fit\tCtrl+0");
  AddSeparator(View);
  AddItem(View, cmPreview + psNormal, "&Normal buttons");
  AddItem(View, cmPreview + psHover, "Preview &hover");
  AddItem(View, cmPreview + psPressed, "Preview &pressed");
  ViewMenu = View;
  CheckMenuRadioItem(View, cmPreview + psNormal, cmPreview + psPressed, cmPreview + psNormal,
                     MF_BYCOMMAND);
  AddSubmenu(MenuBar, File, "&File");
  AddSubmenu(MenuBar, EditMenu, "&Edit");
  AddSubmenu(MenuBar, Arrange, "&Arrange");
  AddSubmenu(MenuBar, View, "&View");
}

// The same shortcuts as the Linux designer's. While a text field has the focus, it
// keeps the keys that edit text (Delete, Ctrl+A, Ctrl+Z) for itself.
void TWin32Designer::BuildShortcuts() {
  const BYTE Ctrl = FVIRTKEY | FCONTROL, CtrlShift = FVIRTKEY | FCONTROL | FSHIFT;
  ACCEL Always[] = {
      {Ctrl, 'O', cmOpen},
      {Ctrl, 'S', cmSave},
      {CtrlShift, 'S', cmSaveAs},
      {FVIRTKEY, VK_F5, cmTry},
      {Ctrl, 'Q', cmQuit},
      {Ctrl, 'N', cmAddButton},
      {CtrlShift, 'N', cmAddClickArea},
      {Ctrl, 'D', cmDuplicate},
      {Ctrl, '1', cmActualSize},
      {Ctrl, '2', cmTwiceTheSize},
      {Ctrl, '0', cmFit},
  };
  ACCEL Editing[] = {
      {Ctrl, 'Z', cmUndo},      {CtrlShift, 'Z', cmRedo},
      {Ctrl, 'Y', cmRedo},      {FVIRTKEY, VK_DELETE, cmDelete},
      {Ctrl, 'A', cmSelectAll}, {FVIRTKEY, VK_ESCAPE, cmClearSelection},
  };
  std::vector<ACCEL> All(std::begin(Always), std::end(Always));
  TypingShortcuts = CreateAcceleratorTableW(All.data(), static_cast<int>(All.size()));
  All.insert(All.end(), std::begin(Editing), std::end(Editing));
  Shortcuts = CreateAcceleratorTableW(All.data(), static_cast<int>(All.size()));
}

void TWin32Designer::BuildToolbar() {
  Tools = {
      {tiNew, cmNew, "New menu: an empty one in a folder you choose"},
      {tiOpen, cmOpen, "Open the menu of another folder (Ctrl+O)"},
      {tiSave, cmSave, "Save install.txt and install.ini (Ctrl+S)"},
      {tiUndo, cmUndo, ""},
      {tiRedo, cmRedo, ""},
      {tiAddButton, cmAddButton, "Add a push button (Ctrl+N)"},
      {tiAddClickArea, cmAddClickArea, "Add a click area (Ctrl+Shift+N)"},
      {tiAlignLefts, cmArrange + arAlignLefts, "Align left edges"},
      {tiAlignRights, cmArrange + arAlignRights, "Align right edges"},
      {tiAlignTops, cmArrange + arAlignTops, "Align top edges"},
      {tiAlignBottoms, cmArrange + arAlignBottoms, "Align bottom edges"},
      {tiAlignCentresX, cmArrange + arAlignCentresX, "Align centres on a vertical line"},
      {tiAlignCentresY, cmArrange + arAlignCentresY, "Align centres on a horizontal line"},
      {tiSameWidth, cmArrange + arSameWidth, "Same width"},
      {tiSameHeight, cmArrange + arSameHeight, "Same height"},
      {tiDistributeX, cmArrange + arDistributeX, "Distribute evenly across"},
      {tiDistributeY, cmArrange + arDistributeY, "Distribute evenly down"},
      {tiTry, cmTry, "Try the menu as the launcher runs it, each action told (F5)"},
  };
  for (TTool& Tool : Tools) {
    Tool.Button = CreateWindowExW(
        0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 1, 1, Window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(Tool.Command)), Instance(), nullptr);
    AddToolTip(Tool.Button, Tool.Tip);
  }
  LanguageBox = CreateWindowExW(
      0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 0,
      1, 1, Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(cmLanguage)), Instance(), nullptr);
  AddToolTip(LanguageBox,
             "The language edited: the default description, install.txt, or a language's "
             "install.<tag>.txt, each with its own undo history and findings");
}

void TWin32Designer::AddToolTip(HWND Control, const std::string& Tip) {
  TOOLINFOW Info = {};
  Info.cbSize = sizeof Info;
  Info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  Info.hwnd = Window;
  Info.uId = reinterpret_cast<UINT_PTR>(Control);
  Info.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(ToolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Info));
  SetToolTip(Control, Tip);
}

void TWin32Designer::SetToolTip(HWND Button, const std::string& Tip) {
  const std::wstring Wide = Utf8ToWide(Tip);
  TOOLINFOW Info = {};
  Info.cbSize = sizeof Info;
  Info.hwnd = Window;
  Info.uId = reinterpret_cast<UINT_PTR>(Button);
  Info.lpszText = const_cast<wchar_t*>(Wide.c_str());
  SendMessageW(ToolTips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&Info));
}

// The chrome, its font and the menu's picture at the scale of a screen of Dpi.
void TWin32Designer::SetScale(double NewScale) {
  Scale = NewScale;
  if (Font) DeleteObject(Font);
  Font = ChromeFont(static_cast<UINT>(std::lround(Scale * UnitDpi)));
  for (HWND Control : {LanguageBox, FindingsList, Status})
    SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
  Canvas->SetDisplayScale(Scale);
  EverDrawn = false;
}

// The window as large as the menu at the display's scale with the chrome around it,
// or as large as the screen's work area allows, the menu then fitted into the canvas.
void TWin32Designer::SizeToContent() {
  const auto Length = [this](int Units) { return ScaledLength(Scale, Units); };
  RECT Outer = {0, 0, Length(ClientWidth) + 2 * Length(CanvasMargin) + Length(PanelWidth),
                Length(ToolbarHeight) + Length(ClientHeight) + 2 * Length(CanvasMargin) +
                    Length(FindingsHeight) + Length(StatusHeight)};
  AdjustWindowRectEx(&Outer, WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CONTROLPARENT);
  MONITORINFO Monitor = {};
  Monitor.cbSize = sizeof Monitor;
  GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
  const RECT& Work = Monitor.rcWork;
  const int Width = std::min<int>(Outer.right - Outer.left, Work.right - Work.left);
  const int Height = std::min<int>(Outer.bottom - Outer.top, Work.bottom - Work.top);
  if (Width < Outer.right - Outer.left || Height < Outer.bottom - Outer.top) Canvas->SetZoom(0);
  SetWindowPos(Window, nullptr, Work.left + (Work.right - Work.left - Width) / 2,
               Work.top + (Work.bottom - Work.top - Height) / 2, Width, Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
}

// A smaller window narrows the canvas and shortens the findings; the panel keeps its
// size, so that its fields stay whole. Laid out once per size and scale: the window is
// told its size again when first shown, and moving some sixty controls takes a while.
void TWin32Designer::Layout() {
  const auto Length = [this](int Units) { return ScaledLength(Scale, Units); };
  RECT Client = {};
  GetClientRect(Window, &Client);
  if (Client.right == LaidOut.cx && Client.bottom == LaidOut.cy && Scale == LaidOutScale) return;
  LaidOut = {Client.right, Client.bottom};
  LaidOutScale = Scale;
  int X = Length(ToolbarPadding);
  for (const TTool& Tool : Tools) {
    if (Tool.Icon == tiUndo || Tool.Icon == tiAddButton || Tool.Icon == tiAlignLefts ||
        Tool.Icon == tiSameWidth || Tool.Icon == tiDistributeX || Tool.Icon == tiTry)
      X += Length(ToolGroupGap);
    MoveWindow(Tool.Button, X, Length(ToolbarPadding), Length(ToolButtonSize),
               Length(ToolButtonSize), TRUE);
    X += Length(ToolButtonSize);
  }
  MoveWindow(LanguageBox, X + Length(ToolGroupGap), Length(ToolbarPadding + 4),
             Length(LanguageWidth), Length(LanguageListHeight), TRUE);
  const int Top = Length(ToolbarHeight);
  const int PanelW = Length(PanelWidth), StatusH = Length(StatusHeight);
  const int CanvasH = std::max(Length(60), Length(ClientHeight + 2 * CanvasMargin));
  const int FindingsH =
      std::max(Length(40), static_cast<int>(Client.bottom) - Top - CanvasH - StatusH);
  const int MiddleH =
      std::max(Length(60), static_cast<int>(Client.bottom) - Top - FindingsH - StatusH);
  const int CanvasW = std::max(1, static_cast<int>(Client.right) - PanelW);
  MoveWindow(Canvas->Handle(), 0, Top, CanvasW, MiddleH, TRUE);
  // The panel goes down beside the findings too: its fields need more than the canvas's height.
  MoveWindow(Properties->Handle(), Client.right - PanelW, Top, PanelW, MiddleH + FindingsH, TRUE);
  Properties->Layout(Scale, Font);
  MoveWindow(FindingsList, 0, Top + MiddleH, CanvasW, FindingsH, TRUE);
  MoveWindow(Status, Length(4), Client.bottom - StatusH + Length(4), Client.right - Length(8),
             StatusH - Length(4), TRUE);
  Canvas->Redraw();
}

bool TWin32Designer::Show() {
  if (!Create()) return false;
  ShowWindow(Window, SW_SHOW);
  SetFocus(Canvas->Handle());
  return true;
}

bool TWin32Designer::Run() {
  if (!Show()) return false;
  MSG Message = {};
  while (IsWindow(Window) && GetMessageW(&Message, nullptr, 0, 0) > 0) {
    AimWheel(Message);
    if (TranslateKeys(Message) || IsDialogMessageW(Window, &Message)) continue;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return true;
}

// The wheel turns what is under the pointer, as Windows 10 has it: Windows before it gives
// the wheel to the window with the keyboard focus, so that the canvas would not scroll
// while a field of the panel or the findings list has the focus.
void TWin32Designer::AimWheel(MSG& Message) const {
  if (Message.message != WM_MOUSEWHEEL && Message.message != WM_MOUSEHWHEEL) return;
  const HWND Under = WindowFromPoint({GET_X_LPARAM(Message.lParam), GET_Y_LPARAM(Message.lParam)});
  if (Under && (Under == Window || IsChild(Window, Under))) Message.hwnd = Under;
}

// The shortcuts, and Enter in a field of the panel, which applies it.
bool TWin32Designer::TranslateKeys(MSG& Message) {
  if (Message.hwnd != Window && !IsChild(Window, Message.hwnd)) return false;
  // Keys that reach the window itself, where no control has the focus (as when the
  // window was never activated), are the canvas's.
  if (Message.hwnd == Window && Message.message == WM_KEYDOWN) Message.hwnd = Canvas->Handle();
  const HWND Focus = GetFocus();
  const bool Typing = IsTextField(Focus);
  // The language box uses Escape to close its list, as a field uses Delete.
  const bool KeepsKeys = Typing || Focus == LanguageBox;
  if (TranslateAcceleratorW(Window, KeepsKeys ? TypingShortcuts : Shortcuts, &Message)) return true;
  if (Typing && Message.message == WM_KEYDOWN && Message.wParam == VK_RETURN) {
    Properties->ApplyFocused();
    return true;
  }
  return false;
}

LRESULT CALLBACK TWin32Designer::Procedure(HWND Window, UINT Message, WPARAM WParam,
                                           LPARAM LParam) {
  auto* Designer = reinterpret_cast<TWin32Designer*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (!Designer) return DefWindowProcW(Window, Message, WParam, LParam);
  return Designer->Handle(Message, WParam, LParam);
}

LRESULT TWin32Designer::Handle(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_COMMAND:
      if (LOWORD(WParam) == cmFindings) {
        if (HIWORD(WParam) == LBN_SELCHANGE) FindingChosen();
      } else if (LOWORD(WParam) == cmLanguage) {
        // Chosen with the list closed, or where the list that was dropped closes on it:
        // not each item that the keys pass on the way.
        const bool Dropped = SendMessageW(LanguageBox, CB_GETDROPPEDSTATE, 0, 0) != 0;
        if (HIWORD(WParam) == CBN_SELENDOK || (HIWORD(WParam) == CBN_SELCHANGE && !Dropped))
          LanguagePicked();
      } else if (LOWORD(WParam) != IDOK && LOWORD(WParam) != IDCANCEL) {
        Command(LOWORD(WParam));
      }
      return 0;
    case WM_DRAWITEM:
      DrawTool(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam));
      return TRUE;
    case WM_SIZE:
      if (Canvas) Layout();
      return 0;
    case WM_DPICHANGED: {  // moved to a screen of another density, or its density changed
      const RECT& Suggested = *reinterpret_cast<const RECT*>(LParam);
      SetScale(ScaleOf(LOWORD(WParam)));
      SetWindowPos(Window, nullptr, Suggested.left, Suggested.top, Suggested.right - Suggested.left,
                   Suggested.bottom - Suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      Layout();
      Edited();
      return 0;
    }
    case WM_SETFOCUS:
      SetFocus(Canvas->Handle());
      return 0;
    case WM_AFTERFRAME:
      // A posted message comes before WM_PAINT, which waits for an empty queue: the
      // frame that shows the menu is painted first, then the findings are looked for.
      RedrawWindow(Window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      FindAndLoadBackground();
      return 0;
    case WM_CLOSE:  // as File Quit: a field being typed in counts first
      Command(cmQuit);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

void TWin32Designer::DrawTool(const DRAWITEMSTRUCT& Item) {
  const auto Tool = std::find_if(Tools.begin(), Tools.end(),
                                 [&](const TTool& Each) { return Each.Button == Item.hwndItem; });
  if (Tool == Tools.end()) return;
  RECT Box = Item.rcItem;
  FillRect(Item.hDC, &Box, GetSysColorBrush(COLOR_BTNFACE));
  if (Item.itemState & ODS_SELECTED) DrawEdge(Item.hDC, &Box, BDR_SUNKENOUTER, BF_RECT);
  const int Inset = (Box.right - Box.left) / 5;
  InflateRect(&Box, -Inset, -Inset);
  DrawToolIcon(Item.hDC, Tool->Icon, Box, !(Item.itemState & ODS_DISABLED));
}

void TWin32Designer::Command(int Id) {
  // A field being typed in counts before anything else acts on the menu.
  Properties->ApplyFocused();
  TDesignModel& Model = Session.Model();
  if (Id >= cmRecent && Id < cmRecent + static_cast<int>(MaxRecentFolders))
    return OpenRecent(static_cast<std::size_t>(Id - cmRecent));
  if (Id >= cmPreview && Id <= cmPreview + psPressed)
    return SetPreview(static_cast<TPictureState>(Id - cmPreview));
  if (Id >= cmArrange && Id <= cmArrange + arDistributeY) {
    Model.Arrange(static_cast<TArrangement>(Id - cmArrange));
    return Edited();
  }
  switch (Id) {
    case cmNew:
      return NewMenu();
    case cmOpen:
      return OpenFolder();
    case cmSave:
      return Save();
    case cmSaveAs:
      return SaveAs();
    case cmTry:
      return Try();
    case cmQuit:
      return Quit();
    case cmUndo:
      Model.Undo();
      break;
    case cmRedo:
      Model.Redo();
      break;
    case cmAddButton:
      Model.AddPushButton();
      break;
    case cmAddClickArea:
      Model.AddClickArea();
      break;
    case cmDuplicate:
      Model.DuplicateSelection();
      break;
    case cmDelete:
      Model.DeleteSelection();
      break;
    case cmSelectAll:
      Model.SelectAll();
      break;
    case cmClearSelection:
      Model.ClearSelection();
      break;
    case cmActualSize:
      return Canvas->SetZoom(1);
    case cmTwiceTheSize:
      return Canvas->SetZoom(2);
    case cmFit:
      return Canvas->SetZoom(0);
    default:
      return;
  }
  Edited();
}

// After anything that may have changed the document or the selection: the menu is
// drawn again only when the document changed.
void TWin32Designer::Edited() {
  if (!EverDrawn || !SameMenu(Drawn, Session.Model().Document())) Rebuild();
  Properties->Refresh();
  SetWindowTextW(Window, Utf8ToWide(Session.Title()).c_str());
  NameUndoAndRedo();
  ShowWhatCanBeDone();
  ShowStatus();
  Canvas->Redraw();
}

// The menu's picture at once; the findings and the background under moved controls
// right after the frame that shows it, so that the designer opens as fast as the menu.
void TWin32Designer::Rebuild() {
  BuildNote.clear();
  TMenuPictures Pictures = DrawMenu(Session, Scale, BuildNote, Preview);
  if (Bare.Loaded && Bare.Path == Session.PicturePath()) Pictures.Bare = Bare.Picture;
  Drawn = Pictures.Built;
  EverDrawn = true;
  Canvas->SetPictures(Pictures);
  PostMessageW(Window, WM_AFTERFRAME, 0, 0);
}

// Picture buttons drawn as under the pointer or held down, to see those pictures in place.
void TWin32Designer::SetPreview(TPictureState State) {
  Preview = State;
  CheckMenuRadioItem(ViewMenu, cmPreview + psNormal, cmPreview + psPressed, cmPreview + State,
                     MF_BYCOMMAND);
  Rebuild();
}

void TWin32Designer::FindAndLoadBackground() {
  Canvas->SetBare(BarePicture(Session.PicturePath(), Scale, Bare));
  Findings = Session.Findings();
  std::set<std::size_t> ErrorEntries;
  for (const TLintFinding& Found : Findings)
    if (Found.IsError && Found.Entry) ErrorEntries.insert(*Found.Entry);
  Canvas->SetErrorEntries(ErrorEntries);
  ShowFindings();
}

void TWin32Designer::ShowFindings() {
  // Drawn once when filled: a list redrawn for each of some hundred lines takes seconds.
  SendMessageW(FindingsList, WM_SETREDRAW, FALSE, 0);
  SendMessageW(FindingsList, LB_RESETCONTENT, 0, 0);
  const auto Add = [this](const std::string& Line) {
    SendMessageW(FindingsList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(Line).c_str()));
  };
  for (const TLintFinding& Found : Findings)
    Add(Found.Where() + ": " + (Found.IsError ? "error: " : "warning: ") + Found.Text);
  if (Findings.empty()) Add("No findings: the menu is ready.");
  SendMessageW(FindingsList, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(FindingsList, nullptr, TRUE);
}

void TWin32Designer::FindingChosen() {
  const auto Line = SendMessageW(FindingsList, LB_GETCURSEL, 0, 0);
  if (Line < 0 || Line >= static_cast<LRESULT>(Findings.size())) return;
  const std::optional<std::size_t> Entry = Findings[static_cast<std::size_t>(Line)].Entry;
  if (!Entry || *Entry >= Session.Model().Document().Entries.size()) return;
  Session.Model().Select(*Entry, false);
  Properties->Refresh();
  Canvas->Redraw();
}

void TWin32Designer::ShowStatus() {
  const auto& Selection = Session.Model().Selection();
  std::string Text = PointerText;
  if (!Selection.Empty())
    Text += (Text.empty() ? "" : "   ") + std::to_string(Selection.Count()) + " selected";
  if (!BuildNote.empty()) Text += "   " + BuildNote;
  // Said until the next change.
  if (!SavedNote.empty() && !Session.IsModified()) Text += "   " + SavedNote;
  SetWindowTextW(Status, Utf8ToWide(Text).c_str());
}

// "Undo Move", "Redo Delete": the Edit menu and the toolbar say what each would do.
void TWin32Designer::NameUndoAndRedo() {
  const TDesignModel& Model = Session.Model();
  const std::string UndoName = Model.UndoName(), RedoName = Model.RedoName();
  ModifyMenuW(EditMenu, cmUndo, MF_BYCOMMAND | MF_STRING, cmUndo,
              Utf8ToWide("&Undo " + UndoName + "\tCtrl+Z").c_str());
  ModifyMenuW(EditMenu, cmRedo, MF_BYCOMMAND | MF_STRING, cmRedo,
              Utf8ToWide("&Redo " + RedoName + "\tCtrl+Shift+Z").c_str());
  EnableMenuItem(EditMenu, cmUndo, Model.CanUndo() ? MF_ENABLED : MF_GRAYED);
  EnableMenuItem(EditMenu, cmRedo, Model.CanRedo() ? MF_ENABLED : MF_GRAYED);
  SetToolTip(Tools[3].Button,
             Model.CanUndo() ? "Undo " + UndoName + " (Ctrl+Z)" : "Nothing to undo (Ctrl+Z)");
  SetToolTip(Tools[4].Button, Model.CanRedo() ? "Redo " + RedoName + " (Ctrl+Shift+Z or Ctrl+Y)"
                                              : "Nothing to redo (Ctrl+Shift+Z or Ctrl+Y)");
}

// The toolbar's buttons greyed where they would do nothing.
void TWin32Designer::ShowWhatCanBeDone() {
  const TDesignModel& Model = Session.Model();
  const bool Several = Model.Selection().Count() >= 2;
  for (const TTool& Tool : Tools) {
    bool Active = true;
    if (Tool.Command == cmUndo) Active = Model.CanUndo();
    if (Tool.Command == cmRedo) Active = Model.CanRedo();
    if (Tool.Command >= cmArrange && Tool.Command < cmRecent) Active = Several;
    if (static_cast<bool>(IsWindowEnabled(Tool.Button)) != Active)
      EnableWindow(Tool.Button, Active);
  }
}

// The menu as the launcher will run it, each action told instead of done, until it is
// closed; then back to the designer.
void TWin32Designer::Try() {
  if (Session.StoredBytes().empty())
    return Alert(Window, "Not tried", "The menu cannot be written to try it.");
  TSimulatingPlatform Platform = DesignPlatform(Session);
  std::string Problem;
  if (!TryMenu(Platform, Problem)) Alert(Window, "Not tried", Problem);
  SetForegroundWindow(Window);
}

// The box lists the languages as they are now, the one edited chosen.
void TWin32Designer::ShowLanguages() {
  LanguageTags = Session.Languages();
  SendMessageW(LanguageBox, CB_RESETCONTENT, 0, 0);
  const auto Add = [this](const std::string& Label) {
    SendMessageW(LanguageBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(Label).c_str()));
  };
  for (const std::string& Tag : LanguageTags) Add(LanguageItemLabel(Tag));
  Add("New language...");
  const auto Chosen = std::find(LanguageTags.begin(), LanguageTags.end(), Session.Language());
  SendMessageW(LanguageBox, CB_SETCURSEL, static_cast<WPARAM>(Chosen - LanguageTags.begin()), 0);
}

void TWin32Designer::LanguagePicked() {
  const auto Index = SendMessageW(LanguageBox, CB_GETCURSEL, 0, 0);
  if (Index < 0) return;
  if (static_cast<std::size_t>(Index) < LanguageTags.size()) {
    const std::string& Tag = LanguageTags[static_cast<std::size_t>(Index)];
    if (Tag != Session.Language()) ChooseLanguage(Tag);
  } else {
    // The box shows the language edited again until the new one is made.
    ShowLanguages();
    AddLanguage();
  }
}

void TWin32Designer::ChooseLanguage(const std::string& Tag) {
  std::string Problem;
  if (!Session.ChooseLanguage(Tag, Problem)) Alert(Window, "Not opened", Problem);
  SavedNote.clear();
  EverDrawn = false;  // the findings name the language's file, whatever its menu
  ShowLanguages();
  Edited();
}

// A new language starts as a copy of the default menu as it stands.
void TWin32Designer::AddLanguage() {
  std::string Typed;
  if (!AskLine(Window, "New language",
               "The new language's tag: a language (de) or a language and its region (pt-br). "
               "It starts as a copy of the default menu, saved as install.<tag>.txt.",
               Typed))
    return;
  std::string Problem;
  if (!Session.AddLanguage(Typed, Problem)) return Alert(Window, "No new language", Problem);
  SavedNote.clear();
  EverDrawn = false;  // the findings name the language's file, whatever its menu
  ShowLanguages();
  Edited();
}

// Asks before overwriting files that someone else changed since they were read.
void TWin32Designer::Save() {
  if (Session.ChangedOnDisk() &&
      !AskYesNo(Window, "Changed on disk",
                "install.txt or install.ini in " + Session.Folder() +
                    " changed on disk since the designer read it.\nOverwrite it with the menu "
                    "as it stands here?"))
    return;
  std::string Problem;
  if (Session.Save(Problem))
    SavedNote = SavedNoteOf(Session);
  else
    Alert(Window, "Not saved", Problem);
  ShowLanguages();
  Edited();
}

// False when the author cancels.
bool TWin32Designer::SaveIfWanted() {
  if (!Session.IsModified()) return true;
  switch (AskToSave(Window, "The menu in " + Session.Folder() + " has unsaved changes.")) {
    case saSave:
      Save();
      return !Session.IsModified();
    case saDiscard:
      return true;
    default:
      return false;
  }
}

// The session goes on in Folder, drawn afresh; a folder that cannot be opened is said
// and the menu open stays.
void TWin32Designer::OpenIn(const std::string& Folder) {
  std::string Problem;
  if (!Session.Open(Folder, Problem)) return Alert(Window, "Not opened", Problem);
  Bare = {};
  EverDrawn = false;
  SavedNote.clear();
  Remember();
  ShowLanguages();
  Edited();
}

// An empty menu in a folder the author picks; a folder with a menu already is opened
// only when the author says so, so that New never replaces a menu.
void TWin32Designer::NewMenu() {
  if (!SaveIfWanted()) return;
  const std::string Folder = ChooseFolder(Window, "Folder for the new menu", Session.Folder());
  if (Folder.empty()) return;
  if (TDesignSession::HoldsDescription(Folder) &&
      !AskYesNo(Window, "A menu is there", Folder + " holds a menu already. Open it?"))
    return;
  OpenIn(Folder);
}

void TWin32Designer::OpenFolder() {
  if (!SaveIfWanted()) return;
  const std::string Folder = ChooseFolder(Window, "Menu folder to open", Session.Folder());
  if (!Folder.empty()) OpenIn(Folder);
}

void TWin32Designer::OpenRecent(std::size_t Index) {
  if (Index >= Recent.size() || !SaveIfWanted()) return;
  OpenIn(Recent[Index]);
}

// Saves into another folder and goes on there, asking before replacing a menu in it.
void TWin32Designer::SaveAs() {
  const std::string Folder = ChooseFolder(Window, "Save the menu in the folder", Session.Folder());
  if (Folder.empty()) return;
  if (SameFile(Folder, Session.Folder())) return Save();
  if (TDesignSession::HoldsDescription(Folder) &&
      !AskYesNo(Window, "Replace the menu?",
                Folder + " holds a menu already.\nReplace its install.txt and install.ini with "
                         "this menu?"))
    return;
  std::string Problem;
  const std::string From = Session.Folder();
  if (!Session.SaveAs(Folder, Problem)) return Alert(Window, "Not saved", Problem);
  SavedNote = SavedNoteOf(Session);
  EverDrawn = false;  // the findings are the new folder's
  Remember();
  ShowLanguages();
  Edited();
  MessageBoxW(Window, Utf8ToWide(SavedAsReport(Session, From)).c_str(), L"Saved",
              MB_OK | MB_ICONINFORMATION);
}

// The open folder first in the recent list, kept for the next run; a list that cannot
// be written is only this run's.
void TWin32Designer::Remember() {
  Recent = WithRecentFolder(Recent, AbsolutePath(Session.Folder()));
  std::string Problem;
  const std::string File = RecentFoldersFile();
  if (!File.empty()) WriteRecentFolders(File, Recent, Problem);
  ShowRecent();
}

void TWin32Designer::ShowRecent() {
  while (GetMenuItemCount(RecentMenu) > 0) DeleteMenu(RecentMenu, 0, MF_BYPOSITION);
  for (std::size_t Index = 0; Index < Recent.size(); ++Index)
    AppendMenuW(RecentMenu, MF_STRING, cmRecent + Index, MenuLabelOf(Recent[Index]).c_str());
  if (Recent.empty()) AppendMenuW(RecentMenu, MF_STRING | MF_GRAYED, 0, L"(none)");
}

void TWin32Designer::Quit() {
  if (SaveIfWanted()) DestroyWindow(Window);
}

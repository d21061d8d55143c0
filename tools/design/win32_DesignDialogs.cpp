/*
 * Wraps message boxes, a yes-or-no question, a save question, the folder chooser and the open-file
 * dialog so callers pass and receive UTF-8. Windows has no dialog that asks for one line of text,
 * so AskLine builds one in memory with TDialogTemplate and runs it with LineDialog, which writes
 * the typed text into the caller's string only on OK.
 */
#include "win32_DesignDialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

#include "win32_WideText.h"

namespace {

int Box(HWND Owner, const std::string& Title, const std::string& Text, UINT Style) {
  return MessageBoxW(Owner, Utf8ToWide(Text).c_str(), Utf8ToWide(Title).c_str(), Style);
}

// The chooser opens at the folder the designer is in.
int CALLBACK StartIn(HWND Chooser, UINT Message, LPARAM, LPARAM Start) {
  // The folder chooser passes Browse.lParam here as Start; TRUE says it is a path string, not an
  // item list.
  if (Message == BFFM_INITIALIZED) SendMessageW(Chooser, BFFM_SETSELECTIONW, TRUE, Start);
  return 0;
}

// A dialog's template in memory, in dialog units: Windows has no ready dialog that asks
// for a line of text.
class TDialogTemplate {
 public:
  TDialogTemplate(const std::string& Title, short Width, short Height, WORD Items) {
    // The header's layout is fixed: style, extended style, item count, then position and size in
    // dialog units.
    Add(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0);
    Words.insert(Words.end(), {Items, 0, 0, static_cast<WORD>(Width), static_cast<WORD>(Height)});
    Words.insert(Words.end(), {0, 0});  // no menu, the standard class
    AddText(Title);
    // DS_SETFONT requires the point size and face name to follow the title.
    Words.push_back(9);
    AddText("MS Shell Dlg");
  }

  // A control of the class whose atom is Class (0x80 button, 0x81 edit, 0x82 static).
  void AddItem(DWORD Style, short X, short Y, short Width, short Height, WORD Id, WORD Class,
               const std::string& Text) {
    // Each item must begin on a DWORD boundary, so an odd count of words gets one word of padding.
    if (Words.size() % 2) Words.push_back(0);  // each item starts on a DWORD
    Add(WS_CHILD | WS_VISIBLE | Style, 0);
    Words.insert(Words.end(), {static_cast<WORD>(X), static_cast<WORD>(Y), static_cast<WORD>(Width),
                               static_cast<WORD>(Height), Id, 0xFFFF, Class});
    AddText(Text);
    Words.push_back(0);  // no creation data
  }

  // The pointer is valid only while this object lives and nothing more is added.
  const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(Words.data()); }

 private:
  std::vector<WORD> Words;

  void Add(DWORD Style, DWORD ExtendedStyle) {
    // Each DWORD is stored low word first, as Windows reads it.
    for (DWORD Value : {Style, ExtendedStyle})
      Words.insert(Words.end(), {LOWORD(Value), HIWORD(Value)});
  }
  void AddText(const std::string& Text) {
    const std::wstring Wide = Utf8ToWide(Text);
    Words.insert(Words.end(), Wide.begin(), Wide.end());
    Words.push_back(0);
  }
};

constexpr WORD LineField = 100;

INT_PTR CALLBACK LineDialog(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_INITDIALOG) {
    // DWLP_USER keeps the caller's string from the dialog's parameter until OK reads it.
    SetWindowLongPtrW(Dialog, DWLP_USER, LParam);
    return TRUE;  // the field, first of the tab order, gets the focus
  }
  if (Message != WM_COMMAND || (LOWORD(WParam) != IDOK && LOWORD(WParam) != IDCANCEL)) return FALSE;
  if (LOWORD(WParam) == IDOK) {
    auto& Line = *reinterpret_cast<std::string*>(GetWindowLongPtrW(Dialog, DWLP_USER));
    std::wstring Typed(
        static_cast<std::size_t>(GetWindowTextLengthW(GetDlgItem(Dialog, LineField))) + 1, L'\0');
    GetDlgItemTextW(Dialog, LineField, Typed.data(), static_cast<int>(Typed.size()));
    Typed.resize(Typed.size() - 1);
    Line = WideToUtf8(Typed);
  }
  // The button's id becomes DialogBoxIndirectParamW's result; on Cancel the caller's string is
  // left as it was.
  EndDialog(Dialog, LOWORD(WParam));
  return TRUE;
}

}  // namespace

void Alert(HWND Owner, const std::string& Title, const std::string& Text) {
  Box(Owner, Title, Text, MB_OK | MB_ICONWARNING);
}

bool AskYesNo(HWND Owner, const std::string& Title, const std::string& Text) {
  // No is the default button, so pressing Enter does not agree.
  return Box(Owner, Title, Text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

TSaveAnswer AskToSave(HWND Owner, const std::string& Text) {
  switch (Box(Owner, "Unsaved changes", Text + "\nSave them?", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return saSave;
    case IDNO:
      return saDiscard;
    default:
      // Cancel, closing the box and a failed box all count as cancel.
      return saCancel;
  }
}

bool AskLine(HWND Owner, const std::string& Title, const std::string& Prompt, std::string& Line) {
  // The item count of 4 must match the four AddItem calls below.
  TDialogTemplate Dialog(Title, 260, 84, 4);
  // The field is added first so it is first in the tab order and takes the focus; it starts empty.
  Dialog.AddItem(WS_TABSTOP | ES_AUTOHSCROLL | WS_BORDER, 7, 38, 246, 14, LineField, 0x81, "");
  Dialog.AddItem(SS_LEFT, 7, 7, 246, 28, 0xFFFF, 0x82, Prompt);
  Dialog.AddItem(WS_TABSTOP | BS_DEFPUSHBUTTON, 149, 62, 50, 14, IDOK, 0x80, "OK");
  Dialog.AddItem(WS_TABSTOP | BS_PUSHBUTTON, 203, 62, 50, 14, IDCANCEL, 0x80, "Cancel");
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), Dialog.Template(), Owner, LineDialog,
                                 reinterpret_cast<LPARAM>(&Line)) == IDOK;
}

std::string ChooseFolder(HWND Owner, const std::string& Title, const std::string& Start) {
  const std::wstring WideTitle = Utf8ToWide(Title), WideStart = Utf8ToWide(Start);
  BROWSEINFOW Browse = {};
  Browse.hwndOwner = Owner;
  Browse.lpszTitle = WideTitle.c_str();
  Browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
  Browse.lpfn = StartIn;
  Browse.lParam = reinterpret_cast<LPARAM>(WideStart.c_str());
  // The chooser is given COM on this thread, and it is released only when initialising succeeded,
  // so the calls stay balanced.
  const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  PIDLIST_ABSOLUTE Chosen = SHBrowseForFolderW(&Browse);
  std::wstring Folder(MAX_PATH, L'\0');
  // An empty result on cancel or when the pick has no file system path.
  if (!Chosen || !SHGetPathFromIDListW(Chosen, Folder.data())) Folder.clear();
  if (Chosen) CoTaskMemFree(Chosen);
  if (SUCCEEDED(Com)) CoUninitialize();
  // Cuts the buffer at its first terminator.
  Folder.resize(Folder.find(L'\0') == std::wstring::npos ? Folder.size() : Folder.find(L'\0'));
  return WideToUtf8(Folder);
}

std::string ChooseFile(HWND Owner, const std::wstring& Filter, const std::string& Folder) {
  // A zeroed buffer starts the dialog with no file name.
  std::vector<wchar_t> File(32768, L'\0');
  const std::wstring Start = Utf8ToWide(Folder);
  OPENFILENAMEW Open = {};
  Open.lStructSize = sizeof Open;
  Open.hwndOwner = Owner;
  Open.lpstrFilter = Filter.c_str();
  Open.lpstrFile = File.data();
  Open.nMaxFile = static_cast<DWORD>(File.size());
  Open.lpstrInitialDir = Start.c_str();
  // OFN_NOCHANGEDIR keeps the process's current folder unchanged by the dialog.
  Open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetOpenFileNameW(&Open)) return "";
  return WideToUtf8(File.data());
}

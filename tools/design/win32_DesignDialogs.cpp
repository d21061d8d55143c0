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
  if (Message == BFFM_INITIALIZED) SendMessageW(Chooser, BFFM_SETSELECTIONW, TRUE, Start);
  return 0;
}

}  // namespace

void Alert(HWND Owner, const std::string& Title, const std::string& Text) {
  Box(Owner, Title, Text, MB_OK | MB_ICONWARNING);
}

bool AskYesNo(HWND Owner, const std::string& Title, const std::string& Text) {
  return Box(Owner, Title, Text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

TSaveAnswer AskToSave(HWND Owner, const std::string& Text) {
  switch (Box(Owner, "Unsaved changes", Text + "\nSave them?", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return saSave;
    case IDNO:
      return saDiscard;
    default:
      return saCancel;
  }
}

std::string ChooseFolder(HWND Owner, const std::string& Title, const std::string& Start) {
  const std::wstring WideTitle = Utf8ToWide(Title), WideStart = Utf8ToWide(Start);
  BROWSEINFOW Browse = {};
  Browse.hwndOwner = Owner;
  Browse.lpszTitle = WideTitle.c_str();
  Browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;
  Browse.lpfn = StartIn;
  Browse.lParam = reinterpret_cast<LPARAM>(WideStart.c_str());
  const HRESULT Com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  PIDLIST_ABSOLUTE Chosen = SHBrowseForFolderW(&Browse);
  std::wstring Folder(MAX_PATH, L'\0');
  if (!Chosen || !SHGetPathFromIDListW(Chosen, Folder.data())) Folder.clear();
  if (Chosen) CoTaskMemFree(Chosen);
  if (SUCCEEDED(Com)) CoUninitialize();
  Folder.resize(Folder.find(L'\0') == std::wstring::npos ? Folder.size() : Folder.find(L'\0'));
  return WideToUtf8(Folder);
}

std::string ChooseFile(HWND Owner, const std::wstring& Filter, const std::string& Folder) {
  std::vector<wchar_t> File(32768, L'\0');
  const std::wstring Start = Utf8ToWide(Folder);
  OPENFILENAMEW Open = {};
  Open.lStructSize = sizeof Open;
  Open.hwndOwner = Owner;
  Open.lpstrFilter = Filter.c_str();
  Open.lpstrFile = File.data();
  Open.nMaxFile = static_cast<DWORD>(File.size());
  Open.lpstrInitialDir = Start.c_str();
  Open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetOpenFileNameW(&Open)) return "";
  return WideToUtf8(File.data());
}

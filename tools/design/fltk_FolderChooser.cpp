/*
 * A modal folder picker with three parts: a path field kept as the author types it, a list of the
 * folders under that path, and Cancel and Choose buttons. Each change to the field calls
 * ShowFolders, which reloads the list only when the folder it derives differs from the one listed
 * last. Double-clicking a list entry, or pressing Enter on it, rewrites the field and lists again.
 * Choose stores the field's text and hides the window, which ends the wait loop in Run.
 */
#include "fltk_FolderChooser.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>

#include <algorithm>
#include <vector>

#include "DrivePath.h"
#include "FileSystem.h"

namespace {

// Sizes in unscaled units; each passes through Scale before use.
constexpr int DialogWidth = 460, DialogHeight = 340, Margin = 10, RowHeight = 28;
constexpr int ButtonWidth = 90;

// Folder without the separators at its end, the root itself kept.
std::string WithoutTrailingSeparator(std::string Folder) {
  while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  return Folder;
}

// The folders in Folder, sorted; none where Folder is not one.
std::vector<std::string> FoldersIn(const std::string& Folder) {
  std::vector<std::string> Names, Folders;
  std::string Problem;
  // A path that is not a folder, or cannot be listed, gives an empty list rather than an error;
  // Problem is dropped.
  if (KindOf(Folder) != TPathKind::Folder || !ListFolder(Folder, Names, Problem)) return {};
  for (const std::string& Name : Names)
    if (KindOf(JoinToFolder(Folder, Name)) == TPathKind::Folder) Folders.push_back(Name);
  std::sort(Folders.begin(), Folders.end());
  return Folders;
}

class TFolderDialog : public Fl_Double_Window {
 public:
  TFolderDialog(const char* Title, const std::string& Start, const TChromeScale& Scale)
      : Fl_Double_Window(Scale(DialogWidth), Scale(DialogHeight), Title) {
    const int FieldY = Scale(Margin), Width = w() - 2 * Scale(Margin);
    Path = new TLookInput(Scale(Margin), FieldY, Width, Scale(RowHeight), nullptr, Scale);
    // An empty Start opens at the current folder, shown as an absolute path.
    Path->value(AbsolutePath(Start.empty() ? "." : Start).c_str());
    // Firing on every change lets the list follow each key as it is typed.
    Path->when(FL_WHEN_CHANGED);
    Path->callback([](Fl_Widget* Widget, void*) {
      static_cast<TFolderDialog*>(Widget->window())->ShowFolders();
    });
    // Margin / 2 is integer division, so the gap under the field is 5 before scaling; the list
    // fills the space down to one margin above the buttons.
    const int ListY = FieldY + Scale(RowHeight + Margin / 2);
    const int ButtonsY = h() - Scale(Margin + RowHeight);
    Folders = new Fl_Hold_Browser(Scale(Margin), ListY, Width, ButtonsY - Scale(Margin) - ListY);
    StyleBrowser(*Folders, Scale);
    Folders->callback([](Fl_Widget* Widget, void*) {
      // A single click only selects; a double click (event_clicks nonzero) or Enter moves the
      // field into the entry.
      if (Fl::event_clicks() || Fl::event_key() == FL_Enter)
        static_cast<TFolderDialog*>(Widget->window())->EnterChosen();
    });
    // Cancel sits one button width plus one margin left of Choose; hiding without setting Chosen
    // makes Run return "".
    auto* Cancel = new TLookButton(w() - 2 * Scale(Margin + ButtonWidth), ButtonsY,
                                   Scale(ButtonWidth), Scale(RowHeight), "Cancel");
    StyleLabel(*Cancel, Scale);
    Cancel->callback([](Fl_Widget* Widget, void*) { Widget->window()->hide(); });
    auto* Choose = new TLookButton(w() - Scale(Margin + ButtonWidth), ButtonsY, Scale(ButtonWidth),
                                   Scale(RowHeight), "Choose");
    StyleLabel(*Choose, Scale);
    // Drawn as the default and bound to Enter, so Enter accepts the typed path.
    Choose->SetDefault(true);
    Choose->shortcut(FL_Enter);
    Choose->callback(
        [](Fl_Widget* Widget, void*) { static_cast<TFolderDialog*>(Widget->window())->Accept(); });
    end();
    set_modal();
    ShowFolders();
  }

  std::string Run() {
    show();
    Path->take_focus();
    while (shown()) Fl::wait();
    return Chosen;
  }

 private:
  TLookInput* Path;
  Fl_Hold_Browser* Folders;
  std::string Listed;  // the folder whose folders the list shows
  std::string Chosen;

  // The folders in the folder typed so far, or in its parent while the last name is
  // being typed. The field itself is never changed here.
  void ShowFolders() {
    const std::string Typed = Path->value();
    std::string Folder = Typed;
    if (KindOf(Folder) != TPathKind::Folder) {
      const std::size_t Slash = Typed.find_last_of('/');
      // Keeping the slash lists the parent while its last name is still being typed: "src/ma"
      // lists "src/", and "ma" lists ".".
      Folder = Slash == std::string::npos ? "." : Typed.substr(0, Slash + 1);
    }
    // An unchanged folder keeps the list and its selection while a name inside it is typed.
    if (Folder == Listed) return;
    Listed = Folder;
    Folders->clear();
    Folders->add("..");
    for (const std::string& Name : FoldersIn(Folder)) Folders->add(Name.c_str());
  }

  // A folder of the list, double-clicked: the field goes there.
  void EnterChosen() {
    const int Line = Folders->value();
    // Browser lines count from 1; 0 means nothing is selected.
    if (Line < 1) return;
    const std::string Name = Folders->text(Line);
    // Listed may end in a slash from ShowFolders, so it is trimmed before joining.
    std::string Folder = WithoutTrailingSeparator(Listed);
    if (Name == "..") {
      // "/usr/lib" becomes "/usr"; for "/usr" the slash is at 0, and the max with 1 keeps "/"
      // rather than an empty string.
      const std::size_t Slash = AbsolutePath(Folder).find_last_of('/');
      Folder = AbsolutePath(Folder).substr(0, std::max<std::size_t>(Slash, 1));
    } else {
      Folder = JoinToFolder(Folder, Name);
    }
    Path->value(Folder.c_str());
    ShowFolders();
  }

  void Accept() {
    Chosen = WithoutTrailingSeparator(Path->value());
    // An empty field leaves the dialog open.
    if (Chosen.empty()) return;
    hide();
  }
};

}  // namespace

std::string ChooseFolderIn(const char* Title, const std::string& Start, const TChromeScale& Scale) {
  TFolderDialog Dialog(Title, Start, Scale);
  return Dialog.Run();
}

#include "fltk_Designer.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <set>

#include "Application.h"
#include "Dialogs.h"
#include "FMain.h"
#include "FileSystem.h"
#include "ULanguageNames.h"
#include "UMenuPictures.h"
#include "UPreview.h"
#include "UPreviewPlatform.h"
#include "URecentFolders.h"
#include "USavedAsReport.h"
#include "fltk_PathChooser.h"

namespace {

// The chrome's lengths, in units of a 96-dpi display.
constexpr int MenuBarHeight = 26;
constexpr int ToolButtonSize = 30;
constexpr int ToolbarPadding = 3;
constexpr int ToolGroupGap = 12;
constexpr int StatusHeight = 24;
constexpr int PanelWidth = 330;
constexpr int FindingsHeight = 150;
constexpr int CanvasMargin = 10;
constexpr int LanguageWidth = 180;
constexpr Fl_Color CanvasBackground = LookRgb(222, 222, 222);

template <void (TFormDesigner::*Action)()>
void Call(Fl_Widget* Widget, void*) {
  (static_cast<TFormDesigner*>(Widget->window())->*Action)();
}

// The index of Bar's item that calls Callback: items move as the recent folders change.
int ItemCalling(const Fl_Menu_Bar& Bar, Fl_Callback* Callback) {
  for (int Index = 0; Index < Bar.size(); ++Index)
    if (Bar.menu()[Index].callback() == Callback) return Index;
  return -1;
}

template <TArrangement Arrangement>
void ArrangeBy(Fl_Widget* Widget, void*) {
  static_cast<TFormDesigner*>(Widget->window())->Arrange(Arrangement);
}

template <TPictureState State>
void PreviewIn(Fl_Widget* Widget, void*) {
  static_cast<TFormDesigner*>(Widget->window())->SetPreview(State);
}

template <int Percent>
void ZoomTo(Fl_Widget* Widget, void*) {
  static_cast<TFormDesigner*>(Widget->window())->SetZoom(Percent / 100.0);
}

}  // namespace

TFormDesigner::TFormDesigner(TDesignSession& Session, const TChromeScale& Scale)
    : Fl_Double_Window(0, 0), Session(Session), Scale(Scale) {
  const int CanvasW = Scale(ClientWidth) + 2 * Scale(CanvasMargin);
  const int CanvasH = Scale(ClientHeight) + 2 * Scale(CanvasMargin);
  size(CanvasW + Scale(PanelWidth), Scale(MenuBarHeight) +
                                        Scale(ToolButtonSize + 2 * ToolbarPadding) + CanvasH +
                                        Scale(FindingsHeight) + Scale(StatusHeight));
  color(WindowColour);
  MenuBar = new Fl_Menu_Bar(0, 0, w(), Scale(MenuBarHeight));
  StyleMenuBar(*MenuBar, Scale);
  BuildMenuBar();
  const int CanvasY = BuildToolbar(MenuBar->h());
  CanvasArea = new Fl_Scroll(0, CanvasY, CanvasW, CanvasH);
  CanvasArea->box(FL_FLAT_BOX);
  CanvasArea->color(CanvasBackground);
  Canvas = new TDesignCanvas(Scale(CanvasMargin), CanvasY + Scale(CanvasMargin), Session.Model());
  Canvas->SetZoom(Scale.Factor);
  Canvas->OnEdited = [this] { Edited(); };
  Canvas->OnPointer = [this](int X, int Y) {
    PointerText = "x " + std::to_string(X) + ", y " + std::to_string(Y);
    ShowStatus();
  };
  // The panel's place and size follow a drag as it goes, not only when it ends.
  Canvas->OnDragged = [this] { Properties->Refresh(); };
  CanvasArea->end();

  FindingsList = new Fl_Hold_Browser(0, CanvasY + CanvasH, CanvasW,
                                     h() - CanvasY - CanvasH - Scale(StatusHeight));
  StyleBrowser(*FindingsList, Scale);
  FindingsList->callback(Call<&TFormDesigner::FindingChosen>);
  // The panel goes down beside the findings too: its fields need more than the canvas's height.
  Properties = new TDesignProperties(CanvasW, CanvasY, w() - CanvasW,
                                     h() - CanvasY - Scale(StatusHeight), Session, Scale);
  Properties->OnEdited = [this] { Edited(); };
  Status = new Fl_Box(0, h() - Scale(StatusHeight), w(), Scale(StatusHeight));
  StyleLabel(*Status, Scale);
  Status->box(FL_FLAT_BOX);
  Status->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  // A smaller window narrows the canvas and shortens the findings; the panel keeps its
  // size, so that its fields stay whole.
  auto* Stretch = new Fl_Box(0, FindingsList->y(), CanvasW, FindingsList->h());
  Stretch->box(FL_NO_BOX);
  end();
  resizable(Stretch);
  callback(CloseBox);
  FitToScreen();
  Recent = ReadRecentFolders(RecentFoldersFile());
  Remember();
  LanguageShown();
  Edited();
}

// The toolbar under the menu bar, from Top; answers where it ends.
int TFormDesigner::BuildToolbar(int Top) {
  struct TToolDef {
    TToolIcon Icon;
    const char* Tip;
    Fl_Callback* Callback;
  } const Tools[] = {
      {tiNew, "New menu: an empty one in a folder you choose", Call<&TFormDesigner::NewMenu>},
      {tiOpen, "Open the menu of another folder (Ctrl+O)", Call<&TFormDesigner::OpenFolder>},
      {tiSave, "Save install.txt and install.ini (Ctrl+S)", Call<&TFormDesigner::Save>},
      {tiUndo, nullptr, Call<&TFormDesigner::Undo>},
      {tiRedo, nullptr, Call<&TFormDesigner::Redo>},
      {tiAddButton, "Add a push button (Ctrl+N)", Call<&TFormDesigner::AddPushButton>},
      {tiAddClickArea, "Add a click area (Ctrl+Shift+N)", Call<&TFormDesigner::AddClickArea>},
      {tiAlignLefts, "Align left edges", ArrangeBy<arAlignLefts>},
      {tiAlignRights, "Align right edges", ArrangeBy<arAlignRights>},
      {tiAlignTops, "Align top edges", ArrangeBy<arAlignTops>},
      {tiAlignBottoms, "Align bottom edges", ArrangeBy<arAlignBottoms>},
      {tiAlignCentresX, "Align centres on a vertical line", ArrangeBy<arAlignCentresX>},
      {tiAlignCentresY, "Align centres on a horizontal line", ArrangeBy<arAlignCentresY>},
      {tiSameWidth, "Same width", ArrangeBy<arSameWidth>},
      {tiSameHeight, "Same height", ArrangeBy<arSameHeight>},
      {tiDistributeX, "Distribute evenly across", ArrangeBy<arDistributeX>},
      {tiDistributeY, "Distribute evenly down", ArrangeBy<arDistributeY>},
      {tiTry, "Try the menu as the launcher runs it, each action told (F5)",
       Call<&TFormDesigner::Try>},
  };
  // A gap before each of these begins a group.
  const std::set<TToolIcon> GroupStarts = {tiUndo,      tiAddButton,   tiAlignLefts,
                                           tiSameWidth, tiDistributeX, tiTry};
  auto* Bar = new Fl_Group(0, Top, w(), Scale(ToolButtonSize + 2 * ToolbarPadding));
  Bar->box(FL_FLAT_BOX);
  Bar->color(WindowColour);
  int X = Scale(ToolbarPadding);
  for (const TToolDef& Tool : Tools) {
    if (GroupStarts.count(Tool.Icon)) X += Scale(ToolGroupGap);
    auto* Button =
        new TToolButton(X, Top + Scale(ToolbarPadding), Scale(ToolButtonSize), Tool.Icon);
    Button->tooltip(Tool.Tip);
    Button->callback(Tool.Callback);
    if (Tool.Icon == tiUndo) UndoButton = Button;
    if (Tool.Icon == tiRedo) RedoButton = Button;
    if (Tool.Icon >= tiAlignLefts && Tool.Icon <= tiDistributeY) ArrangeButtons.push_back(Button);
    X += Button->w();
  }
  X += Scale(ToolGroupGap);
  Languages = new TLanguageChooser(X, Top + Scale(ToolbarPadding) + Scale(2), Scale(LanguageWidth),
                                   Scale(ToolButtonSize - 4), Scale);
  Languages->OnChosen = [this](const std::string& Tag) { ChooseLanguage(Tag); };
  Languages->OnNew = [this] { AddLanguage(); };
  Bar->resizable(nullptr);
  Bar->end();
  return Top + Bar->h();
}

// A window larger than the screen's work area is shrunk to it, the menu then fitted
// into the canvas: the chrome stays readable at the display's scale.
void TFormDesigner::FitToScreen() {
  int AreaX = 0, AreaY = 0, AreaW = 0, AreaH = 0;
  Fl::screen_work_area(AreaX, AreaY, AreaW, AreaH);
  const int Frame = Scale(40);  // the window manager's title bar and borders
  if (AreaW <= 0 || AreaH <= 0 || (w() <= AreaW && h() + Frame <= AreaH)) return;
  size(std::min(w(), AreaW), std::min(h(), AreaH - Frame));
  SetZoom(0);
}

void TFormDesigner::BuildMenuBar() {
  MenuBar->add("&File/&New menu...", 0, Call<&TFormDesigner::NewMenu>);
  MenuBar->add("&File/&Open...", FL_CTRL + 'o', Call<&TFormDesigner::OpenFolder>);
  MenuBar->add("&File/Open &recent", 0, nullptr, nullptr, FL_SUBMENU | FL_MENU_DIVIDER);
  MenuBar->add("&File/&Save", FL_CTRL + 's', Call<&TFormDesigner::Save>);
  MenuBar->add("&File/Save &as...", FL_CTRL + FL_SHIFT + 's', Call<&TFormDesigner::SaveAs>, nullptr,
               FL_MENU_DIVIDER);
  MenuBar->add("&File/&Try the menu", FL_F + 5, Call<&TFormDesigner::Try>, nullptr,
               FL_MENU_DIVIDER);
  MenuBar->add("&File/&Quit", FL_CTRL + 'q', Call<&TFormDesigner::Quit>);
  MenuBar->add("&Edit/&Undo", FL_CTRL + 'z', Call<&TFormDesigner::Undo>);
  MenuBar->add("&Edit/&Redo", FL_CTRL + FL_SHIFT + 'z', Call<&TFormDesigner::Redo>, nullptr,
               FL_MENU_DIVIDER);
  MenuBar->add("&Edit/&Add push button", FL_CTRL + 'n', Call<&TFormDesigner::AddPushButton>);
  MenuBar->add("&Edit/Add &click area", FL_CTRL + FL_SHIFT + 'n',
               Call<&TFormDesigner::AddClickArea>);
  MenuBar->add("&Edit/D&uplicate", FL_CTRL + 'd', Call<&TFormDesigner::Duplicate>);
  MenuBar->add("&Edit/&Delete", FL_Delete, Call<&TFormDesigner::DeleteSelection>, nullptr,
               FL_MENU_DIVIDER);
  MenuBar->add("&Edit/Select &all", FL_CTRL + 'a', Call<&TFormDesigner::SelectAll>);
  MenuBar->add("&Arrange/Align &left edges", 0, ArrangeBy<arAlignLefts>);
  MenuBar->add("&Arrange/Align &right edges", 0, ArrangeBy<arAlignRights>);
  MenuBar->add("&Arrange/Align &top edges", 0, ArrangeBy<arAlignTops>);
  MenuBar->add("&Arrange/Align &bottom edges", 0, ArrangeBy<arAlignBottoms>);
  MenuBar->add("&Arrange/Align centres &vertically", 0, ArrangeBy<arAlignCentresX>);
  MenuBar->add("&Arrange/Align centres &horizontally", 0, ArrangeBy<arAlignCentresY>, nullptr,
               FL_MENU_DIVIDER);
  MenuBar->add("&Arrange/Same &width", 0, ArrangeBy<arSameWidth>);
  MenuBar->add("&Arrange/Same h&eight", 0, ArrangeBy<arSameHeight>, nullptr, FL_MENU_DIVIDER);
  MenuBar->add("&Arrange/Distribute &across", 0, ArrangeBy<arDistributeX>);
  MenuBar->add("&Arrange/Distribute &down", 0, ArrangeBy<arDistributeY>);
  MenuBar->add("&View/&Actual size", FL_CTRL + '1', ZoomTo<100>);
  MenuBar->add("&View/&Twice the size", FL_CTRL + '2', ZoomTo<200>);
  MenuBar->add("&View/&Fit", FL_CTRL + '0', ZoomTo<0>, nullptr, FL_MENU_DIVIDER);
  MenuBar->add("&View/&Normal buttons", 0, PreviewIn<psNormal>, nullptr,
               FL_MENU_RADIO | FL_MENU_VALUE);
  MenuBar->add("&View/Preview &hover", 0, PreviewIn<psHover>, nullptr, FL_MENU_RADIO);
  MenuBar->add("&View/Preview &pressed", 0, PreviewIn<psPressed>, nullptr, FL_MENU_RADIO);
}

void TFormDesigner::Run() {
  show();
  Canvas->take_focus();
  while (shown()) Fl::wait();
}

// Keys the menu bar cannot hold: a second shortcut for redo, and Escape, which would
// close the window.
int TFormDesigner::handle(int Event) {
  if (Event == FL_SHORTCUT && Fl::event_key() == 'y' && Fl::event_state(FL_CTRL)) {
    Redo();
    return 1;
  }
  if (Event == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
    Session.Model().ClearSelection();
    Edited();
    return 1;
  }
  return Fl_Double_Window::handle(Event);
}

void TFormDesigner::CloseBox(Fl_Widget* Window, void*) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<TFormDesigner*>(Window)->Quit();
}

// After anything that may have changed the document or the selection: the menu is
// drawn again only when the document changed.
void TFormDesigner::Edited() {
  if (!EverDrawn || !SameMenu(Drawn, Session.Model().Document())) Rebuild();
  Properties->Refresh();
  TitleText = Session.Title();
  label(TitleText.c_str());
  NameUndoAndRedo();
  ShowWhatCanBeDone();
  ShowStatus();
  Canvas->redraw();
}

// The menu's picture at once; the findings and the background under moved controls on
// the event loop's next turn (FLTK runs it before it draws the window), once for all the
// rebuilds that the events handled meanwhile asked for.
void TFormDesigner::Rebuild() {
  BuildNote.clear();
  TMenuPixmap Pixmap;
  TMenuPictures Pictures = DrawMenu(Session, Scale.Factor, BuildNote, Preview,
                                    [&Pixmap](TWindow& Window) { Pixmap = TMenuPixmap(Window); });
  // The background of another picture must not show under moved controls.
  if (!Bare.Loaded || Bare.Path != Session.PicturePath()) Canvas->SetBare({});
  Drawn = Pictures.Built;
  EverDrawn = true;
  Canvas->SetPictures(std::move(Pictures), std::move(Pixmap));
  Fl::remove_timeout(AfterFrame, this);
  Fl::add_timeout(0.0, AfterFrame, this);
}

TFormDesigner::~TFormDesigner() {
  Fl::remove_timeout(AfterFrame, this);
}

void TFormDesigner::AfterFrame(void* Designer) {
  static_cast<TFormDesigner*>(Designer)->FindAndLoadBackground();
}

void TFormDesigner::FindAndLoadBackground() {
  Canvas->SetBare(BarePicture(Session.PicturePath(), Scale.Factor, Bare));
  Findings = Session.Findings();
  std::set<std::size_t> ErrorEntries;
  for (const TLintFinding& Found : Findings)
    if (Found.IsError && Found.Entry) ErrorEntries.insert(*Found.Entry);
  Canvas->SetErrorEntries(ErrorEntries);
  ShowFindings();
}

void TFormDesigner::ShowFindings() {
  FindingsList->clear();
  for (const TLintFinding& Found : Findings) {
    const std::string Line =
        Found.Where() + ": " + (Found.IsError ? "error: " : "warning: ") + Found.Text;
    FindingsList->add(((Found.IsError ? "@C1@." : "@.") + Line).c_str());
  }
  if (Findings.empty()) FindingsList->add("@.No findings: the menu is ready.");
}

void TFormDesigner::FindingChosen() {
  const int Line = FindingsList->value();
  if (Line < 1 || Line > static_cast<int>(Findings.size())) return;
  const std::optional<std::size_t> Entry = Findings[Line - 1].Entry;
  if (!Entry || *Entry >= Session.Model().Document().Entries.size()) return;
  Session.Model().Select(*Entry, false);
  Properties->Refresh();
  Canvas->redraw();
}

void TFormDesigner::ShowStatus() {
  const auto& Selection = Session.Model().Selection();
  StatusText = PointerText;
  if (!Selection.Empty())
    StatusText +=
        (StatusText.empty() ? "" : "   ") + std::to_string(Selection.Count()) + " selected";
  if (!BuildNote.empty()) StatusText += "   " + BuildNote;
  // Said until the next change.
  if (!SavedNote.empty() && !Session.IsModified()) StatusText += "   " + SavedNote;
  Status->label(StatusText.c_str());
  Status->redraw();
}

// "Undo Move", "Redo Delete": the Edit menu and the toolbar say what each would do.
void TFormDesigner::NameUndoAndRedo() {
  const TDesignModel& Model = Session.Model();
  UndoLabel = "&Undo " + Model.UndoName();
  RedoLabel = "&Redo " + Model.RedoName();
  MenuBar->replace(ItemCalling(*MenuBar, Call<&TFormDesigner::Undo>), UndoLabel.c_str());
  MenuBar->replace(ItemCalling(*MenuBar, Call<&TFormDesigner::Redo>), RedoLabel.c_str());
  UndoTip = Model.CanUndo() ? "Undo " + Model.UndoName() + " (Ctrl+Z)" : "Nothing to undo (Ctrl+Z)";
  RedoTip = Model.CanRedo() ? "Redo " + Model.RedoName() + " (Ctrl+Shift+Z or Ctrl+Y)"
                            : "Nothing to redo (Ctrl+Shift+Z or Ctrl+Y)";
  UndoButton->tooltip(UndoTip.c_str());
  RedoButton->tooltip(RedoTip.c_str());
}

// The toolbar's buttons greyed where they would do nothing.
void TFormDesigner::ShowWhatCanBeDone() {
  const TDesignModel& Model = Session.Model();
  Model.CanUndo() ? UndoButton->activate() : UndoButton->deactivate();
  Model.CanRedo() ? RedoButton->activate() : RedoButton->deactivate();
  const bool Several = Model.Selection().Count() >= 2;
  for (TToolButton* Button : ArrangeButtons) Several ? Button->activate() : Button->deactivate();
}

void TFormDesigner::Undo() {
  Session.Model().Undo();
  Edited();
}

void TFormDesigner::Redo() {
  Session.Model().Redo();
  Edited();
}

void TFormDesigner::Duplicate() {
  Session.Model().DuplicateSelection();
  Edited();
}

void TFormDesigner::DeleteSelection() {
  Session.Model().DeleteSelection();
  Edited();
}

void TFormDesigner::SelectAll() {
  Session.Model().SelectAll();
  Edited();
}

void TFormDesigner::AddPushButton() {
  Session.Model().AddPushButton();
  Edited();
}

void TFormDesigner::AddClickArea() {
  Session.Model().AddClickArea();
  Edited();
}

void TFormDesigner::Arrange(TArrangement Arrangement) {
  Session.Model().Arrange(Arrangement);
  Edited();
}

void TFormDesigner::SetPreview(TPictureState State) {
  Preview = State;
  Rebuild();
  Canvas->redraw();
}

void TFormDesigner::SetZoom(double Zoom) {
  ZoomChosen = Zoom;
  const double Margins = 2.0 * Scale(CanvasMargin);
  const double Pixels = Zoom ? Zoom * Scale.Factor
                             : std::min((CanvasArea->w() - Margins) / ClientWidth,
                                        (CanvasArea->h() - Margins) / ClientHeight);
  Canvas->SetZoom(Pixels);
  CanvasArea->scroll_to(0, 0);
  CanvasArea->redraw();
}

// The menu as the launcher will run it, each action told instead of done, until it is
// closed; then back to the designer.
void TFormDesigner::Try() {
  std::string Problem = "The menu cannot be written to try it.";
  if (!Session.StoredBytes().empty()) {
    TSimulatingPlatform Platform = DesignPlatform(Session);
    if (TryMenu(Platform, Problem)) return;
  }
  fl_message_title("Not tried");
  fl_alert("%s", Problem.c_str());
}

// Asks before overwriting files that someone else changed since they were read.
void TFormDesigner::Save() {
  if (Session.ChangedOnDisk()) {
    fl_message_title("Changed on disk");
    if (fl_choice("install.txt or install.ini in %s changed on disk since the designer read "
                  "it.\nOverwrite it with the menu as it stands here?",
                  "Cancel", "Overwrite", nullptr, Session.Folder().c_str()) != 1)
      return;
  }
  std::string Problem;
  if (Session.Save(Problem)) {
    SavedNote = SavedNoteOf(Session);
    LanguageShown();
  } else {
    fl_message_title("Not saved");
    fl_alert("%s", Problem.c_str());
  }
  Edited();
}

// False when the author cancels.
bool TFormDesigner::SaveIfWanted() {
  if (!Session.IsModified()) return true;
  fl_message_title("Unsaved changes");
  switch (fl_choice("The menu in %s has unsaved changes.", "&Cancel", "&Save", "&Discard",
                    Session.Folder().c_str())) {
    case 1:
      Save();
      return !Session.IsModified();
    case 2:
      return true;
    default:
      return false;
  }
}

namespace {

// A folder's name as a menu item shows it: FLTK reads "&" as the mark of a shortcut.
std::string MenuLabelOf(const std::string& Folder) {
  std::string Label;
  for (char Character : Folder) Label += Character == '&' ? "&&" : std::string(1, Character);
  return Label;
}

}  // namespace

// The session goes on in Folder, drawn afresh; a folder that cannot be opened is said
// and the menu open stays.
void TFormDesigner::OpenIn(const std::string& Folder) {
  std::string Problem;
  if (!Session.Open(Folder, Problem)) {
    fl_message_title("Not opened");
    return fl_alert("%s", Problem.c_str());
  }
  Bare = {};
  EverDrawn = false;
  SavedNote.clear();
  Remember();
  LanguageShown();
  Edited();
}

// The chooser shows the languages as they are now, the one edited chosen.
void TFormDesigner::LanguageShown() {
  Languages->Show(Session.Languages(), Session.Language());
}

void TFormDesigner::ChooseLanguage(const std::string& Tag) {
  std::string Problem;
  if (!Session.ChooseLanguage(Tag, Problem)) {
    fl_message_title("Not opened");
    fl_alert("%s", Problem.c_str());
  }
  SavedNote.clear();
  EverDrawn = false;  // the findings name the language's file, whatever its menu
  LanguageShown();
  Edited();
}

// A new language starts as a copy of the default menu as it stands.
void TFormDesigner::AddLanguage() {
  fl_message_title("New language");
  const char* Typed = fl_input(
      "The new language's tag: a language (de) or a language and its region (pt-br).\n"
      "It starts as a copy of the default menu, saved as install.<tag>.txt.",
      "");
  if (!Typed) return;
  std::string Problem;
  if (!Session.AddLanguage(Typed, Problem)) {
    fl_message_title("No new language");
    return fl_alert("%s", Problem.c_str());
  }
  SavedNote.clear();
  EverDrawn = false;  // the findings name the language's file, whatever its menu
  LanguageShown();
  Edited();
}

// An empty menu in a folder the author picks; a folder with a menu already is opened
// only when the author says so, so that New never replaces a menu.
void TFormDesigner::NewMenu() {
  if (!SaveIfWanted()) return;
  const std::string Folder = ChooseFolderIn("Folder for the new menu", Session.Folder(), Scale);
  if (Folder.empty()) return;
  if (TDesignSession::HoldsDescription(Folder)) {
    fl_message_title("A menu is there");
    if (fl_choice("%s holds a menu already.", "Cancel", "Open it", nullptr, Folder.c_str()) != 1)
      return;
  }
  OpenIn(Folder);
}

void TFormDesigner::OpenFolder() {
  if (!SaveIfWanted()) return;
  const std::string Folder = ChooseFolderIn("Menu folder to open", Session.Folder(), Scale);
  if (!Folder.empty()) OpenIn(Folder);
}

void TFormDesigner::OpenRecent(std::size_t Index) {
  if (Index >= Recent.size() || !SaveIfWanted()) return;
  OpenIn(Recent[Index]);
}

// Saves into another folder and goes on there, asking before replacing a menu in it.
void TFormDesigner::SaveAs() {
  const std::string Folder = ChooseFolderIn("Save the menu in the folder", Session.Folder(), Scale);
  if (Folder.empty()) return;
  if (SameFile(Folder, Session.Folder())) return Save();
  if (TDesignSession::HoldsDescription(Folder)) {
    fl_message_title("Replace the menu?");
    if (fl_choice("%s holds a menu already.\nReplace its install.txt and install.ini with this "
                  "menu?",
                  "Cancel", "Replace", nullptr, Folder.c_str()) != 1)
      return;
  }
  std::string Problem;
  const std::string From = Session.Folder();
  if (!Session.SaveAs(Folder, Problem)) {
    fl_message_title("Not saved");
    return fl_alert("%s", Problem.c_str());
  }
  SavedNote = SavedNoteOf(Session);
  EverDrawn = false;  // the findings are the new folder's
  Remember();
  LanguageShown();
  Edited();
  fl_message_title("Saved");
  fl_message("%s", SavedAsReport(Session, From).c_str());
}

// The open folder first in the recent list, kept for the next run; a list that cannot
// be written is only this run's.
void TFormDesigner::Remember() {
  Recent = WithRecentFolder(Recent, AbsolutePath(Session.Folder()));
  std::string Problem;
  const std::string File = RecentFoldersFile();
  if (!File.empty()) WriteRecentFolders(File, Recent, Problem);
  ShowRecent();
}

void TFormDesigner::ShowRecent() {
  const int Submenu = MenuBar->find_index("&File/Open &recent");
  if (Submenu < 0) return;
  MenuBar->clear_submenu(Submenu);
  RecentLabels.clear();
  for (const std::string& Folder : Recent) RecentLabels.push_back(MenuLabelOf(Folder));
  for (std::size_t Index = 0; Index < Recent.size(); ++Index) {
    // Added under a name of its own, since add() replaces an item of the same name.
    const std::string Placeholder = "&File/Open &recent/" + std::to_string(Index);
    const int Item = MenuBar->add(
        Placeholder.c_str(), 0,
        [](Fl_Widget* Bar, void* Data) {
          static_cast<TFormDesigner*>(Bar->window())
              ->OpenRecent(static_cast<std::size_t>(reinterpret_cast<intptr_t>(Data)));
        },
        reinterpret_cast<void*>(static_cast<intptr_t>(Index)));
    MenuBar->replace(Item, RecentLabels[Index].c_str());
  }
}

void TFormDesigner::Quit() {
  if (SaveIfWanted()) hide();
}

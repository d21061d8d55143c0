/*
 * Lays out the designer window around one session and sends every action back through Edited. Menu
 * items, buttons, the canvas and the properties panel each change the session's model and then
 * call Edited, which draws the menu again only when the document differs from the one last drawn,
 * then refreshes the panel, title and status. Rebuild draws the menu at once with the launcher's
 * own form over a simulating platform and sets a zero-delay timeout that afterwards loads the bare
 * background and the findings; the destructor removes that timeout. Callbacks reach the designer
 * through their widget's window(), so those widgets must lie in this window.
 */
#include "FDesigner.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <set>

#include "Application.h"
#include "Dialogs.h"
#include "FMain.h"
#include "UPreview.h"
#include "UPreviewPlatform.h"
#include "WindowPicture.h"

namespace {

// The window's size is the sum of these strips around a canvas of the menu's client size.
constexpr int MenuBarHeight = 25;
constexpr int StatusHeight = 22;
constexpr int PanelWidth = 350;
constexpr int FindingsHeight = 100;
constexpr int ButtonRowHeight = 28;
constexpr int CanvasMargin = 10;

// The launcher's platform over the designer's folder, its description the menu as it
// stands in the designer; nothing is started, each action says what it would do.
TSimulatingPlatform DesignPlatform(TDesignSession& Session) {
  // The description it reads is the bytes the menu would be stored as; its messages go to
  // ShowMessage.
  return TSimulatingPlatform(Session.Folder(), {"", Session.StoredBytes(), ""},
                             [](const std::string& Text) { ShowMessage(Text); });
}

// The background alone, as the launcher stretches it over the window, kept while the
// picture stays the same: X keeps the first drawing of a window's picture, so the
// window cannot be drawn a second time without its controls.
const TBitmap& BarePicture(const std::string& PicturePath, TBarePicture& Cache) {
  // A failed load is cached too, as an empty bitmap, so it is not tried again until the path
  // changes.
  if (Cache.Loaded && Cache.Path == PicturePath) return Cache.Picture;
  TBitmap Source;
  std::string Problem;
  // Cleared first, so a picture that does not load leaves an empty bitmap rather than the old one.
  Cache.Picture = {};
  if (LoadPicture(PicturePath, ClientWidth, ClientHeight, Source, Problem))
    Cache.Picture = StretchBitmap(Source, ClientWidth, ClientHeight);
  Cache.Path = PicturePath;
  Cache.Loaded = true;
  return Cache.Picture;
}

// The menu drawn off screen by the launcher's own window code; what it would have
// said in message boxes (a picture that does not load) goes to Note.
TMenuPictures DrawMenu(TDesignSession& Session, std::string& Note) {
  TMenuPictures Pictures;
  // Built records the document even when the menu does not load, so Edited does not draw the same
  // failing document again.
  Pictures.Built = Session.Model().Document();
  TSimulatingPlatform Platform = DesignPlatform(Session);
  auto Loaded = std::make_unique<TMainFormInfo>();
  if (TFormMain::LoadDescription(Platform, *Loaded) != 0) {  // the form would end the program
    Note = "the menu does not load";
    return Pictures;
  }
  // The canvas shows the menu in description units, whatever the display's scale.
  TFormMain Form(Platform, std::move(Loaded),
                 {1, [&Note](const TMessageBox& Box) { Note = Box.Text; }});
  DrawWindowPicture(Form.Window(), Pictures.Menu);
  // A new menu has no picture yet: say what to do rather than why none loads.
  if (Pictures.Built.BackGroundPic.empty())
    Note = "choose the menu's picture (Picture, on the right)";
  return Pictures;
}

template <void (TFormDesigner::*Action)()>
void Call(Fl_Widget* Widget, void*) {
  (static_cast<TFormDesigner*>(Widget->window())->*Action)();
}

template <TArrangement Arrangement>
void ArrangeBy(Fl_Widget* Widget, void*) {
  static_cast<TFormDesigner*>(Widget->window())->Arrange(Arrangement);
}

template <int Percent>
void ZoomTo(Fl_Widget* Widget, void*) {
  // ZoomTo<0> asks SetZoom to fit the menu to the canvas area.
  static_cast<TFormDesigner*>(Widget->window())->SetZoom(Percent / 100.0);
}

}  // namespace

TFormDesigner::TFormDesigner(TDesignSession& Session)
    : Fl_Double_Window(ClientWidth + 2 * CanvasMargin + PanelWidth,
                       MenuBarHeight + ClientHeight + 2 * CanvasMargin + ButtonRowHeight +
                           FindingsHeight + StatusHeight),
      Session(Session) {
  const int CanvasW = ClientWidth + 2 * CanvasMargin;
  // This leaves the canvas area ClientHeight plus two margins tall.
  const int CanvasH = h() - MenuBarHeight - StatusHeight - FindingsHeight - ButtonRowHeight;
  MenuBar = new Fl_Menu_Bar(0, 0, w(), MenuBarHeight);
  BuildMenuBar();
  // The canvas is the scroll area's only child, so closing the scroll with end() keeps the later
  // widgets out of it.
  CanvasArea = new Fl_Scroll(0, MenuBarHeight, CanvasW, CanvasH);
  CanvasArea->box(FL_DOWN_BOX);
  CanvasArea->color(FL_DARK2);
  Canvas = new TDesignCanvas(CanvasMargin, MenuBarHeight + CanvasMargin, Session.Model());
  Canvas->OnEdited = [this] { Edited(); };
  Canvas->OnPointer = [this](int X, int Y) {
    PointerText = "x " + std::to_string(X) + ", y " + std::to_string(Y);
    ShowStatus();
  };
  CanvasArea->end();

  const int ButtonsY = MenuBarHeight + CanvasH;
  struct TButtonDef {
    const char* Label;
    const char* Tip;
    Fl_Callback* Callback;
  } const Buttons[] = {
      {"Try", "Run the menu as the launcher will, each action told (F5)",
       Call<&TFormDesigner::Try>},
      {"|<", "Align left edges", ArrangeBy<arAlignLefts>},
      {">|", "Align right edges", ArrangeBy<arAlignRights>},
      {"T", "Align top edges", ArrangeBy<arAlignTops>},
      {"_", "Align bottom edges", ArrangeBy<arAlignBottoms>},
      {"|", "Align centres on a vertical line", ArrangeBy<arAlignCentresX>},
      {"-", "Align centres on a horizontal line", ArrangeBy<arAlignCentresY>},
      {"W", "Same width", ArrangeBy<arSameWidth>},
      {"H", "Same height", ArrangeBy<arSameHeight>},
      {"<->", "Distribute evenly across", ArrangeBy<arDistributeX>},
      {"<|>", "Distribute evenly down", ArrangeBy<arDistributeY>},
  };
  int ButtonX = 5;
  for (const TButtonDef& Def : Buttons) {
    // Try is wider and followed by a 15-pixel gap that sets it apart: it spans 5 to 65, the next
    // button starts at 80, and each after that 41 further on.
    const int Width = Def.Label == std::string("Try") ? 60 : 38;
    auto* Button = new Fl_Button(ButtonX, ButtonsY + 2, Width, ButtonRowHeight - 4, Def.Label);
    Button->tooltip(Def.Tip);
    Button->callback(Def.Callback);
    ButtonX += Width + (Def.Label == std::string("Try") ? 15 : 3);
  }

  FindingsList = new Fl_Hold_Browser(0, ButtonsY + ButtonRowHeight, w(), FindingsHeight);
  FindingsList->callback(Call<&TFormDesigner::FindingChosen>);
  // The panel sits right of the canvas and spans the canvas and the button row.
  Properties =
      new TDesignProperties(CanvasW, MenuBarHeight, PanelWidth, CanvasH + ButtonRowHeight, Session);
  Properties->OnEdited = [this] { Edited(); };
  Status = new Fl_Box(0, h() - StatusHeight, w(), StatusHeight);
  Status->box(FL_THIN_DOWN_BOX);
  Status->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
  end();
  resizable(CanvasArea);
  // The window's callback runs on the close box and on Escape; CloseBox sorts them.
  callback(CloseBox);
  // The first Edited always draws, since nothing has been drawn yet.
  Edited();
}

void TFormDesigner::BuildMenuBar() {
  MenuBar->add("&File/&Save", FL_CTRL + 's', Call<&TFormDesigner::Save>);
  // F5 matches the Try button's tooltip.
  MenuBar->add("&File/&Try the menu", FL_F + 5, Call<&TFormDesigner::Try>, nullptr,
               FL_MENU_DIVIDER);
  MenuBar->add("&File/&Quit", FL_CTRL + 'q', Call<&TFormDesigner::Quit>);
  MenuBar->add("&Edit/&Undo", FL_CTRL + 'z', Call<&TFormDesigner::Undo>);
  // Ctrl+Y, the other redo shortcut, is taken in handle.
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
  MenuBar->add("&View/&1:1", FL_CTRL + '1', ZoomTo<100>);
  MenuBar->add("&View/&2:1", FL_CTRL + '2', ZoomTo<200>);
  MenuBar->add("&View/&Fit", FL_CTRL + '0', ZoomTo<0>);
}

void TFormDesigner::Run() {
  show();
  // The canvas gets the keyboard first.
  Canvas->take_focus();
  while (shown()) Fl::wait();
}

// Keys the menu bar cannot hold: a second shortcut for redo, and Escape, which would
// close the window.
int TFormDesigner::handle(int Event) {
  // FL_SHORTCUT comes here only for keys no widget took.
  if (Event == FL_SHORTCUT && Fl::event_key() == 'y' && Fl::event_state(FL_CTRL)) {
    Redo();
    return 1;
  }
  if (Event == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
    // Escape is consumed here, so clearing the selection is all it does.
    Session.Model().ClearSelection();
    Edited();
    return 1;
  }
  return Fl_Double_Window::handle(Event);
}

void TFormDesigner::CloseBox(Fl_Widget* Window, void*) {
  // Escape never closes the window; the close box goes through Quit, which may ask to save.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<TFormDesigner*>(Window)->Quit();
}

// After anything that may have changed the document or the selection: the menu is
// drawn again only when the document changed.
void TFormDesigner::Edited() {
  // The first call always draws; later ones only when the document differs from the one drawn.
  if (!EverDrawn || !SameMenu(Drawn, Session.Model().Document())) Rebuild();
  Properties->Refresh();
  TitleText = Session.Title();
  // label() keeps the pointer and copies nothing, so the text lives in the member TitleText.
  label(TitleText.c_str());
  ShowStatus();
  Canvas->redraw();
}

// The menu's picture at once; the findings and the background under moved controls
// right after the frame that shows it, so that the designer opens as fast as the menu.
void TFormDesigner::Rebuild() {
  BuildNote.clear();
  TMenuPictures Pictures = DrawMenu(Session, BuildNote);
  const std::string PicturePath = Session.PicturePath();
  // The bare picture is reused only when it is loaded for the same path; otherwise the canvas has
  // none until the timeout runs.
  if (Bare.Loaded && Bare.Path == PicturePath) Pictures.Bare = Bare.Picture;
  Drawn = Pictures.Built;
  EverDrawn = true;
  Canvas->SetPictures(Pictures);
  // Removing the pending timeout first keeps a single one after several quick rebuilds.
  Fl::remove_timeout(AfterFrame, this);
  Fl::add_timeout(0.0, AfterFrame, this);
}

TFormDesigner::~TFormDesigner() {
  // Keeps the timeout from running on a destroyed window.
  Fl::remove_timeout(AfterFrame, this);
}

void TFormDesigner::AfterFrame(void* Designer) {
  static_cast<TFormDesigner*>(Designer)->FindAndLoadBackground();
}

void TFormDesigner::FindAndLoadBackground() {
  Canvas->SetBare(BarePicture(Session.PicturePath(), Bare));
  Findings = Session.Findings();
  std::set<std::size_t> ErrorEntries;
  for (const TDesignFinding& Found : Findings)
    if (Found.Finding.IsError && Found.Entry >= 0) ErrorEntries.insert(Found.Entry);
  Canvas->SetErrorEntries(ErrorEntries);
  ShowFindings();
}

void TFormDesigner::ShowFindings() {
  FindingsList->clear();
  for (const TDesignFinding& Found : Findings) {
    const std::string Line = Found.Finding.Where() + ": " +
                             (Found.Finding.IsError ? "error: " : "warning: ") + Found.Finding.Text;
    // In the browser, "@C1" colours the line with colour 1 and "@." ends the format codes, so text
    // starting with '@' is shown as it is.
    FindingsList->add(((Found.Finding.IsError ? "@C1@." : "@.") + Line).c_str());
  }
  // This placeholder line matches no finding, so FindingChosen ignores it.
  if (Findings.empty()) FindingsList->add("@.No findings: the menu is ready.");
}

void TFormDesigner::FindingChosen() {
  const int Line = FindingsList->value();
  // Browser lines count from 1, and 0 means no line chosen.
  if (Line < 1 || Line > static_cast<int>(Findings.size())) return;
  const int Entry = Findings[Line - 1].Entry;
  // The findings were gathered after an earlier draw, so the entry is checked against the entries
  // as they are now.
  if (Entry < 0 || Entry >= static_cast<int>(Session.Model().Document().Entries.size())) return;
  Session.Model().Select(static_cast<std::size_t>(Entry), false);
  Properties->Refresh();
  Canvas->redraw();
}

void TFormDesigner::ShowStatus() {
  const auto& Selection = Session.Model().Selection();
  // A full line reads like "x 10, y 20   2 selected" followed by the build note.
  StatusText = PointerText;
  if (!Selection.Empty())
    StatusText +=
        (StatusText.empty() ? "" : "   ") + std::to_string(Selection.Count()) + " selected";
  if (!BuildNote.empty()) StatusText += "   " + BuildNote;
  // As with the title, the box keeps only the pointer, so the text stays in StatusText.
  Status->label(StatusText.c_str());
  Status->redraw();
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

void TFormDesigner::SetZoom(double Scale) {
  // ZoomChosen keeps 0 for fit, not the scale worked out from it.
  ZoomChosen = Scale;
  if (Scale == 0)
    Scale = std::min((CanvasArea->w() - 2.0 * CanvasMargin) / ClientWidth,
                     (CanvasArea->h() - 2.0 * CanvasMargin) / ClientHeight);
  Canvas->SetZoom(Scale);
  CanvasArea->scroll_to(0, 0);
  CanvasArea->redraw();
}

// The menu as the launcher will run it, each action told instead of done, until it is
// closed; then back to the designer.
void TFormDesigner::Try() {
  // No stored bytes means the menu cannot be written, so the launcher has nothing to read.
  if (Session.StoredBytes().empty()) return fl_alert("The menu cannot be written to try it.");
  TSimulatingPlatform Platform = DesignPlatform(Session);
  std::string Problem;
  if (!TryMenu(Platform, Problem)) fl_alert("%s", Problem.c_str());
}

// Asks before overwriting files that someone else changed since they were read.
void TFormDesigner::Save() {
  if (Session.ChangedOnDisk()) {
    fl_message_title("Changed on disk");
    // fl_choice returns 1 only for Overwrite; Cancel and closing the box return 0.
    if (fl_choice("install.txt or install.ini in %s changed on disk since the designer read "
                  "it.\nOverwrite it with the menu as it stands here?",
                  "Cancel", "Overwrite", nullptr, Session.Folder().c_str()) != 1)
      return;
  }
  std::string Problem;
  if (!Session.Save(Problem)) {
    fl_message_title("Not saved");
    fl_alert("%s", Problem.c_str());
  }
  // The title and status then show whether the menu is still modified.
  Edited();
}

// False when the author cancels.
bool TFormDesigner::SaveIfWanted() {
  if (!Session.Model().IsModified()) return true;
  fl_message_title("Unsaved changes");
  // Cancel is 0, Save 1 and Discard 2; closing the box also gives 0.
  switch (fl_choice("The menu in %s has unsaved changes.", "&Cancel", "&Save", "&Discard",
                    Session.Folder().c_str())) {
    case 1:
      Save();
      // A save that fails or is cancelled at the changed-on-disk question leaves the menu
      // modified, and the window stays open.
      return !Session.Model().IsModified();
    case 2:
      return true;
    default:
      return false;
  }
}

void TFormDesigner::Quit() {
  // Hiding the window ends the loop in Run.
  if (SaveIfWanted()) hide();
}

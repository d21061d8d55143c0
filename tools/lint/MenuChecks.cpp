#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "LintChecks.h"
#include "Picture.h"
#include "UCaptionWidth.h"
#include "UDescriptionRules.h"
#include "ULintStyle.h"
#include "UToolOutput.h"

namespace {

struct TRect {
  int64_t Left, Top, Right, Bottom;
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

TRect RectOf(const TButtonInfo& Entry) {
  return {Entry.Left, Entry.Top, int64_t{Entry.Left} + Entry.Width,
          int64_t{Entry.Top} + Entry.Height};
}

TRect Intersection(const TRect& First, const TRect& Second) {
  return {std::max(First.Left, Second.Left), std::max(First.Top, Second.Top),
          std::min(First.Right, Second.Right), std::min(First.Bottom, Second.Bottom)};
}

// Whether Rects together cover Area. Between two neighbouring horizontal edges the
// rects that span the band must cover its whole width, band by band.
bool IsCovered(const TRect& Area, const std::vector<TRect>& Rects) {
  std::vector<TRect> Parts;
  std::vector<int64_t> Edges = {Area.Top, Area.Bottom};
  for (const TRect& Rect : Rects) {
    TRect Part = Intersection(Rect, Area);
    if (Part.IsEmpty()) continue;
    Parts.push_back(Part);
    Edges.insert(Edges.end(), {Part.Top, Part.Bottom});
  }
  std::sort(Edges.begin(), Edges.end());
  std::sort(Parts.begin(), Parts.end(),
            [](const TRect& First, const TRect& Second) { return First.Left < Second.Left; });
  for (std::size_t Band = 0; Band + 1 < Edges.size(); ++Band) {
    if (Edges[Band] == Edges[Band + 1]) continue;
    int64_t CoveredTo = Area.Left;
    for (const TRect& Part : Parts) {
      bool SpansBand = Part.Top <= Edges[Band] && Edges[Band + 1] <= Part.Bottom;
      if (SpansBand && Part.Left <= CoveredTo) CoveredTo = std::max(CoveredTo, Part.Right);
    }
    if (CoveredTo < Area.Right) return false;
  }
  return true;
}

std::string SizeText(int64_t Width, int64_t Height) {
  return std::to_string(Width) + " x " + std::to_string(Height);
}

// "16:9"-like proportions with two decimals, "1.78:1".
std::string Proportions(int64_t Width, int64_t Height) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%.2f:1", static_cast<double>(Width) / Height);
  return Text;
}

// A picture of exactly 1.5 or 2 times the window is drawn pixel for pixel at 150 % or
// 200 %, and sharper than one of the window's size at every scale above 100 %: it is
// made for high-DPI screens, not a mistake. 1.5 times 535 is 802.5: either whole width.
bool IsHighDpiSize(int32_t Width, int32_t Height) {
  const bool OneAndAHalf = Height * 2 == ClientHeight * 3 &&
                           (Width * 2 == ClientWidth * 3 - 1 || Width * 2 == ClientWidth * 3 + 1);
  return OneAndAHalf || (Width == ClientWidth * 2 && Height == ClientHeight * 2);
}

}  // namespace

void CheckBackgroundPicture(TLintContext& Context) {
  if (Context.Info.Menu.BackGroundPic.empty()) {
    Context.Add(true, "",
                "the menu names no background picture (BackGroundPic); without one it would "
                "show no picture and no controls",
                BackGroundPicKey);
    return;
  }
  if (!StaysOnMedium(Context, std::nullopt, "background picture", Context.Info.Menu.BackGroundPic))
    return;
  const std::string Path = OnMedium(Context, Context.Info.Menu.BackGroundPic);
  std::string Message;
  // Decoded as the launcher decodes it, so that it fails where the launcher fails.
  if (!PictureLoads(Path, ClientWidth, ClientHeight, Message)) {
    Context.Add(true, "",
                "background picture " + Quoted(Context.Info.Menu.BackGroundPic) + ": " + Message +
                    "; the menu would show no picture and no controls",
                BackGroundPicKey);
    return;
  }
  // A large JPEG comes out at a reduced scale; its own size is in its header.
  int Width = 0, Height = 0;
  if (!ReadPictureSize(Path, Width, Height, Message)) return;
  if (Width == ClientWidth && Height == ClientHeight) return;
  if (IsHighDpiSize(Width, Height)) return;
  std::string Text = "background picture " + Quoted(Context.Info.Menu.BackGroundPic) + " is " +
                     SizeText(Width, Height) + " and will be stretched to " +
                     SizeText(ClientWidth, ClientHeight);
  // Proportions that differ by more than one percent show as distortion.
  double Ratio = static_cast<double>(int64_t{Width} * ClientHeight) /
                 static_cast<double>(int64_t{Height} * ClientWidth);
  if (Ratio < 0.99 || Ratio > 1.01)
    Text += ", changing its proportions from " + Proportions(Width, Height) + " to " +
            Proportions(ClientWidth, ClientHeight);
  Context.Add(false, "", Text, BackGroundPicKey);
}

void CheckHasControls(TLintContext& Context) {
  if (Context.Info.Menu.Entries.empty())
    Context.Warning("", "the menu has no control at all: it can only be closed from its title bar");
}

void CheckPlacement(TLintContext& Context) {
  const TRect Client = {0, 0, int64_t{ClientWidth}, int64_t{ClientHeight}};
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const TButtonInfo& Entry = Context.Info.Menu.Entries[Index];
    TRect Rect = RectOf(Entry);
    const char* Kind = IsClickArea(Entry) ? "click area" : "push button";
    std::string Place = "at left " + std::to_string(Entry.Left) + ", top " +
                        std::to_string(Entry.Top) + ", " + SizeText(Entry.Width, Entry.Height);
    if (Rect.IsEmpty())
      Context.EntryWarning(Index, std::string("the ") + Kind + " " + Place +
                                      " has no area: it cannot be seen or clicked");
    else if (Intersection(Rect, Client).IsEmpty())
      Context.EntryError(Index, std::string("the ") + Kind + " " + Place +
                                    " lies wholly outside the " +
                                    SizeText(ClientWidth, ClientHeight) + " window");
    else if (Client.Left > Rect.Left || Client.Top > Rect.Top || Rect.Right > Client.Right ||
             Rect.Bottom > Client.Bottom)
      Context.EntryError(Index, std::string("the ") + Kind + " " + Place +
                                    " lies partly outside the " +
                                    SizeText(ClientWidth, ClientHeight) + " window");
  }
}

// The earlier push buttons that one overlaps: how many, and the first few by order.
struct TOverlapped {
  static constexpr std::size_t MostNamed = 3;
  std::size_t Count = 0;
  std::vector<std::size_t> First;

  void Add(std::size_t Earlier) {
    ++Count;
    First.insert(std::upper_bound(First.begin(), First.end(), Earlier), Earlier);
    if (First.size() > MostNamed) First.pop_back();
  }
};

// "that of Button1", "those of Button1, Button2 and Button3", "those of Button1,
// Button2, Button3 and 96 more".
std::string OverlappedText(const TLintContext& Context, const TOverlapped& Overlapped) {
  const std::size_t Named = Overlapped.First.size();
  std::string Text = Overlapped.Count == 1 ? "that of " : "those of ";
  for (std::size_t Place = 0; Place < Named; ++Place) {
    const bool Last = Place + 1 == Named && Overlapped.Count == Named;
    if (Place > 0) Text += Last ? " and " : ", ";
    Text += EntryKeyAt(Context, Overlapped.First[Place]);
  }
  if (Overlapped.Count > Named)
    Text += " and " + std::to_string(Overlapped.Count - Named) + " more";
  return Text;
}

struct TPlacedButton {
  std::size_t Index;
  TRect Rect;
};

void SortByLeft(std::vector<TPlacedButton>& Buttons) {
  std::sort(Buttons.begin(), Buttons.end(), [](const auto& First, const auto& Second) {
    return First.Rect.Left < Second.Rect.Left;
  });
}

// How many pairs a sweep from left to right over Buttons, sorted by their left edges,
// compares: those whose horizontal spans meet.
std::size_t PairsSweptAcross(const std::vector<TPlacedButton>& Buttons) {
  std::vector<int64_t> Lefts;
  for (const TPlacedButton& Button : Buttons) Lefts.push_back(Button.Rect.Left);
  std::size_t Pairs = 0;
  for (std::size_t Place = 0; Place < Buttons.size(); ++Place) {
    const auto Beyond = std::lower_bound(Lefts.begin(), Lefts.end(), Buttons[Place].Rect.Right);
    Pairs += static_cast<std::size_t>(Beyond - Lefts.begin()) - Place - 1;
  }
  return Pairs;
}

// For each push button, the earlier ones it overlaps. A sweep from left to right
// compares only buttons whose horizontal spans meet; where more spans meet vertically
// than horizontally, the menu is swept from top to bottom instead. Buttons side by side
// or one above the other are thus looked at in about the time of their overlaps, not
// of every pair.
std::vector<TOverlapped> OverlapsOfButtons(const std::vector<TButtonInfo>& Entries) {
  std::vector<TPlacedButton> Buttons, Turned;
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    const TRect Rect = RectOf(Entries[Index]);
    if (IsClickArea(Entries[Index]) || Rect.IsEmpty()) continue;
    Buttons.push_back({Index, Rect});
    Turned.push_back({Index, {Rect.Top, Rect.Left, Rect.Bottom, Rect.Right}});
  }
  SortByLeft(Buttons);
  SortByLeft(Turned);
  if (PairsSweptAcross(Turned) < PairsSweptAcross(Buttons)) Buttons.swap(Turned);
  std::vector<TOverlapped> Overlaps(Entries.size());
  std::vector<TPlacedButton> Open;  // begun at or left of this button and not yet ended
  for (const TPlacedButton& Button : Buttons) {
    std::erase_if(Open, [&](const auto& Other) { return Other.Rect.Right <= Button.Rect.Left; });
    for (const TPlacedButton& Other : Open) {
      if (Intersection(Button.Rect, Other.Rect).IsEmpty()) continue;
      const auto [Earlier, Later] = std::minmax(Button.Index, Other.Index);
      Overlaps[Later].Add(Earlier);
    }
    Open.push_back(Button);
  }
  return Overlaps;
}

// One finding a push button, however many earlier ones it overlaps: a menu of many
// buttons on one spot would otherwise make a finding of every pair.
void CheckOverlaps(TLintContext& Context) {
  const std::vector<TOverlapped> Overlaps = OverlapsOfButtons(Context.Info.Menu.Entries);
  for (std::size_t Index = 0; Index < Overlaps.size(); ++Index)
    if (Overlaps[Index].Count > 0)
      Context.EntryWarning(Index,
                           "the push button overlaps " + OverlappedText(Context, Overlaps[Index]));
}

void CheckCoveredClickAreas(TLintContext& Context) {
  const auto& Entries = Context.Info.Menu.Entries;
  std::vector<TRect> Buttons;
  for (const auto& Entry : Entries)
    if (!IsClickArea(Entry)) Buttons.push_back(RectOf(Entry));
  for (std::size_t Index = 0; Index < Entries.size(); ++Index) {
    TRect Area = RectOf(Entries[Index]);
    if (IsClickArea(Entries[Index]) && !Area.IsEmpty() && IsCovered(Area, Buttons))
      Context.EntryWarning(
          Index, "the click area lies wholly under push buttons: it can never be clicked");
  }
}

void CheckClickAreaCaptions(TLintContext& Context) {
  for (std::size_t Index = 0; Index < Context.Info.Menu.Entries.size(); ++Index) {
    const std::string& Caption = Context.Info.Menu.Entries[Index].Caption;
    std::size_t First = Caption.find_first_not_of(" \t");
    bool PaddedMarker =
        First != std::string::npos &&
        Caption.substr(First, Caption.find_last_not_of(" \t") - First + 1) == ClickAreaCaption;
    if (PaddedMarker && Caption != ClickAreaCaption)
      Context.EntryWarning(Index, "caption " + Quoted(Caption) +
                                      " has blanks around @@@, so it makes a push button with that "
                                      "caption, not a click area");
  }
}

void CheckCaptionWidths(TLintContext& Context) {
  for (const TCaptionTooWide& Found :
       CaptionsTooWide(Context.Info.Menu.Entries, LauncherCaptionMeasures()))
    Context.Add(false, Found.Key, Found.Text, "", Found.Entry);
}

void CheckStyles(TLintContext& Context) {
  for (const TStyleFinding& Found : LintStyles(Context.Ini, Context.Info.Menu, Context.Medium))
    Context.AddAt(Found.IsError, Found.Key, Context.Document.LineOf(StyleSection, Found.Key),
                  Found.Text, Found.Entry);
}

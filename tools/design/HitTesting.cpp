/*
 * Finds what lies under a point of the design canvas: an entry, a resize handle of a selected
 * entry, or the entries a band crosses. Push buttons are tried before other entries, so a push
 * button wins over a click area under it; among push buttons the stacking chooses whether earlier
 * or later entries count as on top, while other entries are always tried latest first.
 */
#include "HitTesting.h"

#include <cstdlib>

namespace {

bool Hits(const TButtonInfo& Entry, TDesignPoint Point) {
  return EntryRect(Entry).Contains(Point);
}

std::optional<std::size_t> TopmostAt(const TDesignDocument& Document, TDesignPoint Point,
                                     bool PushButtons, bool EarlierOnTop) {
  const std::size_t Count = Document.Entries.size();
  for (std::size_t Step = 0; Step < Count; ++Step) {
    // With EarlierOnTop the scan runs from index 0 up, otherwise from the last entry down.
    const std::size_t Index = EarlierOnTop ? Step : Count - 1 - Step;
    const TButtonInfo& Entry = Document.Entries[Index];
    if (IsPushButton(Entry) == PushButtons && Hits(Entry, Point)) return Index;
  }
  return std::nullopt;
}

}  // namespace

TDesignPoint HandlePoint(const TDesignRect& Rect, THandle Handle) {
  switch (Handle) {
    case hdTopLeft:
      return {Rect.Left, Rect.Top};
    case hdTop:
      return {Rect.CentreX(), Rect.Top};
    case hdTopRight:
      return {Rect.Right(), Rect.Top};
    case hdRight:
      return {Rect.Right(), Rect.CentreY()};
    case hdBottomRight:
      return {Rect.Right(), Rect.Bottom()};
    case hdBottom:
      return {Rect.CentreX(), Rect.Bottom()};
    case hdBottomLeft:
      return {Rect.Left, Rect.Bottom()};
    case hdLeft:
      return {Rect.Left, Rect.CentreY()};
  }
  // Reached only for a value outside the eight handles.
  return {};
}

TMovingEdges EdgesOf(THandle Handle) {
  TMovingEdges Edges;
  Edges.Left = Handle == hdTopLeft || Handle == hdLeft || Handle == hdBottomLeft;
  Edges.Right = Handle == hdTopRight || Handle == hdRight || Handle == hdBottomRight;
  Edges.Top = Handle == hdTopLeft || Handle == hdTop || Handle == hdTopRight;
  Edges.Bottom = Handle == hdBottomLeft || Handle == hdBottom || Handle == hdBottomRight;
  return Edges;
}

std::optional<std::size_t> EntryAt(const TDesignDocument& Document, TDesignPoint Point,
                                   TButtonStacking Stacking) {
  if (auto Button = TopmostAt(Document, Point, true, Stacking == bsEarlierButtonsOnTop))
    return Button;
  return TopmostAt(Document, Point, false, false);
}

std::optional<THandleHit> HandleAt(const TDesignDocument& Document, const TSelection& Selection,
                                   TDesignPoint Point) {
  const auto Selected = Selection.Items();
  // Selected entries are tried from the end of the selection back, so where handles overlap the
  // last one wins.
  for (auto Index = Selected.rbegin(); Index != Selected.rend(); ++Index) {
    const TDesignRect Rect = EntryRect(Document.Entries[*Index]);
    for (THandle Handle : AllHandles) {
      const TDesignPoint Centre = HandlePoint(Rect, Handle);
      // A handle is hit inside a square reaching HandleSize / 2 from its centre along each axis.
      if (std::abs(Point.X - Centre.X) <= HandleSize / 2 &&
          std::abs(Point.Y - Centre.Y) <= HandleSize / 2)
        return THandleHit{*Index, Handle};
    }
  }
  return std::nullopt;
}

std::vector<std::size_t> EntriesTouching(const TDesignDocument& Document, const TDesignRect& Band) {
  std::vector<std::size_t> Touched;
  for (std::size_t Index = 0; Index < Document.Entries.size(); ++Index)
    if (EntryRect(Document.Entries[Index]).Intersects(Band)) Touched.push_back(Index);
  return Touched;
}

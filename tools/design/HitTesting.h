// What lies under the pointer in the designer: a control, a sizing handle of the
// selection, or the controls a rubber band touches.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "UDesignDocument.h"
#include "UDesignGeometry.h"
#include "USelection.h"
#include "USnapping.h"

// The eight sizing handles of a control: its corners and the middles of its edges.
enum THandle {
  hdTopLeft,
  hdTop,
  hdTopRight,
  hdRight,
  hdBottomRight,
  hdBottom,
  hdBottomLeft,
  hdLeft,
};
inline constexpr THandle AllHandles[] = {hdTopLeft,     hdTop,    hdTopRight,   hdRight,
                                         hdBottomRight, hdBottom, hdBottomLeft, hdLeft};
// A handle is a square this wide centred on its point.
inline constexpr int HandleSize = 6;

TDesignPoint HandlePoint(const TDesignRect& Rect, THandle Handle);
// The edges that dragging the handle moves.
TMovingEdges EdgesOf(THandle Handle);

// How the launcher stacks its controls: click areas beneath every push button, later
// entries above earlier ones among each; the Win32 launcher puts earlier push buttons
// on top instead (their z-order is the Tab order).
enum TButtonStacking { bsLaterButtonsOnTop, bsEarlierButtonsOnTop };

// The control the pointer finds at Point, as the launcher's window would find it.
std::optional<std::size_t> EntryAt(const TDesignDocument& Document, TDesignPoint Point,
                                   TButtonStacking Stacking = bsLaterButtonsOnTop);

struct THandleHit {
  std::size_t Index = 0;
  THandle Handle = hdTopLeft;
  bool operator==(const THandleHit&) const = default;
};
// The handle of a selected entry under Point; later entries' handles first.
std::optional<THandleHit> HandleAt(const TDesignDocument& Document, const TSelection& Selection,
                                   TDesignPoint Point);

// The entries that a rubber band touches, in entry order.
std::vector<std::size_t> EntriesTouching(const TDesignDocument& Document, const TDesignRect& Band);

// The designer toolbar's icons, by what their buttons do; each view draws them in code
// (fltk_DesignIcons, win32_DesignIcons) so that they stay sharp at every scale.
#pragma once

enum TToolIcon {
  tiNew,
  tiOpen,
  tiSave,
  tiUndo,
  tiRedo,
  tiAddButton,
  tiAddClickArea,
  tiAlignLefts,
  tiAlignRights,
  tiAlignTops,
  tiAlignBottoms,
  tiAlignCentresX,
  tiAlignCentresY,
  tiSameWidth,
  tiSameHeight,
  tiDistributeX,
  tiDistributeY,
  tiTry,
};

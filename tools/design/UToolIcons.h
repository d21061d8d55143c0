// The designer toolbar's icons, by what their buttons do; their shapes are in
// ToolIconShapes, which each view draws in code so that they stay sharp at every scale.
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

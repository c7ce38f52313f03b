#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "foundation/widgets/CanvasRaycastFilter.h"

// The tutorial's dark cover: takes every touch except inside its rectangles, each of which can
// also be cut out visibly by a stencil writer sized a little larger than the rectangle.
class TutorialButtonCover : public engine::Cloneable<TutorialButtonCover> {
 public:
  void SetupLocalRect(engine::Rect rect, bool viewMask = false);
  void SetupWorldRect(engine::Rect rect, bool viewMask = false);
  void SetupRectTransform(const engine::RectTransform& rt, bool viewMask = false);
  void AddLocalRect(engine::Rect rect, bool viewMask = false);
  void SetCoverMask(engine::Rect rect);
  void AddCoverMask(engine::Rect rect);
  void SetCoverMaskActive(int index, bool active);

  std::vector<engine::Ref<engine::GameObject>> StencilWriters;
  engine::Ref<engine::GameObject> CoverImage;
  engine::Ref<CanvasRaycastFilter> m_raycastFilter;
};

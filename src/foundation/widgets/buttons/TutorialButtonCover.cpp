/*
 * Opens touch holes in a cover and places matching mask objects. World rectangles and
 * RectTransforms are converted to the cover's local space and end up in SetupLocalRect, which
 * replaces earlier holes, while AddLocalRect keeps them. Masks come from a fixed pool of writers,
 * in which an inactive writer counts as free.
 */
#include "foundation/widgets/buttons/TutorialButtonCover.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"

void TutorialButtonCover::SetupLocalRect(engine::Rect rect, bool viewMask) {
  if (m_raycastFilter != nullptr) {
    m_raycastFilter->Clear();
    m_raycastFilter->AddLocalRect(rect, CanvasRaycastFilter::Mode::Subtractive);
  }
  if (viewMask) SetCoverMask(rect);
}

void TutorialButtonCover::AddLocalRect(engine::Rect rect, bool viewMask) {
  if (m_raycastFilter != nullptr) m_raycastFilter->AddLocalRect(rect, CanvasRaycastFilter::Mode::Subtractive);
  if (viewMask) AddCoverMask(rect);
}

void TutorialButtonCover::SetupWorldRect(engine::Rect rect, bool viewMask) {
  const engine::Vector3 min = transform()->InverseTransformPoint({rect.xMin(), rect.yMin(), 0.f});
  const engine::Vector3 max = transform()->InverseTransformPoint({rect.xMax(), rect.yMax(), 0.f});
  SetupLocalRect(engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y), viewMask);
}

void TutorialButtonCover::SetupRectTransform(const engine::RectTransform& rt, bool viewMask) {
  const auto corners = engine::RectTransformUtility::GetWorldCorners(rt);
  SetupWorldRect(engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y), viewMask);
}

void TutorialButtonCover::SetCoverMask(engine::Rect rect) {
  // Switching every writer off marks them all as free, so AddCoverMask starts again with the first
  // one.
  for (auto& writer : StencilWriters) {
    if (writer != nullptr) writer->SetActive(false);
  }
  if (CoverImage != nullptr) CoverImage->SetActive(true);
  AddCoverMask(rect);
}

void TutorialButtonCover::AddCoverMask(engine::Rect rect) {
  for (auto& writer : StencilWriters) {
    if (writer == nullptr || writer->activeSelf()) continue;
    writer->SetActive(true);
    // The larger result serves both axes: 150 by 60 gives max(20, 14) = 20, so the mask becomes
    // 170 by 80.
    const float margin = std::max(rect.width / 15.f + 10.f, rect.height / 15.f + 10.f);
    if (auto rt = writer->GetComponent<engine::RectTransform>()) {
      rt->SetSizeDelta({rect.width + margin, rect.height + margin});
      // The position is the rectangle's centre: x 100 with width 150 gives 175. The z stays as it
      // was.
      rt->SetLocalPosition({rect.x + rect.width / 2.f, rect.y + rect.height / 2.f, rt->localPosition().z});
    }
    return;
  }
}

void TutorialButtonCover::SetCoverMaskActive(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(StencilWriters.size())) return;
  if (StencilWriters[index] != nullptr) StencilWriters[index]->SetActive(active);
}

#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

// A transform with the layout data of UI objects. Anchors and pivot are in 0..1 of the parent's
// rectangle. The anchored position is kept; the local position follows from it (the pivot's offset
// from the anchor reference point in the parent's rectangle), so children keep their anchoring when
// the parent's rectangle changes. The UI layer adds the conversions.
class RectTransform : public Transform {
 public:
  RectTransform() { derivedLocalPosition_ = true; }

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }

  // The rectangle in local space: size from the parent's rectangle (when the parent is a
  // RectTransform) stretched by the anchors plus sizeDelta, placed around the pivot.
  Rect rect() const;

  void CopyPlacementTo(Transform& other) const override;

  // Where the anchored position is measured from, in the parent's local space (the origin when
  // the parent is not a RectTransform).
  Vector2 AnchorReference() const;

 protected:
  Vector3 LocalPositionValue() const override;
  void StoreLocalPosition(Vector3 p) override;

 private:
  Vector2 anchorMin_{.5f, .5f};
  Vector2 anchorMax_{.5f, .5f};
  Vector2 pivot_{.5f, .5f};
  Vector2 sizeDelta_{100.f, 100.f};
  Vector2 anchoredPosition_;
};

}  // namespace engine

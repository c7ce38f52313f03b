#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class Transform;

// Sets its root canvas's scale factor from the screen size.
class CanvasScaler : public Cloneable<CanvasScaler> {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode m) {
    scaleMode_ = m;
    Handle();
  }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode m) {
    matchMode_ = m;
    Handle();
  }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  float scaleFactor() const { return constantScale_; }  // for ConstantPixelSize
  void SetScaleFactor(float s);
  float physicalDpiReference() const { return defaultDpi_; }  // for ConstantPhysicalSize (96)

  // The factor for a screen of the given size under the current settings.
  float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
  // Applies the factor for the current screen to the canvas (also done each frame).
  void Handle();

 protected:
  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }

 private:
  // The object's canvas, and whether it is a root, as a search of the object and its parents
  // answers (found again only when the hierarchy around the object changed).
  Canvas* FoundCanvas();
  bool FoundRoot() const;
  // Whether the parents above the object's parent are still those kept in chain_.
  bool SameChainAbove(const Transform* parent) const;

  // Not a handle: the object's own stamp changes before a canvas of its leaves it or is released.
  Canvas* canvas_ = nullptr;
  // The first canvas of each parent that has one, nearest first.
  std::vector<Ref<Canvas>> above_;
  // The parents above the object's parent, nearest first, with their stamps: the chain is the same
  // while each still has the next as its parent and keeps its stamp, and the last has none. Not
  // handles: a kept pointer is only compared, never followed.
  std::vector<std::pair<const Transform*, std::uint64_t>> chain_;
  bool found_ = false;
  // Not a handle: a parent made at the address of one gone has a stamp never handed out before.
  const Transform* foundParent_ = nullptr;
  std::uint64_t foundParentStamp_ = 0;
  std::uint64_t foundStamp_ = 0;
  std::uint64_t foundAncestry_ = 0;
  std::uint64_t foundCanvasEnables_ = 0;

  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{1280.f, 720.f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.f;
  float constantScale_ = 1.f;
  float defaultDpi_ = 96.f;
};

}  // namespace engine

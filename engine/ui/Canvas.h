#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its rectangle is
// the screen size divided by the scale factor, placed so that (in overlay mode, or camera mode
// without a camera) world coordinates are screen pixels; in camera mode it sits planeDistance in
// front of the camera, scaled to fill the view. A nested canvas draws with its parent's sorting
// unless it overrides sorting.
class Canvas : public Cloneable<Canvas> {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  Ref<Camera> worldCamera() const { return worldCamera_; }
  void SetWorldCamera(Ref<Camera> c);
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d);

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);  // an unknown name logs a warning and sorts as Default
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  // Set by the canvas scaler (root canvases); 1 by default.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
  const Canvas* sortingCanvas() const;
  int effectiveSortingLayerValue() const;
  int effectiveSortingOrder() const;
  // The camera that turns screen points into this canvas's space; null means screen pixels.
  Camera* eventCamera() const;

  RectTransform* rectTransform() const;
  // Places a root screen-space canvas over the screen now (the engine does it every frame).
  void UpdatePlacement();
  // UpdatePlacement for every enabled root canvas.
  static void ForceUpdateCanvases();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCloned(const CloneMap& map) override { worldCamera_ = map(worldCamera_); }

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.f;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.f;
  float referencePixelsPerUnit_ = 100.f;
};

}  // namespace engine

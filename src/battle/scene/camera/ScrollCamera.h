/*
 * Declares the map camera's scroller, which holds the drag state, the scroll and zoom limits and
 * the functions to run after a position change. Setup comes first and SetActive(true) second;
 * after that the per-frame update drives the drag, while other code may move or zoom the camera
 * directly. The limits are computed afresh from the current zoom at each request, so none are
 * stored here.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/ui/Camera.h"

#include "battle/scene/camera/cScalableComponent.h"

// One-finger scrolling of the map camera within the map's edges, and pinch zoom through the
// pinch detector on the same object. Positions are world units; ranges are pixels.
class ScrollCamera : public engine::Cloneable<ScrollCamera> {
 public:
  // World units of camera travel summed over one drag; from this value on, the touch counts as a
  // scroll and the pending click is cancelled.
  static constexpr float ScrollAnotherCancelThreshold = 0.1f;
  // Largest camera size as a multiple of the default: 3.6 may grow to 5.832 if the map is big
  // enough.
  static constexpr float ZoomShrinkLimitRate = 1.62f;

  ScrollCamera() = default;
  ScrollCamera(const ScrollCamera& other);

  // The lock holds left, right, top and bottom in pixels, the start point is in world units, and
  // the last value is the smallest camera size as a fraction of the default, so 0.5 allows a
  // twofold zoom in.
  void Setup(bool isEnable, engine::Vector2 scrollRange, engine::Vector4 lockScrollRange, engine::Vector2 startViewPoint,
             float zoomExpansionLimitRate);
  void SetActive(bool on);
  bool Scrollable() const { return m_scrollable; }
  bool ShrinkFlag() const;

  void ChangeCameraPosition(engine::Vector3 position);
  // Works while the camera is inactive too; only finger input looks at the active flag.
  void Scroll(engine::Vector3 power);
  bool StartScroll();
  void CancelScroll();
  void ResetScroll();
  void ResetScrollStartPos();
  // A larger scale means a closer view: 2 halves the camera size.
  void Zoom(float scale);
  void ZoomMul(float factor);
  void ZoomPlus(float delta);
  void ResetZoom();
  // Does not move the camera; the new range applies from the next clamp or zoom.
  void SetScrollRange(engine::Vector2 size) { m_scrollRange = size; }

  engine::Vector3 GetClampedPosition(engine::Vector3 position) const;
  // Left, right, top and bottom limits of the camera position, world units.
  engine::Vector4 GetLimitMapScrollRange() const;
  bool IsTopEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits = std::nullopt) const;
  bool IsBottomEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits = std::nullopt) const;
  bool IsRightEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits = std::nullopt) const;
  bool IsLeftEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits = std::nullopt) const;
  bool IsScrollTopEdge() const { return IsTopEdge(CameraPosition()); }
  bool IsScrollBottomEdge() const { return IsBottomEdge(CameraPosition()); }
  bool IsScrollRightEdge() const { return IsRightEdge(CameraPosition()); }
  bool IsScrollLeftEdge() const { return IsLeftEdge(CameraPosition()); }
  bool IsScrolling() const { return m_scrollMovement >= ScrollAnotherCancelThreshold; }

  using LateCameraUpdateId = int;
  LateCameraUpdateId AddLateCameraUpdateFunction(std::function<void()> function);
  void RemoveLateCameraUpdateFunction(LateCameraUpdateId id);

  // The pinch callback: zooms to the scale about the screen point; false when a limit was hit.
  bool OnPinchAction(float scale, engine::Vector2 screenPoint);

  engine::Camera* GetCamera() const { return m_camera.get(); }
  cScalableComponent* ScaleComponent() const { return m_scaleComponent.get(); }
  engine::Vector3 CameraPosition() const;
  float ScrollMovement() const { return m_scrollMovement; }
  engine::Vector2 ScrollStartPos() const { return m_scrollStartPos; }
  bool IsValidDrag() const { return m_isValidDrag; }
  float DefaultOrthographicSize() const;

  int m_touchCount = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Action();
  engine::Vector2 FingerWorldPosition() const;
  engine::Vector2 ReferenceResolution() const;

  engine::Ref<engine::Camera> m_camera;
  engine::Ref<cScalableComponent> m_scaleComponent;
  float m_scrollMovement = 0.f;
  // World point grabbed by the finger, which the drag tries to keep under it.
  engine::Vector2 m_scrollStartPos;
  float m_zoomExpansionLimitRate = 1.f;
  engine::Vector2 m_scrollRange;
  engine::Vector2 m_defaultScrollRange;
  engine::Vector2 m_canvasScalerReferenceResolution{1280.f, 720.f};
  engine::Vector4 m_lockScrollRange;
  std::vector<std::pair<LateCameraUpdateId, std::function<void()>>> m_lateCameraUpdateFunction;
  LateCameraUpdateId m_nextLateId = 0;
  bool m_scrollable = false;
  // Set by a pinch so that the next one-finger pass grabs anew; using the old grab point would
  // make the map jump.
  bool m_pinchAction = false;
  bool m_isValidDrag = true;
  // Frame of the last Action pass; -1 means that none has run.
  int m_actionFrame = -1;
  std::optional<int> m_virtualPointerDownFrame;
  // Last frame's scrolling state, needed to notice the moment a scroll begins.
  bool m_wasScrolling = false;
};

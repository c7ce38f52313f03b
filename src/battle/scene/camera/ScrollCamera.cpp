/*
 * Moves the map camera under one finger, zooms it on a pinch and keeps its position inside limits
 * that depend on the zoom. Each frame the update compares the finger's world position with the
 * grab point and scrolls by the difference; pinches and manual zooms arrive through the callback
 * bound to the detector. Both paths end in the same clamped position change, which then runs the
 * registered late functions. Setup supplies the ranges and leaves the camera inactive, so
 * SetActive(true) must follow before a finger can scroll.
 */
#include "battle/scene/camera/ScrollCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/cScalableComponent.h"
#include "boot/BaseScene.h"
#include "boot/CanvasManager.h"
#include "boot/SceneChanger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/input/InputManager.h"

namespace {

bool Held(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved || phase == engine::TouchPhase::Stationary;
}

}  // namespace

// Copies settings only. Component references, drag state and late functions keep their defaults;
// the references and the callbacks, which capture this, are bound to the copy in its own Awake.
ScrollCamera::ScrollCamera(const ScrollCamera& other)
    : engine::Cloneable<ScrollCamera>(other),
      m_touchCount(other.m_touchCount),
      m_zoomExpansionLimitRate(other.m_zoomExpansionLimitRate),
      m_scrollRange(other.m_scrollRange),
      m_defaultScrollRange(other.m_defaultScrollRange),
      m_canvasScalerReferenceResolution(other.m_canvasScalerReferenceResolution),
      m_lockScrollRange(other.m_lockScrollRange) {}

void ScrollCamera::Awake() {
  m_camera = GetComponent<engine::Camera>();
  m_scaleComponent = GetComponent<cScalableComponent>();
  if (m_scaleComponent == nullptr) m_scaleComponent = gameObject()->AddComponent<cScalableComponent>();
  m_scaleComponent->OnBeginPinchAction = [] {};
  m_scaleComponent->OnPinchAction = [this](float scale, engine::Vector2 point) { return OnPinchAction(scale, point); };
  m_scaleComponent->OnEndPinchAction = [this] { m_pinchAction = false; };
  // Stays off until Setup decides, so ShrinkFlag is false at first and the limits come from the
  // canvas size.
  m_scaleComponent->SetEnabled(false);
}

bool ScrollCamera::ShrinkFlag() const { return m_scaleComponent != nullptr && m_scaleComponent->enabled(); }

engine::Vector2 ScrollCamera::ReferenceResolution() const {
  engine::Vector2 r = m_canvasScalerReferenceResolution;
  if (r.x <= 0.f || r.y <= 0.f) r = CanvasManager::CanvasSize;
  return r;
}

void ScrollCamera::Setup(bool isEnable, engine::Vector2 scrollRange, engine::Vector4 lockScrollRange,
                         engine::Vector2 startViewPoint, float zoomExpansionLimitRate) {
  // The canvas size is the fallback for when any step of the lookup below finds nothing: no scene
  // changer, scene, main canvas or scaler.
  m_canvasScalerReferenceResolution = CanvasManager::CanvasSize;
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) {
      if (engine::Ref<engine::GameObject> canvas = scene->GetUICanvasObject(UICanvasType::Main)) {
        if (auto scaler = canvas->GetComponent<engine::CanvasScaler>())
          m_canvasScalerReferenceResolution = scaler->referenceResolution();
      }
    }
  }
  m_lockScrollRange = lockScrollRange;
  m_zoomExpansionLimitRate = zoomExpansionLimitRate;
  m_scrollRange = scrollRange;
  m_defaultScrollRange = scrollRange;
  ChangeCameraPosition({startViewPoint.x, startViewPoint.y, 0.f});
  if (m_scaleComponent != nullptr) {
    m_scaleComponent->SetEnabled(isEnable);
    const float expansion = zoomExpansionLimitRate > 0.f ? zoomExpansionLimitRate : 1.f;
    // Scale is the inverse of camera size, so the limits are swapped reciprocals: the widest size,
    // 1.62 times the default, is the smallest scale of about 0.617, and an expansion rate of 0.5
    // is the largest scale of 2.
    m_scaleComponent->Setup(1.f / ZoomShrinkLimitRate, 1.f / expansion);
  }
  SetEnabled(isEnable);
  if (m_scaleComponent != nullptr) m_scaleComponent->IsPause = true;
  m_scrollable = false;
  m_isValidDrag = false;
}

// Turning off also drops the current drag and its travel. A finger that stays down does not resume
// the drag by itself when the camera is turned on again; it takes a new touch, a StartScroll or a
// pinch.
void ScrollCamera::SetActive(bool on) {
  if (m_scaleComponent != nullptr) m_scaleComponent->IsPause = !on;
  m_scrollable = on;
  if (!on) {
    m_scrollMovement = 0.f;
    m_isValidDrag = false;
  }
}

engine::Vector3 ScrollCamera::CameraPosition() const { return transform()->localPosition(); }

float ScrollCamera::DefaultOrthographicSize() const {
  if (auto adjuster = GetComponent<CameraAdjuster>()) return adjuster->DefaultOrthographicSize;
  return m_camera != nullptr ? m_camera->orthographicSize() : 1.f;
}

// The camera may leave the centre by half of what the map exceeds the view, at 100 pixels per
// unit, hence the 200. A 2560-pixel range with a 1280-pixel reference at rate 1 gives (2560 -
// 1280) / 200 = 6.4 units each way; at rate 0.5 the view covers 640 pixels and the limit grows to
// 9.6.
engine::Vector4 ScrollCamera::GetLimitMapScrollRange() const {
  const bool zoom = ShrinkFlag();
  const engine::Vector2 range = zoom ? m_scrollRange : CanvasManager::CanvasSize;
  float rate = 1.f;
  if (auto adjuster = GetComponent<CameraAdjuster>()) rate = adjuster->GetDefaultOrthographicRate();
  const engine::Vector2 reference = ReferenceResolution();
  const float a = range.x - rate * reference.x;
  const float b = range.y - rate * reference.y;
  engine::Vector4 limits{-a / 200.f, a / 200.f, b / 200.f, -b / 200.f};
  if (zoom) {
    // Lock values are pixels and scale with the zoom: a right lock of 200 is 2 units at rate 1 and
    // 1 unit at rate 0.5.
    const float lockRate = rate / 100.f;
    const engine::Vector4 base = limits;
    const engine::Vector4 lock{m_lockScrollRange.x * lockRate, m_lockScrollRange.y * lockRate,
                               m_lockScrollRange.z * lockRate, m_lockScrollRange.w * lockRate};
    // A lock narrows the limits but never past the opposite one.
    if (lock.x > base.x) limits.x = std::min(lock.x, base.y);
    if (lock.y < base.y) limits.y = std::max(lock.y, base.x);
    if (lock.z < base.z) limits.z = std::max(lock.z, base.w);
    if (lock.w > base.w) limits.w = std::min(lock.w, base.z);
  }
  return limits;
}

// Standing exactly on a limit counts as being at the edge. Passing limits lets several checks in a
// row use the same rectangle.
bool ScrollCamera::IsRightEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits) const {
  return pos.x >= limits.value_or(GetLimitMapScrollRange()).y;
}
bool ScrollCamera::IsLeftEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits) const {
  return pos.x <= limits.value_or(GetLimitMapScrollRange()).x;
}
bool ScrollCamera::IsTopEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits) const {
  return pos.y >= limits.value_or(GetLimitMapScrollRange()).z;
}
bool ScrollCamera::IsBottomEdge(engine::Vector3 pos, std::optional<engine::Vector4> limits) const {
  return pos.y <= limits.value_or(GetLimitMapScrollRange()).w;
}

engine::Vector3 ScrollCamera::GetClampedPosition(engine::Vector3 position) const {
  const engine::Vector4 limits = GetLimitMapScrollRange();
  if (IsRightEdge(position, limits))
    position.x = limits.y;
  else if (IsLeftEdge(position, limits))
    position.x = limits.x;
  if (IsTopEdge(position, limits))
    position.y = limits.z;
  else if (IsBottomEdge(position, limits))
    position.y = limits.w;
  return position;
}

void ScrollCamera::ChangeCameraPosition(engine::Vector3 position) {
  engine::Vector3 clamped = GetClampedPosition(position);
  // The depth passed in is ignored, so scrolling never changes the camera's z.
  clamped.z = transform()->localPosition().z;
  transform()->SetLocalPosition(clamped);
  // Copied: a function may remove itself while it runs.
  const auto functions = m_lateCameraUpdateFunction;
  // These run on each call, even when clamping left the camera where it was. One removed during
  // the pass still runs this time, and one added waits for the next call.
  for (const auto& entry : functions)
    if (entry.second) entry.second();
}

void ScrollCamera::Scroll(engine::Vector3 power) {
  const engine::Vector3 target = CameraPosition() + power;
  const engine::Vector4 limits = GetLimitMapScrollRange();
  // At an edge the grab point follows the finger by what the edge held back, so turning back
  // moves the map at once; the part the camera did travel stays grabbed (no bounce back).
  const engine::Vector3 clamped = GetClampedPosition(target);
  // Example with one unit of travel each way: the camera is at 1, the grab point at 0 and the
  // finger goes two units past the edge. The target is 3, clamped to 1, so the grab point becomes
  // -2; half a unit back then gives a step of -0.5 and the camera goes to 0.5.
  if (IsLeftEdge(target, limits) || IsRightEdge(target, limits)) m_scrollStartPos.x -= target.x - clamped.x;
  if (IsTopEdge(target, limits) || IsBottomEdge(target, limits)) m_scrollStartPos.y -= target.y - clamped.y;
  ChangeCameraPosition(target);
}

engine::Vector2 ScrollCamera::FingerWorldPosition() const {
  // The zero result looks like a real world position, so callers must check for a touch
  // themselves, as Action does.
  if (m_camera == nullptr || engine::Input::touchCount() < 1) return {};
  const engine::Touch touch = engine::Input::GetTouch(0);
  const engine::Vector3 world = m_camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.f});
  return {world.x, world.y};
}

void ScrollCamera::Update() {
  Action();
  const bool scrolling = IsScrolling();
  // The pending click is cancelled once, on the frame where the travel first reaches the
  // threshold, not on each frame of the drag.
  if (scrolling && !m_wasScrolling) {
    if (engine::Ref<InputManager> input = InputManager::Instance()) input->CancelClick();
  }
  m_wasScrolling = scrolling;
}

void ScrollCamera::Action() {
  const int frame = engine::Time::frameCount();
  // Recorded before the early return, so StartScroll can tell that this frame's pass is over even
  // when it did nothing.
  m_actionFrame = frame;
  if (!m_scrollable || engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  // Three things start a fresh grab: a new touch, a pinch just before, or a StartScroll made in
  // this frame. An empty virtual frame never equals the current one.
  if (m_pinchAction || touch.phase == engine::TouchPhase::Began || m_virtualPointerDownFrame == frame) {
    m_scrollStartPos = FingerWorldPosition();
    m_scrollMovement = 0.f;
    m_pinchAction = false;
    m_isValidDrag = true;
  }
  engine::Ref<InputManager> input = InputManager::Instance();
  const bool unitDragged = input != nullptr && input->IsLongClickMoveProcessing;
  if (m_isValidDrag && Held(touch.phase) && !unitDragged) {
    const engine::Vector3 before = CameraPosition();
    const engine::Vector2 finger = FingerWorldPosition();
    // The finger's world position moves with the camera, so after an unclamped step it is back on
    // the grab point and a resting finger gives a step of zero.
    Scroll({m_scrollStartPos.x - finger.x, m_scrollStartPos.y - finger.y, 0.f});
    const engine::Vector3 after = CameraPosition();
    const float dx = after.x - before.x;
    const float dy = after.y - before.y;
    // Counts the distance the camera really moved, so pushing against an edge adds nothing. Two
    // steps of 0.06 make 0.12 and count as scrolling.
    m_scrollMovement += std::sqrt(dx * dx + dy * dy);
  } else if (m_isValidDrag && !Held(touch.phase)) {
    m_scrollStartPos = {};
    m_scrollMovement = 0.f;
    m_isValidDrag = false;
  }
}

// Lets a finger that is already down begin a drag without a new touch. It refuses when scrolling
// is off, a drag is running, or there is not exactly one held finger.
bool ScrollCamera::StartScroll() {
  if (!m_scrollable || m_isValidDrag || engine::Input::touchCount() != 1 || !Held(engine::Input::GetTouch(0).phase))
    return false;
  const int frame = engine::Time::frameCount();
  m_virtualPointerDownFrame = frame;
  // If the update has already passed this frame, the grab must be taken now, since the frame mark
  // will no longer match on the next one. Otherwise the coming update takes it.
  if (m_actionFrame == frame) Action();
  return true;
}

void ScrollCamera::CancelScroll() {
  m_isValidDrag = false;
  m_scrollStartPos = {};
  m_scrollMovement = 0.f;
}

void ScrollCamera::ResetScroll() {
  const engine::Vector3 position = CameraPosition();
  // Goes through the clamp, so when a lock excludes the origin the camera stops at the nearest
  // limit.
  Scroll({-position.x, -position.y, 0.f});
}

void ScrollCamera::ResetScrollStartPos() {
  if (m_touchCount != 0) m_scrollStartPos = FingerWorldPosition();
}

void ScrollCamera::Zoom(float scale) {
  // The detector clamps the scale and remembers it, then the camera follows through OnPinchAction.
  // Setting the camera size directly would leave NowScale out of step for ZoomMul and ZoomPlus.
  if (m_scaleComponent != nullptr) m_scaleComponent->OnManualPinchAction(scale);
}

void ScrollCamera::ZoomMul(float factor) {
  if (m_scaleComponent != nullptr) Zoom(m_scaleComponent->NowScale() * factor);
}

void ScrollCamera::ZoomPlus(float delta) {
  if (m_scaleComponent != nullptr) Zoom(m_scaleComponent->NowScale() + delta);
}

void ScrollCamera::ResetZoom() {
  float rate = 1.f;
  if (auto adjuster = GetComponent<CameraAdjuster>()) rate = adjuster->GetDefaultOrthographicRate();
  Zoom(1.f / rate);
}

bool ScrollCamera::OnPinchAction(float scale, engine::Vector2 screenPoint) {
  if (m_camera == nullptr || scale <= 0.f) return false;
  // The first one-finger frame after a pinch grabs the map afresh under the remaining finger.
  m_pinchAction = true;
  const float defaultSize = DefaultOrthographicSize();
  // Scale 1.5 turns a default size of 3.6 into 2.4.
  float target = defaultSize / scale;
  const engine::Vector2 reference = ReferenceResolution();
  const float smallest = defaultSize * m_zoomExpansionLimitRate;
  // The first two bounds keep the view from growing larger than the map. With a range of 1480x720
  // and a 1280x720 reference the height allows a factor of just 1, so zooming out past the default
  // is impossible there.
  const float largest = std::min({defaultSize * (m_scrollRange.x / reference.x),
                                  defaultSize * (m_scrollRange.y / reference.y), defaultSize * ZoomShrinkLimitRate});
  bool inside = true;
  if (target < smallest) {
    target = smallest;
    inside = false;
  } else if (target > largest) {
    target = largest;
    inside = false;
  }
  const float current = m_camera->orthographicSize();
  engine::Vector3 offset;
  if (target < current && current > 0.f) {
    // Zooming in keeps the point under the fingers in place.
    const engine::Vector3 world = m_camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.f});
    const engine::Vector3 centre = world - m_camera->transform()->position();
    // From size 3.6 to 2.4, k is 1/3. A point 3.2 units right of the centre moves the camera by
    // about 1.067 and then lies 2.133 from it, which is the same world point.
    const float k = 1.f - target / current;
    offset = {centre.x * k, centre.y * k, 0.f};
  }
  m_camera->SetOrthographicSize(target);
  // Must follow the size change, because the limits are computed from the current size. When
  // zooming out the offset is zero, but the call still pulls the camera inside the tighter limits.
  Scroll(offset);
  BattleSizeChangeManager::UpdateSizeRate();
  return inside;
}

ScrollCamera::LateCameraUpdateId ScrollCamera::AddLateCameraUpdateFunction(std::function<void()> function) {
  // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
  // function; removing an unknown id does nothing.
  const LateCameraUpdateId id = ++m_nextLateId;
  m_lateCameraUpdateFunction.emplace_back(id, std::move(function));
  return id;
}

void ScrollCamera::RemoveLateCameraUpdateFunction(LateCameraUpdateId id) {
  std::erase_if(m_lateCameraUpdateFunction, [id](const auto& entry) { return entry.first == id; });
}

/*
 * Lets the player drag and pinch-zoom an image inside a base rectangle. Pointer enter starts a
 * routine that polls the touches each frame and turns a two-finger distance change into a zoom,
 * while drag events move the content within set ranges. The two share the drag and pinch flags, so
 * that a pinch suspends dragging. Leaving the image or disabling the component stops the routine.
 */
#include "ui/widgets/zoom/InputImageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/screen/CanvasLayout.h"

// Only the references and settings are copied. The flags, the running routine and the cached scale
// are left out, so a clone does not take over the source's gesture.
InputImageView::InputImageView(const InputImageView& other)
    : engine::Cloneable<InputImageView>(other),
      m_baseRectTransform(other.m_baseRectTransform),
      m_viewContent(other.m_viewContent),
      m_dragSpeedScale(other.m_dragSpeedScale),
      m_moveRangeWidth(other.m_moveRangeWidth),
      m_moveRangeHeight(other.m_moveRangeHeight),
      m_zoomSpeed(other.m_zoomSpeed),
      m_minZoomRate(other.m_minZoomRate),
      m_maxZoomRate(other.m_maxZoomRate),
      m_maxPinchSpeed(other.m_maxPinchSpeed) {}

// The copied references still point at the source's objects; the map swaps them for their
// counterparts in the clone.
void InputImageView::OnCloned(const engine::CloneMap& map) {
  m_baseRectTransform = map(m_baseRectTransform);
  m_viewContent = map(m_viewContent);
}

float InputImageView::ScreenToCanvasScale() {
  // Zero marks a scale not worked out yet; the first non-zero result is kept from then on.
  if (m_screenToCanvasScale == 0.f) m_screenToCanvasScale = CanvasLayout::ScreenToCanvasScale();
  return m_screenToCanvasScale;
}

// Reading x is enough, because SetZoom gives all axes the same scale.
float InputImageView::CurrentZoomScale() const { return m_viewContent != nullptr ? m_viewContent->localScale().x : 1.f; }

void InputImageView::ClearFlags() {
  m_isPointerEnter = false;
  m_isDragging = false;
  m_isPinch = false;
}

void InputImageView::OnEnable() {
  ClearFlags();
  // Pinching needs two touches at once. This is an input-wide setting, which OnDisable switches
  // off again.
  engine::Input::SetMultiTouchEnabled(true);
}

void InputImageView::OnDisable() {
  ClearFlags();
  StopZoomCoroutine();
  engine::Input::SetMultiTouchEnabled(false);
}

void InputImageView::OnPointerEnter(engine::PointerEventData&) {
  m_isPointerEnter = true;
  StartZoomCoroutine();
}

void InputImageView::OnPointerExit(engine::PointerEventData&) {
  m_isPointerEnter = false;
  StopZoomCoroutine();
}

void InputImageView::StartZoomCoroutine() {
  // Stopping first keeps a repeated enter from leaving two routines that would each apply the same
  // pinch.
  StopZoomCoroutine();
  if (isActiveAndEnabled()) m_zoomCoroutine = StartRoutine(ZoomCoroutine());
}

void InputImageView::StopZoomCoroutine() {
  if (m_zoomCoroutine.IsRunning()) StopRoutine(m_zoomCoroutine);
  m_zoomCoroutine = {};
}

engine::Routine InputImageView::ZoomCoroutine() {
  while (true) {
    const int count = engine::Input::touchCount();
    // A pinch ends only at one finger or none. With three touches the flag stays set, but no zoom
    // is applied.
    if (m_isPinch && count <= 1) {
      m_isPinch = false;
      engine::Debug::Log("画像鑑賞 : ピンチ終了");
    }
    if (count == 2) {
      // Ends a drag under way; the finger left after the pinch moves nothing until a new drag
      // begins.
      m_isDragging = false;
      m_isPinch = true;
      const engine::Touch zero = engine::Input::GetTouch(0);
      const engine::Touch one = engine::Input::GetTouch(1);
      // Taking each touch's last movement off its position gives the finger distance of the frame
      // before.
      const float previous = ((zero.position - zero.deltaPosition) - (one.position - one.deltaPosition)).magnitude();
      const float current = (zero.position - one.position).magnitude();
      const float diff = previous - current;
      // The change per frame is capped, so a fast spread cannot jump the zoom.
      const float v = diff == 0.f ? 0.f : std::copysign(std::min(std::fabs(diff), m_maxPinchSpeed), diff);
      engine::Debug::Log(engine::text::Format("画像鑑賞 : ピンチ中 {0}", v));
      // Spreading from 100 to 130 gives a difference of -30; with a cap of 20 that is -20, and the
      // sign flip makes it a zoom in by 20.
      if (v != 0.f) OnPinch(zero, one, -v);
    }
    co_yield nullptr;
  }
}

void InputImageView::OnPinch(const engine::Touch& touchZero, const engine::Touch& touchOne, float pinchValue) {
  OnZoom((touchZero.position + touchOne.position) * 0.5f, pinchValue);
}

bool InputImageView::GetLocalPointInRectangle(engine::Vector2 mousePosition, const engine::Camera* camera,
                                              engine::Vector2& localPosition) const {
  if (m_viewContent == nullptr) return false;
  localPosition = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_viewContent, mousePosition, camera);
  return true;
}

void InputImageView::SetZoom(float zoomScale) {
  if (m_viewContent != nullptr) m_viewContent->SetLocalScale({zoomScale, zoomScale, zoomScale});
}

void InputImageView::OnZoom(engine::Vector2 mousePosition, float zoomValue) {
  if (m_viewContent == nullptr) return;
  const engine::Camera* camera = engine::Camera::main();
  engine::Vector2 before;
  // Measured before the scale changes. At scale 1 a point may lie at local 100; at scale 2 the
  // same screen point reads 50, and (50 - 100) * 2 shifts the content by -100, back under the
  // fingers.
  GetLocalPointInRectangle(mousePosition, camera, before);
  // At either limit the scale stays the same, so both readings agree and the content does not
  // shift.
  const float zoom = std::clamp(CurrentZoomScale() + m_zoomSpeed * zoomValue, m_minZoomRate, m_maxZoomRate);
  SetZoom(zoom);
  engine::Vector2 after;
  GetLocalPointInRectangle(mousePosition, camera, after);
  // Keeps the point under the fingers where it was.
  m_viewContent->SetAnchoredPosition(m_viewContent->anchoredPosition() + (after - before) * zoom);
}

void InputImageView::OnBeginDrag(engine::PointerEventData& eventData) {
  if (m_isPinch || m_viewContent == nullptr) return;
  m_isDragging = true;
  engine::Vector2 p;
  GetLocalPointInRectangle(eventData.position, engine::Camera::main(), p);
  // The world offset from the finger to the content's pivot. MoveContent adds it back, so the
  // content does not jump to the finger when a drag starts.
  m_dragStartOffset = m_viewContent->position() - m_viewContent->TransformPoint({p.x, p.y, 0.f});
}

void InputImageView::OnDrag(engine::PointerEventData& eventData) {
  if (m_isDragging && !m_isPinch) MoveContent(eventData.position);
}

void InputImageView::OnEndDrag(engine::PointerEventData&) { m_isDragging = false; }

void InputImageView::MoveContent(engine::Vector2 mousePosition) {
  if (m_viewContent == nullptr) return;
  const engine::Camera* camera = engine::Camera::main();
  engine::Vector2 p;
  GetLocalPointInRectangle(mousePosition, camera, p);
  const engine::Vector3 world = m_viewContent->TransformPoint({p.x, p.y, 0.f}) + m_dragStartOffset;
  m_viewContent->SetLocalPosition(ClampMoveLocalPosition(camera, world));
}

engine::Vector3 InputImageView::ClampMoveLocalPosition(const engine::Camera* camera, engine::Vector3 worldPosition) const {
  if (m_baseRectTransform == nullptr) return worldPosition;
  // Goes through screen space to express the world position in the base rectangle's coordinates,
  // in which the move ranges are applied. Each range needs Min no greater than Max, as std::clamp
  // requires.
  const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
  const engine::Vector2 local =
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_baseRectTransform, screen, camera);
  return {std::clamp(local.x, m_moveRangeWidth.Min(), m_moveRangeWidth.Max()),
          std::clamp(local.y, m_moveRangeHeight.Min(), m_moveRangeHeight.Max()), 0.f};
}

// Leaves the pinch flag, position and zoom alone; AllReset covers those.
void InputImageView::Reset() {
  m_isPointerEnter = false;
  m_isDragging = false;
}

void InputImageView::AllReset() {
  if (m_viewContent != nullptr) {
    // Restores position and scale directly, without the zoom limits or move ranges.
    m_viewContent->SetLocalPosition({0.f, 0.f, 0.f});
    m_viewContent->SetLocalScale({1.f, 1.f, 1.f});
  }
  ClearFlags();
}

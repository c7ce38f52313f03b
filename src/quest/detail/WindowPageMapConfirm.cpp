/*
 * Lends the battle map to a full-screen page and returns it on closing. Setup only remembers the
 * map, its parent and its renderers and registers the callbacks; OpenAction and CloseAction do the
 * handover when the page starts to open or close. CloseAction undoes the steps of OpenAction and
 * relies on the parent and the callback id saved by Setup. In between, the scroll camera's late
 * update drives the four edge arrows.
 */
#include "quest/detail/WindowPageMapConfirm.h"

#include "battle/scene/camera/ScrollCamera.h"
#include "battle/stage/map/manager/MapManager.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/ScreenOutCoverManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj != nullptr) obj->SetActive(on);
}

// Without a manager the view starts at the origin; z is 0 in either case.
engine::Vector3 StartViewPoint(const std::shared_ptr<MapManager>& manager) {
  const engine::Vector2 point = manager != nullptr ? manager->GetStartViewPoint() : engine::Vector2{};
  return {point.x, point.y, 0.f};
}

}  // namespace

// Looked up on every use and not stored, so each caller has to handle null.
ScrollCamera* WindowPageMapConfirm::GetMainScrollCamera() {
  engine::Camera* camera = engine::Camera::main();
  return camera != nullptr ? camera->GetComponent<ScrollCamera>().get() : nullptr;
}

void WindowPageMapConfirm::Setup(engine::Ref<engine::GameObject> createMapObject, std::shared_ptr<MapManager> mapManager,
                                 std::vector<engine::Ref<engine::SpriteRenderer>> mapObjects) {
  m_createMapObject = std::move(createMapObject);
  m_mapManager = std::move(mapManager);
  m_mapObjects = std::move(mapObjects);
  // Has to be read before OpenAction moves the map, since CloseAction puts the map back under this
  // parent.
  if (m_createMapObject != nullptr)
    m_parentOrigin = engine::Ref<engine::Transform>(m_createMapObject->transform()->parent());
  if (m_hideZone != nullptr) {
    // Places the zone ten canvas sizes out on both axes: a 1280 x 720 canvas gives 12800, 7200.
    const engine::Vector2 size = CanvasManager::CanvasSize;
    m_hideZone->SetLocalPosition({size.x * HideZoneScale, size.y * HideZoneScale, 0.f});
  }
  // The callbacks run after Setup has returned, so each tests self before using it.
  engine::Ref<WindowPageMapConfirm> self(this);
  AddStartOpenFunction([self] {
    if (self != nullptr) self->OpenAction();
  });
  AddStartCloseFunction([self] {
    if (self != nullptr) self->CloseAction();
  });
  SetBackAction([self] {
    engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance();
    if (covers == nullptr) {
      if (self != nullptr) self->Close();
      return true;
    }
    // The page closes from the fade's callback, not at once, so the map changes hands after the
    // fade; the same callback starts the reverse fade. With no cover manager the page closes
    // directly.
    covers->FadeScreen(BackFadeTime, true, [self] {
      if (engine::Ref<CanvasCoverManager> c = CanvasCoverManager::Instance()) c->FadeScreen(BackFadeTime, false);
      if (self != nullptr) self->Close();
    });
    return true;
  });
  if (ScrollCamera* camera = GetMainScrollCamera()) {
    // The id is kept so that CloseAction can unregister the callback. It stays empty when there is
    // no scroll camera.
    m_lateUpdateId = camera->AddLateCameraUpdateFunction([self] {
      if (self != nullptr) self->UpdateArrowState();
    });
  } else {
    engine::Debug::LogWarning("quest: the map view has no scroll camera");
  }
}

void WindowPageMapConfirm::OpenAction() {
  if (m_createMapObject != nullptr && m_map != nullptr) m_createMapObject->transform()->SetParent(m_map.get(), false);
  if (m_map != nullptr) m_map->SetParent(nullptr, false);
  // Drops the offset the map had under its former parent, so it sits exactly on the holder.
  if (m_createMapObject != nullptr) m_createMapObject->transform()->SetLocalPosition({});
  // The map is no longer under the select page's mask, and with masking left on only the parts
  // inside a mask would be drawn.
  SetMask(engine::SpriteMaskInteraction::None);
  if (engine::Ref<ScreenOutCoverManager> cover = ScreenOutCoverManager::Instance())
    cover->SetActive(true, ScreenOutCoverOrder);
  engine::Input::SetMultiTouchEnabled(true);
  if (ScrollCamera* camera = GetMainScrollCamera()) camera->Scroll(StartViewPoint(m_mapManager));
}

void WindowPageMapConfirm::CloseAction() {
  if (m_createMapObject != nullptr) m_createMapObject->transform()->SetParent(m_parentOrigin.get(), false);
  if (m_map != nullptr) m_map->SetParent(transform(), false);
  ScrollCamera* camera = GetMainScrollCamera();
  if (camera != nullptr) {
    // The id is reset below, so a second CloseAction does not try to remove the callback again.
    if (m_lateUpdateId) camera->RemoveLateCameraUpdateFunction(*m_lateUpdateId);
    camera->ResetZoom();
    camera->ChangeCameraPosition(StartViewPoint(m_mapManager));
  }
  m_lateUpdateId.reset();
  if (m_createMapObject != nullptr) {
    engine::Camera* main = engine::Camera::main();
    // Read after the camera has been sent back to the start view point; earlier it would still
    // hold the scrolled position. The map gets the opposite offset: a camera at (3, -2, -10) puts
    // it at (-3, 2, 10).
    const engine::Vector3 at = main != nullptr ? main->transform()->localPosition() : engine::Vector3{};
    m_createMapObject->transform()->SetLocalPosition({-at.x, -at.y, -at.z});
  }
  SetMask(engine::SpriteMaskInteraction::VisibleInsideMask);
  if (engine::Ref<ScreenOutCoverManager> cover = ScreenOutCoverManager::Instance())
    cover->SetActive(false, ScreenOutCoverOrder);
  engine::Input::SetMultiTouchEnabled(false);
}

// Called on each late camera update. An arrow shows only while there is room to scroll its way, so
// at the left edge the left arrow is off.
void WindowPageMapConfirm::UpdateArrowState() {
  ScrollCamera* camera = GetMainScrollCamera();
  if (camera == nullptr) return;
  SetActive(m_leftObj, !camera->IsScrollLeftEdge());
  SetActive(m_rightObj, !camera->IsScrollRightEdge());
  SetActive(m_upObj, !camera->IsScrollTopEdge());
  SetActive(m_downObj, !camera->IsScrollBottomEdge());
}

void WindowPageMapConfirm::SetMask(engine::SpriteMaskInteraction interaction) {
  for (const auto& renderer : m_mapObjects)
    if (renderer != nullptr) renderer->SetMaskInteraction(interaction);
}

// Covers the references set in the prefab; the private members are filled by Setup on the copy
// itself.
void WindowPageMapConfirm::OnCloned(const engine::CloneMap& map) {
  m_leftObj = map(m_leftObj);
  m_rightObj = map(m_rightObj);
  m_upObj = map(m_upObj);
  m_downObj = map(m_downObj);
  m_hideZone = map(m_hideZone);
  m_map = map(m_map);
}

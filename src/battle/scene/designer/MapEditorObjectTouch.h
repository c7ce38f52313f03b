/*
 * Turns the engine's pointer events on a game object into callbacks that carry the object and its
 * shared data. Setup stores the callbacks and notes the current battle; a drag then moves the
 * object under the pointer and reports the new point, and the end of the drag reports the last
 * such point again. Each Update checks that the battle and its map manager still exist and
 * destroys the object when they do not.
 */
#pragma once

#include <functional>
#include <memory>

#include "battle/core/system/GameSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventHandlers.h"

// A draggable designer marker on a battle map. It lives only while the battle it was set up in
// has a map loaded.
template <class T>
class MapEditorObjectTouch : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  using Object = engine::Ref<engine::GameObject>;
  using DataPtr = std::shared_ptr<T>;
  using MoveAction = std::function<void(Object, DataPtr, engine::Vector3 position, engine::Vector3 movement)>;
  using PointerAction = std::function<void(Object, DataPtr)>;
  using ClickAction = std::function<void(Object, DataPtr, engine::InputButton)>;

  // Must run before the first Update: until then m_battle is empty, which Update takes for a
  // closed battle and destroys the object. Any callback may be left empty, since each is tested
  // before its call.
  void Setup(DataPtr data, MoveAction onDrag, MoveAction onEndDrag, PointerAction onPointerDown, PointerAction onPointerUp,
             ClickAction onPointerClick) {
    m_data = std::move(data);
    m_onDrag = std::move(onDrag);
    m_onEndDrag = std::move(onEndDrag);
    m_onPointerDown = std::move(onPointerDown);
    m_onPointerUp = std::move(onPointerUp);
    m_onPointerClick = std::move(onPointerClick);
    m_battle = GameSystem::Instance();
  }

  // The battle whose map the marker sits on; none once that battle has closed.
  std::shared_ptr<GameSystem> Battle() const { return m_battle.lock(); }

  void OnPointerDown(engine::PointerEventData&) override {
    if (m_onPointerDown) m_onPointerDown(Self(), m_data);
  }
  void OnPointerUp(engine::PointerEventData&) override {
    if (m_onPointerUp) m_onPointerUp(Self(), m_data);
  }
  void OnPointerClick(engine::PointerEventData& eventData) override {
    // Releasing the button after a drag must not count as a click as well.
    if (eventData.dragging) return;
    if (m_onPointerClick) m_onPointerClick(Self(), m_data, eventData.button);
  }
  void OnBeginDrag(engine::PointerEventData&) override { engine::Debug::Log("マウスドラッグが開始された"); }
  void OnDrag(engine::PointerEventData& eventData) override {
    engine::Debug::Log("マウスドラッグされている");
    engine::Camera* camera = eventData.pressEventCamera();
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr) {
      engine::Debug::LogError("MapEditorObjectTouch: no camera to place the dragged marker");
      return;
    }
    engine::Transform* self = transform();
    const engine::Vector3 old = self->position();
    // ScreenToWorldPoint needs a distance from the camera, so the marker's own depth is used to
    // bring the pointer back to the plane the marker lies in.
    const float depth = camera->WorldToScreenPoint(old).z;
    const engine::Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, depth});
    self->SetPosition({world.x, world.y, old.z});
    m_worldPosition = {world.x, world.y, 0.f};
    // The step since the last drag event, not since the drag began: from (2, 3) to (5, 1) it is
    // (3, -2, 0).
    const engine::Vector3 movement{world.x - old.x, world.y - old.y, 0.f};
    if (m_onDrag) m_onDrag(Self(), m_data, m_worldPosition, movement);
  }
  void OnEndDrag(engine::PointerEventData&) override {
    engine::Debug::Log("マウスドラッグが終了");
    if (m_onEndDrag) m_onEndDrag(Self(), m_data, m_worldPosition, engine::Vector3{});
  }

  MoveAction m_onDrag;
  MoveAction m_onEndDrag;
  PointerAction m_onPointerDown;
  PointerAction m_onPointerUp;
  ClickAction m_onPointerClick;
  DataPtr m_data;
  engine::Vector3 m_worldPosition;
  bool IsUpdateCheck = false;
  std::function<void(Object)> UpdateFunc;

 protected:
  void Update() override {
    const std::shared_ptr<GameSystem> battle = Battle();
    if (battle == nullptr || battle->MapManager() == nullptr) {
      engine::Destroy(Self());
      return;
    }
    if (IsUpdateCheck && m_data != nullptr && UpdateFunc) UpdateFunc(Self());
  }

 private:
  Object Self() const { return Object(gameObject()); }

  // Weak, so that a marker does not keep a finished battle alive.
  std::weak_ptr<GameSystem> m_battle;
};

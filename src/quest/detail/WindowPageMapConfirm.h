#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "ui/pages/WindowCreatePage.h"

class MapManager;
class ScrollCamera;

// A quest's battle map shown over the whole screen, scrolled with the battle's own camera. While
// open it owns the map object and the camera's view; closing gives both back as the quest map
// select page keeps them (masked, camera at the start view point).
class WindowPageMapConfirm : public engine::Cloneable<WindowPageMapConfirm, WindowCreatePage> {
 public:
  static constexpr int ScreenOutCoverOrder = 3000;
  static constexpr int BackFadeTime = 10;
  static constexpr float HideZoneScale = 10.f;

  void Setup(engine::Ref<engine::GameObject> createMapObject, std::shared_ptr<MapManager> mapManager,
             std::vector<engine::Ref<engine::SpriteRenderer>> mapObjects);
  void OpenAction();
  void CloseAction();
  void UpdateArrowState();
  // The scroll camera on the main camera; none outside a battle map.
  static ScrollCamera* GetMainScrollCamera();

  engine::Ref<engine::GameObject> m_leftObj;
  engine::Ref<engine::GameObject> m_rightObj;
  engine::Ref<engine::GameObject> m_upObj;
  engine::Ref<engine::GameObject> m_downObj;
  engine::Ref<engine::Transform> m_hideZone;
  engine::Ref<engine::Transform> m_map;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetMask(engine::SpriteMaskInteraction interaction);

  engine::Ref<engine::GameObject> m_createMapObject;
  std::shared_ptr<MapManager> m_mapManager;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_mapObjects;
  engine::Ref<engine::Transform> m_parentOrigin;
  std::optional<int> m_lateUpdateId;
};

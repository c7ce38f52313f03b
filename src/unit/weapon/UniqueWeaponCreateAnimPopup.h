/*
 * Declares the page that sits between a sent weapon creation and its result page. Setup takes the
 * weapon id, shows one icon slot per recipe material and picks one of the timelines, which
 * UsePlayable then exposes. The confirmation page receives this page through the created callback
 * of Open and hooks a start-close function on it, so closing the animation is what brings up the
 * completion page.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/screen/SortingOrderController.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;

// The creation animation: the materials fly in around the unit's figure; the page closes itself
// when its timeline stops.
class UniqueWeaponCreateAnimPopup : public engine::Cloneable<UniqueWeaponCreateAnimPopup, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/UniqueWeapon_CreateAnimPopup.prefab";

  static std::shared_ptr<CoroutineRunner> Open(int id, std::optional<int> sortingOrder,
                                               std::function<void(engine::Ref<UniqueWeaponCreateAnimPopup>)> created);

  void Setup(int id, std::optional<int> sortingOrder);
  void OnPlayableStop();

  const engine::Ref<engine::PlayableDirector>& UsePlayable() const { return m_usePlayable; }

  engine::Ref<SortingOrderController> m_sortingOrderController;
  // A recipe of two materials with three timelines here selects index 1.
  std::vector<engine::Ref<engine::PlayableDirector>> m_playables;
  // Slots beyond the number of materials are hidden: two materials leave the third slot inactive.
  std::vector<engine::Ref<cIconBase>> m_iconSlots;
  engine::Ref<engine::Transform> m_sdRoot;

 private:
  engine::Routine PlayUntilEnd();

  engine::Ref<engine::PlayableDirector> m_usePlayable;
  bool m_closing = false;
};

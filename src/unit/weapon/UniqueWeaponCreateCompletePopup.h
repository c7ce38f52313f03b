/*
 * Declares the page that compares a unit before and after its weapon was created. Setup borrows
 * the before snapshot only for the comparison but shares ownership of the after snapshot, which
 * the delayed voice still needs. The public references are optional: Setup tests each one before
 * use, so a layout may leave some out.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/screen/SortingOrderController.h"
#include "foundation/voices/eVoiceType.h"
#include "foundation/widgets/views/LabeledView.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;
class PlayerData;

// The end of a weapon's creation: the unit's parameters before and after, the weapon's ability,
// the unit's figure and its voice.
class UniqueWeaponCreateCompletePopup : public engine::Cloneable<UniqueWeaponCreateCompletePopup, WindowCreatePage> {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/UniqueWeapon_CreateCompletePopup.prefab";

  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> before, std::shared_ptr<PlayerData> after,
                                               std::optional<int> sortingOrder);

  void Setup(const PlayerData& before, std::shared_ptr<PlayerData> after, std::optional<int> sortingOrder);

  engine::Ref<SortingOrderController> m_sortingController;
  engine::Ref<engine::Text> m_messageText;
  engine::Ref<engine::Text> m_abilityText;
  engine::Ref<engine::Transform> m_sdRoot;
  // One view per compared parameter; Setup hides those whose value did not change.
  engine::Ref<MultiLabeledView> m_lifeView, m_powerView, m_defenseView, m_magicDefenseView, m_attackRangeView,
      m_attackSpeedView, m_attackIntervalView;
  eVoiceType m_voiceType = eVoiceType::AwakingAbility;
  // Seconds between the start of the voice routine and the voice; zero means no wait.
  float m_voiceWaitSeconds = 0.f;

 private:
  engine::Routine PlayVoiceLater();

  // Stays null until Setup stores it, and PlayVoiceLater then plays nothing.
  std::shared_ptr<PlayerData> m_afterPlayerData;
};

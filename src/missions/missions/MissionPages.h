/*
 * Declares the pages that show missions and the rewards received for them. The mission window and
 * the popup each hold a MissionListView and are filled through Setup with a state manager, an
 * optional event and an optional mission to select; the popup adds a collective to display, a
 * switch for its tabs and a callback. The reward page takes a reward collection instead. Each page
 * closes itself from a handler of its own.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "boot/menustate/WindowStateManager.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "ui/pages/WindowCreatePage.h"

// Forward declarations are enough for these types because the pages hold them through engine::Ref.
class MissionListView;
class StandingPicture;
class cRecivedRewardContent;

// The mission window of the home menu's Mission state.
class HomeWindowPageMission : public engine::Cloneable<HomeWindowPageMission, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Mission/Mission.prefab";
  static constexpr int StandingPictureResourceId = 30005;
  static constexpr int StandingPictureOrderInLayer = -50;

  engine::Ref<MissionListView> m_listView;
  engine::Ref<StandingPicture> m_unitStandingPicture;

  // MissionStateController calls this on the freshly instantiated page, before handing the page
  // over as the state's main page.
  void Setup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> eventId,
             std::optional<int> selectMissionId);
  void OnDicision() { Close(); }
  void OnCloned(const engine::CloneMap& map) override;
};

// The mission list as a popup, for the dungeon-attack page and the event portal.
class MissionPopup : public engine::Cloneable<MissionPopup, WindowCreatePage> {
 public:
  static constexpr const char* NoTabPrefabPath = "UI/Mission/Mission_Popup_NoTab.prefab";
  static constexpr const char* DungeonAttackPrefabPath = "UI/Mission/Mission_Popup_DungeonAttack.prefab";

  engine::Ref<MissionListView> m_listView;

  void Setup(std::shared_ptr<WindowStateManager> stateManager, std::optional<int> eventId,
             std::optional<int> selectMissionId, std::optional<int> displayCollectiveId, bool hideTab,
             std::function<void()> receivedCallback);
  void OnDicision() { Close(); }
  void OnCloned(const engine::CloneMap& map) override;
};

// A page listing received rewards.
class cMissionRecivedReward : public engine::Cloneable<cMissionRecivedReward, WindowCreatePage> {
 public:
  engine::Ref<engine::Transform> m_ListParent;
  engine::Ref<cRecivedRewardContent> m_RecovedRewardTemplate;

  void Setup(const WindowPageRewardItemViewBase::Rewards& rewards);
  void OnOkButton() { Close(); }
  void OnCloned(const engine::CloneMap& map) override;
};

// Lets screen templates name the mission pages, list and rows.
void RegisterMissionTemplateTypes();

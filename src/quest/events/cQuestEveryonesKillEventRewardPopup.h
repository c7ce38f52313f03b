#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/states/events/EveryonesKillSessionData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "server/records/rewards/cReward.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/pages/WindowCreatePage.h"

// One row of the reward list: a reward of one kind and whether it is reached.
class cEveryonesKillRewardScrollNode : public IRecycleScrollNode {
 public:
  EveryonesKillEventRewardData Data;
  engine::Vector2 NodeSize;
  bool IsRewardReceived = false;
  eEveryonesKillEventRewardType RewardType = eEveryonesKillEventRewardType::EVERYONE_COUNT;

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }
  bool IsExclude() const override { return false; }
  eEveryonesKillEventRewardType GetRewardType() const { return RewardType; }
  bool GetRewardReceived() const { return IsRewardReceived; }
};

// The view of one reward row: its condition, its name and icon, and the cover of a reached one.
class cEveryonesKillEventRewardContent
    : public engine::Cloneable<cEveryonesKillEventRewardContent, ScrollContentBase<cEveryonesKillRewardScrollNode>> {
 public:
  void Setup(const cEveryonesKillRewardScrollNode& node);
  // The unit, skin or simple detail of the long-pressed reward icon.
  static void OnIconLongPress(const cIconKeysDataPtr& icon);

  engine::Ref<engine::Text> m_getRewardCondition;
  engine::Ref<engine::Text> m_rewardName;
  engine::Ref<engine::GameObject> m_rewardReceivedCover;
  engine::Ref<cIconBase> m_iconBase;
  cReward m_rewardData;
  std::string m_stringBuilder;

  void OnCloned(const engine::CloneMap& map) override {
    m_getRewardCondition = map(m_getRewardCondition);
    m_rewardName = map(m_rewardName);
    m_rewardReceivedCover = map(m_rewardReceivedCover);
    m_iconBase = map(m_iconBase);
  }
};

// A tab of the reward popup and the kind it shows.
class RewardTab : public engine::Cloneable<RewardTab> {
 public:
  engine::Ref<cToggleButtonBase> toggleButton;
  eEveryonesKillEventRewardType rewardType = eEveryonesKillEventRewardType::EVERYONE_COUNT;
  void OnCloned(const engine::CloneMap& map) override { toggleButton = map(toggleButton); }
};

// The rewards of the event, one tab per kind: unreached first, then the reached ones under their
// cover, each by id. The lists are built once per set-up; a tab only switches the shown list.
class cQuestEveryonesKillEventRewardPopup : public engine::Cloneable<cQuestEveryonesKillEventRewardPopup, WindowCreatePage> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/EveryonesKillRewardPopup.prefab";
  static constexpr int kSortingOrder = 1050;

  struct RewardScroll {
    engine::Ref<engine::GameObject> scrollRoot;
    engine::Ref<cPoolingScroll> recycleScroll;
    engine::Ref<engine::Transform> contentRoot;
    engine::Ref<cEveryonesKillEventRewardContent> contentPrefab;
  };

  // Creates the popup, sets it up with the kind and the progress and opens it as a top popup
  // over a back panel.
  static std::shared_ptr<CoroutineRunner> Open(
      eEveryonesKillEventRewardType kind, std::shared_ptr<const EveryonesKillSessionData> sessionData,
      std::function<void(engine::Ref<cQuestEveryonesKillEventRewardPopup>)> opened = nullptr);

  void Setup(eEveryonesKillEventRewardType kind, std::shared_ptr<const EveryonesKillSessionData> sessionData);
  void SetupRewardTab();
  void SetupScrollContent();
  void SetRewardList();
  void SwitchRewardType();
  void SetupScroll(const std::vector<std::shared_ptr<cEveryonesKillRewardScrollNode>>& list);
  static bool ReceiveRewardSort(bool received) { return received; }

  const std::vector<std::shared_ptr<cEveryonesKillRewardScrollNode>>& ShownNodes() const { return m_shownNodes; }

  RewardScroll m_rewardScroll;
  engine::Ref<cToggleButtonGroup> m_rewardToggleGroup;
  std::vector<engine::Ref<RewardTab>> m_rewardTabs;
  engine::Ref<engine::Text> m_killCountText;
  eEveryonesKillEventRewardType m_rewardType = eEveryonesKillEventRewardType::EVERYONE_COUNT;
  std::map<eEveryonesKillEventRewardType, std::vector<std::shared_ptr<cEveryonesKillRewardScrollNode>>> m_rewardListNodes;
  std::shared_ptr<const EveryonesKillSessionData> m_sessionData;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<std::shared_ptr<cEveryonesKillRewardScrollNode>> m_shownNodes;
  std::vector<engine::Ref<cEveryonesKillEventRewardContent>> m_rows;
};

/*
 * Resolves a tag, a chapter id or a quest id to one event and fills the page from it. SetTag and
 * SetupStateManager only store what they get, so they belong before Setup, which does the choosing
 * and may run again on the same page. Once the page is up, wallet changes reach the key counts
 * through NotificateWallet, and the const accessors expose what the last Setup produced.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/shop/cShopDataTable.h"
#include "quest/pages/dungeon/QuestKeyCounters.h"
#include "quest/state/cQuestStatePageBase.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/widgets/missions/MissionListContent.h"
#include "ui/widgets/missions/cMissionUIData.h"

class cHeader;
class WindowStateManager;

// The quest page of a dungeon-attack event: its quests in id order, the quest key counters, the
// stars collected, the event's missions, the key exchange and the growth rewards.
class cQuestStatePageDungeonAttack : public engine::Cloneable<cQuestStatePageDungeonAttack, cQuestStatePageBase> {
 public:
  static constexpr int ExchangeSortingOrder = 630;
  static constexpr int RewardViewSortingOrder = 680;
  // Fewer missions than this do not bounce.
  static constexpr int ElasticMissionCount = 5;

  // Groups the references of one mission list, so that SetupRecycleScroll can take a whole list as
  // its argument.
  struct ContentScroll {
    engine::Ref<cPoolingScroll> RecycleScroll;
    engine::Ref<engine::Transform> ContentRoot;
    engine::Ref<cDungeonAttackMissionListContent> ContentPrefab;
    engine::Ref<engine::ScrollRect> ScrollView;
  };

  // Stores the tag without refreshing anything; it takes effect in the next Setup, where it wins
  // over the chapter and quest ids.
  void SetTag(const std::string& tag) override { m_EventTag = tag; }
  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;
  // Shares ownership, so the manager lives at least as long as the page holds it.
  void SetupStateManager(const std::shared_ptr<WindowStateManager>& stateManager) override { m_StateManager = stateManager; }
  void JumpToDeck(int questId) override;

  void SetupFirstSelect();
  void SetupRecycleScroll(ContentScroll& categoryScroll);
  void UpdateMissionList();
  void UpdateMissionNodes();
  void TransitionMissionTarget(const std::shared_ptr<const cMissionData>& data);
  void OnExchangeButton();
  void OnRewardButton();
  // The counts shown come from the wallets held by the account, so an empty list still refreshes
  // them.
  void NotificateWallet(const std::vector<cWalletDataPtr>& wallets);
  // What some exchanges of a shop row granted: each item with a count above 0, times the exchanges.
  static std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> ExchangedRewards(const cShopData& shop,
                                                                                               int exchanges);

  const std::optional<cEventData>& EventData() const { return m_EventData; }
  const std::vector<std::shared_ptr<cMissionListNode>>& MissionNodes() const { return m_MissionListNodes; }
  const std::vector<QuestKeyCounters::Entry>& CostKeyViews() const { return m_costKeyViews.Entries(); }

  engine::Ref<CostView> m_costKeyViewOrigin;
  // Shows the ancient key's count, which is kept out of m_costKeyViews.
  engine::Ref<engine::Text> m_keyNum;
  engine::Ref<engine::Text> m_starNum;
  engine::Vector2 m_nodeSize{};
  ContentScroll m_missionScroll;
  int m_keyExchangeShopId = 0;

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  const cEventData* FindEvent(int chapterId, int questId) const;

  std::shared_ptr<QuestViewController::AddInfo> m_dungeonPlacementData = std::make_shared<QuestViewController::AddInfo>();
  std::vector<std::shared_ptr<cMissionListNode>> m_MissionListNodes;
  QuestKeyCounters m_costKeyViews;
  std::shared_ptr<WindowStateManager> m_StateManager;
  // Held by value, so the page does not depend on the table row FindEvent points to. Empty means
  // that no event was found.
  std::optional<cEventData> m_EventData;
  std::string m_EventTag;
  engine::Ref<cHeader> m_header;
  bool m_headerHooksAdded = false;
};

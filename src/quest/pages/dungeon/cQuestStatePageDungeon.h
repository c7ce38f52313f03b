#pragma once

#include <memory>

#include "quest/pages/dungeon/QuestKeyCounters.h"
#include "quest/state/cQuestStatePageBase.h"

class cHeader;

// The dungeon page: normal and premium dungeons in two lists, a counter of every key they use in
// the home header, and the notice of a premium dungeon's unique sub-skill once won.
class cQuestStatePageDungeon : public engine::Cloneable<cQuestStatePageDungeon, cQuestStatePageBase> {
 public:
  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;
  void JumpToDeck(int questId) override;
  bool CanPlayScenario(const ServerData::SkipQuestResponseData& response, const QuestData& beforeQuestData) override;
  void QuestDetailSetting(engine::Ref<cQuestMapDetail> detail) override;

  void PlacementQuestIcon(std::shared_ptr<QuestViewController::AddInfo> normalData,
                          std::shared_ptr<QuestViewController::AddInfo> premiumData);
  void SetupFirstSelect();
  void NotificateWallet(const std::vector<cWalletDataPtr>& wallets);

  const std::vector<QuestKeyCounters::Entry>& CostKeyViews() const { return m_costKeyViews.Entries(); }

  engine::Ref<QuestViewController> m_premiumScrollView;
  engine::Ref<CostView> m_costKeyViewOrigin;

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<QuestData> NormalQuests() const;
  std::vector<QuestData> PremiumQuests() const;

  std::shared_ptr<QuestViewController::AddInfo> m_normalPlacementData = std::make_shared<QuestViewController::AddInfo>();
  std::shared_ptr<QuestViewController::AddInfo> m_premiumPlacementData = std::make_shared<QuestViewController::AddInfo>();
  QuestKeyCounters m_costKeyViews;
  engine::Ref<cHeader> m_header;
  bool m_headerHooksAdded = false;
};

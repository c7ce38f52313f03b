#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/core/SceneSingleton.h"
#include "masterdata/quest/QuestData.h"

// Small state carried from one screen or scene to a later one, in memory only.
class TemporaryData : public SceneSingleton<TemporaryData> {
 public:
  struct OptionKeyValue {
    std::string bgm_volume, bgm_mute, se_volume, se_mute, voice_volume, voice_mute, env_volume, env_mute;
  };

  // A quest snapshot taken when its battle starts, to tell afterwards whether the battle newly won
  // the unique sub-skill of a premium dungeon quest.
  class CheckQuestBeforeAfter {
   public:
    explicit CheckQuestBeforeAfter(std::optional<QuestData> quest);
    bool CheckAfterAcquiredUniqueSubSkill() const;
    void Clear();
    const std::optional<QuestData>& Quest() const { return m_quest; }

   private:
    std::optional<QuestData> m_quest;
    bool m_isPrevAcquiredUniqueSubSkill = false;
  };

  // The limited shop offers that appeared during an action.
  class CheckRecomendData {
   public:
    void SetBeforeRecomend();
    void SetAfterRecomend();
    bool CheckRecomend() const { return !NewRecomendShopItemList.empty(); }

    std::vector<int> PrevRecomendShopItemList;
    std::vector<int> NewRecomendShopItemList;
  };

  void SetQuest(const QuestData& quest) { CheckQuest.emplace(quest); }
  bool CheckAfterAcquiredUniqueSubSkill() const { return CheckQuest && CheckQuest->CheckAfterAcquiredUniqueSubSkill(); }
  void CheckQuestClear() {
    if (CheckQuest) CheckQuest->Clear();
  }

  OptionKeyValue& OptionKeyValueData() { return m_optionKeyValueData; }
  CheckRecomendData& CheckRecomend() { return m_checkRecomendData; }

  std::optional<CheckQuestBeforeAfter> CheckQuest;
  int SetSkipBattleTargetCount = 0;

 private:
  OptionKeyValue m_optionKeyValueData;
  CheckRecomendData m_checkRecomendData;
};

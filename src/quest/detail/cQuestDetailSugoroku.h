#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "quest/detail/ISugorokuBattleEvent.h"
#include "quest/detail/cQuestMapDetail.h"

// The detail window of a board-game battle cell: no story or skip buttons, a cancel button unless
// the battle is a boss or forced one, and the dice a win adds.
class cQuestDetailSugoroku : public engine::Cloneable<cQuestDetailSugoroku, cQuestMapDetailExtendBehaviour> {
 public:
  static constexpr const char* PrefabPath = "UI/Quest/QuestDetail_Sugoroku.prefab";
  static constexpr int CancelPopupOrder = 1100;

  void Setup(std::shared_ptr<const ISugorokuBattleEvent> battleEvent) { m_battleEvent = std::move(battleEvent); }
  bool GetActiveScenarioButton(const QuestData&, bool) override { return false; }
  bool GetActiveDelegationButton(const QuestData&, bool) override { return false; }
  void ActSetupQuest(engine::Ref<cQuestMapDetail> detail, const QuestData& questData) override;
  void OnCancelButton();

  engine::Ref<engine::GameObject> m_cancelBattleButton;
  engine::Ref<engine::GameObject> m_bossBattle;
  engine::Ref<engine::GameObject> m_rewardItem;
  engine::Ref<engine::Text> m_rewardDiceNum;
  engine::Ref<cQuestMapDetail> m_detail;
  std::shared_ptr<const ISugorokuBattleEvent> m_battleEvent;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

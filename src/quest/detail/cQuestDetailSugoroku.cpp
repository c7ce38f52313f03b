/*
 * Adapts the quest detail window to a board-game battle. The battle event must be given through
 * Setup before the window calls ActSetupQuest, which reads from it whether the fight can be
 * declined and which quest's dice reward to look up. Declining goes through a confirmation popup
 * that closes the window.
 */
#include "quest/detail/cQuestDetailSugoroku.h"

#include <string>

#include "engine/core/Debug.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
  if (obj != nullptr) obj->SetActive(on);
}

}  // namespace

void cQuestDetailSugoroku::ActSetupQuest(engine::Ref<cQuestMapDetail> detail, const QuestData&) {
  // Kept before the battle event is checked, because OnCancelButton needs the window to close it.
  m_detail = std::move(detail);
  if (m_battleEvent == nullptr) {
    engine::Debug::LogError("quest: a board-game detail window without its battle event");
    return;
  }
  const bool mustFight = m_battleEvent->IsBoss() || m_battleEvent->IsForceBattle();
  SetActive(m_bossBattle, mustFight);
  SetActive(m_cancelBattleButton, !mustFight);
  const cSugorokuQuestData* row = SugorokuDataBase::Instance()->GetSugorokuQuestData(m_battleEvent->QuestId());
  // A quest without a row is treated like one that adds no dice: the reward block is hidden.
  if (row != nullptr && row->dice_add > 0) {
    if (m_rewardDiceNum != nullptr) m_rewardDiceNum->SetText(std::to_string(row->dice_add));
  } else {
    SetActive(m_rewardItem, false);
  }
}

void cQuestDetailSugoroku::OnCancelButton() {
  engine::Ref<cQuestDetailSugoroku> self(this);
  WindowMessagePopupManager::OpenSugorokuBattleCancelPopup(
      CancelPopupOrder,
      [self] {
        // Both the extension and its window may be gone by the time the player confirms.
        if (self != nullptr && self->m_detail != nullptr) self->m_detail->Close();
      },
      nullptr);
}

void cQuestDetailSugoroku::OnCloned(const engine::CloneMap& map) {
  m_cancelBattleButton = map(m_cancelBattleButton);
  m_bossBattle = map(m_bossBattle);
  m_rewardItem = map(m_rewardItem);
  m_rewardDiceNum = map(m_rewardDiceNum);
  m_detail = map(m_detail);
}

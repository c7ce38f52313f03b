/*
 * Decides whether a battle counts as a tutorial and turns the player's actions into tutorial
 * progress. A deployment advances the bom lesson and is reported to the message window. Dragging a
 * deploy icon hides a cover mask, and ending the drag may bring it back.
 */
#include "battle/scene/tutorial/GameTutorialManager.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/entry/IBattleEntryNeighbours.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/standby/CharacterStandbyData.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/quest/QuestDataBase.h"

void GameTutorialManager::Setup(engine::Ref<TutorialButtonCover> component) {
  m_gameButtonCover.Setup(std::move(component));
}

// Without the entry service only the bom quest can count, and only until it is cleared.
bool GameTutorialManager::IsTutorialBattle(int questId) {
  const auto entry = ServiceLocator::Find<IBattleEntryNeighbours>();
  if (entry != nullptr && !entry->IsEndTutorial()) return true;
  return questId == BomTutorialQuestId && !QuestDataBase::Instance()->GetDataFromId(questId).IsClear();
}

bool GameTutorialManager::IsTutorialBattle() {
  const int questId = GameSystem::Instance()->QuestID();
  return questId != 0 && IsTutorialBattle(questId);
}

void GameTutorialManager::OnSummon(const PlayerData& playerData) {
  // Comes before the token and bom check below, because deploying the bom itself must also move
  // the lesson on.
  if (mStep == Step::Quest_10005_BomAfter_Can) mStep = Step::Quest_10005_BomAfter_Active;
  const eBattleObjectType type = playerData.ObjectType();
  if (cBattleObjectTypeExpand::IsToken(type) || cBattleObjectTypeExpand::IsBom(type)) return;
  if (MessageWindow != nullptr) MessageWindow->ReceiveEvent(TutorialMessageWindow::SummonUnitEvent);
}

bool GameTutorialManager::IsPlayingSummonInstruction() const {
  if (MessageWindow == nullptr) return false;
  const eMessage playing = MessageWindow->PlayingMessageType();
  return playing == eMessage::GAME_TUTORIAL_10000_SUMMON_PEGASUS_INSTRUCTION ||
         playing == eMessage::GAME_TUTORIAL_10000_SUMMON_ORC_INSTRUCTION;
}

void GameTutorialManager::OnGraspIconStart() {
  if (!IsPlayingSummonInstruction()) return;
  const engine::Ref<TutorialButtonCover>& cover = m_gameButtonCover.Component();
  if (cover == nullptr) return;
  // Takes away the first mask that is showing and remembers its index, so that the end of the drag
  // can restore that one.
  for (std::size_t i = 0; i < cover->StencilWriters.size(); ++i) {
    if (cover->StencilWriters[i] != nullptr && cover->StencilWriters[i]->activeSelf()) {
      m_gameButtonCover.SetCoverMaskActive(static_cast<int>(i), false);
      m_hiddenMaskIndex = static_cast<int>(i);
      return;
    }
  }
}

void GameTutorialManager::OnGraspIconEnd() {
  const int hidden = m_hiddenMaskIndex;
  // Forgotten before the checks, so a mask not restored now cannot reappear after a later drag.
  m_hiddenMaskIndex = -1;
  if (hidden < 0 || !IsPlayingSummonInstruction()) return;
  // MessageWindow is not null here, since IsPlayingSummonInstruction answers false without one.
  // Once the summon has arrived the message no longer waits for it, and the mask stays hidden.
  if (!MessageWindow->IsWaitEvent(TutorialMessageWindow::SummonUnitEvent)) return;
  m_gameButtonCover.SetCoverMaskActive(hidden, true);
}

bool GameTutorialManager::IsIconForceReady(const CharacterStandbyData& standbyData) const {
  if (standbyData.Data() == nullptr) return false;
  const int unitId = standbyData.Data()->Id();
  // An entry of -1 matches every unit; with {-1} in the list, any standby data that has a unit is
  // ready.
  return std::any_of(m_iconForceReadyIdList.begin(), m_iconForceReadyIdList.end(),
                     [unitId](int id) { return id == -1 || id == unitId; });
}

bool GameTutorialManager::ClearIconForceReady() {
  const bool had = !m_iconForceReadyIdList.empty();
  m_iconForceReadyIdList.clear();
  return had;
}

void GameTutorialManager::ActClear() {
  m_gameButtonCover.Reset();
  MessageWindow = nullptr;
  InstructPlayer = nullptr;
}

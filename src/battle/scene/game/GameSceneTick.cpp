/*
 * Advances a battle by one fixed tick. In the Start and Main phases ActFixedUpdate first lets the
 * recorder replay commands, then takes either the full series of steps or, while time is held, a
 * short one. Holds and reserved actions come last and also run in the later phases. Reserved
 * delays count these visits, not seconds. The speed methods keep the global time scale at the
 * chosen speed or at slow motion.
 */
#include "battle/scene/game/GameScene.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"

#include <algorithm>

#include "battle/core/system/GameSystem.h"
#include "battle/scene/tutorial/GameTutorialManager.h"
#include "battle/stage/replay/GameRecorder.h"
#include "foundation/core/Global.h"

void GameScene::ActFixedUpdate() {
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  if (system->IsSuspended()) return;
  if (m_Phase == eGamePhase::None) return;
  IBattleSceneParts& parts = Parts();
  if (m_Phase == eGamePhase::Start || m_Phase == eGamePhase::Main) {
    // A replayed command that ends the tick ends all of it, hold check and reserved actions too.
    struct TickCallEnd {
      // As a destructor this runs on the early return below too, and otherwise when the block
      // closes, before the holds and reserved actions.
      ~TickCallEnd() { GameRecorder::Instance()->EndTick(); }
    } tickCallEnd;
    if (GameRecorder::Instance()->Action()) return;
    if (m_IsAutoSkill) parts.UpdateAutoSkill();
    UpdateGameTutorialStep();
    const bool frozen =
        !m_TimeUpdateFlag || m_IsMainPhaseFunctionCallingFlag || !GameTutorialManager::Instance()->TimeUpdateFlag();
    // A held tick still moves missiles and settles damage, but skips the late actions and the
    // main-phase update, so battle time stands still.
    if (frozen) {
      for (eBattleManager manager : {eBattleManager::Player, eBattleManager::Enemy, eBattleManager::Token})
        parts.ActionAnimInCaseOfInvalidPause(manager);
      parts.MissileAction();
      parts.DamageCalcAction();
      parts.SetScrollActive(false);
    } else {
      parts.SetScrollActive(!parts.IsCharacterGraspIconShowing());
      UpdateGameSpeed();
      if (m_Phase == eGamePhase::Main) parts.SortieCostAction();
      if (const auto& points = system->SummonPointManager()) points->Action();
      parts.WeatherAction();
      if (const auto& map = system->MapManager()) map->EarlyAction();
      system->ExecuteInstantTalent(TalentDefine::TriggerTiming::Passive, nullptr, nullptr, nullptr,
                                   TalentDefine::ActivateTiming::None);
      for (eBattleManager manager : {eBattleManager::Player, eBattleManager::Enemy, eBattleManager::Token})
        parts.BeforeAction(manager);
      parts.BuffAction();
      parts.CollisionAction();
      for (eBattleManager manager : {eBattleManager::Player, eBattleManager::Enemy, eBattleManager::Token})
        parts.Action(manager);
      parts.MissileAction();
      parts.DamageFieldAction();
      parts.DamageCalcAction();
      parts.KillMetamorphosedChara();
      if (const auto& counter = system->GetGameTimeLimitCounter()) counter->Action();
      parts.InGameTimerAction();
      if (const auto& map = system->MapManager()) map->LateAction();
      UpdateLateFunction();
      engine::Routine run;
      // The routine is started only when the update returns true; otherwise the empty one is
      // dropped.
      if (UpdateMainPhaseFunction(run)) StartRoutine(std::move(run));
    }
  }
  WaitMainPhaseFunction();
  RunReservedActions();
}

void GameScene::RunReservedActions() {
  // By index and against the live length: actions reserved during the walk are visited in it.
  for (std::size_t i = 0; i < m_ReserveTimeFunctionList.size();) {
    ReserveTimeManage& entry = m_ReserveTimeFunctionList[i];
    // The old count is compared: a delay of 2 sees 0, 1 and 2, and so runs on the third visit.
    const int counter = entry.m_counter++;
    if (counter != entry.m_reserveTime) {
      ++i;
      continue;
    }
    // Taken out and erased before the call, because the function may reserve more actions and
    // reallocate the list, which would leave entry dangling. The index stays, as the next entry
    // has moved into its place.
    std::function<void()> function = std::move(entry.m_function);
    m_ReserveTimeFunctionList.erase(m_ReserveTimeFunctionList.begin() + static_cast<std::ptrdiff_t>(i));
    if (function) function();
  }
}

void GameScene::AddReserveTimeFunction(int delay, std::function<void()> function) {
  m_ReserveTimeFunctionList.emplace_back(delay, std::move(function));
}

void GameScene::UpdateGameSpeed() {
  IBattleSceneParts& parts = Parts();
  if (parts.IsPlayerInfoZoneShowing() || parts.IsCharacterGraspIconShowing()) {
    if (Global::GetTimeScale() != SlowMotionTimeScale) Global::SetTimeScale(SlowMotionTimeScale);
    return;
  }
  if (Global::GetTimeScale() != static_cast<float>(m_GameSpeed)) Global::SetTimeScale(static_cast<float>(m_GameSpeed));
}

// The scale changes at once, even during slow motion; the next unheld tick then restores slow
// motion if it still applies.
void GameScene::ChangeGameSpeed(int changeSpeed) {
  m_GameSpeed = changeSpeed;
  Global::SetTimeScale(static_cast<float>(changeSpeed));
  if (m_GameSpeedButtons.empty()) return;
  const int count = static_cast<int>(m_GameSpeedButtons.size());
  // Speed 1 shows button 0. With three buttons, speed 5 gives min(4, 2), so the last one stays
  // lit.
  const int shown = std::min(changeSpeed - 1, count - 1);
  for (int i = 0; i < count; ++i) {
    if (m_GameSpeedButtons[i] != nullptr) m_GameSpeedButtons[i]->SetActive(i == shown);
  }
}

void GameScene::UpdateLateFunction() {
  const std::shared_ptr<GameSystem>& system = GameSystem::Instance();
  // Run first and cleared after, so an action does not come back in the next tick.
  system->ExecuteLateAction();
  system->ClearLateAction();
}

void GameScene::StopAllPerformer() { Parts().PauseAllPerformer(true); }
void GameScene::StartAllPerformer() { Parts().PauseAllPerformer(false); }

/*
 * Keeps the battle's shared state: core life and its stars, the suspension of game time, late
 * actions and the talents of possessed cards. Core life is stored first and announced afterwards.
 * Both kinds of suspension share one saved time scale, restored once neither is held. Loaded
 * abilities register their talents with an executor, so LoadPossessionPlayerTalent must run before
 * those talents can take part.
 */
#include "battle/core/system/GameSystem.h"

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/talents/abilities/Ability.h"
#include "engine/core/Object.h"
#include "foundation/core/Global.h"

std::shared_ptr<engine::Template> GameSystem::GetCacheObject(const std::string& path) const {
  const auto it = m_cache.find(path);
  return it != m_cache.end() ? it->second : nullptr;
}

void GameSystem::SetCacheObject(const std::string& path, std::shared_ptr<engine::Template> object) {
  m_cache[path] = std::move(object);
}

void GameSystem::SetCoreLife(int setCount) { m_coreLife = std::max(0, setCount); }

void GameSystem::HealCoreLife(int heal) {
  // Wide: a heal near the int limit saturates instead of overflowing.
  const int64_t life = static_cast<int64_t>(m_coreLife) + heal;
  m_coreLife = static_cast<int>(std::clamp<int64_t>(life, 0, INT32_MAX));
  m_healReceiveFunction.Invoke();
}

void GameSystem::DamageCoreLife(int damage) {
  const int64_t life = static_cast<int64_t>(m_coreLife) - damage;
  // With life 13, damage of 100 gives -87, stored as 0. Listeners are told even when the life did
  // not change.
  m_coreLife = static_cast<int>(std::clamp<int64_t>(life, 0, INT32_MAX));
  m_damageReceiveFunction.Invoke();
}

void GameSystem::Evaluate(int maxCoreLife) {
  // Whole percent, rounded down, and widened so the product cannot overflow: 9 of 10 gives 90 and
  // 2 stars, 4 of 10 gives 40 and 1 star. A maximum of 0 counts as 0 percent.
  const int64_t percent = maxCoreLife == 0 ? 0 : static_cast<int64_t>(m_coreLife) * 100 / maxCoreLife;
  m_evaluation = MaxEvaluation - (percent < 100 ? 1 : 0) - (percent < 50 ? 1 : 0);
}

void GameSystem::ExecuteLateAction() {
  // By index: a late action may register another, which then runs in this same pass.
  for (std::size_t i = 0; i < m_registerLateFunctionList.size(); ++i) {
    // A copy, because an action that registers another may make the vector reallocate and move the
    // stored function while it runs.
    std::function<void()> action = m_registerLateFunctionList[i];
    if (action) action();
  }
}

void GameSystem::SuspendNow() {
  // A second suspension must not save the scale again: it would store the 0 set below, and
  // resuming would leave the battle frozen.
  if (m_isSuspended) return;
  m_isSuspended = true;
  m_stopTimeScale = Global::GetTimeScale();
  Global::SetTimeScale(0.f);
}

void GameSystem::ResumeNow() {
  if (!m_isSuspended) return;
  m_isSuspended = false;
  m_suspendCount = 0;
  Global::SetTimeScale(m_stopTimeScale);
  m_stopTimeScale = 0.f;
}

void GameSystem::Suspend() {
  m_plainSuspended = true;
  SuspendNow();
}

void GameSystem::Resume() {
  m_plainSuspended = false;
  // Counted holds keep the battle stopped; the last DecrementSuspend then resumes it, as the plain
  // flag is already off.
  if (m_suspendCount > 0) return;
  ResumeNow();
}

void GameSystem::IncrementSuspend() {
  ++m_suspendCount;
  SuspendNow();
}

void GameSystem::DecrementSuspend() {
  if (m_suspendCount == 0) return;
  --m_suspendCount;
  if (m_suspendCount == 0 && !m_plainSuspended) ResumeNow();
}

void GameSystem::LoadPossessionPlayerTalent(const std::vector<std::shared_ptr<PlayerData>>& possessPlayers) {
  for (const auto& player : possessPlayers) {
    if (player == nullptr) continue;
    // The abilities stay for the battle, so their talents hold the card's data themselves.
    const std::shared_ptr<const CharacterDataBase> owner = player;
    for (const auto& row : AbilityDataBase::Instance()->EnumeratePossessionAbilityDataByCardId(player->Id())) {
      m_possessionAbilityList.push_back(std::make_shared<Ability>(row, owner));
    }
  }
}

void GameSystem::RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                                     BattleObject* guest, TalentOption* option) {
  for (const auto& ability : m_possessionAbilityList) {
    if (ability != nullptr) ability->RegistExeTalentData(executor, timing, owner, guest, option);
  }
}

void GameSystem::ExecuteInstantTalent(TalentDefine::TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                                      TalentOption* option, TalentDefine::ActivateTiming activateTiming) {
  TalentExecutor once;
  // Passive talents stay registered across calls until ActClear; for other timings the local
  // executor is gone when the call returns.
  TalentExecutor& executor = timing == TalentDefine::TriggerTiming::Passive ? m_passiveExecutor : once;
  if (activateTiming == TalentDefine::ActivateTiming::None) {
    RegistExeTalentData(executor, timing, owner, guest, option);
    return;
  }
  // The option is held back at registration and given only to the run below.
  RegistExeTalentData(executor, timing, owner, guest, nullptr);
  executor.Action(activateTiming, owner, guest, option);
}

void GameSystem::ActClear() {
  m_dropItemList.clear();
  m_healReceiveFunction.Clear();
  m_damageReceiveFunction.Clear();
  m_mapManager.reset();
  m_summonPointManager.reset();
  if (m_gameTimeLimitCounter != nullptr) {
    m_gameTimeLimitCounter->Delete();
    m_gameTimeLimitCounter.reset();
  }
  m_registerLateFunctionList.clear();
  m_registerMainPhaseFunctionList.clear();
  m_possessionAbilityList.clear();
  // Undoes what the passive talents did before dropping them.
  m_passiveExecutor.Clear(true);
}

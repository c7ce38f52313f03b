#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/core/cores/GameTimeLimitCounter.h"
#include "battle/core/mainphase/RegisterMainPhaseFunction.h"
#include "battle/talents/actions/TalentOption.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "battle/talents/lifecycle/TalentData.h"
#include "battle/talents/lifecycle/TalentExecutor.h"
#include "engine/assets/Template.h"
#include "engine/core/Action.h"
#include "foundation/core/WorldSingleton.h"

class Ability;
class BattleObject;
class MapManager;
class PlayerData;
class SummonPointManager;

// The battle-wide state many battle parts read and change. Battle-scoped: the battle scene
// clears it when it closes, so each battle starts from a fresh one, and work hosted outside the
// battle holds it weakly to learn that its battle ended.
class GameSystem : public WorldSingleton<GameSystem> {
 public:
  static constexpr int MaxEvaluation = 3;

  int QuestID() const { return m_questId; }
  int QuestMode() const { return m_questMode; }
  int GameTime() const { return m_gameTime; }
  int CoreLife() const { return m_coreLife; }
  int SortieCount() const { return m_sortieCount; }
  int KillCount() const { return m_killCount; }
  int TargetKillCount() const { return m_TargetKillCount; }
  bool IsForceBattleEnd() const { return m_isForceBattleEnd; }
  int DeadCount() const { return m_deadCount; }
  int64_t EntrustCount() const { return m_entrustCount; }
  void SetEntrustCount(int64_t count) { m_entrustCount = count; }
  // No battle code earns gold; the result summary reads 0.
  int64_t Gold() const { return 0; }
  const std::shared_ptr<::MapManager>& MapManager() const { return m_mapManager; }
  const std::shared_ptr<::SummonPointManager>& SummonPointManager() const { return m_summonPointManager; }
  bool IsSuspended() const { return m_isSuspended; }
  int SuspendCount() const { return m_suspendCount; }
  int GetEvaluation() const { return m_evaluation; }
  const std::shared_ptr<GameTimeLimitCounter>& GetGameTimeLimitCounter() const { return m_gameTimeLimitCounter; }
  const std::vector<int>& DropItemList() const { return m_dropItemList; }
  // A template preloaded for the battle by path, or none.
  std::shared_ptr<engine::Template> GetCacheObject(const std::string& path) const;
  bool HasMainPhaseEvent() const { return !m_registerMainPhaseFunctionList.empty(); }
  // The live list: a run walks it while its functions may still add to it.
  std::vector<RegisterMainPhaseFunction>& GetMainPhaseEvent() { return m_registerMainPhaseFunctionList; }
  const std::vector<std::shared_ptr<Ability>>& PossessionAbilityList() const { return m_possessionAbilityList; }
  TalentExecutor& PassiveExecutor() { return m_passiveExecutor; }

  void SetQuestId(int questId) { m_questId = questId; }
  void SetQuestMode(int mode) { m_questMode = mode; }
  void SetUndercardGameTime() { m_gameTime = -1; }
  void ResetGameTime() { m_gameTime = 0; }
  void CountupGameTime(int plus) { m_gameTime += plus; }

  void SetCoreLife(int setCount);
  void SetMaxCoreLife(int setCount) { SetCoreLife(setCount); }
  void HealCoreLife(int heal);
  void DamageCoreLife(int damage);
  void SetHealFunction(std::function<void()> action) { m_healReceiveFunction.Add(std::move(action)); }
  void SetDamageFunction(std::function<void()> action) { m_damageReceiveFunction.Add(std::move(action)); }

  void AddKillCount() { ++m_killCount; }
  void AddTargetKillCount() { ++m_TargetKillCount; }
  void SetTargetKillCount(int count) { m_TargetKillCount = count; }
  void SetBattleEndFlag() { m_isForceBattleEnd = true; }
  void ResetDeadCount() { m_deadCount = 0; }
  void AddDeadCount() { ++m_deadCount; }
  void PlusSortieCount(int plus) { m_sortieCount += plus; }
  void MinusSortieCount(int minus) { m_sortieCount -= minus; }
  void SetSortieCount(int setCount) { m_sortieCount = setCount; }

  // Stars from the core life against its maximum.
  void Evaluate(int maxCoreLife);
  void SetMaxEvaluation() { m_evaluation = MaxEvaluation; }
  bool IsMaxEvaluation() const { return m_evaluation == MaxEvaluation; }

  void SetGameTimeLimitCounter(std::shared_ptr<GameTimeLimitCounter> counter) {
    m_gameTimeLimitCounter = std::move(counter);
  }
  void AddDropItem(int index) { m_dropItemList.push_back(index); }
  void SetCacheObject(const std::string& path, std::shared_ptr<engine::Template> object);

  void AddLateAction(std::function<void()> action) { m_registerLateFunctionList.push_back(std::move(action)); }
  void ExecuteLateAction();
  void ClearLateAction() { m_registerLateFunctionList.clear(); }
  int LateActionCount() const { return static_cast<int>(m_registerLateFunctionList.size()); }

  void AddMainPhaseEvent(RegisterMainPhaseFunction entry) { m_registerMainPhaseFunctionList.push_back(std::move(entry)); }
  void ClearMainPhaseEvent() { m_registerMainPhaseFunctionList.clear(); }

  void SetMapManager(std::shared_ptr<::MapManager> manager) { m_mapManager = std::move(manager); }
  void SetSummonPointManager(std::shared_ptr<::SummonPointManager> manager) { m_summonPointManager = std::move(manager); }

  // Plain suspension; a plain Resume does not end counted suspensions still held.
  void Suspend();
  void Resume();
  // Counted suspension (tutorial messages): resumes when the count returns to 0 and no plain
  // suspension is held.
  void IncrementSuspend();
  void DecrementSuspend();

  void LoadPossessionPlayerTalent(const std::vector<std::shared_ptr<PlayerData>>& possessPlayers);
  void RegistExeTalentData(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                           BattleObject* guest, TalentOption* option);
  void ExecuteInstantTalent(TalentDefine::TriggerTiming timing, BattleObject* owner, BattleObject* guest,
                            TalentOption* option, TalentDefine::ActivateTiming activateTiming);

 protected:
  void ActClear() override;

 private:
  int m_questId = 0;
  int m_questMode = 0;
  int m_gameTime = 0;
  int m_coreLife = 0;
  int m_killCount = 0;
  int m_TargetKillCount = 0;
  bool m_isForceBattleEnd = false;
  int m_deadCount = 0;
  int m_sortieCount = 0;
  int m_evaluation = 0;
  int64_t m_entrustCount = 0;
  std::vector<int> m_dropItemList;
  std::shared_ptr<GameTimeLimitCounter> m_gameTimeLimitCounter;
  engine::Action<> m_healReceiveFunction;
  engine::Action<> m_damageReceiveFunction;
  std::unordered_map<std::string, std::shared_ptr<engine::Template>> m_cache;
  std::vector<std::function<void()>> m_registerLateFunctionList;
  std::vector<RegisterMainPhaseFunction> m_registerMainPhaseFunctionList;
  std::shared_ptr<::MapManager> m_mapManager;
  std::shared_ptr<::SummonPointManager> m_summonPointManager;
  void SuspendNow();
  void ResumeNow();

  bool m_isSuspended = false;
  float m_stopTimeScale = 0.f;
  int m_suspendCount = 0;
  // A plain suspension is held (pause menu, cut-in, help window): a counted one ending under it
  // must not let the battle run, nor the other way round.
  bool m_plainSuspended = false;
  std::vector<std::shared_ptr<Ability>> m_possessionAbilityList;
  TalentExecutor m_passiveExecutor;
};

#pragma once

// STAND-IN for the talent engine's option record and executor, as battle objects call them: the
// trigger and activate timings, the option with its fold rules, and an executor whose entries are
// plain callbacks. The talent-engine issue replaces this file.

#include <functional>
#include <map>
#include <vector>

#include "masterdata/battle/eDamageCalcType.h"

class BattleObject;

namespace TalentDefine {
enum class TriggerTiming : int {
  None = 0, Passive = 1, Attack = 2, Block = 3, Organize = 4, Summon = 5, Sortie = 6, Evacuate = 7, Dead = 8,
  Lost = 9, EntryPoint = 10, Result = 11, SkillStart = 12, SkillFinish = 13, PointLanding = 14, PointJustLand = 15,
  PointFirstJustLand = 16, GetTreasure = 17, BattleEvent = 18, EarlyPassive = 19, SummonMatchAtter = 20,
  EvacuateSlaveNoDestroy = 21, EvacuateSlaveDestroy = 22, Status = 23, PlayAttack = 24, Destroy = 25,
  BackAttack = 26, Touch = 27, BattleStart = 28, Critical = 29, FirstLaunchAttack = 30, LaunchAttack = 31,
  ClassActionStart = 32, ClassActionFinish = 33, OverChargeSkillStart = 34, OverChargeSkillFinish = 35,
  Revival = 36, Possession = 37, ExternalSheetMax = 38, Manual = 39, CheckWeather = 40,
};
enum class ActivateTiming : int {
  None = 0, Manual = 1, Instant = 2, AttackMotionStart = 3, AttackStart = 4, LandingMissileForAttacker = 5,
  LandingMissileForBlocker = 6, PreCalcForAttacker = 7, PreCalcForBlocker = 8, BeforeCalcForAttacker = 9,
  BeforeCalcForBlocker = 10, BeforeDamageForAttacker = 11, BeforeDamageForBlocker = 12,
  DamageSharingJudgement = 13, DeadlyForBlocker = 14, AfterDamageForAttacker = 15, AfterDamageForBlocker = 16,
  DestroyForAttacker = 17, DestroyForBlocker = 18, AttackEnd = 19, MatchAtter = 20, EvacuateCostUp = 21,
  Passive = 22, CheckWeather = 23, BeforeLost = 24, Lost = 25, Max = 26,
};
}  // namespace TalentDefine

class TalentOption {
 public:
  enum class ValueType : int {
    None = 0, SummonCost = 1, SortieCount = 2, Buff = 3, ShotCount = 4, ShotInterval = 5, HitType = 6,
    Avoidance = 7, Power = 8, Damage = 9, Comeback = 10, TreatedEvacuate = 11, EvacuateCost = 12,
    TimeShortening = 13, Gold = 14, PlayerExp = 15, DeleteDamageField = 16, AwakeReflect = 17, Result = 18,
    IgnoreAvoidance = 19, TouchPos_X = 20, TouchPos_Y = 21, ForceExeTouchAreaMagni = 22,
    ImpermanentChangeSkillId = 23, Weather = 24, SummonPoint = 25, MissileAttack = 26, DisableReflect = 27,
    ReflectMissile = 28, IsIgnoreAbility = 29,
  };
  static constexpr int InvalidResultValue = -1;

  void Set(ValueType type, int value) { mValues[type] = value; }
  int GetData(ValueType type) const;
  bool ContainsData(ValueType type) const { return mValues.count(type) != 0; }
  void AddList(ValueType type, int value) { mListValues[type].push_back(value); }
  const std::vector<int>* GetListData(ValueType type) const;
  void Clear() {
    mValues.clear();
    mListValues.clear();
  }
  // Base and contributions folded by the type's rule; -1 without base value or rule.
  int GetResult(ValueType type) const;

 private:
  std::map<ValueType, int> mValues;
  std::map<ValueType, std::vector<int>> mListValues;
};

// Registered talent data, here as callbacks: each runs at every activate timing it is handed and
// decides for itself whether the timing is its own.
class TalentExecutor {
 public:
  using TalentAction =
      std::function<void(TalentDefine::ActivateTiming, BattleObject* owner, BattleObject* guest, TalentOption* option)>;

  int Add(TalentAction action);
  // Adds a talent known by its key once; false when the executor already holds it.
  bool AddOnce(int talentKey, TalentAction action);
  static int NewTalentKey();
  void Remove(int id);
  void Clear() { m_entries.clear(); }
  int Count() const { return static_cast<int>(m_entries.size()); }
  void Action(TalentDefine::ActivateTiming timing, BattleObject* owner, BattleObject* guest, TalentOption* option);

 private:
  struct Entry {
    int id;
    TalentAction action;
    int key = 0;
  };
  std::vector<Entry> m_entries;
  int m_nextId = 0;
};

// The shared temporary state that talent conditions test during one hit.
namespace InvokingCondition {
void SetTempConditionNextHitType(eDamageCalcType type);
eDamageCalcType TempConditionNextHitType();
}  // namespace InvokingCondition

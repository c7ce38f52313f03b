#pragma once

// A timed area on the battle map that strikes (or heals) every object of one side standing in it,
// each at a fixed tick interval, for as long as it lasts.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "account/units/eBattleObjectType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "masterdata/battle/cBattleActionTables.h"

class AttackData;
class BattleObject;
class DamageCalculater;
class BattleArt;
class RangeData;

// A damage-field row with the field's own position.
class DamageFieldData {
 public:
  explicit DamageFieldData(const cDamageFieldData& row)
      : mBaseData(row), mPosition(static_cast<float>(row.posX), static_cast<float>(row.posY), 0.f) {}
  const cDamageFieldData& BaseData() const { return mBaseData; }
  engine::Vector3 Position() const { return mPosition; }

 private:
  cDamageFieldData mBaseData;
  engine::Vector3 mPosition;
};

class DamageField : public engine::Cloneable<DamageField> {
 public:
  enum class State : int { None = 0, Invoke = 1, Lost = 2, Max = 3 };
  static constexpr int DeleteFadeTime = 6;

  void Setup(const DamageFieldData& data, const DamageCalculater& assaultData, bool isOwnerDeadNotDestroy);
  void AfterSetup(engine::Vector3 position);
  // None for a row of shape None: such a field has no area and strikes nothing.
  std::shared_ptr<RangeData> GetRangeData(engine::Vector3 position) const;
  void PlayFieldEffect(int effectId, engine::Vector3 position);

  void SetTargetCategory(eBattleObjectType type) { mTargetGroup = type; }
  void SetAttackData(std::shared_ptr<::AttackData> attackData) { mAttackData = std::move(attackData); }
  void SetExcludeObjects(std::vector<engine::Ref<BattleObject>> list) { mExcludeObjects = std::move(list); }
  void SetTargetNum(int targetNum) { mTargetNum = targetNum; }
  int TargetNum() const { return mTargetNum; }

  void Action();
  void UpdateDamage();
  bool IsLost() const;
  void Delete();

  engine::Vector3 Position() const { return mData != nullptr ? mData->Position() : engine::Vector3{}; }
  State GetState() const { return mState; }
  int ElapsedTime() const { return mElapsedTime; }
  void SetElapsedTime(int elapsed) { mElapsedTime = elapsed; }
  eBattleObjectType TargetGroup() const { return mTargetGroup; }
  bool IsDamageMaxHpRate() const { return mIsDamageMaxHpRate; }
  const std::shared_ptr<DamageCalculater>& AssaultBaseData() const { return mAssaultBaseData; }
  const std::shared_ptr<RangeData>& Range() const { return mRangeData; }

  bool IsDelete = false;
  bool IsStop = false;

 private:
  std::vector<BattleObject*> TargetList() const;

  State mState = State::None;
  std::shared_ptr<DamageFieldData> mData;
  std::shared_ptr<DamageCalculater> mAssaultBaseData;
  int mElapsedTime = 0;
  // Per object inside, in entry order: ticks counted since it entered or was last struck.
  std::vector<std::pair<engine::Ref<BattleObject>, int>> mDamageBattleObjectDictionary;
  eBattleObjectType mTargetGroup = eBattleObjectType::None;
  std::shared_ptr<::AttackData> mAttackData;
  std::shared_ptr<RangeData> mRangeData;
  std::optional<std::vector<engine::Ref<BattleObject>>> mExcludeObjects;
  int mTargetNum = 0;
  std::vector<engine::Ref<BattleArt>> mDeleteDrawObjects;
  bool mIsDamageMaxHpRate = false;
  bool mIsOwnerDeadNotDestroy = false;
};

// Makes damage-field objects from their rows.
class DamageFieldResourceLoader {
 public:
  static engine::Ref<DamageField> CreateDamageField(const cDamageFieldData& baseData, const DamageCalculater& assaultData,
                                                    eBattleObjectType targetGroup, bool isOwnerDeadNotDestroy);
};

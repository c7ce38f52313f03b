#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/ranges/RangeData.h"
#include "battle/talents/ordering/SortConfigManager.h"
#include "battle/units/objects/BattleObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "masterdata/battle/cBattleActionTables.h"
#include "masterdata/battle/eDamageCalcType.h"

class AttackData;
class Character;

namespace engine {
struct SkeletonEvent;
}

// The two rows of an allocated special action.
class SpecialActionData {
 public:
  SpecialActionData(cSpecialActionData baseData, std::optional<cMissileData> missileBaseData)
      : mBaseData(std::move(baseData)), mMissileBaseData(std::move(missileBaseData)) {}

  int Id() const { return mBaseData.id; }
  SpecialAction::ActionType Type() const { return mBaseData.type; }
  const std::string& WaitMotion() const { return mBaseData.waitMotion; }
  const std::string& MainMotion() const { return mBaseData.mainMotion; }
  int WaitTime() const { return mBaseData.waitTime; }
  engine::Vector3 Pos() const {
    return {static_cast<float>(mBaseData.posX) / 100.f, static_cast<float>(mBaseData.posY) / 100.f, 0.f};
  }
  int Rotation() const { return mBaseData.rotation; }
  bool OmenFlag() const { return mBaseData.omenFlag; }
  int AttackRate() const { return mBaseData.attackRate; }
  int AttackFixed() const { return mBaseData.attackFixed; }
  int TargetNum() const { return mBaseData.targetNum; }
  int SortConfig() const { return static_cast<int>(mBaseData.sortConfig); }
  int HitType() const { return mBaseData.hitType; }
  std::vector<int> ShotPosFlag() const { return mBaseData.shotPosFlag; }
  const cMissileData* MissileBaseData() const { return mMissileBaseData ? &*mMissileBaseData : nullptr; }

  cSpecialActionData mBaseData;
  std::optional<cMissileData> mMissileBaseData;
};

// A character's scripted move: what it aims at, the omen ranges it shows, the two counters that
// time it and the effect its main motion's special-action event fires. The character's action
// states decide when it waits and when it acts.
class SpecialActionRunner {
 public:
  // A request the character keeps until its state allows the action.
  struct AllocateData {
    int specialActionId = -1;
    std::vector<int> param;
  };
  static constexpr const char* OmenZoneName = "SpecialActionOmen";
  static constexpr int OmenSortLayer = 750;
  static constexpr float OmenDepth = -250.f;

  SpecialActionRunner() = default;
  SpecialActionRunner(const SpecialActionRunner&) = delete;
  SpecialActionRunner& operator=(const SpecialActionRunner&) = delete;
  ~SpecialActionRunner();

  bool IsCanAction(const Character* character, int actionId) const;
  void Allocate(Character* character, const AllocateData& allocateData);
  void Deallocate();
  void ActionWait();
  void Action();
  void ActionAlways();
  void DeleteOmen();

  bool IsActionReady() const { return mActionStartCounter == 0; }
  bool IsActionAttackEnd() const { return mActionAttackCounter == 0; }
  bool IsSetAttackTime() const { return mIsSetAttackTime; }
  bool IsExistData() const { return mData != nullptr; }
  int ActionId() const { return mData != nullptr ? mData->Id() : 0; }
  std::string WaitAnimName() const { return mData != nullptr ? mData->WaitMotion() : std::string(); }
  std::string MainAnimName() const { return mData != nullptr ? mData->MainMotion() : std::string(); }
  const std::vector<int>& Params() const { return mParam; }

  const SpecialActionData* Data() const { return mData.get(); }
  using AbilityList = std::vector<BattleObject::AbilityRef>;
  const AbilityList& Abilities() const { return mAbilityList; }
  BattleObject* ActionTargetCharacter() const { return mActionTargetCharacter.get(); }
  engine::Vector3 ActionTargetPosition() const { return mActionTargetPosition; }
  const std::vector<std::shared_ptr<RangeData>>& OmenRanges() const { return mOmenRangeDataList; }

  // The objects of the list in the action's target group: the owner's own side for heals, the
  // other side otherwise (covert objects dropped).
  static std::vector<BattleObject*> GetTargetGroupObjects(const BattleObject* character, eDamageCalcType hitType,
                                                          const std::vector<BattleObject*>& targetList);

  // Whether the character loops its main motion until the attack time has run out.
  bool mIsSetAttackTime = false;

 private:
  std::vector<engine::Ref<BattleObject>> OrderedCandidates(const Character* character, const cSpecialActionData& row) const;
  void ChooseTarget(Character* character);
  void RegisterEvent(Character* character);
  void OnEvent(const engine::SkeletonEvent* event);
  std::shared_ptr<RangeData> GetBlastRangeData();
  std::vector<engine::Vector3> ShotPositions() const;
  void UpdateOmen();
  void ShootMissile(engine::Vector3 shotPos, BattleObject* target, std::optional<engine::Vector3> point);
  void RaiseSlaveTalent(int talentType);
  // The mark over a player unit that the action aims at; other targets have none.
  void SetTargetNotice(bool set);

  std::unique_ptr<SpecialActionData> mData;
  AbilityList mAbilityList;
  std::vector<int> mParam;
  int mActionStartCounter = 0;
  int mActionAttackCounter = 0;
  std::vector<std::shared_ptr<RangeData>> mOmenRangeDataList;
  engine::Ref<BattleObject> mActionTargetCharacter;
  engine::Vector3 mActionTargetPosition;
  engine::Ref<Character> mOwnerCharacter;
  engine::Ref<engine::GameObject> mOmenDrawZone;
  mutable SortConfigManager::ComparerSlot m_targetComparer;
};

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "battle/units/characters/Character.h"
#include "battle/units/characters/CharacterTypeLookups.h"
#include "battle/units/enemies/CreateElementEnemyData.h"

// A character that enters from a wave entry, walks its route toward the goal and fights the
// units that block it; it leaves by death (a kill) or at the goal (core life lost).
class Enemy : public Character {
 public:
  using ParamCallback = std::function<void(CharacterType::ParamActionTiming, const std::vector<int>&)>;

  static constexpr float PushBackSpeed = 0.05f;
  static constexpr int PushBackRange = 25;
  static constexpr float RandomPosRange = 0.2f;
  static constexpr const char* DeadEffectName = "ef_10012";

  static const char* ClassName() { return "Enemy"; }
  static engine::Ref<Enemy> Create(const std::shared_ptr<CreateElementEnemyData>& data);
  // Waves bring enemies in and take them out by the dozen: the blocks of those gone serve the
  // next ones instead of going back to the heap.
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;
  static float GetPushBackSpeed();
  static float GetRandomPosRange();

  // Overrides, in slot order.
  eBattleObjectType ObjectType() const override { return eBattleObjectType::Enemy; }
  void ClearColliderAction() override;
  void LateActSetPosition() override;
  eBarType HpBarType() const override { return eBarType::Enemy; }
  eBarType SkillBarType() const override { return eBarType::None; }
  int BlockRange() const override { return 0; }
  engine::Vector2 GrantObjectOffset() const override;
  // An enemy offers no talents past its sources; final, so that the before-action pass over the
  // enemies calls it without their table.
  bool ActLoadExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                        BattleObject* guest, TalentOption* option) final {
    return BattleObject::ActLoadExeTalent(executor, timing, owner, guest, option);
  }
  void EarlySetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void LateDead(TalentOption& option) override;
  void ActStartLost() override;
  void ActFinalLost() override;
  bool ActUpdateParamBuff() override;
  InGameObjectData::DestroyType DeadDestroyType() const override { return InGameObjectData::DestroyType::Suitable; }
  InGameObjectData::DestroyType EvacuateDestroyType() const override { return InGameObjectData::DestroyType::Instant; }
  InGameObjectData::DestroyType EvacuatePseudoDestroyType() const override {
    return InGameObjectData::DestroyType::Suitable;
  }
  void ActionUpdate() override;
  void Evacuate(bool pseudo) override;
  void ModeChange() override;
  void WaitUpdate() override;
  void MoveUpdate() override;
  void ApplyUIOffset(UIOffsetType type, engine::Transform* transform) override;
  std::string GetSkeletonAnimName(CharacterState::Type anim) const override;
  // Enemies play their motions by the names as written (final: one attack-motion table serves a kind).
  std::string GetSkillAnimName(const std::string& animName) const final { return animName; }
  bool SharesAttackMotions() const override { return true; }

  std::shared_ptr<CreateElementEnemyData> GetElementBaseData() const;
  // Character's, with the enemy's own lines that its move reads (the random offset, the data's
  // offsets) at stage 0: the enemies' pass calls this one.
  void PrefetchAction(int stage) const;
  void SetSlaveAppIndex(int appIndex) { m_slaveAppIndexHash.insert(appIndex); }
  void SetOnTriggerTouchCollider(std::function<void()> action);
  const std::function<void()>& OnTriggerTouchCollider() const { return m_onTouch; }
  void PushOut(BattleObject& blocker);

  bool IsMoveEnd() const { return !m_moveRoute.empty() && !HasMoveNext(); }
  int NeedBlockNum() const { return m_needBlockNum; }
  int CoreDamage() const { return m_coreDamage; }
  const std::set<int>& SlaveAppIndexHash() const { return m_slaveAppIndexHash; }
  int SlaveMasterAppIndex() const { return m_slaveMasterAppIndex; }
  bool IgnoreDestroyTargetFlag() const { return m_ignoreDestroyTargetFlag; }
  engine::Vector3 RandomPos() const { return m_randomPosRange; }
  const std::string& DropId() const { return m_dropId; }
  bool IsPushOutDoing() const { return m_pushOutDoing; }
  bool IsPushBack() const { return m_pushBack; }
  bool IsPlayDeadEffect() const { return m_playDeadEffect; }
  float DeadKillCountWaitSeconds() const { return m_deadKillCountWaitSeconds; }

 protected:
  // What the move reads on every tick, on the enemy's first line: the random offset, and the
  // offset read from the data with the data it was read from (held, so a new data object never
  // passes for it) and, from the same data (rows never change), the draw order and whether the
  // enemy is drawn lifted.
  engine::Vector3 m_randomPosRange;
  bool m_useRandom = false;
  // Set by the action update that found no blocker: the state update right after it in the same
  // step (nothing between writes a block list) takes the answer instead of asking again.
  bool m_stepFoundNoBlocker = false;
  // Written by every buff pass.
  int m_needBlockNum = 1;

 private:
  mutable bool m_drawLifted = false;
  mutable float m_grantOffsetY = 0.f;
  mutable float m_drawOrderZ = 0.f;
  mutable std::shared_ptr<CharacterDataBase> m_grantOffsetData;

 public:
  std::vector<int> Params;
  ParamCallback ParamExcec;
  bool IsCountUpTarget = false;
  bool IsAwakeBuffEffect = false;
  bool IsBattleEnd = false;

 protected:
  template <class T>
  static engine::Ref<T> CreateAs(const std::shared_ptr<CreateElementEnemyData>& data);
  void CountKill();
  void AdvanceRouteWaitWhileStill();
  // The blocker as the attack data names it, or none as the action update of this step found
  // (taken once).
  BattleObject* TakeStepBlocker();

  std::shared_ptr<CreateElementEnemyData> m_setupRecord;
  bool m_playDeadEffect = true;
  bool m_ignoreDestroyTargetFlag = false;
  bool m_pushOutDoing = false;
  bool m_pushBack = false;
  std::string m_dropId;
  std::set<int> m_slaveAppIndexHash;
  int m_slaveMasterAppIndex = CreateElementEnemyData::InvalidSlaveMasterAppIndex;
  float m_deadKillCountWaitSeconds = 0.f;
  int m_coreDamage = 1;

 private:
  // A near attack that harms spares the units whose deploy point it may not reach: the first tells
  // whether the attack is one (at most once a pass, when a candidate reaches it), the second tests one.
  bool FiltersAttackTargets() const;
  bool AcceptsAttackTarget(const BattleObject& target) const;
  int FindExit(const BattleObject& blocker, bool backward) const;
  void ShowDropEffect();
  std::function<void()> m_onTouch;
  void ReadDataOffsets() const;
};

// The boss variant: in an endless quest it is destroyed, counted at once and costs 99 core life;
// otherwise it stays, without a death effect, and is counted 3 s after its loss.
class BossEnemy : public Enemy {
 public:
  static constexpr int EndlessCoreDamage = 99;
  static constexpr float KillCountDelaySeconds = 3.f;

  static const char* ClassName() { return "BossEnemy"; }
  static engine::Ref<BossEnemy> Create(const std::shared_ptr<CreateElementEnemyData>& data);

  eBattleObjectType ObjectType() const override { return eBattleObjectType::Enemy | eBattleObjectType::Boss; }
  InGameObjectData::DestroyType DeadDestroyType() const override {
    return mIsEndless ? InGameObjectData::DestroyType::SuitableAfterFade : InGameObjectData::DestroyType::Boss;
  }
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void LateDead(TalentOption& option) override;
  void ActionUpdate() override;

  bool mIsEndless = false;
};

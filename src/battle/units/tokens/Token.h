#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/talents/skills/Skill.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/tokens/CreateElementTokenData.h"

class Character;

// A battle object that is not a character: it keeps its place (or its carrier), has a lifetime
// and may attack on its own. Enchant tokens sit on a unit, field tokens stand on the map.
class Token : public BattleObject {
 public:
  using DamageType = eTokenDamageType;
  enum class AttackState : int { Idle = 0, Attacking = 1, End = 2 };
  static constexpr const char* AppearAnimName = "appear";

  // Overrides, in slot order.
  eBattleObjectType ObjectType() const override { return m_parentType | eBattleObjectType::Token; }
  bool EnableVoice() const override;
  eBarType HpBarType() const override { return eBarType::Player; }
  eBarType SkillBarType() const override { return eBarType::None; }
  int BlockRange() const override { return 0; }
  std::string Name() const override { return Data != nullptr ? Data->FullName() : std::string(); }
  int HitRate() const override { return m_hitRate; }
  eDamageCalcType HitType() const override;
  const AttributeData* Attribute() const override;
  engine::Vector2 GrantObjectOffset() const override { return {}; }
  bool IsCovert() const override { return false; }
  bool IsMoving() const override { return false; }
  bool IsBlocking() const override { return false; }
  void EarlySetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void LateAction() override;
  void LateLostAction() override;
  void LateDead(TalentOption& option) override;
  void ActStartLost() override;
  bool ActUpdateParamBuff() override;
  virtual void ActAction() {}
  virtual void ActAttack() {}
  virtual void ActSkill() {}

  bool IsAttackToken() const { return m_isAttackFuncEnable; }
  int TargetNum() const;
  void Lost(InGameObjectData::DestroyType lostDestroyType, bool isDead);
  DamageType GetDamageType() const { return m_damageType; }
  AttackState GetAttackState() const { return m_attackState; }
  bool IsTokenDead() const { return m_isDead; }
  int AttackSpeed() const { return m_attackSpeed; }
  int AttackIntervalValue() const { return m_attackInterval; }
  int AttackCountValue() const { return m_attackCount; }
  int HateValue() const { return m_hate; }
  int FarHateValue() const { return m_farHate; }
  void SetSetupRecord(std::shared_ptr<CreateElementTokenData> record) { m_setupRecord = std::move(record); }

 protected:
  const TokenData* GetTokenData() const { return dynamic_cast<const TokenData*>(Data.get()); }
  void SetColliderForDamageType();

  std::shared_ptr<CreateElementTokenData> m_setupRecord;
  DamageType m_damageType = DamageType::None;
  InGameObjectData::DestroyType m_lostDestroyType = InGameObjectData::DestroyType::Suitable;
  bool m_isAttackFuncEnable = true;
  AttackState m_attackState = AttackState::Idle;
  eBattleObjectType m_parentType = eBattleObjectType::None;
  bool m_useAppearance = false;
  bool m_isEndAppearAnim = false;
  bool m_isDead = false;
  int m_attackInterval = 0;
  int m_attackCount = 0;
  std::vector<cMotionData> m_attackMotions;

 private:
  void UpdateAppearance();
  void UpdateAttack();
  // Every change of the attack state: the buff update reads it and its resets write over figures.
  void SetAttackState(AttackState state);
};

// A token on a unit: it follows its carrier and may take part of the carrier's hits.
class EnchantToken : public Token {
 public:
  static const char* ClassName() { return "EnchantToken"; }
  static engine::Ref<EnchantToken> Create(const std::shared_ptr<CreateElementTokenData>& record);

  EnchantToken();
  void LateActSetPosition() override;
  BattleObject* EnchantTarget() const override;
  eBarType HpBarType() const override { return eBarType::Token; }
  void EarlySetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void ActAction() override;
  void ActAttack() override;

  DamageType DamageActionType() const { return m_damageType; }
  void SetupPosition();
  void UpdatePosition();
  engine::Vector3 DrawBasePosition() const { return mDrawBasePosition; }

 protected:
  bool IsEnchantTokenObject() const override { return true; }

 private:
  engine::Ref<Character> mEnchantTarget;
  engine::Vector3 mDrawBasePosition;
};

// A token standing on the map; its skill, when it has one, fires as soon as it is ready.
class FieldToken : public Token {
 public:
  static const char* ClassName() { return "FieldToken"; }
  static engine::Ref<FieldToken> Create(const std::shared_ptr<CreateElementTokenData>& record);

  bool ActLoadExeTalent(TalentExecutor& executor, TalentDefine::TriggerTiming timing, BattleObject* owner,
                        BattleObject* guest, TalentOption* option) override;
  void LateSetup(const std::shared_ptr<CharacterDataBase>& data) override;
  void ActSkill() override;

  const std::shared_ptr<Skill>& GetSkill() const { return mSkill; }

 private:
  std::shared_ptr<Skill> mSkill;
};

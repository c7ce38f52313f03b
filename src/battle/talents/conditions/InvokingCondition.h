#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/core/cost/CostCondition.h"
#include "battle/talents/conditions/eTalentCondType.h"
#include "engine/core/Object.h"
#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/talents/cAbilityTrigger.h"

class BattleObject;
class CharacterDataBase;
class TalentData;

// A list of condition rows that must hold for a talent to be taken up or for its action to run on
// a target. Rows in one OR group need only one passing row; other rows must all pass.
class InvokingCondition : public CostCondition {
 public:
  using Target = InvokingConditionTarget;
  struct TempCondition {
    eDamageCalcType nextHitType = eDamageCalcType::None;
  };
  struct Exclusive {
    int exclusiveGroup = 0;
  };

  // A list holding a copy of each row; none for none.
  static std::shared_ptr<InvokingCondition> Create(const std::vector<cAbilityTrigger>* rows);
  static std::shared_ptr<InvokingCondition> Create(const std::vector<cAbilityTrigger>& rows) { return Create(&rows); }

  void Add(const cAbilityTrigger* row);
  void AddRange(const InvokingCondition* other);
  // A row made by code: one number, no options, target Default.
  void AddCondition(eTalentCondType type, int value);

  void SetOwnerData(BattleObject* ownerObject);
  void SetOwnerData(std::shared_ptr<const CharacterDataBase> ownerCharacterData);
  void SetIsIgnoreAbility(bool isIgnore);
  bool IsIgnoreAbility() const { return m_isIgnoreAbility; }
  // A trial run (the skill-range preview): evaluations claim no exclusive id.
  void SetTempMode(bool set) { m_isTempMode = set; }

  bool Check(BattleObject* battleObj);
  bool Check(BattleObject* battleObj, const CharacterDataBase* characterData);
  bool Check(const CharacterDataBase* characterData) override { return Check(nullptr, characterData); }

  // The first number of the first row of that kind that has a number, or -1.
  int GetNum(eTalentCondType type) const;
  int GetGiveIndex() const { return m_summary.giveIndex; }
  bool IsGiven() const { return GetGiveIndex() > 0; }
  int GetTouchAreaMagni() const;
  bool IsSkillAttackStart() const { return GetNum(eTalentCondType::SkillTalent) == 1; }
  bool IsSkillAttack() const { return GetNum(eTalentCondType::SkillTalent) == 2; }
  bool IsSkillFinish() const { return GetNum(eTalentCondType::SkillTalent) == 3; }
  bool IsSkillAttackFirstLaunch() const { return GetNum(eTalentCondType::SkillTalent) == 4; }
  bool IsSkillAttackLaunch() const { return GetNum(eTalentCondType::SkillTalent) == 5; }
  bool IsClassActionStart() const { return GetNum(eTalentCondType::ClassActionTalent) == 1; }
  bool IsClassActionAttack() const { return GetNum(eTalentCondType::ClassActionTalent) == 2; }
  bool IsClassActionFinish() const { return GetNum(eTalentCondType::ClassActionTalent) == 3; }
  bool IsClassActionAttackFirstLaunch() const { return GetNum(eTalentCondType::ClassActionTalent) == 4; }
  bool IsClassActionAttackLaunch() const { return GetNum(eTalentCondType::ClassActionTalent) == 5; }
  bool IsOverChargeSkillAttackStart() const { return GetNum(eTalentCondType::OverChargeSkillTalent) == 1; }
  bool IsOverChargeSkillAttack() const { return GetNum(eTalentCondType::OverChargeSkillTalent) == 2; }
  bool IsOverChargeSkillFinish() const { return GetNum(eTalentCondType::OverChargeSkillTalent) == 3; }
  bool IsOverChargeSkillAttackFirstLaunch() const { return GetNum(eTalentCondType::OverChargeSkillTalent) == 4; }
  bool IsOverChargeSkillAttackLaunch() const { return GetNum(eTalentCondType::OverChargeSkillTalent) == 5; }
  bool HasIndomitableCondition() const { return m_summary.indomitable == 1; }
  bool HasOwnerCondition() const { return m_summary.owner == 1; }
  bool HasGuestCondition() const { return m_summary.owner == 0; }
  bool HasClassActionCondition() const;
  int GetTalentPriorityFromCondition() const { return HasClassActionCondition() ? 1 : 0; }

  // True when the talent may not run again: its Limit or TotalLimit is reached.
  bool CheckLimit(const TalentData& talentData) const;
  // Whether it has a Limit or TotalLimit that CheckLimit can reach.
  bool HasLimit() const { return m_summary.limit >= 1 || m_summary.totalLimit >= 1; }
  // Read into a talent offer plan: a later change of its rows or of its ability flag makes every
  // plan stale (Talent::NoteTimingChange).
  void MarkInOfferPlan() const { m_inOfferPlan = true; }

  const std::vector<cAbilityTrigger>& Rows() const { return m_data; }
  // Moves with every row added to any list and every change of a list's ability flag: what was
  // worked out from a list's rows and flag holds while it stays.
  static uint64_t Revision() { return s_revision; }

  // Battle-wide state, reset at every battle start.
  static void Clear();
  static void SetTempConditionNextHitType(eDamageCalcType hitType);
  static eDamageCalcType TempConditionNextHitType();
  static bool IsExclusiveRegistered(int exclusiveId);
  // The object the conditions are bound to (none while bound to data only, or once it is gone).
  BattleObject* OwnerObject() const;

 private:
  struct Subject {
    BattleObject* object = nullptr;
    const CharacterDataBase* data = nullptr;
  };
  // What every evaluation of a row reads, kept beside the rows (made again when a row is added).
  struct RowFacts {
    eTalentCondType type = eTalentCondType::None;
    bool isDefaultTarget = true;
    bool isOr = false;
    uint32_t orBit = 0;
    // CheckBoolean's expected value and inversion.
    bool expected = true;
    bool isInversion = false;
  };
  bool CheckCondition(const cAbilityTrigger& row, const RowFacts& facts, const Subject& subject) const;
  const CharacterDataBase* OwnerData() const;
  // The numbers asked of every offer, read from the rows whenever a row is added.
  void Summarise();

  struct Summary {
    int giveIndex = -1;
    int owner = -1;
    int indomitable = -1;
    int limit = -1;
    int totalLimit = -1;
    bool hasExclusive = false;
  };
  std::vector<cAbilityTrigger> m_data;
  std::vector<RowFacts> m_facts;
  Summary m_summary;
  engine::Ref<BattleObject> m_ownerObject;
  std::shared_ptr<const CharacterDataBase> m_ownerCharacterData;
  bool m_isIgnoreAbility = false;
  bool m_isTempMode = false;
  mutable bool m_inOfferPlan = false;
  void NoteChangeToPlans() const;
  // Read on every area check: kept in the header so that the read is a load, not a call.
  inline static thread_local uint64_t s_revision = 0;
};

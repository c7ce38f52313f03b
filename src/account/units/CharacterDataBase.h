#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/units/CharacterStatistics.h"
#include "account/units/CharacterStatusResistance.h"
#include "account/units/eBattleObjectType.h"
#include "account/units/eDrawIllust.h"
#include "account/units/talents/eAbilitySlotType.h"
#include "engine/core/Color.h"
#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/battle/eEngageType.h"
#include "masterdata/battle/eSummonPointType.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/unit/AttributeDataTable.h"
#include "masterdata/unit/CharacterType.h"
#include "masterdata/unit/RarityTable.h"

class Ability;
class Skill;
class SpecialSkill;
class ClassAction;

// One ability of a character with the slot it sits in.
struct AbilityDataEntry {
  cAbilityData data;
  eAbilitySlotType slotType = eAbilitySlotType::Undefined;
  int index = 0;
};

// The data of every character the game shows or fights with, read through one fixed set of
// properties so that battle, icons, filters and decks treat every kind alike. Objects are built
// afresh whenever current values are needed and are never updated in place.
class CharacterDataBase {
 public:
  static constexpr int DEFAULT_CRITICAL = 0;
  static constexpr int DEFAULT_CRITICAL_MAX = 50;
  static constexpr int DEFAULT_CRITICAL_RATE = 150;
  static constexpr int DEFAULT_CRITICAL_RATE_MAX = 300;
  static constexpr int MIN_CRITICAL = 0;
  static constexpr int MIN_CRITICAL_RATE = 150;

  virtual ~CharacterDataBase() = default;

  // The rarity row of Rarity(), read once.
  const ::Rarity& RarityData() const;
  // Made on first read and kept for the object's life.
  const std::shared_ptr<CharacterStatistics>& Statistics() const;
  // In line for the buff turns that read it; only the first read's make is not.
  const std::shared_ptr<CharacterStatusResistance>& StatusResistance() const {
    if (m_statusResistance == nullptr) MakeStatusResistance();
    return m_statusResistance;
  }
  bool IsPureUnit() const { return !HasFlag(ObjectType(), eBattleObjectType::Token) && !IsBom(); }
  bool IsToken() const { return HasFlag(ObjectType(), eBattleObjectType::Token); }
  bool IsBom() const { return HasFlag(ObjectType(), eBattleObjectType::Bom); }

  virtual eBattleObjectType ObjectType() const = 0;
  virtual int Id() const = 0;
  virtual int ResourceId() const = 0;
  virtual int OriginResourceId() const { return ResourceId(); }
  virtual int PictureTextId() const = 0;
  virtual int ClassId() const = 0;
  virtual std::string Nickname() const = 0;
  virtual std::string FullName() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Kana() const = 0;
  // None when the attribute table has no row for the element.
  virtual const AttributeData* Attribute() const = 0;
  virtual CharacterType::Gender Gender() const = 0;
  virtual int MainTribe() const = 0;
  virtual int SubTribe() const = 0;
  virtual std::vector<int> TraitTagIds() const = 0;
  virtual int DrawSize() const = 0;
  virtual bool LookReversed() const = 0;
  virtual engine::Color ColorSetting() const = 0;
  virtual int Life() const = 0;
#define PAV_UNIT_STAT(name, member) virtual int name() const = 0;
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
  virtual std::string Effect() const = 0;
  virtual int AttackMotion() const = 0;
  virtual int AttackMotionBlock() const = 0;
  virtual int AttackSkillMotion() const = 0;
  virtual int AttackSkillMotionBlock() const = 0;
  virtual int AttackExtraMotion() const = 0;
  virtual int AttackClassActionMotion() const = 0;
  virtual int AttackClassActionMotionBlock() const = 0;
  virtual int AttackSkillClassActionMotion() const = 0;
  virtual int AttackSkillClassActionMotionBlock() const = 0;
  virtual int AttackOverChargeMotion() const = 0;
  virtual int AttackOverChargeMotionBlock() const = 0;
  virtual int AttackClassActionOverChargeMotion() const = 0;
  virtual int AttackClassActionOverChargeMotionBlock() const = 0;
  virtual int Rarity() const = 0;
  virtual eDamageCalcType HitType() const = 0;
  virtual int AttackRange() const = 0;
  virtual int AttackSpeed() const = 0;
  virtual int AttackInterval() const = 0;
  virtual int AttackCount() const = 0;
  virtual int TargetNum() const = 0;
  virtual eEngageType TargetType() const = 0;
  virtual eEngageType ReceiveType() const = 0;
  virtual int MissileIndex() const = 0;
  virtual int MoveSpeed() const = 0;
  virtual CharacterType::Move MoveType() const = 0;
  virtual float AirFloating() const = 0;
  virtual int SortConfig() const = 0;
  virtual int Level() const = 0;
  virtual int MaxLevel() const = 0;
  virtual CharacterType::DrawIllust PictureDrawIllust() const = 0;
  virtual CharacterType::DrawIllust SdCharaDrawIllust() const = 0;
  virtual CharacterType::DrawIllust IconDrawIllust() const = 0;
  virtual std::string TribeName() const = 0;
  virtual std::string TribeAbilityName() = 0;
  virtual std::string TribeAbilityDesc() = 0;
  virtual int ReceiveRange() const = 0;
  virtual eSummonPointType SummonType() const = 0;
  virtual eSummonPointType AdditionalSummonType() const = 0;
  virtual int BlockNum() const = 0;
  virtual int NeedBlockNum() const = 0;
  virtual int DrawOrder() const = 0;
  virtual int ModeChangeId() const = 0;
  virtual bool DirectionLock() const = 0;
  virtual std::vector<AbilityDataEntry> GetAbilityDataList() const = 0;
  // New ability objects on every call, sharing this character's ability statistics.
  virtual std::vector<std::shared_ptr<Ability>> GetAbilityList() const = 0;
  virtual std::shared_ptr<Skill> GetSkill() const = 0;
  virtual std::shared_ptr<SpecialSkill> GetSpecialSkill() const = 0;
  virtual std::shared_ptr<ClassAction> GetClassAction() const = 0;
  virtual void SetSkill(std::shared_ptr<Skill> skill) = 0;
  virtual void SetSpecialSkill(std::shared_ptr<SpecialSkill> skill) = 0;
  virtual void SetClassAction(std::shared_ptr<ClassAction> classAction) = 0;

 protected:
  CharacterDataBase() = default;
  CharacterDataBase(const CharacterDataBase&) = default;
  CharacterDataBase& operator=(const CharacterDataBase&) = default;

  // A copier that wants records of its own drops the shared ones.
  void ClearCaches() {
    m_rarity.reset();
    m_statistics.reset();
    m_statusResistance.reset();
  }

 private:
  void MakeStatusResistance() const;

  mutable std::optional<::Rarity> m_rarity;
  mutable std::shared_ptr<CharacterStatistics> m_statistics;
  mutable std::shared_ptr<CharacterStatusResistance> m_statusResistance;
};

// Joins two names with "/" when both are there; otherwise the one that is (or empty).
std::string JoinTribeTexts(const std::string& main, const std::string& sub);
// The figure tint of a card's colour setting: 1 red, 2 green, 3 blue, 4 grey, else white.
engine::Color TintOfColorSetting(int colorSetting);

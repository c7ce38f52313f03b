#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "account/units/CharacterDataBase.h"
#include "account/units/UnitStatValues.h"
#include "masterdata/unit/cCharacterBase.h"
#include "masterdata/unit/cTribeDataTable.h"

// A character backed by a master row T (a unit card or an enemy row). The row is shared with
// the table manager and never changed through this object. The bodies that reach the tables are in
// CharacterData.cpp, made there for the two rows (unit cards and enemies).
template <class T>
class CharacterData : public CharacterDataBase {
  static_assert(std::is_base_of_v<cCharacterBase, T>, "a character row derives from cCharacterBase");

 public:
  // A missing row is a caller's fault: logged, and an empty row stands in so reads stay defined.
  // A missing row is a caller's fault: logged, and an empty row stands in so reads stay defined.
  explicit CharacterData(std::shared_ptr<const T> baseData);

  const T& BaseData() const { return *m_baseData; }
  const std::shared_ptr<const T>& BaseDataPtr() const { return m_baseData; }

  int Id() const override { return m_baseData->id; }
  int ResourceId() const override { return m_baseData->resource; }
  int PictureTextId() const override { return m_baseData->picture; }
  std::string Nickname() const override { return m_baseData->nickname; }
  std::string FullName() const override { return m_baseData->charaName; }
  std::string Name() const override { return m_baseData->charaName; }
  std::string Kana() const override { return m_baseData->kana; }
  const AttributeData* Attribute() const override;
  CharacterType::Gender Gender() const override { return m_baseData->gender; }
  int MainTribe() const override { return m_baseData->mainTribe; }
  int SubTribe() const override { return m_baseData->subTribe; }
  std::vector<int> TraitTagIds() const override { return m_baseData->trait_id_array; }
  int DrawSize() const override { return m_baseData->drawSize; }
  bool LookReversed() const override { return m_baseData->lookReversed; }
  engine::Color ColorSetting() const override { return m_color; }
  int Life() const override { return m_baseData->life; }
#define PAV_UNIT_STAT(name, member) \
  int name() const override { return m_stats.name; }
#include "account/units/UnitStats.inc"
#undef PAV_UNIT_STAT
  std::string Effect() const override { return m_baseData->effect; }
  int AttackMotion() const override { return m_baseData->attackMotion; }
  int AttackMotionBlock() const override { return m_baseData->attackMotionBlock; }
  int AttackSkillMotion() const override { return m_baseData->attackSkillMotion; }
  int AttackSkillMotionBlock() const override { return m_baseData->attackSkillMotionBlock; }
  int AttackExtraMotion() const override { return m_baseData->attackExtraMotion; }
  int AttackClassActionMotion() const override { return m_baseData->attackClassActionMotion; }
  int AttackClassActionMotionBlock() const override { return m_baseData->attackClassActionMotionBlock; }
  int AttackSkillClassActionMotion() const override { return m_baseData->attackSkillClassActionMotion; }
  int AttackSkillClassActionMotionBlock() const override { return m_baseData->attackSkillClassActionMotionBlock; }
  int AttackOverChargeMotion() const override { return m_baseData->attackOverChargeMotion; }
  int AttackOverChargeMotionBlock() const override { return m_baseData->attackOverChargeMotionBlock; }
  int AttackClassActionOverChargeMotion() const override { return m_baseData->attackClassActionOverChargeMotion; }
  int AttackClassActionOverChargeMotionBlock() const override { return m_baseData->attackClassActionOverChargeMotionBlock; }
  int AttackSpeed() const override { return 100; }
  int ReceiveRange() const override { return m_baseData->receiveRange; }
  int DrawOrder() const override { return m_baseData->drawOrder; }
  bool DirectionLock() const override { return false; }

  std::string TribeName() const override;
  std::string TribeAbilityName() override;
  std::string TribeAbilityDesc() override;
  // The main tribe's awakening bonus text; empty without a main tribe row.
  std::string AwakedBonusText() const { return m_mainTribeData ? m_mainTribeData->awakedBonusText : std::string(); }

  std::vector<AbilityDataEntry> GetAbilityDataList() const override;
  std::vector<std::shared_ptr<Ability>> GetAbilityList() const override;
  // The normal ability row of the first listed id; none for an empty list.
  std::optional<cAbilityData> GetFirstAbilityData() const;

  // A new ability, owned by this character, for every possession ability of its card: those act
  // on the whole party merely because the card is owned.
  std::vector<std::shared_ptr<Ability>> EnumuratePossessionAbility() const;

  std::shared_ptr<Skill> GetSkill() const override { return m_skill; }
  std::shared_ptr<SpecialSkill> GetSpecialSkill() const override { return m_specialSkill; }
  std::shared_ptr<ClassAction> GetClassAction() const override { return m_classAction; }
  void SetSkill(std::shared_ptr<Skill> skill) override { m_skill = std::move(skill); }
  void SetSpecialSkill(std::shared_ptr<SpecialSkill> skill) override { m_specialSkill = std::move(skill); }
  void SetClassAction(std::shared_ptr<ClassAction> classAction) override { m_classAction = std::move(classAction); }

 protected:
  std::shared_ptr<const T> m_baseData;
  std::optional<cTribeData> m_mainTribeData;
  std::optional<cTribeData> m_subTribeData;
  engine::Color m_color = engine::Color::white();
  std::shared_ptr<Skill> m_skill;
  std::shared_ptr<SpecialSkill> m_specialSkill;
  std::shared_ptr<ClassAction> m_classAction;
  std::shared_ptr<Ability> m_mainTribeAbility;
  std::shared_ptr<Ability> m_subTribeAbility;
  // The row's power and defences at first; the battle kinds compute their own.
  UnitStatValues m_stats = UnitStatValues::Initial();

 private:
  void SetupColor();
  void LoadTribeAbility();
  void LoadTribeAbilityOf(const std::optional<cTribeData>& tribe, std::shared_ptr<Ability>& ability);
};

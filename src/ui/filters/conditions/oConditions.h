/*
 * Declares the condition types that filter toggles are made from, each holding the values read
 * from its asset. LoadConditionAsset compares the asset's type name with kSerializedType to choose
 * the class, and ENGINE_JSON_FIELDS lists the members to be read, the inherited m_key included. A
 * new kind needs both, plus an entry in the loader's table. Rules that need only a plain value,
 * such as a count or a resource id, are public methods of their own and can be run without a list
 * entry.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterdata/battle/eDamageCalcType.h"
#include "masterdata/battle/eSummonPointType.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "masterdata/unit/CharacterType.h"
#include "ui/filters/conditions/oConditionBase.h"

namespace Filter {

// Implements only the test on a unit; the base class finds the unit behind the entry and calls it.
class oCondition_Attribute : public oCharacterConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_Attribute";
  int attribute = 0;
  using oCharacterConditionBase::IsMatch;
  // Declaring this overload alone would hide the inherited one that takes an ISortData, which is
  // why the using line above is needed.
  bool IsMatch(const CharacterDataBase& data) const override;
  std::string GetIconPath() const override;
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_Attribute, m_key, attribute)

class oCondition_Class : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_Class";
  // Compared with the system id of the unit's job row, and also used to find the button text.
  int classSystemId = 0;
  // Used only for the image number, so it can differ from classSystemId without changing what
  // matches.
  int classIdForUI = 0;
  bool IsMatch(const ISortData& data) const override;
  std::string GetIconPath() const override;
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_Class, m_key, classSystemId, classIdForUI)

class oCondition_GearRarity : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_GearRarity";
  // The idName of a row in the gear rarity table, not its numeric id.
  std::string rarity;
  // Matches no entry: no list's entries are read for their gear rarity here.
  bool IsMatch(const ISortData&) const override { return false; }
  // The rule on an ability record's rarity id.
  bool MatchesRarityId(int abilityRarity) const;
  std::string GetIconPath() const override;
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_GearRarity, m_key, rarity)

class oCondition_HitType : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_HitType";
  eDamageCalcType hitType = eDamageCalcType::None;
  bool IsMatch(const ISortData& data) const override;
  // An empty path makes this a text-only toggle.
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_HitType, m_key, hitType)

class oCondition_Lock : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_Lock";
  // The state the toggle asks for: false selects unlocked units rather than switching the test
  // off.
  bool lockFlg = false;
  bool IsMatch(const ISortData& data) const override;
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override { return lockFlg ? "ロック" : "アンロック"; }
};
ENGINE_JSON_FIELDS(oCondition_Lock, m_key, lockFlg)

class oCondition_MoveType : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_MoveType";
  CharacterType::Move moveType = CharacterType::Move::None;
  bool IsMatch(const ISortData& data) const override;
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_MoveType, m_key, moveType)

class oCondition_PossSubSkill : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_PossSubSkill";
  bool m_poss = true;
  // A sub-skill row by its possessed plus attached copies; anything else does not match.
  bool IsMatch(const ISortData& data) const override;
  // The two settings split the counts with no overlap: 1 and above is possessed, 0 and below is
  // not.
  bool MatchesPossCount(std::int64_t totalPoss) const { return m_poss ? totalPoss >= 1 : totalPoss < 1; }
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_PossSubSkill, m_key, m_poss)

// A present-box entry as the present filter reads it.
class IPresentItemSortData {
 public:
  // Virtual so that an entry can be destroyed through this interface; it also takes part in the
  // dynamic_cast from ISortData.
  virtual ~IPresentItemSortData() = default;
  virtual std::string PresentRewardRid() const = 0;
};

class oCondition_PresentItem : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_PresentItem";
  // Prefixes of resource ids, tried in order until the first that fits.
  std::vector<std::string> m_keyWords;
  // False turns the rule round: ids that fit no keyword match.
  bool m_isInclude = true;
  // Entries that are not presents never match.
  bool IsMatch(const ISortData& data) const override;
  // The rule on a reward's resource id.
  bool MatchesResourceId(const std::string& rid) const;
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_PresentItem, m_key, m_keyWords, m_isInclude)

class oCondition_Rarity : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_Rarity";
  // The idName of a row in the unit rarity table, such as "SR"; the row's id is what is compared
  // with the unit.
  std::string rarity;
  bool IsMatch(const ISortData& data) const override;
  std::string GetIconPath() const override;
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_Rarity, m_key, rarity)

class oCondition_SubSkillCategory : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_SubSkillCategory";
  eAttachAbilityCategory m_category = eAttachAbilityCategory::None;
  // A sub-skill row by its sub-skill's category; anything else does not match.
  bool IsMatch(const ISortData& data) const override;
  // An overload on the bare category, which the entry test calls once it has found the ability
  // row. Both are declared in this class, so neither hides the other.
  bool IsMatch(eAttachAbilityCategory category) const { return category == m_category; }
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_SubSkillCategory, m_key, m_category)

class oCondition_SummonPoint : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_SummonPoint";
  // While this is None, the button text is empty.
  eSummonPointType summonPoint = eSummonPointType::None;
  bool IsMatch(const ISortData& data) const override;
  std::string GetIconPath() const override;
  std::string GetButtonMessage() const override;
};
ENGINE_JSON_FIELDS(oCondition_SummonPoint, m_key, summonPoint)

class oCondition_TeamSet : public oConditionBase {
 public:
  static constexpr std::string_view kSerializedType = "oCondition_TeamSet";
  // False asks for units that are in no formation, so it is a real choice and not an unset value.
  bool setFlg = false;
  bool IsMatch(const ISortData& data) const override;
  std::string GetIconPath() const override { return {}; }
  std::string GetButtonMessage() const override { return setFlg ? "編成中" : "未編成"; }
};
ENGINE_JSON_FIELDS(oCondition_TeamSet, m_key, setFlg)

}  // namespace Filter

/*
 * Answers questions about one unit by reading its battle data together with the master tables and
 * the wallet. The class-change check rests on the equipment check, which in turn needs a target
 * pattern for the unit's card and class step. GetDeckUnitScore does not work out the base score
 * itself: it takes one from the caller and scales it by what the deck still lacks, so a base score
 * can be reused while the deck fills. The scales of both scores come from ExtraDefine, not from
 * constants here.
 */
#include "account/states/units/PlayerGrowthCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "account/battle/PlayerData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/units/SkillRecipeLookup.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/ExtraDefine.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"

namespace {

using F = ExtraDefine::Float;
using RarityType = CharacterType::RarityType;

float Define(F key) { return ExtraDefine::GetDefineData(key); }

// Drops the last digit of the class id: 11020 gives 1102, the spear kind, and 17010 gives 1701,
// the shaman kind.
int WeaponType(int classId) { return classId / 10; }

// Casting a double outside the int64 range is undefined behaviour, so such values are clamped and
// NaN becomes 0. The upper bound is 2^63, one above the largest int64, which is why equality is
// clamped too.
int64_t TruncToInt64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// Matches the display name in the gear rarity table exactly, so renaming a rarity there changes
// the score. An unlisted name gives 0 and its sub-skill adds nothing.
float SubSkillScale(const std::string& gearRarityName) {
  if (gearRarityName == "コモン" || gearRarityName == "アンコモン") return Define(F::Game_AutoSelect_SubSkillCommonScale);
  if (gearRarityName == "レア") return Define(F::Game_AutoSelect_SubSkillRareScale);
  if (gearRarityName == "エピック") return Define(F::Game_AutoSelect_SubSkillEpicScale);
  if (gearRarityName == "レジェンド") return Define(F::Game_AutoSelect_SubSkillLegendScale);
  return 0.f;
}

}  // namespace

// A restriction of 0 means none, and every restriction that is set must match. A unit without an
// attribute row fails any element restriction.
bool PlayerGrowthCheck::CanAttachSubSkill(const PlayerData& unit, const cAbilityData* subSkill) {
  if (subSkill == nullptr) return false;
  if (subSkill->restrictionForClass >= 1 && subSkill->restrictionForClass != unit.JobSystemId()) return false;
  if (subSkill->restrictionForTribe > 0 && subSkill->restrictionForTribe != unit.MainTribe()) return false;
  if (subSkill->restrictionForElement > 0) {
    const AttributeData* attribute = unit.Attribute();
    if (attribute == nullptr || subSkill->restrictionForElement != attribute->Id()) return false;
  }
  if (subSkill->restrictionForFamily > 0 && subSkill->restrictionForFamily != unit.BaseData().FamilyId()) return false;
  return true;
}

std::optional<cEquipmentRankPattern> PlayerGrowthCheck::GetTargetEquipmentPatterns(const PlayerData& unit) {
  const auto patterns = GameDataFactory::Instance()->GetTargetEquipmentPatterns(unit.Id(), unit.Rank());
  if (patterns.empty()) return std::nullopt;
  return patterns.front();
}

bool PlayerGrowthCheck::IsMuchAllEquipPattern(const PlayerData& unit) {
  const auto pattern = GetTargetEquipmentPatterns(unit);
  if (!pattern) return false;
  const auto& equipment = unit.Equipment();
  // Slots are compared by position, so the right items in the wrong order do not match. An empty
  // slot on either side, or a pattern shorter than the unit's slots, also fails.
  for (std::size_t i = 0; i < equipment.size(); ++i) {
    if (!equipment[i]) return false;
    if (i >= pattern->pattern.size() || !pattern->pattern[i] || *pattern->pattern[i] != equipment[i]->ItemId()) return false;
  }
  return true;
}

bool PlayerGrowthCheck::CanClassChange(const PlayerData& unit) {
  if (unit.IsMaxClassChange()) return false;
  return unit.Level() == unit.MaxLevel() && IsMuchAllEquipPattern(unit);
}

// Skills and the card's skill ids are paired by index. A skill that cannot be raised is passed
// over and the search goes on, but an unlocked skill beyond the id list ends it with false. Locked
// skills are skipped before that check, so they never cause it.
bool PlayerGrowthCheck::CanExSkillReinforce(const PlayerData& unit) {
  const auto ids = unit.BaseData().SkillIds();
  const auto& skills = unit.Skills();
  const auto wallet = cWalletManager::Instance();
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (!skills[i].Unlocked) continue;
    if (i >= ids.size()) return false;
    if (ids[i] == 0) continue;
    const cSkillData* row = SkillDataBase::Instance()->GetSkillData(ids[i]);
    if (row == nullptr) continue;
    const int recipeId = row->recipeId;
    const int level = skills[i].Level;
    if (level >= SkillRecipeLookup::GetMaxLevel(recipeId)) continue;
    const cSkillRecipeData* recipe = SkillRecipeLookup::GetRecipeData(recipeId);
    if (recipe == nullptr) {
      engine::Debug::LogError(engine::text::Format("ExSkill recipe data not found. id:{0}", recipeId));
      continue;
    }
    // The set is keyed by the current level: a skill at level 2 needs the materials of the set
    // marked 2 to reach 3.
    const auto set = std::find_if(recipe->recipes.begin(), recipe->recipes.end(),
                                  [level](const PecipeSet& s) { return s.level == level; });
    if (set == recipe->recipes.end()) {
      engine::Debug::LogError(engine::text::Format("ExSkill recipe level not found. id:{0} level:{1}", recipeId, level));
      continue;
    }
    // An empty material list counts as held, even without a wallet. With any material listed, a
    // missing wallet means not held.
    const bool held = std::all_of(set->recipe.begin(), set->recipe.end(), [&](const RecipeBase& m) {
      return wallet != nullptr && wallet->GetValue(m.recipe) >= m.count;
    });
    if (held) return true;
  }
  return false;
}

int64_t PlayerGrowthCheck::GetRentalCost(const PlayerData& unit) {
  float w = 0.f;
  switch (unit.RarityData().ToRarity()) {
    case RarityType::R:
    case RarityType::HR: w = 0.8f; break;
    case RarityType::SR: w = 0.9f; break;
    case RarityType::SSR: w = 1.0f; break;
    default: break;
  }
  // The step term is relative to rank 1, so rank 0 lowers the cost by one weight and a rarity
  // outside the switch adds nothing. Widening to int64 before the subtraction keeps it from
  // overflowing.
  const float rankTerm = w * static_cast<float>(int64_t{unit.Rank()} - 1);
  // An SSR unit at level 80 and rank 2 gives 7.9 + 30 + 1.0 = 38.9, which is cut to 38, not
  // rounded.
  const double cost = static_cast<double>(int64_t{unit.Level()} - 1) * 0.1 + 30.0 + static_cast<double>(rankTerm);
  return TruncToInt64(cost);
}

float PlayerGrowthCheck::GetUnitScore(const PlayerData& unit) {
  float rarityScale = 1.f;
  switch (unit.RarityData().ToRarity()) {
    case RarityType::R: rarityScale = Define(F::Game_AutoSelect_RarityCommonScale); break;
    case RarityType::HR: rarityScale = Define(F::Game_AutoSelect_RarityRareScale); break;
    case RarityType::SR: rarityScale = Define(F::Game_AutoSelect_RarityEpicScale); break;
    case RarityType::SSR: rarityScale = Define(F::Game_AutoSelect_RarityLegendScale); break;
    default: break;
  }
  float subSkillSum = 0.f;
  const auto db = pav::database::DataBaseManager::Instance();
  const auto attach =
      db != nullptr
          ? db->LoadFromCache<cAttachAbilityDataTable>(pav::database::DataBaseManager::FILE_NAME_ABILITY_ATTACH_DATA)
          : nullptr;
  const auto& gear = GameDataFactory::Instance()->GearRarityTable;
  // An empty slot, an unknown sub-skill or a missing table adds nothing, and the rest of the score
  // still counts.
  for (int id : unit.SubSkillSlots()) {
    const cAttachAbilityData* row = id != 0 && attach != nullptr ? attach->GetData(id) : nullptr;
    if (row == nullptr || gear == nullptr) continue;
    subSkillSum += SubSkillScale((*gear)[row->rarity].name);
  }
  // The factors are applied one at a time because float rounding depends on the order. Sub-skills
  // are added last and so are not multiplied by level, rarity or awakening.
  float score = Define(F::Game_AutoSelect_LevelScale) * static_cast<float>(unit.Level());
  score = score * rarityScale;
  score = score * (Define(F::Game_AutoSelect_SkillLevelScale) * static_cast<float>(unit.SkillLevel()) + 1.f);
  score = score * (Define(F::Game_AutoSelect_AwakePointScale) * static_cast<float>(unit.UseAwakingCost()) + 1.f);
  return score + subSkillSum;
}

float PlayerGrowthCheck::GetDeckUnitScore(const PlayerData& unit, float unitScore,
                                          const std::vector<std::shared_ptr<PlayerData>>& selectedPlayerDataList) {
  const int classId = unit.JobSystemId();
  const int weapon = WeaponType(classId);
  bool sameClass = false;
  bool sameWeapon = false;
  bool spearTaken = false;
  bool shamanWandTaken = false;
  // One pass gathers what the chosen units already cover; null entries are ignored. The same class
  // implies the same weapon kind, since the kind is derived from the class id.
  for (const auto& other : selectedPlayerDataList) {
    if (other == nullptr) continue;
    const int otherWeapon = WeaponType(other->JobSystemId());
    sameClass = sameClass || other->JobSystemId() == classId;
    sameWeapon = sameWeapon || otherWeapon == weapon;
    spearTaken = spearTaken || otherWeapon == WeaponType_Spear;
    // Only a shaman with the wand pattern takes the wand place; a plain shaman leaves it open.
    shamanWandTaken =
        shamanWandTaken || (otherWeapon == WeaponType_Shaman && other->EquipPatternType() == EquipPatternType_ShamanWand);
  }
  float score = unitScore;
  // The scales stack. A spear unit with no spear chosen gets the weapon, class and spear scales
  // together, while one joining another spear of its own class keeps its unit score unchanged.
  if (!sameWeapon) score *= Define(F::Game_AutoSelect_NotDeckWeaponTypeScale);
  if (!sameClass) score *= Define(F::Game_AutoSelect_NotDeckClassScale);
  if (weapon == WeaponType_Spear && !spearTaken) {
    score *= Define(F::Game_AutoSelect_NotDeckSpearScale);
  } else if (weapon == WeaponType_Shaman && !shamanWandTaken && unit.EquipPatternType() == EquipPatternType_ShamanWand) {
    score *= Define(F::Game_AutoSelect_NotDeckShamanWandScale);
  }
  return score;
}

/*
 * Decides whether a list entry passes a filter toggle and supplies the toggle's text and image
 * path. The tests cast the general entry to the kind they understand, and a failed cast or an
 * absent unit gives false before any flag is compared. Table rows come from GameDataFactory, lock
 * and formation state from UserData, both looked up at each call rather than stored in the
 * condition. A text whose row is not found comes out empty.
 */
#include "ui/filters/conditions/oConditions.h"

#include <algorithm>
#include <optional>

#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "engine/text/Format.h"
#include "masterdata/battle/cDamageCalcTypeExpand.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/filters/IAttachAbilitySortData.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace Filter {

namespace {

// Null covers both an entry that is not a unit icon and an icon without a unit, so callers need
// one check. The pointer is borrowed from the icon.
const CharacterDataBase* UnitOf(const ISortData& data) {
  const auto* icon = dynamic_cast<const cIconKeysDataUnit*>(&data);
  return icon != nullptr ? icon->UnitData.get() : nullptr;
}

// Returns the icon because its Id is needed for UserData lookups. A non-null result guarantees
// that UnitData is set, and oCondition_TeamSet dereferences it on that ground.
const cIconKeysDataUnit* UnitIconOf(const ISortData& data) {
  const auto* icon = dynamic_cast<const cIconKeysDataUnit*>(&data);
  return icon != nullptr && icon->UnitData != nullptr ? icon : nullptr;
}

// Casting a null pointer yields null, so an entry without a unit and a unit that is not PlayerData
// end the same way.
const PlayerData* PlayerOf(const ISortData& data) { return dynamic_cast<const PlayerData*>(UnitOf(data)); }

std::string Text(eMessage key) { return cMessageExpand::GetMessage(key).message(); }

const AttributeData* AttributeRecord(int id) {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->AttrTable == nullptr) return nullptr;
  return factory->AttrTable->GetData(id);
}

// Takes a system id, not the class id a unit carries; oCondition_Class::IsMatch converts between
// the two through the job row.
const cJobData* JobBySystemId(int systemId) {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->JobDataTable == nullptr) return nullptr;
  return factory->JobDataTable->GetDataSystemId(systemId);
}

// None when the key names no row (no log: a key is data of the asset).
const ::Rarity* RarityRow(const std::shared_ptr<const ::RarityTable>& table, const std::string& key) {
  if (table == nullptr) return nullptr;
  const auto it = std::find_if(table->begin(), table->end(), [&](const ::Rarity& r) { return r.idName == key; });
  // Points into the table itself, so the row must not be kept beyond the table's life.
  return it != table->end() ? &*it : nullptr;
}

const ::Rarity* UnitRarity(const std::string& key) {
  const auto& factory = GameDataFactory::Instance();
  return factory != nullptr ? RarityRow(factory->RarityTable, key) : nullptr;
}

// Uses a different table from UnitRarity, so the same key can name rows with different ids.
const ::Rarity* GearRarity(const std::string& key) {
  const auto& factory = GameDataFactory::Instance();
  return factory != nullptr ? RarityRow(factory->GearRarityTable, key) : nullptr;
}

}  // namespace

bool oCharacterConditionBase::IsMatch(const ISortData& data) const {
  // An entry may itself be a unit instead of an icon holding one. Passing a CharacterDataBase
  // selects the other overload, the one derived conditions implement, so this does not call
  // itself.
  if (const auto* unit = dynamic_cast<const CharacterDataBase*>(&data)) return IsMatch(*unit);
  const CharacterDataBase* unit = UnitOf(data);
  return unit != nullptr && IsMatch(*unit);
}

bool oCondition_Attribute::IsMatch(const CharacterDataBase& data) const {
  const AttributeData* record = data.Attribute();
  return record != nullptr && record->Id() == attribute;
}

std::string oCondition_Attribute::GetIconPath() const {
  const AttributeData* record = AttributeRecord(attribute);
  // Without a record the path is built from the id: attribute 3 gives
  // Icon/Icon_Type/Icon_Type_3.png.
  return record != nullptr ? record->GetTypeIconPath() : engine::text::Format("Icon/Icon_Type/Icon_Type_{0}.png", attribute);
}

std::string oCondition_Attribute::GetButtonMessage() const {
  const AttributeData* record = AttributeRecord(attribute);
  return record != nullptr ? record->m_attr_name : std::string();
}

bool oCondition_Class::IsMatch(const ISortData& data) const {
  const CharacterDataBase* unit = UnitOf(data);
  if (unit == nullptr) return false;
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->JobDataTable == nullptr) return false;
  // The unit's class id finds its job row, and the row's system id is what is compared, so one
  // toggle accepts every class that shares that system id.
  const cJobData* job = factory->JobDataTable->GetData(unit->ClassId());
  return job != nullptr && job->system_id == classSystemId;
}

std::string oCondition_Class::GetIconPath() const {
  // D3 pads the number to three digits, so 7 becomes 007.
  return engine::text::Format("Icon/Icon_Job/Icon_Job_{0:D3}.png", classIdForUI);
}

std::string oCondition_Class::GetButtonMessage() const {
  const cJobData* job = JobBySystemId(classSystemId);
  return job != nullptr ? job->name : std::string();
}

bool oCondition_GearRarity::MatchesRarityId(int abilityRarity) const {
  const ::Rarity* row = GearRarity(rarity);
  // Ids below 1 are refused whatever the table holds, and an unknown key matches nothing. For a
  // row with id 3, an ability rarity of 3 passes while 2 and 0 fail.
  return abilityRarity >= 1 && row != nullptr && abilityRarity == row->id;
}

std::string oCondition_GearRarity::GetIconPath() const {
  const ::Rarity* row = GearRarity(rarity);
  return row != nullptr ? row->GetLogoPath() : std::string();
}

std::string oCondition_GearRarity::GetButtonMessage() const {
  const ::Rarity* row = GearRarity(rarity);
  return row != nullptr ? row->name : std::string();
}

bool oCondition_HitType::IsMatch(const ISortData& data) const {
  const CharacterDataBase* unit = UnitOf(data);
  return unit != nullptr && unit->HitType() == hitType;
}

std::string oCondition_HitType::GetButtonMessage() const { return cDamageCalcTypeExpand::GetHitTypeText(hitType); }

bool oCondition_Lock::IsMatch(const ISortData& data) const {
  const cIconKeysDataUnit* icon = UnitIconOf(data);
  // Has to come before the comparison below, or an entry without a unit would pass the unlocked
  // toggle.
  if (icon == nullptr) return false;
  const auto& user = UserData::Instance();
  // With no UserData the unit counts as unlocked, so only a toggle with lockFlg false matches.
  const bool locked = user != nullptr && user->IsLocked(icon->Id);
  return locked == lockFlg;
}

bool oCondition_MoveType::IsMatch(const ISortData& data) const {
  const PlayerData* player = PlayerOf(data);
  return player != nullptr && player->MoveType() == moveType;
}

std::string oCondition_MoveType::GetButtonMessage() const {
  switch (moveType) {
    case CharacterType::Move::Ground: return Text(eMessage::FILTER_MOVE_TYPE_GROUND);
    case CharacterType::Move::Fly: return Text(eMessage::FILTER_MOVE_TYPE_FLY);
    // Takes None and every other value that is neither Ground nor Fly.
    default: return Text(eMessage::FILTER_MOVE_TYPE_NONE);
  }
}

bool oCondition_PossSubSkill::IsMatch(const ISortData& data) const {
  const auto* entry = dynamic_cast<const IAttachAbilitySortData*>(&data);
  // No total is different from a total of 0: an entry without one fails both toggles, while 0
  // passes the toggle for sub-skills not possessed.
  const std::optional<std::int64_t> total = entry != nullptr ? entry->TotalPossessed() : std::nullopt;
  return total.has_value() && MatchesPossCount(*total);
}

std::string oCondition_PossSubSkill::GetButtonMessage() const {
  return Text(m_poss ? eMessage::FILTER_POSS_SUBSKILL : eMessage::FILTER_NOT_POSS_SUBSKILL);
}

bool oCondition_PresentItem::IsMatch(const ISortData& data) const {
  const auto* present = dynamic_cast<const IPresentItemSortData*>(&data);
  return present != nullptr && MatchesResourceId(present->PresentRewardRid());
}

bool oCondition_PresentItem::MatchesResourceId(const std::string& rid) const {
  bool found = false;
  for (const auto& word : m_keyWords) {
    // True when rid starts with word: "wallet.stone" fits "wallet.stone.1" but not "wallet.gold".
    if (rid.rfind(word, 0) == 0) {
      // An empty word is a prefix of any id, so it ends the search here with found still false,
      // and the words after it are not tried. Their order therefore matters.
      found = !word.empty();
      break;
    }
  }
  // An exclude condition turns the result round, so with no keywords it accepts every id and an
  // include condition accepts none.
  return m_isInclude ? found : !found;
}

std::string oCondition_PresentItem::GetButtonMessage() const {
  // The text is chosen by the toggle's m_key, not by its keywords; a key missing from this table
  // gives an empty text.
  static const std::pair<const char*, eMessage> kTexts[] = {
      {"Present_Stone", eMessage::FILTER_PRESENT_STONE},           {"Present_Gold", eMessage::FILTER_PRESENT_GOLD},
      {"Present_Equip", eMessage::FILTER_PRESENT_EQUIP},           {"Present_Rein", eMessage::FILTER_PRESENT_REIN_ITEM},
      {"Present_SubSkill", eMessage::FILTER_PRESENT_ATTACH_SKILL}, {"Present_Other", eMessage::FILTER_PRESENT_OTHER}};
  for (const auto& [key, message] : kTexts) {
    if (m_key == key) return Text(message);
  }
  return {};
}

bool oCondition_Rarity::IsMatch(const ISortData& data) const {
  const CharacterDataBase* unit = UnitOf(data);
  const ::Rarity* row = UnitRarity(rarity);
  // The key is resolved to a row and the ids are compared: if "SR" is the row with id 3, units of
  // rarity 3 match. An unknown key matches no unit.
  return unit != nullptr && row != nullptr && row->id == unit->Rarity();
}

std::string oCondition_Rarity::GetIconPath() const {
  const ::Rarity* row = UnitRarity(rarity);
  return row != nullptr ? row->GetLogoPath() : std::string();
}

std::string oCondition_Rarity::GetButtonMessage() const {
  const ::Rarity* row = UnitRarity(rarity);
  return row != nullptr ? row->name : std::string();
}

bool oCondition_SubSkillCategory::IsMatch(const ISortData& data) const {
  const auto* entry = dynamic_cast<const IAttachAbilitySortData*>(&data);
  // An entry of another kind and an ability entry without a row both end as null and do not match.
  const cAttachAbilityData* row = entry != nullptr ? entry->AttachAbilityRow() : nullptr;
  return row != nullptr && IsMatch(row->category);
}

std::string oCondition_SubSkillCategory::GetButtonMessage() const {
  switch (m_category) {
    case eAttachAbilityCategory::Attack: return Text(eMessage::FILTER_ATTACK_CATEGORY);
    case eAttachAbilityCategory::Defense: return Text(eMessage::FILTER_DEFENSE_CATEGORY);
    case eAttachAbilityCategory::Support: return Text(eMessage::FILTER_SUPPORT_CATEGORY);
    default: return {};
  }
}

bool oCondition_SummonPoint::IsMatch(const ISortData& data) const {
  const PlayerData* player = PlayerOf(data);
  if (player == nullptr) return false;
  const eSummonPointType type = player->SummonType();
  // A unit of type All passes whichever summon point the toggle has, but the reverse does not
  // hold: a toggle set to All accepts only units of type All.
  return type == eSummonPointType::All || type == summonPoint;
}

std::string oCondition_SummonPoint::GetIconPath() const {
  // The file name contains the enum's numeric value, so renumbering eSummonPointType would point
  // to other images.
  return engine::text::Format("Icon/Summon_Type/Summon_Type_{0}.png", static_cast<int>(summonPoint));
}

std::string oCondition_SummonPoint::GetButtonMessage() const {
  switch (summonPoint) {
    case eSummonPointType::Near: return Text(eMessage::FILTER_PLACEMENT_1);
    case eSummonPointType::Far: return Text(eMessage::FILTER_PLACEMENT_2);
    case eSummonPointType::All: return Text(eMessage::FILTER_PLACEMENT_ALL);
    default: return {};
  }
}

bool oCondition_TeamSet::IsMatch(const ISortData& data) const {
  const cIconKeysDataUnit* icon = UnitIconOf(data);
  if (icon == nullptr) return false;
  const auto& user = UserData::Instance();
  // The formation lookup is told whether the unit is a Bom as well as its id, so the flag must
  // come from the same icon.
  const bool isBom = HasFlag(icon->UnitData->ObjectType(), eBattleObjectType::Bom);
  const bool set = user != nullptr && user->IsFormationSetted(icon->Id, isBom, 0);
  // With no UserData the unit counts as not set, which matches a toggle whose setFlg is false.
  return set == setFlg;
}

}  // namespace Filter

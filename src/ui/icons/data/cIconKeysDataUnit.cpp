/*
 * Derives a unit icon's pictures, texts, ownership and sort values from its unit data and, where
 * the account matters, from the UserData singleton. Paths depend on the current icon type as well
 * as the unit, so ChangeIconType alters what later path calls return. Id and the unit's card id
 * must be kept apart: equality, new-face marks and inventory lookups use Id, while GetPossNum and
 * GetUnitId use the card id. GetComparison gives one key per sort type, and the kind of value in
 * it varies with that type.
 */
#include "ui/icons/data/cIconKeysDataUnit.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/states/units/PictureBookData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "engine/core/Debug.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/data/cUnitIconPaths.h"

namespace {

// Widens numbers to std::int64_t, so that all numeric sort types yield the same kind of key.
SortKey Int(std::int64_t v) { return SortKey{v}; }

}  // namespace

cIconKeysDataUnit::cIconKeysDataUnit(eIconType iconType, std::shared_ptr<CharacterDataBase> unitData, int id)
    : cIconKeysData(iconType), Id(id), UnitData(std::move(unitData)) {}

std::string cIconKeysDataUnit::BackPath() const { return cUnitIconPaths::Back(m_iconType, UnitData.get()); }

std::string cIconKeysDataUnit::IconPath() const {
  // The null check is needed here because the resource id is read from the unit. Back and Frame
  // are handed the pointer as it is, null included.
  return UnitData != nullptr ? cUnitIconPaths::Icon(m_iconType, UnitData.get(), UnitData->ResourceId()) : "";
}

std::string cIconKeysDataUnit::IconOriginPath() const {
  // Follows the same path rule as IconPath, but with the origin resource id, so the two differ
  // only through that id.
  return UnitData != nullptr ? cUnitIconPaths::Icon(m_iconType, UnitData.get(), UnitData->OriginResourceId()) : "";
}

std::string cIconKeysDataUnit::FramePath() const { return cUnitIconPaths::Frame(m_iconType, UnitData.get()); }

std::string cIconKeysDataUnit::IconName() const { return UnitData != nullptr ? UnitData->FullName() : ""; }
int cIconKeysDataUnit::RarityId() const { return UnitData != nullptr ? UnitData->Rarity() : 0; }
std::string cIconKeysDataUnit::GetIconName() const { return IconName(); }

std::int64_t cIconKeysDataUnit::GetPossNum() const {
  const auto& user = UserData::Instance();
  if (user == nullptr) return 0;
  // Without unit data Id serves as the card id, and the search goes to the units, since
  // IsBomUnitIcon is then false. The result says owned or not, 1 or 0, and is no count of copies.
  const int cardId = UnitData != nullptr ? UnitData->Id() : Id;
  const auto owned = IsBomUnitIcon() ? user->GetPossBomFromCardId(cardId) : user->GetPossUnitFromCardId(cardId);
  return owned != nullptr ? 1 : 0;
}

std::string cIconKeysDataUnit::GetText() const {
  if (UnitData == nullptr) return "";
  const auto book = PictureBookData::GetPictureBookData(UnitData->PictureTextId());
  return book ? book->IconText : "";
}

bool cIconKeysDataUnit::Equals(const cIconKeysData* data) const {
  const auto* other = dynamic_cast<const cIconKeysDataUnit*>(data);
  // Only Id counts, not the icon type or the unit data. Derived keys pass the cast, so compare
  // keys only where Id has the same meaning.
  return other != nullptr && other->Id == Id;
}

bool cIconKeysDataUnit::IsBomUnitIcon() const { return UnitData != nullptr && UnitData->IsBom(); }

std::shared_ptr<const cUnitCard> cIconKeysDataUnit::UnitCard() const {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || UnitData == nullptr) return nullptr;
  // The card is requested as a Player object whatever the unit's own object type is.
  return factory->GetUnitCard(UnitData->Id(), eBattleObjectType::Player);
}

bool cIconKeysDataUnit::IsUnit() const { return cIconTypeExpand::IsUnit(m_iconType); }
int cIconKeysDataUnit::GetUnitId() const { return UnitData != nullptr ? UnitData->Id() : 0; }

void cIconKeysDataUnit::ChangeIconType(eIconType type) {
  switch (type) {
    case eIconType::Player:
    case eIconType::Unit:
    case eIconType::PictureUnit:
    case eIconType::NovelUnit:
    case eIconType::DeckUnit:
    case eIconType::UnitList: m_iconType = type; break;
    // Other types are ignored silently, so the previous type and its pictures stay in use.
    default: break;
  }
}

SortKey cIconKeysDataUnit::GetComparison(eSortType sortType) const {
  // Comes first because the cases below read the unit directly. It also covers sort types such as
  // DeckState that need only Id.
  if (UnitData == nullptr) return Int(0);
  const CharacterDataBase& unit = *UnitData;
  // Rank, cost, skill level and awake abilities are read from PlayerData. For any other unit the
  // cast gives null and those keys are 0.
  const auto* player = dynamic_cast<const PlayerData*>(&unit);
  switch (sortType) {
    case eSortType::Rarity: return Int(unit.RarityData().orderVal);
    // Carries the same id as AttributeEqual, but in a key type of its own, where AttributeEqual
    // gives a plain number. A unit without an attribute uses 0 in both.
    case eSortType::Attribute: return AttributeSortKey{unit.Attribute() != nullptr ? unit.Attribute()->Id() : 0};
    case eSortType::Class: return Int(unit.ClassId());
    case eSortType::Level: return Int(unit.Level());
    case eSortType::Rank: return Int(player != nullptr ? player->Rank() : 0);
    case eSortType::Get: return Int(Id);
    // Orders by the picture text id, not by the card id or the key's own Id.
    case eSortType::Id: return Int(unit.PictureTextId());
    case eSortType::AttributeEqual: return Int(unit.Attribute() != nullptr ? unit.Attribute()->Id() : 0);
    case eSortType::Name: return SortKey{unit.Kana()};
    case eSortType::HP: return Int(unit.Life());
    case eSortType::AttackPower: return Int(unit.Power());
    case eSortType::DefensePower: return Int(unit.Defense());
    case eSortType::MagicDefensePower: return Int(unit.MagicDefense());
    case eSortType::BlockCount: return Int(unit.BlockNum());
    case eSortType::AttackRange: return Int(unit.AttackRange());
    case eSortType::AttackSpeed: return Int(unit.AttackSpeed());
    case eSortType::SortieCost: return Int(player != nullptr ? player->Cost() : 0);
    case eSortType::ExSkillLevel: return Int(player != nullptr ? player->SkillLevel() : 0);
    case eSortType::AwakingAbilityCount:
      return Int(player != nullptr ? static_cast<std::int64_t>(player->GetAwakeAbility().size()) : 0);
    case eSortType::DeckState: {
      const auto& user = UserData::Instance();
      return SortKey{user != nullptr && user->IsFormationSetted(Id, false, 0)};
    }
    // Listed so that they give a constant quietly. Falling to the default would log an error.
    case eSortType::Acquired:
    case eSortType::Unspecified: return Int(0);
    case eSortType::MyPageSelect: {
      const auto& user = UserData::Instance();
      // Id must be an inventory id here. A unit that is not owned gives false before the selection
      // is looked at.
      const auto owned = user != nullptr ? user->GetPossUnitFromInvId(Id) : nullptr;
      if (owned == nullptr) return SortKey{false};
      const auto cards = user->HomePrefs.MyPageUnitCardIds().value_or(std::vector<int>{});
      // The selection holds card ids, so the owned unit's CharaId is searched for and not Id. A
      // selection that was never set counts as empty.
      return SortKey{std::find(cards.begin(), cards.end(), owned->CharaId) != cards.end()};
    }
    case eSortType::UniqueWeapon: {
      const auto owned = GameDataBuilders::CreatePossUnitFromInvId(Id);
      if (owned == nullptr) return Int(1);
      // Forms three groups: 0 for a weapon with a level and no next one available, 1 above for a
      // unit that is not owned, 2 for the rest. Level 3 with nothing next gives 0, while level 3
      // with a next one, or level 0, gives 2.
      return Int(owned->UniqueWeaponLevel() != 0 && !owned->NextUniqueWeaponAvailable() ? 0 : 2);
    }
    case eSortType::PopularVoteSelect: {
      const auto& user = UserData::Instance();
      if (user == nullptr) return SortKey{false};
      const auto& ids = user->PopularVoteState.SelectCardIdList();
      // Votes are matched by the unit's card id, so all copies of one card get the same key.
      return SortKey{std::find(ids.begin(), ids.end(), unit.Id()) != ids.end()};
    }
    default: break;
  }
  // Reached only by sort types without a case above. The name may be null, and then the number is
  // logged, since building a string from null is not allowed.
  const char* name = cSortTypeExpand::GetName(sortType);
  engine::Debug::LogError(std::string("ソート条件の文字列が存在しません ") +
                          (name != nullptr ? name : std::to_string(static_cast<int>(sortType))));
  return Int(0);
}

namespace {

// The object type goes with Id into the new-face lookups below. None stands for a key without unit
// data.
eBattleObjectType UnitIconObjectType(const cIconKeysDataUnit& key) {
  return key.UnitData != nullptr ? key.UnitData->ObjectType() : eBattleObjectType::None;
}

}  // namespace

bool cIconKeysDataUnit::IsNewface(const UserData& user) const { return user.IsNewface(UnitIconObjectType(*this), Id); }

bool cIconKeysDataUnit::HaveSeenFace(UserData& user) const { return user.HaveSeenFace(UnitIconObjectType(*this), Id); }

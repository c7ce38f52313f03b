/*
 * Builds the icon keys for unit skins, non-player units and enemies. Each main constructor turns
 * ids into game data once and stores the result; the path, name and text methods then read those
 * stored fields. A failed lookup does not throw here but leaves fields at their defaults, which is
 * why many getters test for null first. Attribute rows come from the factory's cached table rather
 * than from the temporary unit.
 */
#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/battle/cCharacterResourcePath.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/units/PictureBookData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "server/records/client/player/PlayerUnit.h"
#include "masterdata/unit/CharacterType.h"
#include "ui/icons/data/cIconKeysDataEnemy.h"
#include "ui/icons/data/cIconKeysDataNpc.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/data/cItemIconFacts.h"
#include "ui/icons/data/cUnitIconPaths.h"

namespace {

// The attribute row sharing the factory's cached table, so a key keeps it alive.
std::shared_ptr<const AttributeData> SharedAttribute(int attributeId) {
  const auto& factory = GameDataFactory::Instance();
  if (factory == nullptr || factory->AttrTable == nullptr) return nullptr;
  const AttributeData* row = factory->AttrTable->GetData(attributeId);
  if (row == nullptr) return nullptr;
  // The aliasing constructor points at the row but counts references on the whole table, so the
  // row is never deleted on its own.
  return std::shared_ptr<const AttributeData>(factory->AttrTable, row);
}

std::string PictureText(int pictureTextId) {
  const auto book = PictureBookData::GetPictureBookData(pictureTextId);
  return book ? book->IconText : "";
}

// Accepts an optional sign followed by digits only, with no spaces or trailing text. The output is
// written only on success, so callers keep their initial value otherwise.
bool ParseInt32(std::string_view text, int& out) {
  if (text.empty()) return false;
  std::int64_t value = 0;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
    if (text.size() == 1) return false;
  }
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
    // Checking after each digit keeps the 64-bit value from overflowing on long input. The limit
    // is one above the largest int so that the magnitude of -2147483648 can still pass.
    if (value > 2147483648LL) return false;
  }
  if (negative) value = -value;
  // With the sign applied, 2147483648 is refused and -2147483648 is accepted.
  if (value > 2147483647LL || value < -2147483648LL) return false;
  out = static_cast<int>(value);
  return true;
}

}  // namespace

// Unit skins.

std::pair<int, int> cIconKeysDataUnitSkin::GetUnitIdAndSkinId(std::string_view itemId) {
  // The numbers sit around the last underscore, after the last dot: "skin.601_2" has them at 4 and
  // 8, giving unit 601 and skin 2.
  const auto dot = itemId.rfind('.');
  const auto underscore = itemId.rfind('_');
  // A dot behind the underscore would make the length below negative, so that order is refused.
  // Each failure returns a pair of zeros, never one parsed half.
  if (itemId.empty() || dot == std::string_view::npos || underscore == std::string_view::npos || dot > underscore) {
    return {0, 0};
  }
  int unitId = 0;
  int skinId = 0;
  if (!ParseInt32(itemId.substr(dot + 1, underscore - dot - 1), unitId)) return {0, 0};
  if (!ParseInt32(itemId.substr(underscore + 1), skinId)) return {0, 0};
  return {unitId, skinId};
}

std::shared_ptr<PlayerData> cIconKeysDataUnitSkin::GetPlayerData(int unitId, int skinId) {
  // A bare record with just the card and skin set is enough to build the unit, so the player need
  // not hold it.
  ServerData::PlayerUnit record;
  record.cardId = unitId;
  record.skinId = skinId;
  const UnitBasisData basis(record);
  return GameDataBuilders::CreatePlayerData(&basis, false);
}

cIconKeysDataUnitSkin::cIconKeysDataUnitSkin(eIconType iconType, cItemDataPtr skinItem)
    : cIconKeysData(iconType), ItemData(std::move(skinItem)) {
  if (ItemData == nullptr) return;
  // An id that cannot be parsed still goes on to GetPlayerData, as unit 0 with skin 0.
  const auto [unitId, skinId] = GetUnitIdAndSkinId(ItemData->Id());
  SkinId = skinId;
  UnitData = GetPlayerData(unitId, skinId);
}

std::string cIconKeysDataUnitSkin::BackPath() const { return cUnitIconPaths::Back(m_iconType, UnitData.get()); }
std::string cIconKeysDataUnitSkin::IconPath() const {
  // Checked here because ResourceId() is read from the unit; the back and frame helpers are handed
  // the pointer even when it is null.
  return UnitData != nullptr ? cUnitIconPaths::Icon(m_iconType, UnitData.get(), UnitData->ResourceId()) : "";
}
std::string cIconKeysDataUnitSkin::FramePath() const { return cUnitIconPaths::Frame(m_iconType, UnitData.get()); }
std::string cIconKeysDataUnitSkin::IconName() const { return cItemIconFacts::ItemName(ItemData.get()); }
int cIconKeysDataUnitSkin::RarityId() const { return UnitData != nullptr ? UnitData->Rarity() : 0; }
std::int64_t cIconKeysDataUnitSkin::GetPossNum() const { return cItemIconFacts::ItemPossNum(ItemData.get()); }
std::int64_t cIconKeysDataUnitSkin::GetMaxPossNum() const { return cItemIconFacts::ItemMaxPossNum(ItemData.get()); }
std::string cIconKeysDataUnitSkin::GetText() const { return cItemIconFacts::ItemText(ItemData.get()); }

bool cIconKeysDataUnitSkin::Equals(const cIconKeysData* data) const {
  const auto* other = dynamic_cast<const cIconKeysDataUnitSkin*>(data);
  // Two separate item records with the same id count as the same skin. A key without an item
  // equals nothing, not even itself.
  return other != nullptr && other->ItemData != nullptr && ItemData != nullptr && other->ItemData->Id() == ItemData->Id();
}

// Non-player units.

cIconKeysDataNpc::cIconKeysDataNpc(eIconType iconType, int npcId, int unitCardId)
    : cIconKeysData(iconType), NpcId(npcId), m_unitCardId(unitCardId) {
  std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePlayerData(unitCardId);
  // The same card id is tried as a second kind of unit when no player unit can be built. If both
  // fail, the key keeps just its ids and defaults.
  if (unit == nullptr) unit = GameDataBuilders::CreateBomData(unitCardId);
  if (unit == nullptr) return;
  ResourcesId = unit->ResourceId();
  Rarity = unit->RarityData();
  // The row is looked up again by id so that the key shares the table; the unit itself is a local
  // that the key does not keep.
  Attribute = unit->Attribute() != nullptr ? SharedAttribute(unit->Attribute()->Id()) : nullptr;
  m_npcName = unit->FullName();
  ClassId = unit->ClassId();
  // The override blanks the job and attribute paths and selects another frame suffix.
  if (unit->IsBom()) OverRideIconType = eIconType::PlayerBom;
}

// Rebuilds the key from its ids instead of copying members. The copy has the type Npc whatever the
// source had, and list state such as Selected starts at its default.
cIconKeysDataNpc::cIconKeysDataNpc(const cIconKeysDataNpc& other)
    : cIconKeysDataNpc(eIconType::Npc, other.NpcId, other.m_unitCardId) {}

std::string cIconKeysDataNpc::GetJobIconPath() const {
  if (ClassId == 0 || OverRideIconType == eIconType::PlayerBom) return "";
  return cUnitIconPaths::Job(ClassId);
}

std::string cIconKeysDataNpc::GetAttributePath() const {
  if (Attribute == nullptr || OverRideIconType == eIconType::PlayerBom) return "";
  return Attribute->GetTypeIconPath();
}

std::string cIconKeysDataNpc::BackPath() const {
  return cUnitIconPaths::AttributeBack(Attribute.get(), cIconTypeExpand::GetSuffix(m_iconType));
}
std::string cIconKeysDataNpc::IconPath() const {
  return cCharacterResourcePath::GetIconPath(ResourcesId, 0, cIconTypeExpand::GetFaceSuffix(m_iconType));
}
std::string cIconKeysDataNpc::FramePath() const {
  // The override reaches the frame suffix alone; the background and face keep using m_iconType.
  const eIconType type = OverRideIconType == eIconType::None ? m_iconType : OverRideIconType;
  return Rarity.GetFramePath(cIconTypeExpand::GetSuffix(type));
}

// Enemies.

cIconKeysDataEnemy::cIconKeysDataEnemy(eIconType iconType, int enemyId, int enemyRevision, eEnemyIconType enemyIconType)
    : cIconKeysData(iconType), m_enemyIconType(enemyIconType) {
  EnemyData = GameDataBuilders::CreateEnemyData(enemyId, enemyRevision);
  // The id comes from the loaded data, not the argument, so it stays at 0 when the enemy is not
  // found.
  if (EnemyData != nullptr) Id = EnemyData->Id();
  if (const auto& factory = GameDataFactory::Instance()) Rarity = factory->GetRarity(CharacterType::RarityType::Unknown);
  // Rarity and attribute are the same for every enemy key and are set even when no enemy data was
  // found.
  Attribute = SharedAttribute(1);
}

std::string cIconKeysDataEnemy::BackPath() const {
  if (Attribute == nullptr) return "";
  return Attribute->GetEnemyFaceIconBackPath(m_enemyIconType, cIconTypeExpand::GetSuffix(m_iconType));
}
std::string cIconKeysDataEnemy::IconPath() const {
  if (EnemyData == nullptr) return "";
  return cCharacterResourcePath::GetIconPath(EnemyData->ResourceId(), 0, cIconTypeExpand::GetFaceSuffix(m_iconType));
}
std::string cIconKeysDataEnemy::FramePath() const { return Rarity.GetFramePath(cIconTypeExpand::GetSuffix(m_iconType)); }
std::string cIconKeysDataEnemy::IconName() const { return EnemyData != nullptr ? EnemyData->FullName() : ""; }
// The text belongs to the picture book entry the enemy points to, and is empty if there is none.
std::string cIconKeysDataEnemy::GetText() const { return EnemyData != nullptr ? PictureText(EnemyData->PictureTextId()) : ""; }

bool cIconKeysDataEnemy::Equals(const cIconKeysData* data) const {
  const auto* other = dynamic_cast<const cIconKeysDataEnemy*>(data);
  // Compares the ids of the loaded data; the icon types are ignored, and a key without data equals
  // nothing.
  return other != nullptr && other->EnemyData != nullptr && EnemyData != nullptr && other->EnemyData->Id() == EnemyData->Id();
}

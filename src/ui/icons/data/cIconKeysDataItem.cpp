/*
 * Fills in the item-based icon keys, whose facts mostly come from cItemIconFacts, called with a
 * raw record pointer that may be null. Rarity takes two steps: RarityId reads an id from the item,
 * then GearRarity turns it into the rarity used for background and frame. The classes differ in
 * what they count as equal.
 */
#include "ui/icons/data/cIconKeysDataItem.h"

#include "account/possessions/cWalletManager.h"
#include "ui/icons/data/cItemIconFacts.h"

namespace {
// Lets ItemId return a reference without an item, which needs a string that outlives the call.
const std::string kEmpty;
}

Rarity cIconKeysDataItem::GetRarity() const { return cItemIconFacts::GearRarity(RarityId()); }
const std::string& cIconKeysDataItem::ItemId() const { return ItemData != nullptr ? ItemData->Id() : kEmpty; }
std::string cIconKeysDataItem::IconPath() const { return cWalletManager::GetPointIconPath(ItemId()); }
std::string cIconKeysDataItem::IconName() const { return cItemIconFacts::ItemName(ItemData.get()); }
int cIconKeysDataItem::RarityId() const { return cItemIconFacts::ItemRarityId(ItemData.get()); }
std::int64_t cIconKeysDataItem::GetPossNum() const { return cItemIconFacts::ItemPossNum(ItemData.get()); }
std::int64_t cIconKeysDataItem::GetMaxPossNum() const { return cItemIconFacts::ItemMaxPossNum(ItemData.get()); }
std::string cIconKeysDataItem::GetText() const { return cItemIconFacts::ItemText(ItemData.get()); }

bool cIconKeysDataItem::Equals(const cIconKeysData* data) const {
  // Derived keys pass this cast too, so a recipe key of the same item id is equal here. Two keys
  // without an item share kEmpty as their id and match as well.
  const auto* other = dynamic_cast<const cIconKeysDataItem*>(data);
  return other != nullptr && other->ItemId() == ItemId();
}

cIconKeysDataSubSkillRecipe::cIconKeysDataSubSkillRecipe(eIconType iconType, cItemDataPtr item)
    : cIconKeysDataItem(iconType, std::move(item)) {
  int recipeId = 0;
  // On failure m_recipeId keeps its 0, whatever the lookup left in the local variable.
  if (ItemData != nullptr && cWalletManager::TryGetSubSkillRecipeIdByRid(ItemData->Id(), recipeId)) m_recipeId = recipeId;
}

bool cIconKeysDataSubSkillRecipe::Equals(const cIconKeysData* data) const {
  // Narrower than the base check: only another recipe key passes, not a plain item key of the same
  // id.
  const auto* other = dynamic_cast<const cIconKeysDataSubSkillRecipe*>(data);
  return other != nullptr && other->ItemId() == ItemId();
}

Rarity cIconKeysDataExSkillKey::GetRarity() const { return cItemIconFacts::GearRarity(RarityId()); }
std::string cIconKeysDataExSkillKey::IconName() const { return cItemIconFacts::ItemName(ItemData.get()); }
int cIconKeysDataExSkillKey::RarityId() const { return cItemIconFacts::ItemRarityId(ItemData.get()); }
std::int64_t cIconKeysDataExSkillKey::GetPossNum() const { return cItemIconFacts::ItemPossNum(ItemData.get()); }
std::int64_t cIconKeysDataExSkillKey::GetMaxPossNum() const { return cItemIconFacts::ItemMaxPossNum(ItemData.get()); }
std::string cIconKeysDataExSkillKey::GetText() const { return cItemIconFacts::ItemText(ItemData.get()); }

bool cIconKeysDataExSkillKey::Equals(const cIconKeysData* data) const {
  // This class does not derive from cIconKeysDataItem, so another EX-skill key fails the cast.
  // Both items must exist, so a missing one never matches.
  const auto* other = dynamic_cast<const cIconKeysDataItem*>(data);
  return other != nullptr && ItemData != nullptr && other->ItemData != nullptr && other->ItemData->Id() == ItemData->Id();
}

/*
 * Turns possessions into icon keys and icon keys back into resource ids. Rewards, item records and
 * resource ids are first reduced to a category and a name, and the pair overload then picks the
 * key class; the wallet and shop reward lists and the experience split go through it as well,
 * while held items are keyed straight from their records. Nothing is kept between calls: the data
 * comes from the wallet manager passed in and from the master data and manager singletons. A key
 * may carry null data, so a non-null key does not prove that its subject was found.
 */
#include "ui/icons/wallet/WalletIcons.h"

#include <algorithm>
#include <limits>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitCommonDataManager.h"
#include "engine/core/Debug.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/talents/AttachAbilityLookup.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/rewards/cReward.h"
#include "ui/icons/data/UnitFeedingTotals.h"
#include "ui/icons/data/cIconKeysDataAttachable.h"
#include "ui/icons/data/cIconKeysDataBonusPass.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataLoginBonus.h"
#include "ui/icons/data/cIconKeysDataShop.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/data/cItemIconFacts.h"

namespace {

constexpr std::string_view kItemEquip = "item.equip.";
constexpr std::string_view kItemUnitSkin = "item.unit_skin.";
constexpr std::string_view kItemExSkillKey = "item.exskill_key.";
constexpr std::string_view kItemSubSkillRecipe = "item.sskill_rcp.";

// A text shorter than the head is fine: substr stops at its end and the comparison fails.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// No equipment becomes a null pointer, which the equipment key then carries.
std::shared_ptr<const EquipmentData> SharedEquipment(std::optional<EquipmentData> data) {
  if (!data) return nullptr;
  return std::make_shared<const EquipmentData>(std::move(*data));
}

// Chooses the key class by id prefix and puts the held record itself into the key, where the pair
// overload makes a new item through CreateItem.
cIconKeysDataPtr HeldItemIcon(const cItemDataPtr& item) {
  const std::string& id = item->Id();
  if (StartsWith(id, kItemExSkillKey)) return std::make_shared<cIconKeysDataExSkillKey>(eIconType::ViewerItem, item);
  if (StartsWith(id, kItemSubSkillRecipe)) return std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::ViewerItem, item);
  return std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, item);
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647.
int NarrowToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The category chooses the key class, and a category matched by no branch ends as a wallet key.
// Null comes back only where the name must be a decimal number and is not; a well-formed number
// without data behind it still gives a key.
WalletIcons::IconDataPtr WalletIcons::CreateIconData(const cWalletManager& wallets, std::string_view category,
                                                     std::string_view name) {
  if (category == cWalletManager::WalletCategory_Equip) {
    const auto id = cWalletManager::DecimalName(category, name);
    if (!id) return nullptr;
    const auto& equipment = EquipmentManager::Instance();
    return std::make_shared<cIconKeysDataEquip>(
        eIconType::ViewerEquip, equipment != nullptr ? SharedEquipment(equipment->CreateData(*id)) : nullptr);
  }
  if (category == cWalletManager::WalletCategory_BonusPass)
    return std::make_shared<cIconKeysDataBonusPass>(eIconType::ViewerItem, std::string(name));
  if (category == cWalletManager::WalletCategory_Attachable) {
    const auto id = cWalletManager::DecimalName(category, name);
    if (!id) return nullptr;
    return std::make_shared<cIconKeysDataAttachable>(eIconType::Attachable, AttachAbilityLookup::Find(*id));
  }
  // Both kinds share one key class and differ in the builder that makes the unit. The id is stored
  // next to the unit.
  if (category == cWalletManager::WalletCategory_Bom || category == cWalletManager::WalletCategory_Unit) {
    const auto id = cWalletManager::DecimalName(category, name);
    if (!id) return nullptr;
    std::shared_ptr<CharacterDataBase> unit;
    if (category == cWalletManager::WalletCategory_Bom) {
      unit = GameDataBuilders::CreateBomData(*id);
    } else {
      unit = GameDataBuilders::CreatePlayerData(*id);
    }
    return std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, std::move(unit), *id);
  }
  // The key wants the whole resource id, so the category is put back in front: name "unlock.5"
  // becomes "loginbonus.unlock.5".
  if (category == cWalletManager::WalletCategory_LoginBonus) {
    return std::make_shared<cIconKeysDataLoginBonus>(
        eIconType::ViewerItem, std::string(cWalletManager::WalletCategory_LoginBonus) + "." + std::string(name));
  }
  if (category == cWalletManager::WalletCategory_Item) {
    // Names in the item category are full ids such as "item.equip.12", which is why the prefixes
    // include "item.". Equipment is handled before CreateItem because its key takes equipment
    // data, not an item.
    if (StartsWith(name, kItemEquip)) {
      const auto& equipment = EquipmentManager::Instance();
      return std::make_shared<cIconKeysDataEquip>(
          eIconType::ViewerEquip, equipment != nullptr ? SharedEquipment(equipment->CreateData(name)) : nullptr);
    }
    // The new item carries the count the wallet manager gives for this name. Each branch below
    // moves the item and returns, so it is handed on just once.
    cItemDataPtr item = wallets.CreateItem(name, wallets.GetValue(name));
    if (StartsWith(name, kItemUnitSkin))
      return std::make_shared<cIconKeysDataUnitSkin>(eIconType::PictureUnit, std::move(item));
    if (StartsWith(name, kItemExSkillKey))
      return std::make_shared<cIconKeysDataExSkillKey>(eIconType::ViewerItem, std::move(item));
    if (StartsWith(name, kItemSubSkillRecipe)) {
      return std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::ViewerItem, std::move(item));
    }
    return std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, std::move(item));
  }
  if (category == cWalletManager::WalletCategory_Shop) {
    return std::make_shared<cIconKeysDataShop>(eIconType::ShopIcon, std::string(category), std::string(name));
  }
  // A pair without a template still gets a usable key. Category and name are filled in so that the
  // resource id can be formed, as "point" and "silver" give "wallet.point.silver", and the rarity
  // is that of C1 gear.
  cWalletTemplate data;
  if (const cWalletTemplate* t = wallets.GetWalletTemplate(category, name)) {
    data = *t;
  } else {
    data.category = std::string(category);
    data.name = std::string(name);
    data.rarity = cItemIconFacts::GearRarity("C1").id;
  }
  // The value is 0 even for a wallet the player holds; this key describes the wallet, not the held
  // amount.
  return std::make_shared<cIconKeysDataWallet>(eIconType::ViewerItem,
                                               std::make_shared<const cWalletData>(std::move(data), 0));
}

// Splits the reward's resource id by its head. "wallet.point.gold" gives "point" and "gold", an
// item keeps its whole id as the name, and "loginbonus.unlock.5" keeps everything after the first
// dot, since the last segment alone would lose "unlock".
WalletIcons::IconDataPtr WalletIcons::CreateIconData(const cWalletManager& wallets, const cReward& reward) {
  const std::string rid = cWalletManager::GetWalletRid(reward.Category(), reward.Name());
  const auto parts = cWalletManager::RidSegments(rid);
  const std::string_view head = parts.front();
  const std::string_view category = head == cWalletManager::WalletCategory_Wallet && parts.size() > 1 ? parts[1] : head;
  std::string_view name;
  // The name can be a view into rid, so rid must live until the final call returns.
  const auto firstDot = std::string_view(rid).find('.');
  if (head == cWalletManager::WalletCategory_Item) {
    name = rid;
  } else if (head == cWalletManager::WalletCategory_LoginBonus && firstDot != std::string_view::npos) {
    name = std::string_view(rid).substr(firstDot + 1);
  } else {
    name = parts.back();
  }
  return CreateIconData(wallets, category, name);
}

// Only the record's id matters here; its count does not reach the key.
WalletIcons::IconDataPtr WalletIcons::CreateIconData(const cWalletManager& wallets, const ServerData::ItemData& item) {
  return CreateIconData(wallets, item.rid);
}

WalletIcons::IconDataPtr WalletIcons::CreateIconData(const cWalletManager& wallets, std::string_view rid) {
  const auto [category, name] = cWalletManager::IconPairOfRid(rid);
  return CreateIconData(wallets, category, name);
}

// Tests the key classes in turn and reads the id from the data each one carries. Null data and
// kinds without a branch give an empty string. It is no exact inverse: a key made from
// "unit.card.601" comes back as "unit.601".
std::string WalletIcons::CreateRid(const cIconKeysData* iconData) {
  if (iconData == nullptr) return "";
  if (const auto* a = dynamic_cast<const cIconKeysDataAttachable*>(iconData)) {
    return a->AbilityData != nullptr ? "attachable." + std::to_string(a->AbilityData->id) : "";
  }
  if (const auto* e = dynamic_cast<const cIconKeysDataEquip*>(iconData))
    return e->EquipData != nullptr ? e->EquipData->ItemId() : "";
  if (const auto* i = dynamic_cast<const cIconKeysDataItem*>(iconData))
    return i->ItemData != nullptr ? i->ItemData->Id() : "";
  if (const auto* u = dynamic_cast<const cIconKeysDataUnit*>(iconData)) {
    if (u->UnitData == nullptr) return "";
    // The number is taken from the unit data, not from the key's own Id.
    return std::string(u->IsBomUnitIcon() ? cWalletManager::WalletCategory_Bom : cWalletManager::WalletCategory_Unit) + "." +
           std::to_string(u->UnitData->Id());
  }
  if (const auto* w = dynamic_cast<const cIconKeysDataWallet*>(iconData))
    return w->WalletData != nullptr ? w->WalletData->Rid() : "";
  if (const auto* s = dynamic_cast<const cIconKeysDataUnitSkin*>(iconData))
    return s->ItemData != nullptr ? s->ItemData->Id() : "";
  return "";
}

// Pairs each reward's icon with its total over all purchases: a count of 10 bought 3 times gives
// 30. Rewards without a positive count are skipped. The icon in a pair can be null when the
// reward's name is malformed, so callers must check it.
std::vector<std::pair<WalletIcons::IconDataPtr, int64_t>> WalletIcons::CreateRewardIconFromShopData(
    const cWalletManager& wallets, const std::shared_ptr<const cShopData>& shopData, int64_t purchaseValue) {
  std::vector<std::pair<IconDataPtr, int64_t>> out;
  if (shopData == nullptr) return out;
  for (const cReward& reward : shopData->ShopRewards()) {
    if (reward.Count() <= 0) continue;
    IconDataPtr icon = CreateIconData(wallets, reward.Category(), reward.Name());
    // The cast also takes a null icon and gives null, so no separate check is needed.
    if (auto* loginBonus = dynamic_cast<cIconKeysDataLoginBonus*>(icon.get())) loginBonus->SetShopData(shopData);
    int64_t total = 0;
    // A product that does not fit is reported as the largest int64 value instead of wrapping.
    if (__builtin_mul_overflow(reward.Count(), purchaseValue, &total)) total = std::numeric_limits<int64_t>::max();
    out.emplace_back(std::move(icon), total);
  }
  return out;
}

std::vector<WalletIcons::IconDataPtr> WalletIcons::GetPossessWalletData(const cWalletManager& wallets) {
  cWalletManager::Batch held;
  for (const auto& w : wallets.Wallets()) {
    // Null entries are dropped here, which lets the sort below dereference freely.
    if (w != nullptr && !w->IsExpired()) held.push_back(w);
  }
  // Lower priorities come first, and the id breaks ties so that the order does not depend on the
  // manager's.
  std::stable_sort(held.begin(), held.end(), [](const cWalletDataPtr& a, const cWalletDataPtr& b) {
    if (a->SortPriority() != b->SortPriority()) return a->SortPriority() < b->SortPriority();
    return a->Rid() < b->Rid();
  });
  std::vector<IconDataPtr> out;
  for (const auto& w : held) {
    // A wallet whose pair gives no key is left out, so the list holds no nulls.
    if (IconDataPtr icon = CreateIconData(wallets, w->Category(), w->Name())) out.push_back(std::move(icon));
  }
  return out;
}

std::vector<WalletIcons::IconDataPtr> WalletIcons::GetPossessItemData(const cWalletManager& wallets) {
  std::vector<cItemDataPtr> held;
  for (const auto& item : wallets.Items()) {
    // Only null entries are dropped; items with a count of zero stay in the list.
    if (item != nullptr) held.push_back(item);
  }
  std::stable_sort(held.begin(), held.end(), [](const cItemDataPtr& a, const cItemDataPtr& b) {
    if (a->SortPriority() != b->SortPriority()) return a->SortPriority() < b->SortPriority();
    return a->Id() < b->Id();
  });
  std::vector<IconDataPtr> out;
  for (const auto& item : held) out.push_back(HeldItemIcon(item));
  return out;
}

std::vector<WalletIcons::IconDataPtr> WalletIcons::GetPossessSubSkillRecipe(const cWalletManager& wallets) {
  std::vector<IconDataPtr> out;
  // Filtering the full item list keeps its order. The temporary list lives as long as the loop, so
  // its keys can be moved out.
  for (auto& icon : GetPossessItemData(wallets)) {
    if (dynamic_cast<const cIconKeysDataSubSkillRecipe*>(icon.get()) != nullptr && icon->GetPossNum() > 0) {
      out.push_back(std::move(icon));
    }
  }
  return out;
}

// Splits greedily. If the items gave 10000, 1000 and 100, then 12345 would yield 1, 2 and 3 and
// leave 45 over.
std::vector<std::pair<WalletIcons::IconDataPtr, int>> WalletIcons::GetExpToExpItem(const cWalletManager& wallets,
                                                                                   int64_t exp) {
  std::vector<std::pair<IconDataPtr, int>> items;
  for (const std::string_view name : {cWalletManager::WalletName_UnitExp_R, cWalletManager::WalletName_UnitExp_SR,
                                      cWalletManager::WalletName_UnitExp_SSR}) {
    items.emplace_back(CreateIconData(wallets, cWalletManager::UnitMaterial, name), 0);
  }
  // A key without wallet data ranks as 0. The sort is descending, unlike the possession lists, and
  // by priority rather than by worth, so the split starts with the largest item only if the
  // priorities say so.
  const auto priority = [](const IconDataPtr& icon) {
    const auto* wallet = dynamic_cast<const cIconKeysDataWallet*>(icon.get());
    return wallet != nullptr && wallet->WalletData != nullptr ? wallet->WalletData->Data.sort_priority : 0;
  };
  std::stable_sort(items.begin(), items.end(),
                   [&](const auto& a, const auto& b) { return priority(a.first) > priority(b.first); });
  engine::Debug::Log("経験値アイテム数の取得計算開始");
  const auto& growth = UnitCommonDataManager::Instance();
  int64_t remaining = exp;
  for (auto& [icon, count] : items) {
    // Items not reached keep their count of 0 and stay in the result, so an exp of zero or less
    // returns all three with 0.
    if (remaining <= 0) break;
    // The worth of a single item; without the growth data it is 0 and nothing is counted.
    const int64_t one = growth != nullptr
                            ? UnitFeedingTotals::GetReinforceExp(*growth, {UnitFeedingTotals::MaterialData{icon, 1}}, true)
                            : 0;
    // Also keeps the division and the modulo below from dividing by zero.
    if (one <= 0) continue;
    count = NarrowToInt(remaining / one);
    remaining %= one;
  }
  return items;
}

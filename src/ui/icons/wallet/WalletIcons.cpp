// The wallet manager's icon-data operations: possessions to icon keys and back, display names,
// held possessions as icon lists, held amounts with caps, and the split of experience into items.
#include <algorithm>
#include <charconv>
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
#include "masterdata/rewards/cReward.h"
#include "masterdata/shop/cShopDataTable.h"
#include "server/records/client/ItemRecords.h"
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

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// A decimal int32 name; none (logged as a format error) otherwise.
std::optional<int> DecimalName(std::string_view category, std::string_view name) {
  int value = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (name.empty() || ec != std::errc() || end != name.data() + name.size()) {
    engine::Debug::LogError("format error: the " + std::string(category) + " name \"" + std::string(name) +
                            "\" is not a decimal number");
    return std::nullopt;
  }
  return value;
}

std::vector<std::string_view> SplitDots(std::string_view rid) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto dot = rid.find('.', start);
    parts.push_back(rid.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

std::shared_ptr<const EquipmentData> SharedEquipment(std::optional<EquipmentData> data) {
  if (!data) return nullptr;
  return std::make_shared<const EquipmentData>(std::move(*data));
}

cIconKeysDataPtr HeldItemIcon(const cItemDataPtr& item) {
  const std::string& id = item->Id();
  if (StartsWith(id, kItemExSkillKey)) return std::make_shared<cIconKeysDataExSkillKey>(eIconType::ViewerItem, item);
  if (StartsWith(id, kItemSubSkillRecipe)) return std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::ViewerItem, item);
  return std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, item);
}

int NarrowToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

cWalletManager::RidParts cWalletManager::IconPairOfRid(std::string_view rid) {
  const auto parts = SplitDots(rid);
  const std::string_view head = parts.front();
  const bool twoLevel = (head == WalletCategory_Wallet || head == WalletCategory_Skill) && parts.size() > 1;
  const std::string_view category = twoLevel ? parts[1] : head;
  const auto firstDot = rid.find('.');
  std::string_view name;
  if (head == WalletCategory_Item) {
    name = rid;
  } else if ((head == WalletCategory_BonusPass || head == WalletCategory_LoginBonus) && firstDot != std::string_view::npos) {
    // The login-bonus icon reads its sheet from the whole "loginbonus.unlock.N".
    name = rid.substr(firstDot + 1);
  } else {
    name = parts.back();
  }
  return {std::string(category), std::string(name)};
}

cWalletManager::IconDataPtr cWalletManager::CreateIconData(std::string_view category, std::string_view name) const {
  if (category == WalletCategory_Equip) {
    const auto id = DecimalName(category, name);
    if (!id) return nullptr;
    const auto& equipment = EquipmentManager::Instance();
    return std::make_shared<cIconKeysDataEquip>(
        eIconType::ViewerEquip, equipment != nullptr ? SharedEquipment(equipment->CreateData(*id)) : nullptr);
  }
  if (category == WalletCategory_BonusPass)
    return std::make_shared<cIconKeysDataBonusPass>(eIconType::ViewerItem, std::string(name));
  if (category == WalletCategory_Attachable) {
    const auto id = DecimalName(category, name);
    if (!id) return nullptr;
    return std::make_shared<cIconKeysDataAttachable>(eIconType::Attachable, cIconKeysDataAttachable::FindAttachAbility(*id));
  }
  if (category == WalletCategory_Bom || category == WalletCategory_Unit) {
    const auto id = DecimalName(category, name);
    if (!id) return nullptr;
    std::shared_ptr<CharacterDataBase> unit;
    if (category == WalletCategory_Bom) {
      unit = GameDataBuilders::CreateBomData(*id);
    } else {
      unit = GameDataBuilders::CreatePlayerData(*id);
    }
    return std::make_shared<cIconKeysDataUnit>(eIconType::PictureUnit, std::move(unit), *id);
  }
  if (category == WalletCategory_LoginBonus) {
    return std::make_shared<cIconKeysDataLoginBonus>(eIconType::ViewerItem,
                                                     std::string(WalletCategory_LoginBonus) + "." + std::string(name));
  }
  if (category == WalletCategory_Item) {
    if (StartsWith(name, kItemEquip)) {
      const auto& equipment = EquipmentManager::Instance();
      return std::make_shared<cIconKeysDataEquip>(
          eIconType::ViewerEquip, equipment != nullptr ? SharedEquipment(equipment->CreateData(name)) : nullptr);
    }
    cItemDataPtr item = CreateItem(name, GetValue(name));
    if (StartsWith(name, kItemUnitSkin))
      return std::make_shared<cIconKeysDataUnitSkin>(eIconType::PictureUnit, std::move(item));
    if (StartsWith(name, kItemExSkillKey))
      return std::make_shared<cIconKeysDataExSkillKey>(eIconType::ViewerItem, std::move(item));
    if (StartsWith(name, kItemSubSkillRecipe)) {
      return std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::ViewerItem, std::move(item));
    }
    return std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, std::move(item));
  }
  if (category == WalletCategory_Shop) {
    return std::make_shared<cIconKeysDataShop>(eIconType::ShopIcon, std::string(category), std::string(name));
  }
  cWalletTemplate data;
  if (const cWalletTemplate* t = GetWalletTemplate(category, name)) {
    data = *t;
  } else {
    data.category = std::string(category);
    data.name = std::string(name);
    data.rarity = cItemIconFacts::GearRarity("C1").id;
  }
  return std::make_shared<cIconKeysDataWallet>(eIconType::ViewerItem,
                                               std::make_shared<const cWalletData>(std::move(data), 0));
}

cWalletManager::IconDataPtr cWalletManager::CreateIconData(const cReward& reward) const {
  const std::string rid = GetWalletRid(reward.Category(), reward.Name());
  const auto parts = SplitDots(rid);
  const std::string_view head = parts.front();
  const std::string_view category = head == WalletCategory_Wallet && parts.size() > 1 ? parts[1] : head;
  std::string_view name;
  const auto firstDot = std::string_view(rid).find('.');
  if (head == WalletCategory_Item) {
    name = rid;
  } else if (head == WalletCategory_LoginBonus && firstDot != std::string_view::npos) {
    name = std::string_view(rid).substr(firstDot + 1);
  } else {
    name = parts.back();
  }
  return CreateIconData(category, name);
}

cWalletManager::IconDataPtr cWalletManager::CreateIconData(const ServerData::ItemData& item) const {
  return CreateIconData(item.rid);
}

cWalletManager::IconDataPtr cWalletManager::CreateIconData(std::string_view rid) const {
  const auto [category, name] = IconPairOfRid(rid);
  return CreateIconData(category, name);
}

std::string cWalletManager::CreateRid(const cIconKeysData* iconData) {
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
    return std::string(u->IsBomUnitIcon() ? WalletCategory_Bom : WalletCategory_Unit) + "." +
           std::to_string(u->UnitData->Id());
  }
  if (const auto* w = dynamic_cast<const cIconKeysDataWallet*>(iconData))
    return w->WalletData != nullptr ? w->WalletData->Rid() : "";
  if (const auto* s = dynamic_cast<const cIconKeysDataUnitSkin*>(iconData))
    return s->ItemData != nullptr ? s->ItemData->Id() : "";
  return "";
}

std::vector<std::pair<cWalletManager::IconDataPtr, int64_t>> cWalletManager::CreateRewardIconFromShopData(
    const std::shared_ptr<const cShopData>& shopData, int64_t purchaseValue) const {
  std::vector<std::pair<IconDataPtr, int64_t>> out;
  if (shopData == nullptr) return out;
  for (const cReward& reward : shopData->ShopRewards()) {
    if (reward.Count() <= 0) continue;
    IconDataPtr icon = CreateIconData(reward.Category(), reward.Name());
    if (auto* loginBonus = dynamic_cast<cIconKeysDataLoginBonus*>(icon.get())) loginBonus->SetShopData(shopData);
    int64_t total = 0;
    if (__builtin_mul_overflow(reward.Count(), purchaseValue, &total)) total = std::numeric_limits<int64_t>::max();
    out.emplace_back(std::move(icon), total);
  }
  return out;
}

std::vector<cWalletManager::IconDataPtr> cWalletManager::GetPossessWalletData() const {
  Batch held;
  for (const auto& w : m_wallets) {
    if (w != nullptr && !w->IsExpired()) held.push_back(w);
  }
  std::stable_sort(held.begin(), held.end(), [](const cWalletDataPtr& a, const cWalletDataPtr& b) {
    if (a->SortPriority() != b->SortPriority()) return a->SortPriority() < b->SortPriority();
    return a->Rid() < b->Rid();
  });
  std::vector<IconDataPtr> out;
  for (const auto& w : held) {
    if (IconDataPtr icon = CreateIconData(w->Category(), w->Name())) out.push_back(std::move(icon));
  }
  return out;
}

std::vector<cWalletManager::IconDataPtr> cWalletManager::GetPossessItemData() const {
  std::vector<cItemDataPtr> held;
  for (const auto& item : m_items) {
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

std::vector<cWalletManager::IconDataPtr> cWalletManager::GetPossessSubSkillRecipe() const {
  std::vector<IconDataPtr> out;
  for (auto& icon : GetPossessItemData()) {
    if (dynamic_cast<const cIconKeysDataSubSkillRecipe*>(icon.get()) != nullptr && icon->GetPossNum() > 0) {
      out.push_back(std::move(icon));
    }
  }
  return out;
}

std::optional<std::string> cWalletManager::GetWalletName(std::string_view category, std::string_view name) const {
  if (category == WalletCategory_Equip) {
    const auto& equipment = EquipmentManager::Instance();
    return equipment != nullptr ? equipment->GetName(name) : std::string();
  }
  if (category == WalletCategory_BonusPass) {
    if (const auto& passes = BonusPassDataBase::Instance()) {
      std::string shown = passes->GetInternalItemInfoByRid("bonus_pass." + std::string(name)).first;
      if (!shown.empty()) return shown;
    }
  } else if (category == WalletCategory_Attachable) {
    const auto id = DecimalName(category, name);
    const auto ability = id ? cIconKeysDataAttachable::FindAttachAbility(*id) : nullptr;
    if (ability == nullptr) return std::nullopt;
    return ability->name;
  } else if (category == WalletCategory_Bom || category == WalletCategory_Unit) {
    const auto id = DecimalName(category, name);
    if (!id) return std::nullopt;
    std::shared_ptr<CharacterDataBase> unit;
    if (category == WalletCategory_Bom) {
      unit = GameDataBuilders::CreateBomData(*id);
    } else {
      unit = GameDataBuilders::CreatePlayerData(*id);
    }
    if (unit == nullptr) return std::nullopt;
    return unit->FullName();
  } else if (category == WalletCategory_Item) {
    const cItemTemplate* t = m_ItemTemplateTable != nullptr ? m_ItemTemplateTable->GetData(name) : nullptr;
    if (t == nullptr) return std::nullopt;
    return t->display_name;
  } else if (category == WalletCategory_Shop) {
    return std::nullopt;
  }
  const cWalletTemplate* t = GetWalletTemplate(category, name);
  return t != nullptr ? t->wallet_name : std::string();
}

std::vector<std::pair<cWalletManager::IconDataPtr, int>> cWalletManager::GetExpToExpItem(int64_t exp) const {
  std::vector<std::pair<IconDataPtr, int>> items;
  for (const std::string_view name : {WalletName_UnitExp_R, WalletName_UnitExp_SR, WalletName_UnitExp_SSR}) {
    items.emplace_back(CreateIconData(UnitMaterial, name), 0);
  }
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
    if (remaining <= 0) break;
    const int64_t one =
        growth != nullptr ? growth->GetReinforceExp({UnitCommonDataManager::MaterialData{icon, 1}}, true) : 0;
    if (one <= 0) continue;
    count = NarrowToInt(remaining / one);
    remaining %= one;
  }
  return items;
}

std::unordered_map<std::string, std::array<int64_t, 2>> cWalletManager::GetWalletNumDictionary() const {
  std::unordered_map<std::string, std::array<int64_t, 2>> out;
  for (const auto& w : m_wallets) {
    if (w != nullptr) out[w->Rid()] = {w->Value, w->MaxValue()};
  }
  for (const auto& item : m_items) {
    if (item != nullptr) out[item->Id()] = {item->Value, item->MaxValue()};
  }
  if (const auto& equipment = EquipmentManager::Instance()) {
    for (const auto& [rid, pair] : equipment->GetEquipmentDictionary()) out[rid] = {pair[0], pair[1]};
  }
  return out;
}

std::vector<std::string> cWalletManager::GetMaxNumRidList() const {
  std::vector<std::string> out;
  for (const auto& w : m_wallets) {
    if (w != nullptr && w->Value == w->MaxValue()) out.push_back(w->Rid());
  }
  for (const auto& item : m_items) {
    if (item != nullptr && item->Value == item->MaxValue()) out.push_back(item->Id());
  }
  if (const auto& equipment = EquipmentManager::Instance()) {
    for (auto& rid : equipment->GetMaxCountList()) out.push_back(std::move(rid));
  }
  return out;
}

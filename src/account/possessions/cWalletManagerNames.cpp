// The wallet manager's resource-id reading and display names, and the held amounts with caps.
#include <charconv>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/CharacterDataBase.h"
#include "engine/core/Debug.h"
#include "masterdata/event/BonusPassDataBase.h"
#include "masterdata/talents/AttachAbilityLookup.h"

// Empty segments are kept: "a..b" gives "a", "", "b", and an empty rid gives one empty segment.
// The result therefore has at least one entry, which is why IconPairOfRid can take front() and
// back() without a check. The views point into the caller's buffer and are valid only while it
// lives.
std::vector<std::string_view> cWalletManager::RidSegments(std::string_view rid) {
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

// The whole name has to be consumed: "12" gives 12, while "12x" stops at the x and is refused, and
// 99999999999 is out of range for a 32-bit int. A leading minus is accepted, but a plus sign or a
// space is not.
std::optional<int> cWalletManager::DecimalName(std::string_view category, std::string_view name) {
  int value = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (name.empty() || ec != std::errc() || end != name.data() + name.size()) {
    engine::Debug::LogError("format error: the " + std::string(category) + " name \"" + std::string(name) +
                            "\" is not a decimal number");
    return std::nullopt;
  }
  return value;
}

// Yields a pair even for a malformed id, and leaves an item id whole: "wallet.point.gold" gives
// {"point", "gold"}, but "item.equip.12" gives {"item", "item.equip.12"}, where BreakRidStatic
// answers {"equip", "12"}.
cWalletManager::RidParts cWalletManager::IconPairOfRid(std::string_view rid) {
  const auto parts = RidSegments(rid);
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

// Callers see two kinds of missing name. The result is nullopt for the shop category, a name that
// is not a number where an id is needed, or an unknown ability, unit, bom or item; it is an empty
// string when the equipment manager or the wallet template is absent.
std::optional<std::string> cWalletManager::GetWalletName(std::string_view category, std::string_view name) const {
  if (category == WalletCategory_Equip) {
    const auto& equipment = EquipmentManager::Instance();
    return equipment != nullptr ? equipment->GetName(name) : std::string();
  }
  if (category == WalletCategory_BonusPass) {
    // Without a pass table, or when the pass has an empty name, control leaves this branch and
    // reaches the wallet template lookup at the end.
    if (const auto& passes = BonusPassDataBase::Instance()) {
      std::string shown = passes->GetInternalItemInfoByRid("bonus_pass." + std::string(name)).first;
      if (!shown.empty()) return shown;
    }
  } else if (category == WalletCategory_Attachable) {
    const auto id = DecimalName(category, name);
    const auto ability = id ? AttachAbilityLookup::Find(*id) : nullptr;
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

// Index 0 holds the amount and index 1 the cap. Wallets, items and equipment are written in that
// order, so on a shared id the later source replaces the earlier one.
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

// The test for wallets and items is equality, so an amount above its cap is not listed: 300 of 300
// is, 5000000000 of 999999 is not.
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

/*
 * Reads the account mirror and the wallet manager, and turns what they hold into text and numbers
 * for the road's output. Summary gives one readable line, while Hold takes a snapshot by name that
 * Changes later compares with a second one. The callers keep the snapshots, since nothing is
 * stored here. Each source is checked for null first, so a step may ask before the account has
 * loaded.
 */
#include "RoadAccount.h"

#include <algorithm>
#include <vector>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"

std::string RoadAccount::Summary() {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  if (user == nullptr) return "no account loaded";
  std::string line = "stamina " + std::to_string(user->StaminaLevel.Stamina()) + "/" +
                     std::to_string(user->StaminaLevel.MaxStamina()) + ", level " + std::to_string(user->Level());
  // Stones and other wallets are gathered in one pass but printed apart, the stones early and the
  // rest at the end of the line.
  std::string stones;
  std::string others;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets != nullptr) {
    for (const auto& wallet : wallets->Wallets()) {
      if (wallet == nullptr) continue;
      const std::string entry = " " + wallet->Name() + "=" + std::to_string(wallet->Value);
      (wallet->IsStone() ? stones : others) += entry;
    }
  }
  line += ", stones" + (stones.empty() ? std::string(" none") : stones);
  auto units = user->GetAllPossUnitData();
  // Sorting the local copy by instance id keeps the order stable, so the lines before and after
  // can be compared by eye.
  std::sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a->InvId < b->InvId; });
  line += ", units " + std::to_string(units.size()) + " (levels";
  const std::shared_ptr<GameDataFactory>& factory = GameDataFactory::Instance();
  for (const auto& unit : units) {
    // Level 0 here means that no factory was there to work the level out from the experience.
    const int level =
        factory != nullptr ? factory->GetUnitLevel(unit->CharaId, unit->LevelExp, eBattleObjectType::Player) : 0;
    line += " " + std::to_string(unit->CharaId) + ":" + std::to_string(level);
  }
  line += ")";
  // The first few items by name, then how many kinds and pieces in all.
  std::string items;
  int kinds = 0;
  long long pieces = 0;
  if (wallets != nullptr) {
    for (const auto& item : wallets->Items()) {
      if (item == nullptr || item->Value <= 0) continue;
      // Each held kind is counted, but only the first three are named. With five kinds the line
      // shows three entries, then "... (5 kinds, N pieces)", where N includes the three named.
      if (++kinds <= 3) items += " " + item->Id() + "=" + std::to_string(item->Value);
      pieces += item->Value;
    }
  }
  if (kinds > 3) items += " ... (" + std::to_string(kinds) + " kinds, " + std::to_string(pieces) + " pieces)";
  line += ", items" + (items.empty() ? std::string(" none") : items);
  line += ", wallets" + (others.empty() ? std::string(" none") : others);
  return line;
}

RoadAccount::Holdings RoadAccount::Hold() {
  Holdings held;
  if (const std::shared_ptr<UserData>& user = UserData::Instance()) held["stamina"] = user->StaminaLevel.Stamina();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return held;
  // Adding rather than assigning sums entries that share a name, so none overwrites another.
  for (const auto& wallet : wallets->Wallets())
    if (wallet != nullptr) held[wallet->Name()] += wallet->Value;
  for (const auto& item : wallets->Items())
    if (item != nullptr) held[item->Id()] += item->Value;
  return held;
}

// From gold 1000 and gem 5 to gold 700 and potion 2 this gives "gold -300, potion +2, gem -5":
// names in the later snapshot come first, then those that vanished from it.
std::string RoadAccount::Changes(const Holdings& before, const Holdings& after) {
  std::string line;
  auto add = [&line](const std::string& name, long long change) {
    if (change == 0) return;
    line += (line.empty() ? "" : ", ") + name + " " + (change > 0 ? "+" : "") + std::to_string(change);
  };
  for (const auto& [name, value] : after) {
    const auto was = before.find(name);
    // A name missing from the earlier snapshot counts as 0 there, so its whole value is the
    // change.
    add(name, value - (was != before.end() ? was->second : 0));
  }
  for (const auto& [name, value] : before)
    if (!after.contains(name)) add(name, -value);
  return line.empty() ? "nothing" : line;
}

std::string RoadAccount::Unit(int invId) {
  const std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
  if (unit == nullptr) return {};
  return "unit " + std::to_string(invId) + " (card " + std::to_string(unit->Id()) + ") level " +
         std::to_string(unit->Level()) + ", life " + std::to_string(unit->Life()) + ", power " +
         std::to_string(unit->Power()) + ", defense " + std::to_string(unit->Defense()) + ", magic defense " +
         std::to_string(unit->MagicDefense());
}

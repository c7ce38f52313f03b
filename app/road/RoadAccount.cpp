#include "RoadAccount.h"

#include <algorithm>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/GameDataFactory.h"

std::string RoadAccount::Summary() {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  if (user == nullptr) return "no account loaded";
  std::string line = "stamina " + std::to_string(user->StaminaLevel.Stamina()) + "/" +
                     std::to_string(user->StaminaLevel.MaxStamina()) + ", level " + std::to_string(user->Level());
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
  std::sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a->InvId < b->InvId; });
  line += ", units " + std::to_string(units.size()) + " (levels";
  const std::shared_ptr<GameDataFactory>& factory = GameDataFactory::Instance();
  for (const auto& unit : units) {
    const int level = factory != nullptr ? factory->GetUnitLevel(unit->CharaId, unit->LevelExp, eBattleObjectType::Player) : 0;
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
      if (++kinds <= 3) items += " " + item->Id() + "=" + std::to_string(item->Value);
      pieces += item->Value;
    }
  }
  if (kinds > 3) items += " ... (" + std::to_string(kinds) + " kinds, " + std::to_string(pieces) + " pieces)";
  line += ", items" + (items.empty() ? std::string(" none") : items);
  line += ", wallets" + (others.empty() ? std::string(" none") : others);
  return line;
}

/*
 * Answers possession counts for a resource id by building its icon key and asking that key; no
 * manager or no key gives no answer.
 */
#include "ui/icons/wallet/WalletIconCounts.h"

#include "account/possessions/cWalletManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"

std::optional<IPossessionCounts::Counts> WalletIconCounts::CountsOf(std::string_view rid) const {
  const auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) return std::nullopt;
  const auto icon = WalletIcons::CreateIconData(*wallets, rid);
  if (icon == nullptr) return std::nullopt;
  // Units are flagged and get zeros, without asking the key.
  if (dynamic_cast<const cIconKeysDataUnit*>(icon.get()) != nullptr) return Counts{true, 0, 0};
  return Counts{false, icon->GetPossNum(), icon->GetMaxPossNum()};
}

/*
 * Builds a one-line account summary from the title's account record, with wallet amounts from the
 * wallet manager when it has some and from the record otherwise.
 */
#include "boot/title/TitleAccountSummary.h"

#include "account/possessions/cWalletManager.h"
#include "boot/title/TitleServices.h"

std::string TitleAccountSummary::Text() {
  const TitleAccount& account = TitleServices::Get().Account();
  std::string summary = "player \"" + account.Name + "\" (" + account.Bio + "), units " + std::to_string(account.UnitCount) +
                        ", decks " + std::to_string(account.DeckCount) + ", wallets";
  // The wallet manager holds what the sync applied; the title's own record stands in without it.
  engine::Ref<cWalletManager> manager = cWalletManager::Instance();
  // A manager without wallets is passed over like a missing one, so the record's amounts, or
  // "none", are shown instead.
  if (manager != nullptr && !manager->Wallets().empty()) {
    for (const auto& wallet : manager->Wallets()) {
      if (wallet != nullptr)
        summary += " " + wallet->Category() + "." + wallet->Name() + "=" + std::to_string(wallet->Value);
    }
    return summary;
  }
  if (account.Wallets.empty()) summary += " none";
  for (const auto& [name, amount] : account.Wallets) summary += " " + name + "=" + std::to_string(amount);
  return summary;
}

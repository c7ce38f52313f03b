/*
 * Logs and reports that the home scene was reached, with a one-line summary of the loaded account.
 * ActStart marks the arrival, builds the summary, takes the pending state command and then calls
 * the listener. The listener, the arrival flag and the command sit in one resettable static, so
 * they belong to no scene instance and can be set before the scene exists.
 */
#include "boot/title/HomeSceneStandIn.h"

#include "account/possessions/cWalletManager.h"
#include "boot/title/TitleServices.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

struct HomeStatics {
  std::function<void(const std::string&)> listener;
  bool arrived = false;
  WindowStateManager::Cmd backHomeData;
};

HomeStatics& Statics() { return engine::ResettableStatic<HomeStatics>(); }

}  // namespace

void HomeSceneStandIn::SetArrivalListener(std::function<void(const std::string&)> listener) {
  Statics().listener = std::move(listener);
}

bool HomeSceneStandIn::Arrived() { return Statics().arrived; }

WindowStateManager::Cmd& HomeSceneStandIn::BackHomeData() { return Statics().backHomeData; }

std::string HomeSceneStandIn::AccountSummary() {
  const TitleAccount& account = TitleServices::Get().Account();
  std::string summary = "player \"" + account.Name + "\" (" + account.Bio + "), units " +
                        std::to_string(account.UnitCount) + ", decks " + std::to_string(account.DeckCount) +
                        ", wallets";
  // The wallet manager holds what the sync applied; the title's own record stands in without it.
  engine::Ref<cWalletManager> manager = cWalletManager::Instance();
  // A manager that is missing or has no wallets falls through to the title's list; the two are not
  // mixed.
  if (manager != nullptr && !manager->Wallets().empty()) {
    for (const auto& wallet : manager->Wallets()) {
      if (wallet != nullptr) summary += " " + wallet->Category() + "." + wallet->Name() + "=" + std::to_string(wallet->Value);
    }
    return summary;
  }
  if (account.Wallets.empty()) summary += " none";
  for (const auto& [name, amount] : account.Wallets) summary += " " + name + "=" + std::to_string(amount);
  return summary;
}

engine::Routine HomeSceneStandIn::ActStart() {
  // Set before the listener runs, so a listener that asks Arrived gets true.
  Statics().arrived = true;
  const std::string summary = AccountSummary();
  engine::Debug::Log("home: arrived; " + summary);
  // The stand-in has no menu states; a pending command is taken and said.
  if (WindowStateManager::Cmd pending = std::move(BackHomeData())) {
    // Moving from the slot need not empty it, so it is cleared explicitly and the next start does
    // not find the same command.
    BackHomeData() = nullptr;
    engine::Debug::Log("home: opens with a pending state command");
  }
  if (Statics().listener) Statics().listener(summary);
  co_yield nullptr;
}

/*
 * Connects the raid results of the everyone's kill event with the player's data and the reward
 * popup. The session setup stores a server response in the user's EveryonesKillData, GetNewReward
 * reads the new rewards from there, and OpenRewardPopup shows a given list and reports back
 * through its two callbacks.
 */
#include "quest/events/EveryonesKillChoreEvent.h"

#include <utility>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/records/client/OtherResponseData.h"
#include "ui/icons/wallet/WalletIcons.h"

void EveryonesKillChoreEvent::SetupEveryonesKillSession(int id, std::shared_ptr<ServerData::SubdueRaidResponseData> data) {
  // Without user data the response is dropped. Setup is given a plain pointer, so ownership stays
  // with the shared pointer of the caller.
  if (const std::shared_ptr<UserData>& user = UserData::Instance()) user->EveryonesKillData.Setup(id, data.get());
}

std::vector<EveryonesKillReceiveReward> EveryonesKillChoreEvent::GetNewReward() {
  const std::shared_ptr<UserData>& user = UserData::Instance();
  return user != nullptr ? user->EveryonesKillData.GetNewReward() : std::vector<EveryonesKillReceiveReward>{};
}

// Either callback may be empty. Where both run, onCreated comes before onClosed, so a caller can
// chain its next step on onClosed.
void EveryonesKillChoreEvent::OpenRewardPopup(const std::vector<EveryonesKillReceiveReward>& rewards, eMessage message,
                                              int sortingOrder, std::function<void()> onCreated,
                                              std::function<void()> onClosed) {
  WindowPageRewardItemViewBase::Rewards list;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const auto& reward : rewards) {
    // One entry per reward in the given order, with equal rewards left unmerged. Without a wallet
    // manager the icon is null but the amount is still listed.
    list.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Rid) : nullptr, reward.Value);
  }
  auto created = WindowPageRewardItemViewBase::Open(std::move(list), cMessageExpand::GetMessage(message),
                                                    WindowPageRewardItemViewBase::ParentType::Main, sortingOrder,
                                                    [onCreated, onClosed](engine::Ref<WindowPageRewardItemViewBase> page) {
                                                      if (onCreated) onCreated();
                                                      if (page == nullptr) {
                                                        // No popup to wait on: the check goes on.
                                                        if (onClosed) onClosed();
                                                        return;
                                                      }
                                                      // Attached only once the page exists, so onClosed
                                                      // waits for the player to close the popup.
                                                      if (onClosed) page->AddFinishCloseFunction(onClosed);
                                                    });
  if (created == nullptr) {
    engine::Debug::LogError("everyone's kill: the reward popup could not be opened");
    if (onCreated) onCreated();
    if (onClosed) onClosed();
  }
}

/*
 * Collects mission rewards in two steps: Request sends the ids and reports which were granted, and
 * ShowRewards presents those rewards. Request cuts the ids to MaxReceiveCount, keeps the ones
 * UserData returns as receivable, and checks the response against what it sent. The ids and the
 * flag that onGranted delivers are the first two arguments of ShowRewards, a routine that waits
 * for the reward view and then for the rank-up page.
 */
#include "missions/missions/MissionReceipt.h"

#include <algorithm>
#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "engine/core/Debug.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "missions/missions/cMissionUIData.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"

bool MissionReceipt::Request(const std::vector<int>& missionIds, std::function<void(std::vector<int>, bool)> onGranted,
                             std::function<void()> onFailed) {
  // A request carries at most 20; a further press collects the rest.
  std::vector<int> taken(missionIds.begin(), missionIds.begin() + std::min<std::size_t>(missionIds.size(), MaxReceiveCount));
  // With 25 ids the first 20 are taken. If 18 of those fit, accepted holds 18 while takenCount
  // stays 20, so even a full grant of the 18 reports false and ShowRewards picks the partial text.
  auto user = UserData::Instance();
  std::vector<int> accepted;
  if (user != nullptr) {
    for (const auto& row : user->WhereReceiveMissions(taken)) accepted.push_back(row->id);
  }
  if (accepted.empty()) {
    WindowMessagePopupManager::OpenItemMaxRewardWarning(ItemMaxWarningSortingOrder, nullptr, nullptr);
    return false;
  }
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("missions: no access manager to receive the rewards");
    return false;
  }
  // Has to run before the request goes out: its counterpart SetAfterRecomend runs when the
  // response arrives, so the two calls bracket the change.
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetBeforeRecomend();
  const std::size_t takenCount = taken.size();
  access->ReceiveMissionRewards(
      accepted,
      [accepted, takenCount, onGranted](std::shared_ptr<ServerData::ReceiveMissionRewardsResponseData> response) {
        // Only what the server says it granted is shown.
        std::vector<int> received;
        // A missing response or a response without ids leaves received empty; onGranted still
        // runs, with no ids and false.
        if (response != nullptr && response->receivedIds) {
          // Walking accepted instead of the response keeps the order sent and drops ids that were
          // not asked for.
          for (int id : accepted) {
            if (std::find(response->receivedIds->begin(), response->receivedIds->end(), id) != response->receivedIds->end())
              received.push_back(id);
          }
        }
        if (received.size() != accepted.size())
          engine::Debug::LogWarning("missions: the server granted " + std::to_string(received.size()) + " of " +
                                    std::to_string(accepted.size()) + " asked for");
        if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetAfterRecomend();
        // Worked out before received is moved into the callback, after which its size can no
        // longer be relied on.
        const bool all = received.size() == takenCount;
        if (onGranted) onGranted(std::move(received), all);
      },
      [onFailed](std::exception_ptr) {
        // The access manager shows the error.
        if (onFailed) onFailed();
      });
  return true;
}

engine::Routine MissionReceipt::ShowRewards(std::vector<int> receivedIds, bool allAccepted, int sortingOrder) {
  WindowPageRewardItemViewBase::Rewards rewards;
  for (int id : receivedIds) {
    for (const auto& icon : cMissionUIData(id, 0, MissionStatus::Received).GetRewardIcons()) rewards.push_back(icon);
  }
  // The flags are shared pointers so that the view's callbacks stay valid whatever happens to this
  // routine's frame. closed starts true when nothing was granted, so the wait below ends at once.
  auto closed = std::make_shared<bool>(receivedIds.empty());
  auto created = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> opening;
  if (!receivedIds.empty()) {
    opening = WindowPageRewardItemViewBase::Open(
        rewards,
        cMessageExpand::GetMessage(allAccepted ? eMessage::GET_REWARD_ITEM_TEXT : eMessage::GET_REWARD_ITEM_PARTIAL_TEXT),
        WindowPageRewardItemViewBase::ParentType::Main, sortingOrder,
        [closed, created](engine::Ref<WindowPageRewardItemViewBase> page) {
          if (page == nullptr) return;
          *created = true;
          page->AddFinishCloseFunction([closed] { *closed = true; });
        });
  }
  // A view that never came closes nothing: go on once its creation has ended.
  while (!*closed && (*created || (opening != nullptr && opening->IsRunning()))) co_yield nullptr;
  // The rank-up page opens only after a level-up; otherwise it answers at once.
  auto rankClosed = std::make_shared<bool>(false);
  WindowPlayerRankupPage::UpdateRank([rankClosed] { *rankClosed = true; }, WindowPageController::ParentType::Main,
                                     sortingOrder);
  while (!*rankClosed) co_yield nullptr;
}

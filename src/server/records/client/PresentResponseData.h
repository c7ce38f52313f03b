#pragma once

// The holders of the present box, the login bonus, the mission rewards and the reward lists of the
// premium benefits, the ranch yield and the bonus-pass tiers.

#include "engine/time/DateTime.h"
#include "server/records/ResourceDeliverResult.h"
#include "server/records/ResourceOrder.h"
#include "server/records/client/ItemRecords.h"
#include "server/records/client/LoginBonusStatus.h"
#include "server/records/client/ResponseDataBase.h"
#include "server/records/client/ZuvPremiumState.h"
#include "server/records/events/BonusPassVoteRaidRows.h"
#include "server/records/player/InboxRows.h"
#include "server/records/player/ShopRows.h"
#include "server/records/player/StoryMissionRows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ServerData {

// One present. The times are none where the server sent no date (0 or less, or the no-date value).
class PresentItem {
 public:
  PresentItem() = default;
  explicit PresentItem(const pav::api::MessageItem& item);
  // A history entry, opened at openAt (Unix seconds).
  PresentItem(const pav::api::MessageItem& item, std::int64_t openAt);

  const std::string& RewardRid() const { return reward.rid; }
  // The reward is a unit-select ticket: its rid starts with the parts "wallet" and "sel_ticket".
  bool IsSelectTicket() const;

  std::string inbox;
  std::int32_t no = 0;
  std::string message;
  SelectCountData reward;  // index is the present's no
  std::optional<std::vector<std::string>> tags;
  std::optional<engine::DateTime> receive_at;
  std::optional<engine::DateTime> expire_at;
  std::optional<engine::DateTime> open_at;
};

class GetPresentsResponseData : public ResponseDataBase {
 public:
  std::optional<std::string> seqToken;
  std::optional<std::vector<PresentItem>> items;
};

class OpenPresentsResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<std::int32_t>> successIds;
  std::optional<std::vector<PlayerPresentReject>> reasons;
};

class UpdateLoginBonusResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<LoginBonusStatus>> sheets;
};

class ListLoginBonusResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<LoginBonusStatus>> sheets;
};

class ReceiveMissionRewardsResponseData : public ResponseDataBase {
 public:
  std::optional<std::vector<std::int32_t>> receivedIds;
};

// The mission state travels in the base field missionState.
class GetMissionsResponseData : public ResponseDataBase {};

class GetZuvPremiumBenefitsResponseResponseData : public ResponseDataBase {
 public:
  void Setup(bool isObtained, const std::optional<pav::api::ZuvPremiumBenefits>& benefits);
  // Appends one item per order; nothing for absent rewards.
  void AddRewards(const std::optional<std::vector<pav::api::ResourceOrder>>& orders);
  ZuvPremiumState GetZuvPremiumState() const { return ZuvPremiumState(isObtained, year, month, rewards); }

  bool isObtained = false;
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::vector<ItemData> rewards;
};

class YieldFarmingResponseData : public ResponseDataBase {
 public:
  // One item per result, in order; derived results are not added.
  void AddRewards(const std::vector<pav::api::ResourceDeliverResult>& results);

  std::vector<ResultItemData> rewards;
};

class ReceiveBonusPassTierRewardResponseData : public ResponseDataBase {
 public:
  std::int32_t pass_id = 0;
  std::optional<std::vector<pav::api::ReceivedTierRewardResult>> received_list;
  std::vector<ItemData> receivedItemList;
};

}  // namespace ServerData

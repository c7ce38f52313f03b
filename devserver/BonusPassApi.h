#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

// The bonus passes of one account (AES envelope, token required). The document's "bonus_pass"
// holds one entry per pass: {pass_id, progression, tier_reqs, free_track, premium_track,
// tier_progressed_at, rewards, unlock}, where tier_reqs lists the points each tier needs (tier 1
// first), the tracks are {is_locked, received_tier, remind_tier}, rewards maps "1"/"2" (the track)
// to a list per tier of {category, name, count} lists and unlock {category, name} is the wallet
// whose possession opens the premium track (what the track's shop product grants): this server
// reads no master data.
//   bonus_pass/progressions: every pass's progression; the achieved tier is the last tier whose
//     need the points meet.
//   bonus_pass/progression/checkoff {pass_id, tier}: the tracks' remind tier becomes tier (404 for
//     an unknown pass).
//   bonus_pass/tier/receive_reward {pass_id}: every unlocked track pays its achieved, unreceived
//     tiers and records them received; answers received_list [{track, tier, rewards}] with the
//     changed wallets as sync blocks.
class BonusPassApi {
 public:
  BonusPassApi(ApiHost& api, AccountStore& store, std::string accountId);

  // The sample account's pass 9811: 700 points of ten tiers of 120, track 2 locked.
  static nlohmann::ordered_json SampleBonusPass();
  // The sample account's shop product 9811 that buys track 2 of pass 9811 for gold.
  static nlohmann::ordered_json SampleUnlockProduct();

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Progressions(const Json& request, Json& doc);
  // A pass endpoint: changes the pass and the wallets and fills its answer's data, or refuses.
  using PassAnswer = std::optional<ApiReply> (BonusPassApi::*)(const Json& request, Json& doc, Json& pass, Json& data,
                                                               ChangedWallets& changed);
  // Finds the pass the request names (404 when unknown), runs the answer on it, saves and answers
  // the data with the wallets' sync.
  AccountHandler OnPass(PassAnswer answer);
  std::optional<ApiReply> CheckOff(const Json& request, Json& doc, Json& pass, Json& data, ChangedWallets& changed);
  std::optional<ApiReply> ReceiveRewards(const Json& request, Json& doc, Json& pass, Json& data, ChangedWallets& changed);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver

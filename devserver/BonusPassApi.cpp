/*
 * Serves an account's bonus passes: reports their progress, stores the tier a client checks off,
 * and pays the rewards of reached tiers. OnPass finds the pass, makes sure both tracks exist, runs
 * the handler and goes on to save only if it did not refuse. The tier is not stored but counted
 * from the points whenever it is needed, while each track's received_tier remembers how far it has
 * been paid. Whether the premium track is open depends on a wallet, so buying the unlock item
 * takes effect without editing the pass.
 */
#include "devserver/BonusPassApi.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBonusPassTiers = 10;
constexpr int kBonusPassTierPoints = 120;

// Counts the leading thresholds that the points reach and stops at the first one missed, so
// tier_reqs must be in ascending order. With the sample's 700 points, 600 is reached and 720 is
// not, which gives tier 5.
int BonusPassTierOf(const Json& pass) {
  const std::int64_t points = pass.value("progression", std::int64_t{0});
  int tier = 0;
  for (const Json& req : pass.value("tier_reqs", Json::array())) {
    if (!req.is_number_integer() || req.get<std::int64_t>() > points) break;
    ++tier;
  }
  return tier;
}

// The premium track opens once the account holds the pass's unlock item.
bool BonusPassTrackLocked(Json& doc, const Json& pass, const char* key) {
  const Json track = pass.value(key, Json::object());
  // A track without the is_locked flag, or with it set to false, is open whatever the wallets
  // hold.
  if (!track.is_object() || !track.value("is_locked", false)) return false;
  if (std::string(key) != "premium_track") return true;
  const Json unlock = pass.value("unlock", Json::object());
  // Without a usable unlock item, a premium track that is flagged as locked stays locked.
  if (!unlock.is_object()) return true;
  const Json* wallet = WalletOf(doc, unlock.value("category", std::string()), unlock.value("name", std::string()));
  return wallet == nullptr || wallet->value("val", std::int64_t{0}) < 1;
}

// Shows the lock as worked out now, which can differ from the stored flag. OnPass also uses this
// to fill in a missing track, with both tiers at 0.
Json BonusPassTrackOf(Json& doc, const Json& pass, const char* key) {
  const Json track = pass.value(key, Json::object());
  return Json{{"is_locked", BonusPassTrackLocked(doc, pass, key)},
              {"received_tier", track.value("received_tier", 0)},
              {"remind_tier", track.value("remind_tier", 0)}};
}

Json BonusPassProgressionOf(Json& doc, const Json& pass) {
  return Json{{"pass_id", pass.value("pass_id", 0)},
              {"tier", BonusPassTierOf(pass)},
              {"progression", pass.value("progression", 0)},
              {"free_track", BonusPassTrackOf(doc, pass, "free_track")},
              {"premium_track", BonusPassTrackOf(doc, pass, "premium_track")},
              {"tier_progressed_at", pass.value("tier_progressed_at", std::int64_t{0})}};
}

}  // namespace

BonusPassApi::BonusPassApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "bonus_pass/progressions", AnsweredBy(this, &BonusPassApi::Progressions)},
                    {"PUT", "bonus_pass/progression/checkoff", OnPass(&BonusPassApi::CheckOff)},
                    {"POST", "bonus_pass/tier/receive_reward", OnPass(&BonusPassApi::ReceiveRewards)}});
}

Json BonusPassApi::SampleBonusPass() {
  Json reqs = Json::array();
  Json free = Json::array();
  Json premium = Json::array();
  for (int tier = 1; tier <= kBonusPassTiers; ++tier) {
    // Thresholds run from 120 to 1200. At 700 points and received_tier 2, the free track owes
    // tiers 3 to 5: 1500 + 2000 + 2500 = 6000 gold.
    reqs.push_back(tier * kBonusPassTierPoints);
    free.push_back(Json::array({Json{{"category", "point"}, {"name", "gold"}, {"count", 500 * tier}}}));
    premium.push_back(Json::array({Json{{"category", "coin"}, {"name", "stone"}, {"count", 20 * tier}}}));
  }
  return Json::array({Json{{"pass_id", 9811},
                           {"progression", 700},
                           {"tier_reqs", reqs},
                           {"free_track", {{"is_locked", false}, {"received_tier", 2}, {"remind_tier", 0}}},
                           {"premium_track", {{"is_locked", true}, {"received_tier", 0}, {"remind_tier", 0}}},
                           {"tier_progressed_at", 0},
                           {"rewards", {{"1", free}, {"2", premium}}},
                           {"unlock", {{"category", "bonus_pass"}, {"name", "unlock_9811"}}}}});
}

Json BonusPassApi::SampleUnlockProduct() {
  // The category and name sold here must match the unlock entry of the sample pass, because
  // holding at least 1 of that item is what opens its premium track.
  return Json{{"shop_id", 9811},
              {"price", {{"category", "point"}, {"name", "gold"}, {"num", 5000}}},
              {"wallets", Json::array({Json{{"category", "bonus_pass"}, {"name", "unlock_9811"}, {"num", 1}}})}};
}

ApiReply BonusPassApi::Progressions(const Json&, Json& doc) {
  if (auto refused = MakeAccountLists(doc, {"bonus_pass", "wallets"})) return *refused;
  Json progressions = Json::array();
  for (const Json& pass : doc["bonus_pass"]) {
    if (pass.is_object()) progressions.push_back(BonusPassProgressionOf(doc, pass));
  }
  return SealedOk(Json{{"progressions", progressions}});
}

AccountHandler BonusPassApi::OnPass(PassAnswer answer) {
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    if (auto refused = MakeAccountLists(doc, {"bonus_pass", "wallets"})) return *refused;
    if (!request.contains("pass_id") || !request["pass_id"].is_number_integer())
      return SealedBadRequest("pass_id must be an integer");
    // Points into doc["bonus_pass"], so the handler's edits land in the document that is saved.
    // The list must not grow or shrink while it is in use.
    Json* pass = nullptr;
    for (Json& row : doc["bonus_pass"]) {
      if (row.is_object() && row.value("pass_id", 0) == request["pass_id"].get<int>()) pass = &row;
    }
    if (pass == nullptr)
      return ApiReply{404, Json{{"status", {{"code", 1}, {"message", "no such pass"}}}}.dump(), ApiSeal::Sealed, {}};
    // CheckOff and ReceiveRewards index both tracks directly, so they must be objects by then.
    for (const char* key : {"free_track", "premium_track"}) {
      if (!pass->contains(key) || !(*pass)[key].is_object()) (*pass)[key] = BonusPassTrackOf(doc, *pass, key);
    }

    Json data = Json::object();
    ChangedWallets changed;
    if (auto refused = (this->*answer)(request, doc, *pass, data, changed)) return *refused;

    return SavedWithWalletSync(store_, accountId_, doc, data, changed);
  };
}

std::optional<ApiReply> BonusPassApi::CheckOff(const Json& request, Json&, Json& pass, Json&, ChangedWallets&) {
  if (!request.contains("tier") || !request["tier"].is_number_integer()) return SealedBadRequest("tier must be an integer");
  // Both tracks get the same remind_tier. No wallet changes and data stays an empty object.
  for (const char* key : {"free_track", "premium_track"}) pass[key]["remind_tier"] = request["tier"];
  return std::nullopt;
}

std::optional<ApiReply> BonusPassApi::ReceiveRewards(const Json&, Json& doc, Json& pass, Json& data,
                                                     ChangedWallets& changed) {
  const int achieved = BonusPassTierOf(pass);
  const Json rewards = pass.value("rewards", Json::object());
  Json received = Json::array();
  // The numbers 1 and 2 are the keys of the pass's "rewards" object and are also sent back as
  // "track" in each received entry.
  for (const auto& [track, key] : {std::pair{1, "free_track"}, std::pair{2, "premium_track"}}) {
    // A locked track keeps its received_tier, so the tiers reached meanwhile are paid by the first
    // call after unlocking. In the sample, premium tiers 1 to 5 then pay 20 + 40 + 60 + 80 + 100 =
    // 300 stone.
    if (BonusPassTrackLocked(doc, pass, key)) continue;
    Json& status = pass[key];
    const Json tiers = rewards.is_object() ? rewards.value(std::to_string(track), Json::array()) : Json::array();
    for (int tier = status.value("received_tier", 0) + 1; tier <= achieved; ++tier) {
      Json delivered = Json::array();
      // Tier 1 is at index 0. A reached tier beyond the end of the list still gets an entry, with
      // no rewards, and counts as received.
      const Json list = tiers.is_array() && tier - 1 < static_cast<int>(tiers.size()) ? tiers[tier - 1] : Json::array();
      for (const Json& reward : list.is_array() ? list : Json::array()) {
        // Only rewards for which CreditWalletReward returns a row are listed as delivered.
        if (auto row = CreditWalletReward(doc, reward, changed)) delivered.push_back(std::move(*row));
      }
      received.push_back(Json{{"track", track}, {"tier", tier}, {"rewards", delivered}});
    }
    // Taking the larger value keeps the mark from moving back: with 6 received and only 5 reached,
    // it stays 6 and tier 6 is not paid twice. Repeating the call without new progress succeeds
    // with nothing more received on this track.
    status["received_tier"] = std::max(status.value("received_tier", 0), achieved);
  }
  data = Json{{"pass_id", pass.value("pass_id", 0)}, {"received_list", received}};
  return std::nullopt;
}

}  // namespace devserver

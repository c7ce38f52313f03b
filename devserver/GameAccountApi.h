#pragma once

#include <vector>

#include <utility>

#include <cstdint>
#include <initializer_list>

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// A sealed 200 with the answer's data record, and a sealed 400 naming why; shared by the APIs
// that answer game-server endpoints.
ApiReply SealedOk(const nlohmann::ordered_json& data);
ApiReply SealedBadRequest(const std::string& why);
// A sealed refusal carrying the server's rejected reason (the client shows what the reason names).
ApiReply SealedRejection(int status, const std::string& reason);
// A sealed 404 naming only why.
ApiReply SealedNotFound(const std::string& why);
// A sealed 200 whose answer also carries sync blocks (left out when empty).
ApiReply SealedOkWithSync(const nlohmann::ordered_json& data, const nlohmann::ordered_json& sync);
// The sync scope of the document's player: "player@<player_code>".
std::string PlayerScope(const nlohmann::ordered_json& doc);
// "wallet.<category>.<name>" split into its parts (neither empty); false for any other resource id.
bool WalletRidParts(const std::string& rid, std::string& category, std::string& name);
// The document's wallet row of that category and name, or null.
nlohmann::ordered_json* WalletOf(nlohmann::ordered_json& doc, const std::string& category, const std::string& name);
// The wallets an answer changed, each once, in the order they first changed.
using ChangedWallets = std::vector<std::pair<std::string, std::string>>;
// Adds count to the document's wallet of that category and name (made at 0 when missing) and
// notes it in changed; the wallet row.
nlohmann::ordered_json& CreditWallet(nlohmann::ordered_json& doc, const std::string& category, const std::string& name,
                                     std::int64_t count, ChangedWallets& changed);
// A resource row of an answer's delivered list: its id, the value held after and the increase
// (nothing to the inbox, nothing over, no derived rows).
nlohmann::ordered_json DeliveredResource(const std::string& rid, const nlohmann::ordered_json& val, std::int64_t inc);
// Credits a {category, name, count} reward to its wallet (noted in changed) and answers its
// delivered row; nothing for a reward without a category, a name or a positive count.
std::optional<nlohmann::ordered_json> CreditWalletReward(nlohmann::ordered_json& doc, const nlohmann::ordered_json& reward,
                                                         ChangedWallets& changed);
// Puts the "wallet" sync block of the changed wallets into sync (nothing when none changed).
void AddWalletSync(nlohmann::ordered_json& doc, const ChangedWallets& changed, nlohmann::ordered_json& sync);
// Saves the document and answers data with the changed wallets' sync block; a sealed 400 when it
// cannot be saved.
ApiReply SavedWithWalletSync(AccountStore& store, const std::string& accountId, nlohmann::ordered_json& doc,
                             const nlohmann::ordered_json& data, const ChangedWallets& changed);
// Makes the named lists where the document has none; a sealed 400 naming the first one that is there
// but not a list. All are checked before any is made: adding a key moves the document's other values.
std::optional<ApiReply> MakeAccountLists(nlohmann::ordered_json& doc, std::initializer_list<const char*> names);

// The user-data load and the quest road of one account, answered from its document in the
// account store (AES envelope, token required):
//   player/get, unit/all, bom/all, composition/list, wallet/all, story/list(/continue),
//   item/list(/continue), quest/record/list(/continue), quest/start, quest/end, quest/cycle_exec, battle_log/put,
//   social/rental_units, skin/all, limit/list/seq_start(/seq_continue),
//   period/list/seq_start(/seq_continue), prefs/list, prefs/set, vip/zuv_premium/benefits, gacha/list,
//   gacha/stamp_record/list, social/follow/list(/continue), social/user_text/update,
//   purchase/vcr/record/list(/continue).
// The document holds "player", "modules", "units", "boms", "compositions", "wallets",
// "items", "stories", "quests", "rental_units" (slots s1..s3), "skins", and "limits" and
// "periods" (rows with a "range"), "prefs" (name -> payload text as written), "player_text"
// (name, bio), "zuv_premium" (the benefits answer), "gacha_ids", "gacha_stamp_records" (by the card
// id in "id"), "follows" (followed players) and "vcr_records" (paid-coin lots {balance, expire}); a missing list answers as
// empty. Paged lists carry the offset of the next page in their token. The stamina gauge recovers with time (QuestRewards)
// before player/get and quest/start read it. A quest end must name the open run's txid; it counts a try (and a win for
// "COMPLETE") in the quest's record, credits the run's rewards with a sync block of what changed and saves the document; the
// same end sent again is answered as the first.
class GameAccountApi {
 public:
  GameAccountApi(ApiHost& api, AccountStore& store, std::string accountId);

  // How many quest runs were finished and battle logs stored (tests).
  int FinishedRuns() const;
  int StoredLogs() const;

 private:
  using Json = nlohmann::ordered_json;
  // Recovers the stamina gauge up to now and saves it; the refusal when it cannot be saved.
  std::optional<ApiReply> Recovered(Json& doc, std::int64_t now);
  ApiReply PlayerGet(const Json& request, Json& doc);
  ApiReply QuestStart(const Json& request, Json& doc);
  ApiReply QuestEnd(const Json& request, Json& doc);
  // A skip run: one skip ticket and the quest's stamina cost a run, taken only when all is held;
  // the runs count as wins and each gives 100 gold.
  ApiReply CycleExec(const Json& request, Json& doc);
  ApiReply BattleLogPut(const Json& request, Json& doc);
  // The preference write and the player-text update save the document.
  ApiReply PrefsSet(const Json& request, Json& doc);
  ApiReply UserTextUpdate(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
  mutable std::mutex mutex_;
  std::string openTxid_;
  int openQuest_ = 0;
  std::string lastEndTxid_;
  ApiReply lastEnd_;
  int runs_ = 0;
  int finished_ = 0;
  int logs_ = 0;
};

}  // namespace devserver

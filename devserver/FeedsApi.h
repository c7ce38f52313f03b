#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The battle-log lists, shares and likes and the reminder check-off of one account (AES envelope,
// token required), from its document: "battle_logs" and "shared_log_profs" (the account's own logs
// and shares), "feed" ({"battle_logs", "shared_log_profs"} of other players), "list_of_likes" (feed
// files the account likes), "share_limit" (3 when it names none) and "reminder_checkoffs".
//   battle_log/all: the own logs and shares.
//   battle_log/feed/list: the feed's logs and shares and the account's likes.
//   battle_log/share {log_file_name, sharing_scope, comment}: shares an own log now; at the limit
//     the share made earliest goes. An unknown log 404.
//   battle_log/unshare {log_file_name}: a log not shared 404.
//   battle_log/like {battle_log_like_list}: order 1 likes, 2 takes back (counts follow); at most
//     100 entries; an unknown feed log 404.
//   reminder/rev/checkoff (PUT) {group, id, rev}: keeps the revision under "group:id".
class FeedsApi {
 public:
  static constexpr int DefaultShareLimit = 3;
  static constexpr std::size_t MaxLikes = 100;

  FeedsApi(ApiHost& api, AccountStore& store, std::string accountId);

  // Writes the sample feed ({"battle_logs", "shared_log_profs"}, times given as
  // "created_hours_ago" and "shared_hours_ago") into the account's document where it has none.
  static bool SeedFeed(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                       std::string* error);
  // Copies the sample news folder (news.json and image/) to where the asset host serves the
  // news document ("res/information/news/0/").
  static bool PublishNews(const std::filesystem::path& from, const std::filesystem::path& assetsDir, std::string* error);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply SavedOk(Json& doc);  // saves the document: an empty 200, or a plain 500
  ApiReply All(const Json& request, Json& doc);
  ApiReply FeedOfOthers(const Json& request, Json& doc);
  ApiReply CheckOff(const Json& request, Json& doc);
  ApiReply Like(const Json& request, Json& doc);
  ApiReply Unshare(const Json& request, Json& doc);
  ApiReply Share(const Json& request, Json& doc);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver

#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

// The social calls of one account (AES envelope, token required), from its document: "players"
// (other players the server knows), "follows" and "followers" (rows of the social player record).
//   social/player/search {player_code}: {"found_data": row}, the follow flags taken from the
//     document's lists; an unknown code answers a row with an empty code.
//   social/player/selects/recommended: {"players": [...]}, up to 10 known players not followed.
//   social/follow/entry {player_code}: adds the player to "follows" (linked now) and answers
//     {"latest_data": row}; an unknown player 404, the document's "follow_limit" (50 when it names
//     none) reached 422 FOLLOWS_IS_REACHED_LIMIT. Following a followed player changes nothing.
//   social/follow/delete {player_code}: removes the player from "follows"; one not followed 404.
class SocialApi {
 public:
  static constexpr int DefaultFollowLimit = 50;
  static constexpr int RecommendedCount = 10;

  SocialApi(ApiHost& api, AccountStore& store, std::string accountId);

  // Writes the "players" and "followers" of a sample file ({"players": [...], "followers": [...]})
  // into the account's document where it has none; false with *error when the file is unreadable.
  static bool SeedPlayers(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                          std::string* error);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply Recommended(const Json& request, Json& doc);
  static std::string OwnCode(Json& doc);
  // An endpoint about one other player: the document, the account's own code and the code asked for.
  using PlayerAnswer = ApiReply (SocialApi::*)(Json& doc, const std::string& own, const std::string& code);
  // Reads the player_code the request names (a 400 when it names none), then answers.
  AccountHandler OnPlayer(PlayerAnswer answer);
  ApiReply Search(Json& doc, const std::string& own, const std::string& code);
  ApiReply Follow(Json& doc, const std::string& own, const std::string& code);
  ApiReply Unfollow(Json& doc, const std::string& own, const std::string& code);

  AccountStore& store_;
  std::string accountId_;
  std::mutex mutex_;
};

}  // namespace devserver

/*
 * Answers player search, recommendations, follow and unfollow from three lists in one account
 * document: "players", "followers" and "follows". The constructor registers the routes; the calls
 * about a single player first pass through OnPlayer, which reads the codes and hands them to the
 * member function given for the route. Rows are looked up through SocialFind, which works out the
 * follow flags from the lists each time. Only Follow and Unfollow save the document, while
 * SeedPlayers fills the lists of a stored account apart from any request.
 */
#include "devserver/SocialApi.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// An empty result stands for a row without a usable profile; callers treat it as nobody.
std::string SocialCodeOf(const Json& row) {
  if (!row.is_object() || !row.contains("profile") || !row["profile"].is_object()) return "";
  return row["profile"].value("player_code", std::string());
}

// Also writes: a missing list, or a value that is no array, is replaced by an empty array in the
// document, so callers can iterate or append without checking.
Json& SocialList(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

// Gives a position and not a pointer, so Unfollow can erase by it. With duplicates the first row
// counts.
std::optional<std::size_t> SocialIndexOf(const Json& list, const std::string& code) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (SocialCodeOf(list[i]) == code) return i;
  }
  return std::nullopt;
}

// Has the same shape as a real player row, so a search without a result is still readable as one;
// the empty player_code marks it as nobody.
Json SocialEmptyRow() {
  return Json{{"text", {{"name", ""}, {"bio", ""}}},
              {"profile",
               {{"format_ver", 1},
                {"player_code", ""},
                {"rank", 0},
                {"fav_unit_card", 0},
                {"fav_unit_skin", 0},
                {"followers", 0},
                {"login_at", 0}}},
              {"rental_units", {{"format_ver", 1}, {"s1", nullptr}, {"s2", nullptr}, {"s3", nullptr}}},
              {"is_follower", false},
              {"is_following", false},
              {"linked_at", 0}};
}

// The row of a known player with the follow flags of this account's lists.
std::optional<Json> SocialFind(Json& doc, const std::string& code) {
  // Rows without a profile yield an empty code too, so an empty search text would otherwise match
  // one of them.
  if (code.empty()) return std::nullopt;
  std::optional<Json> row;
  // The first list with the code wins. "follows" leads because its row carries the linked_at of
  // the follow; a row from "players" would lose it.
  for (const char* list : {"follows", "followers", "players"}) {
    const Json& rows = SocialList(doc, list);
    if (const auto at = SocialIndexOf(rows, code)) {
      // A copy, so setting the flags below leaves the stored row as it is.
      row = rows[*at];
      break;
    }
  }
  if (!row) return std::nullopt;
  (*row)["is_following"] = SocialIndexOf(SocialList(doc, "follows"), code).has_value();
  (*row)["is_follower"] = SocialIndexOf(SocialList(doc, "followers"), code).has_value();
  return row;
}

}  // namespace

SocialApi::SocialApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  // Recommended names no player and is therefore registered without OnPlayer.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "social/player/search", OnPlayer(&SocialApi::Search)},
                    {"POST", "social/player/selects/recommended", AnsweredBy(this, &SocialApi::Recommended)},
                    {"POST", "social/follow/entry", OnPlayer(&SocialApi::Follow)},
                    {"POST", "social/follow/delete", OnPlayer(&SocialApi::Unfollow)}});
}

bool SocialApi::SeedPlayers(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                            std::string* error) {
  std::ifstream in(file);
  // With exceptions turned off, malformed text parses to a discarded value. That is no object,
  // just like the null used for a file that did not open, so one check covers both.
  const Json sample = in ? Json::parse(in, nullptr, false) : Json();
  if (!sample.is_object()) {
    if (error) *error = "the sample players " + file.string() + " cannot be read";
    return false;
  }
  AccountLoad load = store.Load(accountId);
  if (load.status != AccountLoadStatus::Ok) {
    if (error) *error = "the account to seed players into is not there";
    return false;
  }
  bool changed = false;
  for (const char* list : {"players", "followers"}) {
    // Each list is judged on its own, and one the account already has stays, even when empty.
    // Seeding a second time therefore changes nothing.
    if (load.document.contains(list) || !sample.contains(list) || !sample[list].is_array()) continue;
    load.document[list] = sample[list];
    changed = true;
  }
  // Without a change there is nothing to save, and that counts as success.
  return !changed || store.Save(accountId, load.document, error);
}

std::string SocialApi::OwnCode(Json& doc) {
  return doc.contains("player") ? doc["player"].value("player_code", std::string()) : std::string();
}

ApiReply SocialApi::Recommended(const Json&, Json& doc) {
  const std::string own = OwnCode(doc);
  Json players = Json::array();
  for (const Json& row : SocialList(doc, "players")) {
    const std::string code = SocialCodeOf(row);
    // The own code can stand among the known players, so it is left out along with followed
    // players and rows without a code.
    if (code.empty() || code == own || SocialIndexOf(SocialList(doc, "follows"), code)) continue;
    if (auto found = SocialFind(doc, code)) players.push_back(*found);
    // Counted after the push, so the loop ends on the tenth player found; skipped rows do not use
    // up a place.
    if (players.size() >= static_cast<std::size_t>(RecommendedCount)) break;
  }
  return SealedOk(Json{{"players", players}});
}

// The returned handler captures this, so the object has to live as long as its routes can be
// called.
AccountHandler SocialApi::OnPlayer(PlayerAnswer answer) {
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    const std::string own = OwnCode(doc);
    // contains is false for a request that is no object, and the type is tested before get, which
    // would throw on a number.
    if (!request.contains("player_code") || !request["player_code"].is_string()) {
      return SealedBadRequest("player_code must be a text");
    }
    return (this->*answer)(doc, own, request["player_code"].get<std::string>());
  };
}

ApiReply SocialApi::Search(Json& doc, const std::string& own, const std::string& code) {
  // Searching for oneself finds nobody, exactly like an unknown code.
  std::optional<Json> found = code != own ? SocialFind(doc, code) : std::nullopt;
  return SealedOk(Json{{"found_data", found ? *found : SocialEmptyRow()}});
}

ApiReply SocialApi::Unfollow(Json& doc, const std::string&, const std::string& code) {
  Json& follows = SocialList(doc, "follows");
  const auto at = SocialIndexOf(follows, code);
  if (!at) return SealedRejection(404, "NOT_FOUND");
  follows.erase(follows.begin() + static_cast<std::ptrdiff_t>(*at));
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json::object());
}

ApiReply SocialApi::Follow(Json& doc, const std::string& own, const std::string& code) {
  // The own code counts as unknown, so nobody can follow themselves.
  std::optional<Json> target = code != own ? SocialFind(doc, code) : std::nullopt;
  if (!target) return SealedRejection(404, "NOT_FOUND");
  // Fetched only after SocialFind, which may add missing lists to the document; a new key can move
  // the existing ones and leave an older reference dangling.
  Json& follows = SocialList(doc, "follows");
  // A player already followed skips the limit, the new linked_at and the save, so repeating a
  // follow succeeds even with a full list.
  if (!SocialIndexOf(follows, code)) {
    const int limit = doc.value("follow_limit", DefaultFollowLimit);
    // Tested before adding: with a limit of 2 and two rows the third player is refused. A limit of
    // 0 refuses everyone.
    if (static_cast<int>(follows.size()) >= limit) return SealedRejection(422, "FOLLOWS_IS_REACHED_LIMIT");
    (*target)["is_following"] = true;
    (*target)["linked_at"] = static_cast<std::int64_t>(std::time(nullptr));
    follows.push_back(*target);
    if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  }
  // The code is in "follows" by now on either path, so SocialFind has a row to give and the result
  // can be dereferenced.
  return SealedOk(Json{{"latest_data", *SocialFind(doc, code)}});
}

}  // namespace devserver

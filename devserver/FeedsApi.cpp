/*
 * Answers the battle-log and reminder requests of one account by reading and changing its JSON
 * document. The constructor binds the handlers to their routes; a handler gets the request and the
 * document, and those that change something finish through SavedOk, which writes the whole
 * document. A refusal returns before that, so the handler saves nothing of a half-done change. Two
 * static helpers prepare sample data outside the routes: SeedFeed fills an account's feed and
 * PublishNews copies news files into the asset folder.
 */
#include "devserver/FeedsApi.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Returns the named list for reading or changing in place. A missing or wrongly typed owner or
// list is replaced by an empty one, so callers need no check of their own, but whatever stood
// there is lost.
Json& FeedList(Json& owner, const char* name) {
  if (!owner.is_object()) owner = Json::object();
  if (!owner.contains(name) || !owner[name].is_array()) owner[name] = Json::array();
  return owner[name];
}

// Gives the first row with this file name, skipping rows that are not objects.
std::optional<std::size_t> FeedIndexOf(const Json& list, const std::string& file) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].is_object() && list[i].value("log_file_name", std::string()) == file) return i;
  }
  return std::nullopt;
}

// A missing field and one that is not a string both come back as empty text, which callers then
// refuse.
std::string FeedTextField(const Json& request, const char* name) {
  return request.contains(name) && request[name].is_string() ? request[name].get<std::string>() : std::string();
}

}  // namespace

bool FeedsApi::SeedFeed(AccountStore& store, const std::string& accountId, const std::filesystem::path& file,
                        std::string* error) {
  std::ifstream in(file);
  // Parsing with exceptions off gives a discarded value for bad JSON. That is no object, so a
  // missing file and a broken one both end in the check below.
  Json sample = in ? Json::parse(in, nullptr, false) : Json();
  if (!sample.is_object() || !sample.contains("battle_logs") || !sample["battle_logs"].is_array() ||
      !sample.contains("shared_log_profs") || !sample["shared_log_profs"].is_array()) {
    if (error) *error = "the sample feed " + file.string() + " cannot be read";
    return false;
  }
  AccountLoad load = store.Load(accountId);
  if (load.status != AccountLoadStatus::Ok) {
    if (error) *error = "the account to seed the feed into is not there";
    return false;
  }
  // An account that already has a feed counts as success and keeps it, so seeding again neither
  // resets like counts nor shifts times.
  if (load.document.contains("feed")) return true;
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  // Turns an age in hours into a time in seconds and drops the age: 4 hours become now - 14400. A
  // row without an age gets the current time. One shared now keeps the distances between rows
  // exact.
  auto toTime = [now](Json& row, const char* hoursKey, const char* timeKey) {
    const std::int64_t hours = row.value(hoursKey, std::int64_t{0});
    row.erase(hoursKey);
    row[timeKey] = now - hours * 3600;
  };
  for (Json& log : sample["battle_logs"]) toTime(log, "created_hours_ago", "created_at");
  for (Json& profile : sample["shared_log_profs"]) toTime(profile, "shared_hours_ago", "shared_at");
  load.document["feed"] = Json{{"battle_logs", sample["battle_logs"]}, {"shared_log_profs", sample["shared_log_profs"]}};
  return store.Save(accountId, load.document, error);
}

bool FeedsApi::PublishNews(const std::filesystem::path& from, const std::filesystem::path& assetsDir, std::string* error) {
  std::error_code ec;
  const std::filesystem::path to = assetsDir / "res" / "information" / "news" / "0";
  std::filesystem::create_directories(to, ec);
  // The copy runs just when the folder could be made, so ec still holds the first failure for the
  // message. Files of the same name are overwritten; others already in the target stay.
  if (!ec)
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
  if (ec && error) *error = "the sample news " + from.string() + " was not published: " + ec.message();
  return !ec;
}

// The routes are bound to this object and share its mutex_, so it must live as long as they can be
// called.
FeedsApi::FeedsApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "battle_log/all", AnsweredBy(this, &FeedsApi::All)},
                    {"POST", "battle_log/feed/list", AnsweredBy(this, &FeedsApi::FeedOfOthers)},
                    {"POST", "battle_log/share", AnsweredBy(this, &FeedsApi::Share)},
                    {"POST", "battle_log/unshare", AnsweredBy(this, &FeedsApi::Unshare)},
                    {"POST", "battle_log/like", AnsweredBy(this, &FeedsApi::Like)},
                    {"PUT", "reminder/rev/checkoff", AnsweredBy(this, &FeedsApi::CheckOff)}});
}

ApiReply FeedsApi::SavedOk(Json& doc) {
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json::object());
}

ApiReply FeedsApi::All(const Json&, Json& doc) {
  return SealedOk(
      Json{{"battle_logs", FeedList(doc, "battle_logs")}, {"shared_log_profs", FeedList(doc, "shared_log_profs")}});
}

ApiReply FeedsApi::FeedOfOthers(const Json&, Json& doc) {
  // An account without a feed gets a null here, which FeedList turns into an object with empty
  // lists. The answer is then empty lists, not an error.
  Json& feed = doc["feed"];
  return SealedOk(Json{{"battle_logs", FeedList(feed, "battle_logs")},
                       {"shared_log_profs", FeedList(feed, "shared_log_profs")},
                       {"list_of_likes", FeedList(doc, "list_of_likes")}});
}

ApiReply FeedsApi::CheckOff(const Json& request, Json& doc) {
  if (!request.contains("group") || !request["group"].is_number_integer() || !request.contains("id") ||
      !request["id"].is_number_integer() || !request.contains("rev") || !request["rev"].is_number_integer()) {
    return SealedBadRequest("group, id and rev must be whole numbers");
  }
  if (!doc.contains("reminder_checkoffs") || !doc["reminder_checkoffs"].is_object())
    doc["reminder_checkoffs"] = Json::object();
  // Group 2 and id 15 give the key "2:15". A later check-off of the same pair replaces the
  // revision, whether it is higher or lower.
  doc["reminder_checkoffs"][std::to_string(request["group"].get<int>()) + ":" + std::to_string(request["id"].get<int>())] =
      request["rev"];
  return SavedOk(doc);
}

// Applies the changes in order to the document in memory and saves once after the last. A refused
// entry ends the request before the save, so the entries ahead of it are not saved either.
ApiReply FeedsApi::Like(const Json& request, Json& doc) {
  if (!request.contains("battle_log_like_list") || !request["battle_log_like_list"].is_array()) {
    return SealedBadRequest("battle_log_like_list must be a list");
  }
  const Json& changes = request["battle_log_like_list"];
  if (changes.size() > MaxLikes) return SealedBadRequest("at most 100 likes a request");
  Json& feed = doc["feed"];
  Json& profiles = FeedList(feed, "shared_log_profs");
  Json& likes = FeedList(doc, "list_of_likes");
  for (const Json& change : changes) {
    const std::string file = change.is_object() ? FeedTextField(change, "log_file_name") : std::string();
    const int order = change.is_object() ? change.value("order", 0) : 0;
    const auto at = FeedIndexOf(profiles, file);
    // Checked ahead of the order, so an unknown log with a bad order answers 404, not 400.
    if (!at) return SealedRejection(404, "NOT_FOUND");
    if (order != 1 && order != 2) return SealedBadRequest("order must be 1 or 2");
    Json& profile = profiles[*at];
    std::optional<std::size_t> liked;
    for (std::size_t i = 0; i < likes.size(); ++i) {
      if (likes[i] == file) liked = i;
    }
    const int count = profile.value("like_count", 0);
    // The count moves just when the like itself changes. Liking twice leaves 4 + 1 = 5, and taking
    // back a like that is not there changes nothing.
    if (order == 1 && !liked) {
      likes.push_back(file);
      profile["like_count"] = count + 1;
    } else if (order == 2 && liked) {
      likes.erase(likes.begin() + static_cast<std::ptrdiff_t>(*liked));
      profile["like_count"] = count > 0 ? count - 1 : 0;
    }
  }
  return SavedOk(doc);
}

ApiReply FeedsApi::Unshare(const Json& request, Json& doc) {
  const std::string file = FeedTextField(request, "log_file_name");
  if (file.empty()) return SealedBadRequest("log_file_name must be a text");
  Json& profiles = FeedList(doc, "shared_log_profs");
  const auto at = FeedIndexOf(profiles, file);
  if (!at) return SealedRejection(404, "NOT_FOUND");
  profiles.erase(profiles.begin() + static_cast<std::ptrdiff_t>(*at));
  return SavedOk(doc);
}

ApiReply FeedsApi::Share(const Json& request, Json& doc) {
  const std::string file = FeedTextField(request, "log_file_name");
  if (file.empty()) return SealedBadRequest("log_file_name must be a text");
  Json& profiles = FeedList(doc, "shared_log_profs");
  if (!FeedIndexOf(FeedList(doc, "battle_logs"), file)) return SealedRejection(404, "NOT_FOUND");
  const std::string scope = FeedTextField(request, "sharing_scope");
  if (scope != "fwr" && scope != "fnd") return SealedBadRequest("sharing_scope must be fwr or fnd");
  // An earlier share of the same log goes first, so sharing again does not push out another log.
  // The new row starts over with no likes.
  if (const auto at = FeedIndexOf(profiles, file)) profiles.erase(profiles.begin() + static_cast<std::ptrdiff_t>(*at));
  const int limit = doc.value("share_limit", DefaultShareLimit);
  // Makes room for one more row: with limit 2 and shares made at 1000 and 2000, the one from 1000
  // goes. The loop also shortens a list that is longer than the limit, and the empty check ends it
  // for a limit of 0 or less.
  while (!profiles.empty() && static_cast<int>(profiles.size()) >= limit) {
    std::size_t earliest = 0;
    for (std::size_t i = 1; i < profiles.size(); ++i) {
      // The strict comparison lets the row nearer the front go when two times are equal.
      if (profiles[i].value("shared_at", std::int64_t{0}) < profiles[earliest].value("shared_at", std::int64_t{0}))
        earliest = i;
    }
    profiles.erase(profiles.begin() + static_cast<std::ptrdiff_t>(earliest));
  }
  const std::string name =
      doc.contains("player") && doc["player"].is_object() ? doc["player"].value("name", std::string()) : "";
  profiles.push_back(
      Json{{"log_file_name", file},
           {"name", name},
           {"sharing_scope", scope},
           {"like_count", 0},
           {"comment", request.contains("comment") && request["comment"].is_string() ? request["comment"] : Json()},
           {"shared_at", static_cast<std::int64_t>(std::time(nullptr))}});
  return SavedOk(doc);
}

}  // namespace devserver

/*
 * Keeps battle logs inside the account document and hands them out again by name. A put appends a
 * summary to one list and stores the raw text under the same name in a second object, then saves
 * the document. A later request turns that name into a URL, and a plain GET on the URL loads the
 * account from the store and returns the text. The name ties the three steps together, so its
 * format is checked wherever it comes from outside.
 */
#include "devserver/BattleLogStoreApi.h"

#include <chrono>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Returns a reference into doc, valid until doc gains or loses a member. A missing or wrongly
// typed entry is replaced by an empty array.
Json& KeptList(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

Json& KeptData(Json& doc) {
  if (!doc.contains("battle_log_data") || !doc["battle_log_data"].is_object()) doc["battle_log_data"] = Json::object();
  return doc["battle_log_data"];
}

// A file name is ours only as "log-<digits>": nothing else reaches the document's keys or a URL.
bool IsKeptName(const std::string& name) {
  constexpr std::string_view head = "log-";
  // At least one digit must follow the head, and 24 characters in total leave room for 20 digits.
  if (name.size() <= head.size() || name.size() > 24 || name.compare(0, head.size(), head) != 0) return false;
  return name.find_first_not_of("0123456789", head.size()) == std::string::npos;
}

// A missing field, a string or a float counts as 0.
std::int32_t KeptLogInt(const Json& request, const char* name) {
  const auto it = request.find(name);
  return it != request.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
}

}  // namespace

// Handlers keep this and the account routes get the address of mutex_, so the object must outlive
// both route tables' use of it.
BattleLogStoreApi::BattleLogStoreApi(ApiHost& api, Router& routes, AccountStore& store, std::string accountId,
                                     std::function<std::string()> baseUrl)
    : store_(store), accountId_(std::move(accountId)), baseUrl_(std::move(baseUrl)) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"PUT", "battle_log/put", AnsweredBy(this, &BattleLogStoreApi::Put)},
                    {"POST", "battle_log/", AnsweredBy(this, &BattleLogStoreApi::Url)}});
  // This goes on the router itself, not on the API host, so the log is sent as plain text without
  // an envelope.
  routes.Add("GET", std::string(DataPrefix) + "*", [this](const Request& request) { return Data(request); });
}

std::string BattleLogStoreApi::Keep(Json& doc, const Json& request, std::int64_t now) {
  Json& logs = KeptList(doc, "battle_logs");
  // The next number is one above the highest in the list, not the list's length: with log-1 and
  // log-3 kept, the new log is log-4. Counting would give log-3 and overwrite its text.
  int last = 0;
  for (const auto& log : logs) {
    const std::string name = log.is_object() ? log.value("log_file_name", std::string()) : std::string();
    if (IsKeptName(name)) last = std::max(last, std::stoi(name.substr(4)));
  }
  const std::string name = "log-" + std::to_string(last + 1);
  const std::string result = request.value("result", std::string());
  // The battle version the log was recorded with, as the client wrote it into the log.
  const std::string text = request.value("log_data", std::string());
  // log_data is a string that should itself hold JSON. Text that does not parse is still kept as
  // it came, with version 0.
  const Json recorded = Json::parse(text, nullptr, false);
  const Json version = recorded.is_object() ? recorded.value("battleVersion", Json(0)) : Json(0);
  const Json player = doc.value("player", Json::object());
  // A result other than "COMPLETE", or none, is listed as "lose".
  logs.push_back(Json{{"player_code", player.is_object() ? player.value("player_code", std::string()) : std::string()},
                      {"log_file_name", name},
                      {"quest_id", KeptLogInt(request, "quest_id")},
                      {"result", result == "COMPLETE" ? "win" : "lose"},
                      {"rating", KeptLogInt(request, "rating")},
                      {"defeat", KeptLogInt(request, "defeat")},
                      {"defeat_max", KeptLogInt(request, "defeat_max")},
                      {"training_rank", 0},
                      {"team", {{"format_ver", 1}, {"units", Json::array()}, {"bom", ""}, {"rental", ""}}},
                      {"version", version.is_number_integer() ? version.get<std::int32_t>() : 0},
                      {"fmt_ver", "1"},
                      {"created_at", now}});
  // This must follow the last use of logs: an ordered_json object keeps its members in a vector,
  // so adding battle_log_data to doc can move them and leave that reference dangling.
  KeptData(doc)[name] = text;
  return name;
}

ApiReply BattleLogStoreApi::Put(const Json& request, Json& doc) {
  if (!request.contains("log_data") || !request["log_data"].is_string()) return SealedBadRequest("no log_data");
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string name = Keep(doc, request, now);
  std::string error;
  // The name goes out only after the save succeeded; otherwise the client gets the store's error.
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return SealedOk(Json{{"log_file_name", name}});
}

ApiReply BattleLogStoreApi::Url(const Json& request, Json& doc) {
  const std::string name = request.value("log_file_name", std::string());
  if (!IsKeptName(name) || !KeptData(doc).contains(name)) return SealedBadRequest("no such battle log");
  // The base URL is asked for at each request, so it need not be known when this object is built.
  return SealedOk(Json{{"log_url", baseUrl_() + DataPrefix + name}});
}

// Takes mutex_ and loads the document itself, since this route does not come through the account
// routes. A bad name, an account that does not load and an unknown log get the same 404.
Response BattleLogStoreApi::Data(const Request& request) {
  std::lock_guard lock(mutex_);
  // min keeps the start within the path, because substr throws beyond its end. A path that is too
  // short gives an empty name, which the next check refuses.
  const std::string name = request.path.substr(std::min(request.path.size(), std::string_view(DataPrefix).size()));
  if (!IsKeptName(name)) return Response::Text(404, "not found");
  const AccountLoad load = store_.Load(accountId_);
  if (load.status != AccountLoadStatus::Ok) return Response::Text(404, "not found");
  const Json data = load.document.value("battle_log_data", Json::object());
  if (!data.is_object() || !data.contains(name) || !data[name].is_string()) return Response::Text(404, "not found");
  return Response::Text(200, data[name].get<std::string>(), "application/json");
}

}  // namespace devserver

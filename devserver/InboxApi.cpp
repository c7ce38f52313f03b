/*
 * Serves one account's present box and its archive page by page and opens presents, moving them
 * from the box to the archive and crediting their wallet rewards. Six routes share List and Open,
 * with flags choosing box or archive, first or later page, and one or several messages. Both
 * handlers call MakeLists first so that their references into the document stay valid. Between
 * pages nothing is kept on the server: the offset and page size travel in the token.
 */
#include "devserver/InboxApi.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

Json& InboxListIn(Json& doc, const char* name) {
  if (!doc.contains(name) || !doc[name].is_array()) doc[name] = Json::array();
  return doc[name];
}

std::size_t InboxPerView(const Json& request) {
  const int perView = request.value("per_view", 0);
  // A missing, non-positive or over 1000 size falls back to 100 instead of being refused or
  // clamped.
  return perView > 0 && perView <= 1000 ? static_cast<std::size_t>(perView) : 100;
}

// The token is the next offset as digits; anything else is refused.
bool InboxOffset(const Json& request, std::size_t& offset) {
  if (!request.contains("sequence_token") || !request["sequence_token"].is_string()) return false;
  const std::string token = request["sequence_token"];
  // Nine digits at most keep stoul from throwing on overflow, and the digit check refuses signs
  // and spaces, which stoul would accept in front.
  if (token.empty() || token.size() > 9 || token.find_first_not_of("0123456789") != std::string::npos) return false;
  offset = std::stoul(token);
  return true;
}

// Pages keep their size in the token: "<offset>" pages by 20 unless the start asked otherwise.
Json InboxPage(const Json& list, std::size_t offset, std::size_t perView) {
  Json items = Json::array();
  // With 50 entries and a size of 20 the tokens are 20:20, then 40:20, then empty. An offset at or
  // past the end gives an empty page and an empty token, so a box that shrank between calls just
  // ends the paging.
  const std::size_t end = std::min(list.size(), offset + perView);
  for (std::size_t i = offset; i < end; ++i) items.push_back(list[i]);
  return Json{{"sequence_token", end < list.size() ? std::to_string(end) + ":" + std::to_string(perView) : ""},
              {"items", items}};
}

bool InboxContinue(const Json& request, std::size_t& offset, std::size_t& perView) {
  if (!request.contains("sequence_token") || !request["sequence_token"].is_string()) return false;
  const std::string token = request["sequence_token"];
  const std::size_t colon = token.find(':');
  if (colon == std::string::npos) return false;
  // Each half is wrapped as a request so InboxOffset can apply the same digit check to both.
  Json parts{{"sequence_token", token.substr(0, colon)}};
  Json size{{"sequence_token", token.substr(colon + 1)}};
  std::size_t per = 0;
  if (!InboxOffset(parts, offset) || !InboxOffset(size, per) || per == 0 || per > 1000) return false;
  perView = per;
  return true;
}

}  // namespace

InboxApi::InboxApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)), now_([] {
        return static_cast<std::int64_t>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
      }) {
  AddAccountRoutes(
      api, {&store_, accountId_, &mutex_, {}, {}},
      {{"POST", "inbox/list/seq_start", [this](const Json& r, Json& d) { return List(r, d, false, false); }},
       {"POST", "inbox/list/seq_continue", [this](const Json& r, Json& d) { return List(r, d, false, true); }},
       {"POST", "inbox_archive/list/seq_start", [this](const Json& r, Json& d) { return List(r, d, true, false); }},
       {"POST", "inbox_archive/list/seq_continue", [this](const Json& r, Json& d) { return List(r, d, true, true); }},
       {"POST", "inbox/message/open", [this](const Json& r, Json& d) { return Open(r, d, false); }},
       {"POST", "inbox/message/multi_open", [this](const Json& r, Json& d) { return Open(r, d, true); }}});
}

void InboxApi::SetClock(std::function<std::int64_t()> now) {
  // now_ is swapped under the mutex that was handed to the routes, since Open reads it while
  // answering.
  std::lock_guard lock(mutex_);
  now_ = std::move(now);
}

Json InboxApi::SamplePresents(std::int64_t now) {
  auto present = [now](int no, const std::string& rid, int val, const std::string& message, Json tags,
                       std::int64_t expireAt) {
    return Json{{"inbox", "main"},         {"no", no},
                {"message", message},      {"reward", {{"rid", rid}, {"val", val}}},
                {"tags", std::move(tags)}, {"receive_at", now - 3600 * no},
                {"expire_at", expireAt}};
  };
  // An expire_at of 0 means no expiry; the last present lapsed one second before now, so opening
  // it at that time is rejected.
  return Json::array({present(1, "unit.card.1004", 1, "メンテナンスのお詫び", Json::array(), 0),
                      present(2, "wallet.ticket.gacha_normal", 1, "", Json::array({"gacha.ex_prize"}), now + 86400 * 7),
                      present(3, "wallet.sel_ticket.ssr_1", 1, "ユニット選択チケット", Json::array(), 0),
                      present(4, "wallet.point.gold", 5000, "", Json::array({"loginbonus.stamp_reward:1"}), 0),
                      present(5, "wallet.point.gold", 100, "期限切れ", Json::array(), now - 1)});
}

// Every list is made before any is held: adding a key moves the document's other values.
void InboxApi::MakeLists(Json& doc) {
  for (const char* list : {"presents", "present_archive", "wallets"}) InboxListIn(doc, list);
}

ApiReply InboxApi::List(const Json& request, Json& doc, bool history, bool continued) {
  MakeLists(doc);
  Json& list = InboxListIn(doc, history ? "present_archive" : "presents");
  // A continued page takes its offset and size from the token; inbox_name is checked on the first
  // page only.
  if (continued) {
    std::size_t offset = 0;
    std::size_t perView = 0;
    if (!InboxContinue(request, offset, perView)) return SealedBadRequest("the sequence token is not one of this server's");
    return SealedOk(InboxPage(list, offset, perView));
  }
  if (request.value("inbox_name", std::string()) != (history ? "history" : "main"))
    return SealedBadRequest(history ? "only the history archive is kept" : "only the main box is kept");
  return SealedOk(InboxPage(list, 0, InboxPerView(request)));
}

ApiReply InboxApi::Open(const Json& request, Json& doc, bool multi) {
  MakeLists(doc);
  // These references are held while CreditWallet works on the document below; MakeLists has
  // already made the wallets list, so that key need not be added then and move them.
  Json& presents = InboxListIn(doc, "presents");
  Json& archive = InboxListIn(doc, "present_archive");
  if (request.value("inbox_name", std::string()) != "main") return SealedBadRequest("only the main box is kept");
  std::vector<int> numbers;
  if (multi) {
    if (!request.contains("message_no_list") || !request["message_no_list"].is_array())
      return SealedBadRequest("message_no_list must be a list");
    // The whole list is checked before the first present moves, so one bad value leaves the box
    // untouched.
    for (const Json& no : request["message_no_list"]) {
      if (!no.is_number_integer()) return SealedBadRequest("message_no_list holds a value that is not an integer");
      numbers.push_back(no.get<int>());
    }
  } else {
    if (!request.contains("message_no") || !request["message_no"].is_number_integer())
      return SealedBadRequest("message_no must be an integer");
    numbers.push_back(request["message_no"].get<int>());
  }
  const std::int64_t now = now_();
  Json successes = Json::array();
  Json rejected = Json::array();
  ChangedWallets changed;
  for (int no : numbers) {
    auto it = std::find_if(presents.begin(), presents.end(),
                           [no](const Json& p) { return p.is_object() && p.value("no", 0) == no; });
    // A number listed twice succeeds once and is then NOT_FOUND, because the first pass removed
    // it.
    if (it == presents.end()) {
      rejected.push_back(Json{{"inbox", "main"}, {"no", no}, {"reason", "NOT_FOUND"}});
      continue;
    }
    const std::int64_t expireAt = it->value("expire_at", std::int64_t{0});
    // A present may still be opened in the very second it expires, and an expired one stays in the
    // box.
    if (expireAt > 0 && expireAt < now) {
      rejected.push_back(Json{{"inbox", "main"}, {"no", no}, {"reason", "EXPIRED"}});
      continue;
    }
    // The copy must come before the erase, which invalidates the iterator.
    const Json item = *it;
    presents.erase(it);
    const std::string rid = item.value("reward", Json::object()).value("rid", std::string());
    const std::int64_t val = item.value("reward", Json::object()).value("val", std::int64_t{0});
    Json delivered = DeliveredResource(rid, val, val);
    std::string category;
    std::string name;
    // Other rewards, such as unit.card.1004, move to the archive without a credit and report their
    // own val. For a wallet, val becomes the amount held afterwards: 5000 gold on top of 200
    // reports 5200.
    if (WalletRidParts(rid, category, name) && val > 0) {
      delivered["val"] = CreditWallet(doc, category, name, val, changed)["val"];
    }
    // Inserting at the front keeps the archive newest first, the order in which List pages it.
    archive.insert(archive.begin(), Json{{"log_type", 1}, {"item", item}, {"log_at", now}, {"expire_at", expireAt}});
    successes.push_back(Json{{"no", no}, {"reward", delivered}});
  }
  if (multi)
    return SavedWithWalletSync(store_, accountId_, doc, Json{{"successes", successes}, {"rejected_reasons", rejected}},
                               changed);
  Json data = Json::object();
  // A single open handles one number, so exactly one of the two fields is filled and the other is
  // null.
  data["success"] = successes.empty() ? Json(nullptr) : successes[0];
  data["rejected_reason"] = rejected.empty() ? Json(nullptr) : rejected[0];
  return SavedWithWalletSync(store_, accountId_, doc, data, changed);
}

}  // namespace devserver

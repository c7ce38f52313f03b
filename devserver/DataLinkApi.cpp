/*
 * Moves a game account from one stored account to another with a short-lived transfer password.
 * Issue stores a salted hash in the signed-in account's document; Check finds the account by its
 * player code, verifies the password against that hash, and then either describes the account or
 * carries it over. Every refusal inside Check goes through Refuse, which raises a counter shared
 * by both check routes, and CurrentDelay turns that counter into the wait before the next check. A
 * check that passes resets it.
 */
#include "devserver/DataLinkApi.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"
#include "engine/crypto/ConstantTime.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Both sizes are in raw bytes; stored as hex, the salt takes 32 characters and the hash 64.
constexpr std::size_t kDataLinkSaltBytes = 16;
constexpr std::size_t kDataLinkHashBytes = 32;

std::int64_t DataLinkNow() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The iteration count is a parameter because checking a password must use the count stored with
// its hash. A failed derivation gives nullopt, which the match treats as a wrong password.
std::optional<engine::crypto::Bytes> DeriveDataLinkHash(const std::string& password, engine::crypto::ByteView salt,
                                                        int iterations) {
  auto derived = engine::crypto::Pbkdf2HmacSha1(engine::crypto::AsBytes(password), salt, iterations, kDataLinkHashBytes);
  if (!derived) return std::nullopt;
  return std::move(derived).Value();
}

// An account without an issued password arrives here as null and simply does not match, as does an
// entry whose hex cannot be decoded or whose iteration count is below 1.
bool DataLinkPasswordMatches(const Json& stored, const std::string& password) {
  if (!stored.is_object()) return false;
  const auto salt = engine::crypto::HexDecode(stored.value("salt", std::string()));
  const auto hash = engine::crypto::HexDecode(stored.value("hash", std::string()));
  const int iterations = stored.value("iterations", 0);
  if (!salt || !hash || iterations < 1) return false;
  const auto derived = DeriveDataLinkHash(password, salt.Value(), iterations);
  // The comparison takes the same time wherever the first differing byte is, so timing does not
  // show how much of a hash was right.
  return derived && engine::crypto::ConstantTimeEquals(*derived, hash.Value());
}

// Returns an empty text when there is no player. Check refuses an empty code beforehand, so such a
// document can never be found by one.
std::string DataLinkCodeOf(const Json& doc) {
  if (!doc.contains("player") || !doc["player"].is_object()) return "";
  return doc["player"].value("player_code", std::string());
}

// The first experience row of section "basic" decides; without one the rank is 0.
int DataLinkRankOf(const Json& doc) {
  if (!doc.contains("modules") || !doc["modules"].is_object()) return 0;
  const Json& modules = doc["modules"];
  if (!modules.contains("experience") || !modules["experience"].is_array()) return 0;
  for (const Json& row : modules["experience"]) {
    if (row.is_object() && row.value("section", std::string()) == "basic") return row.value("level", 0);
  }
  return 0;
}

}  // namespace

DataLinkApi::DataLinkApi(ApiHost& api, AccountStore& store, std::string accountId,
                         std::chrono::milliseconds firstRefusalDelay, std::chrono::milliseconds longestRefusalDelay)
    : store_(store), accountId_(std::move(accountId)), firstDelay_(firstRefusalDelay), longestDelay_(longestRefusalDelay) {
  // The handlers keep a pointer to this object, so it must outlive the routes. Issuing has no
  // wait, since only checks can be refused into a delay.
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "data_link/password/issue", AnsweredBy(this, &DataLinkApi::Issue)}});
  // The checks wait out the refusal delay before the lock, so other requests are not held up by a
  // caller's refusals.
  AccountDesk checks{&store_, accountId_, &mutex_, {}, [this] {
                       // CurrentDelay locks mutex_ itself and releases it on return. Calling it
                       // with the lock held would deadlock, and sleeping under the lock would
                       // block the other routes.
                       const std::chrono::milliseconds delay = CurrentDelay();
                       if (delay.count() > 0) std::this_thread::sleep_for(delay);
                     }};
  AddAccountRoutes(
      api, checks,
      {{"POST", "data_link/password/confirm", [this](const Json& r, Json& d) { return Check(r, d, Step::Confirm); }},
       {"POST", "data_link/password/exec", [this](const Json& r, Json& d) { return Check(r, d, Step::Exec); }}});
}

bool DataLinkApi::IsValidPassword(const std::string& password) {
  // The size counts bytes, which equals characters here because the test below admits only ASCII
  // letters and digits. Both 8 and 12 are allowed.
  if (password.size() < 8 || password.size() > 12) return false;
  return std::all_of(password.begin(), password.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The salt is drawn anew on each call, so the same password gives a different hash every time.
// Salt and iteration count are stored beside the hash because the check needs both to derive it
// again.
Json DataLinkApi::HashPassword(const std::string& password, std::int64_t expiresAt) {
  const engine::crypto::Bytes salt = engine::crypto::RandomBytes(kDataLinkSaltBytes);
  const auto hash = DeriveDataLinkHash(password, salt, HashIterations);
  return Json{{"salt", engine::crypto::HexEncode(salt)},
              {"hash", hash ? engine::crypto::HexEncode(*hash) : std::string()},
              {"iterations", HashIterations},
              {"expires_at", expiresAt}};
}

int DataLinkApi::Refusals() const {
  std::lock_guard lock(mutex_);
  return refusals_;
}

std::chrono::milliseconds DataLinkApi::CurrentDelay() const {
  std::lock_guard lock(mutex_);
  if (refusals_ == 0) return std::chrono::milliseconds(0);
  // With the default delays the first refusal gives 50 ms, the sixth 50 * 32 = 1600 ms, and the
  // seventh would give 3200 ms but is held at 2000. Capping the doublings at 16 keeps the shift in
  // range however long the run of refusals gets.
  const int doublings = std::min(refusals_ - 1, 16);
  const std::chrono::milliseconds grown(firstDelay_.count() * (std::int64_t{1} << doublings));
  return std::min(longestDelay_, grown);
}

ApiReply DataLinkApi::Issue(const Json& request, Json& doc) {
  if (!request.contains("password") || !request["password"].is_string() ||
      !IsValidPassword(request["password"].get<std::string>())) {
    return SealedBadRequest("the password must be 8 to 12 letters and digits");
  }
  // Replaces any earlier entry, so only the password issued last works, for 86400 seconds from
  // now.
  doc["data_link"] = HashPassword(request["password"].get<std::string>(), DataLinkNow() + ValiditySeconds);
  if (!store_.Save(accountId_, doc)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json::object());
}

// Changes refusals_ without locking, so it relies on running inside a route handler. A refused
// confirmation is still a 200 answer with the reason in its data, while a refused exec is a 422.
ApiReply DataLinkApi::Refuse(Step step, const std::string& reason) {
  ++refusals_;
  if (step == Step::Confirm) return SealedOk(Json{{"rejected_reason", reason}});
  return SealedRejection(422, reason);
}

ApiReply DataLinkApi::Check(const Json& request, Json& own, Step step) {
  // A missing or non-text field becomes an empty text and is refused below like a wrong one, so
  // malformed requests also lengthen the wait.
  const std::string code = request.contains("player_code") && request["player_code"].is_string()
                               ? request["player_code"].get<std::string>()
                               : std::string();
  const std::string password = request.contains("password") && request["password"].is_string()
                                   ? request["password"].get<std::string>()
                                   : std::string();
  if (code.empty() || !IsValidPassword(password)) return Refuse(step, "INVALID_INPUT_PARAMS");
  if (code == DataLinkCodeOf(own)) return Refuse(step, "TARGET_OWN");

  std::string targetId;
  AccountLoad target;
  for (const std::string& id : store_.Ids()) {
    // The own account is skipped, as are accounts that fail to load; the first match ends the
    // search.
    if (id == accountId_) continue;
    AccountLoad load = store_.Load(id);
    if (load.status != AccountLoadStatus::Ok || DataLinkCodeOf(load.document) != code) continue;
    targetId = id;
    target = std::move(load);
    break;
  }
  // An unknown code and a wrong password read the same, so codes cannot be probed.
  if (targetId.empty()) return Refuse(step, "INVALID_INPUT_PARAMS");
  Json& doc = target.document;
  // An account carried over before is named as such only to exec; confirm gives the general
  // reason.
  if (doc.value("linked_zuv", false))
    return Refuse(step, step == Step::Exec ? "ALREADY_LINKED_ZUV" : "INVALID_INPUT_PARAMS");
  const Json stored = doc.value("data_link", Json());
  if (!DataLinkPasswordMatches(stored, password)) return Refuse(step, "INVALID_INPUT_PARAMS");
  // Tested after the password, so only a caller who knows it learns that it expired. The moment of
  // expiry itself already counts as expired.
  if (stored.value("expires_at", std::int64_t{0}) <= DataLinkNow()) return Refuse(step, "PASSWORD_EXPIRED");
  refusals_ = 0;

  if (step == Step::Confirm) {
    const Json player = doc.value("player", Json::object());
    return SealedOk(Json{{"rejected_reason", ""},
                         {"success",
                          {{"player_code", code},
                           {"nickname", player.value("nickname", std::string())},
                           {"rank", DataLinkRankOf(doc)},
                           {"login_at", player.value("login_at", std::int64_t{0})}}}});
  }
  // The signed-in platform account now plays the carried-over game account.
  Json carried = doc;
  // The copy was taken before the target is marked, so the carried document does not get the
  // linked_zuv mark. Dropping data_link on both sides uses the password up.
  carried.erase("data_link");
  doc.erase("data_link");
  doc["linked_zuv"] = true;
  // The target is saved first; if that fails, the signed-in account is not overwritten.
  if (!store_.Save(targetId, doc) || !store_.Save(accountId_, carried)) return ApiReply{500, "", ApiSeal::Plain, {}};
  return SealedOk(Json::object());
}

}  // namespace devserver

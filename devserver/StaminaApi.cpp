/*
 * Refills an account's stamina, paid with coins or with potions. Both routes lead to Restore and
 * differ only in its byItem flag. Restore first checks the request, the stamina module, the
 * ceiling and the funds, noting what to take as a list of Spend entries, and only then changes the
 * document, saves it and answers with the changed module and wallets.
 */
#include "devserver/StaminaApi.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* PotionCategory = "potion";

// A whole number of the int32 range the records use; amounts past it are malformed.
std::optional<std::int64_t> Int32Of(const Json& object, const char* name) {
  // Takes JSON integers only: 5 passes, while 5.0, "5" and a missing field give no value.
  if (!object.is_object() || !object.contains(name) || !object[name].is_number_integer()) return std::nullopt;
  const std::int64_t value = object[name].get<std::int64_t>();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return value;
}

// A missing wallet or a malformed val counts as 0, so it shows up as too little currency and not
// as a separate error.
std::int64_t Held(Json& doc, const std::string& category, const std::string& name) {
  const Json* wallet = WalletOf(doc, category, name);
  const std::optional<std::int64_t> val = wallet != nullptr ? Int32Of(*wallet, "val") : std::nullopt;
  return val.value_or(0);
}

// What is taken from which wallet: (category, name, amount).
struct Spend {
  std::string category;
  std::string name;
  std::int64_t amount = 0;
};

}  // namespace

// Prefers the module of section "basic" and falls back to the first entry; nullptr means there is
// none to use. The pointer leads into doc, so writing through it changes the document.
Json* StaminaModuleOf(Json& doc) {
  if (!doc.contains("modules") || !doc["modules"].is_object()) return nullptr;
  Json& modules = doc["modules"];
  if (!modules.contains("stamina") || !modules["stamina"].is_array() || modules["stamina"].empty()) return nullptr;
  for (Json& module : modules["stamina"]) {
    if (module.is_object() && module.value("section", std::string()) == "basic") return &module;
  }
  return modules["stamina"][0].is_object() ? &modules["stamina"][0] : nullptr;
}

StaminaApi::StaminaApi(ApiHost& api, AccountStore& store, std::string accountId)
    : store_(store), accountId_(std::move(accountId)) {
  AddAccountRoutes(
      api, {&store_, accountId_, &mutex_, {}, {}},
      {{"POST", "player/restore/stamina/coin", [this](const Json& r, Json& d) { return Restore(r, d, false); }},
       {"POST", "player/restore/stamina/item", [this](const Json& r, Json& d) { return Restore(r, d, true); }}});
}

// Takes the same mutex the routes are given, since restores_ is changed while a request is
// handled.
int StaminaApi::Restores() const {
  std::lock_guard lock(mutex_);
  return restores_;
}

ApiReply StaminaApi::Restore(const Json& request, Json& doc, bool byItem) {
  const std::optional<std::int64_t> num = Int32Of(request, "num");
  // Refuses 0 and negative counts, which would otherwise restore nothing or turn a payment into a
  // gain.
  if (!num || *num < 1) return SealedBadRequest("num must be a whole number above 0");
  // The coin route needs no name and skips this. The type is tested before get, which would throw
  // on anything but a text.
  if (byItem && (!request.contains("name") || !request["name"].is_string() || request["name"].get<std::string>().empty())) {
    return SealedBadRequest("name must name a potion wallet");
  }
  Json* module = StaminaModuleOf(doc);
  if (module == nullptr) return SealedBadRequest("the account has no stamina module");
  const std::int64_t amount = Int32Of(*module, "amount").value_or(0);
  const std::int64_t capacity = Int32Of(*module, "capacity").value_or(0);
  // A module without a ceiling lets no recovery through, as the client's gauge shows it.
  const std::int64_t ceiling = Int32Of(*module, "max_capacity").value_or(0);

  // A coin recovery is worth one full capacity; the potion branch replaces this.
  std::int64_t perRecovery = capacity;
  // Only a note of what to take: a rejection further down leaves the module and the wallets
  // untouched.
  std::vector<Spend> spends;
  if (byItem) {
    const std::string name = request["name"].get<std::string>();
    const Json potions = doc.value("potions", Json::object());
    // An unknown name gives null, for which Int32Of finds no eff_val, so it ends in the 400 below.
    const Json potion = potions.is_object() ? potions.value(name, Json()) : Json();
    const std::optional<std::int64_t> value = Int32Of(potion, "eff_val");
    if (!value || *value < 0) return SealedBadRequest("no stamina potion is named " + name);
    // Type "P" is a percentage of the capacity, anything else a fixed amount. The division drops
    // the fraction for each potion before the count is applied: capacity 125 at 50 gives 62, so
    // two potions restore 124, not 125.
    perRecovery = potion.value("eff_type", std::string()) == "P" ? capacity * *value / 100 : *value;
    // Landing exactly on the ceiling is allowed. This comes before the funds check, so a request
    // that fails both is told EXCESSIVE_STAMINA.
    if (amount + perRecovery * *num > ceiling) return SealedRejection(422, "EXCESSIVE_STAMINA");
    if (Held(doc, PotionCategory, name) < *num) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
    spends.push_back({PotionCategory, name, *num});
  } else {
    const std::optional<std::int64_t> price = Int32Of(doc, "stamina_price");
    // A price that is missing, malformed, 0 or negative falls back to the default, so a recovery
    // is never free.
    const std::int64_t each = price && *price > 0 ? *price : DefaultStonePrice;
    if (amount + perRecovery * *num > ceiling) return SealedRejection(422, "EXCESSIVE_STAMINA");
    // Free stones are spent before paid ones.
    std::int64_t toPay = each * *num;
    for (const char* origin : {"free_coin", "paid_coin"}) {
      // Takes what this wallet can give, at most what is still owed. With 120 to pay and 50 free
      // coins, 50 come from the free wallet and 70 from the paid one.
      const std::int64_t take = std::min(Held(doc, "money", origin), toPay);
      if (take > 0) spends.push_back({"money", origin, take});
      toPay -= take;
    }
    // Both wallets together were not enough; nothing has been taken yet.
    if (toPay > 0) return SealedRejection(422, "NOT_ENOUGH_CURRENCY");
  }

  // The checks are done: change the copy, then save it whole.
  (*module)["amount"] = amount + perRecovery * *num;
  Json walletRows = Json::array();
  for (const Spend& spend : spends) {
    // The wallet exists: a Spend is noted only for a positive amount that Held found in it.
    Json* wallet = WalletOf(doc, spend.category, spend.name);
    (*wallet)["val"] = Held(doc, spend.category, spend.name) - spend.amount;
    walletRows.push_back(Json{
        {"category", spend.category}, {"name", spend.name}, {"val", (*wallet)["val"]}, {"revision", 0}, {"created_at", 0}});
  }
  std::string error;
  // Saved before the count and the answer, so a failed save neither counts as a restore nor tells
  // the client of new values.
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  ++restores_;

  const std::string scope = PlayerScope(doc);
  // module still points into doc, so the row sent back carries the new amount.
  Json sync{{"module_prop", Json::array({Json{{"scope", scope}, {"data", {{"stamina", Json::array({*module})}}}}})}};
  if (!walletRows.empty()) sync["wallet"] = Json::array({Json{{"scope", scope}, {"data", walletRows}}});
  return SealedOkWithSync(Json::object(), sync);
}

}  // namespace devserver

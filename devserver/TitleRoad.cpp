#include "devserver/TitleRoad.h"

#include <ctime>

namespace devserver {

TitleRoad::TitleRoad(ApiHost& api) {
  api.Add("POST", "player/init", true, [this](const ApiCall&) {
    ++initializations_;
    nlohmann::json answer;
    answer["status"] = {{"code", 0}, {"message", "ok"}};
    answer["timesync"] = static_cast<std::int64_t>(std::time(nullptr));
    ApiReply reply;
    reply.json = answer.dump();
    reply.seal = ApiSeal::Sealed;
    return reply;
  });
  api.Add("POST", "asset_bundle/version", false, [this](const ApiCall&) {
    nlohmann::json answer;
    answer["status"] = {{"code", 0}, {"message", "ok"}};
    answer["timesync"] = static_cast<std::int64_t>(std::time(nullptr));
    answer["data"] = {{"version", BundleVersion()}};
    ApiReply reply;
    reply.json = answer.dump();
    reply.seal = ApiSeal::Sealed;
    return reply;
  });
}

void TitleRoad::SetBundleVersion(std::string version) {
  std::lock_guard lock(mutex_);
  bundleVersion_ = std::move(version);
}

std::string TitleRoad::BundleVersion() const {
  std::lock_guard lock(mutex_);
  return bundleVersion_;
}

nlohmann::ordered_json TitleRoad::SampleAccount() {
  return nlohmann::ordered_json::parse(R"({
    "player": {"player_code": "P-SAMPLE-1", "nickname": "Sample Player", "tutorial": 9999},
    "modules": {"stamina": [{"section": "basic", "amount": 60, "capacity": 60}],
                "experience": [{"section": "basic", "exp": 0, "level": 1}]},
    "units": [{"instance_id": 1, "card_id": 1001, "r_unit_lv": 1, "exskill_lv": 1, "gear_set": {}},
              {"instance_id": 2, "card_id": 1002, "r_unit_lv": 1, "exskill_lv": 1, "gear_set": {}},
              {"instance_id": 3, "card_id": 1003, "r_unit_lv": 1, "exskill_lv": 1, "gear_set": {}}],
    "compositions": [{"section": "unit_deck", "no": 1, "label": "Deck 1", "slots": [], "exdata": ""},
                     {"section": "unit_deck", "no": 2, "label": "Deck 2", "slots": [], "exdata": ""}],
    "wallets": [{"category": "money", "name": "free_coin", "val": 1500},
                {"category": "money", "name": "paid_coin", "val": 0}]
  })");
}

bool TitleRoad::SeedSampleAccount(AccountStore& store, std::string* error) {
  if (store.Load(SampleAccountId).status != AccountLoadStatus::Missing) return true;
  nlohmann::ordered_json account = SampleAccount();
  // 150 items: more than one page of the item list.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (int i = 1; i <= 150; ++i) items.push_back({{"id", "item.sample." + std::to_string(i)}, {"val", 1}});
  account["items"] = items;
  return store.Save(SampleAccountId, account, error);
}

}  // namespace devserver

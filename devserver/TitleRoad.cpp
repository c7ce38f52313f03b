#include "devserver/TitleRoad.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

// Page tokens are the offset of the next page, so the answers need no state.
constexpr const char* kItemTokenPrefix = "items-";
constexpr int kMaxPerView = 1000;

std::string Ok(nlohmann::json data) {
  nlohmann::json answer;
  answer["status"] = {{"code", 0}, {"message", "ok"}};
  answer["timesync"] = static_cast<std::int64_t>(std::time(nullptr));
  if (!data.is_null()) answer["data"] = std::move(data);
  return answer.dump();
}

nlohmann::json Body(const ApiCall& call) {
  nlohmann::json body = nlohmann::json::parse(call.json, nullptr, false);
  return body.is_object() ? body : nlohmann::json::object();
}

}  // namespace

TitleRoad::TitleRoad(ApiHost& api, TitleRoadAccount account) : api_(api), account_(std::move(account)) {
  Add("player/init", &TitleRoad::Init);
  Add("player/get", &TitleRoad::Player);
  Add("unit/all", &TitleRoad::Units);
  Add("bom/all", &TitleRoad::Boms);
  Add("composition/list", &TitleRoad::Teams);
  Add("wallet/all", &TitleRoad::Wallets);
  Add("item/list", &TitleRoad::Items);
  Add("item/list/continue", &TitleRoad::ItemsContinue);
  Add("story/list", &TitleRoad::EmptyPage);
  Add("story/list/continue", &TitleRoad::EmptyPage);
  Add("quest/record/list", &TitleRoad::EmptyPage);
  Add("quest/record/list/continue", &TitleRoad::EmptyPage);
}

void TitleRoad::Add(const std::string& path, std::string (TitleRoad::*answer)(const ApiCall&)) {
  api_.Add("POST", path, true, [this, path, answer](const ApiCall& call) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      paths_.push_back(path);
    }
    ApiReply reply;
    reply.status = 200;
    reply.json = (this->*answer)(call);
    reply.seal = ApiSeal::Sealed;
    return reply;
  });
}

std::vector<std::string> TitleRoad::Paths() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return paths_;
}

std::string TitleRoad::Init(const ApiCall&) {
  ++initializations_;
  return Ok(nullptr);
}

std::string TitleRoad::Player(const ApiCall&) {
  nlohmann::json player = {{"player_code", account_.code}, {"nickname", account_.nickname},
                           {"tutorial", account_.tutorial}, {"follows", 0}};
  nlohmann::json modules = {{"stamina", nlohmann::json::array({nlohmann::json::object()})},
                            {"experience", nlohmann::json::array({nlohmann::json::object()})}};
  return Ok({{"player", player}, {"modules", modules}});
}

std::string TitleRoad::Units(const ApiCall&) {
  nlohmann::json units = nlohmann::json::array();
  int instance = 1;
  for (int card : account_.unitCards) units.push_back({{"instance_id", instance++},
                     {"card_id", card},
                     {"r_unit_lv", 1},
                     {"exskill_lv", 1},
                     {"gear_set", {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}}}});
  return Ok({{"units", units}});
}

std::string TitleRoad::Boms(const ApiCall&) { return Ok({{"boms", nlohmann::json::array()}}); }

std::string TitleRoad::Teams(const ApiCall& call) {
  const std::string section = Body(call).value("section", std::string());
  nlohmann::json teams = nlohmann::json::array();
  for (int no : account_.decks)
    teams.push_back({{"section", section}, {"no", no}, {"label", "Deck " + std::to_string(no)},
                     {"slots", nlohmann::json::array()}, {"exdata", ""}});
  return Ok({{"compositions", teams}});
}

std::string TitleRoad::Wallets(const ApiCall&) {
  nlohmann::json wallets = nlohmann::json::array();
  for (const TitleRoadWallet& w : account_.wallets)
    wallets.push_back({{"category", w.category}, {"name", w.name}, {"val", w.value}, {"revision", 1}, {"created_at", 0}});
  return Ok({{"wallets", wallets}});
}

std::string TitleRoad::ItemPage(int from, int perView) const {
  perView = std::clamp(perView, 1, kMaxPerView);
  from = std::clamp(from, 0, account_.items);
  const int to = std::min(account_.items, from + perView);
  nlohmann::json items = nlohmann::json::array();
  for (int i = from; i < to; ++i) items.push_back({{"id", "item.sample." + std::to_string(i + 1)}, {"val", 1}});
  const std::string next = to < account_.items ? kItemTokenPrefix + std::to_string(to) + "-" + std::to_string(perView) : "";
  return Ok({{"items", items}, {"sequence_token", next}});
}

std::string TitleRoad::Items(const ApiCall& call) {
  const nlohmann::json body = Body(call);
  const int perView = body.contains("per_view") && body["per_view"].is_number_integer() ? body["per_view"].get<int>() : 100;
  return ItemPage(0, perView);
}

std::string TitleRoad::ItemsContinue(const ApiCall& call) {
  const std::string token = Body(call).value("sequence_token", std::string());
  int from = 0;
  int perView = 0;
  const std::string prefix = kItemTokenPrefix;
  // "items-<from>-<perView>"; anything else is refused as the server would.
  if (token.rfind(prefix, 0) != 0 || std::sscanf(token.c_str() + prefix.size(), "%d-%d", &from, &perView) != 2) {
    nlohmann::json answer;
    answer["status"] = {{"code", 1}, {"message", "unknown sequence token"}};
    return answer.dump();
  }
  return ItemPage(from, perView);
}

std::string TitleRoad::EmptyPage(const ApiCall&) {
  return Ok({{"items", nlohmann::json::array()}, {"sequence_token", ""}});
}

}  // namespace devserver

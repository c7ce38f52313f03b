#include "devserver/SugorokuApi.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "devserver/AccountRoutes.h"
#include "devserver/GameAccountApi.h"

namespace devserver {

namespace {

using Json = nlohmann::ordered_json;

// Cell kinds as the stage file numbers them.
constexpr int kSgGoal = 2;
constexpr int kSgForceBattle = 10100;
constexpr int kSgDicePlus = 30000;
constexpr int kSgDiceMinus = 30001;
constexpr int kSgStepReward = 30100;
constexpr int kSgRandom = 40000;
constexpr const char* kSgMedal = "item.sugoroku_medal";
constexpr int kSgDefaultStartDice = 10;

}  // namespace

struct SgCell {
  int number = 0;
  int category = 0;
  std::vector<int> values;
  std::vector<int> connections;
  int flags = 0;
  int value() const { return values.empty() ? 0 : values.front(); }
};

struct SgBoard {
  std::vector<SgCell> cells;
  const SgCell* At(int number) const {
    for (const auto& c : cells)
      if (c.number == number) return &c;
    return nullptr;
  }
};

struct SgStage {
  std::string version;
  std::vector<SgBoard> maps;
  int startDice = kSgDefaultStartDice;
  int bonusDice = 0;
  Json initItems = Json::array();
};

namespace {

std::optional<Json> SgReadAssetData(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("data") || !doc["data"].is_object()) return std::nullopt;
  return doc["data"];
}

std::vector<int> SgInts(const Json& j, const char* key) {
  std::vector<int> out;
  if (j.contains(key) && j[key].is_array())
    for (const auto& v : j[key])
      if (v.is_number_integer()) out.push_back(v.get<int>());
  return out;
}

// Only the integer stage id ever reaches the path.
std::optional<SgStage> SgLoadStage(const std::filesystem::path& root, int stageId) {
  if (stageId <= 0) return std::nullopt;
  const auto data = SgReadAssetData(root / "Sugoroku" / "Stage" / ("Stage_" + std::to_string(stageId)) / "stage_data.asset");
  if (!data || !(*data).contains("Data") || !(*data)["Data"].contains("maps")) return std::nullopt;
  SgStage stage;
  stage.version = (*data).value("DataVersion", std::string());
  const std::vector<int> order = SgInts(*data, "MapIds");
  for (int mapId : order) {
    for (const auto& map : (*data)["Data"]["maps"]) {
      if (!map.is_object() || map.value("id", 0) != mapId || !map.contains("cells")) continue;
      SgBoard board;
      for (const auto& cell : map["cells"]) {
        SgCell c;
        c.number = cell.value("id", 0);
        c.category = cell.value("category", 0);
        c.values = SgInts(cell, "values");
        c.connections = SgInts(cell, "connections");
        c.flags = cell.value("flags", 0);
        board.cells.push_back(std::move(c));
      }
      stage.maps.push_back(std::move(board));
    }
  }
  if (stage.maps.empty()) return std::nullopt;
  if (const auto rows = SgReadAssetData(root / "MdF_Output" / "Data" / "sugoroku_data.asset");
      rows && (*rows).contains("table") && (*rows)["table"].is_array()) {
    for (const auto& row : (*rows)["table"]) {
      if (!row.is_object() || row.value("stage_id", 0) != stageId) continue;
      stage.startDice = row.value("start_dice_count", kSgDefaultStartDice);
      stage.bonusDice = row.value("bonus_dice_add", 0);
      if (row.contains("init_items") && row["init_items"].is_array()) stage.initItems = row["init_items"];
    }
  }
  return stage;
}

bool SgIsBattle(const SgCell& cell) {
  return (cell.category >= 10000 && cell.category <= 10002) || cell.category == kSgForceBattle ||
         (cell.category == kSgGoal && cell.value() != 0);
}

bool SgIsLottery(const SgCell& cell) { return cell.category >= 30005 && cell.category <= 30007; }

Json SgReward(int mno, int cid, int step, const std::string& rid, int val) {
  return Json{{"mno", mno}, {"cid", cid}, {"step", step}, {"rewards", Json::array({Json{{"rid", rid}, {"val", val}}})}};
}

Json SgItem(int mno, int cid, int step, const std::string& name, int quantity) {
  return Json{
      {"mno", mno}, {"cid", cid}, {"step", step}, {"items", Json::array({Json{{"name", name}, {"quantity", quantity}}})}};
}

Json SgReadyTurn(int turn, int startStep, int cell) {
  return Json{{"turn", turn},
              {"phase", "READY"},
              {"start_step", startStep},
              {"dice_roll", 0},
              {"effect_items", Json::array()},
              {"waypoints", Json::array({Json{{"id", cell}, {"ex", ""}}})},
              {"rewards_in_turn", Json::array()},
              {"inv_items_in_turn", Json::array()},
              {"branches", Json::array()}};
}

int SgCurrentCell(const Json& context) {
  const Json& ways = context["turn_ctx"]["waypoints"];
  return ways.is_array() && !ways.empty() ? ways.back().value("id", 1) : 1;
}

// One walk the server decided, with what it books once it is taken.
struct SgPlan {
  std::mt19937& random;
  const SgBoard& board;
  int mno;
  int startCell;
  int roll;
  int turn;
  int startStep;
  int laps;
  int flags;

  // The turn from startCell with the given ways at the first branches met; an open branch with
  // steps left gives WAIT_BRANCH and every way prepared.
  Json Make(const std::vector<int>& choices) const {
    std::vector<int> way{startCell};
    int steps = roll;
    std::size_t used = 0;
    bool atBranch = false;
    bool first = true;
    while (steps > 0) {
      const SgCell* cell = board.At(way.back());
      if (cell == nullptr || cell->connections.empty()) break;
      if (!first && cell->category == kSgForceBattle) break;
      int next = cell->connections.front();
      if (cell->connections.size() > 1) {
        if (used >= choices.size()) {
          atBranch = true;
          break;
        }
        next = choices[used++];
      }
      way.push_back(next);
      --steps;
      first = false;
    }
    Json turnCtx = SgReadyTurn(turn, startStep, startCell);
    turnCtx["dice_roll"] = roll;
    Json waypoints = Json::array();
    Json rewards = Json::array();
    Json items = Json::array();
    int lapsAfter = laps;
    int flagsAfter = flags;
    int diceDelta = 0;
    const int last = static_cast<int>(way.size()) - 1;
    for (int j = 0; j <= last; ++j) {
      waypoints.push_back(Json{{"id", way[static_cast<std::size_t>(j)]}, {"ex", ""}});
      const SgCell* cell = board.At(way[static_cast<std::size_t>(j)]);
      if (j == 0 || cell == nullptr) continue;
      if ((cell->flags & 1) != 0) {
        ++lapsAfter;
        flagsAfter &= ~1;
      }
      if (cell->category == kSgStepReward && j < last)
        rewards.push_back(SgReward(mno, cell->number, startStep + j, kSgMedal, 1));
    }
    std::string phase = "WAIT_ARRIVAL";
    Json prepared = Json::object();
    if (atBranch) {
      phase = "WAIT_BRANCH";
      const SgCell* branch = board.At(way.back());
      Json branches = Json::array();
      for (int c : branch->connections) {
        std::vector<int> more = choices;
        more.push_back(c);
        Json sub = Make(more);
        branches.push_back(Json{{"cell_id", c}, {"turn_ctx_json", sub["turn"].dump()}});
        prepared[std::to_string(c)] = std::move(sub);
      }
      turnCtx["branches"] = std::move(branches);
    } else if (const SgCell* stop = board.At(way.back())) {
      const SgCell* effect = stop;
      if (stop->category == kSgRandom && !stop->values.empty()) {
        const int target = stop->values[std::uniform_int_distribution<std::size_t>(0, stop->values.size() - 1)(random)];
        waypoints.back()["ex"] = Json{{"ref_id", target}}.dump();
        if (const SgCell* t = board.At(target)) effect = t;
      }
      if (SgIsBattle(*effect)) phase = "WAIT_ARRIVAL_OR_BATTLE";
      if (SgIsLottery(*effect)) {
        rewards.push_back(
            SgReward(mno, stop->number, startStep + last, kSgMedal, std::uniform_int_distribution<int>(1, 3)(random)));
        items.push_back(SgItem(mno, stop->number, startStep + last,
                               "fix_dice_" + std::to_string(std::uniform_int_distribution<int>(1, 6)(random)), 1));
      }
      if (effect->category == kSgDicePlus) diceDelta = effect->value();
      if (effect->category == kSgDiceMinus) diceDelta = -effect->value();
    }
    turnCtx["phase"] = phase;
    turnCtx["waypoints"] = std::move(waypoints);
    turnCtx["rewards_in_turn"] = std::move(rewards);
    turnCtx["inv_items_in_turn"] = std::move(items);
    return Json{{"turn", std::move(turnCtx)}, {"laps", lapsAfter}, {"flags", flagsAfter},
                {"dice", diceDelta},          {"moved", last},     {"prepared", std::move(prepared)}};
  }
};

void SgAddItem(Json& context, const std::string& name, int quantity) {
  Json& items = context["item_inventory"];
  if (!items.is_array()) items = Json::array();
  for (Json& item : items) {
    if (item.value("name", std::string()) != name) continue;
    item["quantity"] = item.value("quantity", 0) + quantity;
    return;
  }
  items.push_back(Json{{"name", name}, {"quantity", quantity}});
}

int SgItemCount(const Json& context, const std::string& name) {
  if (!context.contains("item_inventory") || !context["item_inventory"].is_array()) return 0;
  for (const Json& item : context["item_inventory"])
    if (item.value("name", std::string()) == name) return item.value("quantity", 0);
  return 0;
}

// Books the turn's rewards and items into the game.
void SgBook(Json& context, const Json& rewards, const Json& items) {
  for (const Json& r : rewards) context["reserved_rewards"].push_back(r);
  for (const Json& entry : items) {
    for (const Json& item : entry["items"]) {
      const std::string name = item.value("name", std::string());
      const int quantity = item.value("quantity", 0);
      if (name == "dice") {
        context["num_of_dice"] = context.value("num_of_dice", 0) + quantity;
      } else {
        SgAddItem(context, name, quantity);
      }
    }
  }
}

void SgCommit(Json& game, const Json& outcome) {
  Json& context = game["context"];
  context["turn_ctx"] = outcome["turn"];
  if (outcome["turn"].value("phase", std::string()) == "WAIT_BRANCH") {
    game["prepared"] = outcome["prepared"];
    return;
  }
  game["prepared"] = Json::object();
  Json& map = context["map_ctx"];
  map["laps"] = outcome["laps"];
  map["flags"] = outcome["flags"];
  map["steps"] = map.value("steps", 0) + outcome.value("moved", 0);
  context["num_of_dice"] = std::max(0, context.value("num_of_dice", 0) + outcome.value("dice", 0));
  SgBook(context, outcome["turn"]["rewards_in_turn"], outcome["turn"]["inv_items_in_turn"]);
}

Json SgNewContext(int gameLv, int mapNo, int dice) {
  return Json{
      {"game_lv", gameLv},
      {"map_ctx",
       {{"map_no", mapNo}, {"laps", 0}, {"steps", 0}, {"times_of_rolled", 0}, {"times_of_battle_win", 0}, {"flags", 1}}},
      {"turn_ctx", SgReadyTurn(0, 0, 1)},
      {"num_of_dice", dice},
      {"used_units", Json::array()},
      {"item_inventory", Json::array()},
      {"reserved_rewards", Json::array()}};
}

ApiReply SgNotFound(const std::string& why) {
  return ApiReply{404, Json{{"status", {{"code", 404}, {"message", why}}}}.dump(), ApiSeal::Sealed, {}};
}

}  // namespace

// The open game a call names, as its handlers read it.
struct SugorokuGame {
  Json& state;
  std::string txid;
  Json& game;
  Json& context;
  const SgStage& stage;
  int mapIndex;
  const SgBoard& board;
  std::string phase;
  Json& map;
};

namespace {

// The account's board-game state, its lists made where missing.
Json& SgStateOf(Json& doc) {
  if (!doc.contains("sugoroku") || !doc["sugoroku"].is_object()) doc["sugoroku"] = Json::object();
  Json& state = doc["sugoroku"];
  if (!state.contains("games") || !state["games"].is_object()) state["games"] = Json::object();
  if (!state.contains("cleared") || !state["cleared"].is_array()) state["cleared"] = Json::array();
  return state;
}

}  // namespace

SugorokuApi::SugorokuApi(ApiHost& api, AccountStore& store, std::string accountId, std::filesystem::path sampleAssets)
    : store_(store),
      accountId_(std::move(accountId)),
      sampleAssets_(std::move(sampleAssets)),
      random_(std::random_device{}()) {
  AddAccountRoutes(api, {&store_, accountId_, &mutex_, {}, {}},
                   {{"POST", "sugoroku/start", AnsweredBy(this, &SugorokuApi::Start)},
                    {"POST", "sugoroku/session/query", AnsweredBy(this, &SugorokuApi::SessionQuery)},
                    {"POST", "sugoroku/ingame/turn/exec", OnGame(&SugorokuApi::ExecTurn)},
                    {"PUT", "sugoroku/ingame/item/select", OnGame(&SugorokuApi::SelectItem)},
                    {"PUT", "sugoroku/ingame/deck/save", OnGame(&SugorokuApi::SaveDeck)},
                    {"POST", "sugoroku/ingame/battle/end", OnGame(&SugorokuApi::EndBattle)},
                    {"PUT", "sugoroku/ingame/turn/end", OnGame(&SugorokuApi::EndTurn)},
                    {"POST", "sugoroku/end", OnGame(&SugorokuApi::End)}});
}

void SugorokuApi::Seed(std::uint32_t seed) {
  std::lock_guard lock(mutex_);
  random_.seed(seed);
}

ApiReply SugorokuApi::Saved(Json& doc, const Json& data) {
  std::string error;
  if (!store_.Save(accountId_, doc, &error)) return SealedBadRequest("the account cannot be saved: " + error);
  return SealedOk(data);
}

ApiReply SugorokuApi::SessionQuery(const Json&, Json& doc) {
  Json& state = SgStateOf(doc);
  int stage = 0;
  if (state.contains("session") && state["session"].is_object()) stage = state["session"].value("stage_id", 0);
  return SealedOk(Json{{"stage_id", stage}, {"stage_list", state["cleared"]}});
}

ApiReply SugorokuApi::Start(const Json& request, Json& doc) {
  Json& state = SgStateOf(doc);
  if (!request.contains("stage_id") || !request["stage_id"].is_number_integer()) return SealedBadRequest("no stage_id");
  const int stageId = request["stage_id"].get<int>();
  if (state.contains("session") && state["session"].is_object()) {
    const std::string txid = state["session"].value("txid", std::string());
    if (state["session"].value("stage_id", 0) != stageId) return SealedBadRequest("another board game is open");
    if (state["games"].contains(txid)) {
      const Json& game = state["games"][txid];
      return SealedOk(Json{{"txid", txid},
                           {"context", game["context"]},
                           {"saved_deck", game["deck"]},
                           {"piece_chara_id", game.value("piece_chara_id", 0)}});
    }
  }
  const auto stage = SgLoadStage(sampleAssets_, stageId);
  if (!stage) return SealedBadRequest("no stage file for stage " + std::to_string(stageId));
  const int gameLv = std::max(1, request.value("game_lv", 1));
  Json context = SgNewContext(gameLv, 1, stage->startDice);
  for (const Json& item : stage->initItems) {
    if (item.is_object()) SgAddItem(context, item.value("m_walletName", std::string()), item.value("m_count", 0));
  }
  std::string txid = "sg-";
  for (int i = 0; i < 4; ++i) txid += std::to_string(std::uniform_int_distribution<int>(1000, 9999)(random_));
  state["games"][txid] = Json{{"stage_id", stageId},
                              {"map", 0},
                              {"context", context},
                              {"deck", nullptr},
                              {"prepared", Json::object()},
                              {"summaries", Json::array()},
                              {"piece_chara_id", request.value("piece_chara_id", 0)}};
  state["session"] = Json{{"stage_id", stageId}, {"txid", txid}};
  return Saved(doc, Json{{"txid", txid},
                         {"context", context},
                         {"saved_deck", nullptr},
                         {"piece_chara_id", request.value("piece_chara_id", 0)}});
}

AccountHandler SugorokuApi::OnGame(GameAnswer answer) {
  return [this, answer](const Json& request, Json& doc) -> ApiReply {
    Json& state = SgStateOf(doc);
    const std::string txid =
        request.contains("txid") && request["txid"].is_string() ? request["txid"].get<std::string>() : "";
    if (txid.empty() || txid.size() > 128) return SealedBadRequest("no txid");
    if (!state["games"].contains(txid)) return SgNotFound("no board game " + txid);
    Json& game = state["games"][txid];
    Json& context = game["context"];
    const auto stage = SgLoadStage(sampleAssets_, game.value("stage_id", 0));
    const int mapIndex = game.value("map", 0);
    if (!stage || mapIndex >= static_cast<int>(stage->maps.size())) return SealedBadRequest("the game's stage file is gone");
    const SgBoard& board = stage->maps[static_cast<std::size_t>(mapIndex)];
    const std::string phase = context["turn_ctx"].value("phase", std::string());
    Json& map = context["map_ctx"];
    SugorokuGame g{state, txid, game, context, *stage, mapIndex, board, phase, map};
    return (this->*answer)(request, doc, g);
  };
}

ApiReply SugorokuApi::SelectItem(const Json& request, Json& doc, SugorokuGame& g) {
  const std::string name = request.value("item_name", std::string());
  if (name.rfind("fix_dice_", 0) != 0 || SgItemCount(g.context, name) < 1) return SealedBadRequest("the item is not held");
  g.context["turn_ctx"]["effect_items"] = Json::array({name});
  return Saved(doc, Json::object());
}

ApiReply SugorokuApi::SaveDeck(const Json& request, Json& doc, SugorokuGame& g) {
  if (!request.contains("deck") || !request["deck"].is_object()) return SealedBadRequest("no deck");
  g.game["deck"] = request["deck"];
  return Saved(doc, Json::object());
}

ApiReply SugorokuApi::EndTurn(const Json&, Json& doc, SugorokuGame& g) {
  if (g.phase == "WAIT_ARRIVAL" || g.phase == "WAIT_ARRIVAL_OR_BATTLE") {
    g.context["turn_ctx"] =
        SgReadyTurn(g.context["turn_ctx"].value("turn", 0), g.map.value("steps", 0), SgCurrentCell(g.context));
  }
  return Saved(doc, Json::object());
}

ApiReply SugorokuApi::ExecTurn(const Json& request, Json& doc, SugorokuGame& g) {
  const int branch = request.value("select_branche", 0);
  if (branch == 0) {
    if (g.phase != "READY") return SealedBadRequest("the turn is not ready for a roll");
    if (g.context.value("num_of_dice", 0) < 1) return SealedBadRequest("no dice left");
    int roll = std::uniform_int_distribution<int>(1, 6)(random_);
    if (request.contains("selected_item_for_roll") && request["selected_item_for_roll"].is_string()) {
      const std::string item = request["selected_item_for_roll"];
      if (item.size() != 10 || item.rfind("fix_dice_", 0) != 0 || item[9] < '1' || item[9] > '6' ||
          SgItemCount(g.context, item) < 1)
        return SealedBadRequest("the fixed die is not held");
      roll = item[9] - '0';
      SgAddItem(g.context, item, -1);
    }
    g.context["num_of_dice"] = g.context.value("num_of_dice", 0) - 1;
    g.map["times_of_rolled"] = g.map.value("times_of_rolled", 0) + 1;
    const SgPlan plan{random_,
                      g.board,
                      g.mapIndex + 1,
                      SgCurrentCell(g.context),
                      roll,
                      g.context["turn_ctx"].value("turn", 0) + 1,
                      g.map.value("steps", 0),
                      g.map.value("laps", 0),
                      g.map.value("flags", 0)};
    SgCommit(g.game, plan.Make({}));
  } else {
    if (g.phase != "WAIT_BRANCH") return SealedBadRequest("no branch is waiting");
    const std::string key = std::to_string(branch);
    if (!g.game["prepared"].contains(key)) return SealedBadRequest("not a way of the branch");
    const Json outcome = g.game["prepared"][key];
    SgCommit(g.game, outcome);
  }
  return Saved(doc, Json{{"context", g.context}});
}

ApiReply SugorokuApi::EndBattle(const Json& request, Json& doc, SugorokuGame& g) {
  if (g.phase != "WAIT_ARRIVAL_OR_BATTLE" && g.phase != "WAIT_BATTLE") return SealedBadRequest("no battle is due");
  const std::string result = request.value("result", std::string());
  if (result != "COMPLETE" && result != "FAILURE") return SealedBadRequest("unknown result");
  const int cellNumber = SgCurrentCell(g.context);
  const SgCell* cell = g.board.At(cellNumber);
  const SgCell* fought = cell;
  const Json& last = g.context["turn_ctx"]["waypoints"].back();
  if (cell != nullptr && cell->category == kSgRandom) {
    const Json ex = Json::parse(last.value("ex", std::string()), nullptr, false);
    if (ex.is_object()) fought = g.board.At(ex.value("ref_id", 0));
  }
  const bool boss = fought != nullptr && fought->category == kSgGoal;
  const bool forced = fought != nullptr && fought->category == kSgForceBattle;
  if (request.contains("used_unit_instances") && request["used_unit_instances"].is_array()) {
    for (const Json& unit : request["used_unit_instances"]) {
      if (!unit.is_number_integer() || unit.get<int>() == 0) continue;
      if (std::find(g.context["used_units"].begin(), g.context["used_units"].end(), unit) == g.context["used_units"].end())
        g.context["used_units"].push_back(unit);
    }
  }
  Json& turn = g.context["turn_ctx"];
  const int step = turn.value("start_step", 0) + static_cast<int>(turn["waypoints"].size()) - 1;
  Json next = nullptr;
  if (result == "COMPLETE") {
    g.map["times_of_battle_win"] = g.map.value("times_of_battle_win", 0) + 1;
    const Json items = Json::array({SgItem(g.mapIndex + 1, cellNumber, step, "dice", 1)});
    const Json rewards = Json::array({SgReward(g.mapIndex + 1, cellNumber, step, kSgMedal, 2)});
    turn["inv_items_in_turn"] = items;
    turn["rewards_in_turn"] = rewards;
    SgBook(g.context, rewards, items);
    turn["phase"] = "WAIT_ARRIVAL";
    if (boss && g.mapIndex == 0 && g.stage.maps.size() > 1) {
      g.game["summaries"].push_back(g.map);
      next = SgNewContext(g.context.value("game_lv", 1), 2, g.context.value("num_of_dice", 0) + g.stage.bonusDice);
      next["used_units"] = g.context["used_units"];
      next["item_inventory"] = g.context["item_inventory"];
      next["reserved_rewards"] = g.context["reserved_rewards"];
      const Json answer{{"context", g.context}, {"next_stage_context", next}};
      g.game["map"] = 1;
      g.game["context"] = next;
      return Saved(doc, answer);
    }
  } else {
    turn["rewards_in_turn"] = Json::array();
    turn["inv_items_in_turn"] = Json::array();
    turn["phase"] = (boss || forced) ? "ENDED_WITH_DEFEAT" : "WAIT_ARRIVAL";
  }
  return Saved(doc, Json{{"context", g.context}, {"next_stage_context", next}});
}

ApiReply SugorokuApi::End(const Json&, Json& doc, SugorokuGame& g) {
  Json summaries = g.game["summaries"];
  summaries.push_back(g.map);
  if (g.mapIndex >= 1) {
    const int stageId = g.game.value("stage_id", 0);
    if (std::find(g.state["cleared"].begin(), g.state["cleared"].end(), stageId) == g.state["cleared"].end())
      g.state["cleared"].push_back(stageId);
  }
  g.state["games"].erase(g.txid);
  if (g.state.contains("session") && g.state["session"].is_object() &&
      g.state["session"].value("txid", std::string()) == g.txid)
    g.state.erase("session");
  return Saved(doc, Json{{"map_summaries", summaries}, {"rewards", Json::array()}});
}

}  // namespace devserver

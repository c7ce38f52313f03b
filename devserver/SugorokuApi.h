#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/AccountRoutes.h"
#include "devserver/AccountStore.h"
#include "devserver/ApiHost.h"

namespace devserver {

struct SugorokuGame;

// The board game of one account (AES envelope, token required). The board of a stage is read
// from the stage file "<sample>/Sugoroku/Stage/Stage_<id>/stage_data.asset" (its first map the
// main map, its second the bonus map) and the stage row from
// "<sample>/MdF_Output/Data/sugoroku_data.asset" (start dice, bonus dice). Each game is kept by
// transaction id under "sugoroku" in the account's document; this server decides everything with
// its own generator:
//   sugoroku/start {stage_id, stage_file_ver, game_lv, piece_chara_id}: a new game on the main
//     map's first cell (or the open game of that stage, with its saved deck);
//   sugoroku/session/query {}: the open game's stage (0: none) and the cleared stages;
//   sugoroku/ingame/turn/exec {txid, selected_item_for_roll, select_branche}: select_branche 0
//     rolls (a held fixed die gives its face) and walks: a forced battle cell stops the walk, a
//     branch with steps left stops it as WAIT_BRANCH with every way prepared; a cell number
//     continues the walk from the branch. Passed step-reward cells and loop points, the stop
//     cell's lottery, dice change and random target are booked with the turn;
//   sugoroku/ingame/item/select {txid, item_name}: arms a held fixed die for the next roll;
//   sugoroku/ingame/deck/save {txid, deck}: keeps the deck;
//   sugoroku/ingame/battle/end {txid, result, statement, used_unit_instances}: a won battle gives
//     a die on the cell, a won boss moves the game to the bonus map (next_stage_context), a lost
//     forced or boss battle ends the game;
//   sugoroku/ingame/turn/end {txid}: the next roll may come;
//   sugoroku/end {txid}: the maps' summaries; the game is closed (a game that reached the bonus
//     map clears its stage).
class SugorokuApi {
 public:
  SugorokuApi(ApiHost& api, AccountStore& store, std::string accountId, std::filesystem::path sampleAssets);

  // Makes the generator repeatable (tests).
  void Seed(std::uint32_t seed);

 private:
  using Json = nlohmann::ordered_json;
  ApiReply SessionQuery(const Json& request, Json& doc);
  ApiReply Start(const Json& request, Json& doc);
  ApiReply Saved(Json& doc, const Json& data);  // saves the document and answers data, or refuses
  // A call on an open game: the request, the document and the game it names.
  using GameAnswer = ApiReply (SugorokuApi::*)(const Json& request, Json& doc, SugorokuGame& game);
  // Finds the game the request's txid names (404 when unknown) and its board, then answers.
  AccountHandler OnGame(GameAnswer answer);
  ApiReply SelectItem(const Json& request, Json& doc, SugorokuGame& game);
  ApiReply SaveDeck(const Json& request, Json& doc, SugorokuGame& game);
  ApiReply EndTurn(const Json& request, Json& doc, SugorokuGame& game);
  ApiReply ExecTurn(const Json& request, Json& doc, SugorokuGame& game);
  ApiReply EndBattle(const Json& request, Json& doc, SugorokuGame& game);
  ApiReply End(const Json& request, Json& doc, SugorokuGame& game);

  AccountStore& store_;
  std::string accountId_;
  std::filesystem::path sampleAssets_;
  std::mutex mutex_;
  std::mt19937 random_;
};

}  // namespace devserver

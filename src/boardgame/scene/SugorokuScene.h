#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/entry/ISugorokuScene.h"
#include "server/api/records/client/OtherResponseData.h"
#include "server/api/records/events/SugorokuContext.h"

class DeckData;
class cSugorokuContext;

// The board-game scene's entry from a battle. The scene keeps its boot data in two process-wide
// slots that outlive the scene change: the play slot (which game) and the resume slot (where the
// game stood when it left for a battle, and how the battle ended).
class SugorokuScene {
 public:
  struct PlayData {
    std::string txid;
    std::optional<pav::api::SugorokuContext> serverContext;
    std::optional<pav::api::SugorokuBattleDeck> serverDeck;
    int eventId = 0;
    int stageId = 0;
    int difficulty = 0;
    int charaId = 0;
    bool isBonusMap = false;
    std::shared_ptr<cSugorokuContext> inheritContext;
  };

  struct ResumeData {
    // Takes where the context stands, its laps, speed, deck, used units and random choice.
    ResumeData(const cSugorokuContext& context, std::optional<pav::api::SugorokuContext> apiContext,
               std::optional<pav::api::SugorokuTurnContext> apiTurnContext);
    int cellIndex = 0;
    int loopCount = -1;
    bool isFastMode = false;
    std::shared_ptr<::DeckData> deckData;
    std::vector<int> alreadySortieUnitInvIds;
    int randomCellIndex = -1;
    std::optional<pav::api::SugorokuContext> apiContext;
    std::optional<pav::api::SugorokuTurnContext> apiTurnContext;
    // Empty until the battle returns.
    std::optional<int> battleEvaluation;
    bool restartBattle = false;
    std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> endBattleResponse;
  };

  static PlayData& GetPlayData();
  // None while no battle has been launched from the board.
  static std::optional<ResumeData>& GetResumeData();

  // Completes the resume record the battle launch left with the battle's outcome and enters the
  // board-game scene; the play slot stays as it is.
  static void CallFromBattle(int evaluation, bool restart,
                             std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse);
};

// The battle's way back to the board game.
class SugorokuBattleReturn : public ISugorokuScene {
 public:
  void CallFromBattle(int evaluation, bool restart,
                      std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) override {
    SugorokuScene::CallFromBattle(evaluation, restart, std::move(battleResponse));
  }
};

#include "boardgame/scene/SugorokuScene.h"

#include "boardgame/core/cSugorokuContext.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

struct SugorokuSceneSlots {
  SugorokuScene::PlayData play;
  std::optional<SugorokuScene::ResumeData> resume;
};

SugorokuSceneSlots& Slots() { return engine::ResettableStatic<SugorokuSceneSlots>(); }

}  // namespace

SugorokuScene::ResumeData::ResumeData(const cSugorokuContext& context,
                                      std::optional<pav::api::SugorokuContext> apiContext,
                                      std::optional<pav::api::SugorokuTurnContext> apiTurnContext)
    : cellIndex(context.CurrentCellIndex()),
      loopCount(context.LoopCount()),
      isFastMode(context.IsFastMode()),
      deckData(context.DeckData()),
      alreadySortieUnitInvIds(context.AlreadySortieUnitInvIdList()),
      randomCellIndex(context.RandomCellIndex()),
      apiContext(std::move(apiContext)),
      apiTurnContext(std::move(apiTurnContext)) {}

SugorokuScene::PlayData& SugorokuScene::GetPlayData() { return Slots().play; }

std::optional<SugorokuScene::ResumeData>& SugorokuScene::GetResumeData() { return Slots().resume; }

void SugorokuScene::CallFromBattle(int evaluation, bool restart,
                                   std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) {
  std::optional<ResumeData>& resume = GetResumeData();
  if (resume.has_value()) {
    resume->battleEvaluation = evaluation;
    resume->restartBattle = restart;
    resume->endBattleResponse = std::move(battleResponse);
  } else {
    // The server still holds the game: the board game starts again from its play data.
    engine::Debug::LogError("board game: a battle returned with no board game waiting for it (evaluation " +
                            std::to_string(evaluation) + ")");
  }
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  if (changer == nullptr) {
    engine::Debug::LogError("board game: no scene changer to enter the board game");
    return;
  }
  changer->MoveScene(SceneType::Sugoroku, std::nullopt);
}

/*
 * Connects the board game to the rest of the app: opening the stage select, choosing the way back
 * home, loading stage and map assets, and continuing or ending a suspended game. Resuming is a
 * chain of routines: the stage file loads first because its data version goes out with the start
 * request, and the server's answer then leads to the board scene or the result view. The class
 * keeps no state between calls. The loading routines hand back their results through shared
 * holders that the caller creates, and a holder left empty means the load failed.
 */
#include "boardgame/core/cSugorokuUtl.h"

#include <string>
#include <utility>

#include "boardgame/core/SugorokuStageSelect.h"
#include "boardgame/scene/SugorokuResultView.h"
#include "boardgame/scene/SugorokuScene.h"
#include "boot/SceneChanger.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "foundation/core/SceneType.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/state/QuestStateController.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SugorokuUtlLoadingCover(bool active) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::LoadingText, active);
}

}  // namespace

std::shared_ptr<CoroutineRunner> cSugorokuUtl::OpenStageSelectPage(int eventId) {
  std::vector<const cSugorokuData*> stages = SugorokuDataBase::Instance()->GetSessionSugorokuListData(false);
  if (stages.empty()) {
    WindowMessagePopupManager::OpenSugorokuNothingPopup(NothingPopupOrder, nullptr);
    return nullptr;
  }
  // The callback can run after this function has returned, so it captures its own copies of the
  // stage list and the event id.
  return WindowPageManager::CreateWindowAsync<SugorokuStageSelect>(
      SugorokuStageSelect::PrefabPath,
      [stages, eventId](engine::Ref<SugorokuStageSelect> page) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (page == nullptr || pages == nullptr) return;
        page->Setup(stages, eventId);
        const auto adjunct = page->HeaderCustomID() != 0 ? WindowPageManager::Adjunct::DialogPatternAndHeaderTitle
                                                         : WindowPageManager::Adjunct::PanelBack;
        pages->OpenPage(page, adjunct, WindowPageManager::ParentType::Main);
      },
      CanvasCoverManager::Type::LoadingText, true);
}

// An existing event wins and openStageSelect is then ignored. Id 0 skips the lookup, and an id
// without event data falls through to the same plain home handling as 0.
void cSugorokuUtl::BackToHome(int eventId, bool openStageSelect) {
  if (const cEventData* event = eventId != 0 ? EventDataBase::Instance()->GetEventData(eventId) : nullptr) {
    auto cmd = std::make_shared<QuestStateController::StateCmd>(eQuestCategory::Event);
    cmd->Option = event->tag;
    HomeScene::ChangeHomeState(cmd);
    return;
  }
  if (!openStageSelect) {
    if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
      changer->MoveScene(SceneType::Home, std::nullopt);
    } else {
      engine::Debug::LogError("board game: no scene changer to go home");
    }
    return;
  }
  HomeScene::ChangeHomeState(std::make_shared<HomeStateController::StateCmd>(HomeStateController::AddState::OpenSugoroku));
}

// On each failure path out is left untouched, so the caller should pass an empty optional and test
// it afterwards.
engine::Routine cSugorokuUtl::coLoadStageData(int stageId, std::shared_ptr<std::optional<SugorokuStageData>> out) {
  // The stage file is a serialised ".asset": the asset host delivers it as a ScriptableAsset.
  auto asset = std::make_shared<std::shared_ptr<engine::ScriptableAsset>>();
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
    auto done = std::make_shared<bool>(false);
    // The wait below ends when the callback has run or when the load stops running, so a load that
    // ends without calling back cannot hang the routine. The flag and the asset are shared with
    // the callback, which may outlive this frame.
    engine::RoutineHandle load = loader->LoadAssetAsync<engine::ScriptableAsset>(
        SugorokuStageData::AssetPath(stageId),
        GeneralResourceLoader::Callback<engine::ScriptableAsset>([done, asset](std::shared_ptr<engine::ScriptableAsset> a) {
          *asset = std::move(a);
          *done = true;
        }));
    while (!*done && load.IsRunning()) co_yield nullptr;
  }
  // Reached with null both without a loader and after a failed load; only a wrongly shaped file is
  // logged here.
  if (*asset == nullptr) co_return;
  if (!(*asset)->Data().is_object()) {
    engine::Debug::LogError("board game: the stage file " + SugorokuStageData::AssetPath(stageId) + " is not valid");
    co_return;
  }
  *out = engine::json::ReadAs<SugorokuStageData>((*asset)->Data());
}

// The callback writes straight into out. Without a loader the routine ends with no log and out
// unchanged.
engine::Routine cSugorokuUtl::coLoadMapTemplate(int mapId, std::shared_ptr<std::shared_ptr<engine::Template>> out) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) co_return;
  auto done = std::make_shared<bool>(false);
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      SugorokuStageData::MapAssetPath(mapId),
      GeneralResourceLoader::Callback<engine::Template>([done, out](std::shared_ptr<engine::Template> t) {
        *out = std::move(t);
        *done = true;
      }));
  while (!*done && load.IsRunning()) co_yield nullptr;
  if (*out == nullptr)
    engine::Debug::LogError("board game: the map " + SugorokuStageData::MapAssetPath(mapId) + " did not load");
}

// playId serves both as the stage id for the file and as the id sent to the server.
engine::Routine cSugorokuUtl::coResumeSugorokuGame(int playId, int eventId, bool forceEnd) {
  SugorokuUtlLoadingCover(true);
  auto stageData = std::make_shared<std::optional<SugorokuStageData>>();
  co_yield coLoadStageData(playId, stageData);
  // The cover comes down before the result is checked, so a failed load does not leave it on
  // screen.
  SugorokuUtlLoadingCover(false);
  if (!stageData->has_value()) co_return;
  co_yield coResumeWithStageData(playId, eventId, forceEnd, **stageData);
}

engine::Routine cSugorokuUtl::coResumeWithStageData(int playId, int eventId, bool forceEnd, SugorokuStageData stageData) {
  auto answer = std::make_shared<std::shared_ptr<ServerData::StartSugorokuGameResponseData>>();
  // Level 0 and character 0: the server continues the open game.
  ServerAccessManager::Handle start = ServerAccessManager::Instance()->StartSugorokuGame(
      playId, stageData.DataVersion, 0, 0,
      [answer](std::shared_ptr<ServerData::StartSugorokuGameResponseData> res) { *answer = std::move(res); }, nullptr);
  while (start.has_value() && !start->IsCompleted()) co_yield nullptr;
  // Covers a request that gave no handle as well as one that completed without delivering a
  // response.
  if (*answer == nullptr) co_return;
  std::shared_ptr<ServerData::StartSugorokuGameResponseData> res = *answer;
  // Tested before the version check, so a forced end shows no version popup and needs no context
  // from the server, only the transaction id.
  if (forceEnd) {
    EndAndOpenResult(playId, res);
    co_return;
  }
  // The phase can be read only when both the context and its turn context are present; otherwise
  // the file counts as unchanged.
  const bool fileChanged = res->context.has_value() && res->context->turn_ctx.has_value() &&
                           res->context->turn_ctx->phase == "DIFF_STAGE_FILE_VER";
  if (!fileChanged) {
    if (res->context.has_value()) {
      SugorokuScene::CallResume(playId, *res, eventId);
    } else {
      engine::Debug::LogError("board game: the resumed game " + std::to_string(playId) + " came without a context");
    }
    co_return;
  }
  // The routine does not wait for the popup. The game is ended only when OK is pressed, and the
  // captured response stays alive until then.
  WindowMessagePopup::Open(ResultOrder, cMessageExpand::GetMessage(eMessage::SUGOROKU_VERSION_CHANGE_END),
                           [playId, res](engine::Ref<WindowMessagePopup> popup) {
                             if (popup == nullptr) return;
                             popup->SetupOkButton(cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
                                                  [playId, res](WindowMessagePopup::Continuation close) {
                                                    if (close) close();
                                                    EndAndOpenResult(playId, res);
                                                  });
                             popup->OpenPage(WindowPageManager::Adjunct::PanelBackNoTouch,
                                             WindowPageManager::ParentType::Main, false);
                           });
}

// Without a transaction id there is nothing to end, so no request is sent and no result appears.
// The start response is captured because the result view needs it along with the end response.
void cSugorokuUtl::EndAndOpenResult(int playId, std::shared_ptr<ServerData::StartSugorokuGameResponseData> startGameRes) {
  if (startGameRes == nullptr || !startGameRes->txid.has_value()) return;
  ServerAccessManager::Instance()->EndSugorokuGame(
      *startGameRes->txid,
      [playId, startGameRes](std::shared_ptr<ServerData::EndSugorokuGameResponseData> endGameRes) {
        // A null response opens no result view.
        if (endGameRes == nullptr) return;
        SugorokuResultView::Open(playId, startGameRes, endGameRes, ResultOrder);
      },
      nullptr);
}

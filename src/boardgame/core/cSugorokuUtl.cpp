#include "boardgame/core/cSugorokuUtl.h"

#include <string>
#include <utility>

#include "boardgame/scene/SugorokuScene.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/WindowPageManager.h"

namespace {

void SugorokuUtlLoadingCover(bool active) {
  if (auto covers = CanvasCoverManager::Instance()) covers->SetActiveCover(CanvasCoverManager::Type::LoadingText, active);
}

}  // namespace

engine::Routine cSugorokuUtl::coResumeSugorokuGame(int playId, int eventId, bool forceEnd) {
  SugorokuUtlLoadingCover(true);
  auto text = std::make_shared<std::shared_ptr<engine::TextAsset>>();
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
    auto done = std::make_shared<bool>(false);
    engine::RoutineHandle load = loader->LoadAssetAsync<engine::TextAsset>(
        SugorokuStageData::AssetPath(playId),
        GeneralResourceLoader::Callback<engine::TextAsset>([done, text](std::shared_ptr<engine::TextAsset> asset) {
          *text = std::move(asset);
          *done = true;
        }));
    while (!*done && load.IsRunning()) co_yield nullptr;
  }
  SugorokuUtlLoadingCover(false);
  if (*text == nullptr) co_return;
  auto parsed = engine::json::Parse((*text)->Text());
  if (!parsed.ok()) {
    engine::Debug::LogError("board game: the stage file " + SugorokuStageData::AssetPath(playId) + " is not valid");
    co_return;
  }
  co_yield coResumeWithStageData(playId, eventId, forceEnd, engine::json::ReadAs<SugorokuStageData>((*parsed.value)["data"]));
}

engine::Routine cSugorokuUtl::coResumeWithStageData(int playId, int eventId, bool forceEnd, SugorokuStageData stageData) {
  auto answer = std::make_shared<std::shared_ptr<ServerData::StartSugorokuGameResponseData>>();
  // Level 0 and character 0: the server continues the open game.
  ServerAccessManager::Handle start = ServerAccessManager::Instance()->StartSugorokuGame(
      playId, stageData.DataVersion, 0, 0,
      [answer](std::shared_ptr<ServerData::StartSugorokuGameResponseData> res) { *answer = std::move(res); }, nullptr);
  while (start.has_value() && !start->IsCompleted()) co_yield nullptr;
  if (*answer == nullptr) co_return;
  std::shared_ptr<ServerData::StartSugorokuGameResponseData> res = *answer;
  if (forceEnd) {
    EndAndOpenResult(playId, res);
    co_return;
  }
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
  WindowMessagePopup::Open(
      ResultOrder, cMessageExpand::GetMessage(eMessage::SUGOROKU_VERSION_CHANGE_END),
      [playId, res](engine::Ref<WindowMessagePopup> popup) {
        if (popup == nullptr) return;
        popup->SetupOkButton(cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
                             [playId, res](WindowMessagePopup::Continuation close) {
                               if (close) close();
                               EndAndOpenResult(playId, res);
                             });
        popup->OpenPage(WindowPageManager::Adjunct::PanelBackNoTouch, WindowPageManager::ParentType::Main, false);
      });
}

void cSugorokuUtl::EndAndOpenResult(int playId, std::shared_ptr<ServerData::StartSugorokuGameResponseData> startGameRes) {
  if (startGameRes == nullptr || !startGameRes->txid.has_value()) return;
  ServerAccessManager::Instance()->EndSugorokuGame(
      *startGameRes->txid,
      [playId](std::shared_ptr<ServerData::EndSugorokuGameResponseData> endGameRes) {
        if (endGameRes == nullptr) return;
        engine::Debug::Log("board game: the game of stage " + std::to_string(playId) +
                           " has ended; its result view is not built yet");
      },
      nullptr);
}

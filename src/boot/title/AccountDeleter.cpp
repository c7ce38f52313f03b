/*
 * Runs the deletion as coroutines around one piece of shared state, targetAccount.
 * OpenAccountDeletionPopup fills it through LoadAccountData when it is empty, then gives the popup
 * a copy to show and Delete as its action. LoadAccountData logs in and makes two server requests
 * in turn, storing the account only after the last one. A successful Delete empties it, so the
 * next opening loads again. The popup's callbacks capture `this`, so the deleter must outlive the
 * page.
 */
#include "boot/title/AccountDeleter.h"

#include <exception>
#include <memory>
#include <string>

#include "account/analytics/TrackingService.h"
#include "account/states/UserMetaData.h"
#include "boot/CanvasManager.h"
#include "boot/PanelPopup.h"
#include "boot/SceneServices.h"
#include "boot/ServerRequestWait.h"
#include "boot/title/LoginCreator.h"
#include "boot/title/pages/cPopupAccountDeletion.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/cSoundVolumeSaveData.h"
#include "server/access/ServerAccessManager.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/player/PlayerModules.h"
#include "ui/pages/WindowPageManager.h"

engine::Routine AccountDeleter::OpenAccountDeletionPopup(std::function<void()> onDeleteAction) {
  if (!targetAccount) {
    SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, true);
    {
      engine::Routine load = LoadAccountData();
      co_yield std::move(load);
    }
    // Taken off before the check below, so a failed load does not leave the screen covered.
    SceneServices::Covers().SetActiveCover(CoverType::CanvasCover, false);
    if (!targetAccount) co_return;
  }
  onDelete = std::move(onDeleteAction);
  // Released when this routine ends, however it ends.
  CanvasCoverWhileLoadingDialog loadingCover;
  // Shared with the page callback, which may run after this routine has ended. `shown` is a copy
  // for a similar reason: Delete resets targetAccount while the popup may still be open.
  auto loaded = std::make_shared<bool>(false);
  const AccountData shown = *targetAccount;
  // The wait after this ends when the page is set up or when the runner stops, so a popup that
  // never loads cannot hold the cover.
  std::shared_ptr<CoroutineRunner> creating =
      OpenPanelPopup<cPopupAccountDeletion>(PopupPath, [this, loaded, shown](cPopupAccountDeletion& page) {
        *loaded = true;
        page.Setup(shown, [this] { return Delete(); });
      });
  while (!*loaded && creating != nullptr && creating->IsRunning()) co_yield nullptr;
}

engine::Routine AccountDeleter::LoadAccountData() {
  {
    std::shared_ptr<ILogin> login = LoginCreator::Create();
    engine::Routine start = login->Start();
    co_yield std::move(start);
    // Only Failure stops the load, and targetAccount then stays empty, which the caller reads as
    // failure.
    if (login->State() == LoginState::Failure) co_return;
  }
  std::string code;
  std::string nickname;
  int rank = 0;
  {
    auto outcome = std::make_shared<ServerRequestOutcome>();
    engine::Routine request = QueueServerRequest(
        [](ServerAccessManager& access, ServerAccessManager::OnBase ok, ServerAccessManager::ErrorCallback error) {
          return access.GetPlayerForAccountDeletion(std::move(ok), std::move(error));
        },
        outcome, "account deletion");
    co_yield std::move(request);
    if (!outcome->ok || outcome->holder == nullptr) co_return;
    if (const auto& meta = outcome->holder->metaData) {
      code = meta->Code.value_or("");
      nickname = meta->Nickname.value_or("");
    }
    if (const auto& exp = outcome->holder->exp) rank = exp->level;
  }
  std::int64_t paid = 0;
  {
    auto outcome = std::make_shared<ServerRequestOutcome>();
    engine::Routine request = QueueServerRequest(
        [](ServerAccessManager& access, ServerAccessManager::OnBase ok, ServerAccessManager::ErrorCallback error) {
          // The wallet answer has its own type; the lambda passes it on to the common callback, so
          // both requests finish in the same kind of outcome.
          return access.GetWalletsForAccountDeletion(
              [ok](std::shared_ptr<ServerData::GetWalletsResponseData> answer) { ok(std::move(answer)); }, std::move(error));
        },
        outcome, "account deletion");
    co_yield std::move(request);
    if (!outcome->ok || outcome->holder == nullptr) co_return;
    // A missing wallet list counts as an empty one and leaves paid at 0. If several wallets had
    // the paid-coin rid, the last count would stand; they are not added up.
    for (const ServerData::PlayerWallet& wallet :
         outcome->holder->wallet.value_or(std::vector<ServerData::PlayerWallet>{})) {
      if (wallet.rid == PaidCoinRid) paid = wallet.count;
    }
  }
  // AccountData has const members and cannot be assigned, so the value is built in place.
  targetAccount.emplace(code, nickname, rank, paid);
}

bool AccountDeleter::Delete() {
  bool succeeded = false;
  try {
    // Read before the wipe, which would otherwise take the flag with it.
    const bool onceTutorialClear = cSaveUtl::Load<bool>(cSaveUtl::SaveKind::OnceTutorialClear, false);
    const bool removed = cSaveUtl::RemoveAll();
    // Written back even after a failed wipe, which may have removed part of the files.
    cSaveUtl::Save(onceTutorialClear, cSaveUtl::SaveKind::OnceTutorialClear);
    if (removed) {
      TrackingService::ReloadHistory();
      targetAccount.reset();
      if (onDelete) onDelete();
      succeeded = true;
    } else {
      engine::Debug::LogError("account deletion: the local save data could not be removed");
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("account deletion failed: ") + e.what());
    succeeded = false;
  }
  if (!succeeded) return false;
  // The data is already gone at this point, so a failure to reset the volumes is only logged and
  // the result stays true.
  try {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) {
      const cSoundVolumeSaveData volume = cSoundVolumeSaveData::GetDefaultData();
      for (eSoundPlayerType type :
           {eSoundPlayerType::Se, eSoundPlayerType::Bgm, eSoundPlayerType::Environment, eSoundPlayerType::Voice}) {
        sound->SetVolumeRate(type, volume.mute, volume.volume_rate);
      }
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("account deletion: the volumes were not reset: ") + e.what());
  }
  return true;
}

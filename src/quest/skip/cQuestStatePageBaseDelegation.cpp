// The skip run started from a quest page: the count picker, the checks, the request, the
// result screens and what follows them.
#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "battle/core/system/GameSystem.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/save/cSaveUtl.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/HomeScene.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/result/WindowPageResult.h"
#include "quest/skip/DelegationSnapshot.h"
#include "quest/skip/cQuestDelegationChecks.h"
#include "quest/skip/cQuestDelegationWindow.h"
#include "quest/state/QuestStateController.h"
#include "quest/state/cQuestStatePageBase.h"
#include "quest/stories/IStoryScenes.h"
#include "quest/stories/StoryDataBaseTables.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// How refused runs from this page are shown: the item popup uses the same order as the sub-skill
// popup further down, and the stamina purchase order sits 50 above the stamina order, 1450 against
// 1400.
cQuestDelegationChecks::Presentation PagePresentation() {
  cQuestDelegationChecks::Presentation how;
  how.termOrder = cQuestDelegationChecks::NotEnoughItemOrder;
  how.staminaOrder = 1400;
  how.staminaPurchaseOrder = 1450;
  how.staminaParent = WindowPageController::ParentType::Main;
  return how;
}

}  // namespace

// Opens the count picker and, once a count is chosen, hands over to ActDelegationStart. Training
// is tested before the cost item, so a quest that is both gets the training prefab.
void cQuestStatePageBase::OnDelegation(const QuestData& data, std::function<void()> onComplete) {
  eQuestPagePrefabData kind = eQuestPagePrefabData::Quest_Standby_Delegation;
  if (data.IsTrainingEvent()) {
    kind = eQuestPagePrefabData::Quest_Standby_Delegation_Training;
  } else if (data.ConsumptionItem()) {
    kind = eQuestPagePrefabData::Quest_Standby_Delegation_Consumption;
  }
  engine::Ref<cQuestStatePageBase> self(this);
  WindowPageManager::CreateWindowAsync<cQuestDelegationWindow>(
      cQuestPagePrefabDataExpand::GetPrefabPath(kind),
      [self, data, onComplete](engine::Ref<cQuestDelegationWindow> window) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        // Without a window or a page manager nothing opens, and onComplete is not called.
        if (window == nullptr || pages == nullptr) return;
        window->Setup(data, [self, window, onComplete](const QuestData& quest, int64_t count) {
          if (window == nullptr) return;
          // The run starts once the picker has gone.
          window->AddFinishCloseFunction([self, quest, count, onComplete] {
            if (self != nullptr) self->ActDelegationStart(quest, count, onComplete);
          });
          // Close comes after the finish handler is registered; the other way round, the closing
          // could end with nothing there to start the run.
          window->Close();
        });
        pages->OpenPage(engine::Ref<WindowPage>(window.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::TopPopup);
      },
      CanvasCoverManager::Type::None, true);
}

// Checks the run, sends it and shows the result. The callback is called from the answer handler,
// right after the result is opened, so a refused attempt returns without calling it.
void cQuestStatePageBase::ActDelegationStart(const QuestData& data, int64_t ticketUseCount, std::function<void()> callback) {
  UserData& user = *UserData::Instance();
  // The friend choice is dropped before the checks, so it is gone even when they refuse the run.
  user.FriendState.UnselectFriend();
  const DelegationFacts facts = DelegationFacts::FromAccount(data);
  const auto refusal = cQuestDelegationChecks::Check(facts, ticketUseCount, true);
  engine::Ref<cQuestStatePageBase> self(this);
  if (refusal != cQuestDelegationChecks::eRefusal::None) {
    // The action given to Show re-enters this method from the top with the same quest and count,
    // so the facts are read from the account again and not reused from the refused attempt.
    cQuestDelegationChecks::Show(refusal, facts, PagePresentation(), [self, data, ticketUseCount, callback] {
      if (self != nullptr) self->ActDelegationStart(data, ticketUseCount, callback);
    });
    return;
  }
  // Reached only once the checks have passed, so a refused attempt leaves the quest held in
  // TemporaryData as it was.
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->SetQuest(data);
  DelegationSnapshot::SendSkip(
      data.Id(), ticketUseCount,
      [self, data, ticketUseCount, callback](std::shared_ptr<ServerData::SkipQuestResponseData> answer,
                                             const DelegationSnapshot& snapshot) {
        // The page may be gone when the answer arrives. Then only its own fields are skipped; the
        // save and the result screen still go ahead. PlayScenario reads m_selectedQuest, so it has
        // to be set here.
        if (self != nullptr) {
          self->m_selectedQuest = data;
          self->m_isPlayDelegation = true;
        }
        // The saved id is how cResultDelegateConfirm finds the quest for another run, and what
        // ShowQuestView falls back to for a category without a quest.
        cSaveUtl::Save<int32_t>(data.Id(), cSaveUtl::SaveKind::SelectQuest);
        // What follows the result, one branch only: the story if it can play, else the sub-skill
        // popup, else Recomend. The popup branch reaches Recomend by itself when it closes.
        auto record = snapshot.MakeResult(answer, ticketUseCount, [self, answer, data] {
          if (self == nullptr) return;
          engine::Ref<TemporaryData> scratch = TemporaryData::Instance();
          if (self->CanPlayScenario(*answer, data)) {
            self->PlayScenario();
          } else if (scratch != nullptr && scratch->CheckAfterAcquiredUniqueSubSkill()) {
            self->OpenAcquiredUniqueSubSkill();
          } else {
            self->Recomend();
          }
          // The flag stays true from the answer until this point, so the branches above are
          // started while it is still set.
          self->m_isPlayDelegation = false;
        });
        if (data.IsTrainingEvent()) record->SetTrainingEventData(data.TrainingRank());
        WindowPageResult::OpenResult(record, std::nullopt);
        if (callback) callback();
      });
}

// Plays the story chapter after the battle and those that follow it, then moves to the home scene.
// It returns without doing anything when no quest is selected or the quest has no such chapter.
void cQuestStatePageBase::PlayScenario() {
  if (!m_selectedQuest || m_selectedQuest->BtlAfterStoryChapterId().empty()) return;
  const QuestData& quest = *m_selectedQuest;
  // Left for the home scene that the end action below moves to: a quest state command with this
  // quest's id.
  HomeScene::BackHomeData() = std::make_shared<QuestStateController::StateCmd>(quest.Id(), false);
  // The quest's own chapter goes first and the following ones keep their order: chapter A with
  // followers B and C gives A, B, C.
  std::vector<std::string> stories{quest.BtlAfterStoryChapterId()};
  for (std::string& next :
       StoryDataBaseTables::Instance()->GetNextListInMainAndEvent(quest.BtlAfterStoryChapterId(), quest.BtlAfterStoryId())) {
    stories.push_back(std::move(next));
  }
  auto scenes = ServiceLocator::Find<IStoryScenes>();
  if (scenes == nullptr) {
    engine::Debug::LogError("quest: no story scenes to play the after-battle story");
    return;
  }
  scenes->CallGameAdv(
      std::move(stories),
      [] {
        if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) changer->MoveScene(SceneType::Home, std::nullopt);
      },
      true);
}

void cQuestStatePageBase::OpenAcquiredUniqueSubSkill() {
  engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
  std::string name;
  if (temporary != nullptr && temporary->CheckQuest && temporary->CheckQuest->Quest())
    name = temporary->CheckQuest->Quest()->Name();
  engine::Ref<cQuestStatePageBase> self(this);
  WindowMessagePopupManager::BaseOkWindow(
      cQuestDelegationChecks::NotEnoughItemOrder, cMessageExpand::GetMessage(eMessage::GET_QUEST_SSR_SUBSKILL, {name}),
      cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(), nullptr, [self](auto popup) {
        // Without a popup there is no closing to wait for, so Recomend is called directly and the
        // chain does not stop here.
        if (popup == nullptr) {
          if (self != nullptr) self->Recomend();
          return;
        }
        popup->AddFinishCloseFunction([self] {
          if (self != nullptr) self->Recomend();
        });
      });
  // The quest's name is already in the message text, so the record can be cleared without waiting
  // for the popup to close.
  if (temporary != nullptr) temporary->CheckQuestClear();
}

// The last step after a run; the null argument means that nothing is chained behind it.
void cQuestStatePageBase::Recomend() { DelegationSnapshot::RecomendThen(nullptr); }

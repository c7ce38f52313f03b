// Another skip run started from the result screen: the screen sends it itself and shows the
// new record in place of the one it showed.
#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/result/WindowPageResult.h"
#include "quest/skip/DelegationSnapshot.h"
#include "quest/skip/cQuestDelegationChecks.h"
#include "quest/skip/cResultDelegateConfirm.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/UiNeighbourServices.h"
#include "ui/pages/WindowPageManager.h"

// Opens the count picker over the results and starts the run with the count it returns. Creation
// is asynchronous, so the page manager is looked up when the popup arrives, and the screen is
// tested once more when the player decides.
void WindowPageResult::DelegateRetry() {
  engine::Ref<WindowPageResult> self(this);
  WindowPageManager::CreateWindowAsync<cResultDelegateConfirm>(
      cResultPopupDataExpand::GetPrefabPath(eResultPopupData::PopUp_1), [self](engine::Ref<cResultDelegateConfirm> popup) {
        engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
        if (popup == nullptr || pages == nullptr) return;
        // The callback is in place before the page opens, so a decision cannot come without a
        // receiver.
        popup->Setup([self](int count) {
          if (self != nullptr) self->ActDelegationStart(count);
        });
        pages->OpenPage(engine::Ref<WindowPage>(popup.get()), WindowPageManager::Adjunct::PanelBack,
                        WindowPageManager::ParentType::Result);
      });
}

// Follows the same check, refusal and send path as the quest state's method of this name, but
// takes the quest from the save data and shows the answer on this screen.
void WindowPageResult::ActDelegationStart(int ticketUseCount) {
  UserData::Instance()->FriendState.UnselectFriend();
  // The id saved when the last skip was answered; 0 is the fallback when none is stored.
  const int questId = cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0);
  const QuestData quest = QuestDataBase::Instance()->GetDataFromId(questId);
  const DelegationFacts facts = DelegationFacts::FromAccount(quest);
  const auto refusal = cQuestDelegationChecks::Check(facts, ticketUseCount, false);
  engine::Ref<WindowPageResult> self(this);
  if (refusal != cQuestDelegationChecks::eRefusal::None) {
    cQuestDelegationChecks::Presentation how;
    // Stamina gets order 1100 and the Result parent here, where the quest state uses 610 and sets
    // no parent; the purchase order is 610 in both.
    how.staminaOrder = 1100;
    how.staminaPurchaseOrder = 610;
    how.staminaParent = WindowPageController::ParentType::Result;
    // Runs all checks again with the same count, using account facts read at that time.
    cQuestDelegationChecks::Show(refusal, facts, how, [self, ticketUseCount] {
      if (self != nullptr) self->ActDelegationStart(ticketUseCount);
    });
    return;
  }
  DelegationSnapshot::SendSkip(
      questId, ticketUseCount,
      [self, ticketUseCount](std::shared_ptr<ServerData::SkipQuestResponseData> answer, const DelegationSnapshot& snapshot) {
        // If the screen has gone by the time the answer comes, no record is built or shown.
        if (self == nullptr) return;
        // The new record leaves the results the way the record shown before would have.
        std::function<void()> before = self->m_data != nullptr ? self->m_data->FinishCallback : nullptr;
        // The finish steps nest with each repeat. If the first record ends in
        // RecomendThen(callback), the second ends in RecomendThen around that step, so the
        // original callback still runs last.
        auto record = snapshot.MakeResult(answer, ticketUseCount, [before] { DelegationSnapshot::RecomendThen(before); });
        // Fills this same screen again instead of opening another, and so replaces m_data; the old
        // finish callback had to be copied out first.
        self->Setup(record, std::nullopt);
      });
}

// The skip run of the quest state for a caller that has no quest page.
#include "account/mirror/UserData.h"
#include "account/states/TemporaryData.h"
#include "foundation/save/cSaveUtl.h"
#include "quest/result/WindowPageResult.h"
#include "quest/skip/DelegationSnapshot.h"
#include "quest/skip/cQuestDelegationChecks.h"
#include "quest/state/QuestStateController.h"
#include "ui/pages/UiNeighbourServices.h"

// Clears the chosen friend, checks the account against the ticket count and then either shows the
// refusal or sends the run. The callback is passed on to the result record and runs when the
// results are left, not when the answer arrives.
void QuestStateController::ActDelegationStart(const QuestData& questData, int ticketUseCount,
                                              std::function<void()> callback) {
  UserData::Instance()->FriendState.UnselectFriend();
  const DelegationFacts facts = DelegationFacts::FromAccount(questData);
  const auto refusal = cQuestDelegationChecks::Check(facts, ticketUseCount, false);
  engine::Ref<QuestStateController> self(this);
  if (refusal != cQuestDelegationChecks::eRefusal::None) {
    cQuestDelegationChecks::Presentation how;
    how.staminaOrder = 610;
    how.staminaPurchaseOrder = 610;
    // The retry starts the whole method again, so the facts are read afresh and a second obstacle
    // is still found after the first is solved. Quest data is captured by value because the
    // caller's reference may not last that long.
    cQuestDelegationChecks::Show(refusal, facts, how, [self, questData, ticketUseCount, callback] {
      if (self != nullptr) self->ActDelegationStart(questData, ticketUseCount, callback);
    });
    return;
  }
  const int questId = questData.Id();
  DelegationSnapshot::SendSkip(questId, ticketUseCount,
                               [questId, ticketUseCount, callback](std::shared_ptr<ServerData::SkipQuestResponseData> answer,
                                                                   const DelegationSnapshot& snapshot) {
                                 // Saved once an answer has come. The result screen's own
                                 // ActDelegationStart reads this id to know which quest to run
                                 // again.
                                 cSaveUtl::Save<int32_t>(questId, cSaveUtl::SaveKind::SelectQuest);
                                 // The finish step first offers new shop items, if there are any,
                                 // and then runs the caller's callback.
                                 auto record = snapshot.MakeResult(
                                     answer, ticketUseCount, [callback] { DelegationSnapshot::RecomendThen(callback); });
                                 WindowPageResult::OpenResult(record, std::nullopt);
                               });
}

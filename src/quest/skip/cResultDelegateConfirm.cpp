/*
 * Lets the player choose how many more times to skip the quest last saved as selected, and shows
 * stamina and tickets before and after. Setup loads the quest, bounds the counter and stores the
 * callback; each change of the counter or of the stamina goes through SetTicketCount, which
 * redraws all figures. The decide button hands the current count to the callback and then closes
 * the popup.
 */
#include "quest/skip/cResultDelegateConfirm.h"

#include <algorithm>
#include <string>

#include "account/mirror/UserData.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/quest/QuestDataBase.h"
#include "quest/skip/cQuestDelegationChecks.h"

namespace {

void Show(const engine::Ref<engine::Text>& label, int64_t value) {
  if (label != nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void cResultDelegateConfirm::Setup(std::function<void(int)> delegateCallback) {
  m_delegateCallback = std::move(delegateCallback);
  m_questData = QuestDataBase::Instance()->GetDataFromId(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectQuest, 0));
  const int largest = LargestCount();
  // Capped at the largest first, then raised to the smallest: a largest of 0 gives 0.
  const int count = std::max(0, std::min(1, largest));
  // The action is set before the counter's own Setup, so no count reported from there on is
  // missed. The range starts at 0, a count that disables the decide button.
  if (m_counter != nullptr) {
    engine::Ref<cResultDelegateConfirm> self(this);
    m_counter->OnCountAction = [self](int n) {
      if (self != nullptr) self->SetTicketCount(n);
    };
    m_counter->Setup(count, 0, largest);
  }
  // Called directly as well, so the labels and the button are right even without a counter.
  SetTicketCount(count);
}

int cResultDelegateConfirm::LargestCount() const {
  // The same bounds as the quest page's picker: the cost item or stamina, the caps.
  if (!m_questData || !m_questData->IsValid()) return 0;
  const DelegationFacts facts = DelegationFacts::FromAccount(*m_questData);
  return static_cast<int>(cQuestDelegationChecks::LargestCount(facts, m_questData->IsDungeon()));
}

void cResultDelegateConfirm::SetTicketCount(int count) {
  m_ticketUseCount = count;
  if (m_decideButton != nullptr) m_decideButton->SetInteractable(count > 0);
  const int64_t mana = m_questData ? m_questData->mana() : 0;
  const int64_t stamina = UserData::Instance()->StaminaLevel.Stamina();
  const int64_t tickets = cQuestDelegationChecks::HeldTickets();
  Show(m_tryalNum, count);
  Show(m_staminaLeft, stamina);
  // With 50 stamina, a cost of 10 and a count of 3 this shows 20; a shortfall shows 0, not a
  // negative number.
  Show(m_staminaRight, std::max<int64_t>(0, stamina - mana * count));
  Show(m_ticketLeft, tickets);
  Show(m_ticketRight, std::max<int64_t>(0, tickets - count));
}

// Keeps the chosen count and redraws, since SetTicketCount reads the stamina afresh on each call.
void cResultDelegateConfirm::ChangeStaminaValue(UserData&) { SetTicketCount(m_ticketUseCount); }

void cResultDelegateConfirm::ActStartOpenFunction() {
  WindowCreatePage::ActStartOpenFunction();
  // The popup may start opening more than once; the flag keeps it to one subscription.
  if (m_subscribed) return;
  m_subscribed = true;
  engine::Ref<cResultDelegateConfirm> self(this);
  UserData::Instance()->SubScribe(
      [self](UserData& user) {
        if (self != nullptr) self->ChangeStaminaValue(user);
      },
      this, {UserData::Param::Stamina});
}

void cResultDelegateConfirm::OnDecideButton() {
  // Taken first: the callback may start what ends this popup.
  std::function<void(int)> decide = m_delegateCallback;
  if (decide) decide(m_ticketUseCount);
  Close();
}

// Points the clone at its own widgets. A new widget field needs a line here too, or the clone
// would keep the reference it was copied with.
void cResultDelegateConfirm::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_tryalNum = map(m_tryalNum);
  m_staminaLeft = map(m_staminaLeft);
  m_staminaRight = map(m_staminaRight);
  m_ticketLeft = map(m_ticketLeft);
  m_ticketRight = map(m_ticketRight);
  m_decideButton = map(m_decideButton);
  m_counter = map(m_counter);
}

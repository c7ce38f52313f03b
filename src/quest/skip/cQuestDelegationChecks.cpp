/*
 * Decides whether a skip attempt may go ahead and presents the reason when it may not. FromAccount
 * takes a snapshot of the account, Check and LargestCount work on the numbers they are given, and
 * Show turns a refusal into a popup, a toast or the stamina page. Since the snapshot does not
 * follow later changes, a retry after a purchase needs a fresh one.
 */
#include "quest/skip/cQuestDelegationChecks.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "home/open/IShopPages.h"
#include "masterdata/messages/cMessageExpand.h"
#include "quest/skip/cQuestDelegationWindow.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

DelegationFacts DelegationFacts::FromAccount(const QuestData& quest) {
  DelegationFacts facts;
  facts.withinTerm = quest.IsWithinPlayableTerm();
  facts.tickets = cQuestDelegationChecks::HeldTickets();
  facts.item = quest.ConsumptionItem();
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (facts.item) {
    // Without a wallet manager the count is 0 and the raw item key stands in for the name, so a
    // quest with a cost is refused as short of the item.
    facts.itemCount = wallets != nullptr ? wallets->GetPossessCount(facts.item->first, facts.item->second) : 0;
    facts.itemName = wallets != nullptr
                         ? wallets->GetWalletName(facts.item->first, facts.item->second).value_or(facts.item->second)
                         : facts.item->second;
  }
  facts.stamina = UserData::Instance()->StaminaLevel.Stamina();
  facts.mana = quest.mana();
  return facts;
}

int64_t cQuestDelegationChecks::HeldTickets() {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  return wallets != nullptr ? wallets->GetPossessCount(TicketCategory, TicketName) : 0;
}

// The first failing test wins, so a player short of both tickets and stamina hears about tickets.
// An item quest ignores stamina completely.
cQuestDelegationChecks::eRefusal cQuestDelegationChecks::Check(const DelegationFacts& facts, int64_t count,
                                                               bool zeroIsShort) {
  if (!facts.withinTerm) return eRefusal::TermOver;
  if (facts.tickets < count) return eRefusal::NotEnoughTicket;
  // Widened before multiplying, so the product is 64-bit; 10 runs at 12 cost 120, and holding 119
  // is refused.
  const int64_t cost = count * static_cast<int64_t>(facts.mana);
  // A count of 0 costs 0 and would pass the comparisons below, hence the separate flag.
  const bool zero = zeroIsShort && count == 0;
  if (facts.item) return zero || facts.itemCount < cost ? eRefusal::NotEnoughItem : eRefusal::None;
  return zero || facts.stamina < cost ? eRefusal::NotEnoughStamina : eRefusal::None;
}

int64_t cQuestDelegationChecks::LargestCount(int64_t held, int mana, int64_t tickets, bool dungeon) {
  // Also keeps the division below from dividing by zero: a quest without cost yields 0, not an
  // unlimited count.
  if (mana <= 0 || held < mana) return 0;
  // With 100 held, a cost of 10 and 3 tickets this is min(10, 3, 100) = 3.
  int64_t largest = std::min<int64_t>({held / mana, tickets, cQuestDelegationWindow::SKIP_MAX});
  if (dungeon) largest = std::min<int64_t>(largest, cQuestDelegationWindow::SKIP_MAX_DUNGEON);
  return std::max<int64_t>(0, largest);
}

int64_t cQuestDelegationChecks::LargestCount(const DelegationFacts& facts, bool dungeon) {
  return LargestCount(facts.item ? facts.itemCount : facts.stamina, facts.mana, facts.tickets, dungeon);
}

std::string cQuestDelegationChecks::TicketShortageText() {
  std::string text = cMessageExpand::GetMessage(eMessage::QUEST_DELEGATE_NOT_POSSESS_TICKET).message();
  // Without the ticket's own text, the plain "item not held" one: a search error would mislead.
  if (text.empty()) text = cMessageExpand::GetMessage(eMessage::COMMON_NOT_POSS_ITEM).message();
  return text;
}

void cQuestDelegationChecks::Show(eRefusal refusal, const DelegationFacts& facts, const Presentation& how,
                                  std::function<void()> retry) {
  switch (refusal) {
    case eRefusal::None: return;
    case eRefusal::TermOver:
      WindowMessagePopupManager::BaseOkWindow(how.termOrder, cMessageExpand::GetMessage(eMessage::TERM_IS_ALREADY_END),
                                              cMessageExpand::GetMessage(eMessage::COMMON_BUTTON_OK).message(),
                                              how.onTermClosed, nullptr);
      return;
    case eRefusal::NotEnoughTicket: cToastTypeExpand::MakeToast(eToastType::Center, TicketShortageText()); return;
    case eRefusal::NotEnoughItem:
      WindowMessagePopupManager::OpenNotEnoughItem(NotEnoughItemOrder, facts.itemName, nullptr, nullptr);
      return;
    case eRefusal::NotEnoughStamina:
      // Without a registered shop nothing opens and retry is dropped.
      if (auto shop = ServiceLocator::Find<IShopPages>()) {
        shop->OpenStaminaConfirm(std::move(retry), how.staminaOrder, how.staminaPurchaseOrder, nullptr, how.staminaParent);
      }
      return;
  }
}

/*
 * Decides whether a sortie may start, in two steps. FromAccount reads the account, the wallet and
 * the deck into a plain SortieFacts, and Check judges those values without touching any global
 * state, so it can be run on hand-made facts.
 */
#include "quest/detail/cQuestSortieChecks.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/decks/DeckData.h"

SortieFacts SortieFacts::FromAccount(const QuestData& quest, int deckNumber) {
  SortieFacts facts;
  UserData& user = *UserData::Instance();
  facts.withinTerm = quest.IsWithinPlayableTerm();
  facts.item = quest.ConsumptionItem();
  if (facts.item) {
    engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
    // A missing wallet manager counts as owning nothing, so a quest with a cost above zero is
    // refused.
    facts.itemCount = wallets != nullptr ? wallets->GetPossessCount(facts.item->first, facts.item->second) : 0;
  }
  std::shared_ptr<DeckData> deck = user.GetFormationData().GetDeckData(deckNumber);
  facts.deckEmpty = deck == nullptr || deck->IsEmpty();
  // An empty deck keeps average level 0 and no rental match, so deck is not dereferenced when
  // null.
  if (!facts.deckEmpty) {
    facts.deckAvgLevel = deck->GetAvgLevel();
    const auto& rental = user.FriendState.SelectedRentalUnit;
    facts.deckHoldsRentalCard =
        user.FriendState.SelectedFriend != nullptr && rental != nullptr && deck->ContainsUnitCard(rental->CharaId);
  }
  facts.stamina = user.StaminaLevel.Stamina();
  facts.recommendLevel = quest.RecommendLevel();
  facts.mana = quest.mana();
  return facts;
}

cQuestSortieChecks::eRefusal cQuestSortieChecks::Check(const SortieFacts& facts, bool threeTimes, bool acceptEmpty) {
  const int64_t cost = Cost(facts, threeTimes);
  if (!facts.withinTerm) return eRefusal::TermOver;
  if (facts.item && facts.itemCount < cost) return eRefusal::NotEnoughItem;
  if (!acceptEmpty && facts.deckEmpty) return eRefusal::DeckEmpty;
  if (!facts.deckEmpty && facts.deckHoldsRentalCard) return eRefusal::SameRentalUnit;
  if (!acceptEmpty && facts.deckAvgLevel < facts.recommendLevel) return eRefusal::LowLevel;
  // Stamina matters only for quests without an item: mana 10 taken three times needs 30, so 29 is
  // refused.
  if (!facts.item && facts.stamina < cost) return eRefusal::NotEnoughStamina;
  return eRefusal::None;
}

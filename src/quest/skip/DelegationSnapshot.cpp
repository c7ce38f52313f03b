/*
 * Captures the account before a skip request and carries that copy to the answer. SendSkip takes
 * the snapshot, sends the request and hands the answer back together with the snapshot; the
 * receiver then builds a result record with MakeResult. RecomendThen belongs at the end of that
 * path, as it relies on the offers noted before the request and after the answer.
 */
#include "quest/skip/DelegationSnapshot.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "battle/core/system/GameSystem.h"
#include "engine/core/Debug.h"
#include "foundation/save/cSaveUtl.h"
#include "server/access/ServerAccessManager.h"
#include "ui/pages/UiNeighbourServices.h"

DelegationSnapshot DelegationSnapshot::Take() {
  UserData& user = *UserData::Instance();
  DelegationSnapshot snapshot;
  snapshot.ownedUnits = user.GetAllPossUnitData();
  snapshot.deck = user.GetFormationData().GetDeckData(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0));
  snapshot.level = user.Level();
  snapshot.deckUnits = user.GetDeckUnits(snapshot.deck.get());
  // Without exp data the snapshot holds a default ExpModule; without a wallet manager the wallets
  // stay empty.
  snapshot.exp = user.ExpModule().value_or(ServerData::ExpModule{});
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) snapshot.wallets = wallets->GetWalletNumDictionary();
  return snapshot;
}

std::shared_ptr<cResultData> DelegationSnapshot::MakeResult(std::shared_ptr<const ServerData::SkipQuestResponseData> answer,
                                                            int64_t count, std::function<void()> finish) const {
  return std::make_shared<cResultData>(eResultPagePrefabData::Delegate, std::move(answer), exp, deck, ownedUnits, deckUnits,
                                       count, level, std::move(finish), wallets, 0, std::any(), std::string());
}

bool DelegationSnapshot::SendSkip(int questId, int64_t count, OnAnswer onAnswer) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr) {
    engine::Debug::LogError("quest: no server access to send the skip run");
    return false;
  }
  // Comes after the access check, so a run that cannot be sent leaves the stored count alone.
  GameSystem::Instance()->SetEntrustCount(count);
  // Taken before the request goes out, so it holds the old values. The shared pointer keeps it
  // alive for the callback, which outlives this function.
  auto snapshot = std::make_shared<DelegationSnapshot>(Take());
  if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetBeforeRecomend();
  access->SkipQuest(
      questId, cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0), static_cast<int>(count),
      [snapshot, onAnswer](std::shared_ptr<ServerData::SkipQuestResponseData> answer) {
        // A null answer ends the run quietly: onAnswer is not called, although SendSkip has
        // already returned true.
        if (answer == nullptr) return;
        // Noted before onAnswer, so that a receiver calling RecomendThen finds both sides of the
        // comparison.
        if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetAfterRecomend();
        if (onAnswer) onAnswer(std::move(answer), *snapshot);
      },
      nullptr);
  return true;
}

void DelegationSnapshot::RecomendThen(std::function<void()> then) {
  engine::Ref<TemporaryData> temporary = TemporaryData::Instance();
  if (temporary != nullptr && temporary->CheckRecomend().CheckRecomend()) {
    // The opener takes over the continuation here; in the other case it runs before this function
    // returns.
    UiNeighbourServices::OpenRecomend()(std::move(then));
  } else if (then) {
    then();
  }
}

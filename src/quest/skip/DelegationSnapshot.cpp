#include "quest/skip/DelegationSnapshot.h"

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "foundation/save/cSaveUtl.h"

DelegationSnapshot DelegationSnapshot::Take() {
  UserData& user = *UserData::Instance();
  DelegationSnapshot snapshot;
  snapshot.ownedUnits = user.GetAllPossUnitData();
  snapshot.deck = user.GetFormationData().GetDeckData(cSaveUtl::Load<int32_t>(cSaveUtl::SaveKind::SelectDeck, 0));
  snapshot.level = user.Level();
  snapshot.deckUnits = user.GetDeckUnits(snapshot.deck.get());
  snapshot.exp = user.ExpModule().value_or(ServerData::ExpModule{});
  if (engine::Ref<cWalletManager> wallets = cWalletManager::Instance()) snapshot.wallets = wallets->GetWalletNumDictionary();
  return snapshot;
}

std::shared_ptr<cResultData> DelegationSnapshot::MakeResult(std::shared_ptr<const ServerData::SkipQuestResponseData> answer,
                                                            int64_t count, std::function<void()> finish) const {
  return std::make_shared<cResultData>(eResultPagePrefabData::Delegate, std::move(answer), exp, deck, ownedUnits, deckUnits,
                                       count, level, std::move(finish), wallets, 0, std::any(), std::string());
}

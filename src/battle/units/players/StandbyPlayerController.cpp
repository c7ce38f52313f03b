/*
 * Keeps the units waiting to be deployed as a list of shared entries and tells subscribers when an
 * entry appears, changes or leaves. Entries are found by data pointer, by index or, for tokens, by
 * owner; the changing methods look an entry up first and do nothing if it is absent. An entry's
 * index comes from a running counter, so it stays the same when others are erased. Notices run
 * synchronously inside the changing call, so callbacks can reach back into the controller while it
 * works.
 */
#include "battle/units/players/StandbyPlayerController.h"

#include <algorithm>

#include "account/battle/TokenData.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"

// Subscribers are dropped together with the entries, so callbacks have to be registered after this
// call. Numbering starts again from 0.
void StandbyPlayerController::Initialize() {
  mStandbyDataList.clear();
  mStanbyNum = 0;
  mAddStandbyPlayerAfterFunc.clear();
  mRemoveStandbyPlayerAfterFunc.clear();
}

void StandbyPlayerController::Update() {
  for (const Entry& entry : mStandbyDataList)
    if (entry != nullptr) entry->UpdateStandbyTime();
}

void StandbyPlayerController::NotifyAdd(const Entry& entry, bool stockChanged) const {
  // A callback may subscribe another; walk what was there when the notice began.
  const auto callbacks = mAddStandbyPlayerAfterFunc;
  for (const auto& callback : callbacks)
    if (callback) callback(entry, stockChanged);
}

void StandbyPlayerController::NotifyRemove(const Entry& entry) const {
  // Copied for the same reason as in NotifyAdd: a subscription made during the loop could
  // reallocate the vector being walked.
  const auto callbacks = mRemoveStandbyPlayerAfterFunc;
  for (const auto& callback : callbacks)
    if (callback) callback(entry);
}

void StandbyPlayerController::AddStandbyPlayer(const std::shared_ptr<PlayerData>& data) {
  if (data == nullptr || data->Stock() == 0) return;
  // The counter only grows. After adding entries 0, 1 and 2 and erasing 1, the next one gets 3,
  // not the free number.
  auto entry = std::make_shared<CharacterStandbyData>(data, mStanbyNum++);
  mStandbyDataList.push_back(entry);
  NotifyAdd(entry, false);
}

void StandbyPlayerController::RelocateStandbyPlayer(const std::shared_ptr<PlayerData>& data, int standbyCount) {
  if (data == nullptr) return;
  const std::shared_ptr<PlayerData>& origin = data->MetamorphoseOrigin();
  // A changed unit returns to its original form once it has been relocated more often than its
  // metamorphose count: with a count of 1 and 2 relocations, the original takes the slot. The
  // statistics are copied first, so subscribers already see them on the original.
  if (data->IsMetamorphosed() && data->MetamorphoseCount() < data->Statistics()->RelocateCount() && origin != nullptr) {
    origin->Statistics()->CopyFrom(*data->Statistics());
    ReplaceStandbyPlayer(data, origin, standbyCount);
    return;
  }
  const Entry entry = GetStandbyData(data.get());
  if (entry == nullptr) return;
  entry->SetStandbyCount(standbyCount);
  NotifyAdd(entry, false);
}

void StandbyPlayerController::ReplaceStandbyPlayer(const std::shared_ptr<PlayerData>& oldData,
                                                   const std::shared_ptr<PlayerData>& newData, int standbyCount) {
  if (newData == nullptr || newData->Stock() == 0) return;
  const auto it = std::find_if(mStandbyDataList.begin(), mStandbyDataList.end(),
                               [&oldData](const Entry& e) { return e != nullptr && e->Data() == oldData; });
  if (it == mStandbyDataList.end()) return;
  // The new entry takes over the index and the list position of the old one, so the unit does not
  // move on the bar.
  auto entry = std::make_shared<CharacterStandbyData>(newData, (*it)->Index());
  entry->SetStandbyCount(standbyCount);
  *it = entry;
  NotifyAdd(entry, false);
}

StandbyPlayerController::Entry StandbyPlayerController::GetStandbyData(const PlayerData* data) const {
  for (const Entry& e : mStandbyDataList)
    if (e != nullptr && e->Data().get() == data) return e;
  return nullptr;
}

// Searches by the entry's own index, which differs from its list position once an earlier entry
// has been erased.
StandbyPlayerController::Entry StandbyPlayerController::GetStanbyData(int id) const {
  for (const Entry& e : mStandbyDataList)
    if (e != nullptr && e->Index() == id) return e;
  return nullptr;
}

StandbyPlayerController::Entry StandbyPlayerController::GetTokenStandbyData(const CharacterDataBase* ownerData) const {
  for (const Entry& e : mStandbyDataList) {
    const auto* token = e != nullptr ? dynamic_cast<const TokenData*>(e->Data().get()) : nullptr;
    if (token != nullptr && token->Owner() == ownerData) return e;
  }
  return nullptr;
}

// Without force, one use is taken from the stock, and subscribers hear of it only when the stock
// is exhausted; the entry itself stays in the list. A bom that can recover stays without a notice.
// With force the stock is not touched, and only a token is erased.
void StandbyPlayerController::RemoveStandbyPlayer(const Entry& entry, bool forciblyExhaust) {
  if (entry == nullptr) return;
  if (!forciblyExhaust) {
    if (!entry->ReduceAndCheckExhaustTheStock()) return;
    const auto* bom = dynamic_cast<const BomData*>(entry->Data().get());
    if (bom != nullptr && bom->SupportsRecover()) return;
  } else if (entry->Data() != nullptr && cBattleObjectTypeExpand::IsToken(entry->Data()->ObjectType())) {
    std::erase(mStandbyDataList, entry);
  }
  NotifyRemove(entry);
}

void StandbyPlayerController::RemoveStandbyPlayerBom() {
  const auto isBom = [](const Entry& e) {
    return e != nullptr && e->Data() != nullptr && cBattleObjectTypeExpand::IsBom(e->Data()->ObjectType());
  };
  // Subscribers are told while the entries are still listed, and the erasure follows in one step.
  // The copy keeps the loop valid if a callback changes the list.
  for (const Entry& e : std::vector<Entry>(mStandbyDataList))
    if (isBom(e)) NotifyRemove(e);
  std::erase_if(mStandbyDataList, isBom);
}

void StandbyPlayerController::AddSummonRestrict(const InvokingCondition* condition) {
  if (condition == nullptr) return;
  // Created on the first restriction, so a null pointer means that nothing is restricted. Later
  // conditions are merged into the same object.
  if (mSummonRestrictInvokingCondition == nullptr) mSummonRestrictInvokingCondition = std::make_unique<InvokingCondition>();
  mSummonRestrictInvokingCondition->AddRange(condition);
}

bool StandbyPlayerController::CheckSummonRestrict(const CharacterDataBase& data) const {
  if (mSummonRestrictInvokingCondition == nullptr) return false;
  return mSummonRestrictInvokingCondition->Check(nullptr, &data);
}

void StandbyPlayerController::LostCallTokenOwner(const TokenData* tokenData) {
  if (tokenData == nullptr) return;
  // RemoveStandbyPlayer erases the token from the member list. Walking a copy keeps both the loop
  // and the entry passed by reference valid meanwhile.
  for (const Entry& e : std::vector<Entry>(mStandbyDataList))
    if (e != nullptr && e->Data().get() == tokenData) RemoveStandbyPlayer(e, true);
}

void StandbyPlayerController::IncreaseTokenStock(const CharacterDataBase* ownerData, int stock, bool isLimitOver) {
  const Entry entry = GetTokenStandbyData(ownerData);
  if (entry == nullptr) return;
  auto* token = dynamic_cast<TokenData*>(entry->Data().get());
  if (token == nullptr) return;
  token->IncreaseStock(stock, isLimitOver);
  // The true flag tells subscribers that an existing entry changed its stock, as opposed to an
  // entry being added or returned.
  NotifyAdd(entry, true);
}

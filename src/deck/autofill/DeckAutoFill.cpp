/*
 * Builds the unit side of an automatically filled deck in steps that a caller chains: battle data
 * for the owned units a filter admits, the selector's picks turned back into inventory ids, then
 * the write into the deck. Ownership is read from the UserData singleton at each step, so the
 * inventory has to stay the same between them.
 */
#include "deck/autofill/DeckAutoFill.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "deck/autofill/cUnitAutoSelector.h"

std::vector<std::shared_ptr<PlayerData>> DeckAutoFill::Candidates(const std::function<bool(const PlayerData&)>& predicate) {
  std::vector<std::shared_ptr<PlayerData>> out;
  for (int invId : UserData::Instance()->GetAllUnitInvIds()) {
    std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePossUnitFromInvId(invId);
    if (unit == nullptr) continue;
    if (predicate && !predicate(*unit)) continue;
    out.push_back(std::move(unit));
  }
  return out;
}

std::vector<int> DeckAutoFill::GetAutoSelectInvIds(const std::vector<std::shared_ptr<PlayerData>>& candidates, int slotNum) {
  std::vector<int> ids;
  const UserData& user = *UserData::Instance();
  // The result can be shorter than slotNum: picks 101, 104, 101 become ids 3, 5.
  for (const auto& unit : cUnitAutoSelector::Calculate(candidates, slotNum)) {
    const int invId = user.GetUnitIdToInvId(unit->Id());
    // Two owned units of one card both map to the first of them: one deck never holds it twice.
    if (invId == 0 || std::find(ids.begin(), ids.end(), invId) != ids.end()) continue;
    ids.push_back(invId);
  }
  return ids;
}

void DeckAutoFill::Fill(DeckData& deck, const std::vector<int>& invIds) {
  deck.SetSlots(invIds);
  // 0 means no support unit; when the default is not owned either, it stays 0.
  if (deck.GetBom() != 0) return;
  if (auto bom = UserData::Instance()->GetPossBomFromCardId(DefaultBomCardId)) deck.SetBom(bom->InvId);
}

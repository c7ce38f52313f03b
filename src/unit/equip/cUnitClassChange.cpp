/*
 * Runs the class-change popup. Setup builds the unit at its present rank and at the next one, to
 * show both level caps, the new class and the cost. The run button either shows a shortage toast
 * or starts the request, whose success callback starts the completion routine that tells the owner
 * and closes the popup.
 */
#include "unit/equip/cUnitClassChange.h"

#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "engine/core/GameObject.h"
#include "foundation/utils/cTextUtl.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "server/access/ServerAccessManager.h"
#include "unit/equip/ClassChangeCostDataBase.h"

namespace {

// Costs are looked up by rarity and target rank, so a unit at rank 2 uses the row for rank 3. No
// unit gives null.
const ClassChangeCost* CostOf(const PlayerData* unit) {
  return unit != nullptr ? ClassChangeCostDataBase::Instance()->GetData(unit->Rarity(), unit->Rank() + 1) : nullptr;
}

}  // namespace

void cUnitClassChange::Setup(int unitInvId, int orderInLayer) {
  (void)orderInLayer;
  m_unitInvId = unitInvId;
  const auto basis = UserData::Instance()->GetPossUnitFromInvId(unitInvId);
  m_playerData = basis != nullptr ? GameDataBuilders::CreatePlayerData(basis.get(), false) : nullptr;
  // The texts are only filled for a unit that can change class; otherwise they keep what they
  // held.
  if (m_playerData != nullptr && PlayerGrowthCheck::CanClassChange(*m_playerData)) {
    const auto after = GameDataBuilders::CreateRankPlayerData(m_playerData->Id(), m_playerData->Rank() + 1);
    if (m_beforeLevelCapText != nullptr) cTextUtl::SetText(*m_beforeLevelCapText, m_playerData->MaxLevel());
    if (m_afterLevelCapText != nullptr && after != nullptr) cTextUtl::SetText(*m_afterLevelCapText, after->MaxLevel());
    if (m_classText != nullptr && after != nullptr) m_classText->SetText(after->JobName() + "\n" + after->JobText());
    if (m_costText != nullptr) cTextUtl::SetText(*m_costText, GetCostAmount());
  }
  // The button is only grayed here. OnRunClassChange checks the cost again and answers a press
  // with a toast.
  if (m_runButton != nullptr) m_runButton->SetGrayout(!HasCost());
}

int64_t cUnitClassChange::GetCostAmount() const {
  const ClassChangeCost* cost = CostOf(m_playerData.get());
  return cost != nullptr ? cost->cost_num : 0;
}

bool cUnitClassChange::HasCost() const {
  const ClassChangeCost* cost = CostOf(m_playerData.get());
  // A missing row means no class change is on offer, so it must not read as a cost of 0 that
  // anyone can pay.
  if (cost == nullptr) return false;
  const auto wallet = cWalletManager::Instance();
  return wallet != nullptr && wallet->GetValue(cost->cost_resource) >= cost->cost_num;
}

void cUnitClassChange::OnRunClassChange() {
  if (m_isRunning) return;
  if (!HasCost()) {
    // Cancels the previous shortage toast so that repeated presses do not pile up messages.
    if (m_toast != nullptr) m_toast->Cancel();
    engine::Ref<cUnitClassChange> self(this);
    cToastTypeExpand::MakeToast(eToastType::Fast, kShortOfGold, [self](engine::Ref<ToastObject> toast) {
      if (self != nullptr) self->m_toast = toast;
    });
    return;
  }
  // Set before the routine starts, so a second press cannot send another request.
  m_isRunning = true;
  StartRoutine(ClassChange());
}

engine::Routine cUnitClassChange::ClassChange() {
  const auto server = ServerAccessManager::Instance();
  if (server == nullptr) co_return;
  // The callback holds its own reference and tests it, since the answer arrives frames later.
  engine::Ref<cUnitClassChange> self(this);
  ServerAccessManager::Handle request = server->ClassChange(
      m_unitInvId,
      [self](std::shared_ptr<ServerData::ClassChangeResponseData>) {
        if (self != nullptr) self->StartRoutine(self->ActionClassChangeComplete());
      },
      nullptr);
  // A failed request keeps the running mark: the run button does nothing until the popup closes.
  while (request && !request->IsCompleted()) co_yield nullptr;
}

engine::Routine cUnitClassChange::ActionClassChangeComplete() {
  co_yield nullptr;
  if (CompleteClassChangeEvent) CompleteClassChangeEvent();
  Close();
  // Cleared only after Close, which keeps the button blocked while the owner's event runs.
  m_isRunning = false;
}

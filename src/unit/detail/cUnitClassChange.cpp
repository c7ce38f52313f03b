/*
 * Shows what raising a unit's rank by one brings and costs, then sends the request when the player
 * confirms. Setup builds m_playerData, from which CostRow finds the price shared by the amount,
 * the affordability check and the shortage text. OnRunClassChange either shows a toast or sets
 * m_run and sends. Success goes through a coroutine that raises CompleteClassChangeEvent and
 * closes the page, while failure only clears m_run. Setup has to run first: without m_playerData
 * there is no cost row, and a confirm ends in the shortage toast.
 */
#include "unit/detail/cUnitClassChange.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/units/PlayerGrowthCheck.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "masterdata/DataBaseManager.h"
#include "server/access/ServerAccessManager.h"

void cUnitClassChange::Setup(int unitInvId, int orderInLayer) {
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(orderInLayer);
  m_unitInvId = unitInvId;
  m_run = false;
  const auto owned = UserData::Instance()->GetPossUnitFromInvId(unitInvId);
  m_playerData = owned != nullptr ? GameDataBuilders::CreatePlayerData(owned.get(), false) : nullptr;
  // For a unit that cannot change class, the texts and the button keep what they had. m_playerData
  // stays set if it could be built, so the cost queries still work from it.
  if (m_playerData == nullptr || !PlayerGrowthCheck::CanClassChange(*m_playerData)) return;
  const auto next = GameDataBuilders::CreateRankPlayerData(m_playerData->Id(), m_playerData->Rank() + 1);
  if (m_beforeMaxLevel != nullptr) m_beforeMaxLevel->SetText(std::to_string(m_playerData->MaxLevel()));
  if (next != nullptr) {
    if (m_afterMaxLevel != nullptr) m_afterMaxLevel->SetText(std::to_string(next->MaxLevel()));
    if (m_classText != nullptr) m_classText->SetText(engine::text::Format("{0}\n{1}", next->JobName(), next->JobText()));
  }
  if (m_costAmountText != nullptr) m_costAmountText->SetText(std::to_string(GetCostAmount()));
  if (m_classChangeButton != nullptr) m_classChangeButton->SetGrayout(!HasCost());
}

// Callers read null as "no price": the amount becomes 0, the cost counts as not covered and the
// shortage text falls back to gold.
const ClassChangeCost* cUnitClassChange::CostRow() const {
  if (m_playerData == nullptr) return nullptr;
  const auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) return nullptr;
  const auto table =
      manager->LoadFromCache<ClassChangeCostTable>(pav::database::DataBaseManager::FILE_NAME_CLASS_CHANGE_COST_TABLE);
  // The row of the rank the unit changes to.
  return table != nullptr ? table->GetData(m_playerData->Rarity(), m_playerData->Rank() + 1) : nullptr;
}

int cUnitClassChange::GetCostAmount() const {
  const ClassChangeCost* row = CostRow();
  return row != nullptr ? row->cost_num : 0;
}

// A missing row is not covered even though GetCostAmount gives 0 for it, so a unit without a price
// is never sent. Holding exactly the price is enough: 500 covers 500, 499 does not.
bool cUnitClassChange::HasCost() const {
  const ClassChangeCost* row = CostRow();
  const auto wallet = cWalletManager::Instance();
  return row != nullptr && wallet != nullptr && wallet->GetPossessCountByResourceId(row->cost_resource) >= row->cost_num;
}

std::string cUnitClassChange::ShortageText() const {
  const ClassChangeCost* row = CostRow();
  if (row == nullptr) return GoldShortageText;
  const auto wallet = cWalletManager::Instance();
  if (wallet == nullptr) return GoldShortageText;
  const auto parts = wallet->BreakRid(row->cost_resource);
  // Gold, and an id that cannot be split, keep the fixed text. Other resources use the template's
  // display name, or the name part of the id when there is none.
  if (!parts || parts->second == cWalletManager::WalletName_Gold) return GoldShortageText;
  const cWalletTemplate* t = wallet->GetWalletTemplate(row->cost_resource);
  const std::string name = t != nullptr && !t->wallet_name.empty() ? t->wallet_name : parts->second;
  return "所持" + name + "が不足しています";
}

void cUnitClassChange::OnRunClassChange() {
  if (m_run) return;
  if (!HasCost()) {
    // The earlier toast is cancelled first, so repeated confirms do not pile up toasts.
    if (m_toast != nullptr) m_toast->Cancel();
    m_toast = nullptr;
    engine::Ref<cUnitClassChange> self(this);
    cToastTypeExpand::MakeToast(eToastType::Fast, ShortageText(), [self](engine::Ref<ToastObject> toast) {
      // The toast is handed over by callback, and the page may be gone by then. With no page left
      // to hold it, the toast is cancelled.
      if (self != nullptr) {
        self->m_toast = toast;
      } else if (toast != nullptr) {
        toast->Cancel();
      }
    });
    return;
  }
  // Set before sending, because SendClassChange can call onError before it returns, and that call
  // must find the flag already set in order to clear it.
  m_run = true;
  engine::Ref<cUnitClassChange> self(this);
  SendClassChange(
      m_unitInvId,
      [self] {
        if (self != nullptr) CoroutineRunner::Run(ActionClassChangeComplete(self));
      },
      [self] {
        // A failed change leaves the dialog ready for the next confirm.
        if (self != nullptr) self->m_run = false;
      });
}

engine::Routine cUnitClassChange::ActionClassChangeComplete(engine::Ref<cUnitClassChange> self) {
  // Moves the event and the close to a later frame, outside the response callback.
  co_yield nullptr;
  if (self == nullptr) co_return;
  if (self->CompleteClassChangeEvent) self->CompleteClassChangeEvent();
  // The event handler may have destroyed the page, so self is tested again before use.
  if (self == nullptr) co_return;
  self->Close();
  // Cleared last, so a confirm made from within the event handler is still ignored.
  self->m_run = false;
}

// A missing manager, a send that was not accepted and an exception answer all end in onError,
// which is what lets the caller release m_run.
void cUnitClassChange::SendClassChange(int unitInvId, std::function<void()> onSuccess, std::function<void()> onError) {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) {
    engine::Debug::LogError("class change: no server access manager");
    if (onError) onError();
    return;
  }
  const auto sent = manager->ClassChange(
      unitInvId,
      [onSuccess](std::shared_ptr<ServerData::ClassChangeResponseData>) {
        if (onSuccess) onSuccess();
      },
      [onError](std::exception_ptr) {
        if (onError) onError();
      });
  if (!sent && onError) onError();
}

void cUnitClassChange::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_baseCanvas = map(m_baseCanvas);
  m_beforeMaxLevel = map(m_beforeMaxLevel);
  m_afterMaxLevel = map(m_afterMaxLevel);
  m_classText = map(m_classText);
  m_costAmountText = map(m_costAmountText);
  m_classChangeButton = map(m_classChangeButton);
}

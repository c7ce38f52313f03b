/*
 * Shows the pieces about to be equipped and sends them to the server one slot at a time. Setup
 * stores the unit, slots and pieces; the equip button starts a routine that walks slots and pieces
 * in parallel and waits for each answer. Only a run that gets through the whole list calls the
 * completion event and closes the popup.
 */
#include "unit/equip/cPopupEquipDialogAll.h"

#include "account/possessions/EquipmentManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/utils/cTextUtl.h"
#include "server/access/ServerAccessManager.h"

void cPopupEquipDialogAll::Setup(int unitInvId, const std::vector<int>& slotId, const IconList& equipIconData,
                                 int orderInLayer, std::function<void()> completeEquipEvent) {
  m_unitInvId = unitInvId;
  m_slotId = slotId;
  m_equipData = equipIconData;
  m_completeEquipEvent = std::move(completeEquipEvent);
  const auto equipment = EquipmentManager::Instance();
  for (std::size_t i = 0; i < m_equipData.size() && i < m_equipContents.size(); ++i) {
    const auto& content = m_equipContents[i];
    const auto& data = m_equipData[i];
    // A slot without a piece leaves its content entry untouched, and the indices of the others do
    // not shift.
    if (data == nullptr || data->EquipData == nullptr) continue;
    if (content.Icon != nullptr) {
      content.Icon->gameObject()->SetActive(true);
      content.Icon->Setup(data);
    }
    if (content.BeforText != nullptr) {
      cTextUtl::SetText(*content.BeforText,
                        equipment != nullptr ? equipment->GetPossessCount(data->EquipData->ItemId()) : 0);
    }
  }
  if (m_unitStatusListView != nullptr) m_unitStatusListView->Setup(unitInvId, m_equipData, orderInLayer);
  if (m_baseCanvas != nullptr) m_baseCanvas->SetSortingOrder(orderInLayer);
}

void cPopupEquipDialogAll::OnEquipButton() {
  // A press during a run is ignored, so the same slots are not requested twice; after a failed run
  // the button can start again.
  if (m_equipTask != nullptr && m_equipTask->IsRunning()) return;
  m_equipTask = CoroutineRunner::Run(ActionEquipment(), engine::Ref<engine::Behaviour>(this));
}

void cPopupEquipDialogAll::OnCancelButton() { Close(); }

engine::Routine cPopupEquipDialogAll::ActionEquipment() {
  co_yield nullptr;
  for (std::size_t i = 0; i < m_equipData.size() && i < m_slotId.size(); ++i) {
    const auto& data = m_equipData[i];
    // A piece with a cap of 0 or less is passed over without a request, and the loop goes on with
    // the next slot.
    if (data == nullptr || data->EquipData == nullptr || data->EquipData->MaxValue() <= 0) continue;
    const auto server = ServerAccessManager::Instance();
    if (server == nullptr) co_return;
    // The success callback is empty because the loop below follows the request through its handle.
    ServerAccessManager::Handle request = server->SetEquipment(
        m_unitInvId, m_slotId[i], data->EquipData->Id(), [](auto) {}, nullptr);
    while (request && !request->IsCompleted()) co_yield nullptr;
    if (!request || !request->IsCompletedSuccessfully()) {
      // The access manager owns the failure; the rest is not sent and the popup stays open.
      engine::Debug::LogWarning("cPopupEquipDialogAll: equipping slot " + std::to_string(m_slotId[i]) +
                                " did not succeed; the remaining slots are not sent");
      co_return;
    }
  }
  co_yield ActionEquipComplete();
}

engine::Routine cPopupEquipDialogAll::ActionEquipComplete() {
  co_yield nullptr;
  // The owner is told before the popup closes, while the popup's state is still in place.
  if (m_completeEquipEvent) m_completeEquipEvent();
  Close();
}

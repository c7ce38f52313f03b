/*
 * Checks the gold for a weapon creation, sends the request and chains the pages that follow it.
 * Setup copies the weapon's data, lists its materials and settles whether the gold suffices;
 * OnCreateClick relies on that result. A successful answer notifies the caller, closes this page
 * and opens the animation, whose closing opens the completion page. The server callbacks may
 * outlive the page, so they carry their own copies of what the later pages need.
 */
#include "unit/weapon/UniqueWeaponCreateConfirmPopup.h"

#include <utility>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/units/UnitBasisData.h"
#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "foundation/widgets/views/LabeledView.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "unit/weapon/UniqueWeaponCreateAnimPopup.h"
#include "unit/weapon/UniqueWeaponCreateCompletePopup.h"

void UniqueWeaponCreateConfirmPopup::Setup(std::shared_ptr<PlayerData> playerData, std::function<void()> createdCallback) {
  m_playerData = std::move(playerData);
  m_createdCallback = std::move(createdCallback);
  if (m_toast != nullptr) cToastUtl::Setup(*m_toast);
  // A missing player or a unit without weapon data leaves this empty; no materials are then listed
  // and the cost reads 0.
  m_data = m_playerData != nullptr ? m_playerData->GetUniqueWeaponData() : std::nullopt;
  // Icons from an earlier Setup are destroyed first, so a repeated call does not add a second set.
  for (const auto& icon : m_recipeIcons) {
    if (icon != nullptr) engine::Destroy(icon->gameObject());
  }
  m_recipeIcons.clear();
  const auto wallet = cWalletManager::Instance();
  if (m_data && m_recipeIconBase != nullptr) {
    for (const RecipeBase& entry : m_data->RecipeData) {
      // Copies go under the template's own parent, so they land in the same list as the template.
      engine::Ref<cIconBase> icon =
          engine::Instantiate(m_recipeIconBase, m_recipeIconBase->gameObject()->transform()->parent());
      if (icon == nullptr) continue;
      if (auto data = wallet != nullptr ? WalletIcons::CreateIconData(*wallet, entry.recipe) : nullptr) icon->Setup(data);
      if (auto label = icon->gameObject()->GetComponentInChildren<LabeledView>(true); label && label->LabelText()) {
        label->LabelText()->SetText(cMessageExpand::GetMessage(eMessage::REQUIRED_COUNT, {entry.count}).message());
      }
      icon->gameObject()->SetActive(true);
      m_recipeIcons.push_back(icon);
    }
  }
  // The template is only a pattern for the copies and is hidden once they exist.
  if (m_recipeIconBase != nullptr) m_recipeIconBase->gameObject()->SetActive(false);
  const int cost = m_data ? m_data->CostGold : 0;
  if (m_costAmountText != nullptr) m_costAmountText->SetText(std::to_string(cost));
  const int64_t gold = wallet != nullptr ? wallet->GetValue("point", "gold", false) : 0;
  // The exact cost is enough: with a cost of 500, 499 fails and 500 passes. The has_value test
  // matters because without weapon data the cost is 0, which any balance of 0 or more would meet.
  m_enoughGold = m_data.has_value() && gold >= cost;
  if (!m_enoughGold && m_createButton != nullptr) m_createButton->SetGrayout(true);
}

void UniqueWeaponCreateConfirmPopup::OnCreateClick() {
  // A greyed button still answers a tap here, with a toast that names the shortage.
  if (!m_enoughGold) {
    m_lastToast = cMessageExpand::GetMessage(eMessage::SHORTAGE_GOLD).message();
    if (m_toast != nullptr) cToastUtl::Play(*m_toast, m_lastToast);
    return;
  }
  // One creation per confirmation: a second tap while the request runs sends nothing.
  if (m_sending || m_playerData == nullptr || !m_data) return;
  auto server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("UniqueWeaponCreateConfirmPopup: no server access; nothing is sent");
    return;
  }
  const int unitInvId = UserData::Instance()->GetUnitIdToInvId(m_playerData->Id());
  // Set before the request goes out; both the success and the failure callback clear it if the
  // page still exists.
  m_sending = true;
  engine::Ref<UniqueWeaponCreateConfirmPopup> self(this);
  // The unit as it was before the creation, held for the comparison on the completion page.
  std::shared_ptr<PlayerData> before = m_playerData;
  const int weaponId = m_data->Id;
  server->ReinforceUniqueWeapon(
      unitInvId, std::nullopt,
      [self, before, weaponId](std::shared_ptr<ServerData::ReinforceUniqueWeaponResponseData> answer) {
        std::shared_ptr<PlayerData> after;
        // The after snapshot is built from the unit in the answer; an answer without one leaves it
        // null, and the completion page is then not opened.
        if (answer != nullptr && answer->enforceUnit != nullptr) {
          const UnitBasisData basis(*answer->enforceUnit);
          after = GameDataBuilders::CreatePlayerData(&basis, false);
        }
        std::optional<int> order;
        if (self != nullptr) {
          // Read before Close, so that the following pages can take over this page's canvas order;
          // it stays empty if the page is gone.
          if (auto canvas = self->gameObject()->GetComponent<engine::Canvas>()) order = canvas->sortingOrder();
          self->m_sending = false;
          // The caller is told before this page closes; from the creation popup, this callback
          // also closes that popup.
          if (self->m_createdCallback) self->m_createdCallback();
          self->Close();
        }
        // Outside the self check on purpose of order: it uses only captured values, so the
        // animation opens even when the page has already gone.
        UniqueWeaponCreateAnimPopup::Open(weaponId, order,
                                          [before, after, order](engine::Ref<UniqueWeaponCreateAnimPopup> anim) {
                                            if (anim == nullptr) return;
                                            // Chaining on the close of the animation keeps the
                                            // result from appearing while the timeline still
                                            // plays.
                                            anim->AddStartCloseFunction([before, after, order] {
                                              if (after != nullptr)
                                                UniqueWeaponCreateCompletePopup::Open(before, after, order);
                                            });
                                          });
      },
      [self](std::exception_ptr) {
        // A failed request leaves the page open and allows another attempt.
        if (self != nullptr) self->m_sending = false;
      });
}

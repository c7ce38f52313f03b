/*
 * Turns a finished shop purchase into a run of dialogs driven by one coroutine. The reward icons
 * are built first, and both the unit page and the closing reward list are fed from them. Every
 * dialog shares one heap-held flag with the routine: it is set just before the dialog opens, the
 * dialog's callback clears it, and the routine yields until then. Setting it after the open call
 * would lose the signal of a callback that ran at once, and the wait would not end.
 */
#include "shop/result/ShopPurchaseResult.h"

#include <memory>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "account/states/TemporaryData.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/dialogs/WindowPlayerRankupPage.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/pages/WindowPopupPage.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

namespace {

using Rewards = ShopPurchaseResult::RewardIcons;

}  // namespace

// The possession list is fetched once and scanned for each unit icon; null entries in it are
// passed over. An item, a unit whose character is not held and a unit whose character is held give
// two pairs, flagged false and true, in reward order.
std::vector<WindowPageUnitAcquisition::UnitPair> ShopPurchaseResult::AcquiredUnits(const RewardIcons& rewards) {
  const auto held = UserData::Instance()->GetAllPossUnitData();
  std::vector<WindowPageUnitAcquisition::UnitPair> units;
  for (const auto& [icon, count] : rewards) {
    auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
    if (unit == nullptr || unit->IsBomUnitIcon()) continue;
    bool owned = false;
    for (const auto& data : held)
      if (data != nullptr && data->CharaId == unit->GetUnitId()) owned = true;
    units.emplace_back(icon, owned);
  }
  return units;
}

engine::Routine ShopPurchaseResult::Show(cShopData shopData, int purchaseValue, WindowPageController::ParentType parentType,
                                         Orders orders) {
  Rewards rewards;
  // Without a wallet manager the list stays empty: the unit page is skipped, and a plain purchase
  // still opens the reward list with no entries.
  if (auto wallets = cWalletManager::Instance())
    rewards =
        WalletIcons::CreateRewardIconFromShopData(*wallets, std::make_shared<const cShopData>(shopData), purchaseValue);
  // Held by shared pointer because the callbacks keep their own copy and can run after this frame
  // has yielded.
  auto isOpenDialog = std::make_shared<bool>(false);
  auto done = [isOpenDialog] { *isOpenDialog = false; };

  const auto units = AcquiredUnits(rewards);
  if (!shopData.present_box && !units.empty()) {
    *isOpenDialog = true;
    WindowPageUnitAcquisition::Open(units, false, orders.acquisition, done);
    while (*isOpenDialog) co_yield nullptr;
  }

  *isOpenDialog = true;
  if (shopData.IsAwakePoint()) {
    WindowPopupPage::Open(cMessageExpand::GetMessage(eMessage::GET_REWARD_AWAKE_POINT), WindowPopupPage::Ok,
                          [done](engine::Ref<WindowPopupPage> page) {
                            // With no page nobody would trigger OnDecideAction, so the wait is
                            // ended here.
                            if (page == nullptr) {
                              done();
                              return;
                            }
                            page->OnDecideAction = done;
                            if (auto pages = WindowPageManager::Instance())
                              pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                                              WindowPageManager::ParentType::Main);
                          });
  } else if (shopData.IsUnitSkin()) {
    const int cardId = shopData.UnitSkinUnitCardId();
    const int skinId = shopData.UnitSkinSkinId();
    // Held from now on; the server's sync block says the same later.
    UserData::Instance()->AddSkin(cardId, skinId);
    // With the order set and 0 units of the card held, only the message appears. With 1 held, or
    // with the order off, the player is asked.
    if (orders.skinQuestionOnlyWhenHeld && UserData::Instance()->GetPossessUnitCount(cardId) < 1) {
      WindowMessagePopupManager::OpenSkinMessagePopup(cardId, skinId, orders.skin, done);
    } else {
      WindowMessagePopupManager::OpenSkinChangeCheckPopup(
          cardId, skinId, orders.skin,
          [done, cardId, skinId] {
            // Only this answer equips the skin; both answers end the wait.
            UserData::Instance()->UpdateEquipSkin(cardId, skinId);
            done();
          },
          done);
    }
  } else {
    WindowPageRewardItemViewBase::Open(
        rewards,
        cMessageExpand::GetMessage(shopData.present_box ? eMessage::GET_REWARD_PRESENT_ITEM_TEXT
                                                        : eMessage::GET_REWARD_ITEM_TEXT),
        parentType, orders.dialogs, [done](engine::Ref<WindowPageRewardItemViewBase> page) {
          if (page == nullptr) {
            done();
            return;
          }
          page->AddFinishCloseFunction(done);
        });
  }
  while (*isOpenDialog) co_yield nullptr;

  if (UserData::Instance()->StaminaLevel.IsLevelup()) {
    if (engine::Ref<TemporaryData> temporary = TemporaryData::Instance()) temporary->CheckRecomend().SetAfterRecomend();
    *isOpenDialog = true;
    WindowPlayerRankupPage::UpdateRank(done, parentType, orders.dialogs);
    while (*isOpenDialog) co_yield nullptr;
  }
}

/*
 * Carries out what happens when an icon on the item page is chosen. SelectAction sorts the icon by
 * kind and opens the matching dialog or page, whose callbacks then start a Play routine through
 * CanvasManager. The exchange and loot box routines share one course: note which cards are held,
 * send the request, wait for the answer, present the units, then list the rewards in a popup. That
 * order has to stay, since the flags on the units depend on the state before the answer and the
 * popup takes over the reward list at the end. The page's grid is refreshed when the popup has
 * closed, or directly when a request was refused.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/possessions/cWalletManager.h"
#include "boot/CanvasManager.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "home/open/IGachaPages.h"
#include "home/open/IShopPages.h"
#include "home/open/IUnitPages.h"
#include "home/other/ItemUseDetail.h"
#include "home/other/OtherItemPage.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/gacha/GachaDataBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "server/access/ServerAccessManager.h"
#include "ui/dialogs/WindowSimpleDetailPage.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPage.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

namespace {

using Page = engine::Ref<OtherItemPage>;
using ParentType = WindowPageController::ParentType;
using RewardPairs = WindowPageRewardItemViewBase::Rewards;
using AcquiredUnits = std::vector<std::pair<std::shared_ptr<cIconKeysData>, bool>>;

// The card ids the player holds now, to tell the units of an answer that were held before it.
std::set<int> HeldCardIdsNow() {
  std::set<int> held;
  // Without user data the set stays empty, and each unit of the answer then counts as not held
  // before.
  if (const auto& user = UserData::Instance()) {
    for (const auto& unit : user->GetAllPossUnitData())
      if (unit != nullptr) held.insert(unit->CharaId);
  }
  return held;
}

// The unit rewards to present (bom units are listed in the popup only), each flagged when a unit
// of the same card was held before the answer.
AcquiredUnits ItemActionUnits(const RewardPairs& rewards, const std::set<int>& heldBefore) {
  AcquiredUnits units;
  for (const auto& [icon, count] : rewards) {
    // The cast gives null both for a null icon and for an icon of another kind, so currencies and
    // rewards whose icon could not be made drop out here.
    auto unit = std::dynamic_pointer_cast<cIconKeysDataUnit>(icon);
    if (unit == nullptr || unit->IsBomUnitIcon()) continue;
    // heldBefore is not extended in the loop. With {1001} held, a reward of 1001 is flagged true;
    // two copies of a new 1002 in one answer are both flagged false.
    units.emplace_back(icon, heldBefore.count(unit->GetUnitId()) > 0);
  }
  return units;
}

// Shows the units and ends once the presentation is over, so a caller can yield it and open the
// popup afterwards.
engine::Routine ItemActionPresentUnits(AcquiredUnits units) {
  // An answer without units ends here, which lets callers yield this routine without checking the
  // list first.
  if (units.empty()) co_return;
  // The flag lives on the heap because the close callback holds it too and may run after this
  // frame is gone.
  auto finished = std::make_shared<bool>(false);
  std::shared_ptr<CoroutineRunner> open = WindowPageUnitAcquisition::Open(
      std::move(units), false, OtherItemPage::UnitAcquisitionOrder, [finished] { *finished = true; });
  // Normally the callback ends the loop. A runner that has stopped is not enough to give up: while
  // the window is open or on standby, the player may still be looking at it, and the wait goes on.
  while (!*finished) {
    // A presentation that could not be made is not waited for.
    if (open == nullptr || (!open->IsRunning() && !WindowPageManager::Instance()->IsOpened<WindowPageUnitAcquisition>() &&
                            !WindowPageManager::Instance()->IsOpenStandBy<WindowPageUnitAcquisition>())) {
      break;
    }
    co_yield nullptr;
  }
}

// Takes the reward list by value, so callers can move theirs in as their last step. The message
// tells the player whether the rewards were received or sent to the present box.
void ItemActionRewardPopup(const Page& page, RewardPairs rewards, eMessage message) {
  WindowPageRewardItemViewBase::Open(
      std::move(rewards), cMessageExpand::GetMessage(message), ParentType::TopPopup, OtherItemPage::RewardSortingOrder,
      [page](engine::Ref<WindowPageRewardItemViewBase> popup) {
        if (popup == nullptr) return;
        // The refresh waits for the end of the popup's closing, so the new counts reach the grid
        // after the player has seen the rewards.
        popup->AddFinishCloseFunction([page] { OtherItemPage::RefreshItemTab(page); });
      },
      eRewardItemViewPopupWindowType::None);
}

// Loot boxes and select tickets are wallets ("wallet.<category>.<name>"), counted by category and
// name; the rid lookup counts items only.
std::int64_t HeldOf(const std::string& rid) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  if (wallets == nullptr) return 0;
  // "wallet.lootbox.box_a" is split into the category lootbox and the name box_a. A wallet rid
  // that cannot be split counts as 0, which callers treat as nothing held.
  if (cWalletManager::IsWalletRid(rid)) {
    const std::optional<cWalletManager::RidParts> parts = wallets->BreakRid(rid);
    return parts ? wallets->GetValue(parts->first, parts->second) : 0;
  }
  return wallets->GetValue(rid);
}

}  // namespace

// Sorts by icon type first and then, for wallets, by rid. Each matching branch returns, so the
// first match decides, and whatever is left falls through to a plain detail page.
void OtherItemPage::SelectAction(const IconPtr& icon) {
  if (icon == nullptr) return;
  // The callbacks below run long after this call, so they capture this Ref and copied strings, not
  // the raw this pointer or references to locals.
  Page self(this);
  if (auto wallet = std::dynamic_pointer_cast<cIconKeysDataWallet>(icon)) {
    const std::string rid = wallet->WalletData != nullptr ? wallet->WalletData->Rid() : "";
    const std::string category = wallet->WalletData != nullptr ? wallet->WalletData->Category() : "";
    const std::string name = wallet->WalletData != nullptr ? wallet->WalletData->Name() : "";
    if (cWalletManager::IsGachaTicket(rid)) {
      // Opening the detail page spends nothing; the draw starts from its button. PlayGacha is
      // given the name, since it finds the tickets by name.
      icon->OpenSimpleDetailPage(0, [self, name](const cIconKeysData&, engine::Ref<WindowSimpleDetailPage> detail) {
        if (detail == nullptr) return;
        detail->SetupButton(
            WindowSimpleDetailPage::ButtonType::CLOSE_CENTER,
            [self, name] { CanvasManager::RunHosted(PlayGacha(self, name, nullptr)); }, UseButtonLabel);
      });
      return;
    }
    if (cWalletManager::IsUnitSelectTicket(rid)) {
      icon->OpenSimpleDetailPage(0, [self, rid](const cIconKeysData&, engine::Ref<WindowSimpleDetailPage> detail) {
        if (detail == nullptr) return;
        detail->SetupButton(
            WindowSimpleDetailPage::ButtonType::CLOSE_CENTER,
            [self, rid] {
              // The service is looked up when the button is pressed, and without one the press
              // does nothing.
              auto units = ServiceLocator::Find<IUnitPages>();
              if (units == nullptr) return;
              units->OpenUnitSelectTicket(rid, UnitSelectSortingOrder, [self, rid](const cShopData& row) {
                // One exchange, and none without a ticket left.
                const std::int64_t count = std::min<std::int64_t>(1, HeldOf(rid));
                // The count is read when the player has picked a unit, not when the page was
                // opened, because the ticket may have been used in between. Three held give min(1,
                // 3) = 1; none held give 0 and stop here.
                if (count < 1) {
                  engine::Debug::LogWarning("item page: no unit-select ticket " + rid + " is held; nothing is exchanged");
                  return;
                }
                CanvasManager::RunHosted(PlaySelectTicketReward(self, row, count));
              });
            },
            UseButtonLabel);
      });
      return;
    }
    if (cWalletManager::IsLootBox(rid)) {
      const auto& gachas = GachaDataBase::Instance();
      const cGachaEnclosureData* enclosure =
          gachas != nullptr ? gachas->GetEnclosure(LootBoxGachaId(category, name)) : nullptr;
      // Without a gacha entry there is no batch limit to offer, so no popup opens.
      if (enclosure == nullptr) return;
      const Rarity rarity = wallet->GetRarity();
      // MaxBatch limits one use. The popup offers the smaller of it and the held count: 3 held
      // with a limit of 10 allow 3, and 20 held allow 10.
      ItemUseDetail::Open(icon, enclosure->MaxBatch(), ItemUseDetail::ItemCategory::LOOT_BOX, ParentType::Main, 0,
                          [self, rid, rarity](engine::Ref<ItemUseDetail> popup) {
                            if (popup == nullptr) return;
                            // The chosen count is only a request; PlayLootBoxGacha compares it
                            // with the held count again before sending.
                            popup->OnUseAction = [self, rid, rarity](std::int64_t count) {
                              CanvasManager::RunHosted(PlayLootBoxGacha(self, rid, count, rarity));
                            };
                          });
      return;
    }
    if (cWalletManager::IsSelectBox(rid)) {
      if (auto shop = ServiceLocator::Find<IShopPages>()) {
        // The select box page does its own exchange. This page only passes a callback that brings
        // the grid up to date.
        shop->OpenSelectBox(rid, SelectBoxSortingOrder, ParentType::TopPopup, [self] { RefreshItemTab(self); });
      }
      return;
    }
    // Wallets with no use of their own, such as currencies, get the detail page without a use
    // button.
    icon->OpenSimpleDetailPage(0, nullptr);
    return;
  }
  // Equipment leads to the unit pages' quest view and not to a detail page.
  if (auto equip = std::dynamic_pointer_cast<cIconKeysDataEquip>(icon)) {
    if (auto units = ServiceLocator::Find<IUnitPages>()) units->OpenEquipItemQuest(equip);
    return;
  }
  icon->OpenSimpleDetailPage(0, nullptr);
}

engine::Routine OtherItemPage::PlayGacha(Page page, std::string ticet_name, std::function<void()> onEnd) {
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // Adds up each ticket wallet of this name. The rid check keeps out a wallet of another kind that
  // happens to share the name.
  std::int64_t held = 0;
  if (wallets != nullptr) {
    for (const auto& wallet : wallets->Wallets())
      if (wallet != nullptr && wallet->Name() == ticet_name && cWalletManager::IsGachaTicket(wallet->Rid()))
        held += wallet->Value;
  }
  if (auto gachas = ServiceLocator::Find<IGachaPages>()) {
    // The draws run as a step of this routine, so the refresh and onEnd come after them. held may
    // be 0 here and is passed on as it is.
    engine::Routine draws = gachas->PlayTicketGachas(ticet_name, held);
    co_yield std::move(draws);
  }
  // Reached without a gacha service as well, so a caller waiting for onEnd still hears back.
  RefreshItemTab(page);
  if (onEnd) onEnd();
}

engine::Routine OtherItemPage::PlaySelectTicketReward(Page page, cShopData shopData, std::int64_t exChangeCount) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  if (access == nullptr || exChangeCount < 1) co_return;
  // Must be read before the request. Afterwards the new units could already be among the held ones
  // and would be flagged as known.
  const std::set<int> heldBefore = HeldCardIdsNow();
  // Set by the success callback alone. A refusal, or a request that was never made, leaves it
  // false, and the check after the wait relies on that.
  auto exchanged = std::make_shared<bool>(false);
  ServerAccessManager::Handle request = access->ExchangeShopItem(
      shopData.id, static_cast<int>(exChangeCount),
      [exchanged](std::shared_ptr<ServerData::ExchangeShopItemResponseData>) { *exchanged = true; }, nullptr);
  if (request.has_value()) {
    while (!request->IsCompleted()) co_yield nullptr;
  }
  // A refused exchange shows nothing: the master data's rewards were not granted.
  if (!*exchanged) {
    RefreshItemTab(page);
    co_return;
  }
  RewardPairs rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  for (const cReward& reward : shopData.shopItems.Rewards()) {
    // Rows with a count of 0 would otherwise appear in the popup as empty rewards.
    if (reward.Count() <= 0) continue;
    // Row counts are per exchange: a reward of 2 taken 3 times is listed as 6. Without a wallet
    // manager the entry keeps its count but has a null icon.
    rewards.emplace_back(
        wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr,
        reward.Count() * exChangeCount);
  }
  // Rewards sent to the present box are not yet in the player's hands, so the units are not
  // presented and the popup uses the other message.
  if (!shopData.present_box) {
    engine::Routine present = ItemActionPresentUnits(ItemActionUnits(rewards, heldBefore));
    co_yield std::move(present);
  }
  // The move comes last because the unit list above is built from the same rewards.
  ItemActionRewardPopup(page, std::move(rewards),
                        shopData.present_box ? eMessage::GET_REWARD_PRESENT_ITEM_TEXT : eMessage::GET_REWARD_ITEM_TEXT);
}

engine::Routine OtherItemPage::PlayLootBoxGacha(Page page, std::string rid, std::int64_t useNum, Rarity rarity) {
  engine::Ref<ServerAccessManager> access = ServerAccessManager::Instance();
  // Never more than is held; the server decides what the opening gives.
  const std::int64_t count = std::min(useNum, HeldOf(rid));
  // Asking for 5 with 2 held gives 2. With none held the count is 0, and the routine ends before
  // anything is sent.
  if (access == nullptr || count < 1) {
    RefreshItemTab(page);
    co_return;
  }
  // Taken before the opening is sent, for the same reason as in PlaySelectTicketReward.
  const std::set<int> heldBefore = HeldCardIdsNow();
  // The optional keeps two cases apart: no value means that no successful answer came, while an
  // empty list is an accepted opening without prizes.
  auto prizes = std::make_shared<std::optional<ServerData::ItemDataList>>();
  ServerAccessManager::Handle request = access->OpenLootBox(
      pav::api::OpenLootBoxSourceEnum::EnumSource::direct, rid, 0, static_cast<int>(count),
      [prizes](std::shared_ptr<ServerData::DrawGachaResponseData> answer) {
        *prizes = answer != nullptr ? answer->AllPrizes() : ServerData::ItemDataList{};
      },
      nullptr);
  if (request.has_value()) {
    while (!request->IsCompleted()) co_yield nullptr;
  }
  // A refused opening plays no box and shows no popup.
  if (!prizes->has_value()) {
    RefreshItemTab(page);
    co_return;
  }
  // closed ends the wait below, and created tells whether the page callback has run. Both are
  // shared because the callbacks may outlive this frame.
  auto closed = std::make_shared<bool>(false);
  auto created = std::make_shared<bool>(false);
  auto gachas = ServiceLocator::Find<IGachaPages>();
  std::shared_ptr<CoroutineRunner> box =
      gachas == nullptr
          ? nullptr
          : gachas->OpenLootBox(rarity, LootBoxOpeningSortingOrder, [closed, created](engine::Ref<WindowPage> opened) {
              *created = true;
              // A null page can never report its closing, so it counts as closed at once and the
              // rewards are still shown.
              if (opened == nullptr) {
                *closed = true;
                return;
              }
              opened->AddFinishCloseFunction([closed] { *closed = true; });
            });
  while (!*closed) {
    // Until the callback has run, a missing or finished runner means that no box page will come,
    // and the wait stops. Once the page exists, the state of the runner no longer matters and only
    // the closing ends the loop.
    if (!*created && (box == nullptr || !box->IsRunning())) break;
    co_yield nullptr;
  }
  RewardPairs rewards;
  engine::Ref<cWalletManager> wallets = cWalletManager::Instance();
  // The first star reaches the optional and the second its list, which is valid because the empty
  // case returned above.
  for (const auto& prize : **prizes) {
    if (prize == nullptr) continue;
    rewards.emplace_back(wallets != nullptr ? WalletIcons::CreateIconData(*wallets, *prize) : nullptr, prize->count);
  }
  // Built while rewards is still whole; the popup call below moves it away.
  engine::Routine present = ItemActionPresentUnits(ItemActionUnits(rewards, heldBefore));
  co_yield std::move(present);
  ItemActionRewardPopup(page, std::move(rewards), eMessage::GET_REWARD_ITEM_TEXT);
}

/*
 * Carries out the taps on the Home screen: each handler opens a page, asks a service found through
 * ServiceLocator, or requests a state change. The handlers hold no state of their own; what must
 * last between taps sits on the controller or on its HomeHubScreen. Callbacks that run later
 * capture a reference to the controller and check it before use, directly or in HomeHubNeighbours.
 * RegisterHomeButtonHandlers ties the template's handler names to these functions and has to run
 * before a template can use them.
 */
#include "home/hub/HomeButtons.h"

#include <memory>

#include "account/mirror/UserData.h"
#include "account/states/shop/eShopWindowType.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "feeds/vote/PopularVoteView.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeScene.h"
#include "home/HomeStateController.h"
#include "home/cHomeUnitPlayer.h"
#include "home/friends/OtherFriendsPage.h"
#include "home/hub/HomeHubNeighbours.h"
#include "home/hub/HomeHubScreen.h"
#include "home/open/IBoardGamePages.h"
#include "home/open/IEventPages.h"
#include "home/open/IShopPages.h"
#include "home/open/IUnitPages.h"
#include "masterdata/event/BingoDataBase.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "server/access/MicroMaintenance.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

// The states a state button may change to; Menu and None are values that the home scene does
// not change to by a plain state change.
bool IsHomeButtonState(int state) {
  // The number arrives from the screen template and may match no enumerator at all; such a value
  // falls through to default and is refused.
  switch (static_cast<eHomeStateData>(state)) {
    case eHomeStateData::Home:
    case eHomeStateData::Unit:
    case eHomeStateData::Story:
    case eHomeStateData::Quest:
    case eHomeStateData::Gacha:
    case eHomeStateData::Shop:
    case eHomeStateData::Menu:
    case eHomeStateData::Mission:
    case eHomeStateData::Deck: return true;
    default: return false;
  }
}

}  // namespace

void HomeButtons::OnProfileButton(HomeStateController& home) { HomeHubNeighbours().OnProfileButton(home); }

void HomeButtons::OpenFriend(HomeStateController& home, eFriendViewTab selectTab) {
  // The page loads asynchronously, so the controller may be gone when the callback runs;
  // OnHideByPage checks the reference and otherwise stops the playing voices.
  engine::Ref<HomeStateController> self(&home);
  OtherFriendsPage::Open(
      FriendsPageOrder, [self](engine::Ref<OtherFriendsPage>) { HomeHubNeighbours::OnHideByPage(self); }, selectTab);
}

void HomeButtons::OnSugorokuButton(HomeStateController&) {
  // Where no board game service is registered, the tap does nothing.
  if (auto board = ServiceLocator::Find<IBoardGamePages>()) board->OpenStageSelect(0);
}

void HomeButtons::OnBingoButton(HomeStateController& home) {
  // Looked up again at the tap instead of trusting the visible button: the session can end between
  // two ticks of the timer that hides it.
  std::shared_ptr<const BingoData> bingo = BingoDataBase::Instance()->GetIsSessionBingoData(true);
  if (bingo == nullptr) {
    engine::Debug::LogWarning("home: no bingo of the home screen is running");
    return;
  }
  engine::Ref<HomeStateController> self(&home);
  auto pages = ServiceLocator::Find<IEventPages>();
  if (pages == nullptr) return;
  pages->OpenBingoPage(bingo, BingoPageOrder, [self] { HomeHubNeighbours::OnHideByPage(self); });
}

void HomeButtons::OnPopularVoteButton(HomeStateController&) { PopularVoteView::Open(); }

void HomeButtons::OnMenuButton(HomeStateController& home) {
  // The sub menu is reached by a command to the state manager, not by a scene state change as in
  // OnStateChangeButton.
  if (const auto& manager = home.GetStateManager()) {
    manager->ChangeState(std::make_shared<OtherStateCmd>(OtherStateCmd::MainState::SubMenu, false, nullptr));
  }
}

void HomeButtons::OnStateChangeButton(HomeStateController&, int state) {
  engine::Ref<HomeScene> scene = HomeScene::Current();
  // The check comes before the cast value is used, so an unlisted number never reaches the scene.
  if (scene == nullptr || !IsHomeButtonState(state)) return;
  scene->ChangeState(static_cast<eHomeStateData>(state));
}

void HomeButtons::OnUnitSelectButton(HomeStateController& home) {
  engine::Ref<HomeStateController> self(&home);
  auto units = ServiceLocator::Find<IUnitPages>();
  if (units == nullptr) return;
  // The selection may change how many home units there are, so the shift button is evaluated again
  // once the page reports back. The greeting needs a home unit player; the button update does not.
  units->OpenMyPageUnitSelect([self] {
    if (self == nullptr) return;
    if (self->m_homeUnit != nullptr) self->m_homeUnit->PlayHelloMessage();
    HomeHubNeighbours().SetupUnitShiftButton(*self);
  });
}

void HomeButtons::OnUnitShiftButton(HomeStateController&, int shift) {
  if (const auto& user = UserData::Instance()) user->ShiftHomeUnit(shift);
}

void HomeButtons::OnOpenShop(HomeStateController&) {
  // During shop maintenance the dialog takes the place of the purchase window, and nothing else
  // happens.
  if (MicroMaintenance::Instance()->ShowDialogIfInMaintenance(MicroMaintenance::Category::Shop)) return;
  // The window opens at the order of the scene's active page, so it is not tied to a fixed layer;
  // with no scene the order is 0.
  int order = 0;
  if (engine::Ref<SceneChanger> changer = SceneChanger::Instance()) {
    if (engine::Ref<BaseScene> scene = changer->GetNowScene()) order = scene->GetActiveOrderInLayer();
  }
  if (auto shop = ServiceLocator::Find<IShopPages>()) {
    shop->OpenPurchaseWindow(IShopPages::ParentType::Main, order, static_cast<int>(eShopWindowType::Recommend), 0, 0, false,
                             nullptr);
  }
}

void HomeButtons::OnOpenShopFirstPurchaseWindow(HomeStateController& home) { home.OnOpenShopFirstPurchaseWindow(); }

void HomeButtons::OnBeginnerPanelMissionButton(HomeStateController& home) {
  if (MicroMaintenance::Instance()->ShowDialogIfInMaintenance(MicroMaintenance::Category::Mission)) return;
  engine::Ref<HomeHubScreen> screen = HomeHubScreen::Of(home);
  // Stops a second tap from starting the views again while the first routine is still under way.
  // The flag lives on the screen because this class has no instance.
  if (screen->m_isOpenPanelMission) return;
  screen->m_isOpenPanelMission = true;
  engine::Ref<HomeStateController> self(&home);
  home.StartRoutine(home.OpenPanelMissionViews(eMissionType::StartDashPanel, [self](bool opened) {
    // Runs when the panel views report back. The flag is released whether or not they opened; if
    // that were skipped, later taps would be ignored. The button stays visible only if something
    // opened, and the badge is then recomputed.
    if (self == nullptr) return;
    if (self->m_beginnerPanelMissionButton != nullptr) self->m_beginnerPanelMissionButton->SetActive(opened);
    HomeHubScreen::Of(*self)->m_isOpenPanelMission = false;
    HomeHubNeighbours::ShowBeginnerNotice(*self);
  }));
}

void HomeButtons::OnRanchViewButton(HomeStateController&) {
  if (auto shop = ServiceLocator::Find<IShopPages>()) shop->OpenRanchView(RanchViewOrder, IShopPages::ParentType::TopPopup);
}

// A handler name is the contract with the screen template: renaming one here without the template
// breaks that button. Allow binds handlers that take just the controller, AllowWithNumber those
// that also receive a number from the control.
void RegisterHomeButtonHandlers() {
  using template_registration::Allow;
  using template_registration::AllowWithNumber;
  using T = HomeStateController;
  // Only these handlers are reachable from the Home screen's controls.
  Allow<T>("Home.Home.OnProfileButton", [](T& h) { HomeButtons::OnProfileButton(h); });
  Allow<T>("Home.Home.OnFriendButton", [](T& h) { HomeButtons::OnFriendButton(h); });
  Allow<T>("Home.Home.OnSugorokuButton", [](T& h) { HomeButtons::OnSugorokuButton(h); });
  Allow<T>("Home.Home.OnBingoButton", [](T& h) { HomeButtons::OnBingoButton(h); });
  Allow<T>("Home.Home.OnPopularVoteButton", [](T& h) { HomeButtons::OnPopularVoteButton(h); });
  Allow<T>("Home.Home.OnMenuButton", [](T& h) { HomeButtons::OnMenuButton(h); });
  // The number is the target state, and OnStateChangeButton filters it.
  AllowWithNumber<T>("Home.Home.OnStateChangeButton", [](T& h, int state) { HomeButtons::OnStateChangeButton(h, state); });
  Allow<T>("Home.Home.OnUnitSelectButton", [](T& h) { HomeButtons::OnUnitSelectButton(h); });
  // The number is the shift handed on to the user data's home unit.
  AllowWithNumber<T>("Home.Home.OnUnitShiftButton", [](T& h, int shift) { HomeButtons::OnUnitShiftButton(h, shift); });
  Allow<T>("Home.Home.OnOpenShop", [](T& h) { HomeButtons::OnOpenShop(h); });
  Allow<T>("Home.Home.OnOpenShopFirstPurchaseWindow", [](T& h) { HomeButtons::OnOpenShopFirstPurchaseWindow(h); });
  Allow<T>("Home.Home.OnBeginnerPanelMissionButton", [](T& h) { HomeButtons::OnBeginnerPanelMissionButton(h); });
  Allow<T>("Home.Home.OnRanchViewButton", [](T& h) { HomeButtons::OnRanchViewButton(h); });
  // The state screens' own buttons of the controller base.
  Allow<T>("Home.Home.OnNoticeButton", [](T& h) { h.OnNoticeButton(); });
  // From here on the controller's own methods are called directly, without passing through
  // HomeButtons.
  Allow<T>("Home.Home.OnPresentButton", [](T& h) { h.OnPresentButton(); });
  Allow<T>("Home.Home.OnItemListButton", [](T& h) { h.OnItemListButton(); });
  Allow<T>("Home.Home.OnBattleLogButton", [](T& h) { h.OnBattleLogButton(); });
  Allow<T>("Home.Home.ShowOptionButton", [](T& h) { h.ShowOptionButton(); });
  Allow<T>("Home.Home.ShowUI", [](T& h) { h.ShowUI(); });
  Allow<T>("Home.Home.HideUI", [](T& h) { h.HideUI(); });
}

/*
 * Loads the profile page, fills it from the profile data of one player and shows that player's
 * favourite unit as a portrait. Opening sets the canvas order, then the data, then puts the page
 * on the top-popup layer. Other windows are reached through a service looked up at each press, and
 * a missing service makes the press do nothing. Callbacks that can outlive the page hold a Ref to
 * it and test that first.
 */
#include "home/profile/MyProfilePage.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/screen/UICanvasType.h"
#include "foundation/widgets/toast/cToastUtl.h"
#include "home/profile/IProfileWindows.h"
#include "home/profile/OtherPlayerUnitCheck.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

namespace {

using Pages = WindowPageManager;

}  // namespace

std::shared_ptr<CoroutineRunner> MyProfilePage::Open(const std::string& userCode, int orderInLayer,
                                                     std::function<void(engine::Ref<MyProfilePage>)> callback) {
  return Pages::CreateWindowAsync<MyProfilePage>(
      PrefabPath,
      [userCode, orderInLayer, callback](engine::Ref<MyProfilePage> page) {
        if (page == nullptr) return;
        // The canvas order has to be set before Setup, because DoSetup reads the resulting sorting
        // order and hands it on to the main part.
        page->SetupCanvas(orderInLayer);
        page->Setup(userCode);
        page->OpenOnTopPopup();
        if (callback) callback(page);
        page->SetBackAction([page] {
          // The home unit is updated before the page closes, and also when the page is already
          // gone.
          UserData::Instance()->UpdateHomeUnit();
          if (page != nullptr) page->Close();
          return true;
        });
      },
      CanvasCoverManager::Type::None, true, true);
}

void MyProfilePage::OpenOnTopPopup() {
  auto pages = Pages::Instance();
  if (pages == nullptr) return;
  if (auto changer = SceneChanger::Instance()) {
    if (auto scene = changer->GetNowScene()) {
      if (engine::Ref<engine::Transform> top = scene->GetUICanvas(UICanvasType::TopPopup)) {
        // The scene, and with it the canvas, can differ between two openings, so the parent is set
        // each time. If no canvas is found, the page opens under the parent the layer already has.
        pages->SetPageParent(Pages::ParentType::TopPopup, top.get());
      }
    }
  }
  pages->OpenPage(engine::Ref<WindowPage>(this), Pages::Adjunct::BackAndHeaderTitle, Pages::ParentType::TopPopup);
}

void MyProfilePage::SetupCanvas(int orderInLayer) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(orderInLayer);
}

void MyProfilePage::Setup(const std::string& userCode) {
  // Ownership is the page's to say, not the key's: a friend's code may equal the own nickname.
  m_lendUnitStateData = std::make_shared<LendUnitStateData>(userCode, IsOwnProfile());
  DoSetup();
}

void MyProfilePage::DoSetup() {
  engine::Ref<MyProfilePage> self(this);
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->CanvasMaxSortingOrder() : 0;
  if (m_profileMain != nullptr) {
    // Both callbacks are assigned before the main part's Setup, so they are in place for anything
    // it triggers.
    m_profileMain->NotOpenExSkill = [self](std::string text) {
      if (self != nullptr) self->PlayToastNotExSkillOpen(text);
    };
    m_profileMain->IdCopyEvent = [self] {
      if (self != nullptr) self->PlayIdCopyToast();
    };
    m_profileMain->Setup(order, m_lendUnitStateData, false);
  }
  if (m_lendUnitStateData == nullptr) return;
  const auto& user = UserData::Instance();
  std::shared_ptr<PlayerData> unit;
  // This flag chooses where the portrait comes from. When false, the favourite card must be among
  // the units the account owns; when true, a temporary unit is built from the card and skin alone.
  if (m_isOriginal) {
    // Another player's favourite: built from its card and skin, checked like their other units.
    UnitBasisData basis;
    basis.CharaId = m_lendUnitStateData->favoriteUnitCardId;
    basis.SkinId = m_lendUnitStateData->favoriteUnitSkinId;
    // Card id 0 means there is no favourite, so the check is skipped. The check can change the
    // unit, which is why the player data is built after it.
    if (basis.CharaId != 0 && OtherPlayerUnitCheck::CheckOtherPlayerUnit(basis)) {
      unit = GameDataBuilders::CreatePlayerData(&basis, true);
    }
  } else if (auto owned = user->GetPossUnitFromCardId(m_lendUnitStateData->favoriteUnitCardId)) {
    unit = GameDataBuilders::CreatePlayerData(owned.get(), false);
  }
  // Without a unit the portrait stays as it was; the main part has already been set up above.
  if (unit == nullptr) return;
  ShowPortrait(std::move(unit), user->ProfileUnitDrawIllust());
}

void MyProfilePage::ShowPortrait(std::shared_ptr<PlayerData> unit, CharacterType::DrawIllust drawType) {
  // Stored before the tests below, so PortraitUnit() gives the unit even on a page without a
  // picture widget.
  m_portraitUnit = std::move(unit);
  if (m_standingPicture == nullptr || m_portraitUnit == nullptr) return;
  const int order = m_canvasOrderController != nullptr ? m_canvasOrderController->BaseCanvasSortingOrder() : 0;
  m_standingPicture->Setup(m_portraitUnit->ResourceId(), drawType, order);
  m_standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void MyProfilePage::OnFriendTransition() {
  auto windows = ServiceLocator::Find<IProfileWindows>();
  if (windows == nullptr) return;
  engine::Ref<MyProfilePage> self(this);
  // This page closes only when the friends page has loaded, so it stays visible during the load.
  windows->OpenFriendsPage(FriendsPageOrder, [self] {
    if (self != nullptr) self->Close();
  });
}

void MyProfilePage::OnSelectHomeStandUnit() {
  auto windows = ServiceLocator::Find<IProfileWindows>();
  if (windows == nullptr) return;
  const auto& profile = UserData::Instance()->ProfileUnit();
  // The selector goes 50 above the highest canvas of this page: a maximum of 120 gives 170, and
  // without an order controller the result is 50.
  const int order = (m_canvasOrderController != nullptr ? m_canvasOrderController->CanvasMaxSortingOrder() : 0) + 50;
  engine::Ref<MyProfilePage> self(this);
  // An id of 0 is passed when no profile unit is set.
  windows->OpenHomeStandSelect(profile != nullptr ? profile->InvId : 0, order, [self](int invId) {
    if (self == nullptr) return;
    const auto& user = UserData::Instance();
    // The selector returns only an id, so the unit is looked up again in the account. An id that
    // is not owned leaves the portrait unchanged.
    const auto owned = user->GetPossUnitFromInvId(invId);
    if (owned == nullptr) return;
    self->ShowPortrait(GameDataBuilders::CreatePlayerData(owned.get(), false), user->ProfileUnitDrawIllust());
  });
}

void MyProfilePage::PlayToast(const std::string& text) {
  if (m_FastToast == nullptr) return;
  // The toast object is hidden when its timeline stops, so it has to be switched on again before
  // each play.
  m_FastToast->gameObject()->SetActive(true);
  cToastUtl::Play(*m_FastToast, text);
}

void MyProfilePage::PlayIdCopyToast() { PlayToast(cMessageExpand::GetMessage(eMessage::PROFILE_ID_COPY).message()); }

void MyProfilePage::PlayToastNotExSkillOpen(const std::string& text) { PlayToast(text); }

void MyProfilePage::Start() {
  WindowCreatePage::Start();
  // Hidden whenever its timeline stops.
  if (m_FastToast != nullptr) cToastUtl::Setup(*m_FastToast);
}

// A clone starts with references to the source's parts, and the map replaces each with the clone's
// own counterpart. A new Ref field on this page needs its line here, or the copy would go on using
// the source's object.
void MyProfilePage::OnCloned(const engine::CloneMap& map) {
  WindowCreatePage::OnCloned(map);
  m_profileMain = map(m_profileMain);
  m_standingPicture = map(m_standingPicture);
  m_FastToast = map(m_FastToast);
  m_canvasOrderController = map(m_canvasOrderController);
}

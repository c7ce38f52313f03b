/*
 * Runs the sub-menu page: its buttons open further screens and its badges show what is unread or
 * waiting. Most screens go through one helper that creates a page, sets it up and then opens it;
 * the item and battle-log pages are reached through openers that other code binds. Setup loads the
 * gallery and movie view logs, which are shared with the screens those buttons open, so a badge
 * can be recounted when such a screen reports back. Callbacks hold a reference to the page and
 * test it, as they may run after the page is gone.
 */
#include "home/submenu/OtherSubMenuPage.h"

#include <string>

#include "boot/faq/WindowFAQPage.h"
#include "boot/title/cooperation/DataCooperationPasswordRegistrationPopup.h"
#include "boot/title/pages/OtherOptionPage.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IMissionPages.h"
#include "home/options/BomCutinOptionPage.h"
#include "home/stone/RightNotation.h"
#include "masterdata/tables/GalleryDataBase.h"
#include "masterdata/tables/MovieLinkDataBase.h"
#include "ui/dialogs/OtherGalleryPage.h"
#include "ui/dialogs/UseTerms.h"
#include "ui/dialogs/WindowMovieLinkPopup.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Every screen of this page opens as a popup over a dark panel whose back closes it.
template <class T>
std::shared_ptr<CoroutineRunner> OpenFromSubMenu(const char* path, std::function<void(T&)> setup,
                                                 CanvasCoverManager::Type cover = CanvasCoverManager::Type::None,
                                                 bool ignoreIfExists = false) {
  // The runner is returned so that a caller can follow the loading; most button handlers drop it,
  // the FAQ one keeps it.
  return WindowPageManager::CreateWindowAsync<T>(
      path,
      [setup](engine::Ref<T> page) {
        if (page == nullptr) return;
        // Set-up runs before OpenPage, so functions it registers for the start of opening are in
        // place in time.
        if (setup) setup(*page);
        if (auto manager = WindowPageManager::Instance())
          manager->OpenPage(page, WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::Main, false);
      },
      cover, true, ignoreIfExists);
}

// The shared pointer is a by-value parameter and so lives in the coroutine frame, which keeps the
// terms object alive while the yielded popup routine runs.
engine::Routine ShowSubMenuTerms(std::shared_ptr<UseTerms> terms, bool privacy) {
  if (privacy) {
    co_yield terms->ShowPrivacyPolicyPopup();
  } else {
    co_yield terms->ShowUseTeamsPopup();
  }
}

// Wraps the call for the same reason: the notation object must outlive the routine it started.
engine::Routine ShowSubMenuRightNotation(std::shared_ptr<RightNotation> notation) {
  co_yield notation->ShowRightNotationPopup();
}

// A template may leave a badge out; the update is then skipped.
void SetBadge(const engine::Ref<engine::GameObject>& badge, bool shown) {
  if (badge != nullptr) badge->SetActive(shown);
}

}  // namespace

// ResettableStatic is chosen by type alone, so each opener needs a struct of its own. Two bare
// std::function<void()> would name the same slot, and binding one would replace the other.
struct SubMenuItemOpenerSlot {
  std::function<void()> opener;
};
struct SubMenuBattleLogOpenerSlot {
  std::function<void()> opener;
};

// Returns a reference so that the code owning the item page can assign the opener here. Until then
// it is empty, which the button handler checks.
std::function<void()>& OtherSubMenuPage::ItemPageOpener() {
  return engine::ResettableStatic<SubMenuItemOpenerSlot>().opener;
}

std::function<void()>& OtherSubMenuPage::BattleLogOpener() {
  return engine::ResettableStatic<SubMenuBattleLogOpenerSlot>().opener;
}

std::shared_ptr<CoroutineRunner> OtherSubMenuPage::Open() {
  return OpenFromSubMenu<OtherSubMenuPage>(PrefabPath, [](OtherSubMenuPage& page) { page.DoSetup(); });
}

void OtherSubMenuPage::DoSetup() {
  engine::Ref<OtherSubMenuPage> self(this);
  // The opening function and the wallet subscription are added only the first time; repeating them
  // would create the character twice and update the badge twice per change. The logs and badges
  // below are refreshed on each call.
  if (!m_isSetup) {
    AddStartOpenFunction([self] {
      // Runs when the page starts to open, which may be later than set-up, so both the page and
      // its picture are tested here.
      if (self == nullptr || self->standingPicture == nullptr) return;
      self->standingPicture->Setup(StandingResourceId, CharacterType::DrawIllust::Normal, -50);
      self->standingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
    });
    if (auto wallets = cWalletManager::Instance()) {
      wallets->SubScribe(
          [self](const cWalletManager::Batch& changed) {
            if (self != nullptr) self->UpdateItemListBadge(changed);
          },
          this);
    }
  }
  m_isSetup = true;
  // Both logs must be loaded before the badges are updated, since the unread counts come from
  // them.
  m_galleryViewLog = GalleryImageViewLog::Load();
  m_movieViewLog = MovieLinkViewLog::Load();
  UpdateUnreadBadge();
}

void OtherSubMenuPage::UpdateUnreadBadge() {
  UpdateGalleryUnreadBadge();
  UpdateMovieUnreadBadge();
  UpdateItemListBadge();
}

void OtherSubMenuPage::UpdateGalleryUnreadBadge() {
  // With no log the count is 0 and the badge stays hidden, rather than marking the whole gallery
  // as new.
  const int unseen =
      m_galleryViewLog != nullptr ? m_galleryViewLog->GetNewCount(GalleryDataBase::Instance()->GetIdList()) : 0;
  SetBadge(galleryUnreadBadge, unseen > 0);
}

void OtherSubMenuPage::UpdateMovieUnreadBadge() {
  const int unseen = m_movieViewLog != nullptr ? m_movieViewLog->GetNewCount(MovieLinkDataBase::Instance()->GetIdList()) : 0;
  SetBadge(movieUnreadBadge, unseen > 0);
}

void OtherSubMenuPage::UpdateItemListBadge(const std::optional<cWalletManager::Batch>&) {
  // The notice says only which wallets changed; the wallets it leaves out may still hold boxes.
  auto wallets = cWalletManager::Instance();
  // The whole category is asked for afresh on every call, so a change to one wallet can't hide the
  // badge while another still holds a box. Without a wallet manager the badge is hidden.
  SetBadge(m_itemListBadge, wallets != nullptr && wallets->HaveWalletCategory(LootBoxCategory, 1));
}

void OtherSubMenuPage::OnItemButton() {
  if (!ItemPageOpener()) {
    engine::Debug::LogError("sub-menu: no item page is bound");
    return;
  }
  // The first pair of parentheses fetches the bound opener, the second calls it.
  ItemPageOpener()();
}

// The flag picks the popup: false shows the terms of use, true the privacy policy. Each press
// makes its own UseTerms object, owned by the routine.
void OtherSubMenuPage::OnUseTermsButton() { StartRoutine(ShowSubMenuTerms(std::make_shared<UseTerms>(), false)); }

void OtherSubMenuPage::OnPrivacyPolicyButton() { StartRoutine(ShowSubMenuTerms(std::make_shared<UseTerms>(), true)); }

void OtherSubMenuPage::OnRightNotationButton() { StartRoutine(ShowSubMenuRightNotation(std::make_shared<RightNotation>())); }

void OtherSubMenuPage::OnDataCooperationButton() {
  OpenFromSubMenu<DataCooperationPasswordRegistrationPopup>(
      "UI/CooperationData/DataCooperationPasswordRegistrationPopup.prefab",
      [](DataCooperationPasswordRegistrationPopup& popup) { popup.Setup(); });
}

void OtherSubMenuPage::OnVolumeButton() {
  OpenFromSubMenu<OtherOptionPage>(OtherOptionPage::PrefabPath, [](OtherOptionPage& page) { page.Setup(false); });
}

void OtherSubMenuPage::OnGalleryButton() {
  engine::Ref<OtherSubMenuPage> self(this);
  // The gallery page gets the same log object that the badge counts from, so both work on one
  // record and nothing is reloaded on return.
  std::shared_ptr<GalleryImageViewLog> log = m_galleryViewLog;
  OpenFromSubMenu<OtherGalleryPage>(OtherGalleryPage::PrefabPath, [self, log](OtherGalleryPage& page) {
    // The badge is recounted as the gallery starts to close, so it is up to date when this page
    // comes back into view.
    page.AddStartCloseFunction([self] {
      if (self != nullptr) self->UpdateGalleryUnreadBadge();
    });
    page.Setup(log);
  });
}

void OtherSubMenuPage::OnBomCutinButton() {
  // The only screen opened through the helper here that asks for the loading-text cover; the
  // others use none.
  OpenFromSubMenu<BomCutinOptionPage>(
      BomCutinOptionPage::PrefabPath, [](BomCutinOptionPage& page) { page.Setup(); }, CanvasCoverManager::Type::LoadingText);
}

void OtherSubMenuPage::OnLoginBonusButton() {
  engine::Ref<OtherSubMenuPage> self(this);
  auto missions = ServiceLocator::Find<IMissionPages>();
  // With no mission service bound the press does nothing.
  if (missions == nullptr) return;
  // The order is worked out when the preview asks for it, not at the press. A page at 1150 gives
  // 1200, which puts the preview above it; a page that is gone or has no order gives no value.
  missions->ShowLoginBonusPreview([self]() -> std::optional<int> {
    if (self == nullptr) return std::nullopt;
    if (std::optional<int> own = self->GetSortingOrderOpt()) return *own + 50;
    return std::nullopt;
  });
}

void OtherSubMenuPage::OnBattleLogButton() {
  if (!BattleLogOpener()) {
    engine::Debug::LogError("sub-menu: no battle-log page is bound");
    return;
  }
  BattleLogOpener()();
}

void OtherSubMenuPage::OnMovieButton() {
  engine::Ref<OtherSubMenuPage> self(this);
  // This popup has its own Open, so the helper is not used. It gets the log the movie badge counts
  // from and a callback that recounts it.
  WindowMovieLinkPopup::Open(m_movieViewLog, [self] {
    if (self != nullptr) self->UpdateMovieUnreadBadge();
  });
}

void OtherSubMenuPage::OnFAQButton() {
  // The page counts as existing only once it is made; a press while its template loads would
  // otherwise make a second one.
  if (m_faqLoad != nullptr && m_faqLoad->IsRunning()) return;
  // The kept runner blocks a second press while the page loads, and the last argument,
  // ignoreIfExists, covers the time after it is made. Both are needed, as neither spans the whole
  // life of the page.
  m_faqLoad = OpenFromSubMenu<WindowFAQPage>(
      "UI/Menu/Menu_FAQ.prefab", [](WindowFAQPage& page) { page.Setup(); }, CanvasCoverManager::Type::None, true);
}

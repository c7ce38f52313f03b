#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "account/possessions/cWalletManager.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "home/other/cOtherStatePageBase.h"
#include "ui/dialogs/ViewIdLog.h"
#include "ui/widgets/standing/StandingPicture.h"

// The Other menu's hub: a standing picture, the buttons of the menu's screens and three badges
// (new gallery images, new movies, loot boxes held).
class OtherSubMenuPage : public engine::Cloneable<OtherSubMenuPage, cOtherStatePageBase> {
 public:
  static constexpr const char* PrefabPath = "UI/Menu/Menu_Sub_Menu.prefab";
  static constexpr int StandingResourceId = 30005;
  static constexpr const char* LootBoxCategory = "lootbox";

  // Screens this page opens that live in other parts of the client; the composition root binds
  // them. Unbound, a press logs that the screen is missing and opens nothing.
  static std::function<void()>& ItemPageOpener();
  static std::function<void()>& BattleLogOpener();

  // Loads, sets up and opens the page (for a caller without the Menu state's page framework).
  static std::shared_ptr<CoroutineRunner> Open();
  void DoSetup();
  // As a page of the Menu state.
  void DoSetup(const cOtherStateDataPtr&, const std::shared_ptr<cOtherStatePageCmd>&) override { DoSetup(); }

  void OnItemButton();
  void OnUseTermsButton();
  void OnPrivacyPolicyButton();
  void OnRightNotationButton();
  void OnDataCooperationButton();
  void OnVolumeButton();
  void OnGalleryButton();
  void OnBomCutinButton();
  void OnLoginBonusButton();
  void OnBattleLogButton();
  void OnMovieButton();
  void OnFAQButton();

  void UpdateUnreadBadge();
  void UpdateGalleryUnreadBadge();
  void UpdateMovieUnreadBadge();
  // Shown while any of the player's wallets is a loot box with a value of 1 or more. A notice
  // naming only some wallets is answered from all of them, so boxes held elsewhere keep it on.
  void UpdateItemListBadge(const std::optional<cWalletManager::Batch>& walletData = std::nullopt);

  const std::shared_ptr<GalleryImageViewLog>& GalleryViewLog() const { return m_galleryViewLog; }
  const std::shared_ptr<MovieLinkViewLog>& MovieViewLog() const { return m_movieViewLog; }

  // Set on the screen template.
  engine::Ref<StandingPicture> standingPicture;
  engine::Ref<engine::GameObject> m_itemListBadge;
  engine::Ref<engine::GameObject> galleryUnreadBadge;
  engine::Ref<engine::GameObject> movieUnreadBadge;

 private:
  std::shared_ptr<GalleryImageViewLog> m_galleryViewLog;
  std::shared_ptr<MovieLinkViewLog> m_movieViewLog;
  bool m_isSetup = false;
  std::shared_ptr<CoroutineRunner> m_faqLoad;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformSettings.h"
#include "home/HomeEntryNeighbours.h"
#include "home/banners/NewsDataBase.h"
#include "masterdata/tables/cTextTables.h"

class Carousel;
class HomeHubScreen;

// The Home screen's buttons, badges and banner carousel, as the loading pipeline and the
// controller's hooks set them up and refresh them.
class HomeHubNeighbours : public IHomeEntryNeighbours {
 public:
  using PictureDone = std::function<void(std::optional<engine::TextureMetadata>, const std::string& error)>;
  using PictureFetcher = std::function<void(const std::string& url, PictureDone done)>;

  // The hosts banner pictures may come from: the address opener's allow-list.
  static constexpr const char* AllowedHostsSetting = engine::platform::PlatformSettings::OpenUrlAllowedHosts;

  // The banner repository a carousel build asks: the composition root binds the asset banners.
  static std::function<std::shared_ptr<IBannerDataRepository>()>& BannerRepositoryFactory();
  // How an accepted banner picture address is fetched; the checked web picture fetch unless a
  // test sets another.
  static PictureFetcher& BannerPictureFetcher();
  // Why a banner picture address is not fetched (not https, not on the allowed hosts, user part);
  // empty when it may be.
  static std::string BannerPictureRefusal(const std::string& url);

  void ShowBanners(HomeStateController& home) override;
  void SetupEventBannerAreas(HomeStateController& home) override;
  void ShowSpecialFavorButton(HomeStateController& home) override;
  void SetupBingoButton(HomeStateController& home) override;
  void SetupUnitShiftButton(HomeStateController& home) override;
  void SetupSugorokuButton(HomeStateController& home) override { SetupSugorokuButton(home, false); }
  void SetupPopularVoteButton(HomeStateController& home) override;
  void StartRanchBadgeTimer(HomeStateController& home) override { StartUpdateRanchBadgeTimer(home); }
  void OnNewsLoadEnd(HomeStateController& home, bool loaded) override;
  void ShowNoticeNum(HomeStateController& home, const std::vector<MenuNewsEntry>& news) override;
  void ShowPresentBox(HomeStateController& home, int presentCount) override;
  void ShowStoryNum(HomeStateController& home) override;
  void ShowSubMenuNum(HomeStateController& home) override { ShowSubMenuNumOf(home); }
  void UpdateBattleLogUnreadBadge(HomeStateController& home) override;
  void UpdateSugorokuAppearance(HomeStateController& home) override { SetupSugorokuButton(home, true); }
  void CloseOverlayPageForHome() override;
  bool IsUnitDetailPageOpen() const override;
  void OnProfileButton(HomeStateController& home) override;
  void OpenSugorokuStageSelect(HomeStateController& home) override;

  // The carousel of one banner location.
  static void ShowBanners(HomeStateController& home, engine::Ref<Carousel> carousel,
                          engine::Ref<engine::GameObject> sourceObject, BannerLocation location);
  // The sub-menu badge; true when unviewed gallery images or movie links were found.
  static bool ShowSubMenuNumOf(HomeStateController& home);
  static void NotificateWallet(HomeStateController& home) { ShowSubMenuNumOf(home); }
  static void ShowBeginnerNotice(HomeStateController& home);
  static void SetupShopSpecialFavor(HomeStateController& home);
  static void SetupSugorokuButton(HomeStateController& home, bool fromTimer);
  static void StartBingoPeriodTimer(HomeStateController& home);
  static void StopBingoPeriodTimer(HomeStateController& home);
  static void StartUpdateRanchBadgeTimer(HomeStateController& home);
  // One tick of the ranch badge timer.
  static void UpdateRanchBadge(HomeStateController& home);
  // The open page's callback: the home character falls silent.
  static void OnHideByPage(engine::Ref<HomeStateController> home);

 private:
  static void SetupBingo(HomeStateController& home);
  static engine::Ref<engine::GameObject> MakeBannerSlide(HomeStateController& home,
                                                         const engine::Ref<engine::GameObject>& sourceObject,
                                                         const BannerData& banner);
};

// One line naming the Home screen's buttons and badges that are showing ("-" for hidden ones).
std::string DescribeHomeButtons(HomeStateController& home);

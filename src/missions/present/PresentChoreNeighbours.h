#pragma once

#include <memory>

#include "home/banners/NewsDataBase.h"
#include "missions/loginbonus/LoginBonusChoreNeighbours.h"

// The menu chores' present box and banners on top of the login-bonus calls; the rest goes to the
// neighbours given.
class PresentChoreNeighbours : public LoginBonusChoreNeighbours {
 public:
  explicit PresentChoreNeighbours(
      std::shared_ptr<IMenuChoreNeighbours> others,
      std::shared_ptr<IBannerDataRepository> banners = std::make_shared<AssetBannerDataRepository>())
      : LoginBonusChoreNeighbours(std::move(others)), m_banners(std::move(banners)) {}

  void UpdateBanners(std::function<void()> onComplete, std::function<void()> onError) override;
  std::vector<MenuBanner> GetTermBannerDataList() override;
  void OpenPresentPage(std::function<void(int)> onOpenEnd) override;

 private:
  std::shared_ptr<IBannerDataRepository> m_banners;
};

#pragma once

#include "account/mirror/UserDataServerRequests.h"

// The account mirror's own server requests sent through the access manager's typed methods. A
// request that cannot be queued (no access manager) or that fails calls back with its failure.
class AccessUserDataServerRequests : public UserDataServerRequests {
 public:
  void FollowFriend(const std::string& playerCode, Done done) override;
  void UnfollowFriend(const std::string& playerCode, Done done) override;
  void SearchFriend(const std::string& playerCode, std::function<void(std::shared_ptr<Friend>)> done) override;
  void GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) override;
  void EqipSkin(int cardId, int skinId, Done done) override;
  void GetShopSpecialFavors(
      std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) override;
  void GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) override;
};

#pragma once

#include <memory>

#include "account/mirror/UserDataServerRequests.h"

// The mirror's server calls over the access manager's queue; without an access manager in the
// scene every request fails, logged.
class UserDataAccessRequests : public UserDataServerRequests {
 public:
  void FollowFriend(const std::string& playerCode, Done done) override;
  void UnfollowFriend(const std::string& playerCode, Done done) override;
  void SearchFriend(const std::string& playerCode, std::function<void(std::shared_ptr<Friend>)> done) override;
  void GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) override;
  void EqipSkin(int cardId, int skinId, Done done) override;
  void GetShopSpecialFavors(std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) override;
  void GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) override;
};

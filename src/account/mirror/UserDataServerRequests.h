#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/states/social/Friend.h"
#include "server/records/client/ZuvPremiumState.h"
#include "server/records/player/ShopRows.h"

// The server requests the account mirror makes itself (follow, unfollow, player search, skins,
// shop special favours, premium benefits). Each callback runs once, after the answer was applied
// by the sync; a failed request calls back with false or none. The client's go through the
// access manager (UserDataAccessRequests).
class UserDataServerRequests {
 public:
  struct SkinItem {
    int cid = 0;
    std::vector<int> skins;
  };
  using Done = std::function<void(bool success)>;

  virtual ~UserDataServerRequests() = default;

  virtual void FollowFriend(const std::string& playerCode, Done done) = 0;
  virtual void UnfollowFriend(const std::string& playerCode, Done done) = 0;
  // The answer's friend record; none on failure.
  virtual void SearchFriend(const std::string& playerCode, std::function<void(std::shared_ptr<Friend>)> done) = 0;
  virtual void GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) = 0;
  virtual void EqipSkin(int cardId, int skinId, Done done) = 0;
  virtual void GetShopSpecialFavors(std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) = 0;
  virtual void GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) = 0;

  static constexpr const char* kServiceName = "account mirror's server requests";
};

#include "account/mirror/UserDataServerRequests.h"

#include "account/mirror/UserDataAccessRequests.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {

void Unwired(const char* request) {
  engine::Debug::LogError(std::string("account: the ") + request + " request is not wired to the server yet");
}

class UnwiredRequests : public UserDataServerRequests {
 public:
  void FollowFriend(const std::string&, Done done) override { Fail("follow", done, false); }
  void UnfollowFriend(const std::string&, Done done) override { Fail("unfollow", done, false); }
  void SearchFriend(const std::string&, std::function<void(std::shared_ptr<Friend>)> done) override {
    Fail("player search", done, std::shared_ptr<Friend>());
  }
  void GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) override {
    Fail("all-skins", done, std::optional<std::vector<SkinItem>>());
  }
  void EqipSkin(int, int, Done done) override { Fail("skin-equip", done, false); }
  void GetShopSpecialFavors(std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) override {
    Fail("special-favour list", done, std::optional<std::vector<pav::api::SpecialFavorData>>());
  }
  void GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) override {
    Fail("premium-benefit", done, std::optional<ZuvPremiumState>());
  }

 private:
  template <class F, class V>
  static void Fail(const char* request, const F& done, V failed) {
    Unwired(request);
    if (done) done(std::move(failed));
  }
};

std::shared_ptr<UserDataServerRequests>& Slot() {
  static auto* slot = [] {
    auto* s = new std::shared_ptr<UserDataServerRequests>();
    engine::RegisterStaticReset([s] { s->reset(); });
    return s;
  }();
  return *slot;
}

}  // namespace

std::shared_ptr<UserDataServerRequests> UserDataServerRequests::Current() {
  auto& slot = Slot();
  if (slot == nullptr) slot = std::make_shared<UserDataAccessRequests>(std::make_shared<UnwiredRequests>());
  return slot;
}

void UserDataServerRequests::Bind(std::shared_ptr<UserDataServerRequests> requests) { Slot() = std::move(requests); }

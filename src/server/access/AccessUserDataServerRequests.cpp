/*
 * Adapts the access manager's typed requests to plain done callbacks. Each method gets the manager
 * through ManagerOr, queues one request, turns a success into the value the caller wants and lets
 * FailWith turn an error into a fixed failure value: false, null or none. The manager's handle is
 * dropped, so the outcome reaches the caller only through done, which may be empty and is
 * therefore tested before it is called.
 */
#include "server/access/AccessUserDataServerRequests.h"

#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"

namespace {

// The manager to send through; none (logged, failure handed to done) when there is no manager.
template <class F, class V>
engine::Ref<ServerAccessManager> ManagerOr(const char* request, const F& done, V failed) {
  auto manager = ServerAccessManager::Instance();
  // The caller gets its failure here, before the requesting method returns, so done must be ready
  // to run inside the call. The null manager returned afterwards makes the caller's if skip the
  // request, which keeps done from being called a second time.
  if (manager == nullptr) {
    engine::Debug::LogError(std::string("account: no server access manager for the ") + request + " request");
    if (done) done(std::move(failed));
  }
  return manager;
}

// An error action that hands the failure value to done.
template <class F, class V>
ServerAccessManager::ErrorCallback FailWith(F done, V failed) {
  // The closure owns both values, because the error can arrive after the requesting method has
  // returned. The exception itself is dropped; callers learn that the request failed, not why.
  return [done = std::move(done), failed = std::move(failed)](std::exception_ptr) {
    if (done) done(failed);
  };
}

}  // namespace

void AccessUserDataServerRequests::FollowFriend(const std::string& playerCode, Done done) {
  if (auto manager = ManagerOr("follow", done, false)) {
    // The content of the answer is ignored: reaching the success action is what counts as true.
    manager->FollowFriend(playerCode, [done](auto) { if (done) done(true); }, FailWith(done, false));
  }
}

void AccessUserDataServerRequests::UnfollowFriend(const std::string& playerCode, Done done) {
  if (auto manager = ManagerOr("unfollow", done, false)) {
    manager->UnfollowFriend(playerCode, [done](auto) { if (done) done(true); }, FailWith(done, false));
  }
}

void AccessUserDataServerRequests::SearchFriend(const std::string& playerCode,
                                                std::function<void(std::shared_ptr<Friend>)> done) {
  if (auto manager = ManagerOr("player search", done, std::shared_ptr<Friend>())) {
    manager->SearchFriend(
        playerCode,
        [done](std::shared_ptr<ServerData::FriendSearchResponseData> response) {
          // A missing response reports null, the same value a failed request gives, so a null
          // result does not tell the caller which of the two happened.
          if (done) done(response ? response->friend_ : nullptr);
        },
        FailWith(done, std::shared_ptr<Friend>()));
  }
}

void AccessUserDataServerRequests::GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) {
  using Result = std::optional<std::vector<SkinItem>>;
  if (auto manager = ManagerOr("all-skins", done, Result())) {
    manager->GetSkinAll(
        [done](std::shared_ptr<ServerData::GetSkinAllResponseData> response) {
          if (!done) return;
          // An answer without a skin list counts as a failure and gives none, whereas a list that
          // is present but empty gives an empty vector.
          if (!response || !response->skins) return done(Result());
          std::vector<SkinItem> items;
          items.reserve(response->skins->size());
          // A card entry without skins is kept with an empty list, so the result has one item per
          // entry, in the order of the answer.
          for (const auto& skin : *response->skins) items.push_back(SkinItem{skin.cid, skin.skins.value_or(std::vector<int>{})});
          done(std::move(items));
        },
        FailWith(done, Result()));
  }
}

void AccessUserDataServerRequests::EqipSkin(int cardId, int skinId, Done done) {
  if (auto manager = ManagerOr("skin-equip", done, false)) {
    manager->EqipSkin(cardId, skinId, [done](auto) { if (done) done(true); }, FailWith(done, false));
  }
}

void AccessUserDataServerRequests::GetShopSpecialFavors(
    std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) {
  using Result = std::optional<std::vector<pav::api::SpecialFavorData>>;
  if (auto manager = ManagerOr("special-favour list", done, Result())) {
    manager->GetShopSpecialFavors(
        [done](std::shared_ptr<ServerData::GetSpecialFavorListResponseData> response) {
          // The list goes on as the answer holds it; none stands in when there is no response at
          // all.
          if (done) done(response ? response->specialFavors : Result());
        },
        FailWith(done, Result()));
  }
}

void AccessUserDataServerRequests::GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) {
  using Result = std::optional<ZuvPremiumState>;
  if (auto manager = ManagerOr("premium-benefit", done, Result())) {
    manager->GetZuvPremiumBenefits(
        [done](std::shared_ptr<ServerData::GetZuvPremiumBenefitsResponseResponseData> response) {
          if (done) done(response ? Result(response->GetZuvPremiumState()) : Result());
        },
        FailWith(done, Result()));
  }
}

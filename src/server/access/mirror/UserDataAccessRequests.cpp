/*
 * Sends the account's requests through the access manager and reports each outcome through a
 * callback instead of an exception or a return value. A method wraps the callback in Once, fetches
 * the manager and queues the request; without a manager, or when the queue refuses, it replies at
 * once with its failure value. Otherwise the success or the error handler replies. For the list
 * requests an empty optional means failure and an empty list a valid answer.
 */
#include "server/access/mirror/UserDataAccessRequests.h"

#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"
#include "server/records/client/OtherResponseData.h"
#include "server/records/client/PresentResponseData.h"

namespace {

// The caller hears once: from the answer, from the error, or at once when the queue refused it.
template <class V>
class Once {
 public:
  // The shared slot makes copies count as one: each handler holds its own copy of Once, yet they
  // all empty the same function.
  explicit Once(std::function<void(V)> done) : m_done(std::make_shared<std::function<void(V)>>(std::move(done))) {}
  void operator()(V value) const {
    // Also covers a caller that passed no callback.
    if (!*m_done) return;
    // Taken out and cleared before the call, so a callback that leads back here finds the slot
    // empty, and what it captured is released after the call.
    auto done = std::move(*m_done);
    *m_done = nullptr;
    done(std::move(value));
  }

 private:
  std::shared_ptr<std::function<void(V)>> m_done;
};

// Logs the missing manager; the caller still has to test for null and send its own failure value.
engine::Ref<ServerAccessManager> Manager(const char* request) {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr) engine::Debug::LogError(std::string("account: no server access for the ") + request + " request");
  return manager;
}

}  // namespace

void UserDataAccessRequests::FollowFriend(const std::string& playerCode, Done done) {
  const Once<bool> reply(std::move(done));
  auto manager = Manager("follow");
  if (manager == nullptr) return reply(false);
  const auto queued = manager->FollowFriend(
      playerCode, [reply](std::shared_ptr<ServerData::ResponseDataBase>) { reply(true); },
      [reply](std::exception_ptr) { reply(false); });
  // An empty handle means the request was refused. Should the error handler have run as well, Once
  // drops this second reply.
  if (!queued) reply(false);
}

void UserDataAccessRequests::UnfollowFriend(const std::string& playerCode, Done done) {
  const Once<bool> reply(std::move(done));
  auto manager = Manager("unfollow");
  if (manager == nullptr) return reply(false);
  const auto queued = manager->UnfollowFriend(
      playerCode, [reply](std::shared_ptr<ServerData::ResponseDataBase>) { reply(true); },
      [reply](std::exception_ptr) { reply(false); });
  if (!queued) reply(false);
}

void UserDataAccessRequests::SearchFriend(const std::string& playerCode, std::function<void(std::shared_ptr<Friend>)> done) {
  const Once<std::shared_ptr<Friend>> reply(std::move(done));
  auto manager = Manager("player search");
  if (manager == nullptr) return reply(nullptr);
  const auto queued = manager->SearchFriend(
      playerCode,
      [reply](std::shared_ptr<ServerData::FriendSearchResponseData> answer) {
        // A null friend stands for a failed search as well as for an answer without a friend, so
        // the caller cannot tell them apart.
        reply(answer != nullptr ? answer->friend_ : nullptr);
      },
      [reply](std::exception_ptr) { reply(nullptr); });
  if (!queued) reply(nullptr);
}

void UserDataAccessRequests::GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) {
  using Items = std::optional<std::vector<SkinItem>>;
  const Once<Items> reply(std::move(done));
  auto manager = Manager("all-skins");
  if (manager == nullptr) return reply(Items());
  const auto queued = manager->GetSkinAll(
      [reply](std::shared_ptr<ServerData::GetSkinAllResponseData> answer) {
        // Stays empty when the answer has no skins, which still counts as a success.
        std::vector<SkinItem> items;
        if (answer != nullptr && answer->skins) {
          // An entry without a skin list is kept, with an empty one.
          for (const auto& skin : *answer->skins) items.push_back({skin.cid, skin.skins.value_or(std::vector<int>{})});
        }
        reply(std::move(items));
      },
      [reply](std::exception_ptr) { reply(Items()); });
  if (!queued) reply(Items());
}

void UserDataAccessRequests::EqipSkin(int cardId, int skinId, Done done) {
  const Once<bool> reply(std::move(done));
  auto manager = Manager("skin-equip");
  if (manager == nullptr) return reply(false);
  const auto queued = manager->EqipSkin(
      cardId, skinId, [reply](std::shared_ptr<ServerData::ResponseDataBase>) { reply(true); },
      [reply](std::exception_ptr) { reply(false); });
  if (!queued) reply(false);
}

void UserDataAccessRequests::GetShopSpecialFavors(
    std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) {
  using Favors = std::optional<std::vector<pav::api::SpecialFavorData>>;
  const Once<Favors> reply(std::move(done));
  auto manager = Manager("special-favour list");
  if (manager == nullptr) return reply(Favors());
  const auto queued = manager->GetShopSpecialFavors(
      [reply](std::shared_ptr<ServerData::GetSpecialFavorListResponseData> answer) {
        // An answer without a list is an empty list, not a failure.
        std::vector<pav::api::SpecialFavorData> favors;
        if (answer != nullptr && answer->specialFavors) favors = *answer->specialFavors;
        reply(std::move(favors));
      },
      [reply](std::exception_ptr) { reply(Favors()); });
  if (!queued) reply(Favors());
}

void UserDataAccessRequests::GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) {
  using State = std::optional<ZuvPremiumState>;
  const Once<State> reply(std::move(done));
  auto manager = Manager("premium-benefit");
  if (manager == nullptr) return reply(State());
  const auto queued = manager->GetZuvPremiumBenefits(
      [reply](std::shared_ptr<ServerData::GetZuvPremiumBenefitsResponseResponseData> answer) {
        // Unlike in the list requests, a null answer gives the failure value here.
        reply(answer != nullptr ? State(answer->GetZuvPremiumState()) : State());
      },
      [reply](std::exception_ptr) { reply(State()); });
  if (!queued) reply(State());
}

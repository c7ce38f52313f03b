/*
 * Sends the skin list and skin equip requests through the access manager, and passes the remaining
 * requests on to the object held in m_unbound. For the two skin requests the callback is wrapped
 * in Once, and copies of it go to the answer handler, the error handler and the path for a refused
 * queue entry. Whichever of them fires first delivers the result and the others then do nothing.
 * m_unbound is dereferenced without a check, so the constructor needs a non-null object.
 */
#include "account/mirror/UserDataAccessRequests.h"

#include "engine/core/Debug.h"
#include "server/access/ServerAccessManager.h"

namespace {

// The caller hears once: from the answer, from the error, or at once when the queue refused it.
template <class V>
class Once {
 public:
  // Copies of a Once share this one heap slot, which is how a call through one copy silences the
  // others.
  explicit Once(std::function<void(V)> done) : m_done(std::make_shared<std::function<void(V)>>(std::move(done))) {}
  void operator()(V value) const {
    // Empty means either that the caller passed no callback or that it has already been used.
    if (!*m_done) return;
    // The slot is emptied before the call, so a callback that leads back here finds nothing to
    // run. The explicit null matters because a moved-from std::function has no guaranteed state.
    auto done = std::move(*m_done);
    *m_done = nullptr;
    done(std::move(value));
  }

 private:
  std::shared_ptr<std::function<void(V)>> m_done;
};

engine::Ref<ServerAccessManager> Manager(const char* request) {
  auto manager = ServerAccessManager::Instance();
  if (manager == nullptr)
    engine::Debug::LogError(std::string("account: no server access for the ") + request + " request");
  return manager;
}

}  // namespace

UserDataAccessRequests::UserDataAccessRequests(std::shared_ptr<UserDataServerRequests> unbound)
    : m_unbound(std::move(unbound)) {}

void UserDataAccessRequests::FollowFriend(const std::string& playerCode, Done done) {
  m_unbound->FollowFriend(playerCode, std::move(done));
}

void UserDataAccessRequests::UnfollowFriend(const std::string& playerCode, Done done) {
  m_unbound->UnfollowFriend(playerCode, std::move(done));
}

void UserDataAccessRequests::SearchFriend(const std::string& playerCode,
                                          std::function<void(std::shared_ptr<Friend>)> done) {
  m_unbound->SearchFriend(playerCode, std::move(done));
}

void UserDataAccessRequests::GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) {
  using Items = std::optional<std::vector<SkinItem>>;
  const Once<Items> reply(std::move(done));
  auto manager = Manager("all-skins");
  if (manager == nullptr) return reply(Items());
  const auto queued = manager->GetSkinAll(
      [reply](std::shared_ptr<ServerData::GetSkinAllResponseData> answer) {
        std::vector<SkinItem> items;
        // An answer without skins becomes an empty list, which is distinct from the none sent on
        // an error.
        if (answer != nullptr && answer->skins) {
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
  // The content of the answer is not looked at: its arrival counts as success.
  const auto queued = manager->EqipSkin(
      cardId, skinId, [reply](std::shared_ptr<ServerData::ResponseDataBase>) { reply(true); },
      [reply](std::exception_ptr) { reply(false); });
  if (!queued) reply(false);
}

void UserDataAccessRequests::GetShopSpecialFavors(
    std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) {
  m_unbound->GetShopSpecialFavors(std::move(done));
}

void UserDataAccessRequests::GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) {
  m_unbound->GetZuvPremiumBenefits(std::move(done));
}

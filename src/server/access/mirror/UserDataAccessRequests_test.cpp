/*
 * Drives the mirror's server calls through a real request queue with a fake HTTP sender, so each
 * test plays the server itself. The usual order is: make the call, step the world so that the
 * queued request reaches the sender, check the URL, hand over a reply, then step again until the
 * callback or the mirror shows it. Some tests go through the mirror and others call the requests
 * object directly. The last one runs in a bare world and expects every call to fail at once.
 */
#include "server/access/mirror/UserDataAccessRequests.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "server/access/AccessTestSupport.h"
#include "server/api/crypto/SecretString.h"
#include "server/api/transport/Configuration.h"

namespace {

using access_test::AccessWorld;
using pav::api::testing::FakeHttpSender;

// Finds a substring in the captured entries, so it sees only what was logged while capture was on
// and since the last clear.
bool Logged(const std::string& part) {
  for (const auto& entry : engine::Debug::Captured()) {
    if (entry.message.find(part) != std::string::npos) return true;
  }
  return false;
}

class AccessRequestsTest : public ::testing::Test {
 protected:
  // The member w is built before this body runs, so the access-backed requests are bound after the
  // world exists. Clearing the capture keeps entries of an earlier test from satisfying a log
  // check.
  AccessRequestsTest() {
    pav::api::Configuration::SetPassword(std::make_shared<pav::api::SecretString>("mirror-test-password"));
    engine::Debug::SetCapture(true);
    engine::Debug::ClearCaptured();
    ServiceLocator::Bind<UserDataServerRequests>(std::make_shared<UserDataAccessRequests>());
  }
  ~AccessRequestsTest() override { engine::Debug::SetCapture(false); }
  UserData& User() { return *UserData::Instance(); }
  // Gives up silently after ten steps; the expectations that follow are what catch an answer that
  // never came.
  void StepUntilAnswered(const std::function<bool()>& answered) {
    for (int i = 0; i < 10 && !answered(); ++i) w.pages.world.Step(1);
  }

  AccessWorld w;
};

TEST_F(AccessRequestsTest, TheMirrorsSkinSyncGoesOverTheAccessManager) {
  auto unit = account_test::Unit(1, 101);
  unit.skinId = 7;
  User().SetUnitData({unit});
  User().SyncSkinAll();
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_NE(w.sender->sent[0].url.find("/api/skin/all"), std::string::npos);
  w.sender->Answer(
      FakeHttpSender::Reply(200, R"({"status":{"code":0},"data":{"skins":[{"cid":101,"skins":[7,8]},{"cid":102}]}})"));
  StepUntilAnswered([&] { return !User().CharacterSkins().empty(); });
  // Character 102 came without a skin list but still gets its own entry, hence two and not one.
  ASSERT_EQ(User().CharacterSkins().size(), 2u);
  // The answer lists owned skins only and marks none as worn; the expected 7 agrees with the held
  // unit's skinId.
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 7);
  EXPECT_TRUE(User().HasSkin(101, 8));
  EXPECT_FALSE(User().HasSkin(102));  // an item without a skin list owns none
}

TEST_F(AccessRequestsTest, AFailedSkinSyncCallsBackOnceWithNone) {
  UserDataAccessRequests requests;
  int calls = 0;
  // Starts as a present, empty list, so the final check for no value can pass only if the callback
  // itself delivered none.
  std::optional<std::vector<UserDataServerRequests::SkinItem>> got{std::vector<UserDataServerRequests::SkinItem>{}};
  requests.GetSkinAll([&](auto items) {
    ++calls;
    got = std::move(items);
  });
  w.pages.world.Step(1);
  w.sender->Answer(FakeHttpSender::Reply(400, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})"));
  StepUntilAnswered([&] { return calls > 0; });
  // Extra steps after the first callback give a second one the chance to show up in the count.
  w.pages.world.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got.has_value());
}

// The held unit's instance goes to the server; its answer decides whether the choice stays.
TEST_F(AccessRequestsTest, TheSkinChangeGoesOverTheAccessManagerAndARefusalIsUndone) {
  User().SetUnitData({account_test::Unit(1, 101)});
  User().SetSkin(CharacterSkin(101, 7, std::vector<int>{7, 8, 9}));
  auto host = engine::GameObject::Create("host");
  int changes = 0;
  User().SubScribe([&](UserData&) { ++changes; }, host->transform(), {UserData::Param::SkinChange});

  User().UpdateEquipSkin(101, 8);
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_NE(w.sender->sent[0].url.find("unit/skin/equip"), std::string::npos);
  w.sender->Answer(FakeHttpSender::Reply(200, R"({"status":{"code":0},"data":{}})"));
  // Waits for the notice and not for the skin id, because the mirror shows a new choice before the
  // server has answered, as the second half checks.
  StepUntilAnswered([&] { return changes > 0; });
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 8);

  User().UpdateEquipSkin(101, 9);
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 9);
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 2u);
  w.sender->Answer(FakeHttpSender::Reply(400, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})"));
  // The refusal must bring back 8, the last choice the server accepted, and not the initial 7. The
  // count staying at 1 shows that neither the early switch to 9 nor its undoing raised SkinChange.
  StepUntilAnswered([&] { return User().GetSkin(101)->CurrentSkinId != 9; });
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 8);
  EXPECT_EQ(changes, 1);
}

TEST_F(AccessRequestsTest, PremiumBenefitsAndSpecialFavoursComeBackFromTheAnswer) {
  UserDataAccessRequests requests;
  std::optional<ZuvPremiumState> premium;
  requests.GetZuvPremiumBenefits([&](auto state) { premium = std::move(state); });
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  EXPECT_NE(w.sender->sent[0].url.find("vip/zuv_premium/benefits"), std::string::npos);
  w.sender->Answer(FakeHttpSender::Reply(200,
                                         R"({"status":{"code":0},"data":{"is_obtained":true,)"
                                         R"("benefits":{"year":2026,"month":4,"rewards":[{"rid":"item.a","val":3}]}}})"));
  StepUntilAnswered([&] { return premium.has_value(); });
  ASSERT_TRUE(premium.has_value());
  EXPECT_TRUE(premium->IsObtained);
  EXPECT_EQ(premium->Month, 4);
  ASSERT_EQ(premium->Rewards.size(), 1u);

  // A separate counter ends the wait, so a callback with no list would stop it too and then fail
  // on the missing value.
  int calls = 0;
  std::optional<std::vector<pav::api::SpecialFavorData>> favors;
  requests.GetShopSpecialFavors([&](auto list) {
    ++calls;
    favors = std::move(list);
  });
  w.pages.world.Step(1);
  // The sender keeps its earlier requests, so the second call brings the count to two.
  ASSERT_EQ(w.sender->sent.size(), 2u);
  w.sender->Answer(FakeHttpSender::Reply(
      200,
      R"({"status":{"code":0},"data":{"record_list":[{"no":2,"start_at":10,"end_at":20,"is_acceptable_of_card":true}]}})"));
  StepUntilAnswered([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(favors.has_value());
  EXPECT_EQ(favors->size(), 1u);
}

TEST_F(AccessRequestsTest, ARefusedSearchCallsBackOnceWithNone) {
  UserDataAccessRequests requests;
  int searched = 0;
  // Preset to a real object, since a null start would make the closing null check pass even
  // without a callback.
  std::shared_ptr<Friend> found = std::make_shared<Friend>();
  requests.SearchFriend("P9", [&](std::shared_ptr<Friend> f) {
    ++searched;
    found = std::move(f);
  });
  w.pages.world.Step(1);
  ASSERT_EQ(w.sender->sent.size(), 1u);
  w.sender->Answer(FakeHttpSender::Reply(404, R"({"status":{"code":1,"message":""},"data":{"errors":[]}})"));
  StepUntilAnswered([&] { return searched > 0; });
  w.pages.world.Step(3);
  EXPECT_EQ(searched, 1);
  EXPECT_EQ(found, nullptr);
}

// Uses a plain world in place of the fixture, so no access manager exists. Each callback adds one
// only when it gets a failure: seven calls must give seven. The world is never stepped, so the
// failures have to arrive inside the calls themselves.
TEST(AccessRequestsNoManagerTest, EveryRequestFailsLoggedWithoutServerAccess) {
  engine::testing::World world;
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  std::shared_ptr<UserDataServerRequests> requests = std::make_shared<UserDataAccessRequests>();
  int failed = 0;
  requests->GetSkinAll([&](auto items) { failed += items ? 0 : 1; });
  requests->FollowFriend("p1", [&](bool ok) { failed += ok ? 0 : 1; });
  requests->UnfollowFriend("p1", [&](bool ok) { failed += ok ? 0 : 1; });
  requests->SearchFriend("p1", [&](std::shared_ptr<Friend> f) { failed += f ? 0 : 1; });
  requests->EqipSkin(101, 7, [&](bool ok) { failed += ok ? 0 : 1; });
  requests->GetShopSpecialFavors([&](auto list) { failed += list ? 0 : 1; });
  requests->GetZuvPremiumBenefits([&](auto state) { failed += state ? 0 : 1; });
  EXPECT_EQ(failed, 7);
  EXPECT_TRUE(Logged("no server access for the all-skins request"));
  EXPECT_TRUE(Logged("no server access for the skin-equip request"));
  EXPECT_TRUE(Logged("no server access for the follow request"));
  EXPECT_TRUE(Logged("no server access for the premium-benefit request"));
  engine::Debug::SetCapture(false);
}

}  // namespace

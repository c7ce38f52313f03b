/*
 * Tests how the account mirror turns server answers into local state, and which missions it lets
 * through when their rewards must still fit. FakeRequests is bound in the ServiceLocator as the
 * server: it logs a request as text and answers it at once, or holds the answer until the test
 * calls AnswerAll, so a test can look at the mirror in between. Step-wise server calls are
 * routines that need the test world to be stepped before they end. The mission tests fill a small
 * table, a wallet and a stamina record, then compare the ids that WhereReceiveMissions lets
 * through.
 */
#include <gtest/gtest.h>

#include <limits>

#include "account/mirror/UserData.h"
#include "account/mirror/UserDataServerRequests.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/states/StatesTestSupport.h"
#include "account/units/AccountTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/missions/cMissionDataTable.h"

namespace {

// Records each request and answers it when the test says so (at once when answerAtOnce).
class FakeRequests : public UserDataServerRequests {
 public:
  void FollowFriend(const std::string& code, Done done) override {
    // The lambda copies the callback but reads succeed through this, so the outcome is decided
    // when the answer runs, not when the request is sent. A test may therefore change succeed
    // while a request is still held.
    Hold("follow " + code, [=, this] { done(succeed); });
  }
  void UnfollowFriend(const std::string& code, Done done) override {
    Hold("unfollow " + code, [=, this] { done(succeed); });
  }
  void SearchFriend(const std::string& code, std::function<void(std::shared_ptr<Friend>)> done) override {
    // A refused search and a search with no searchAnswer set both arrive as a null friend.
    Hold("search " + code, [=, this] { done(succeed ? searchAnswer : nullptr); });
  }
  void GetSkinAll(std::function<void(std::optional<std::vector<SkinItem>>)> done) override {
    // Failure is nullopt, so an empty list still counts as a successful answer. The favours and
    // premium requests follow the same pattern.
    Hold("skins", [=, this] { done(succeed ? std::optional(skins) : std::nullopt); });
  }
  void EqipSkin(int cardId, int skinId, Done done) override {
    Hold("equip " + std::to_string(cardId) + " " + std::to_string(skinId), [=, this] { done(succeed); });
  }
  void GetShopSpecialFavors(std::function<void(std::optional<std::vector<pav::api::SpecialFavorData>>)> done) override {
    Hold("favors", [=, this] { done(succeed ? std::optional(favors) : std::nullopt); });
  }
  void GetZuvPremiumBenefits(std::function<void(std::optional<ZuvPremiumState>)> done) override {
    Hold("premium", [=, this] { done(succeed ? std::optional(premium) : std::nullopt); });
  }

  // Takes the held answers out of pending before running them. An answer may send a new request,
  // and pushing that onto the vector being looped over would invalidate the loop. Such a request
  // waits for the next AnswerAll. The clear() is there because a moved-from vector is not
  // guaranteed to be empty.
  void AnswerAll() {
    auto waiting = std::move(pending);
    pending.clear();
    for (auto& answer : waiting) answer();
  }

  bool answerAtOnce = true;
  bool succeed = true;
  // Filled in the order of sending, whether or not an answer has been given, so its size is the
  // number of requests made so far.
  std::vector<std::string> sent;
  std::shared_ptr<Friend> searchAnswer;
  std::vector<SkinItem> skins;
  std::vector<pav::api::SpecialFavorData> favors;
  ZuvPremiumState premium;

 private:
  // Logs before answering, so a callback that runs at once and sends another request still leaves
  // the log in sending order.
  void Hold(std::string what, std::function<void()> answer) {
    sent.push_back(std::move(what));
    if (answerAtOnce) {
      answer();
    } else {
      pending.push_back(std::move(answer));
    }
  }
  std::vector<std::function<void()>> pending;
};

// Fixture that binds a new FakeRequests before each test body. The test keeps its own pointer to
// the object it bound, so it can set up answers and read the log while the mirror makes the calls.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    requests = std::make_shared<FakeRequests>();
    ServiceLocator::Bind<UserDataServerRequests>(requests);
  }
  UserData& User() { return *UserData::Instance(); }
  // Runs a step-wise task to its end (bounded).
  bool RunToEnd(engine::Routine routine) {
    // A null runner is taken as a task that already ended. Otherwise the world is stepped until
    // the runner stops, with 100 as the limit, so a routine that hangs gives false instead of
    // blocking the test run.
    auto runner = CoroutineRunner::Run(std::move(routine));
    return runner == nullptr || world.StepUntil([&] { return !runner->IsRunning(); }, 100);
  }

  // Declared before requests, so it is constructed first and destroyed last.
  engine::testing::World world;
  std::shared_ptr<FakeRequests> requests;
};

TEST_F(ServicesTest, SyncSkinAllReplacesTheRecordsWithTheOwnedUnitsSkin) {
  auto unit = account_test::Unit(1, 101);
  unit.skinId = 7;
  User().SetUnitData({unit});
  // Card 999 is missing from the answer below, so its record must be gone after the sync. A sync
  // that only merged would keep it.
  User().AddSkin(999, 1);
  requests->skins = {{101, {7, 8}}, {102, {9}}};
  // Answered inside the call, since answerAtOnce is true by default. The worn skin does not come
  // from the answer, which lists owned skins only: card 101 gets 7 from the unit's skinId.
  User().SyncSkinAll();
  ASSERT_EQ(User().CharacterSkins().size(), 2u);
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 7);
  EXPECT_EQ(User().GetSkin(102)->CurrentSkinId, 0);  // no owned unit of that card
  EXPECT_EQ(User().GetSkin(999), nullptr);
  EXPECT_TRUE(User().HasSkin(101, 8));
  EXPECT_FALSE(User().HasSkin(101, 9));

  requests->succeed = false;
  User().SyncSkinAll();
  EXPECT_EQ(User().CharacterSkins().size(), 2u);  // a failed request changes nothing
}

TEST_F(ServicesTest, AddSkinKeepsOneEntryAndHasSkinNeedsAnOwnedSkin) {
  User().AddSkin(5, 3);
  // Adding skin 3 a second time must leave one entry, hence {3, 4} below and not {3, 3, 4}.
  User().AddSkin(5, 3);
  User().AddSkin(5, 4);
  ASSERT_NE(User().GetSkin(5), nullptr);
  EXPECT_EQ(User().GetSkin(5)->HaveSkinIds, (std::vector<int>{3, 4}));
  // Card 6 gets a record without any owned skin, while card 7 has no record at all. HasSkin must
  // be false for both, so the presence of a record is not enough.
  User().SetSkin(CharacterSkin(6, 0));
  EXPECT_TRUE(User().HasSkin(5));
  EXPECT_FALSE(User().HasSkin(6));
  EXPECT_FALSE(User().HasSkin(7));
}

TEST_F(ServicesTest, AnAcceptedSkinChangeRaisesSkinChangeAndARefusedOneIsUndone) {
  auto host = engine::GameObject::Create("host");
  int changes = 0;
  User().SubScribe([&](UserData&) { ++changes; }, host->transform(), {UserData::Param::SkinChange});
  User().SetSkin(CharacterSkin(101, 1, std::vector<int>{1, 2, 3}));
  // Holding the answer opens a gap between the local change and the server's decision, which is
  // what the next check looks at.
  requests->answerAtOnce = false;
  User().UpdateEquipSkin(101, 2);
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 2);  // worn at once, before the answer
  requests->AnswerAll();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 2);

  requests->succeed = false;
  // Skin 3 is worn at once, just as skin 2 was. The refusal then brings back 2, the last accepted
  // skin, and not the 1 the record began with. Neither the attempt nor the undo raises SkinChange,
  // so the count stays at 1.
  User().UpdateEquipSkin(101, 3);
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 3);
  requests->AnswerAll();
  EXPECT_EQ(User().GetSkin(101)->CurrentSkinId, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(requests->sent, (std::vector<std::string>{"equip 101 2", "equip 101 3"}));
}

// Two places hold a jump: TransitionQuestData for item and unique-weapon jumps, and a separate
// record for the equipment jump. Item and equipment jumps push each other out, while a
// unique-weapon jump can stand beside an equipment jump.
TEST_F(ServicesTest, QuestJumpsReplaceEachOtherAsTheyShould) {
  User().SaveUnitEquipTransQuest(10, 5, 1);
  EXPECT_TRUE(User().IsUnitEquipTransQuest(10));
  User().SaveItemTransQuest(11, 2, "item.ore");
  EXPECT_FALSE(User().IsUnitEquipTransQuest(10));  // only the item jump is left
  EXPECT_TRUE(User().HasTransQuestData(11));
  User().SaveUnitEquipTransQuest(12, 5, 0);
  EXPECT_EQ(User().TransitionQuestData(), nullptr);  // only the equipment jump is left
  EXPECT_TRUE(User().HasTransQuestData(12));
  User().SaveUniqueWeaponTransQuestFromUnitState(13, 4, "item.core", 0);
  EXPECT_TRUE(User().IsUnitEquipTransQuest(12));  // a unique-weapon jump leaves the saved one
  EXPECT_TRUE(User().HasTransQuestData(13));
  // The item reset looks at the kind of the held jump. Here that is the unique-weapon jump of
  // quest 13, so it stays until its own reset is called.
  User().ResetItemTransQuest();
  EXPECT_NE(User().TransitionQuestData(), nullptr);  // not of that kind
  User().ResetUniqueWeaponTransQuest();
  EXPECT_EQ(User().TransitionQuestData(), nullptr);
}

// Starting the quest a jump belongs to keeps the jump, and starting another drops it. This is run
// once for an item jump (11 kept, 12 drops it) and once for an equipment jump (20 kept, 21 drops
// it).
TEST_F(ServicesTest, QuestStartKeepsTheJumpOfThatQuestOnly) {
  User().SaveItemTransQuest(11, 2, "item.ore");
  User().QuestStartTransitionUpdate(11);
  EXPECT_TRUE(User().HasTransQuestData(11));
  User().QuestStartTransitionUpdate(12);
  EXPECT_FALSE(User().HasTransQuestData());
  User().SaveUnitEquipTransQuest(20, 5, 1);
  User().QuestStartTransitionUpdate(20);
  EXPECT_TRUE(User().HasTransQuestData(20));
  User().QuestStartTransitionUpdate(21);
  EXPECT_FALSE(User().HasTransQuestData());
  // Dropping an equipment jump writes a record without a unit instead of removing it. Code that
  // loads it must ask AnyTransitionUnit, because has_value() is true even when there is no jump.
  ASSERT_TRUE(User().LoadUnitEquipTransQuest().has_value());  // the empty record is stored
  EXPECT_FALSE(User().LoadUnitEquipTransQuest()->AnyTransitionUnit());
}

TEST_F(ServicesTest, JumpValidity) {
  struct Case {
    std::function<void()> save;
    bool valid;
  };
  // Zero is allowed in some positions only. An item jump accepts 0 as its second argument but not
  // its first, while unique-weapon and equipment jumps accept 0 as the last argument but not the
  // second. A -1 is refused where 0 would pass.
  const Case cases[] = {
      {[&] { User().SaveItemTransQuest(1, 0, "item.a"); }, true},
      {[&] { User().SaveItemTransQuest(0, 0, "item.a"); }, false},
      {[&] { User().SaveItemTransQuest(1, -1, "item.a"); }, false},
      {[&] { User().SaveItemTransQuest(1, 0, ""); }, false},
      {[&] { User().SaveUniqueWeaponTransQuestFromUnitState(1, 4, "item.a", 9); }, true},
      {[&] { User().SaveUniqueWeaponTransQuestFromUnitState(1, 4, "item.a", 0); }, true},
      {[&] { User().SaveUniqueWeaponTransQuestFromUnitState(1, 0, "item.a", 9); }, false},
      {[&] { User().SaveUniqueWeaponTransQuestFromUnitState(1, 4, "", 9); }, false},
      {[&] { User().SaveUnitEquipTransQuest(1, 5, 0); }, true},
      {[&] { User().SaveUnitEquipTransQuest(1, 5, -1); }, false},
      {[&] { User().SaveUnitEquipTransQuest(1, 0, 2); }, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Without the reset, a jump saved by a valid case could still be there when a refused case is
    // checked.
    User().ResetTransQuestData();
    cases[i].save();
    EXPECT_EQ(User().HasTransQuestData(), cases[i].valid) << "case " << i;
    // The back action must exist exactly when a jump does, so a caller can test it for null before
    // offering a way back.
    EXPECT_EQ(User().GetTransQuestBackAction() != nullptr, cases[i].valid) << "case " << i;
  }
}

TEST_F(ServicesTest, TheBackActionAndClearForgetEveryJump) {
  User().SaveUnitEquipTransQuest(10, 5, 1);
  auto back = User().GetTransQuestBackAction();
  ASSERT_TRUE(back);
  // Running the action is itself what forgets the jump. No separate reset follows.
  back();
  EXPECT_FALSE(User().HasTransQuestData());
  User().SaveUnitEquipTransQuest(10, 5, 1);
  User().Clear();
  EXPECT_FALSE(User().HasTransQuestData());
  EXPECT_FALSE(User().IsUnitEquipTransQuest(10));
}

TEST_F(ServicesTest, SearchFindsAKnownFriendWithoutARequest) {
  auto known = std::make_shared<Friend>();
  known->UserCode = "K";
  User().FriendState.UpdateByFriends({known});
  std::shared_ptr<Friend> got;
  // The callback writes to a local by reference, which is fine here because RunToEnd waits for the
  // routine before the test goes on.
  ASSERT_TRUE(RunToEnd(User().ServerAccessSearchFriend("K", [&](std::shared_ptr<Friend> f) { got = f; })));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->UserCode, "K");
  EXPECT_TRUE(requests->sent.empty());

  requests->answerAtOnce = false;
  requests->searchAnswer = std::make_shared<Friend>();
  requests->searchAnswer->UserCode = "S";
  // Cleared so that the friend found in the first half cannot satisfy the checks of the second.
  got = nullptr;
  bool completed = false;
  auto runner = CoroutineRunner::Run(User().ServerAccessSearchFriend("S", [&](std::shared_ptr<Friend> f) {
    got = f;
    completed = true;
  }));
  world.Step(3);
  EXPECT_FALSE(completed);  // waits for the answer
  requests->AnswerAll();
  // The answer alone does not have to finish the routine, so the world is stepped up to the limit
  // until the callback has run.
  ASSERT_TRUE(world.StepUntil([&] { return completed; }, 10));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->UserCode, "S");
  EXPECT_EQ(requests->sent, std::vector<std::string>{"search S"});
}

TEST_F(ServicesTest, UnfollowClearsTheFollowOnlyWhenTheServerAgrees) {
  auto f = std::make_shared<Friend>();
  f->UserCode = "A";
  f->IsFollwedByMe = true;
  User().FriendState.UpdateByFriends({f});
  requests->succeed = false;
  // Starts without a value, so a callback that is never called differs from one called with false.
  std::optional<bool> result;
  User().ServerAccessUnFollowFriend("A", [&](bool ok) { result = ok; });
  EXPECT_EQ(result, false);
  EXPECT_TRUE(User().FriendState.FindFriend("A")->IsFollwedByMe);
  requests->succeed = true;
  User().ServerAccessUnFollowFriend("A", [&](bool ok) { result = ok; });
  EXPECT_EQ(result, true);
  EXPECT_FALSE(User().FriendState.FindFriend("A")->IsFollwedByMe);
  // A null callback is accepted, and the request still goes out and is logged.
  User().ServerAccessFollowFriend("A", nullptr);
  EXPECT_EQ(requests->sent.back(), "follow A");
}

TEST_F(ServicesTest, SpecialFavoursAreAskedAtMostOnceAMinuteUnlessRequired) {
  // The game clock is fixed, so the limit depends on the times set here and not on how long the
  // test takes.
  states_test::SetGameNow(engine::DateTime(2026, 3, 10, 12, 0, 0));
  pav::api::SpecialFavorData favor;
  favor.no = 3;
  requests->favors = {favor};
  int errors = 0;
  auto onError = [&] { ++errors; };
  ASSERT_TRUE(RunToEnd(User().ServerAccessTryGetShopSpecialFavors(false, onError)));
  // Same clock time as the call before. The routine still runs to its end, but the log stays at
  // one request.
  ASSERT_TRUE(RunToEnd(User().ServerAccessTryGetShopSpecialFavors(false, onError)));
  EXPECT_EQ(requests->sent.size(), 1u);
  EXPECT_NE(User().ShopState.GetSpecialFavorState(3), nullptr);
  // Passing true skips the time limit, so a second request goes out in the same minute.
  ASSERT_TRUE(RunToEnd(User().ServerAccessTryGetShopSpecialFavors(true, onError)));
  EXPECT_EQ(requests->sent.size(), 2u);
  // Exactly 60 seconds after the last request, which is already enough to ask again.
  states_test::SetGameNow(engine::DateTime(2026, 3, 10, 12, 1, 0));
  ASSERT_TRUE(RunToEnd(User().ServerAccessTryGetShopSpecialFavors(false, onError)));
  EXPECT_EQ(requests->sent.size(), 3u);
  EXPECT_EQ(errors, 0);

  // Two minutes after the last success, so a request is due, and this one is refused. The clock
  // then stays put: the fifth request can go out only because the refusal did not count as an
  // update.
  states_test::SetGameNow(engine::DateTime(2026, 3, 10, 12, 3, 0));
  requests->succeed = false;
  ASSERT_TRUE(RunToEnd(User().ServerAccessTryGetShopSpecialFavors(false, onError)));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(requests->sent.size(), 4u);
  requests->succeed = true;
  ASSERT_TRUE(RunToEnd(User().ServerAccessTryGetShopSpecialFavors(false, onError)));
  EXPECT_EQ(requests->sent.size(), 5u) << "a failure leaves the timestamp, so the next call asks again";
}

TEST_F(ServicesTest, PremiumBenefitsReachTheStateAndKeepTheShownFlag) {
  // The answer below is built without a shown flag, so the update has to carry this local value
  // over instead of overwriting the whole state.
  User().ZuvPremiumState.UpdateShow(true);
  requests->premium = ZuvPremiumState(true, 2026, 3, {});
  ASSERT_TRUE(RunToEnd(User().ServerAccessGetZuvPremiumBenefits()));
  EXPECT_TRUE(User().ZuvPremiumState.IsObtained);
  EXPECT_EQ(User().ZuvPremiumState.Month, 3);
  EXPECT_TRUE(User().ZuvPremiumState.IsShown);
}

// Runs outside ServicesTest, so no FakeRequests is bound. Callers must still get their callback
// with false, and the skin change must be undone as after a refusal: card 101 goes from 1 to 2 and
// back to 1.
TEST(UnwiredRequests, EveryMirrorRequestFailsLoggedWithoutServerAccess) {
  engine::testing::World world;
  auto& user = *UserData::Instance();
  std::optional<bool> result;
  user.ServerAccessFollowFriend("A", [&](bool ok) { result = ok; });
  EXPECT_EQ(result, false);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "no account mirror's server requests is bound"));
  user.SetSkin(CharacterSkin(101, 1, std::vector<int>{1, 2}));
  user.UpdateEquipSkin(101, 2);
  EXPECT_EQ(user.GetSkin(101)->CurrentSkinId, 1);
}

}  // namespace

namespace {

// Each reward is written as kind, name and amount, for example ticket, gacha_a, 18.
cMissionData MissionGiving(int id, std::vector<cReward> rewards) {
  cMissionData m;
  m.id = id;
  m.rewardtable = cRewardTable(std::move(rewards));
  return m;
}

// The normal capacity of 20 is far below max_capacity, so a check against the wrong one would
// refuse any stamina reward. The last recovery equals the game time set by the fixture, so no
// recovery interval has passed.
ServerData::StaminaModule StaminaOf(int stamina, int maxCapacity) {
  ServerData::StaminaModule m;
  m.stamina = stamina;
  m.capacity = 20;
  m.max_capacity = maxCapacity;
  m.recover_interval_sec = 300;
  m.lasted_recover_at = engine::DateTime(2024, 3, 1, 12, 0, 0);
  return m;
}

// Keeps the order of the missions, so comparing the ids also checks the order of the result.
std::vector<int> IdsOf(const std::vector<std::shared_ptr<const cMissionData>>& missions) {
  std::vector<int> ids;
  for (const auto& m : missions) ids.push_back(m->id);
  return ids;
}

// ticket.gacha_a holds 20 of 50 (room for 30); stamina is 950 of an absolute cap of 999.
class ReceiveMissionsTest : public ::testing::Test {
 protected:
  // Fatal gtest assertions cannot be used in a constructor, so the result of Load is stored in
  // loaded and each test asserts it first. The mission table has to be added to the source before
  // Load reads it.
  ReceiveMissionsTest() {
    cMissionDataTable missions;
    missions.table = {MissionGiving(1, {{"ticket", "gacha_a", 18}}),
                      MissionGiving(2, {{"ticket", "gacha_a", 18}}),
                      MissionGiving(3, {{"ticket", "gacha_a", 9}}),
                      MissionGiving(4, {{"ticket", "gacha_a", 500}, {"point", "gold", 5}}),
                      MissionGiving(5, {{"ticket", "gacha_a", 0}, {"point", "gold", 5}}),
                      MissionGiving(6, {{"instant", "stamina", 30}}),
                      MissionGiving(7, {{"instant", "stamina", 30}}),
                      MissionGiving(8, {{"instant", "stamina", 19}})};
    world.w.source->AddTable("mission_data.asset", missions);
    loaded = world.Load();
    if (!loaded) return;
    world.wallet->Init();
    world.wallet->UpdateWalletData({possessions_test::WalletRecord("wallet.ticket.gacha_a", 20),
                                    possessions_test::WalletRecord("wallet.point.gold", 10)});
    states_test::SetGameNow(engine::DateTime(2024, 3, 1, 12, 0, 0));
    UserData::Instance()->SetStaminaData(StaminaOf(950, 999));
  }

  possessions_test::PossessionsWorld world;
  bool loaded = false;
};

// Starting from 20, mission 1 brings the count to 38. Mission 2 would make 56 and is refused
// without adding anything, so mission 3 still fits at 47. The running total lives for one call:
// the second call starts from 20 again, otherwise mission 1 would no longer fit.
TEST_F(ReceiveMissionsTest, RewardsAcceptedEarlierInTheCallCountAgainstTheCap) {
  ASSERT_TRUE(loaded);
  // 18 fits, a second 18 would pass 50, 9 still fits; a mission with one overflowing reward is
  // skipped whole, a zero reward is ignored.
  EXPECT_EQ(IdsOf(UserData::Instance()->WhereReceiveMissions({1, 2, 3, 4, 5})), (std::vector<int>{1, 3, 5}));
  // In table order whatever the order of the ids.
  EXPECT_EQ(IdsOf(UserData::Instance()->WhereReceiveMissions({3, 1})), (std::vector<int>{1, 3}));
}

// The sums are 980, then 1010, which is refused, then exactly 999, so reaching the cap is allowed.
TEST_F(ReceiveMissionsTest, InstantStaminaIsCheckedAgainstTheAbsoluteCap) {
  ASSERT_TRUE(loaded);
  // 950 + 30 fits under 999, another 30 does not, 19 more still does.
  EXPECT_EQ(IdsOf(UserData::Instance()->WhereReceiveMissions({6, 7, 8})), (std::vector<int>{6, 8}));
}

// Adding 20 to the largest int64 would overflow, so the check must not rest on that plain sum. The
// stamina amount of 2^40 has zero in its low 32 bits: cut down to a 32-bit int it would read as 0
// and seem to fit. These missions are passed in directly and not looked up by id.
TEST_F(ReceiveMissionsTest, AHugeRewardIsRefusedRatherThanWrappingTheSum) {
  ASSERT_TRUE(loaded);
  const std::vector<std::shared_ptr<const cMissionData>> missions = {
      std::make_shared<cMissionData>(MissionGiving(9, {{"ticket", "gacha_a", std::numeric_limits<int64_t>::max()}})),
      std::make_shared<cMissionData>(MissionGiving(10, {{"instant", "stamina", int64_t{1} << 40}}))};
  EXPECT_TRUE(UserData::Instance()->WhereReceiveMissions(missions).empty());
}

TEST(ReceiveMissionsNoWalletsTest, NothingIsReceivableWithoutAWalletManagerAndItIsLogged) {
  engine::testing::World world;
  engine::Debug::SetCapture(true);
  // Messages captured earlier are dropped, so a match can come only from the call below.
  engine::Debug::ClearCaptured();
  const std::vector<std::shared_ptr<const cMissionData>> missions = {
      std::make_shared<cMissionData>(MissionGiving(1, {{"point", "stone", 1}}))};
  EXPECT_TRUE(UserData::Instance()->WhereReceiveMissions(missions).empty());
  bool logged = false;
  for (const auto& entry : engine::Debug::Captured()) logged |= entry.message.find("no wallet manager") != std::string::npos;
  EXPECT_TRUE(logged);
  // Capture is a global switch, so it is turned off again. The checks above use EXPECT, which does
  // not leave the test early, so this line is reached even when one of them fails.
  engine::Debug::SetCapture(false);
}

}  // namespace

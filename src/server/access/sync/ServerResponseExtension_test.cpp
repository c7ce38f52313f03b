/*
 * These tests turn hand-built answer records into account states through the static converters of
 * ServerResponseExtension and compare the results field by field. A shared fixture binds a
 * recording sync target, whose own player code decides which scopes pass as the player's. The
 * friend tests also fix the server time, because a player without a login time reads as logged in
 * now. Malformed ids, rental units and owner lists are expected to throw ServerData::RecordError,
 * while a mission row that cannot be used is dropped and the others are kept.
 */
#include "server/access/sync/ServerResponseExtension.h"
#include "account/states/UserMetaData.h"
#include "account/states/gacha/GachaState.h"
#include "account/states/missions/MissionState.h"
#include "account/states/missions/RevisionedReminderState.h"
#include "account/states/missions/StoryState.h"
#include "account/states/social/FriendState.h"
#include "foundation/core/ServiceLocator.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "server/access/cServerUtl.h"
#include "server/access/sync/MissionRowsTestSupport.h"
#include "server/access/sync/RecordingAccountSyncTarget.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own world and
// target. A test reaches the bound target through `target`, for example to give it an own player
// code; without that call no own code is known.
struct ExtensionFixture : ::testing::Test {
  engine::testing::World world;
  std::shared_ptr<RecordingAccountSyncTarget> target = std::make_shared<RecordingAccountSyncTarget>();
  void SetUp() override { ServiceLocator::Bind<IAccountSyncTarget>(target); }
};

// A scope text and whether it counts as the player's own while the own code is "C".
struct ScopeCase {
  const char* scope;
  bool own;
};

class ScopeTest : public ExtensionFixture, public ::testing::WithParamInterface<ScopeCase> {};

// The part before the first @ must be exactly "player", case included, and the part after it must
// be the own code. Text behind a second @ does not matter, so "player@C@x" passes, while "player"
// alone has no code to compare and fails.
TEST_P(ScopeTest, OnlyPlayerScopesOfTheOwnCodePass) {
  target->SetOwnPlayerCode("C");
  EXPECT_EQ(ServerResponseExtension::IsUserScoped(GetParam().scope), GetParam().own) << GetParam().scope;
}

INSTANTIATE_TEST_SUITE_P(Scopes, ScopeTest,
                         ::testing::Values(ScopeCase{"player@C", true}, ScopeCase{"player@C@x", true},
                                           ScopeCase{"Player@C", false}, ScopeCase{"player", false},
                                           ScopeCase{"player@D", false}, ScopeCase{"team@C", false}));

// The form with one argument compares with the target's own code and refuses everything while
// there is none. The form with two arguments lets the caller supply the code, here the one from
// the answer itself.
TEST_F(ExtensionFixture, WithoutAnOwnCodeOnlyTheMissionFormAcceptsTheAnswersCode) {
  EXPECT_FALSE(ServerResponseExtension::IsUserScoped("player@C"));
  EXPECT_TRUE(ServerResponseExtension::IsUserScoped("player@C", std::string("C")));
  // Missions 5 and 6 get master rows and 99 gets none. So 99 is dropped for its missing row and 6
  // for its status 7, which leaves mission 5 with status 1.
  ASSERT_TRUE(sync_test::LoadMissionRows(world, {5, 6}));
  ServerResponseExtension::Entries<pav::api::MissionRecord> records = std::vector<pav::api::ScopedMissionRecord>{
      {"player@C", std::vector<pav::api::MissionRecord>{{5, 1, 0, 0}, {99, 1, 0, 0}, {6, 7, 0, 0}}}};
  auto state = ServerResponseExtension::UserScoped(records, std::nullopt, std::string("C"));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->MissionStates().size(), 1u) << "a mission without a master row or a known status is dropped";
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "mission 6: status 7 is none of the known ones"));
  // Mission 5 is the only one left, so its status 1 alone makes this true.
  EXPECT_TRUE(state->AnyAchieved());
}

// The id decides where a counter goes. "gacha.12.s-loop" and "gacha.12" both land in the enclosure
// keyed "gacha.12", the first as 2 loops and the second as 3 draws. "shop.5" creates no enclosure,
// so the count stays at 1.
TEST_F(ExtensionFixture, GachaCountersGoToDrawsAndStepUpLoops) {
  auto state =
      ServerResponseExtension::ToGachaState({{"gacha.12.s-loop", 2, 0}, {"gacha.12", 3, 0}, {"shop.5", 7, 0}}, nullptr);
  auto* enclosure = state->GetEnclosureState("gacha.12");
  ASSERT_NE(enclosure, nullptr);
  EXPECT_EQ(enclosure->StepupLoopCount, 2);
  EXPECT_EQ(enclosure->GetDrawCount(), 3);
  EXPECT_EQ(state->EnclosureStates().size(), 1u);
}

// "story.3.abc.7" is split at its dots: category 3, text id "abc", number 7, and the lookup uses
// category and number. An id with another prefix is passed over without an error, but a story id
// whose category is not a number throws.
TEST_F(ExtensionFixture, StoryIdsGiveCategoryNumberAndTextId) {
  auto state = ServerResponseExtension::ToStoryState({{"story.3.abc.7", false}, {"event.1.x.2", true}}, nullptr);
  ASSERT_EQ(state->Count(), 1u);
  auto story = state->Find(3, 7);
  ASSERT_TRUE(story);
  EXPECT_EQ(story->storyId, "abc");
  // The record's flag is false and the story is still unlocked, so being listed is what unlocks
  // it.
  EXPECT_TRUE(story->isUnlock);
  EXPECT_THROW(ServerResponseExtension::ToStoryState({{"story.x.abc.7", false}}, nullptr), ServerData::RecordError);
}

// Group and id together form the key. The first and third records share group 2 and id 1, so
// revision 6 replaces 5, while group 1 keeps its own entry.
TEST_F(ExtensionFixture, RemindersAreGroupedAndALaterDuplicateWins) {
  auto state = ServerResponseExtension::ToRevisionedReminderState({{2, 1, 5, 0}, {1, 1, 3, 0}, {2, 1, 6, 0}});
  EXPECT_EQ(state->GetRevisionOpt(RevisionReminderKey{static_cast<RevisionReminderGroupType>(2), 1}), 6);
  EXPECT_TRUE(state->AnyReminderGroupType(static_cast<RevisionReminderGroupType>(1)));
}

TEST_F(ExtensionFixture, DeliveredResultsAreListedDepthFirst) {
  // The tree is built from the leaves up because each braced list copies its children: a change
  // made to d after b exists would not reach a. A holds B and C, and B holds D, so a walk that
  // finishes each branch first gives A, B, D, C.
  pav::api::ResourceDeliverResult d{"D", 4, 0, 0, 0, {}, ""};
  pav::api::ResourceDeliverResult b{"B", 2, 0, 0, 0, {d}, ""};
  pav::api::ResourceDeliverResult c{"C", 3, 0, 0, 0, {}, ""};
  pav::api::ResourceDeliverResult a{"A", 1, 0, 0, 0, {b, c}, ""};
  std::vector<ServerData::ItemData> list;
  cServerUtl::AddDeliverResultsTo(list, std::vector<pav::api::ResourceDeliverResult>{a});
  std::vector<std::string> rids;
  for (const auto& item : list) rids.push_back(item.rid);
  EXPECT_EQ(rids, (std::vector<std::string>{"A", "B", "D", "C"}));
  // An absent list appends nothing and leaves the four entries already collected in place.
  cServerUtl::AddDeliverResultsTo(list, std::nullopt);
  EXPECT_EQ(list.size(), 4u);
}

// A null status is a valid argument and reads as nothing to continue.
TEST_F(ExtensionFixture, NeedContinueOnlyForTheResendCode) {
  pav::api::ApiStatus resend{10000001, ""};
  pav::api::ApiStatus other{1, ""};
  EXPECT_TRUE(ServerResponseExtension::NeedContinue(&resend));
  EXPECT_FALSE(ServerResponseExtension::NeedContinue(&other));
  EXPECT_FALSE(ServerResponseExtension::NeedContinue(nullptr));
}

// ---- friends and rental owners

constexpr const char* kUnit7 = R"({"instance_id":7,"card_id":5001,"gear_set":{"A":0,"B":0,"C":0,"D":0}})";
// Differs from kUnit7 in both ids, so InvId 7 or 8 tells which text a converted unit came from.
constexpr const char* kUnit8 = R"({"instance_id":8,"card_id":5002,"gear_set":{"A":0,"B":0,"C":0,"D":0}})";

// The numbers differ from each other and the two follow flags are opposite, so a converter that
// swapped fields would show up. The rental slots stay unset until a test fills them.
pav::api::SocialPlayerInfo Player(const std::string& code, std::int64_t loginAt = 1700000000) {
  pav::api::SocialPlayerInfo p;
  p.profile.player_code = code;
  p.profile.rank = 42;
  p.profile.fav_unit_card = 5001;
  p.profile.fav_unit_skin = 3;
  p.profile.followers = 9;
  p.profile.login_at = loginAt;
  p.text.name = "Mio";
  p.text.bio = "hello";
  p.is_following = true;
  p.is_follower = false;
  p.linked_at = 1690000000;
  return p;
}

// The clock is set 500 seconds after the default login time of Player, so a login taken from the
// record cannot be mistaken for one that fell back to now.
struct FriendFixture : ExtensionFixture {
  void SetUp() override {
    ExtensionFixture::SetUp();
    ClientTime::SetServerTime(1700000500);
  }
};

TEST_F(FriendFixture, ASocialPlayerBecomesAFriendWithItsSlotsInPlace) {
  auto player = Player("F1");
  // s1 is left out on purpose so that the gap comes first: a converter that closed gaps would move
  // unit 7 to index 0.
  player.rental_units.s2 = kUnit7;
  player.rental_units.s3 = kUnit8;
  auto f = ServerResponseExtension::ToFriend(&player, true);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->UserCode, "F1");
  EXPECT_EQ(f->Nickname, "Mio");
  EXPECT_EQ(f->SelfIntroduction, "hello");
  EXPECT_EQ(f->Rank, 42);
  EXPECT_EQ(f->FavUnitCardId, 5001);
  EXPECT_EQ(f->FavUnitSkinId, 3);
  EXPECT_EQ(f->FollowerCount, 9);
  EXPECT_TRUE(f->IsFollwedByMe);
  EXPECT_FALSE(f->IsFollower);
  EXPECT_TRUE(f->IsRecommended);
  EXPECT_EQ(f->LinkedAt, ClientTime::FromUnixTimeSeconds(1690000000, true));
  EXPECT_EQ(f->LastLoginAt, *ClientTime::FromUnixTimeSeconds(1700000000, true));
  ASSERT_EQ(f->RentalUnits().size(), 3u);
  EXPECT_EQ(f->RentalUnits()[0], nullptr) << "an empty slot keeps its place";
  ASSERT_NE(f->RentalUnits()[1], nullptr);
  EXPECT_EQ(f->RentalUnits()[1]->InvId, 7);
  ASSERT_NE(f->RentalUnits()[2], nullptr);
  EXPECT_EQ(f->RentalUnits()[2]->InvId, 8);
  EXPECT_EQ(ServerResponseExtension::ToFriend(nullptr, false), nullptr);
}

// A time of 0 means that none was given. The link time then stays empty, but the login time has no
// empty form here and falls back to the current client time.
TEST_F(FriendFixture, NoTimesReadAsNoLinkAndALoginNow) {
  auto player = Player("F1", 0);
  player.linked_at = 0;
  auto f = ServerResponseExtension::ToFriend(&player, false);
  EXPECT_FALSE(f->LinkedAt.has_value());
  EXPECT_EQ(f->LastLoginAt, ClientTime::Now());
}

// The texts fail at different depths: no JSON at all, JSON that is not an object, and an object
// whose id has the wrong type. An unset slot, by contrast, gives a null entry and no error.
TEST_F(FriendFixture, ARentalSlotThatIsNoUnitIsAMalformedAnswer) {
  for (const char* text : {"not json", "[1,2]", R"({"instance_id":"seven"})"}) {
    auto player = Player("F1");
    player.rental_units.s1 = text;
    EXPECT_THROW(ServerResponseExtension::GetRentalUnits(&player), ServerData::RecordError) << text;
  }
}

TEST_F(FriendFixture, PlayersMergeIntoTheGivenState) {
  auto state = std::make_shared<FriendState>();
  auto known = Player("F0");
  state->UpdateByFriends({ServerResponseExtension::ToFriend(&known, false)});
  // The given state is changed in place and returned. F0 was converted with the recommended flag
  // off and F1 and F2 get it on, which makes three friends with two of them recommended.
  auto same = ServerResponseExtension::ToFriendState(std::vector{Player("F1"), Player("F2")}, true, state);
  EXPECT_EQ(same, state);
  ASSERT_EQ(state->Friends().size(), 3u);
  EXPECT_EQ(state->RecommendedFriends().size(), 2u);
  EXPECT_EQ(ServerResponseExtension::ToFriendState(std::nullopt, false, state)->Friends().size(), 3u);
  EXPECT_NE(ServerResponseExtension::ToFriendState(std::nullopt, false, nullptr), nullptr) << "a new state";
}

pav::api::SocialRentalUnit Rental(const std::string& code, const char* unit) {
  pav::api::SocialRentalUnit r;
  r.player_code = code;
  r.s = unit;
  return r;
}

// Offers are grouped by player code in the order the codes first appear: A, B, A gives A with
// units 7 and 8, then B with unit 8. Texts belong to profiles by position, so "Rin" goes to B, the
// first profile.
TEST_F(FriendFixture, RentalOwnersBecomeFriendsOwnerByOwner) {
  pav::api::SocialPlayerProfile owner;
  owner.player_code = "B";
  owner.rank = 30;
  owner.fav_unit_card = 5002;
  owner.fav_unit_skin = 2;
  owner.login_at = 1700000000;
  std::vector<pav::api::SocialRentalUnit> units{Rental("A", kUnit7), Rental("B", kUnit8), Rental("A", kUnit8)};
  std::vector<pav::api::PlayerText> texts{{"Rin", "bio of B"}};
  auto state = ServerResponseExtension::ToFriendState(units, std::vector{owner}, texts, nullptr);
  ASSERT_NE(state, nullptr);
  const auto friends = state->Friends();
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0]->UserCode, "A") << "in order of first offer";
  // A offers units but has no profile, which is allowed while a profile list is present: rank and
  // favourite card become 1, the name is empty and the login time is now.
  EXPECT_EQ(friends[0]->Rank, 1) << "an owner the lists lack";
  EXPECT_EQ(friends[0]->FavUnitCardId, 1);
  EXPECT_EQ(friends[0]->Nickname, "");
  EXPECT_EQ(friends[0]->LastLoginAt, ClientTime::Now());
  ASSERT_EQ(friends[0]->RentalUnits().size(), 2u);
  EXPECT_EQ(friends[0]->RentalUnits()[1]->InvId, 8);
  EXPECT_EQ(friends[1]->UserCode, "B");
  EXPECT_EQ(friends[1]->Nickname, "Rin");
  EXPECT_EQ(friends[1]->SelfIntroduction, "bio of B");
  EXPECT_EQ(friends[1]->Rank, 30);
  EXPECT_EQ(friends[1]->FavUnitSkinId, 2);
  EXPECT_FALSE(friends[1]->IsFollwedByMe);
  EXPECT_FALSE(friends[1]->IsRecommended);
  EXPECT_EQ(friends[1]->LastLoginAt, *ClientTime::FromUnixTimeSeconds(1700000000, true));
}

TEST_F(FriendFixture, RentalOwnerFaultsAreMalformedAnswers) {
  pav::api::SocialPlayerProfile owner;
  owner.player_code = "A";
  const std::vector<pav::api::SocialRentalUnit> units{Rental("A", kUnit7)};
  // Offers without any profile list throw, unlike a single owner that a present list lacks.
  EXPECT_THROW(ServerResponseExtension::ToFriendState(units, std::nullopt, std::nullopt, nullptr), ServerData::RecordError);
  EXPECT_THROW(
      ServerResponseExtension::ToFriendState(units, std::vector{owner}, std::vector<pav::api::PlayerText>{}, nullptr),
      ServerData::RecordError)
      << "an owner without its text";
  EXPECT_THROW(ServerResponseExtension::ToFriendState(std::vector{Rental("A", "{")}, std::vector{owner},
                                                      std::vector<pav::api::PlayerText>{{"n", "b"}}, nullptr),
               ServerData::RecordError);
  // With no offers at all the missing lists are no error, and the result is an empty new state.
  auto untouched = ServerResponseExtension::ToFriendState(std::nullopt, std::nullopt, std::nullopt, nullptr);
  EXPECT_TRUE(untouched->Friends().empty());
}

}  // namespace

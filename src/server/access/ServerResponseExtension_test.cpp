/*
 * Checks the conversions from answer records to client state: which scopes belong to the own
 * player, how dotted ids are taken apart, how duplicates and unknown rows are treated and in which
 * order nested deliveries are listed. The fixture binds a recording target first, because the
 * scope check takes the own player code from the bound target. No request or manager is needed.
 */
#include "server/access/ServerResponseExtension.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "server/access/RecordingAccountSyncTarget.h"
#include "server/access/cServerUtl.h"

namespace {

struct ExtensionFixture : ::testing::Test {
  engine::testing::World world;
  std::shared_ptr<RecordingAccountSyncTarget> target = std::make_shared<RecordingAccountSyncTarget>();
  void SetUp() override { IAccountSyncTarget::Bind(target); }
};

struct ScopeCase {
  const char* scope;
  bool own;
};

class ScopeTest : public ExtensionFixture, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(ScopeTest, OnlyPlayerScopesOfTheOwnCodePass) {
  target->SetOwnPlayerCode("C");
  EXPECT_EQ(ServerResponseExtension::IsUserScoped(GetParam().scope), GetParam().own) << GetParam().scope;
}

// The code after the first @ has to match and the prefix is case-sensitive; a further part, as in
// player@C@x, is ignored.
INSTANTIATE_TEST_SUITE_P(Scopes, ScopeTest,
                         ::testing::Values(ScopeCase{"player@C", true}, ScopeCase{"player@C@x", true},
                                           ScopeCase{"Player@C", false}, ScopeCase{"player", false},
                                           ScopeCase{"player@D", false}, ScopeCase{"team@C", false}));

// No own code is set here, so the code passed as an extra argument decides instead. The lookup
// rejects 99, so missions 5 and 99 leave one state.
TEST_F(ExtensionFixture, WithoutAnOwnCodeOnlyTheMissionFormAcceptsTheAnswersCode) {
  EXPECT_FALSE(ServerResponseExtension::IsUserScoped("player@C"));
  EXPECT_TRUE(ServerResponseExtension::IsUserScoped("player@C", std::string("C")));
  ServerResponseExtension::SetMissionLookup([](std::int32_t id) { return id != 99; });
  ServerResponseExtension::Entries<pav::api::MissionRecord> records =
      std::vector<pav::api::ScopedMissionRecord>{{"player@C", std::vector<pav::api::MissionRecord>{{5, 1, 0, 0}, {99, 1, 0, 0}}}};
  auto state = ServerResponseExtension::UserScoped(records, std::nullopt, std::string("C"));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->MissionStates().size(), 1u) << "a mission without a master row is dropped";
  EXPECT_TRUE(state->AnyAchieved());
}

// Two counters meet in one enclosure: gacha.12.s-loop sets its loop count to 2 and gacha.12 its
// draw count to 3. The shop.5 counter creates no enclosure.
TEST_F(ExtensionFixture, GachaCountersGoToDrawsAndStepUpLoops) {
  auto state = ServerResponseExtension::ToGachaState(
      {{"gacha.12.s-loop", 2, 0}, {"gacha.12", 3, 0}, {"shop.5", 7, 0}}, nullptr);
  auto* enclosure = state->GetEnclosureState("gacha.12");
  ASSERT_NE(enclosure, nullptr);
  EXPECT_EQ(enclosure->StepupLoopCount, 2);
  EXPECT_EQ(enclosure->GetDrawCount(), 3);
  EXPECT_EQ(state->EnclosureStates().size(), 1u);
}

// story.3.abc.7 splits into category 3, text id abc and number 7. An id with the event prefix is
// skipped, but a story id whose category is not a number throws.
TEST_F(ExtensionFixture, StoryIdsGiveCategoryNumberAndTextId) {
  auto state = ServerResponseExtension::ToStoryState({{"story.3.abc.7", false}, {"event.1.x.2", true}}, nullptr);
  ASSERT_EQ(state->Count(), 1u);
  auto story = state->Find(3, 7);
  ASSERT_TRUE(story);
  EXPECT_EQ(story->storyId, "abc");
  // A listed story counts as unlocked even though its flag is false.
  EXPECT_TRUE(story->isUnlock);
  EXPECT_THROW(ServerResponseExtension::ToStoryState({{"story.x.abc.7", false}}, nullptr), ServerData::RecordError);
}

// The rows for group 2, id 1 carry revisions 5 and then 6; the second replaces the first, while
// group 1 keeps its own entry.
TEST_F(ExtensionFixture, RemindersAreGroupedAndALaterDuplicateWins) {
  auto state = ServerResponseExtension::ToRevisionedReminderState({{2, 1, 5, 0}, {1, 1, 3, 0}, {2, 1, 6, 0}});
  EXPECT_EQ(state->GetRevisionOpt(RevisionReminderKey{static_cast<RevisionReminderGroupType>(2), 1}), 6);
  EXPECT_TRUE(state->AnyReminderGroupType(static_cast<RevisionReminderGroupType>(1)));
}

TEST_F(ExtensionFixture, DeliveredResultsAreListedDepthFirst) {
  // Built from the leaves up: A holds B and C, and B holds D, so D has to come out before C.
  pav::api::ResourceDeliverResult d{"D", 4, 0, 0, 0, {}, ""};
  pav::api::ResourceDeliverResult b{"B", 2, 0, 0, 0, {d}, ""};
  pav::api::ResourceDeliverResult c{"C", 3, 0, 0, 0, {}, ""};
  pav::api::ResourceDeliverResult a{"A", 1, 0, 0, 0, {b, c}, ""};
  std::vector<ServerData::ItemData> list;
  cServerUtl::AddDeliverResultsTo(list, std::vector<pav::api::ResourceDeliverResult>{a});
  std::vector<std::string> rids;
  for (const auto& item : list) rids.push_back(item.rid);
  EXPECT_EQ(rids, (std::vector<std::string>{"A", "B", "D", "C"}));
  // An absent list appends nothing, so the four entries stay.
  cServerUtl::AddDeliverResultsTo(list, std::nullopt);
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(ExtensionFixture, NeedContinueOnlyForTheResendCode) {
  pav::api::ApiStatus resend{10000001, ""};
  pav::api::ApiStatus other{1, ""};
  EXPECT_TRUE(ServerResponseExtension::NeedContinue(&resend));
  EXPECT_FALSE(ServerResponseExtension::NeedContinue(&other));
  EXPECT_FALSE(ServerResponseExtension::NeedContinue(nullptr));
}

}  // namespace

/*
 * Tests how FriendState merges, filters, selects and clears friends, finds link times and offers
 * rental units. The rental tests mostly go through cIconKeysDataFriend::RentalIcons, so they also
 * cover the step from offered units to icons. RentalTest loads unit tables because the level
 * window needs battle data; FriendStateTest does without them. Small helpers build units and
 * friends and reduce results to ids or codes, so that order can be compared in one line.
 */
#include "account/states/social/FriendState.h"

#include "ui/icons/data/cIconKeysDataFriend.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/UnitTablesTestSupport.h"

namespace {

using engine::DateTime;
using Type = RevisionedReminderFriend::RevisionedReminderFriendType;
using FriendPtr = FriendState::FriendPtr;
using UnitPtr = FriendState::UnitPtr;

// A rental unit of card 101 at that level (ten experience points a level in the test table).
UnitPtr RentalUnit(int invId, int level, int cardId = 101) {
  auto record = account_test::Unit(invId, cardId);
  // Level 46 gives 450 points, the same number SetUp writes in the row for level 46, so a unit
  // sits exactly on the start of its level.
  record.totalExp = (level - 1) * 10;
  return std::make_shared<UnitBasisData>(record);
}

// LinkedAt and IsRecommended keep their defaults, so a test that needs them sets them itself. The
// shared default login time leaves login out of the sorting unless a test passes another.
FriendPtr MakeFriend(std::string code, bool followedByMe, bool follower, std::vector<UnitPtr> units = {},
                     DateTime lastLogin = DateTime(2026, 3, 1)) {
  auto f = std::make_shared<Friend>();
  f->UserCode = std::move(code);
  f->Nickname = "nick " + f->UserCode;
  f->IsFollwedByMe = followedByMe;
  f->IsFollower = follower;
  f->LastLoginAt = lastLogin;
  f->SetRentalUnits(std::move(units));
  return f;
}

// Reduces friends to their codes in the given order, so a comparison checks both membership and
// order.
std::vector<std::string> Codes(const std::vector<FriendPtr>& friends) {
  std::vector<std::string> out;
  for (const auto& f : friends) out.push_back(f->UserCode);
  return out;
}

std::vector<int> InvIds(const std::vector<std::shared_ptr<cIconKeysDataFriend>>& icons) {
  std::vector<int> out;
  for (const auto& icon : icons) out.push_back(icon->Id);
  return out;
}

// Unit tables where card 101 (rarity R) reaches level 150 at ten experience points a level.
class RentalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::RarityTable rarities;
    // The cap of 150 leaves room above the highest level the tests ask for, 99, so the cap does
    // not decide a result.
    rarities.table = {account_test::RarityRow(1, "R", 150), account_test::RarityRow(4, "SSR", 150)};
    tables.w.source->AddTable("unit_rarity.asset", rarities);
    UnitRarityExperienceTable exp;
    exp.tables.resize(1);
    exp.tables[0].rarityId = 1;
    // Level 1 starts at 0 points, level 2 at 10 and level 150 at 1490.
    for (uint32_t level = 1; level <= 150; ++level) exp.tables[0].table.push_back((level - 1) * 10);
    tables.w.source->AddTable("unit_level_exp_table.asset", exp);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with tables
    // that did not load.
    ASSERT_TRUE(tables.Load());
  }
  account_test::UnitTablesWorld tables;
  FriendState state;
};

// Checks the premise of the other rental tests: if the experience rows and RentalUnit disagree,
// this fails and explains wrong level windows elsewhere.
TEST_F(RentalTest, TheTestTableGivesTheLevelsAsked) {
  const auto unit = RentalUnit(1, 46);
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(unit.get(), true)->Level(), 46);
}

// One friend with one unit: the two follow flags choose the group, and offered tells whether the
// level lies in that group's window.
struct OfferCase {
  bool followedByMe;
  bool follower;
  int level;
  bool offered;
};

TEST_F(RentalTest, LevelWindowsPerGroupAtBase50) {
  // The rows sit on the edges of each window. For mutual followers 46 and 80 are in while 45 and
  // 81 are out; for players only followed by the player the upper edge is 65, for the others 54.
  // Followers not followed back and players with no link share the last window.
  const OfferCase cases[] = {
      {true, true, 46, true},   {true, true, 80, true},    {true, true, 45, false},  {true, true, 81, false},
      {true, false, 46, true},  {true, false, 65, true},   {true, false, 45, false}, {true, false, 66, false},
      {false, true, 46, true},  {false, true, 54, true},   {false, true, 45, false}, {false, true, 55, false},
      {false, false, 54, true}, {false, false, 55, false},
  };
  for (const auto& c : cases) {
    // A new state per case, though each merge would replace friend "A" anyway, keeps the rows
    // independent.
    FriendState s;
    s.UpdateByFriends({MakeFriend("A", c.followedByMe, c.follower, {RentalUnit(7, c.level)})});
    const auto icons = cIconKeysDataFriend::RentalIcons(s, {}, 50, nullptr);
    EXPECT_EQ(icons.size(), c.offered ? 1u : 0u)
        << "followed " << c.followedByMe << " follower " << c.follower << " level " << c.level;
  }
}

// The friends are added in the reverse of the expected order, so 1, 2, 3 can come only from the
// group order and not from the table order. The null unit must be skipped without an icon.
TEST_F(RentalTest, GroupsComeInOrderAndEachIconNamesItsUnitAndOwner) {
  state.UpdateByFriends({
      MakeFriend("other", false, true, {RentalUnit(3, 50)}),
      MakeFriend("mine", true, false, {RentalUnit(2, 50)}),
      MakeFriend("mutual", true, true, {RentalUnit(1, 50), nullptr}),
  });
  const auto icons = cIconKeysDataFriend::RentalIcons(state, {}, 50, nullptr);
  // Stops the test on a mismatch, because the lines below index into icons.
  ASSERT_EQ(InvIds(icons), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(icons[0]->FrindId, "mutual");
  EXPECT_EQ(icons[0]->IconType(), eIconType::FollowerUnit);
  ASSERT_NE(icons[0]->UnitData, nullptr);
  EXPECT_EQ(icons[0]->UnitData->Level(), 50);
  EXPECT_EQ(icons[2]->FrindId, "other");
}

TEST_F(RentalTest, AtMostTwentyByExperienceThenLatestLogin) {
  std::vector<FriendPtr> friends;
  for (int i = 0; i < 25; ++i) {
    // Levels 50..74; the last two friends share level 74 and differ in login time.
    const int level = std::min(50 + i, 73) + (i >= 23 ? 1 : 0);
    friends.push_back(MakeFriend("f" + std::to_string(i), true, true, {RentalUnit(100 + i, level)},
                                 DateTime(2026, 3, 1, 0, 0, 0) + engine::TimeSpan::FromMinutes(i == 23 ? 5 : 1)));
  }
  state.UpdateByFriends(friends);
  // Calls the single-group method directly, since its map gives the owner code and the unit's
  // experience, and passes the limits of the mutual group by hand.
  const auto group = state.FindRentalFriendsIconKeyData(state.MutualFollowerFriends(), 50, 4, 30, 20, {}, nullptr);
  ASSERT_EQ(group.size(), 20u);
  auto it = group.begin();
  EXPECT_EQ(it->second, "f23");  // same experience as f24, later login
  ++it;
  EXPECT_EQ(it->second, "f24");
  // Starts at the largest value so that the first unit passes the comparison.
  int64_t previous = INT64_MAX;
  for (const auto& [unit, code] : group) {
    EXPECT_LE(unit->LevelExp, previous) << code;
    previous = unit->LevelExp;
  }
  // The five lowest (levels 50..54) fall out.
  for (const auto& [unit, code] : group) EXPECT_GE(unit->InvId, 105) << code;
}

TEST_F(RentalTest, ExcludedCardsDropButTheChosenUnitObjectStays) {
  // Level 99 lies above the mutual limit of 80 and card 101 is on the exclusion list, so this unit
  // would fail both tests if it were not forced.
  const auto chosen = RentalUnit(1, 99);
  const auto sameCard = RentalUnit(2, 50);
  const auto copyOfChosen = RentalUnit(3, 99);
  // Unit 4 has card 104, which is not excluded, and level 50, so it is offered in both calls below
  // and shows that the exclusion goes by card.
  state.UpdateByFriends({MakeFriend("A", true, true, {chosen, sameCard, copyOfChosen, RentalUnit(4, 50, 104)})});
  const auto icons = cIconKeysDataFriend::RentalIcons(state, {101}, 50, chosen);
  EXPECT_EQ(InvIds(icons), (std::vector<int>{1, 4}));  // out of range and excluded, yet it is the chosen one
  // Only the very object is forced: its twin of the same card and level is excluded now.
  EXPECT_EQ(InvIds(cIconKeysDataFriend::RentalIcons(state, {101}, 50, copyOfChosen)), (std::vector<int>{3, 4}));
}

TEST_F(RentalTest, AUnitWithoutBattleDataIsLoggedAndNotOffered) {
  // Nothing in the tables answers for card 999, so that unit gets no battle data. The second unit
  // of the same owner shows that the loop goes on after the skip.
  state.UpdateByFriends({MakeFriend("A", true, true, {RentalUnit(1, 50, 999), RentalUnit(2, 50)})});
  EXPECT_EQ(InvIds(cIconKeysDataFriend::RentalIcons(state, {}, 50, nullptr)), (std::vector<int>{2}));
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "has no battle data"));
}

// Loads no unit tables, so tests on this fixture stay with calls that do not compute levels. The
// world member gives access to the logged messages.
class FriendStateTest : public ::testing::Test {
 protected:
  engine::testing::World world;
  FriendState state;
};

TEST_F(FriendStateTest, TheLaterLinkTimeWinsAndAMissingOneKeepsTheKnownOne) {
  const DateTime nine(2026, 3, 1, 9, 0, 0), ten(2026, 3, 1, 10, 0, 0), eleven(2026, 3, 1, 11, 0, 0);
  struct Case {
    std::optional<DateTime> stored, incoming, expected;
  };
  // The rows cover an earlier, a later and a missing incoming time against a stored one, then a
  // first known time and no time on either side.
  const Case cases[] = {
      {ten, nine, ten},
      {ten, eleven, eleven},
      {ten, std::nullopt, ten},
      {std::nullopt, nine, nine},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    FriendState s;
    auto first = MakeFriend("A", true, true);
    first->LinkedAt = c.stored;
    s.UpdateByFriends({first});
    // Differs from the first friend in the follower flag, so the check below can tell that the
    // link time is the one field merged while the rest is replaced.
    auto second = MakeFriend("A", true, false);
    second->LinkedAt = c.incoming;
    s.UpdateByFriends({second});
    EXPECT_EQ(s.FindFriend("A")->LinkedAt, c.expected);
    EXPECT_FALSE(s.FindFriend("A")->IsFollower);  // every other field is the incoming one
  }
}

TEST_F(FriendStateTest, MergeReplacesInPlaceAppendsNewAndKeepsMissing) {
  state.UpdateByFriends({MakeFriend("A", true, true), MakeFriend("B", true, false), MakeFriend("C", false, true)});
  // Holds the old object so that the test can tell a replaced entry from one changed in place.
  const auto oldB = state.FindFriend("B");
  auto newB = MakeFriend("B", false, false, {RentalUnit(9, 10)});
  newB->Nickname = "renamed";
  FriendState incoming;
  // The null entry is logged and dropped here, while the incoming state is built, so the later
  // Update does not meet it.
  incoming.UpdateByFriends({newB, MakeFriend("D", true, true), nullptr});
  state.Update(incoming);
  // B keeps the second place although its flags and name changed, D goes to the end, and A and C
  // stay although the incoming state lacks them.
  EXPECT_EQ(Codes(state.Friends()), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_NE(state.FindFriend("B"), oldB);
  EXPECT_NE(state.FindFriend("B"), newB);  // a copy is stored
  EXPECT_EQ(state.FindFriend("B")->Nickname, "renamed");
  ASSERT_EQ(state.FindFriend("B")->RentalUnits().size(), 1u);
  EXPECT_NE(state.FindRentalUnit("B", 9), nullptr);
  EXPECT_EQ(state.FindRentalUnit("B", 8), nullptr);
  EXPECT_EQ(state.FindRentalUnit("Z", 9), nullptr);
  EXPECT_TRUE(world.HasLog(engine::LogType::Error, "empty friend entry"));
}

TEST_F(FriendStateTest, ViewsFollowTheFlags) {
  state.UpdateByFriends({MakeFriend("mutual", true, true), MakeFriend("mine", true, false),
                         MakeFriend("theirs", false, true), MakeFriend("none", false, false)});
  // MakeFriend has no parameter for this flag. Setting it through the returned pointer works
  // because FindFriend gives the stored object.
  state.FindFriend("none")->IsRecommended = true;
  using Codes_ = std::vector<std::string>;
  EXPECT_EQ(Codes(state.Friends()), (Codes_{"mutual", "mine", "theirs", "none"}));
  EXPECT_EQ(Codes(state.FollowingFriends()), (Codes_{"mutual", "mine"}));
  EXPECT_EQ(Codes(state.OnlyMeFollowingFriends()), (Codes_{"mine"}));
  EXPECT_EQ(Codes(state.FollowerFriends()), (Codes_{"mutual", "theirs"}));
  EXPECT_EQ(Codes(state.MutualFollowerFriends()), (Codes_{"mutual"}));
  EXPECT_EQ(Codes(state.NotFollowingFriends()), (Codes_{"theirs", "none"}));
  EXPECT_EQ(Codes(state.RecommendedFriends()), (Codes_{"none"}));
  EXPECT_EQ(state.FollowCount(), 2);
  state.UnFollowFriend("mine");
  // An unknown code must neither fail nor add an entry, so the count below falls by one, for
  // "mine" alone.
  state.UnFollowFriend("nobody");
  EXPECT_EQ(state.FollowCount(), 1);
  EXPECT_NE(state.FindFriend("mine"), nullptr);
}

TEST_F(FriendStateTest, SelectionOfFriendAndRentalUnit) {
  const auto unit = RentalUnit(5, 10);
  state.UpdateByFriends({MakeFriend("A", true, true, {unit})});
  EXPECT_FALSE(state.SelectRentalUnit(5));  // no friend chosen: nothing changes
  EXPECT_EQ(state.SelectedRentalUnit, nullptr);
  EXPECT_FALSE(state.SelectedRentalUnitAutoSkill);

  EXPECT_FALSE(state.SelectFriend("Z"));
  EXPECT_EQ(state.SelectedFriend, nullptr);
  ASSERT_TRUE(state.SelectFriend("A"));
  EXPECT_TRUE(state.SelectRentalUnit(5));
  EXPECT_EQ(state.SelectedRentalUnit, unit);
  EXPECT_TRUE(state.SelectedRentalUnitAutoSkill);
  // Switched off so that the next call can show that SelectRentalUnit turns it on again even when
  // it finds no unit.
  state.SetSelectedRentalUnitAutoSkill(false);
  EXPECT_FALSE(state.SelectRentalUnit(6));  // not lent: the choice is cleared, the flag set
  EXPECT_EQ(state.SelectedRentalUnit, nullptr);
  EXPECT_TRUE(state.SelectedRentalUnitAutoSkill);

  // Chooses the unit again, because the failed search above cleared it, so that the merge has a
  // full selection to act on.
  state.SelectRentalUnit(5);
  const auto chosen = state.SelectedFriend;
  // The new friend has the same code and a unit with the same inventory id but is a different
  // object, so the pointer comparisons below show that the selection was not moved to it.
  state.UpdateByFriends({MakeFriend("A", true, true, {RentalUnit(5, 10)})});
  EXPECT_EQ(state.SelectedFriend, chosen);  // the selection survives a merge
  EXPECT_EQ(state.SelectedRentalUnit, unit);
  // A failed friend selection clears the friend alone, which is why UnselectFriend is still needed
  // to drop the unit and the flag.
  EXPECT_FALSE(state.SelectFriend("Z"));
  EXPECT_EQ(state.SelectedRentalUnit, unit);  // the rental choice is left as it was
  state.UnselectFriend();
  EXPECT_EQ(state.SelectedFriend, nullptr);
  EXPECT_EQ(state.SelectedRentalUnit, nullptr);
  EXPECT_FALSE(state.SelectedRentalUnitAutoSkill);
}

TEST_F(FriendStateTest, ClearNotFollowingFriendsDropsTheirSelectionAndThem) {
  state.UpdateByFriends({MakeFriend("mine", true, false, {RentalUnit(1, 10)}), MakeFriend("theirs", false, true),
                         MakeFriend("none", false, false, {RentalUnit(2, 10)})});
  // Selects a friend who is not followed, so clearing must drop the selection together with the
  // entry. "theirs" goes too: being a follower does not keep a friend in the table.
  state.SelectFriend("none");
  state.SelectRentalUnit(2);
  state.ClearNotFollowingFriends();
  EXPECT_EQ(state.SelectedFriend, nullptr);
  EXPECT_EQ(state.SelectedRentalUnit, nullptr);
  EXPECT_EQ(Codes(state.Friends()), (std::vector<std::string>{"mine"}));
  EXPECT_NE(state.FindRentalUnit("mine", 1), nullptr);

  // The opposite case: the selected friend is followed, so clearing again leaves both the friend
  // and the unit chosen.
  state.SelectFriend("mine");
  state.SelectRentalUnit(1);
  state.ClearNotFollowingFriends();
  EXPECT_NE(state.SelectedFriend, nullptr);
  EXPECT_NE(state.SelectedRentalUnit, nullptr);

  // A merge replaced the selected friend with one no longer followed: the table entry decides.
  state.UpdateByFriends({MakeFriend("mine", false, false)});
  state.ClearNotFollowingFriends();
  EXPECT_EQ(state.SelectedFriend, nullptr);
  EXPECT_TRUE(state.Friends().empty());
}

TEST_F(FriendStateTest, LastLinkTimePerKind) {
  // The three times rise from the narrowest kind to the widest, so each kind has a different
  // answer and a wrong filter shows up.
  const DateTime early(2026, 3, 1, 9, 0, 0), late(2026, 3, 2, 9, 0, 0), latest(2026, 3, 3, 9, 0, 0);
  auto mutual = MakeFriend("mutual", true, true);
  mutual->LinkedAt = early;
  auto follower = MakeFriend("theirs", false, true);
  follower->LinkedAt = late;
  auto mine = MakeFriend("mine", true, false);
  // Holds the latest time of all but does not follow the player, so it may count only for
  // Type::None.
  mine->LinkedAt = latest;
  // A mutual follower without a link time, which must not disturb the search for the latest.
  auto unlinked = MakeFriend("unlinked", true, true);
  state.UpdateByFriends({mutual, follower, mine, unlinked});
  EXPECT_EQ(state.FindLastLinkedAt(Type::MutualFollow), early);
  EXPECT_EQ(state.FindLastLinkedAt(Type::Follower), late);
  EXPECT_EQ(state.FindLastLinkedAt(Type::None), latest);

  struct Case {
    std::optional<DateTime> at;
    Type type;
    bool expected;
  };
  // early against mutual followers and late against followers test equality, which counts as true.
  // late is past the latest mutual link, and a missing time is false even though links exist.
  const Case cases[] = {
      {early, Type::MutualFollow, true}, {late, Type::MutualFollow, false}, {late, Type::Follower, true},
      {std::nullopt, Type::None, false}, {latest, Type::None, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(state.AnyOverTimeLinkedAt(c.at, c.type), c.expected) << static_cast<int>(c.type);
  }
  // With no friends there is no latest time, so any given time compares as false.
  FriendState empty;
  EXPECT_FALSE(empty.FindLastLinkedAt(Type::None).has_value());
  EXPECT_FALSE(empty.AnyOverTimeLinkedAt(early, Type::None));
}

}  // namespace

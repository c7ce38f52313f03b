/*
 * Tests the local mirror of an account by feeding it server records through its setters and
 * reading them back through queries, preferences and subscription counts. The tests work on the
 * one UserData::Instance(), with a world built per test that holds the engine objects
 * subscriptions are tied to. Much of the expected behaviour is about merging: later unit lists,
 * friend states, metadata and preferences add to what is there, and Clear is what empties the
 * mirror. Tests that need levels load master data tables first, because a level is worked out from
 * experience and is not part of the unit record.
 */
#include "account/mirror/UserData.h"

#include <gtest/gtest.h>

#include "account/battle/PlayerData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "server/records/player/ShopRecords.h"

namespace {

using account_test::Unit;
using Ids = std::vector<int>;

// Base fixture, also used by HomeUnitTest. The world is a member, so it already exists when a
// derived SetUp starts to fill the mirror.
class UserDataTest : public ::testing::Test {
 protected:
  UserData& User() { return *UserData::Instance(); }
  engine::testing::World world;
};

// The first list sets the baseline and marks nothing as new. After that, an id not seen before
// counts as a new face.
TEST_F(UserDataTest, NewFaceRule) {
  User().SetUnitData({Unit(1, 101), Unit(2, 102)});
  EXPECT_TRUE(User().NewfaceUnitList().empty());
  // Unit 2 is missing from this list but stays in the mirror: a list adds and updates, and does
  // not remove.
  User().SetUnitData({Unit(1, 101), Unit(5, 105)});
  EXPECT_EQ(User().NewfaceUnitList(), Ids{5});
  EXPECT_EQ(User().GetAllUnitInvIds(), (Ids{1, 2, 5}));  // 1 kept its place, 2 stays
  EXPECT_FALSE(User().IsNewface(eBattleObjectType::Player, 1));
  EXPECT_TRUE(User().IsNewface(eBattleObjectType::Player, 5));
  // The mark is kept per object type, so id 5 is new as a Player but not as a Bom.
  EXPECT_FALSE(User().IsNewface(eBattleObjectType::Bom, 5));
  // A combination of types matches nothing and must leave the mark in place, because the next call
  // still finds it. A call with the single type returns true and uses the mark up, so repeating it
  // gives false.
  EXPECT_FALSE(User().HaveSeenFace(eBattleObjectType::Player | eBattleObjectType::Token | eBattleObjectType::Bom, 5));
  EXPECT_TRUE(User().HaveSeenFace(eBattleObjectType::Player, 5));
  EXPECT_FALSE(User().HaveSeenFace(eBattleObjectType::Player, 5));
}

TEST_F(UserDataTest, AKnownUnitIsReplacedInPlace) {
  User().SetUnitData({Unit(1, 101), Unit(2, 102)});
  auto again = Unit(1, 101);
  // Changed so the replacement can be seen: the unit must show the new experience while the order
  // of ids stays 1, 2.
  again.totalExp = 999;
  User().SetUnitData({again});
  EXPECT_EQ(User().GetAllUnitInvIds(), (Ids{1, 2}));
  EXPECT_EQ(User().GetPossUnitFromInvId(1)->LevelExp, 999);
}

TEST_F(UserDataTest, PagesOfOneListCountAsOneList) {
  User().SetUnitData({Unit(1, 101)});
  // The true marks this as a further page of the list before it. Unit 2 is therefore still part of
  // the baseline and not a new face.
  User().SetUnitData({Unit(2, 102)}, true);
  EXPECT_TRUE(User().NewfaceUnitList().empty());  // still the first list after login

  User().SetUnitData({Unit(1, 101), Unit(3, 103)});
  // Unit 4 joins unit 3 among the new faces. Had this page been treated as a list of its own, the
  // marks from the first page could be lost.
  User().SetUnitData({Unit(2, 102), Unit(4, 104)}, true);
  EXPECT_EQ(User().NewfaceUnitList(), (Ids{3, 4}));
}

// Boms go through the same baseline rule with their own state: the first bom list marks nothing,
// the second marks 2. Inventory ids are looked up per table, so bom 1 is not found as a unit.
TEST_F(UserDataTest, BomsHaveTheirOwnTableAndList) {
  User().SetBomData({Unit(1, 900)});
  User().SetBomData({Unit(2, 901)});
  EXPECT_EQ(User().NewfaceBomList(), Ids{2});
  EXPECT_TRUE(User().NewfaceUnitList().empty());
  EXPECT_EQ(User().GetPossBomCount(), 2);
  EXPECT_EQ(User().GetPossBomFromCardId(901)->InvId, 2);
  EXPECT_EQ(User().GetPossUnitFromInvId(1), nullptr);
}

TEST_F(UserDataTest, UnitQueries) {
  // Units 1 and 3 share card 101. Lookups by card give the first in table order, the count gives
  // 2, and GetAllCharaIds keeps the repeat.
  User().SetUnitData({Unit(1, 101), Unit(2, 102), Unit(3, 101)});
  EXPECT_EQ(User().GetPossUnitFromCardId(101)->InvId, 1);
  EXPECT_EQ(User().GetUnitIdToInvId(101), 1);
  // An unknown card gives inventory id 0, so 0 has to be read as no unit.
  EXPECT_EQ(User().GetUnitIdToInvId(999), 0);
  EXPECT_EQ(User().GetPossessUnitCount(101), 2);
  EXPECT_EQ(User().GetAllCharaIds(), (Ids{101, 102, 101}));
  EXPECT_TRUE(User().IsPosessUnit(2));
  EXPECT_FALSE(User().AnyPossessUnitCardId(999));
  EXPECT_FALSE(User().IsLocked(1));
  User().UpdateLock(1, true);
  EXPECT_TRUE(User().IsLocked(1));
}

TEST_F(UserDataTest, BomSkillLevelSumCountsUnlockedSkills) {
  auto bom = Unit(1, 900);
  bom.abilityLevel = 3;
  bom.skillLevels = {2, 5, 7};
  bom.skillUnlocked = {true, false, true};
  bom.skillIndex = 2;
  User().SetBomData({bom});
  // The ability level 3 counts in full, and then the unlocked skill levels 2 and 7. The 5 is left
  // out because its flag is false.
  EXPECT_EQ(User().GetPossBomSkillLvSum(), 3 + 2 + 7);
  // Level 7 sits at index 2 of skillLevels, the index held in skillIndex. A card that is not owned
  // gives 0.
  EXPECT_EQ(User().GetMissionBomSkilLevel(900), 7);
  EXPECT_EQ(User().GetMissionBomSkilLevel(1), 0);
}

// Owns three units and lists their cards in the home preference. It does not call UpdateHomeUnit,
// so a test begins with the placeholder home unit.
class HomeUnitTest : public UserDataTest {
 protected:
  void SetUp() override {
    User().SetUnitData({Unit(1, 100), Unit(2, 200), Unit(3, 300)});
    User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({100, 200, 300}));
  }
  int HomeCard() { return User().HomeUnitId()->CharaId; }
};

TEST_F(HomeUnitTest, ShiftWrapsBothWays) {
  // With a single card listed, UpdateHomeUnit has one possible result, which fixes the starting
  // point. The full list is put back afterwards without another update, so the home unit stays
  // 200.
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({200}));
  User().UpdateHomeUnit();
  EXPECT_EQ(HomeCard(), 200);
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({100, 200, 300}));
  // From index 1 the shifts go to 2, wrap round to 0, and wrap back to 2.
  User().ShiftHomeUnit(+1);
  EXPECT_EQ(HomeCard(), 300);
  User().ShiftHomeUnit(+1);
  EXPECT_EQ(HomeCard(), 100);
  User().ShiftHomeUnit(-1);
  EXPECT_EQ(HomeCard(), 300);
  EXPECT_EQ(User().homeUnitDrawIllust(), CharacterType::DrawIllust::Normal);
}

TEST_F(HomeUnitTest, UnknownCardGivesFirstOrLastPosition) {
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({300, 200}));  // the placeholder home unit has card 0
  User().ShiftHomeUnit(+1);
  EXPECT_EQ(HomeCard(), 300);
  // Card 999 is not owned, so the home unit becomes the first unit, card 100. That card is not in
  // the next list either, so a shift of -1 has no position to start from and takes the last entry,
  // 200.
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({999}));
  User().UpdateHomeUnit();
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({300, 200}));
  User().ShiftHomeUnit(-1);
  EXPECT_EQ(HomeCard(), 200);
}

TEST_F(HomeUnitTest, ACardNoLongerOwnedFallsBackToTheFirstUnit) {
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({999}));
  User().UpdateHomeUnit();
  EXPECT_EQ(HomeCard(), 100);
  // The profile unit has its own preference key, holding a single card and not a list.
  User().HomePrefs.Update("fav_unit_card", 300);
  User().UpdateProfileUnit();
  EXPECT_EQ(User().ProfileUnit()->CharaId, 300);
}

// The preference names card 100 but the mirror owns no unit, so there is not even a first unit to
// fall back on. The placeholder with card 0 stays, and subscribers hear nothing because nothing
// changed.
TEST_F(UserDataTest, NoOwnedUnitLeavesTheHomeUnitAndRaisesNothing) {
  auto host = engine::GameObject::Create("host");
  int calls = 0;
  User().SubScribe([&](UserData&) { ++calls; }, host->transform(), {UserData::Param::HomeUnit});
  User().HomePrefs.Update("my_page_unit_cards", Prefs::Table::array({100}));
  User().UpdateHomeUnit();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(User().HomeUnitId()->CharaId, 0);
  EXPECT_EQ(User().homeUnitDrawIllust(), CharacterType::DrawIllust::None);
}

TEST_F(UserDataTest, SubscriptionsFilterByParamAndEndWithTheirObject) {
  User().SetUnitData({Unit(1, 100)});
  auto host = engine::GameObject::Create("host");
  int home = 0, any = 0;
  User().SubScribe([&](UserData&) { ++home; }, host->transform(), {UserData::Param::HomeUnit});
  // Without a parameter list the callback hears each kind of change: once for Exp and once for
  // HomeUnit, which makes 2.
  User().SubScribe([&](UserData&) { ++any; }, host->transform());
  // A null transform gives the subscription no object to live with, and it is never called. If it
  // were, any would reach 4 here.
  User().SubScribe([&](UserData&) { ++any; }, nullptr);
  User().Notify(UserData::Param::Exp);
  User().UpdateHomeUnit();
  EXPECT_EQ(home, 1);
  EXPECT_EQ(any, 2);
  // The subscriptions end with the host, with no explicit unsubscribe. The update after this must
  // leave both counts as they were.
  engine::DestroyImmediate(host.get());
  User().UpdateHomeUnit();
  EXPECT_EQ(home, 1);
  EXPECT_EQ(any, 2);
}

TEST_F(UserDataTest, ShopSpecialFavoursRaiseNoSalesNotice) {
  auto host = engine::GameObject::Create("host");
  int sales = 0;
  User().SubScribe([&](UserData&) { ++sales; }, host->transform(), {UserData::Param::SalesUpdate});
  // The element type of the vector picks the overload, so both lists can stay empty. Only the
  // PeriodInfo overload raises SalesUpdate.
  User().UpdateShopState(std::vector<pav::api::SpecialFavorData>{});
  EXPECT_EQ(sales, 0);
  User().UpdateShopState(std::vector<pav::api::PeriodInfo>{});
  EXPECT_EQ(sales, 1);
}

TEST_F(UserDataTest, FormationFromTheServerAndDeckQueries) {
  User().SetUnitData({Unit(1, 100, {5, 0, 0, 0}), Unit(2, 200)});
  ServerData::PlayerTeam team;
  team.teamId = 3;
  team.teamName = "";
  team.slots.slot[0] = ServerData::PlayerTeamSlot::Slot(1, false, 1, {8, 0, 0, 0});
  // Inventory id 77 is not among the owned units. The slot is accepted in the deck but left out
  // when the deck is turned into units.
  team.slots.slot[1] = ServerData::PlayerTeamSlot::Slot(77, true, 0, {});
  team.slots.bom = 40;
  team.enableBomStaticBuff = false;
  User().SetFormationData({team});
  auto deck = User().GetFormationData().GetDeckData(3);
  EXPECT_EQ(deck->DeckName(), "チーム3");
  EXPECT_EQ(deck->GetBom(), 40);
  EXPECT_FALSE(deck->EnableBomStaticBuff());

  const auto units = User().GetDeckUnits(deck.get());
  ASSERT_EQ(units.size(), 1u);  // 77 is not owned
  EXPECT_EQ(units[0]->ActiveSkillIndex, 1);
  // Inside a deck the slot's abilities replace the unit's own: unit 1 carries {5, 0, 0, 0} but
  // shows {8, 0, 0, 0} here.
  EXPECT_EQ(units[0]->AttachAbilityIds, (Ids{8, 0, 0, 0}));
  EXPECT_TRUE(User().GetDeckUnits(nullptr).empty());

  // Puts unit 2 into deck 1 only. With 0 as the deck number it is found there, while 3 limits the
  // search to deck 3, where it is missing.
  User().GetFormationData().GetDeckData(1)->SetSlots(Ids{2});
  EXPECT_TRUE(User().IsFormationSetted(2, false, 0));
  EXPECT_FALSE(User().IsFormationSetted(2, false, 3));
  EXPECT_TRUE(User().IsFormationSetted(1, false, 3));
  // The true asks about boms, so 40 is compared with the deck's bom and not with its unit slots.
  EXPECT_TRUE(User().IsFormationSetted(40, true, 3));
  EXPECT_EQ(User().GetAttachAbilityIdsFromInvId(1, deck.get()), (Ids{8, 0, 0, 0}));
  // Without a deck the unit's own abilities are returned. A unit that is not owned gives an empty
  // list and not four zeros.
  EXPECT_EQ(User().GetAttachAbilityIdsFromInvId(1, nullptr), (Ids{5, 0, 0, 0}));
  EXPECT_TRUE(User().GetAttachAbilityIdsFromInvId(99, nullptr).empty());
}

TEST_F(UserDataTest, LendSlotsFollowTheServersList) {
  EXPECT_EQ(User().LendUnitIds(), (Ids{0, 0, 0}));
  User().SetUnitData({Unit(1, 100)});
  // The list's length decides the number of slots, which grows from three to four. Id 9 is not
  // owned, so its slot reads as null in GetLendUnits, and positions are kept instead of closed up.
  User().UpdateLendUnits({1, 9, 0, 0});
  EXPECT_EQ(User().LendUnitIds().size(), 4u);
  const auto lent = User().GetLendUnits();
  EXPECT_EQ(lent[0]->InvId, 1);
  EXPECT_EQ(lent[1], nullptr);
  User().UpdateLendUnit(1, 1);
  // Slot 10 lies outside the four slots: the write is ignored and reading it gives 0.
  User().UpdateLendUnit(10, 1);
  EXPECT_EQ(User().GetLendUnitInvIds(1), 1);
  EXPECT_EQ(User().GetLendUnitInvIds(10), 0);
}

// Covers a list and a plain value, since Clear has to reset both kinds of state.
TEST_F(UserDataTest, ClearGivesAnEmptyMirror) {
  User().SetUnitData({Unit(1, 100)});
  User().SetUnitPossessMax(300);
  UserData::Instance()->Clear();
  EXPECT_TRUE(User().GetAllPossUnitData().empty());
  EXPECT_EQ(User().UnitPossessMax, 0);
}

}  // namespace

namespace {

TEST(UserDataLevelTest, IsOverUnitLevelReadsTheOwnedUnitsLevel) {
  // Levels are looked up in the unit tables, so these must be loaded before a level can be asked
  // for.
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  auto unit = account_test::Unit(1, 101);
  unit.totalExp = 150;  // level 2 of rarity 1
  UserData::Instance()->SetUnitData({unit});
  auto& user = *UserData::Instance();
  // The comparison includes the level itself: a unit at level 2 passes 1 and 2 but not 3.
  EXPECT_TRUE(user.IsOverUnitLevel(101, 1));
  EXPECT_TRUE(user.IsOverUnitLevel(101, 2));
  EXPECT_FALSE(user.IsOverUnitLevel(101, 3));
  // An unowned card fails even against 0, so it is not treated as a unit of level 0.
  EXPECT_FALSE(user.IsOverUnitLevel(102, 0));  // not owned
}

}  // namespace

namespace {

TEST(UserDataFriends, TheMirrorMergesEveryIncomingFriendState) {
  engine::testing::World world;
  auto& user = *UserData::Instance();
  auto first = std::make_shared<Friend>();
  first->UserCode = "A";
  first->IsFollwedByMe = true;
  FriendState incoming;
  incoming.UpdateByFriends({first});
  user.UpdateFriendState(incoming);
  auto second = std::make_shared<Friend>();
  second->UserCode = "B";
  FriendState later;
  // The second state holds only B. Friend A and its follow flag must survive, so a friend missing
  // from an update is not taken as removed.
  later.UpdateByFriends({second});
  user.UpdateFriendState(later);
  ASSERT_EQ(user.FriendState.Friends().size(), 2u);  // A stays, B is added
  EXPECT_TRUE(user.FriendState.FindFriend("A")->IsFollwedByMe);
  UserData::Instance()->Clear();
  EXPECT_TRUE(UserData::Instance()->FriendState.Friends().empty());
}

}  // namespace

namespace {

class UserDataRecordsTest : public ::testing::Test {
 protected:
  UserData& User() { return *UserData::Instance(); }
  engine::testing::World world;
};

TEST_F(UserDataRecordsTest, MetaDataIsMadeFromTheFirstRecordAndRaisesNameChanges) {
  EXPECT_EQ(User().MetaData, nullptr);
  auto host = engine::GameObject::Create("host");
  int names = 0;
  User().SubScribe([&](UserData&) { ++names; }, host->transform(), {UserData::Param::PlayerName});
  UserMetaData player("P1");
  player.TutorialProgress = 3;
  User().SetMetaData(player);
  ASSERT_NE(User().MetaData, nullptr);
  EXPECT_EQ(User().MetaData->Code, std::optional<std::string>("P1"));
  EXPECT_EQ(User().MetaData->TutorialProgress, 3);
  EXPECT_EQ(names, 0);
  // This record carries a nickname and no code. Fields it leaves unset must not wipe the stored
  // ones, which is why the code is still P1 at the end.
  UserMetaData nickname;
  nickname.Nickname = "Mio";
  User().SetMetaData(nickname);
  // The same nickname again changes nothing, so the count stays at 1.
  User().SetMetaData(nickname);
  EXPECT_EQ(names, 1);
  EXPECT_EQ(User().MetaData->Code, std::optional<std::string>("P1"));
  EXPECT_EQ(User().MetaData->Nickname, std::optional<std::string>("Mio"));
}

TEST_F(UserDataRecordsTest, PrefsMergePerCategoryAndCommit) {
  // A key set only on this side. It shows later that the server's table is merged in, and that
  // Clear removes it.
  User().HomePrefs.Update("local_only", 1);
  const auto home =
      Prefs::Create(std::string(Prefs::Category_HomeFavorite), R"({"fav_unit_card":12,"my_page_unit_cards":[12,30]})");
  const auto cutin = Prefs::Create(std::string(Prefs::Category_BomCutinOption), R"({"mode":1,"displayed_5":true})");
  const auto stranger = Prefs::Create(std::string("some_other_category"), R"({"mode":2})");
  ASSERT_TRUE(home && cutin && stranger);
  // An unknown category and a null entry are skipped without stopping the loop, since cutin comes
  // last and still has to be applied.
  User().UpdatePrefs({home, stranger, nullptr, cutin});
  EXPECT_EQ(User().HomePrefs.FavoriteUnitCardId(), 12);
  EXPECT_EQ(User().HomePrefs.GetAsInt("local_only", 0), 1);  // a key the server lacks stays
  // After the merge the whole table counts as committed, including the local key.
  EXPECT_EQ(User().HomePrefs.CommittedTable(), User().HomePrefs.GetTable());
  // The displayed_5 entry switches the cut-in off for 5 alone, so 6 is still enabled.
  EXPECT_FALSE(User().BomCutinPrefs.EnableCutin(5));
  EXPECT_TRUE(User().BomCutinPrefs.EnableCutin(6));
  EXPECT_EQ(User().GameOptionPrefs.ToJson(), "{}");

  UserData::Instance()->Clear();
  User().UpdatePrefs({home});
  EXPECT_EQ(User().HomePrefs.ToJson(), R"({"fav_unit_card":12,"my_page_unit_cards":[12,30]})");
}

TEST_F(UserDataRecordsTest, PremiumAnswerKeepsTheShownFlagAndTrainingIsForgottenAtClear) {
  User().UpdatePremiumBenefits(ZuvPremiumState(true, 2026, 3, {}));
  User().ZuvPremiumState.UpdateShow(true);
  // The month moves from 3 to 4, while the shown flag set in between stays true. Only Clear resets
  // it.
  User().UpdatePremiumBenefits(ZuvPremiumState(true, 2026, 4, {}));
  EXPECT_TRUE(User().ZuvPremiumState.IsShown);
  EXPECT_EQ(User().ZuvPremiumState.Month, 4);
  User().TrainingMenuRecord.Save(9, {1});
  UserData::Instance()->Clear();
  EXPECT_TRUE(User().TrainingMenuRecord.Load(9).empty());
  EXPECT_FALSE(User().ZuvPremiumState.IsShown);
}

// Builds a drop entry with its slot and item id, the two values the pick-up test tells entries
// apart by.
ServerData::DropItemData Drop(int slot, std::string rid) {
  ServerData::DropItemData d;
  d.slot = slot;
  d.item = ServerData::ItemData(std::move(rid), 1);
  return d;
}

TEST_F(UserDataRecordsTest, DropPickUpsRaiseDropCountOnlyWhenAnEntryWasMarked) {
  auto host = engine::GameObject::Create("host");
  int notices = 0;
  User().SubScribe([&](UserData&) { ++notices; }, host->transform(), {UserData::Param::DropCount});
  User().SetDropItemList({Drop(1, "item.a"), Drop(2, "item.b")});
  EXPECT_EQ(notices, 0);  // nothing picked up before or after
  EXPECT_FALSE(User().AddDropItem("item.c"));
  EXPECT_EQ(notices, 0);
  // Marks the entry whose item id matches. The array then lists picked-up entries only, here the
  // one in slot 2. An id with no entry returns false and raises nothing.
  EXPECT_TRUE(User().AddDropItem("item.b"));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(User().DropCount(), 1);
  ASSERT_EQ(User().GetDropItemArray().size(), 1u);
  EXPECT_EQ(User().GetDropItemArray()[0].slot, 2);
  // A new quest start forgets the picked-up drop and says so.
  User().SetDropItemList({Drop(5, "item.b")});
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(User().DropCount(), 0);
  // Raises a notice although the count is already 0. The entries go too, so item.b can no longer
  // be picked up.
  User().ClearDropItem();
  EXPECT_EQ(notices, 3);
  EXPECT_FALSE(User().AddDropItem("item.b"));
}

TEST_F(UserDataRecordsTest, TheExSkillViewIsMadeOnceAndReadsThisMirror) {
  UserExSkill& first = User().ExSkill();
  // Comparing addresses shows that both calls return the same object, so a caller may keep the
  // reference.
  EXPECT_EQ(&first, &User().ExSkill());
  EXPECT_FALSE(first.CanChangeExSkill(1));  // no such unit
  // The units are set after first was taken, and first still sees them: the view reads the mirror
  // at each call and holds no copy. The key names card 100 before the dash, so 101-1 finds no
  // unit.
  User().SetUnitData({Unit(1, 100)});
  EXPECT_TRUE(first.HasUnitOfExSkillKeyItem("item.exskill_key.100-1"));
  EXPECT_FALSE(first.HasUnitOfExSkillKeyItem("item.exskill_key.101-1"));
}

}  // namespace

namespace {

TEST(UserDataBattleData, JobSystemMaxLevelAndPlayerDataOfOwnedUnits) {
  account_test::UnitTablesWorld tables;
  cJobDataTable jobs;
  // Jobs 100, 101 and 102 share system 7, and job 200 belongs to system 8. The table must be added
  // before Load.
  for (const auto& [id, system] : std::vector<std::pair<int, int>>{{100, 7}, {101, 7}, {102, 7}, {200, 8}}) {
    cJobData j;
    j.id = id;
    j.system_id = system;
    jobs.table.push_back(j);
  }
  tables.w.source->AddTable("job_data.asset", jobs);
  ASSERT_TRUE(tables.Load());
  auto& user = *UserData::Instance();
  auto levelThree = Unit(1, 101);
  levelThree.totalExp = 300;
  auto levelTwo = Unit(2, 101);
  levelTwo.totalExp = 100;
  // The lower level is put first on purpose of the checks below: the maximum for system 7 must be
  // 3 although a level 2 unit comes before it, and the filtered list must keep table order.
  user.SetUnitData({levelTwo, levelThree, Unit(3, 104)});

  EXPECT_EQ(user.GetMissionJobSystemMaxLevel(7), 3);
  // Only the unit of card 104 can supply this, with no experience and so level 1. System 9 has no
  // owned unit and gives 0.
  EXPECT_EQ(user.GetMissionJobSystemMaxLevel(8), 1);
  EXPECT_EQ(user.GetMissionJobSystemMaxLevel(9), 0);
  EXPECT_EQ(user.GetAllPossPlayerData().size(), 3u);
  const auto card101 = user.GetAllPossPlayerData([](const UnitBasisData& u) { return u.CharaId == 101; });
  ASSERT_EQ(card101.size(), 2u);
  EXPECT_EQ(card101[0]->Level(), 2);  // table order
  EXPECT_EQ(card101[1]->Level(), 3);

  auto row = std::make_shared<cMissionData>();
  row->id = 5;
  row->condition = static_cast<int>(MissionConditionType::JobSystemMaxLevel);
  // The mission names the job system as text. Its progress is read from the mirror and matches
  // GetMissionJobSystemMaxLevel(7).
  row->target = "7";
  EXPECT_EQ(MissionItemState(row, MissionStatus::InProgress).Progress(), 3);
  row->target = "x";  // not a number reads as system 0
  EXPECT_EQ(MissionItemState(row, MissionStatus::InProgress).Progress(), 0);
}

TEST(UserDataBingo, UpdatesReachTheScreensCardAndAreDroppedWithoutOne) {
  engine::testing::World world;
  auto& user = *UserData::Instance();
  ServerData::BingoInfo info;
  info.complete_status = 2;
  // No card is set yet, so the update is dropped and must not create one.
  user.UpdateBingoState(info);  // logged, nothing to update
  EXPECT_EQ(user.BingoState, nullptr);
  ServerData::BingoData data;
  data.SheetNumbers.assign(36, 1);
  user.SetSessionBingoState(
      std::make_shared<ServerData::SessionBingoState>(ServerData::SessionBingoState::CreateFromMaster(data)));
  // The same info as before, now with a card to receive it, so its status 2 arrives.
  user.UpdateBingoState(info);
  EXPECT_EQ(user.BingoState->complete, 2);
}

}  // namespace

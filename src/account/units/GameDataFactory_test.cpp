/*
 * Checks the factory's lookups against a small set of master tables that the tables helper holds.
 * Loading that helper also runs the factory's Init, so a test that needs an extra table cached
 * adds it to the source before calling Load. The factory is a singleton reached through F(), while
 * the tables belong to the fixture or the test body. Failures that give a default or nothing are
 * checked through the captured log as well as through the returned value.
 */
#include "account/units/GameDataFactory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

using Ids = std::vector<int>;

// Googletest builds a new fixture object for each test, so each one starts with its own tables
// helper and its own load.
class GameDataFactoryTest : public ::testing::Test {
 protected:
  // A fatal failure here makes googletest skip the test body, so the lookups below do not run on
  // tables that failed to load.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }
  GameDataFactory& F() { return *GameDataFactory::Instance(); }
  account_test::UnitTablesWorld tables;
};

// Matches any part of a captured message, so a test can look for the stable piece of a longer
// text. Capture has to be switched on before the call whose message is wanted.
bool Logged(const std::string& text) {
  const auto& log = engine::Debug::Captured();
  return std::any_of(log.begin(), log.end(),
                     [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

// The ids are compared as a sequence because the dictionary keeps insertion order. Card 201 is
// found as a Bom card and must stay out of the player dictionary.
TEST_F(GameDataFactoryTest, InitFillsTheThreeCardDictionariesInOrder) {
  Ids ids;
  for (const auto& card : F().UnitCards()) ids.push_back(card->id);
  EXPECT_EQ(ids, (Ids{101, 102, 103, 104, 501, 502}));
  ASSERT_NE(F().GetBomUnitCard(201), nullptr);
  ASSERT_NE(F().GetEnemyData(301), nullptr);
  EXPECT_EQ(F().GetPlayerUnitCard(201), nullptr);
  ASSERT_NE(F().RarityTable, nullptr);
  ASSERT_NE(F().JobDataTable, nullptr);
  ASSERT_NE(F().TribeTable, nullptr);
}

// Card 101 exists, so its failing cases fail because of the kind and not because of the id. The
// last case combines Player with another flag: the kind is matched as a whole value, not bit by
// bit.
TEST_F(GameDataFactoryTest, GetUnitCardNamesADictionaryOnlyForPlayerAndBom) {
  struct Case {
    int id;
    eBattleObjectType type;
    bool found;
  };
  for (const Case& c : {Case{101, eBattleObjectType::Player, true}, Case{201, eBattleObjectType::Bom, true},
                        Case{201, eBattleObjectType::Player, false}, Case{101, eBattleObjectType::Enemy, false},
                        Case{101, eBattleObjectType::Token, false}, Case{101, eBattleObjectType::None, false},
                        Case{101, eBattleObjectType::Player | eBattleObjectType::Token, false}}) {
    EXPECT_EQ(F().GetUnitCard(c.id, c.type) != nullptr, c.found) << c.id << " " << static_cast<int>(c.type);
  }
}

TEST_F(GameDataFactoryTest, ClassRowOfAStepIsClassIdPlusRank) {
  // Class 100 at rank 2 is row 102. Rank 3 would be row 103, which the table does not have, so
  // AnyNextJob below answers false.
  ASSERT_NE(F().GetJobData(100, 2), nullptr);
  EXPECT_EQ(F().GetJobData(100, 2)->id, 102);
  EXPECT_TRUE(F().AnyNextJob(100, 1));
  EXPECT_FALSE(F().AnyNextJob(100, 3));
  // The largest int plus 1 does not fit in an int, so the lookup has to answer none instead of
  // wrapping round to another row id.
  EXPECT_EQ(F().GetJobData(std::numeric_limits<int>::max(), 1), nullptr);
  EXPECT_EQ(F().GetTargetEquipmentPatterns(101, 1).size(), 2u);
  EXPECT_TRUE(F().GetTargetEquipmentPatterns(101, 0).empty());
  EXPECT_TRUE(F().GetTargetEquipmentPatterns(999, 1).empty());
}

// Cards 101, 102 and 103 form one chain, so walking back from 103 gives 102 and then 101. Steps go
// behind whatever the caller passed in: {7} becomes {7, 102, 101}. With no earlier step the
// argument comes back as it was, so a missing list stays missing and does not turn into an empty
// one.
TEST_F(GameDataFactoryTest, EarlierClassStepsNearestFirst) {
  EXPECT_EQ(F().GetBeforeClassIds(101), std::nullopt);
  EXPECT_EQ(F().GetBeforeClassIds(101, Ids{7}), Ids{7});
  EXPECT_EQ(F().GetBeforeClassIds(103), (Ids{102, 101}));
  EXPECT_EQ(F().GetBeforeClassIds(103, Ids{7}), (Ids{7, 102, 101}));
  EXPECT_EQ(F().GetBeforeClassIds(0, Ids{7}), Ids{7});
}

// Walks the same chain forwards: 101 leads to 102 and 103, and 103 is the last step. An unknown
// card such as 999 also leaves the argument as it was.
TEST_F(GameDataFactoryTest, LaterClassStepsNearestFirst) {
  EXPECT_EQ(F().GetAfterClassIds(101), (Ids{102, 103}));
  EXPECT_EQ(F().GetAfterClassIds(103), std::nullopt);
  EXPECT_EQ(F().GetAfterClassIds(103, Ids{1}), Ids{1});
  EXPECT_EQ(F().GetAfterClassIds(999), std::nullopt);
}

// Cards 501 and 502 lead to each other. From 501 the walk adds 502, meets 501 again and stops, so
// the starting card is not part of the result in either direction.
TEST_F(GameDataFactoryTest, AClassChainThatComesBackOnItselfEnds) {
  engine::Debug::SetCapture(true);
  EXPECT_EQ(F().GetAfterClassIds(501), Ids{502});
  EXPECT_EQ(F().GetBeforeClassIds(501), Ids{502});
  EXPECT_TRUE(Logged("comes back on itself"));
}

TEST_F(GameDataFactoryTest, RarityIdsByKind) {
  using R = CharacterType::RarityType;
  // Unknown shares id 1 with R, so id 1 alone does not tell the two kinds apart.
  EXPECT_EQ(F().GetRarityId(R::Unknown), 1);
  EXPECT_EQ(F().GetRarityId(R::R), 1);
  EXPECT_EQ(F().GetRarityId(R::HR), 2);
  EXPECT_EQ(F().GetRarityId(R::SR), 3);
  EXPECT_EQ(F().GetRarityId(R::SSR), 4);
  // The overload taking the kind goes through the id: SR gives id 3, and row 3 has a maximum level
  // of 60.
  EXPECT_EQ(F().GetRarity(R::SR).maxLevel, 60u);
  engine::Debug::SetCapture(true);
  // The value 9 is none of the kinds checked above, so it gets id 0 and a log entry.
  EXPECT_EQ(F().GetRarityId(static_cast<R>(9)), 0);
  EXPECT_TRUE(Logged("存在しないレアリティ9"));
}

// Card 101 needs 300 experience for level 3, so 150 is still level 2. Level 4 is reached by 600
// and is the last one: 2 to the power 40, which no 32-bit int can hold, stays at 4.
TEST_F(GameDataFactoryTest, LevelAndExperienceFollowTheCardsRarity) {
  EXPECT_EQ(F().GetUnitLevel(101, 150, eBattleObjectType::Player), 2);
  EXPECT_EQ(F().GetUnitLevel(101, 600, eBattleObjectType::Player), 4);
  EXPECT_EQ(F().GetUnitLevel(101, int64_t{1} << 40, eBattleObjectType::Player), 4);
  EXPECT_EQ(F().GetUnitExp(101, 3, eBattleObjectType::Player), 300);
  // A card without experience rows for its rarity reads level 0 and experience 0.
  EXPECT_EQ(F().GetUnitLevel(103, 150, eBattleObjectType::Player), 0);
  EXPECT_EQ(F().GetUnitExp(999, 3, eBattleObjectType::Player), 0);
}

TEST_F(GameDataFactoryTest, RankRowsAndDefaults) {
  EXPECT_EQ(F().GetUnitRankInfo(1).addMaxLevel, 10);
  EXPECT_EQ(F().GetUnitRankInfo(5).addMaxLevel, 0);
}

// Skin resources 7001 and 7002 lead to the resources of their cards, 1010 and 1040. No skin uses
// 1234, so it comes back unchanged.
TEST_F(GameDataFactoryTest, SkinResourcesLeadBackToTheirCard) {
  EXPECT_EQ(F().GetOriginalResourceId(7001), 1010);
  EXPECT_EQ(F().GetOriginalResourceId(7002), 1040);
  EXPECT_EQ(F().GetOriginalResourceId(1234), 1234);
  ASSERT_NE(F().GetResourceIdToCard(1030), nullptr);
  EXPECT_EQ(F().GetResourceIdToCard(1030)->id, 103);
  EXPECT_EQ(F().GetResourceIdToCard(1), nullptr);
}

TEST_F(GameDataFactoryTest, PresentationRowsByResource) {
  ASSERT_TRUE(F().GetEmoteData(1010).has_value());
  EXPECT_EQ(F().GetEmoteData(1010)->data.at(0).emote, "smile");
  // A skin without an emote row of its own takes its card's.
  ASSERT_TRUE(F().GetEmoteData(7001).has_value());
  // The row keeps its own id, so a caller that asked for 7001 gets a row saying 1010.
  EXPECT_EQ(F().GetEmoteData(7001)->id, 1010);
  engine::Debug::SetCapture(true);
  // 1030 is the resource of card 103 itself, so the fallback to a base resource leads to the same
  // id and finds nothing.
  EXPECT_FALSE(F().GetEmoteData(1030).has_value());
  EXPECT_TRUE(Logged("id is 1030 emote data is not found"));

  ASSERT_TRUE(F().GetMotionData(5).has_value());
  EXPECT_EQ(F().GetMotionData(5)->motionFrames, (Ids{3, 9}));
  EXPECT_FALSE(F().GetMotionData(6).has_value());
  const auto areas = F().GetHomeUnitTouchAreas(1010);
  ASSERT_EQ(areas.size(), 2u);
  // The second area has id 3, so an area's place in the list is not its id.
  EXPECT_EQ(areas[1].id, 3);
  EXPECT_TRUE(F().GetHomeUnitTouchAreas(1).empty());
  EXPECT_TRUE(F().GetTipsDataList().empty());  // no tips table loaded
}

// Section 0 allows 20 cards, while section 3 falls to the shared row for the other sections and
// allows 8.
TEST_F(GameDataFactoryTest, DeckTemplatesBySection) {
  ASSERT_NE(F().GetGameDeckData(0), nullptr);
  EXPECT_EQ(F().GetGameDeckData(0)->section, "unit_deck");
  EXPECT_EQ(F().GetDeckCompositionMax(0), 20);
  EXPECT_EQ(F().GetDeckCompositionMax(3), 8);
  EXPECT_EQ(F().GetDetailTextData("none"), nullptr);
}

TEST(GameDataFactoryVoiceTest, SkinsWithoutVoicesSpeakWithTheirCardsVoices) {
  account_test::UnitTablesWorld tables;
  // The sound manager has to exist before Load, because Init registers the skin voices with it.
  auto sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  sound->AddVoiceChangeResource(1, 2);  // left from before; Init starts the map afresh
  ASSERT_TRUE(tables.Load());
  // A source already mapped is refused with a logged error: that shows what Init mapped.
  engine::Debug::SetCapture(true);
  sound->AddVoiceChangeResource(7001, 5);
  EXPECT_TRUE(Logged("voice change resource 7001 is already registered"));
  // Drops the message about 7001, which would otherwise make the last check see an old refusal.
  engine::Debug::ClearCaptured();
  sound->AddVoiceChangeResource(7002, 5);
  sound->AddVoiceChangeResource(1, 5);
  // No refusal means that Init did not map 7002 and that the earlier entry for 1 is gone.
  EXPECT_FALSE(Logged("already registered"));
}

// Load is not called here. Init runs directly on an empty cache, and the lookups must then answer
// with null, 0 or a default row instead of reading through a missing table.
TEST(GameDataFactoryEmptyTest, WithoutTablesLookupsAnswerNone) {
  account_test::UnitTablesWorld tables;
  engine::Debug::SetCapture(true);
  GameDataFactory::Instance()->Init();  // the cache is still empty
  auto& f = *GameDataFactory::Instance();
  EXPECT_TRUE(f.UnitCards().empty());
  EXPECT_EQ(f.GetJobData(100, 0), nullptr);
  EXPECT_EQ(f.GetUnitLevel(101, 100, eBattleObjectType::Player), 0);
  EXPECT_EQ(f.GetRarity(1).id, 0);
  EXPECT_EQ(f.GetUnitRankInfo(1).addMaxLevel, 0);
  EXPECT_EQ(f.GetGameDeckData(0), nullptr);
  EXPECT_TRUE(Logged("rarity"));
}

// Leaves Load to each test, so that a test can add its own tables to the source first.
class FactoryLookupsTest : public ::testing::Test {
 protected:
  GameDataFactory& F() { return *GameDataFactory::Instance(); }
  account_test::UnitTablesWorld tables;
};

TEST_F(FactoryLookupsTest, AwakeItemIsTheRowOfTheUnitsRarityAndClassCategory) {
  cItemUnitAwakeTable awake;
  // Rows 1 and 2 share rarity 1 and differ only in class category, 5 against -1. A lookup by
  // rarity alone would stop at row 1 for card 101, where row 2 is expected.
  awake.table = {{1, 1, 5, 10}, {2, 1, -1, 11}, {3, 3, -1, 12}};  // card 101 is rarity 1, card 103 rarity 3
  tables.w.source->AddTable("unit_awake_item.asset", awake);
  ASSERT_TRUE(tables.Load());
  struct Case {
    int cardId;
    int rowId;
  };
  for (const Case& c : {Case{101, 2}, Case{103, 3}}) {
    const auto unit = GameDataBuilders::CreatePlayerData(c.cardId);
    ASSERT_NE(unit, nullptr) << c.cardId;
    // The expected rows hold only for units of class category -1, so this is checked before the
    // lookup.
    ASSERT_EQ(unit->JobSystemId(), -1) << c.cardId;
    const cItemUnitAwake* row = F().GetUnitAwakeItem(unit.get());
    ASSERT_NE(row, nullptr) << c.cardId;
    EXPECT_EQ(row->id, c.rowId) << c.cardId;
  }
  EXPECT_EQ(F().GetUnitAwakeItem(nullptr), nullptr);
}

TEST_F(FactoryLookupsTest, AwakeItemWithoutTheTableIsNone) {
  ASSERT_TRUE(tables.Load());
  const auto unit = GameDataBuilders::CreatePlayerData(101);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(F().GetUnitAwakeItem(unit.get()), nullptr);
}

TEST_F(FactoryLookupsTest, MessageAsyncLoadsTheMessageTableOnceThenAnswersFromTheCache) {
  ASSERT_TRUE(tables.Load());
  cMessageDataTable messages;
  messages.table.push_back({eMessage::COMMON_SECOND_J, "t", "{0} s"});
  // Added after Load, so the table is not cached yet and the first request has to fetch it.
  tables.w.source->AddTable("message_data.asset", messages);
  const std::string path = pav::database::DataBaseManager::DataPath("message_data.asset");
  auto loads = [&] { return std::count(tables.w.source->requested.begin(), tables.w.source->requested.end(), path); };
  // Counted as a baseline, so that only requests made from here on matter.
  const auto loadsBefore = loads();

  std::vector<std::string> got;
  auto first = F().GetMessageDataAsync(eMessage::COMMON_SECOND_J, [&](MessageData m) { got.push_back(m.message()); },
                                       {engine::text::FormatArg(5)});
  ASSERT_TRUE(tables.w.Run(std::move(first)));
  EXPECT_EQ(got, (std::vector<std::string>{"5 s"}));
  EXPECT_EQ(loads(), loadsBefore + 1);

  // The row comes from the cache but the arguments belong to the call, so {0} now becomes 7.
  auto second = F().GetMessageDataAsync(eMessage::COMMON_SECOND_J, [&](MessageData m) { got.push_back(m.message()); },
                                        {engine::text::FormatArg(7)});
  ASSERT_TRUE(tables.w.Run(std::move(second)));
  EXPECT_EQ(got, (std::vector<std::string>{"5 s", "7 s"}));
  EXPECT_EQ(loads(), loadsBefore + 1);  // cached: no second load
}

TEST_F(FactoryLookupsTest, MessageAsyncWithoutATableGivesTheEmptyMessageLogged) {
  ASSERT_TRUE(tables.Load());
  engine::Debug::SetCapture(true);
  engine::Debug::ClearCaptured();
  // Stays without a value unless the callback runs, which separates a callback that was never
  // called from one that received the empty message.
  std::optional<bool> hasRow;
  auto routine =
      F().GetMessageDataAsync(eMessage::COMMON_SECOND_J, [&](MessageData m) { hasRow = m.HasRow() && m.IsEnable(); });
  ASSERT_TRUE(tables.w.Run(std::move(routine)));
  ASSERT_TRUE(hasRow.has_value());
  EXPECT_FALSE(*hasRow);
  EXPECT_TRUE(Logged("message table could not be loaded"));
  engine::Debug::SetCapture(false);
}

TEST_F(FactoryLookupsTest, UnitAndEnemyUiOffsetsReadTheirOwnTables) {
  using Type = cCharacterUIOffsetDataTable::Type;
  // Both tables get a row with the same id and type and differ only in x, 1 against 7, so reading
  // the wrong table shows at once.
  const auto row = [](float x) {
    cCharacterUIOffsetData r;
    r.id = 5;
    r.type = Type::OverheadDefault;
    r.baseData.pos = {x, 2.f, 3.f};
    return r;
  };
  cCharacterUIOffsetDataTable units;
  units.table = {row(1.f)};
  tables.w.source->AddTable("unit_ui_offset_data.asset", units);
  cCharacterUIOffsetDataTable enemies;
  enemies.table = {row(7.f)};
  tables.w.source->AddTable("enemy_ui_offset_data.asset", enemies);
  ASSERT_TRUE(tables.Load());

  engine::Ref<engine::Transform> target = engine::GameObject::Create("Gauge")->transform();
  F().SetUnitUIOffset(5, Type::OverheadDefault, target);
  EXPECT_EQ(target->localPosition(), (engine::Vector3{1.f, 2.f, 3.f}));
  // The position is replaced and not added to: x goes from 1 to 7, not to 8.
  F().SetEnemyUIOffset(5, Type::OverheadDefault, target);
  EXPECT_EQ(target->localPosition(), (engine::Vector3{7.f, 2.f, 3.f}));
  EXPECT_EQ(F().GetUnitUIOffsetPosition(5, Type::OverheadDefault), (engine::Vector3{1.f, 2.f, 3.f}));
  EXPECT_EQ(F().GetUnitUIOffsetPosition(6, Type::OverheadDefault), (engine::Vector3{0.f, 0.f, 0.f}));
}

TEST_F(FactoryLookupsTest, OffsetsWithoutTheirTableAreLoggedAndChangeNothing) {
  ASSERT_TRUE(tables.Load());
  engine::Debug::SetCapture(true);
  engine::Ref<engine::Transform> target = engine::GameObject::Create("Picture")->transform();
  // A position away from zero, so that a reset to the origin would be noticed as well as a wrong
  // offset.
  target->SetLocalPosition({4.f, 5.f, 6.f});
  F().SetCharacterOffset(10, 0, cUnitOffsetDataTable::Type::Cutin, target);
  F().SetEnemyUIOffset(5, cCharacterUIOffsetDataTable::Type::OverheadDefault, target);
  EXPECT_EQ(target->localPosition(), (engine::Vector3{4.f, 5.f, 6.f}));
  EXPECT_TRUE(Logged("unit_offset_data.asset is not loaded"));
  EXPECT_TRUE(Logged("enemy_ui_offset_data.asset is not loaded"));
}

}  // namespace

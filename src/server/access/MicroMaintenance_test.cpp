/*
 * Builds a small set of master quests, events and one sub-story row, then checks how quest
 * commands, quest screens and event tags are turned into maintenance areas. The mapping functions
 * are static and depend on the loaded tables, so every test runs on the rows of one fixture. The
 * last two tests also put closed areas into the shared MicroMaintenance instance, then ask for
 * them through the mappings or through a menu state change. A stray event row and an unknown quest
 * id cover lookups that must find nothing.
 */
#include "server/access/MicroMaintenance.h"

#include <gtest/gtest.h>

#include "masterdata/quest/QuestTestSupport.h"

namespace {

using Sub = MicroMaintenance::SubCategory;
using Cat = MicroMaintenance::Category;

// Quests: 10 story, 11 hard story, 20 daily, 30 plain event, 31 sub-story event,
// 32 dungeon-attack event, 40 boss, 50/51 dungeons, 60 special, 70 dungeon attack.
class MicroMaintenanceTest : public quest_test::QuestWorld {
 protected:
  // Quests and events are joined by a shared number, not by id. Quest 31 carries 310, event 2
  // carries 310 and the sub-story row names event 2, so quest 31 counts as a sub story. Changing
  // one of these numbers silently turns the quest into a plain event quest. Load comes last, once
  // the tables are filled.
  void SetUp() override {
    QuestWorld::SetUp();
    quests.table = {Quest(10, eQuestCategory::StoryNormal),    Quest(11, eQuestCategory::StoryHard),
                    Quest(20, eQuestCategory::Daily),          Quest(30, eQuestCategory::Event, 300),
                    Quest(31, eQuestCategory::Event, 310),     Quest(32, eQuestCategory::Event, 320),
                    Quest(40, eQuestCategory::BossChallenge),  Quest(50, eQuestCategory::NormalDungeon),
                    Quest(51, eQuestCategory::PremiumDungeon), Quest(60, eQuestCategory::SpecialChallenge),
                    Quest(70, eQuestCategory::DungeonAttack),  Quest(80, eQuestCategory::Sugoroku)};
    auto plain = Event(1, 300);
    plain.tag = "plain";
    auto side = Event(2, 310);
    side.tag = "side";
    // Event 3 is a dungeon attack through its own type and has no sub-story row, while event 2 is
    // a sub story through that row alone. The two kinds are thus told apart by different data.
    auto attack = Event(3, 320, cEventData::TypeDungeonAttack);
    attack.tag = "attack";
    // A row on chapter 0 that an unknown quest must not be matched to.
    auto stray = Event(4, 0, cEventData::TypeDungeonAttack);
    events.table = {plain, side, attack, stray};
    cSubStoryData sub;
    sub.id = 1;
    sub.event_id = 2;
    subStories.table = {sub};
    Load();
  }
  MicroMaintenance& mm() { return *MicroMaintenance::Instance(); }
};

// The master quest's category must win over the one in the command: quest 11 is sent as Daily and
// still gives MainQuest. Quest 80 shows that this holds even when the master category has no area,
// since the result is None and not DailyQuest.
TEST_F(MicroMaintenanceTest, QuestCommandTakesTheMasterQuestsCategory) {
  struct Case {
    int id;
    eQuestCategory own;
    Sub want;
  };
  const Case cases[] = {
      {10, eQuestCategory::None, Sub::MainQuest},
      {11, eQuestCategory::Daily, Sub::MainQuest},
      {20, eQuestCategory::None, Sub::DailyQuest},
      {30, eQuestCategory::None, Sub::EventQuest},
      {31, eQuestCategory::None, Sub::SubStory},
      {32, eQuestCategory::None, Sub::DungeonAttack},
      {40, eQuestCategory::None, Sub::BossChallenge},
      {50, eQuestCategory::None, Sub::DungeonDefense},
      {51, eQuestCategory::None, Sub::DungeonDefense},
      {60, eQuestCategory::None, Sub::SpecialChallenge},
      {70, eQuestCategory::None, Sub::DungeonAttack},
      {80, eQuestCategory::Daily, Sub::None},
      // Without a quest id the command's own category decides.
      {0, eQuestCategory::StoryHard, Sub::MainQuest},
      {0, eQuestCategory::Daily, Sub::DailyQuest},
      {-1, eQuestCategory::NormalDungeon, Sub::DungeonDefense},
      {0, eQuestCategory::None, Sub::None},
  };
  // The id is printed because the rows share one expectation; EXPECT lets the remaining rows run
  // after a mismatch.
  for (const auto& c : cases) {
    EXPECT_EQ(MicroMaintenance::GetSubCategory(c.id, c.own, ""), c.want) << "quest " << c.id;
  }
}

// With id 0 the option text is the only way to an event: "side" finds event 2 and gives SubStory,
// "attack" finds event 3 and gives DungeonAttack. A tag that matches no event must still give
// EventQuest, so closing event quests also covers it.
TEST_F(MicroMaintenanceTest, EventCommandWithoutQuestReadsTheOptionTag) {
  EXPECT_EQ(MicroMaintenance::GetSubCategory(0, eQuestCategory::Event, "side"), Sub::SubStory);
  EXPECT_EQ(MicroMaintenance::GetSubCategory(0, eQuestCategory::Event, "attack"), Sub::DungeonAttack);
  EXPECT_EQ(MicroMaintenance::GetSubCategory(0, eQuestCategory::Event, "plain"), Sub::EventQuest);
  EXPECT_EQ(MicroMaintenance::GetSubCategory(0, eQuestCategory::Event, ""), Sub::EventQuest);
  EXPECT_EQ(MicroMaintenance::GetSubCategory(0, eQuestCategory::Event, "nothing"), Sub::EventQuest);
}

TEST_F(MicroMaintenanceTest, UnknownQuestIdGivesNoneWithAnError) {
  // Cleared first, so the count below holds just the error raised by the mapping call.
  engine::Debug::ClearCaptured();
  EXPECT_EQ(MicroMaintenance::GetSubCategory(999, eQuestCategory::Event, ""), Sub::None);
  EXPECT_EQ(ErrorCount(), 1);
  // Not the stray chapter-0 event.
  EXPECT_EQ(MicroMaintenance::GetEventData(999, "attack"), nullptr);
  // The stray event is of the dungeon attack type, so a lookup that fell back to chapter 0 for
  // quest 999 would return true here.
  EXPECT_FALSE(MicroMaintenance::IsDungeonAttack(999, ""));
}

// In the screen form the type decides, and quest or tag refine it for Event alone. EventPortal
// stays EventQuest even with sub-story quest 31, and a type without an area gives None although
// quest 10 is a story quest.
TEST_F(MicroMaintenanceTest, QuestScreenTypes) {
  struct Case {
    eQuestStateType type;
    int questId;
    const char* tag;
    Sub want;
  };
  const Case cases[] = {
      {eQuestStateType::Story, 0, "", Sub::MainQuest},
      {eQuestStateType::Daily, 0, "", Sub::DailyQuest},
      {eQuestStateType::Event, 30, "", Sub::EventQuest},
      {eQuestStateType::Event, 31, "", Sub::SubStory},
      {eQuestStateType::Event, 0, "side", Sub::SubStory},
      // The screen form never asks for dungeon attack of an event.
      {eQuestStateType::Event, 32, "", Sub::EventQuest},
      {eQuestStateType::BossChallenge, 0, "", Sub::BossChallenge},
      {eQuestStateType::Dungeon, 0, "", Sub::DungeonDefense},
      {eQuestStateType::SpecialChallenge, 0, "", Sub::SpecialChallenge},
      {eQuestStateType::SubStory, 0, "", Sub::SubStory},
      {eQuestStateType::DungeonAttack, 0, "", Sub::DungeonAttack},
      {eQuestStateType::EventPortal, 31, "", Sub::EventQuest},
      {eQuestStateType::None, 10, "", Sub::None},
      {static_cast<eQuestStateType>(5), 10, "", Sub::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MicroMaintenance::GetSubCategory(c.type, c.questId, c.tag), c.want)
        << "type " << static_cast<int>(c.type) << " quest " << c.questId;
  }
}

TEST_F(MicroMaintenanceTest, EventLookupByQuestThenTag) {
  // ASSERT rather than EXPECT, because the next line reads through the returned pointer.
  ASSERT_NE(MicroMaintenance::GetEventData(31, ""), nullptr);
  EXPECT_EQ(MicroMaintenance::GetEventData(31, "attack")->id, 2);  // the quest wins over the tag
  EXPECT_EQ(MicroMaintenance::GetEventData(0, "attack")->id, 3);
  EXPECT_EQ(MicroMaintenance::GetEventData(0, ""), nullptr);
  EXPECT_EQ(MicroMaintenance::GetEventData(10, "side"), nullptr);  // a story quest has no event
  EXPECT_TRUE(MicroMaintenance::IsSubStory(31, ""));
  EXPECT_FALSE(MicroMaintenance::IsSubStory(30, ""));
  EXPECT_TRUE(MicroMaintenance::IsDungeonAttack(0, "attack"));
  EXPECT_FALSE(MicroMaintenance::IsDungeonAttack(0, "side"));
}

// Closing one sub category must not spread to its neighbours, whereas closing a whole category
// must reach the sub categories below it.
TEST_F(MicroMaintenanceTest, ClosedAreasAgainstQuestMappings) {
  mm().SetClosed({}, {Sub::SubStory}, {});
  EXPECT_TRUE(mm().InMaintenance(MicroMaintenance::GetSubCategory(31, eQuestCategory::None, "")));
  EXPECT_FALSE(mm().InMaintenance(MicroMaintenance::GetSubCategory(30, eQuestCategory::None, "")));
  // Nothing of the quest menu closed: no dialog.
  EXPECT_FALSE(mm().ShowDialogIfInQuestMaintenance(eQuestStateType::Event, 30, ""));
  // Quest is closed as a whole and no sub category is listed, so quests 20 and 70 can be found
  // closed only through the parent category. StoneShop has another parent, and quest 80 maps to
  // None, which stays open.
  mm().SetClosed({Cat::Quest}, {}, {});
  EXPECT_FALSE(mm().InMaintenance(Sub::StoneShop));
  EXPECT_TRUE(mm().InMaintenance(MicroMaintenance::GetSubCategory(20, eQuestCategory::None, "")));
  EXPECT_TRUE(mm().InMaintenance(MicroMaintenance::GetSubCategory(70, eQuestCategory::None, "")));
  EXPECT_FALSE(mm().InMaintenance(MicroMaintenance::GetSubCategory(80, eQuestCategory::None, "")));
}

TEST_F(MicroMaintenanceTest, AMenuStateChangeIsStoppedWhenItsAreaIsClosed) {
  // Two areas are closed whole, the shop and the gacha only in part. A plain state names no page
  // or enclosure, so Shop and Gacha must still open.
  mm().SetClosed({Cat::Quest, Cat::Mission}, {Sub::StoneShop}, {"enc.1"});
  struct Case {
    eHomeStateData state;
    bool closed;
  };
  const Case cases[] = {
      {eHomeStateData::Quest, true},
      {eHomeStateData::Mission, true},
      {eHomeStateData::Home, false},
      // Only a page of the shop and one enclosure are closed, not the areas.
      {eHomeStateData::Shop, false},
      {eHomeStateData::Gacha, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The log is emptied for each row; otherwise the dialog line of the Quest row would still be
    // found when the Home row expects none.
    w.world.ClearLogs();
    EXPECT_EQ(mm().ShowDialogIfInMaintenance(std::optional<eHomeStateData>(c.state)), c.closed);
    EXPECT_EQ(w.world.HasLog("server dialog: message 835"), c.closed);
  }
  EXPECT_FALSE(mm().ShowDialogIfInMaintenance(std::optional<eHomeStateData>()));
}

}  // namespace

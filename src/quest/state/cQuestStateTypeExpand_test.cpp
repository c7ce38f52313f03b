/*
 * Checks the quest page mappings with tables of cases: category to page type, page type to
 * template and level, and event tag to portal template. The first two need no data. The portal
 * test uses a fixture with an event table that it reloads for each resource id, and it also counts
 * the logged errors.
 */
#include "quest/state/cQuestStateTypeExpand.h"

#include <gtest/gtest.h>

#include "masterdata/quest/QuestTestSupport.h"
#include "quest/state/cQuestSelectStateData.h"

namespace {

// Besides the mapped categories it covers the fallback: None, Sugoroku and the made-up number 77
// all have to end on Entrance.
TEST(QuestStateTypeExpand, MapsEveryCategoryToItsPage) {
  const std::pair<eQuestCategory, eQuestStateType> cases[] = {
      {eQuestCategory::None, eQuestStateType::Entrance},
      {eQuestCategory::StoryNormal, eQuestStateType::Story},
      {eQuestCategory::StoryHard, eQuestStateType::Story},
      {eQuestCategory::Daily, eQuestStateType::Daily},
      {eQuestCategory::Event, eQuestStateType::Event},
      {eQuestCategory::BossChallenge, eQuestStateType::BossChallenge},
      {eQuestCategory::NormalDungeon, eQuestStateType::Dungeon},
      {eQuestCategory::PremiumDungeon, eQuestStateType::Dungeon},
      {eQuestCategory::SpecialChallenge, eQuestStateType::SpecialChallenge},
      {eQuestCategory::DungeonAttack, eQuestStateType::DungeonAttack},
      {eQuestCategory::Sugoroku, eQuestStateType::Entrance},
      {static_cast<eQuestCategory>(77), eQuestStateType::Entrance},
  };
  for (const auto& [category, type] : cases) {
    // The category is printed as a number on failure, so a broken row of the table can be told
    // apart.
    EXPECT_EQ(cQuestCategoryExpand::GetStateType(category), type) << static_cast<int>(category);
  }
}

TEST(QuestStateTypeExpand, TemplatesAndLevelsOfThePages) {
  // One expected row: the type, its template path and its level.
  struct Case {
    eQuestStateType type;
    const char* path;
    int hierarchy;
  };
  const Case cases[] = {
      {eQuestStateType::Entrance, "UI/Quest/Quest_Entrance.prefab", 10},
      {eQuestStateType::Story, "UI/Quest/Quest_Story.prefab", 15},
      {eQuestStateType::Daily, "UI/Quest/Quest_Daily.prefab", 15},
      {eQuestStateType::SpecialChallenge, "UI/Quest/Quest_SpecialChallenge.prefab", 15},
      {eQuestStateType::SubStory, "UI/Quest/Quest_SubStory.prefab", 11},
      {eQuestStateType::DungeonAttack, "UI/Quest/Quest_DungeonAttack.prefab", 15},
      {static_cast<eQuestStateType>(6), "", 0},
  };
  // The last case is a cast number without a page, which must give an empty path and level 0
  // instead of falling back to Entrance. The option stays empty because none of these types reads
  // it.
  for (const Case& c : cases) {
    EXPECT_EQ(cQuestStateTypeExpand::GetPrefabPath(c.type, ""), c.path);
    EXPECT_EQ(cQuestStateTypeExpand::GetHierarchy(c.type), c.hierarchy);
  }
  EXPECT_EQ(cQuestPagePrefabDataExpand::GetPrefabPath(eQuestPagePrefabData::Quest_Standby_Sortie),
            "UI/Quest/Quest_StandbySortie.prefab");
  // Max has no template of its own, so it must give an empty path.
  EXPECT_EQ(cQuestPagePrefabDataExpand::GetPrefabPath(eQuestPagePrefabData::Max), "");
}

class QuestPortalPath : public quest_test::QuestWorld {};

// Each refused id breaks the rule in its own way: dots with slashes, a slash alone, no characters
// at all, and a space.
TEST_F(QuestPortalPath, PortalTemplateComesFromTheEventOfTheTagAndOnlyForPlainIds) {
  struct Case {
    const char* resourceId;
    const char* path;
  };
  const Case cases[] = {
      {"summer_2024", "Event/summer_2024/event_portal.prefab"}, {"../UI/Title", ""}, {"a/b", ""}, {"", ""}, {"ev ent", ""},
  };
  for (const Case& c : cases) {
    // Adds the id to failure messages, since the cases run through the same assertions.
    SCOPED_TRACE(c.resourceId);
    cEventData e = Event(1, 10);
    e.tag = "portal";
    e.resource_id = c.resourceId;
    // The table is replaced and loaded again each round, so the tag "portal" leads to this round's
    // resource id.
    events.table = {e};
    Load();
    // Drops errors from earlier rounds; without this the count below would grow with each refused
    // id.
    engine::Debug::ClearCaptured();
    EXPECT_EQ(cQuestStateTypeExpand::GetPrefabPath(eQuestStateType::EventPortal, "portal"), c.path);
    if (std::string(c.path).empty()) {
      // A refusal is logged exactly once, by the id check, because the tag itself was found.
      EXPECT_EQ(ErrorCount(), 1);
    }
  }
  EXPECT_EQ(cQuestStateTypeExpand::GetPrefabPath(eQuestStateType::EventPortal, "unknown"), "");
}

}  // namespace

// The shipped templates of the event, boss challenge, dungeon and dungeon-attack pages load and
// hold their pages wired to their parts.
#include <gtest/gtest.h>

#include "masterdata/event/EventDataBase.h"
#include "missions/missions/MissionPages.h"
#include "quest/QuestTemplateTestSupport.h"
#include "quest/pages/boss/cQuestBossChallengePopup.h"
#include "quest/pages/boss/cQuestStatePageBossChallenge.h"
#include "quest/pages/dungeon/cQuestStatePageDungeon.h"
#include "quest/pages/dungeon/cQuestStatePageDungeonAttack.h"
#include "quest/pages/event/QuestStatePageEventContent.h"
#include "quest/pages/event/cQuestStatePageEvent.h"
#include "quest/pages/event/cTrainingEventQuestMapDetail.h"

namespace {

// The dungeon-attack page's mission rows are the missions' own template type.
class QuestPageTemplatesTest : public questroad_test::QuestTemplatesTest {
 protected:
  // The mission types are added after the base set-up and before a test body loads anything.
  // Without them the dungeon-attack template would refer to a row type the registry has not been
  // given.
  void SetUp() override {
    QuestTemplatesTest::SetUp();
    RegisterMissionTemplateTypes();
  }
};

TEST_F(QuestPageTemplatesTest, TheEventPageAndItsContentsHoldTheirParts) {
  auto obj = Load("UI/Quest/Quest_Event.prefab");
  ASSERT_NE(obj, nullptr);
  auto page = obj->GetComponent<cQuestStatePageEvent>();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->m_main, nullptr);
  EXPECT_NE(page->m_right, nullptr);
  EXPECT_NE(page->m_bgObject, nullptr);
  // The four content templates may hold different component classes, so the part is looked up
  // through the interface they share and not by a concrete type.
  for (const char* path : {"UI/Quest/Quest_Event_Default.prefab", "UI/Quest/Quest_Event_ScrollBar.prefab",
                           "UI/Quest/Quest_Event_CharacterEnhance.prefab", "UI/Quest/Quest_Event_Training.prefab"}) {
    // Adds the template's path to failures raised in this pass, since the assertions below do not
    // name it.
    SCOPED_TRACE(path);
    auto content = Load(path);
    ASSERT_NE(content, nullptr);
    IQuestStatePageEventContent* part = FindQuestStatePageEventContent(content.get());
    ASSERT_NE(part, nullptr);
    // The controller is asserted because its scroll parts are read through it. Both parts are
    // needed: the scroll itself and the origin for its entries.
    ASSERT_NE(part->GetQuestViewController(), nullptr);
    EXPECT_NE(part->GetQuestViewController()->m_scroll, nullptr);
    EXPECT_NE(part->GetQuestViewController()->m_scrollContentOrigin, nullptr);
  }
  auto training = Load("UI/Quest/Quest_Event_Training.prefab")->GetComponent<QuestStatePageTrainingEventContent>();
  ASSERT_NE(training, nullptr);
  for (const auto& part : {training->pointText, training->totalMaxRankText}) EXPECT_NE(part, nullptr);
  // The button, its image and the two attention marks are separate template keys, so one can be
  // missing while the others are wired. Each therefore gets its own check.
  EXPECT_NE(training->missionButton, nullptr);
  EXPECT_NE(training->missionImae, nullptr);
  EXPECT_NE(training->exchangeAttention, nullptr);
  EXPECT_NE(training->missionAttention, nullptr);
}

TEST_F(QuestPageTemplatesTest, TheTrainingDetailHoldsItsMenuPartsAndTheCommonDetail) {
  auto obj = Load("UI/Quest/QuestDetail_TrainingEvent.prefab");
  ASSERT_NE(obj, nullptr);
  auto detail = obj->GetComponent<cTrainingEventQuestMapDetail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_NE(detail->m_questName, nullptr);
  EXPECT_NE(detail->rankText, nullptr);
  EXPECT_NE(detail->fastToast, nullptr);
  EXPECT_NE(detail->infoRoot, nullptr);
  EXPECT_NE(detail->mapRoot, nullptr);
  // The toggle is reached through the detail's reference. It needs two buttons, one for an open
  // menu and one for a locked menu, and the test fails if either is missing.
  ASSERT_NE(detail->menuTogglePrefab, nullptr);
  EXPECT_NE(detail->menuTogglePrefab->toggleButton, nullptr);
  EXPECT_NE(detail->menuTogglePrefab->lockedButton, nullptr);
  ASSERT_NE(detail->menuPrefab, nullptr);
  EXPECT_NE(detail->menuPrefab->descText, nullptr);
}

// Every detail template an event kind names opens a detail window.
TEST_F(QuestPageTemplatesTest, EachEventKindsDetailTemplateIsADetailWindow) {
  // Runs the same checks for three named event types and for a plain 0, so a template name is
  // required in each of these cases.
  for (int kind : {cEventData::TypeTraining, cEventData::TypeEveryonesKill, cEventData::TypeSealedCharacter, 0}) {
    cEventData event;
    event.id = 1;
    event.event_type = kind;
    // Replaces the tables of the shared database in each pass, leaving this one event in them. It
    // has to come before Select, and the id 1 set above must match the id passed there, or the
    // kind under test would not be the one looked up.
    EventDataBase::Instance()->SetTables(std::make_shared<cEventDataTable>(cEventDataTable{{event}}),
                                         std::make_shared<cSubStoryDataTable>(),
                                         std::make_shared<cTrainingEventMenuDataTable>());
    const auto info = cQuestStatePageEventResourceSelector().Select(1);
    SCOPED_TRACE(info.QuestDetailPrefabName);
    auto obj = Load(info.QuestDetailPrefabName);
    ASSERT_NE(obj, nullptr);
    // Asks for the common detail type, so a window made for one event kind has to be found as a
    // cQuestMapDetail as well.
    auto detail = obj->GetComponent<cQuestMapDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(detail->m_sortieButton, nullptr);
    // The content template named for the same event is only loaded here; its parts are covered by
    // the event page's test above.
    EXPECT_NE(Load(info.ContentPrefabName), nullptr);
  }
}

TEST_F(QuestPageTemplatesTest, TheBossPageAndItsPopupHoldTheirCards) {
  auto obj = Load("UI/Quest/Quest_BossChallenge.prefab");
  ASSERT_NE(obj, nullptr);
  auto page = obj->GetComponent<cQuestStatePageBossChallenge>();
  ASSERT_NE(page, nullptr);
  // The template stores the category as a number that the registration casts to the enum, so a
  // wrong number would load without an error and be noticed here.
  EXPECT_EQ(page->m_category, eQuestCategory::BossChallenge);
  EXPECT_NE(page->m_content, nullptr);
  ASSERT_NE(page->m_contentOrigin, nullptr);
  ASSERT_NE(page->m_endlessContentOrigin, nullptr);
  // Both origins are of the same card type but need different parts. The boss card needs the level
  // button and the reward count, the endless card the kill count and the shop points.
  EXPECT_NE(page->m_contentOrigin->m_levelSelectButton, nullptr);
  EXPECT_NE(page->m_contentOrigin->m_reward.m_rewardNum, nullptr);
  EXPECT_NE(page->m_endlessContentOrigin->m_killCountText, nullptr);
  EXPECT_NE(page->m_endlessContentOrigin->m_shopPointView, nullptr);
  // The popup is a template apart from the page, loaded by the path constant of its own class.
  auto popup = Load(cQuestBossChallengePopup::PrefabPath);
  ASSERT_NE(popup, nullptr);
  auto levels = popup->GetComponent<cQuestBossChallengePopup>();
  ASSERT_NE(levels, nullptr);
  EXPECT_NE(levels->m_contentOrigin, nullptr);
  EXPECT_NE(levels->m_scroll, nullptr);
}

TEST_F(QuestPageTemplatesTest, TheDungeonPagesHoldTheirListsCountersAndMissionList) {
  auto dungeon = Load("UI/Quest/Quest_Dungeon.prefab");
  ASSERT_NE(dungeon, nullptr);
  auto page = dungeon->GetComponent<cQuestStatePageDungeon>();
  ASSERT_NE(page, nullptr);
  // Normal and premium dungeons have separate lists, so both scroll views must be wired.
  EXPECT_NE(page->m_scrollView, nullptr);
  EXPECT_NE(page->m_premiumScrollView, nullptr);
  EXPECT_NE(page->m_costKeyViewOrigin, nullptr);
  auto attack = Load("UI/Quest/Quest_DungeonAttack.prefab");
  ASSERT_NE(attack, nullptr);
  auto attackPage = attack->GetComponent<cQuestStatePageDungeonAttack>();
  ASSERT_NE(attackPage, nullptr);
  EXPECT_NE(attackPage->m_scrollView, nullptr);
  EXPECT_NE(attackPage->m_keyNum, nullptr);
  EXPECT_NE(attackPage->m_starNum, nullptr);
  // The id comes from the template, while the sample shop table has to contain a shop with this
  // number. Changing one side alone breaks the link between the page and its exchange.
  EXPECT_EQ(attackPage->m_keyExchangeShopId, 7250);
  // The default float comparison is strict, so a height of exactly 0 fails. The width is not
  // checked.
  EXPECT_GT(attackPage->m_nodeSize.y, 0.f);
  // These four members of one nested struct are filled from four separate template keys, so a
  // missing key leaves just one of them null. Checking each member shows which key is at fault.
  EXPECT_NE(attackPage->m_missionScroll.RecycleScroll, nullptr);
  EXPECT_NE(attackPage->m_missionScroll.ContentPrefab, nullptr);
  EXPECT_NE(attackPage->m_missionScroll.ScrollView, nullptr);
  EXPECT_NE(attackPage->m_missionScroll.ContentRoot, nullptr);
}

}  // namespace

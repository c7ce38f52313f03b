/*
 * Tests the enhance popup's step states, working points and sent changes, the order and cover of
 * growth rows, and the templates of the event popups. EnhanceTest builds its popup by hand over a
 * small table of steps and records toasts and sends instead of carrying them out.
 * EventPopupTemplatesTest registers the template types and creates windows from the real prefabs,
 * where Settle has to run before a popup can be looked up.
 */
#include "events/enhance/EventCharacterEnhance.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "events/growth/EventCharacterGrowthPopups.h"
#include "masterdata/event/EventDataBase.h"

namespace {

// Replaces the popup's two outward calls, so that a test can read what would be shown or sent. The
// done callback is dropped, so a decision here gets no answer and brings no new record.
class RecordingEnhancePopup : public engine::Cloneable<RecordingEnhancePopup, EventCharacterEnhanceInjectionPopup> {
 public:
  std::vector<std::vector<std::pair<int, int>>> sent;
  std::vector<std::string> toasts;
  void PlayToast(const std::string& message) override { toasts.push_back(message); }

 protected:
  void SendModify(int, const std::vector<std::pair<int, int>>& changes,
                  std::function<void(const pav::api::SealedCharaEventRecord&)>) override {
    sent.push_back(changes);
  }
};

class EnhanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto props = std::make_shared<EventEnhanceCharaPropsDataTable>();
    props->table = {{77, 0, 0, 0, 0, 0}};
    auto mods = std::make_shared<EventEnhanceCharaModsDataTable>();
    for (int no = 1; no <= 6; ++no) {
      EventEnhanceCharaModsData row;
      row.event_id = 77;
      row.mod_type = 1;
      row.no = no;
      row.cost = 10 * no;
      // The total is the running sum of the costs: for step 3 it is 10 * 3 * 4 / 2 = 60, the same
      // as 10 + 20 + 30.
      row.activate_total_cost = 10 * no * (no + 1) / 2;
      row.lock_toast_text = "clear quest " + std::to_string(no);
      mods->table.push_back(row);
    }
    // EventCharacterEnhanceData is given just a record, so the step costs have to come from these
    // tables. They must be set before a test builds its data.
    EventDataBase::Instance()->EnhanceCharacter().SetTables(props, mods);
  }

  // The steps keep the default kind UnitLevel, which is the mod_type 1 of the rows. Steps from
  // lockedFrom on get a lock object, which makes IsCondition true; passing 7 leaves all six
  // without one.
  engine::Ref<RecordingEnhancePopup> Popup(int lockedFrom) {
    auto popup = engine::GameObject::Create("Enhance")->AddComponent<RecordingEnhancePopup>();
    for (int no = 1; no <= 6; ++no) {
      auto step = engine::GameObject::Create("Step" + std::to_string(no), popup->transform())
                      ->AddComponent<EventCharacterEnhanceContent>();
      step->m_no = no;
      if (no >= lockedFrom) step->m_lockImageObj = engine::GameObject::Create("Lock", step->transform());
      popup->m_contentList.push_back(step);
    }
    return popup;
  }
  // The one entry is for kind 1, with the step reached so far and the highest step open for now.
  // The points are those acquired in total, before the cost of the reached steps is taken off.
  static pav::api::SealedCharaEventRecord Record(int points, int reached, int cap) {
    pav::api::SealedCharaEventRecord record;
    record.event_id = 77;
    record.acquired_pt = points;
    record.mods = std::vector<pav::api::AppyedSealedCharaMod>{{1, reached, cap}};
    return record;
  }
  std::vector<eEventEnhanceSelectState> States(const EventCharacterEnhanceInjectionPopup& popup) const {
    std::vector<eEventEnhanceSelectState> out;
    for (const auto& step : popup.m_contentList) out.push_back(step->State());
    return out;
  }
  engine::testing::World world;
};

using S = eEventEnhanceSelectState;

TEST_F(EnhanceTest, StepsFollowTheReachedStepAndTheCap) {
  auto data = std::make_shared<EventCharacterEnhanceData>(Record(100, 2, 4));
  EXPECT_EQ(data->PossessPoint, 70) << "steps 1 and 2 cost 30 in total";
  EXPECT_EQ(data->TotalPoint, 100);
  auto popup = Popup(6);
  popup->Setup(EventDataBase::Instance()->GetEnhanceEventProps(77), EventDataBase::Instance()->GetEnhanceEventMods(77),
               data);
  // Step 3 is selectable because it follows the reached step 2. Step 4 is within the cap but not
  // next, step 5 is past the cap, and step 6 is past it too but has a lock object, so it shows
  // Lock instead of Grayout.
  EXPECT_EQ(States(*popup),
            (std::vector<S>{S::Selected, S::Selected_Latest, S::Selectable, S::Grayout, S::Grayout, S::Lock}));
  EXPECT_EQ(popup->m_contentList[2]->PointNum(), 30);
  popup->OnEnhanceButton(popup->m_contentList[5]);
  EXPECT_EQ(popup->toasts, std::vector<std::string>{"clear quest 6"});
}

TEST_F(EnhanceTest, ChoosingAndTakingBackOnlyChangesTheWorkingSelection) {
  auto data = std::make_shared<EventCharacterEnhanceData>(Record(100, 2, 4));
  auto popup = Popup(7);
  popup->Setup(nullptr, EventDataBase::Instance()->GetEnhanceEventMods(77), data);
  // Setup ran with null props, so the event's row is put in by hand before the decision, as
  // SendModify takes an event id.
  popup->m_eventProps = EventDataBase::Instance()->GetEnhanceEventProps(77);
  popup->OnEnhanceButton(popup->m_contentList[2]);
  // Step 3 costs 30, so the working points go from 70 to 40 and step 4 becomes the next one to
  // choose.
  EXPECT_EQ(popup->m_possessPoint, 40);
  EXPECT_EQ(States(*popup),
            (std::vector<S>{S::Selected, S::Selected, S::Selected_Latest, S::Selectable, S::Grayout, S::Grayout}));
  // Pressing the latest chosen step a second time takes it back and returns its 30 points.
  popup->OnEnhanceButton(popup->m_contentList[2]);
  EXPECT_EQ(popup->m_possessPoint, 70);
  EXPECT_EQ(States(*popup),
            (std::vector<S>{S::Selected, S::Selected_Latest, S::Selectable, S::Grayout, S::Grayout, S::Grayout}));
  popup->OnDecisionButton();
  EXPECT_TRUE(popup->sent.empty()) << "back where the server is: nothing to send";

  // Taking back the server's step 2 makes step 1 the latest and sends (kind, 1).
  popup->OnEnhanceButton(popup->m_contentList[1]);
  // The 70 points left plus the 20 that step 2 had cost.
  EXPECT_EQ(popup->m_possessPoint, 90);
  popup->OnDecisionButton();
  ASSERT_EQ(popup->sent.size(), 1u);
  // The kind is sent once with the step it now ends on, not with the steps that were taken back.
  EXPECT_EQ(popup->sent[0], (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(EnhanceTest, AStepTheWorkingPointsCannotPayDoesNotReact) {
  auto data = std::make_shared<EventCharacterEnhanceData>(Record(20, 1, 4));
  auto popup = Popup(7);
  popup->Setup(nullptr, EventDataBase::Instance()->GetEnhanceEventMods(77), data);
  // 20 points less the 10 of step 1 leave 10, while step 2 costs 20.
  ASSERT_EQ(popup->m_possessPoint, 10);
  popup->OnEnhanceButton(popup->m_contentList[1]);
  // The state depends on the reached step and the cap, not on the price, so the step still shows
  // as selectable.
  EXPECT_EQ(popup->m_contentList[1]->State(), S::Selectable);
  EXPECT_EQ(popup->m_possessPoint, 10);
}

TEST_F(EnhanceTest, GrowthRowsNotYetReachedComeFirstAndReachedOnesAreCovered) {
  std::vector<EventCharacterGrowthData> rows(3);
  rows[0].star_count = 10;
  rows[1].star_count = 30;
  rows[2].star_count = 20;
  const std::vector<const EventCharacterGrowthData*> table{&rows[0], &rows[1], &rows[2]};
  // With 15 stars the rows needing 30 and 20 are not reached and come first in table order,
  // followed by the row needing 10. Without sorting the table order stays, so the row needing 10
  // is first.
  const auto ordered = EventCharacterGrowthListPopup::Ordered(table, 15, true);
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0]->star_count, 30);
  EXPECT_EQ(ordered[1]->star_count, 20);
  EXPECT_EQ(ordered[2]->star_count, 10);
  EXPECT_EQ(EventCharacterGrowthListPopup::Ordered(table, 15, false)[0]->star_count, 10);

  auto popup = engine::GameObject::Create("Growth")->AddComponent<EventCharacterGrowthListPopup>();
  auto row = engine::GameObject::Create("Row", popup->transform())->AddComponent<EventCharacterGrowthListContent>();
  row->m_cover = engine::GameObject::Create("Cover", row->transform());
  popup->m_originalContent = row;
  // Without quests the star total is 0: no row is reached, none is covered.
  popup->Setup(std::vector<QuestData>{}, table, true);
  ASSERT_EQ(popup->Rows().size(), 3u);
  for (const auto& shown : popup->Rows()) EXPECT_FALSE(shown->m_cover->activeSelf());
  EXPECT_FALSE(row->gameObject()->activeSelf());
  // At 15 stars only the row needing 10 is reached and covered.
  for (const auto* growth : ordered) {
    // The flag is true for a row not yet reached, and the cover shows when it is false: 15 < 10
    // fails, so that row is covered.
    row->Setup(15 < growth->star_count, *growth);
    EXPECT_EQ(row->m_cover->activeSelf(), growth->star_count == 10) << growth->star_count;
  }
}

}  // namespace

#include "engine/settings/Settings.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

class EventPopupTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    RegisterCharacterGrowthTemplateTypes();
    RegisterCharacterEnhanceTemplateTypes();
  }
  // As a member it is built before SetUp runs, so the page world exists when the settings are
  // loaded and the types registered.
  uipages_test::PageWorld pages;
};

TEST_F(EventPopupTemplatesTest, TheResultSummarysGrowthRewardsOpenAndReportTheirClose) {
  EventCharacterGrowthData first;
  first.get_text = "Level cap +5";
  EventCharacterGrowthData second;
  second.get_text = "New skill";
  EventRewardResultNeighbours neighbours;
  bool closed = false;
  neighbours.OpenCharacterGrowthRewards({&first, &second}, false, [&] { closed = true; });
  pages.Settle();
  auto popup = pages.pages->FindPageType<EventCharacterGrowthRewardPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->m_unitStandingPicture, nullptr);
  EXPECT_EQ(popup->m_contentParent->childCount(), 3) << "the template and one row per reward";
  popup->Close();
  // The callback is tied to the end of the close, so the pages have to settle before it can be
  // checked.
  pages.Settle();
  EXPECT_TRUE(closed);

  bool rewardClosed = false;
  neighbours.OpenCharacterReward("unit.card.1001", "A new friend", [&] { rewardClosed = true; });
  pages.Settle();
  auto reward = pages.pages->FindPageType<EventCharacterRewardPopup>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->m_text->text(), "A new friend");
  reward->Close();
  pages.Settle();
  EXPECT_TRUE(rewardClosed);
}

TEST_F(EventPopupTemplatesTest, TheGrowthListAndEnhanceTemplatesBindTheirParts) {
  // These windows are created but not opened, so the callbacks keep them instead of a page lookup
  // finding them.
  engine::Ref<EventCharacterGrowthListPopup> list;
  WindowPageManager::CreateWindowAsync<EventCharacterGrowthListPopup>(
      EventCharacterGrowthListPopup::PrefabPath, [&](engine::Ref<EventCharacterGrowthListPopup> made) { list = made; });
  engine::Ref<EventCharacterEnhanceInjectionPopup> enhance;
  WindowPageManager::CreateWindowAsync<EventCharacterEnhanceInjectionPopup>(
      EventCharacterEnhanceInjectionPopup::PrefabPath,
      [&](engine::Ref<EventCharacterEnhanceInjectionPopup> made) { enhance = made; });
  pages.Settle();
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list->m_originalContent, nullptr);
  ASSERT_NE(enhance, nullptr);
  ASSERT_EQ(enhance->m_contentList.size(), 15u);
  // Index 14 is the last of the 15 steps and index 4 the fifth. Both the kind and the lock object
  // must have come from the template, as nothing in the test sets them.
  EXPECT_EQ(enhance->m_contentList[14]->ModType(), EventEnhanceModCategory::AwakeSkillPoint);
  EXPECT_TRUE(enhance->m_contentList[4]->IsCondition());
}

TEST_F(EventPopupTemplatesTest, TheGrowthListServiceOpensTheListWithARowPerReward) {
  // The popup gets pointers into this vector and is filled during Settle, so the vector must
  // neither grow nor go away before then.
  std::vector<EventCharacterGrowthData> rows(2);
  rows[0].star_count = 3;
  rows[1].star_count = 6;
  EventCharacterGrowthListOpener opener;
  opener.Open({}, {&rows[0], &rows[1]}, true);
  pages.Settle();
  auto list = pages.pages->FindPageType<EventCharacterGrowthListPopup>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Rows().size(), 2u);
}

}  // namespace

/*
 * Checks which result pages open for each kind of finished battle, in what order, and that the
 * record's finish action runs once, after the last page. A recording page service takes the place
 * of the real pages: it notes each page and keeps its end callback, so a test moves the flow
 * forward by calling EndPage. The fixture binds that service before a screen opens, and the finish
 * action of its records raises a counter. Further tests cover the retry popup and the template
 * paths.
 */
#include "quest/result/WindowPageResult.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "foundation/core/ServiceLocator.h"
#include "quest/result/ResultTemplateTypes.h"
#include "quest/result/cResultRetryConfirm.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// Records the pages asked for; a test ends each page itself.
class RecordingResultPages : public IResultPages {
 public:
  void ShowVictory(const std::shared_ptr<cResultData>&, std::function<void()> finish) override {
    Note("victory", std::nullopt, finish);
  }
  void ShowTargetCount(const std::shared_ptr<cResultData>&, PopupMessage m, std::function<void()> finish) override {
    Note("kill", m, finish);
  }
  void ShowSummary(const std::shared_ptr<cResultData>&, PopupMessage m, std::function<void()> close) override {
    Note("summary", m, close);
  }
  void ShowDefeat(const std::shared_ptr<cResultData>&, PopupMessage m, std::function<void()> finish) override {
    Note("defeat", m, finish);
  }
  void EndPage() {
    // Emptied before the call, because ending a page may open the next one at once, and Note then
    // stores a new callback in next. Clearing it afterwards would lose that callback.
    std::function<void()> end = std::move(next);
    next = nullptr;
    if (end) end();
  }

  std::vector<std::string> shown;
  std::function<void()> next;

 private:
  // A kill page without a message is noted as "kill", one whose message has the value 7 as "kill
  // with 7".
  void Note(const std::string& page, PopupMessage m, std::function<void()> end) {
    shown.push_back(page + (m ? " with " + std::to_string(static_cast<int>(*m)) : ""));
    next = std::move(end);
  }
};

class ResultFlowTest : public ::testing::Test {
 protected:
  ResultFlowTest() {
    RegisterResultTemplateTypes();
    ServiceLocator::Bind<IResultPages>(pages);
  }
  // The screen's template loads on a later frame.
  void Open(std::shared_ptr<cResultData> record, IResultPages::PopupMessage popup) {
    WindowPageResult::OpenResult(std::move(record), popup);
    world.world.Step(2);
  }
  // The finish action captures the fixture, so a record must not outlive the test that made it.
  std::shared_ptr<cResultData> Record(eResultPagePrefabData type) {
    auto res = std::make_shared<ServerData::FinishQuestResponseData>();
    return std::make_shared<cResultData>(
        type, res, ServerData::ExpModule{}, nullptr, cResultData::Units{}, cResultData::Units{}, 1, 1,
        [this] { ++finished; }, cResultData::WalletMap{}, 0, std::any{}, "");
  }

  uipages_test::PageWorld world;
  std::shared_ptr<RecordingResultPages> pages = std::make_shared<RecordingResultPages>();
  int finished = 0;
};

// The same popup goes in for each type, which shows where the flow passes it on: to the summary
// when another page comes first, to the kill or defeat page when that stands alone, and nowhere
// for a delegate run.
TEST_F(ResultFlowTest, PagesFollowTheCallType) {
  const eMessage popup = eMessage::BATTLE_LOG_SIZE_OVER;
  const std::string with = " with " + std::to_string(static_cast<int>(popup));
  struct Case {
    eResultPagePrefabData type;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {eResultPagePrefabData::Victory, {"victory", "summary" + with}},
      {eResultPagePrefabData::DungeonAttackVictory, {"victory", "summary" + with}},
      {eResultPagePrefabData::EndlessVictory, {"kill" + with}},
      {eResultPagePrefabData::KillEventVictory, {"kill", "summary" + with}},
      {eResultPagePrefabData::Defeat, {"defeat" + with}},
      {eResultPagePrefabData::Delegate, {"summary"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    pages->shown.clear();
    finished = 0;
    std::shared_ptr<cResultData> record = Record(c.type);
    Open(record, popup);
    for (size_t i = 0; i < c.pages.size(); ++i) {
      // Still zero before each page ends, so finishing after the first of two pages fails here.
      EXPECT_EQ(finished, 0);
      pages->EndPage();
    }
    EXPECT_EQ(pages->shown, c.pages);
    EXPECT_EQ(finished, 1);
    // The flow retypes the record itself on its way to the summary; the test keeps its own pointer
    // to see that.
    if (c.pages.size() == 2) {
      EXPECT_EQ(record->CallType, cResultData::Summary);
    }
  }
}

// No page means no EndPage call, so the finish action has to run during Open. The extra step shows
// that removing the screen does not run it again.
TEST_F(ResultFlowTest, ARecordWithNothingToShowEndsAtOnceAndOnlyOnce) {
  Open(Record(eResultPagePrefabData::None), std::nullopt);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(pages->shown.empty());
  world.world.Step(1);
  EXPECT_TRUE(engine::FindObjectsOfType<WindowPageResult>().empty());
  EXPECT_EQ(finished, 1);
}

TEST_F(ResultFlowTest, TheScreenComesFromItsTemplateAndStaysUntilTheLastPageEnds) {
  Open(Record(eResultPagePrefabData::Defeat), std::nullopt);
  auto screens = engine::FindObjectsOfType<WindowPageResult>();
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0]->gameObject()->name().rfind("Result_Base", 0), 0u);
  EXPECT_EQ(pages->shown, std::vector<std::string>{"defeat"});
  pages->EndPage();
  world.world.Step(1);
  EXPECT_TRUE(engine::FindObjectsOfType<WindowPageResult>().empty());
  EXPECT_EQ(finished, 1);
}

TEST_F(ResultFlowTest, TheRetryQuestionShowsTheStaminaAfterTheRunAndDecidesOnce) {
  UserData::Instance()->StaminaLevel.SetStaminaNum(25);
  // Read back rather than assumed, since the popup reads the same value. If it is 25, a cost of 10
  // makes the labels "25" and "15".
  const int stamina = UserData::Instance()->StaminaLevel.Stamina();
  auto row = std::make_shared<cQuestData>();
  row->id = 9;
  row->mana = 10;
  const QuestData quest(row, nullptr);
  engine::Ref<engine::GameObject> obj =
      cPageTemplateLoader::Preload("UI/Result/Result_Confirm_Retry.prefab")->Instantiate(nullptr);
  engine::Ref<cResultRetryConfirm> popup = obj->GetComponent<cResultRetryConfirm>();
  ASSERT_NE(popup, nullptr);
  int decided = 0;
  popup->Setup(quest, 0, 0, true, false, [&] { ++decided; });
  EXPECT_TRUE(popup->m_staminaContent->activeSelf());
  EXPECT_FALSE(popup->m_challengeContent->activeSelf());
  EXPECT_EQ(popup->m_staminaBeforeText->text(), std::to_string(stamina));
  EXPECT_EQ(popup->m_staminaAfterText->text(), std::to_string(stamina - quest.mana()));
  popup->OnDecideButton();
  // The second press finds the callback already taken and must not count.
  popup->OnDecideButton();
  EXPECT_EQ(decided, 1);
  // Setup arms the popup again with a fresh callback, so a count that stays at 1 after cancel
  // shows that cancel leaves a waiting decision alone.
  popup->Setup(quest, 2, 1, false, true, [&] { ++decided; });
  EXPECT_FALSE(popup->m_staminaContent->activeSelf());
  EXPECT_EQ(popup->m_challengeBeforeText->text(), "2");
  EXPECT_EQ(popup->m_challengeAfterText->text(), "1");
  popup->OnCancelButton();
  EXPECT_EQ(decided, 1) << "cancel only closes";
}

TEST(ResultPaths, TemplatesOfThePagesAndPopups) {
  EXPECT_EQ(cResultPagePrefabDataExpand::GetPrefabPath(cResultData::Summary), "UI/Result/Result_Summary.prefab");
  EXPECT_EQ(cResultPagePrefabDataExpand::GetPrefabPath(cResultData::Victory_Finish),
            "UI/Result/Result_Victory_Finish.prefab");
  EXPECT_EQ(cResultPagePrefabDataExpand::GetPrefabPath(eResultPagePrefabData::None), "");
  EXPECT_EQ(cResultPopupDataExpand::GetPrefabPath(eResultPopupData::PopUp_4), "UI/Result/Result_Confirm_Retry.prefab");
  EXPECT_EQ(cResultPopupDataExpand::GetPrefabPath(static_cast<eResultPopupData>(5)), "");
}

}  // namespace

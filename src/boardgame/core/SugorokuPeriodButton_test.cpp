/*
 * Drives the period button against a fixed server time and stage tables built in memory. Each test
 * fills the master data, makes a button with its two child objects, calls Setup and reads back the
 * row, the text and the active flags. Moving the server time forward stands for the home screen
 * staying open while stages end.
 */
#include "boardgame/core/SugorokuPeriodButton.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "engine/testing/World.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/boardgame/SugorokuDataBase.h"

namespace {

class SugorokuPeriodButtonTest : public ::testing::Test {
 protected:
  // End dates are computed from this time, so it has to be set before SetStages runs.
  void SetUp() override { ClientTime::SetServerTime(1'700'000'000); }

  // Home-button stages ending after the given spans from now (none: no end date).
  void SetStages(const std::vector<std::optional<engine::TimeSpan>>& ends) {
    auto table = std::make_shared<cSugorokuTable>();
    int id = 1;
    for (const auto& end : ends) {
      cSugorokuData row;
      // Ids count up from 1 in list order, so the tests can name a stage by its place in the list.
      row.stage_id = id++;
      row.my_page_btn = true;
      // An absent span leaves end_date as the row's default, which the button must treat as having
      // no end.
      if (end.has_value()) row.end_date = (ClientTime::Now() + *end).ToString("yyyy/MM/dd HH:mm:ss");
      table->table.push_back(row);
    }
    // Replaces the tables of the shared database, so a second call within a test drops the earlier
    // stages.
    SugorokuDataBase::Instance()->SetTables(table, nullptr, nullptr, nullptr);
  }

  engine::Ref<SugorokuPeriodButton> MakeButton() {
    auto object = engine::GameObject::Create("SugorokuButton");
    auto button = object->AddComponent<SugorokuPeriodButton>();
    // The text and the mark are children, so hiding them leaves the button object's own active
    // flag alone.
    button->m_periodText = engine::GameObject::Create("Period", object->transform())->AddComponent<engine::Text>();
    button->m_playingUI = engine::GameObject::Create("Playing", object->transform());
    return button;
  }

  engine::testing::World world_;
};

// The spare 30 seconds in the cases keep the expected text the same if a few seconds pass between
// building the row and formatting the time.
TEST_F(SugorokuPeriodButtonTest, TheTimeLeftShowsDaysFromOneDayElseHoursAndMinutes) {
  struct Case {
    std::optional<engine::TimeSpan> left;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {engine::TimeSpan::FromHours(27) + engine::TimeSpan::FromSeconds(30), true, "あと1日"},
      {engine::TimeSpan::FromMinutes(5 * 60 + 7) + engine::TimeSpan::FromSeconds(30), true, "あと05：07"},
      {std::nullopt, false, ""},
  };
  for (const auto& c : cases) {
    SetStages({c.left});
    auto button = MakeButton();
    button->Setup();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->m_periodText->gameObject()->activeSelf(), c.shown) << c.text;
    if (c.shown) {
      EXPECT_EQ(button->m_periodText->text(), c.text);
    }
    // Removes this case's button before the next case replaces the stage table, whose rows the
    // button points into.
    engine::DestroyImmediate(button->gameObject());
  }
}

TEST_F(SugorokuPeriodButtonTest, AnEndedStageGivesWayToTheNextOrHidesTheButton) {
  // Both stages are current at first: stage 1 ends in 10 minutes, stage 2 in 50 hours.
  SetStages({engine::TimeSpan::FromMinutes(10), engine::TimeSpan::FromHours(50)});
  auto button = MakeButton();
  button->Setup();
  ASSERT_NE(button->Data(), nullptr);
  EXPECT_EQ(button->Data()->stage_id, 1) << "the one ending first";
  EXPECT_FALSE(button->m_playingUI->activeSelf());

  // One minute past the end of stage 1, stage 2 has 49 hours 49 minutes left, which shows as 2
  // days.
  ClientTime::SetServerTime(1'700'000'000 + 11 * 60);
  button->UpdateAppearance();
  ASSERT_NE(button->Data(), nullptr);
  EXPECT_EQ(button->Data()->stage_id, 2);
  EXPECT_EQ(button->m_periodText->text(), "あと2日");

  // 51 hours on, both stages are over, so the new lookup finds nothing and the button hides.
  ClientTime::SetServerTime(1'700'000'000 + 51 * 3600);
  button->UpdateAppearance();
  EXPECT_FALSE(button->gameObject()->activeSelf());

  SetStages({});
  auto none = MakeButton();
  none->Setup();
  EXPECT_FALSE(none->gameObject()->activeSelf());
}

TEST_F(SugorokuPeriodButtonTest, TheSuspendedHomeStageIsShownAsPlaying) {
  // Stage 1 would win by end date, so seeing stage 2 proves that the suspended game takes
  // precedence.
  SetStages({engine::TimeSpan::FromHours(2), engine::TimeSpan::FromHours(30)});
  UserData::Instance()->SugorokuState.SetPlayId(2);
  auto button = MakeButton();
  button->Setup();
  ASSERT_NE(button->Data(), nullptr);
  EXPECT_EQ(button->Data()->stage_id, 2) << "the suspended game's stage, not the one ending first";
  EXPECT_TRUE(button->m_playingUI->activeSelf());
}

}  // namespace

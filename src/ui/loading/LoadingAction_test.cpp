/*
 * Tests the tips panel through the cover manager, which starts and stops it as the Tips cover is
 * raised and released. Build must run first in each test: it fills the table, preloads it and
 * creates the objects the fixture's refs point to. The draw and the starting tip are random, so
 * tests find the current tip with Shown and check later ones relative to it.
 */
#include "ui/loading/LoadingAction.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/MasterDataTestSupport.h"

namespace {

using Type = CanvasCoverManager::Type;

// The Tips cover with a panel of title, text and five marks, over a tips table of `rows` rows.
class TipsTest : public ::testing::Test {
 protected:
  void Build(int rows) {
    cTipsDataTable table;
    // Numbered titles and texts make each row unique, so Shown can tell from the labels which tip
    // is up.
    for (int i = 1; i <= rows; ++i) table.table.push_back({i, "title" + std::to_string(i), "text" + std::to_string(i)});
    // With zero rows no table is added at all, rather than an empty one.
    if (rows > 0) w.source->AddTable(std::string(pav::database::DataBaseManager::FILE_NAME_TIPS_DATA), table);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
    auto host = engine::GameObject::Create("CanvasCoverManager");
    covers = host->AddComponent<CanvasCoverManager>();
    std::vector<CanvasCoverManager::CoverTypeData> entries;
    // Raising Tips also counts the other two covers, as the first test checks, so they get objects
    // too.
    for (Type t : {Type::CanvasCover, Type::Tips, Type::LoadingText}) {
      entries.push_back({t, engine::GameObject::Create("Cover" + std::to_string(static_cast<int>(t)), host->transform())});
    }
    covers->SetCoverObjects(entries);
    auto panel = engine::GameObject::Create("TipsPanel", host->transform());
    tips = panel->AddComponent<LoadingAction>();
    title = engine::GameObject::Create("Title", panel->transform())->AddComponent<engine::Text>();
    message = engine::GameObject::Create("Message", panel->transform())->AddComponent<engine::Text>();
    tips->SetLabels(title, message);
    for (int i = 0; i < LoadingAction::MaxTips; ++i) {
      marks.push_back(engine::GameObject::Create("Mark" + std::to_string(i), panel->transform()));
    }
    tips->SetMarks(marks);
    covers->SetTips(tips);
  }

  // The index of the drawn tip the labels show, checked against the marks; -1 when none matches.
  int Shown() const {
    const auto& drawn = tips->TipsData();
    for (size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i].title == title->text() && drawn[i].message == message->text()) {
        for (size_t m = 0; m < marks.size(); ++m) {
          // Exactly one mark may be lit. With three tips drawn and tip 1 shown, marks 0, 2, 3 and
          // 4 must be off.
          if (marks[m]->activeSelf() != (m == i)) return -1;
        }
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  masterdata_test::MasterDataWorld w;
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<LoadingAction> tips;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> message;
  std::vector<engine::Ref<engine::GameObject>> marks;
};

TEST_F(TipsTest, TheTipsCoverDrawsFiveDistinctTipsAndShowsOne) {
  Build(8);
  EXPECT_FALSE(tips->gameObject()->activeSelf());
  covers->SetActiveCover(Type::Tips, true);
  EXPECT_TRUE(tips->gameObject()->activeSelf());
  ASSERT_EQ(tips->TipsData().size(), 5u);
  std::set<int> ids;
  for (const auto& t : tips->TipsData()) ids.insert(t.id);
  // Five different ids out of eight rows: the draw repeats no row.
  EXPECT_EQ(ids.size(), 5u);
  const int shown = Shown();
  ASSERT_GE(shown, 0);
  // The counter is already one ahead of the labels: with tip 4 shown it is back at 0.
  EXPECT_EQ(tips->IndexCounter(), (shown + 1) % 5);
  EXPECT_TRUE(tips->IsRotating());
  EXPECT_EQ(covers->GetCoverCount(Type::LoadingText), 1);
  EXPECT_EQ(covers->GetCoverCount(Type::CanvasCover), 1);
}

// Unscaled time: the tips move on while the game is paused too.
TEST_F(TipsTest, TheTipMovesOnOnlyAfterThirtySecondsAlsoWhilePaused) {
  Build(3);
  for (float timeScale : {1.f, 0.f}) {
    SCOPED_TRACE(timeScale);
    engine::Time::SetTimeScale(timeScale);
    covers->SetActiveCover(Type::Tips, true);
    const int first = Shown();
    ASSERT_GE(first, 0);
    // 29 s stays under the 30 s period and the next 2 s pass it. The count restarts at the change,
    // so a further 31 s brings exactly one more; from tip 2 the order is 0, then 1.
    w.world.StepSeconds(29.f);
    EXPECT_EQ(Shown(), first);
    w.world.StepSeconds(2.f);
    EXPECT_EQ(Shown(), (first + 1) % 3);
    w.world.StepSeconds(31.f);
    EXPECT_EQ(Shown(), (first + 2) % 3);
    // Releasing the cover in each pass makes the second one start a fresh rotation under the
    // stopped time scale.
    covers->SetActiveCover(Type::Tips, false);
    engine::Time::SetTimeScale(1.f);
  }
}

TEST_F(TipsTest, ReleasingTheCoverStopsTheRotationAndHidesThePanel) {
  Build(3);
  covers->SetActiveCover(Type::Tips, true);
  covers->SetActiveCover(Type::Tips, false);
  EXPECT_FALSE(tips->gameObject()->activeSelf());
  EXPECT_FALSE(tips->IsRotating());
  EXPECT_EQ(tips->IndexCounter(), 0);
  const std::string before = title->text();
  // Longer than a whole period, so a rotation still alive would have come round by now.
  w.world.StepSeconds(40.f);
  EXPECT_EQ(title->text(), before);
  EXPECT_EQ(covers->GetCoverCount(Type::LoadingText), 0);
}

TEST_F(TipsTest, NoTipsRowsShowNothingAndStartNoRotation) {
  Build(0);
  // A marker text: with no tips the panel returns before it touches the labels.
  title->SetText("kept");
  covers->SetActiveCover(Type::Tips, true);
  EXPECT_TRUE(tips->TipsData().empty());
  EXPECT_FALSE(tips->IsRotating());
  EXPECT_EQ(title->text(), "kept");
  // The cover itself still goes up; only the tips are absent.
  EXPECT_EQ(covers->GetCoverCount(Type::LoadingText), 1);
}

}  // namespace

/*
 * Drives a deploy-point manager from outside and reads the results back from its points. Most
 * cases go through Tagged, which turns a list of tag strings into map records, runs the manager's
 * own creation routine over them and registers the result with GameSystem; the talent range case
 * installs ready-made points instead. Keep-outs are then applied and released by tag number, and
 * the tests compare each point's count, its marker, the sortie cost and the log.
 */
#include "battle/stage/points/SummonPointManager.h"

#include <gtest/gtest.h>

#include "battle/hud/points/KeepOutSummonPointIcon.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "engine/ui/Text.h"

namespace {

using players_test::PlayersWorld;
using points_test::Point;
using points_test::Record;
using T = eSummonPointType;
using R = TalentDefine::RangeType;

// The fixture owns the records because CreateSummonPoints is given raw pointers to them.
class SummonPointManagerTest : public points_test::PointsTest {
 protected:
  // Points built from records with those tags, under a manager of the battle.
  std::shared_ptr<SummonPointManager> Tagged(const std::vector<std::string>& tags) {
    // The marker test calls Tagged once per case, so the old records go first and the ids start
    // from 1 again.
    records.clear();
    // The id is the index plus one and x is the index: the second tag belongs to point 2 at (1,
    // 0).
    for (std::size_t i = 0; i < tags.size(); ++i)
      records.push_back(Record(static_cast<int>(i) + 1, T::Near, {static_cast<float>(i), 0.f}, {}, {}, tags[i]));
    // Addresses are taken only after the vector has stopped growing, since a push_back that
    // reallocates would leave earlier pointers dangling.
    std::vector<const cMapSummonPointData*> list;
    for (const auto& r : records) list.push_back(&r);
    auto manager = std::make_shared<SummonPointManager>();
    EXPECT_TRUE(world.tables.w.Run(manager->CreateSummonPoints(list, nullptr, false, nullptr)));
    GameSystem::Instance()->SetSummonPointManager(manager);
    return manager;
  }

  std::vector<cMapSummonPointData> records;
};

// A tag is a comma-separated list of numbers. For 12, "3,12" and " 12 " match, "12a" does not, and
// "12,12" still counts once, which gives 1, 1, 0, 1, 0. For 3, point 1 rises to 2 and "+3" matches
// as well.
TEST_F(SummonPointManagerTest, KeepOutMatchesEveryNumberOfATagOncePerPoint) {
  const auto manager = Tagged({"3,12", " 12 ", "12a", "12,12", "+3"});
  int refreshes = 0;
  manager->SetChangeMoveRouteInfoCall([&] { ++refreshes; });
  manager->ToKeepOutSummonPoint(12, -1, 0, 0);
  std::vector<int> counts;
  // The table is an ordered map, so the counts come out in the order of the tags.
  for (const auto& [id, point] : manager->Points()) counts.push_back(point->KeepOutCount());
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 0, 1, 0}));
  manager->ToKeepOutSummonPoint(3, -1, 0, 0);
  EXPECT_EQ(manager->GetPoint(1)->KeepOutCount(), 2);
  EXPECT_EQ(manager->GetPoint(5)->KeepOutCount(), 1);
  // One refresh per call, however many points matched: the first call touched three.
  EXPECT_EQ(refreshes, 2);
}

// Keep-outs are counted, not flagged. Two calls bring the count to 2, so the first release leaves
// the point closed and its marker shown, and the second opens it.
TEST_F(SummonPointManagerTest, NestedKeepOutsNeedAsManyReleasesAndEvictAStandingUnit) {
  const auto manager = Tagged({"7"});
  const auto point = manager->GetPoint(1);
  PlayersWorld::Budget(100, 10);
  const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit({.cost = 6}), point);
  ASSERT_NE(unit, nullptr);
  const int before = SortieCostManager::Instance()->GetPoint();
  talents_test::LogCapture log;
  manager->ToKeepOutSummonPoint(7, 2, 0, 0);
  // The reference may already read as null or the unit may still be waiting for deletion; both
  // mean it was evicted.
  EXPECT_TRUE(unit == nullptr || unit->IsDeleteStandby());
  EXPECT_GT(SortieCostManager::Instance()->GetPoint(), before);  // the base cost is refunded
  manager->ToKeepOutSummonPoint(7, 5, 0, 0);
  ASSERT_NE(point->KeepOutObject(), nullptr);
  EXPECT_TRUE(point->KeepOutObject()->activeSelf());
  manager->ReleaseKeepOutSummonPoint(7, 123);
  EXPECT_TRUE(point->IsKeepOut());
  EXPECT_TRUE(point->KeepOutObject()->activeSelf());
  // The effect is looked up only by the release that reopens the point, so the log has no entry
  // yet.
  EXPECT_FALSE(log.Contains("ReleaseKeepOut"));
  manager->ReleaseKeepOutSummonPoint(7, 123);
  EXPECT_FALSE(point->IsKeepOut());
  EXPECT_FALSE(point->KeepOutObject()->activeSelf());
  // The release still completes without the effect row.
  EXPECT_TRUE(log.Contains("ReleaseKeepOut Effect Data not found. id:123"));
  // The count stops at 0 and does not turn negative.
  manager->ReleaseKeepOutSummonPoint(7, 123);  // nothing left to release
  EXPECT_EQ(point->KeepOutCount(), 0);
}

TEST_F(SummonPointManagerTest, TheMarkerShowsTheNumberInTheNumberColourAndTheImageInTheImageColour) {
  struct Case {
    int number;
    int numColor;
    int imgColor;
    int label;  // shown label, -1 none
    int image;  // shown image, -1 none
  };
  // The colours are indices into the icon's lists. {4, 1, 0} shows "4" on label 1 and image 0; a
  // number of -1 shows no label, and neither does colour 5 with only two labels, while the image
  // still appears.
  for (const Case c : {Case{4, 1, 0, 1, 0}, Case{4, 0, 2, 0, 2}, Case{-1, 0, 1, -1, 1}, Case{3, 5, 1, -1, 1}}) {
    SCOPED_TRACE(c.numColor * 10 + c.imgColor);
    const auto manager = Tagged({"1"});
    engine::GameObject* marker = manager->GetPoint(1)->KeepOutObject();
    ASSERT_NE(marker, nullptr);
    auto icon = marker->AddComponent<KeepOutSummonPointIcon>();
    for (int i = 0; i < 2; ++i)
      icon->m_numbers.push_back(engine::GameObject::Create("Number", marker->transform())->AddComponent<engine::Text>());
    for (int i = 0; i < 3; ++i) icon->m_images.push_back(engine::GameObject::Create("Image", marker->transform()));
    // Starts from a cleared icon, so that what is active below was switched on by the keep-out.
    icon->Clear();
    manager->ToKeepOutSummonPoint(1, c.number, c.numColor, c.imgColor);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(icon->m_numbers[i]->gameObject()->activeSelf(), i == c.label) << i;
      if (i == c.label) {
        EXPECT_EQ(icon->m_numbers[i]->text(), std::to_string(c.number));
      }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icon->m_images[i]->activeSelf(), i == c.image) << i;
  }
}

TEST_F(SummonPointManagerTest, LookupsByIdAndByName) {
  const auto manager = Tagged({"", "", "", "", "", "", ""});
  EXPECT_EQ(manager->GetPointByName("SummonPoint_7"), manager->GetPoint(7));
  EXPECT_EQ(manager->GetPointByName("Point_7"), nullptr);
  EXPECT_EQ(manager->GetPointByName("SummonPoint_9"), nullptr);
  EXPECT_EQ(manager->GetPoint(9), nullptr);
  EXPECT_EQ(manager->GetSummonPlayerForPoint(9), nullptr);
  // An edge to an id that is not in the table is dropped on the existing side too.
  manager->AddEdgePoint(1, 9, true);
  EXPECT_TRUE(manager->GetPoint(1)->GetEdgePointIndex().empty());
  manager->AddEdgePoint(1, 2, true);
  // One-way: 3 gains an edge to 1, while 1 keeps only its edge to 2.
  manager->AddEdgePoint(3, 1, false);
  EXPECT_EQ(manager->GetPoint(1)->GetEdgePointIndex(), std::vector<int>{2});
  EXPECT_EQ(manager->GetPoint(2)->GetEdgePointIndex(), std::vector<int>{1});
  EXPECT_EQ(manager->GetPoint(3)->GetEdgePointIndex(), std::vector<int>{1});
  int visited = 0;
  manager->ActionAgainstAllPoint([&](SummonPoint&) { ++visited; });
  manager->ActionAgainstAllPoint(nullptr);
  EXPECT_EQ(visited, 7);
}

// Owner yields the point the unit stands on, and nothing without a unit. All ignores the owner. A
// range the manager does not handle yields an empty list and a log entry.
TEST_F(SummonPointManagerTest, TalentRangesPickTheirPoints) {
  const auto a = Point(1);
  const auto b = Point(2);
  const auto manager = points_test::Install({a, b});
  PlayersWorld::Budget(100, 10);
  const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), b);
  ASSERT_NE(unit, nullptr);
  using List = std::vector<std::shared_ptr<SummonPoint>>;
  EXPECT_EQ(manager->GetSummonPoints(R::Owner, unit.get()), List{b});
  EXPECT_TRUE(manager->GetSummonPoints(R::Owner, nullptr).empty());
  EXPECT_EQ(manager->GetSummonPoints(R::All, nullptr), (List{a, b}));
  talents_test::LogCapture log;
  EXPECT_TRUE(manager->GetSummonPoints(R::EnemyAll, unit.get()).empty());
  EXPECT_TRUE(log.Contains("未定義の効果範囲です : [ EnemyAll ]"));
}

}  // namespace

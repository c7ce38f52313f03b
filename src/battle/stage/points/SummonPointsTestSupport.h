#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/points/BattleMarkViews.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "foundation/draw/art/BattleArt.h"

namespace points_test {

// Points of a battle under test: the marks' HUD side and the scene's draw objects named as the
// battle scene names them, the players and the battle's points cleared after.
class PointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    BattleMarkViews::Install();
    BattleArtFactory::Set(std::make_unique<DrawObjectArtFactory>());
  }
  void TearDown() override {
    BattleArtFactory::Set(nullptr);
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->SetSummonPointManager(nullptr);
  }

  players_test::PlayersWorld world;
};

// A map record of a deploy point.
inline cMapSummonPointData Record(int id, eSummonPointType type, engine::Vector2 pos, std::vector<int> edges = {},
                                  std::vector<int> attrs = {}, std::string tag = "") {
  auto stored = std::make_shared<oMapSummonPointData>();
  stored->m_pointId = id;
  stored->m_summonType = type;
  stored->m_point.m_pos = pos;
  stored->m_point.m_tag = std::move(tag);
  stored->m_edge = std::move(edges);
  stored->m_atterIds = std::move(attrs);
  return cMapSummonPointData(stored);
}

// A bare point of that id and type at (x, 0).
inline std::shared_ptr<SummonPoint> Point(int id, eSummonPointType type = eSummonPointType::Near, float x = 0.f) {
  auto point = std::make_shared<SummonPoint>(type, engine::Vector3{x, 0.f, 0.f});
  point->m_id = id;
  return point;
}

// The points as the battle's table.
inline std::shared_ptr<SummonPointManager> Install(const std::vector<std::shared_ptr<SummonPoint>>& points) {
  auto manager = std::make_shared<SummonPointManager>();
  SummonPointManager::PointTable table;
  for (const auto& point : points) table.emplace(point->GetIndex(), point);
  manager->AddPoint(nullptr, std::move(table));
  GameSystem::Instance()->SetSummonPointManager(manager);
  return manager;
}

// An ability without a row whose one talent records its runs at that trigger.
inline std::shared_ptr<Ability> Recording(TalentDefine::TriggerTiming trigger,
                                          std::shared_ptr<talents_test::CallbackAction>* action,
                                          talents_test::CallbackAction::Callback callback = nullptr) {
  *action = std::make_shared<talents_test::CallbackAction>(std::move(callback), TalentDefine::ActivateTiming::Instant);
  auto ability = std::make_shared<Ability>(cAbilityData{});
  ability->AddTalent(talents_test::RecordingTalent(talents_test::RecordingData(*action, trigger)));
  return ability;
}

}  // namespace points_test

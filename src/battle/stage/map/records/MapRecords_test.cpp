/*
 * Checks the map records on their way from stored JSON to runtime copies: defaults for absent
 * fields, positions converted to operate coordinates, battle events with and without parameters,
 * and lookups by id. Cases that start from JSON parse a small text into a stored record through
 * Read, and the conversion cases then wrap it in its runtime class and convert that. Those cases
 * share one function for a 2000 x 1000 map, which puts the map centre at (0, 0) and turns y
 * upwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/stage/map/records/cBattleEventData1.h"
#include "battle/stage/map/records/cMapLocationData.h"
#include "battle/stage/map/records/cMapRouteContainerData.h"
#include "battle/stage/map/records/oMapObjectData.h"
#include "battle/stage/map/records/oMapRefData.h"
#include "battle/stage/map/records/oMapStageData.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"

namespace {

// Builds the record with its member defaults first and then reads the JSON over it, so a field the
// text leaves out keeps its default. The result is shared because the runtime classes keep the
// stored record alive.
template <class T>
std::shared_ptr<T> Read(const char* text) {
  auto record = std::make_shared<T>();
  engine::json::Read(engine::json::Json::parse(text), *record, nullptr);
  return record;
}

// The loaders' conversion for a 2000 x 1000 map.
engine::Vector2 Convert2000x1000(engine::Vector2 p) { return {p.x / 100.f - 10.f, 5.f - p.y / 100.f}; }

TEST(MapRecordsTest, AbsentFieldsReadAsTheirDefaults) {
  const auto layout = Read<oMapLayoutData>(R"({"m_layoutId":3})");
  // Only the id is given, so the size must come from the record's own default.
  EXPECT_EQ(layout->MapSize(), MapCreateElement::MapSize::Middle);
  const auto location = Read<oMapLocationData>(R"({})");
  EXPECT_TRUE(location->Points().empty());
  EXPECT_TRUE(location->CorePos().empty());
  // The order is least x, greatest x, greatest y, least y, hence the signs minus, plus, plus,
  // minus.
  EXPECT_EQ(location->ScrlRange().x, -oMapLocationData::kFar);
  EXPECT_EQ(location->ScrlRange().y, oMapLocationData::kFar);
  EXPECT_EQ(location->ScrlRange().z, oMapLocationData::kFar);
  EXPECT_EQ(location->ScrlRange().w, -oMapLocationData::kFar);
  const auto objects = Read<oMapObjectData>(R"({"m_objects":[{"m_deployId":4}]})");
  ASSERT_EQ(objects->Objects().size(), 1u);
  EXPECT_EQ(objects->Objects()[0].Type(), 1);
  // An absent scale must read as 1, since 0 would shrink the object to nothing.
  EXPECT_EQ(objects->Objects()[0].Scale().x, 1.f);
  EXPECT_EQ(objects->Objects()[0].Scale().y, 1.f);
  const auto entries = Read<oMapEntryContainerData>(R"({"m_entries":[{"m_entryId":1}]})");
  ASSERT_EQ(entries->Entries().size(), 1u);
  EXPECT_EQ(entries->Entries()[0].CallCount(), 1);
  EXPECT_TRUE(entries->Entries()[0].BtlEvt().Evts().empty());
  EXPECT_TRUE(entries->Entries()[0].Deploy().Deploys().empty());
}

TEST(MapRecordsTest, TheLocationConvertsEveryPositionItOwns) {
  const auto stored = Read<oMapLocationData>(R"({
    "m_summonPoints":[{"m_pointId":1,"m_point":{"m_pos":{"x":0,"y":0}}},{"m_pointId":2,"m_point":{"m_pos":{"x":2000,"y":1000}}}],
    "m_playerRoutes":[{"m_routeId":1,"m_positions":[{"x":1000,"y":500}]}],
    "m_corePos":[{"x":1000,"y":500}],
    "m_startViewPoint":{"x":0,"y":1000},
    "m_lockScrollRange":{"x":1,"y":2,"z":3,"w":4}})");
  cMapLocationData location(stored);
  // The route's polyline is filled by the conversion, not by the constructor, unlike the deploy
  // points and cores, which start as copies of the stored positions.
  EXPECT_TRUE(location.Routes()[0].Positions().empty());
  location.ConvertLocationPosByFunction(Convert2000x1000);
  // Pixel (0, 0) gives x = 0 / 100 - 10 = -10 and y = 5 - 0 / 100 = 5, the top left corner; (2000,
  // 1000) gives the opposite one, (10, -5).
  EXPECT_EQ(location.Points()[0].PntDat().Pos(), (engine::Vector2{-10.f, 5.f}));
  EXPECT_EQ(location.Points()[1].PntDat().Pos(), (engine::Vector2{10.f, -5.f}));
  EXPECT_EQ(location.Routes()[0].Positions(), (std::vector<engine::Vector2>{{0.f, 0.f}}));
  EXPECT_EQ(location.CorePos(), (std::vector<engine::Vector2>{{0.f, 0.f}}));
  EXPECT_EQ(location.StartViewPoint(), (engine::Vector2{-10.f, -5.f}));
  // The scroll limits and the stored record stay as authored.
  EXPECT_EQ(location.ScrlRange().x, 1.f);
  // The conversion works on the runtime copy, so the shared record still holds pixels.
  EXPECT_EQ(stored->m_summonPoints[1].m_point.m_pos, (engine::Vector2{2000.f, 1000.f}));
  // A player route converts from the stored polyline again, not twice.
  location.ConvertLocationPosByFunction(Convert2000x1000);
  // Converting the earlier result (0, 0) instead of the stored (1000, 500) would have given (-10,
  // 5).
  EXPECT_EQ(location.Routes()[0].Positions(), (std::vector<engine::Vector2>{{0.f, 0.f}}));
}

TEST(MapRecordsTest, EnemyRoutesConvertAndAreFoundByTheFirstMatch) {
  // Two routes share id 7 so that the lookup has a duplicate to choose from; the second has no
  // points, which would show if it were picked.
  const auto stored = Read<oMapRouteContainerData>(R"({"m_routes":[
    {"m_routeId":7,"m_omenPos":{"x":2000,"y":0},"m_points":[{"m_pos":{"x":0,"y":0},"m_wait":10,"m_warp":5}]},
    {"m_routeId":7,"m_points":[]}]})");
  cMapRouteContainerData routes(stored);
  routes.ConvertLocationPosByFunction(Convert2000x1000);
  const cMapRouteData* route = routes.GetRouteData(7);
  ASSERT_NE(route, nullptr);
  // Compares addresses, as the lookup hands out a pointer into the container's own list and not a
  // copy.
  EXPECT_EQ(route, &routes.Routes()[0]);
  EXPECT_EQ(route->OmenPos(), (engine::Vector2{10.f, 5.f}));
  ASSERT_EQ(route->Points().size(), 1u);
  EXPECT_EQ(route->Points()[0].Pos(), (engine::Vector2{-10.f, 5.f}));
  EXPECT_EQ(route->Points()[0].Wait(), 10);
  EXPECT_EQ(route->Points()[0].Warp(), 5);
  // A route point carries no deploy point id; that stays unset until someone writes it.
  EXPECT_FALSE(route->Points()[0].PointId().has_value());
  EXPECT_EQ(routes.GetRouteData(8), nullptr);
  EXPECT_EQ(stored->GetRouteData(7), &stored->m_routes[0]);
}

TEST(MapRecordsTest, BattleEventsCarryParametersOnlyWhenTheClientMadeThem) {
  auto stored = std::make_shared<oBattleEventData1>();
  stored->m_eventId = 5;
  stored->m_timing = 30;
  const cBattleEventData1 fromStore(stored);
  EXPECT_EQ(fromStore.EvtId(), 5);
  EXPECT_EQ(fromStore.Timing(), 30);
  EXPECT_FALSE(fromStore.AbiPrms().has_value());

  // Built from plain values with no stored record behind it, so its data id stays 0 while the
  // parameter sets given are kept in order.
  const cBattleEventData1 omen(
      2, 0, true, false,
      std::vector<cAbilityParamData1>{cAbilityParamData1(std::vector<cParamData1>{cParamData1({3}), cParamData1({9})})});
  ASSERT_TRUE(omen.AbiPrms().has_value());
  ASSERT_EQ(omen.AbiPrms()->size(), 1u);
  ASSERT_EQ((*omen.AbiPrms())[0].Params().size(), 2u);
  EXPECT_EQ((*omen.AbiPrms())[0].Params()[1].Param(), (std::vector<int>{9}));
  EXPECT_EQ(omen.DataId(), 0);
}

TEST(MapRecordsTest, StoredParameterSetsAreCopied) {
  const auto stored = Read<oAbilityParam1>(R"({"m_params":[{"m_param":[1,2]},{"m_param":[]}]})");
  const cAbilityParamData1 params(stored.get());
  ASSERT_EQ(params.Params().size(), 2u);
  EXPECT_EQ(params.Params()[0].Param(), (std::vector<int>{1, 2}));
  // A null source is accepted and gives no parameter sets.
  EXPECT_TRUE(cAbilityParamData1(nullptr).Params().empty());
  cParamData1 set({4});
  // Init with null leaves the present values alone instead of clearing them.
  set.Init(nullptr);
  EXPECT_EQ(set.Param(), (std::vector<int>{4}));
}

TEST(MapRecordsTest, LookupsByIdAnswerTheFirstMatchOrNone) {
  const auto adds = Read<oMapPointAddData>(R"({"m_additions":[{"m_pointId":2,"m_sealed":true},{"m_pointId":2}]})");
  ASSERT_NE(adds->GetPointAdd1(2), nullptr);
  EXPECT_TRUE(adds->GetPointAdd1(2)->isSealed());
  // A point without an addition is neither sealed nor hidden and has nothing added.
  EXPECT_EQ(adds->GetPointAdd1(1), nullptr);

  oMapRefData ref;
  ref.m_refId = {4, 5};
  EXPECT_EQ(ref.GetId(1), 5);
  // Two ids are held, so index 2 is just past the end; it and a negative index answer 0 instead of
  // reading outside the list.
  EXPECT_EQ(ref.GetId(2), 0);
  EXPECT_EQ(ref.GetId(-1), 0);
  // Setup drops the old ids 4 and 5 and leaves as many zeros as asked for.
  ref.Setup(3);
  EXPECT_EQ(ref.RefIds(), (std::vector<int>{0, 0, 0}));
}

}  // namespace

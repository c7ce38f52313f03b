/*
 * Follows a single deploy point through its life: who may be placed on it, what a landing sets
 * off, how hiding, treasure, routes, highlighting and attributes change it. Points come either
 * from Built, which goes through SummonPoint::Create with a stage setting, or bare from the
 * support header. Landings are noticed by the point's tick, so tests put a unit on the point and
 * then call Action on it or on the manager before checking flags and talent runs.
 */
#include "battle/stage/points/SummonPoint.h"

#include <gtest/gtest.h>

#include "battle/core/system/GameTouchCollider.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/stage/relocation/CharacterMovement.h"
#include "battle/talents/actions/TalentOption.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "masterdata/unit/AttributeDataTable.h"
#include "ui/input/InputPickup.h"

namespace {

using players_test::PlayersWorld;
using points_test::Point;
using points_test::Record;
using T = eSummonPointType;
using Trigger = TalentDefine::TriggerTiming;

// Built is for tests that need a stage setting or the point's scene object; the others use a bare
// point.
class SummonPointTest : public points_test::PointsTest {
 protected:
  // A point built as the map layer builds it, with that stage setting.
  static std::shared_ptr<SummonPoint> Built(const oMapPointAddData1& add, T type = T::Near) {
    // The settings, record and cache are locals, so they last only for the Create call.
    oMapPointAddData adds;
    adds.m_additions = {add};
    // The record takes the id of the setting, which is how the two belong together.
    const cMapSummonPointData record = Record(add.m_pointId, type, {1.f, 2.f});
    SummonPoint::TemplateCache cache;
    return SummonPoint::Create(record, &adds, nullptr, &cache, false);
  }
};

// Near and Far fit their own kind, and All on either side fits Near, Far and All. Warp and None
// points take nobody, not even an All unit, and a None unit fits nowhere.
TEST_F(SummonPointTest, TheTypeMatrixDecidesWhichUnitsFit) {
  struct Case {
    T point;
    T unit;
    bool fits;
  };
  for (const Case c : {Case{T::Near, T::Near, true}, Case{T::All, T::Near, true}, Case{T::Far, T::Near, false},
                       Case{T::Near, T::Far, false}, Case{T::Far, T::Far, true}, Case{T::All, T::Far, true},
                       Case{T::Near, T::All, true}, Case{T::Far, T::All, true}, Case{T::All, T::All, true},
                       Case{T::Warp, T::All, false}, Case{T::None, T::All, false}, Case{T::Near, T::None, false}}) {
    SCOPED_TRACE(static_cast<int>(c.point) * 10 + static_cast<int>(c.unit));
    EXPECT_EQ(SummonPoint::CanSummon(c.point, c.unit), c.fits);
    const auto data = PlayersWorld::Unit({.summonType = c.unit});
    // The same answer must come from a real point asked about a unit's data, not just from the
    // static rule.
    EXPECT_EQ(Point(1, c.point)->CanSummon(*data), c.fits);
  }
}

// The seal counts in CanSummon alone. CanMove and CanPlacement ignore it, so a unit that is
// already on the map can walk onto a sealed point.
TEST_F(SummonPointTest, ASealedPointRefusesDeploymentButTakesARelocatingUnit) {
  oMapPointAddData1 add;
  add.m_pointId = 4;
  add.m_sealed = true;
  const auto point = Built(add);
  const auto data = PlayersWorld::Unit();
  EXPECT_TRUE(point->IsSealed());
  EXPECT_FALSE(point->CanSummon(*data));
  EXPECT_TRUE(point->CanMove(*data));
  EXPECT_TRUE(point->CanPlacement(*data));
}

// Each of the three states is enough by itself to refuse both placement and relocation. The unit's
// type is All, so the type can't be the reason for the refusal.
TEST_F(SummonPointTest, HiddenKeptOutOrOccupiedPointsTakeNobody) {
  const auto data = PlayersWorld::Unit({.summonType = T::All});
  auto hidden = Point(1);
  hidden->SetPointActive(false);
  auto keptOut = Point(2);
  // Called on the point directly, without a tag or a manager.
  keptOut->ToKeepOut(-1, 0, 0);
  PlayersWorld::Budget(100, 10);
  auto occupied = Point(3);
  ASSERT_NE(PlayersWorld::Deploy(PlayersWorld::Unit(), occupied), nullptr);
  for (const auto& point : {hidden, keptOut, occupied}) {
    SCOPED_TRACE(point->GetIndex());
    EXPECT_FALSE(point->CanPlacement(*data));
    EXPECT_FALSE(point->CanMove(*data));
  }
  // An additional summon type that fits is enough.
  auto farPoint = Point(5, T::Far);
  EXPECT_FALSE(farPoint->CanSummon(*PlayersWorld::Unit({.summonType = T::Near})));
  // Stacking needs a unit there, whatever the seal.
  EXPECT_FALSE(Point(6)->CanEnchant(*data));
  // Stacking reverses the rule: the unit that blocks placement is what makes it possible.
  EXPECT_TRUE(occupied->CanEnchant(*data));
}

// The first landing does four things in one tick: it lifts the seal, takes the treasure, and runs
// the just-landing and the first-landing talents. Later landings repeat only the just-landing.
TEST_F(SummonPointTest, TheFirstLandingUnsealsTakesTheTreasureAndRunsTheFirstLandingTalentOnce) {
  oMapPointAddData1 add;
  add.m_pointId = 9;
  add.m_sealed = true;
  const auto point = Built(add);
  // Recording fills each of these with the action it builds, and their run counters tell which
  // triggers fired.
  std::shared_ptr<talents_test::CallbackAction> justLand, firstLand, landing, treasure;
  int treasurePoint = 0;
  point->Abilities().push_back(points_test::Recording(Trigger::PointJustLand, &justLand));
  point->Abilities().push_back(points_test::Recording(Trigger::PointFirstJustLand, &firstLand));
  point->Abilities().push_back(points_test::Recording(Trigger::PointLanding, &landing));
  point->TreasureAbilities().push_back(
      points_test::Recording(Trigger::GetTreasure, &treasure, [&](BattleObject*, BattleObject*, TalentOption* option) {
        // The treasure talent learns which point it came from through the option, here id 9.
        if (option != nullptr) treasurePoint = option->GetData(TalentOption::ValueType::SummonPoint);
      }));
  PlayersWorld::Budget(100, 10);

  // A relocating unit may stand on the sealed point; it lands at the first tick.
  const auto first = PlayersWorld::Deploy(PlayersWorld::Unit(), Point(1));
  ASSERT_NE(first, nullptr);
  // The unit was deployed on another point and is set here by hand, because a sealed point refuses
  // a direct deployment.
  point->SetSummonCharacter(first);
  point->Action();
  EXPECT_TRUE(point->IsLanding());
  EXPECT_FALSE(point->IsSealed());
  EXPECT_TRUE(point->IsAcquired());
  EXPECT_TRUE(point->IsEvenOnceLand());
  EXPECT_EQ(justLand->runs, 1);
  EXPECT_EQ(firstLand->runs, 1);
  EXPECT_EQ(treasure->runs, 1);
  EXPECT_EQ(treasurePoint, 9);
  // Landing talents run on every tick the unit stands there, so only a lower bound is checked.
  EXPECT_GE(landing->runs, 1);
  point->Action();  // still landed: no second just-landing
  EXPECT_EQ(justLand->runs, 1);

  // A second unit: lands again, but no treasure and no first landing.
  point->SetSummonCharacter(nullptr);
  // After a tick with nobody on it the point is no longer landed, so the next unit's arrival is a
  // new just-landing and that counter goes from 1 to 2.
  point->Action();
  EXPECT_FALSE(point->IsLanding());
  EXPECT_TRUE(point->CanSummon(*PlayersWorld::Unit()));  // the seal is gone for good
  const auto second = PlayersWorld::Deploy(PlayersWorld::Unit(), point);
  ASSERT_NE(second, nullptr);
  point->Action();
  EXPECT_EQ(justLand->runs, 2);
  EXPECT_EQ(firstLand->runs, 1);
  EXPECT_EQ(treasure->runs, 1);
}

// A point that starts hidden gets no box at creation, although its setting names a treasure.
TEST_F(SummonPointTest, ATreasureBoxIsMadeOnlyOnAShownPoint) {
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    oMapPointAddData1 add;
    add.m_pointId = 3;
    add.m_hidden = hidden;
    add.m_treasureRarity = eTreasureBoxRarity::Gold;
    const auto point = Built(add);
    EXPECT_EQ(point->IsHide(), hidden);
    EXPECT_EQ(point->TreasureObject() != nullptr, !hidden);
  }
}

// Creating the box may yield nothing, and the point must cope with that. The rarity is kept apart
// from the box object, so it survives both the failed creation and a later hide and show.
TEST_F(SummonPointTest, WithoutADrawMakerThePointKeepsItsTreasureButShowsNoBox) {
  BattleArtFactory::Set(nullptr);
  oMapPointAddData1 add;
  add.m_pointId = 3;
  add.m_treasureRarity = eTreasureBoxRarity::Gold;
  const auto point = Built(add);
  EXPECT_EQ(point->TreasureObject(), nullptr);
  // Showing the point again is the second place where a box would be made, so both ways are
  // covered.
  ASSERT_TRUE(world.tables.w.Run(SummonPoint::SetHide(point, true)));
  ASSERT_TRUE(world.tables.w.Run(SummonPoint::SetHide(point, false)));
  EXPECT_FALSE(point->IsHide());
  EXPECT_EQ(point->TreasureObject(), nullptr);
  EXPECT_EQ(point->TreasureRarity(), eTreasureBoxRarity::Gold) << "the rule's treasure stays";
}

// A box appears only when the point becomes shown and its treasure is still there. In the second
// case the treasure goes while the point is hidden, so showing it makes none; in the third, hiding
// takes away the box made at creation.
TEST_F(SummonPointTest, HidingOrShowingMakesNoBoxOnceTheTreasureIsTaken) {
  struct Case {
    bool taken;
    bool hide;
    bool box;
  };
  for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(c.taken * 10 + c.hide);
    oMapPointAddData1 add;
    add.m_pointId = 3;
    add.m_hidden = !c.hide;  // start in the other state
    add.m_treasureRarity = eTreasureBoxRarity::Silver;
    const auto point = Built(add);
    // Takes the treasure without a landing, which keeps units out of this test.
    if (c.taken) point->LoadTreasureAbility();
    ASSERT_TRUE(world.tables.w.Run(SummonPoint::SetHide(point, c.hide)));
    EXPECT_EQ(point->IsHide(), c.hide);
    ASSERT_NE(point->Object(), nullptr);
    EXPECT_EQ(point->Object()->activeSelf(), !c.hide);
    EXPECT_EQ(point->TreasureObject() != nullptr, c.box);
  }
}

// Hiding sends the unit away with the sortie cost unchanged, whereas a keep-out pays back the base
// cost.
TEST_F(SummonPointTest, HidingAPointRetreatsItsUnitWithoutRefundAndHidingTwiceDoesNothing) {
  oMapPointAddData1 add;
  add.m_pointId = 2;
  const auto point = Built(add);
  PlayersWorld::Budget(100, 10);
  const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), point);
  ASSERT_NE(unit, nullptr);
  const int before = SortieCostManager::Instance()->GetPoint();
  ASSERT_TRUE(world.tables.w.Run(SummonPoint::SetHide(point, true)));
  EXPECT_TRUE(unit == nullptr || unit->IsDeleteStandby());
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), before);
  EXPECT_FALSE(point->Object()->activeSelf());
  // The point is already hidden, so the second routine must still finish and leave it hidden.
  ASSERT_TRUE(world.tables.w.Run(SummonPoint::SetHide(point, true)));
  EXPECT_TRUE(point->IsHide());
}

// Several routes may lead to the same goal. The one with the greatest id that is not hidden is
// used, and null is returned when there is none.
TEST_F(SummonPointTest, TheGreatestVisibleRouteIdWins) {
  auto point = Point(1);
  // Builds a vertical route from (x, 0) to (x, 1). The x tells which route was picked and the y
  // which end comes first.
  auto route = [](int id, float x) {
    auto stored = std::make_shared<oMapPlayerRouteData>();
    stored->m_routeId = id;
    stored->m_startPointId = 1;
    stored->m_endPointId = 2;
    stored->m_positions = {{x, 0.f}, {x, 1.f}};
    cMapPlayerRouteData data(stored);
    // Converted without a function, the positions stay as given, so route 3 starts at (3, 0).
    data.ConvertLocationPosByFunction(nullptr);
    return data;
  };
  EXPECT_EQ(point->GetRoute(2), nullptr);
  point->AddRoute(2, route(1, 1.f), false);
  point->AddRoute(2, route(3, 3.f), false);
  // Had this one replaced the earlier route 3, the front would read (4, 1) instead of (3, 0).
  point->AddRoute(2, route(3, 4.f), true);  // same id: the earlier stays
  ASSERT_NE(point->GetRoute(2), nullptr);
  EXPECT_FLOAT_EQ(point->GetRoute(2)->front().x, 3.f);
  EXPECT_FLOAT_EQ(point->GetRoute(2)->front().y, 0.f);
  // Hiding goes by route id, not by goal. With 3 hidden, route 1 takes over, and with both hidden
  // the result is null as if no route had been added.
  point->SetHideRoute(3, true);
  ASSERT_NE(point->GetRoute(2), nullptr);
  EXPECT_FLOAT_EQ(point->GetRoute(2)->front().x, 1.f);
  point->SetHideRoute(1, true);
  EXPECT_EQ(point->GetRoute(2), nullptr);
  // A reversed route walks its positions backwards.
  auto back = Point(2);
  back->AddRoute(1, route(5, 6.f), true);
  ASSERT_NE(back->GetRoute(1), nullptr);
  EXPECT_FLOAT_EQ(back->GetRoute(1)->front().y, 1.f);
}

// Highlighting must be idempotent. A second PickUp(true) adds no second entry to the input list,
// so a single PickUp(false) empties it.
TEST_F(SummonPointTest, PickingUpTwiceRegistersOnceAndAKnownAttributeChangesNothing) {
  oMapPointAddData1 add;
  add.m_pointId = 5;
  const auto point = Built(add);
  point->PickUp(true);
  point->PickUp(true);
  EXPECT_EQ(InputPickup::Instance()->PickupDataList().size(), 1u);
  EXPECT_TRUE(point->IsPickUp());
  point->PickUp(false);
  EXPECT_TRUE(InputPickup::Instance()->PickupDataList().empty());

  // The highlighted point's box lies in front of the map for touches, and goes back after.
  const auto touch = point->Object()->GetComponentInChildren<GameTouchCollider>(true);
  ASSERT_NE(touch, nullptr);
  const auto box = touch->gameObject()->GetComponent<engine::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->size().x, SummonPoint::TouchColliderSize.x);
  EXPECT_FLOAT_EQ(box->size().y, SummonPoint::TouchColliderSize.y);
  // The resting depth is read first, because the highlight is an offset from it and must be undone
  // exactly.
  const float rest = touch->transform()->localPosition().z;
  point->PickUp(true);
  EXPECT_FLOAT_EQ(touch->transform()->localPosition().z, rest + GameTouchCollider::PickUpAdjustDepth);
  point->PickUp(false);
  EXPECT_FLOAT_EQ(touch->transform()->localPosition().z, rest);

  auto attr = std::make_shared<SummonPoint>(T::Near, engine::Vector3{}, std::vector<int>{7});
  // The point already has attribute 7, so its list stays as it is. Attribute 3 then replaces the
  // list and is not added to it: {7} becomes {3}.
  attr->ExchangePointAttr(7);
  EXPECT_EQ(attr->GetAtterIds(), std::vector<int>{7});
  attr->ExchangePointAttr(3);
  EXPECT_EQ(attr->GetAtterIds(), std::vector<int>{3});
  EXPECT_FALSE(attr->IsMatchAtter(7));
}

// The match ability follows the unit's stay on the point. It starts with the landing, is restored
// on a later tick if something stopped it, and ends when the unit moves off to a point that does
// not match.
TEST_F(SummonPointTest, TheAttributeMatchAbilityComesWithLandingAndGoesWithMoving) {
  // The element is read from the unit card, so the attribute row and the point built below match
  // the unit whatever its value.
  const int element = GameDataFactory::Instance()->GetPlayerUnitCard(101)->element;
  auto attrs = std::make_shared<AttributeDataTable>();
  attrs->m_table.resize(1);
  attrs->m_table[0].m_id = element;
  GameDataFactory::Instance()->AttrTable = attrs;
  auto pointAbilities = std::make_shared<cAbilityDataTable>();
  pointAbilities->table.resize(1);
  pointAbilities->table[0].id = 1;
  GameDataFactory::Instance()->SummonPointTable = pointAbilities;

  // A point whose landing talents run each tick asks after its unit again; one without reads it once.
  for (const bool landingTalent : {false, true}) {
    SCOPED_TRACE(landingTalent ? "with a landing talent" : "without talents");
    auto matching = std::make_shared<SummonPoint>(T::Near, engine::Vector3{}, std::vector<int>{element});
    matching->m_id = 1;
    std::shared_ptr<talents_test::CallbackAction> landing;
    if (landingTalent) matching->Abilities().push_back(points_test::Recording(Trigger::PointLanding, &landing));
    auto other = Point(2, T::Near, 1.f);
    auto manager = points_test::Install({matching, other});
    // Relocation searches along edges, so without this one the other point could not be reached.
    manager->AddEdgePoint(1, 2, true);
    PlayersWorld::Budget(100, 10);
    const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), matching);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->Attribute(), nullptr);
    manager->Action();
    EXPECT_TRUE(unit->IsSummonAbility());
    // Landed since: an ability stopped meanwhile comes back at the next tick.
    unit->StopSummonAbility();
    manager->Action();
    EXPECT_TRUE(unit->IsSummonAbility());
    manager->Action();
    EXPECT_TRUE(unit->IsSummonAbility());
    // Starting to relocate takes it away at once; the other point does not match.
    CharacterMovement::GetPickupableConnectPoint(unit.get());
    ASSERT_TRUE(CharacterMovement::Move(unit.get(), other, false));
    manager->Action();
    EXPECT_FALSE(unit->IsSummonAbility());
    EXPECT_FALSE(other->IsLoadMatchAttributeAbility());
    // Gone from the point: nothing is asked of it.
    matching->SetSummonCharacter(nullptr);
    manager->Action();
    EXPECT_FALSE(matching->IsLanding());
    EXPECT_FALSE(unit->IsSummonAbility());
  }
}

// A point with no attributes of its own matches only if the unit has an entry whose kind is
// AwakeAttrAbility and whose value is the unit's own element. Both must hold in the same entry.
TEST_F(SummonPointTest, APointWithoutAttributesMatchesOnlyThroughTheUnitsAwakenedAttribute) {
  const int element = GameDataFactory::Instance()->GetPlayerUnitCard(101)->element;
  auto attrs = std::make_shared<AttributeDataTable>();
  attrs->m_table.resize(1);
  attrs->m_table[0].m_id = element;
  GameDataFactory::Instance()->AttrTable = attrs;
  struct Case {
    const char* name;
    std::vector<BattleObject::StatusBuffSubParam> subParams;
    bool matches;
  };
  // The last case puts a non-matching entry first, so a search that stopped there would fail.
  const Case cases[] = {
      {"none", {}, false},
      {"its own attribute awakened", {{eBuffType::AwakeAttrAbility, element, nullptr, nullptr}}, true},
      {"another attribute awakened", {{eBuffType::AwakeAttrAbility, element + 1, nullptr, nullptr}}, false},
      {"another kind of entry", {{eBuffType::EnchantBan, element, nullptr, nullptr}}, false},
      {"after another entry",
       {{eBuffType::EnchantBan, element, nullptr, nullptr}, {eBuffType::AwakeAttrAbility, element, nullptr, nullptr}},
       true},
  };
  auto point = Point(1, T::Near);
  auto manager = points_test::Install({point});
  PlayersWorld::Budget(100, 10);
  const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), point);
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->Attribute(), nullptr);
  ASSERT_TRUE(point->GetAtterIds().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checked before the entries are added, which proves that nothing is left over from the
    // previous case.
    EXPECT_FALSE(point->IsLoadMatchAttributeAbility());
    for (const auto& entry : c.subParams) unit->AddStatusBuffSubParam(entry);
    EXPECT_EQ(point->IsLoadMatchAttributeAbility(), c.matches);
    // Drops the added entries. The match is worked out anew on each call, so it ends at once.
    unit->ClearParamBuff();
    EXPECT_FALSE(point->IsLoadMatchAttributeAbility());
  }
}

}  // namespace

#include "battle/stage/grid/CollisionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/targeting/AttackData.h"
#include "engine/testing/World.h"

namespace {

using List = std::vector<std::string>;

class CollisionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleSizeChangeManager::SetSizeRate(1.f);
    // A map without a layout: the 1280 x 720 canvas, so the test field reaches past its rows.
    GameSystem::Instance()->SetMapManager(std::make_shared<MapManager>());
  }
  void TearDown() override {
    grid_test::ClearCandidates();
    GameSystem::Instance()->SetMapManager(nullptr);
  }
  // A player unit whose block range is a circle of blockRange range units around it.
  static engine::Ref<Player> Unit(const std::string& name, float x, float y, int range, int blockRange = -1) {
    auto u = grid_test::Unit({x, y, 0.f}, range, name);
    u->ReceiveRangeData()->SetRange(10);
    u->BlockRangeData()->SetRange(blockRange);
    u->BlockRangeData()->SetCenterPosition(x, y);
    return u;
  }
  static engine::Ref<Token> FieldToken(const std::string& name, eBattleObjectType side, bool attacks, float x, float y,
                                       int range) {
    auto t = grid_test::FieldToken({x, y, 0.f}, side, attacks, range, name);
    t->ReceiveRangeData()->SetRange(10);
    return t;
  }
  static engine::Ref<Enemy> Foe(const std::string& name, float x, float y, int range, bool ground = true) {
    auto enemy = grid_test::Foe({x, y, 0.f}, name, ground);
    enemy->GetRangeData()->SetRange(range);
    enemy->ReceiveRangeData()->SetRange(10);
    return enemy;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<FieldObject>>& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(o != nullptr ? o->gameObject()->name() : "-");
    return out;
  }
  static std::vector<std::string> Names(const std::vector<BattleObject*>& list) {
    std::vector<std::string> out;
    for (const auto* o : list) out.push_back(o->gameObject()->name());
    return out;
  }
  // The units and tokens in an attacker's target list, in their order.
  static List NonEnemyTargets(const BattleObject& attacker) {
    List got;
    for (const auto& o : attacker.TargetObjects())
      if (dynamic_cast<Enemy*>(o.get()) == nullptr) got.push_back(o->gameObject()->name());
    return got;
  }
  // What the attacker's own range test reaches among the objects, in their order.
  template <class T>
  static void AddReached(List& out, const BattleObject& attacker, const std::vector<engine::Ref<T>>& objects) {
    for (const auto& o : objects)
      if (attacker.GetRangeData()->InRange(o->GetPosition(), o->ReceiveRange())) out.push_back(o->gameObject()->name());
  }

  // The enemy shares one of the coarse cells of the attacker's range (any enemy does with a range
  // or a body without cells), as the grid's lists are kept to.
  static bool SharesCoarseCell(const BattleObject& attacker, const Enemy& f) {
    const MapSizeData map = MapSizeData::Create(GameSystem::Instance()->MapManager()->GetMapSize());
    const uint64_t cells = CollisionManager::CalcDividedAreaFlags(*attacker.GetRangeData(), map);
    const std::shared_ptr<RangeData>& body = f.ReceiveRangeData();
    if (cells == 0 || body->Shape() != eRangeShape::Circle) return true;
    const engine::Vector3 p = f.GetPosition();
    return (CollisionManager::CalcDividedAreaFlags({p.x * 100.f, p.y * 100.f}, body->LargeSizeAppliedRange(), map) &
            cells) != 0;
  }

  // A target list keeps what its test reaches among the enemies sharing one of the coarse cells
  // of the attack range (all of them for a range without cells, or a body without cells). A unit
  // of range 0 tests its block range, but only in the cells of its attack range. Enemies reach
  // enemies through the grid too: each once, in enemy order, across several cells. Gives how many
  // reached pairs the coarse cells left out.
  static int ExpectPairTestLists(const std::vector<engine::Ref<Player>>& units, const std::vector<engine::Ref<Enemy>>& foes,
                                 const std::string& when) {
    const auto sharesCell = [](const BattleObject& attacker, const Enemy& f) { return SharesCoarseCell(attacker, f); };
    const auto live = [](const Enemy& f) { return f.IsActiveCollider(); };
    const auto enemiesOf = [](const BattleObject& attacker) {
      List got;
      for (const auto& o : attacker.TargetObjects())
        if (dynamic_cast<Enemy*>(o.get()) != nullptr) got.push_back(o->gameObject()->name());
      return got;
    };
    int cellBound = 0;
    for (const auto& u : units) {
      List want;
      List wantBlock;
      for (const auto& f : foes) {
        if (!live(*f)) continue;
        const bool reaches = u->AttackRange() == 0 ? u->InBlockRange(f->GetPosition(), f->ReceiveRange())
                                                   : u->GetRangeData()->InRange(f->GetPosition(), f->ReceiveRange());
        if (reaches && sharesCell(*u, *f)) want.push_back(f->gameObject()->name());
        if (reaches && !sharesCell(*u, *f)) ++cellBound;
        if (f->Data->ReceiveType() == eEngageType::Ground && u->InBlockRange(f->GetPosition(), f->ReceiveRange()))
          wantBlock.push_back(f->gameObject()->name());
      }
      EXPECT_EQ(enemiesOf(*u), want) << when << ": " << u->gameObject()->name();
      EXPECT_EQ(Names(u->GetBlockObjects()), wantBlock) << when << ": " << u->gameObject()->name();
    }
    for (const auto& attacker : foes) {
      if (!live(*attacker)) continue;
      List want;
      for (const auto& f : foes)
        if (live(*f) && attacker->GetRangeData()->InRange(f->GetPosition(), f->ReceiveRange()) && sharesCell(*attacker, *f))
          want.push_back(f->gameObject()->name());
      EXPECT_EQ(enemiesOf(*attacker), want) << when << ": " << attacker->gameObject()->name();
    }
    return cellBound;
  }

  engine::testing::World world;
  CollisionManager& grid = *CollisionManager::Instance();
};

TEST_F(CollisionManagerTest, CellFlagsOfCircles) {
  const MapSizeData map = MapSizeData::Create({800.f, 800.f});
  const auto cells = [](std::initializer_list<std::pair<int, int>> colRow) {
    uint64_t flags = 0;
    for (const auto& [c, r] : colRow) flags |= uint64_t{1} << (r * 8 + c);
    return flags;
  };
  struct Case {
    const char* name;
    engine::Vector2 pos;
    float radius;
    uint64_t flags;
  };
  const std::vector<Case> cases = {
      {"origin touches four cells", {0.f, 0.f}, 0.f, cells({{3, 3}, {4, 3}, {3, 4}, {4, 4}})},
      {"4 units from a border covers the neighbour", {-104.f, 50.f}, 0.f, cells({{2, 4}, {3, 4}})},
      {"6 units from a border stays in its cell", {-106.f, 50.f}, 0.f, cells({{2, 4}})},
      {"a radius widens it",
       {50.f, 50.f},
       60.f,
       cells({{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}})},
      {"outside the map clamps to the border cells", {5000.f, -5000.f}, 0.f, cells({{7, 0}})},
      {"a negative radius counts as 0", {-106.f, 50.f}, -300.f, cells({{2, 4}})},
      {"a radius past the map covers every cell", {0.f, 0.f}, 900.f, ~uint64_t{0}},
      {"the top right corner", {399.f, 399.f}, 0.f, cells({{7, 7}})},
      {"a wide circle at the right border: columns 3 to 7 of every row",
       {350.f, 0.f},
       400.f,
       [] {
         uint64_t all = 0;
         for (int r = 0; r < 8; ++r)
           for (int c = 3; c < 8; ++c) all |= uint64_t{1} << (r * 8 + c);
         return all;
       }()},
      {"a position that is not a number falls into the first cell", {NAN, NAN}, 0.f, cells({{0, 0}})},
  };
  for (const Case& c : cases) EXPECT_EQ(CollisionManager::CalcDividedAreaFlags(c.pos, c.radius, map), c.flags) << c.name;
  EXPECT_EQ(CollisionManager::CalcDividedAreaFlags({0.f, 0.f}, 0.f, MapSizeData::Create({0.f, 0.f})), 1u)
      << "a map without size puts everything into one cell";

  auto rect = RangeData::Create(eRangeShape::Rect, eRangeStyle::None);
  rect->SetRange(100, 20);
  EXPECT_EQ(CollisionManager::CalcDividedAreaFlags(*rect, map), 0u);
  auto circle = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  circle->SetCenterPosition(-1.06f, 0.5f);
  EXPECT_EQ(CollisionManager::CalcDividedAreaFlags(*circle, map), cells({{2, 4}}));
}

TEST_F(CollisionManagerTest, TargetListsArePlayersThenEnemiesThenTokens) {
  auto a = Unit("a", 0.f, 0.f, 150);
  auto b = Unit("b", 1.f, 0.f, 50);
  auto e1 = Foe("e1", 1.f, 0.5f, 120);
  auto e2 = Foe("e2", 3.f, 0.f, 0);
  auto t = FieldToken("t", eBattleObjectType::Player, true, 0.5f, 0.f, 100);
  auto quiet = FieldToken("quiet", eBattleObjectType::None, false, -0.5f, 0.f, 100);
  quiet->AddTargetObjects(engine::Ref<FieldObject>(a.get()));
  grid.Action();
  EXPECT_EQ(Names(a->TargetObjects()), (List{"a", "b", "e1", "t", "quiet"}));
  EXPECT_EQ(Names(b->TargetObjects()), (List{"b", "e1", "t"}));
  EXPECT_EQ(Names(e1->TargetObjects()), (List{"a", "b", "e1", "t"}));
  EXPECT_EQ(Names(e2->TargetObjects()), (List{"e2"})) << "only a player unit's range 0 means its block range";
  EXPECT_EQ(Names(t->TargetObjects()), (List{"a", "b", "e1", "t", "quiet"}));
  EXPECT_EQ(Names(quiet->TargetObjects()), (List{"a"})) << "a token that does not attack keeps its list";

  // Objects whose collider is off take no part.
  e1->SetActiveCollider(false);
  grid.Action();
  EXPECT_EQ(Names(a->TargetObjects()), (List{"a", "b", "t", "quiet"}));
}

TEST_F(CollisionManagerTest, APendingListIsWrittenFromTheRowsOfItsTick) {
  auto a = Unit("a", 0.f, 0.f, 150);
  auto e1 = Foe("e1", 1.f, 0.5f, 120);
  auto e2 = Foe("e2", 1.5f, 0.5f, 120);
  auto e3 = Foe("e3", 1.2f, 0.f, 120);
  FieldToken("t", eBattleObjectType::Player, true, 0.5f, 0.f, 100);
  grid.Action();
  ASSERT_TRUE(e1->HasPendingTargets()) << "nothing has read it yet";
  // Whatever moves after the pass, the list is the one the pass saw.
  e2->SetPosition({9.f, 3.f, 0.f}, false);
  e1->SetPosition({-9.f, -3.f, 0.f}, false);
  e1->GetRangeData()->SetRange(0);
  EXPECT_EQ(Names(e1->TargetObjects()), (List{"a", "e1", "e2", "e3", "t"}));
  EXPECT_FALSE(e1->HasPendingTargets());

  // Lists left pending by objects the next pass leaves out are written before their rows go.
  e2->SetPosition({1.5f, 0.5f, 0.f}, false);
  e1->SetPosition({1.f, 0.5f, 0.f}, false);
  e1->GetRangeData()->SetRange(120);
  grid.Action();
  ASSERT_TRUE(e2->HasPendingTargets());
  ASSERT_TRUE(e3->HasPendingTargets());
  EnemyManager::Instance()->Clear();
  grid.Action();
  EXPECT_FALSE(e2->HasPendingTargets());
  EXPECT_FALSE(e3->HasPendingTargets());
  EXPECT_EQ(Names(e3->TargetObjects()), (List{"a", "e1", "e2", "e3", "t"}));
  EXPECT_EQ(Names(e2->TargetObjects()), (List{"e1", "e2", "e3", "t"}));

  // Closing the battle writes what is still pending.
  ASSERT_TRUE(a->HasPendingTargets());
  GameSceneSubjects::OnClose().Invoke();
  EXPECT_FALSE(a->HasPendingTargets());
  EXPECT_EQ(Names(a->TargetObjects()), (List{"a", "t"})) << "the enemies have left the field";
}

TEST_F(CollisionManagerTest, ListsLeftPendingOutsideTheNextPassAreWrittenHoweverManyWereReadBefore) {
  // The next pass skips its look at the walks only when each was read or dropped: a few read
  // between the passes must not hide the ones left out of the next pass.
  struct Case {
    const char* name;
    // The enemies whose lists are read between the passes.
    std::vector<int> read;
    // The next pass leaves the enemies out (else it takes them again and makes their lists anew).
    bool leftOut;
  };
  const std::vector<Case> cases = {
      {"none read, all left out", {}, true},
      {"one read, the others left out", {0}, true},
      {"all but one read, that one left out", {0, 2}, true},
      {"all read, all left out", {0, 1, 2}, true},
      {"one read, all taken again", {1}, false},
  };
  const std::vector<List> firstLists = {{"a", "e1", "e2", "e3"}, {"e1", "e2", "e3"}, {"a", "e1", "e2", "e3"}};
  for (const Case& c : cases) {
    Unit("a", 0.f, 0.f, 150);
    const std::vector<engine::Ref<Enemy>> foes = {Foe("e1", 1.f, 0.5f, 120), Foe("e2", 1.5f, 0.5f, 120),
                                                  Foe("e3", 1.2f, 0.f, 120)};
    grid.Action();
    for (const auto& foe : foes) ASSERT_TRUE(foe->HasPendingTargets()) << c.name;
    for (const int i : c.read)
      EXPECT_EQ(Names(foes[static_cast<std::size_t>(i)]->TargetObjects()), firstLists[static_cast<std::size_t>(i)])
          << c.name;
    // Moved away: a list made anew differs from the first pass's.
    for (const auto& foe : foes) foe->SetPosition({9.f, 3.f, 0.f}, false);
    if (c.leftOut) EnemyManager::Instance()->Clear();
    grid.Action();
    for (std::size_t i = 0; i < foes.size(); ++i) {
      if (!c.leftOut) {
        EXPECT_EQ(Names(foes[i]->TargetObjects()), (List{"e1", "e2", "e3"})) << c.name << " " << i;
        continue;
      }
      EXPECT_FALSE(foes[i]->HasPendingTargets()) << c.name << " " << i;
      EXPECT_EQ(Names(foes[i]->TargetObjects()), firstLists[i]) << c.name << " " << i;
    }
    EnemyManager::Instance()->Clear();
    PlayerManager::Instance()->Clear();
    grid.Action();
  }
}

TEST_F(CollisionManagerTest, APendingListAmongOnesTheNextPassClearsIsWrittenFromItsRows) {
  // A unit on the field: the enemies find it too.
  Unit("a", 0.f, 0.f, 150);
  auto e1 = Foe("e1", 1.f, 0.5f, 120);
  auto e2 = Foe("e2", 1.5f, 0.5f, 120);
  auto e3 = Foe("e3", 1.2f, 0.f, 120);
  grid.Action();
  ASSERT_TRUE(e1->HasPendingTargets());
  ASSERT_TRUE(e2->HasPendingTargets());
  ASSERT_TRUE(e3->HasPendingTargets());
  // The one in the middle leaves the pass (switching its collider off drops its list); the lists
  // of those before and after it are made anew.
  e2->SetActiveCollider(false);
  e3->SetPosition({9.f, 3.f, 0.f}, false);
  grid.Action();
  EXPECT_FALSE(e2->HasPendingTargets());
  EXPECT_TRUE(e2->TargetObjects().empty());
  EXPECT_EQ(Names(e1->TargetObjects()), (List{"a", "e1"}));
  EXPECT_EQ(Names(e3->TargetObjects()), (List{"e3"}));
}

TEST_F(CollisionManagerTest, APendingListIsWrittenAtTheSizeRateOfItsPass) {
  // A list left pending is written from what its pass read, the battle's size rate among it: a
  // rate changed before the first read leaves the list as the pass would have written it, for
  // ranges the rate scales and those it does not, with coarse cells and without.
  struct Case {
    float passRate;
    float readRate;
  };
  const std::vector<Case> cases = {{1.5f, 1.f}, {1.f, 1.5f}, {1.25f, 1.75f}};
  for (const Case& c : cases) {
    const std::string when = std::to_string(c.passRate) + " then " + std::to_string(c.readRate);
    BattleSizeChangeManager::SetSizeRate(c.passRate);
    const auto unit = Unit("u", 0.f, 0.f, 100);
    std::vector<engine::Ref<Enemy>> foes = {Foe("scaled", 0.f, 0.f, 100), Foe("plain", 0.f, 0.f, 100),
                                            Foe("no-cells", 0.f, 0.f, 100)};
    foes[1]->GetRangeData()->m_useLargeSizeRate = false;
    foes[2]->GetRangeData()->SetShape(eRangeShape::None);
    // Reached or not depending on the rate.
    for (const float d : {0.5f, 1.05f, 1.2f, 1.4f, 1.6f, 1.8f}) foes.push_back(Foe("at" + std::to_string(d), d, 0.f, 0));
    std::vector<const BattleObject*> attackers{unit.get()};
    for (std::size_t i = 0; i < 3; ++i) attackers.push_back(foes[i].get());
    std::vector<List> want;
    for (const BattleObject* attacker : attackers) {
      List reached;
      for (const auto& f : foes)
        if (attacker->GetRangeData()->InRange(f->GetPosition(), f->ReceiveRange()) && SharesCoarseCell(*attacker, *f))
          reached.push_back(f->gameObject()->name());
      want.push_back(reached);
    }
    grid.Action();
    BattleSizeChangeManager::SetSizeRate(c.readRate);
    List atRead;
    for (const auto& f : foes)
      if (unit->GetRangeData()->InRange(f->GetPosition(), f->ReceiveRange())) atRead.push_back(f->gameObject()->name());
    EXPECT_NE(atRead, want[0]) << when << ": the two rates reach apart";
    for (std::size_t i = 0; i < attackers.size(); ++i) {
      ASSERT_TRUE(attackers[i]->HasPendingTargets()) << when;
      List got;
      for (const auto& o : attackers[i]->TargetObjects())
        if (dynamic_cast<Enemy*>(o.get()) != nullptr) got.push_back(o->gameObject()->name());
      EXPECT_EQ(got, want[i]) << when << ": " << attackers[i]->gameObject()->name();
    }
    grid_test::ClearCandidates();
    grid.Action();
  }
}

TEST_F(CollisionManagerTest, BlockListsAndTheBlockRangeOfRangeZero) {
  auto blocker = Unit("blocker", 0.f, 0.f, 0, 100);
  auto archer = Unit("archer", 5.f, 0.f, 100, 50);
  Foe("near", 0.8f, 0.f, 0);
  Foe("flyer", 0.5f, 0.f, 0, false);
  Foe("far", 2.f, 0.f, 0);
  auto none = Unit("none", -3.f, 0.f, -1);
  grid.Action();
  // Range 0: the block range decides the targets; the block list takes ground enemies only.
  EXPECT_EQ(Names(blocker->TargetObjects()), (List{"blocker", "near", "flyer"}));
  EXPECT_EQ(Names(blocker->GetBlockObjects()), (List{"near"}));
  EXPECT_EQ(Names(archer->TargetObjects()), (List{"archer"}));
  EXPECT_TRUE(archer->GetBlockObjects().empty());
  EXPECT_TRUE(none->TargetObjects().empty()) << "a circle of -1 targets nothing";
}

TEST_F(CollisionManagerTest, TheGridFindsWhatEveryPairTestFinds) {
  GameRandom::Init(321);
  std::vector<engine::Ref<Player>> units;
  std::vector<engine::Ref<Enemy>> foes;
  for (int i = 0; i < 6; ++i) {
    const float x = GameRandom::Range(-4.5f, 4.5f);
    const float y = GameRandom::Range(-4.5f, 4.5f);
    units.push_back(Unit("u" + std::to_string(i), x, y, GameRandom::Range(0, 250), GameRandom::Range(0, 150)));
  }
  units[0]->GetRangeData()->SetShape(eRangeShape::Rect);
  units[0]->GetRangeData()->SetRange(300, 40);
  units[1]->GetRangeData()->SetShape(eRangeShape::Cross);
  for (int i = 0; i < 40; ++i) {
    foes.push_back(Foe("f" + std::to_string(i), GameRandom::Range(-4.5f, 4.5f), GameRandom::Range(-4.5f, 4.5f),
                       GameRandom::Range(10, 200), i % 7 != 0));
    foes.back()->ReceiveRangeData()->SetRange(GameRandom::Range(0, 60));
  }
  foes[3]->ReceiveRangeData()->SetShape(eRangeShape::Rect);
  // Enemies' attack ranges of other shapes: their reaches come from their sides, not a radius.
  foes[4]->GetRangeData()->SetShape(eRangeShape::Rect);
  foes[4]->GetRangeData()->SetRange(250, 40);
  foes[6]->GetRangeData()->SetShape(eRangeShape::Cross);
  foes[6]->GetRangeData()->SetRange(180, 30);
  // Beyond the map's sides (the border cells take them), a wide body, and a long reach that
  // widens the cells the enemies are filed in.
  foes.push_back(Foe("out-left", -9.f, 0.5f, 150));
  foes.push_back(Foe("out-corner", 8.f, -5.5f, 400));
  foes.push_back(Foe("out-near", 6.9f, -4.f, 80));
  foes.back()->ReceiveRangeData()->SetRange(150);
  foes.push_back(Foe("far-reach", 0.f, 0.f, 900));
  units.push_back(Unit("edge", 6.f, -3.5f, 0, 200));
  // A block range that is no circle walks every enemy.
  units.back()->BlockRangeData()->SetShape(eRangeShape::Square);
  units.back()->BlockRangeData()->SetRange(120);
  // Ranges that the size rate does not scale take their own road through the grid's circle test.
  units[2]->GetRangeData()->m_useLargeSizeRate = false;
  foes[5]->GetRangeData()->m_useLargeSizeRate = false;
  BattleSizeChangeManager::SetSizeRate(1.25f);
  grid.Action();
  EXPECT_GT(ExpectPairTestLists(units, foes, "random field"), 0)
      << "the edge unit's block range reaches past the cells of its attack range";
  // The attack checks skip the enemies of a list as the grid wrote it, and find what a full read
  // finds, for attacks that reach enemies and for those that do not.
  const auto fullRead = [](const BattleObject& attacker) {
    for (const auto& o : attacker.TargetObjects()) {
      const auto* obj = dynamic_cast<const BattleObject*>(o.get());
      if (obj != nullptr && attacker.AttackData()->IsAttackTarget(*obj)) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < foes.size(); i += 2) foes[i]->LifePoint->SetPoint(500, true);
  int reaching = 0;
  for (const auto& attacker : foes) {
    AttackData& attack = *attacker->AttackData();
    attack.SetTargetType(eEngageType::All);
    for (const eDamageCalcType hit : {eDamageCalcType::Physical, eDamageCalcType::Heal}) {
      attack.SetHitType(hit);
      const bool want = fullRead(*attacker);
      reaching += want ? 1 : 0;
      EXPECT_EQ(attack.AttackTargetExists(), want) << attacker->gameObject()->name() << " " << static_cast<int>(hit);
    }
  }
  EXPECT_GT(reaching, 0);
}

TEST_F(CollisionManagerTest, EachAttackerFindsTheUnitsAndTokensItsTestReachesInTheirOrder) {
  // More units and tokens than are tested at once, in and around the attackers' reaches, some on
  // the rims of their boxes, and one unit whose position is not a number (no box leaves it out).
  GameRandom::Init(77);
  std::vector<engine::Ref<Player>> units;
  for (int i = 0; i < 11; ++i)
    units.push_back(Unit("u" + std::to_string(i), GameRandom::Range(-3.f, 3.f), GameRandom::Range(-3.f, 3.f), 60));
  units.push_back(Unit("rim", 1.6f, 0.f, 60));
  units.push_back(Unit("nan", std::nanf(""), 0.f, 60));
  std::vector<engine::Ref<Token>> tokens;
  for (int i = 0; i < 6; ++i)
    tokens.push_back(FieldToken("t" + std::to_string(i), eBattleObjectType::None, false, GameRandom::Range(-3.f, 3.f),
                                GameRandom::Range(-3.f, 3.f), 0));
  std::vector<engine::Ref<Enemy>> foes;
  for (int i = 0; i < 30; ++i)
    foes.push_back(Foe("f" + std::to_string(i), GameRandom::Range(-3.f, 3.f), GameRandom::Range(-3.f, 3.f),
                       GameRandom::Range(10, 250)));
  // One whose circle ends at the rim unit; a rectangle, turned and not.
  foes.push_back(Foe("to-rim", 0.f, 0.f, 150));
  foes[3]->GetRangeData()->SetShape(eRangeShape::Rect);
  foes[3]->GetRangeData()->SetRange(200, 40);
  foes[4]->GetRangeData()->SetShape(eRangeShape::Rect);
  foes[4]->GetRangeData()->SetRange(200, 40);
  foes[4]->GetRangeData()->SetAngle(30);
  grid.Action();
  int found = 0;
  for (const auto& f : foes) {
    List want;
    AddReached(want, *f, units);
    AddReached(want, *f, tokens);
    EXPECT_EQ(NonEnemyTargets(*f), want) << f->gameObject()->name();
    found += static_cast<int>(want.size());
  }
  EXPECT_GT(found, 10);
  const List toRim = Names(foes.back()->TargetObjects());
  EXPECT_NE(std::find(toRim.begin(), toRim.end(), "rim"), toRim.end());
}

TEST_F(CollisionManagerTest, UnitsOnTheRimOfAnEnemysCircleAreReachedAtEveryLength) {
  // Eight units (two batches of four) around an enemy at the origin: on the rim of its circle as
  // the test rounds it beside two a float step outside it, then inside it and off the axes. Each
  // length rounds its reach differently.
  std::vector<engine::Ref<Player>> units;
  for (int i = 0; i < 8; ++i) units.push_back(Unit("u" + std::to_string(i), 0.f, 0.f, 60));
  const engine::Ref<Enemy> foe = Foe("f", 0.f, 0.f, 0);
  for (const int range : {0, 1, 5, 17, 23, 40, 91, 137, 250, 333, 999, 1490, 2047, 4093, 65531, 1 << 20}) {
    foe->GetRangeData()->SetRange(range);
    // The receive range of 10 is added to the attack range.
    const float rim = static_cast<float>(range + 10) / 100.f;
    const float in = std::nextafter(rim, 0.f);
    const float out = std::nextafter(rim, 1e9f);
    const engine::Vector2 at[] = {{rim, 0.f}, {0.f, -rim}, {-out, 0.f}, {0.f, out}, {in, 0.f}, {rim * 0.6f, rim * 0.8f},
                                  {-in, 0.f}, {rim, rim}};
    for (int i = 0; i < 8; ++i) units[i]->SetPosition({at[i].x, at[i].y, 0.f}, false);
    grid.Action();
    List want;
    AddReached(want, *foe, units);
    const List got = NonEnemyTargets(*foe);
    EXPECT_EQ(got, want) << range;
    EXPECT_NE(std::find(got.begin(), got.end(), "u0"), got.end()) << range;
    EXPECT_NE(std::find(got.begin(), got.end(), "u1"), got.end()) << range;
  }
}

TEST_F(CollisionManagerTest, UnitsOnOneSideOfAnEnemyAreReachedUpToItsRimFromEverySide) {
  // Two units on one side of an enemy, the nearer on the rim of its circle, a float step inside or
  // outside it, just beyond it or far beyond it: the enemy finds what its own test finds, whether
  // its circle may reach their square or surely ends short of it.
  const engine::Ref<Enemy> foe = Foe("f", 0.f, 0.f, 0);
  const std::vector<engine::Ref<Player>> units{Unit("near", 0.f, 0.f, 60), Unit("far", 0.f, 0.f, 60)};
  int reached = 0;
  int missed = 0;
  for (const int range : {0, 1, 17, 91, 250, 999, 4093, 65531, 1 << 20}) {
    foe->GetRangeData()->SetRange(range);
    // The receive range of 10 is added to the attack range.
    const float rim = static_cast<float>(range + 10) / 100.f;
    for (const engine::Vector2 side : {engine::Vector2{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}}) {
      for (const float at : {rim, std::nextafter(rim, 0.f), std::nextafter(rim, 1e9f), rim * 1.0005f, rim * 3.f}) {
        units[0]->SetPosition({side.x * at, side.y * at, 0.f}, false);
        units[1]->SetPosition({side.x * (at + 1.f) + side.y, side.y * (at + 1.f) + side.x, 0.f}, false);
        grid.Action();
        List want;
        AddReached(want, *foe, units);
        EXPECT_EQ(NonEnemyTargets(*foe), want) << range << " at " << at;
        (want.empty() ? missed : reached) += 1;
      }
    }
  }
  EXPECT_GT(reached, 0);
  EXPECT_GT(missed, 0);
}

TEST_F(CollisionManagerTest, ABodyTooWideToAddToAReachInThirtyTwoBitsIsReachedAsWell) {
  // One unit's receive range leaves no room in 32 bits for an attack range beside it, least of all
  // for the longest one (whose sum with it would wrap to nearly nothing).
  std::vector<engine::Ref<Player>> units;
  for (int i = 0; i < 6; ++i) units.push_back(Unit("u" + std::to_string(i), -2.5f + static_cast<float>(i), 0.5f, 60));
  units[3]->ReceiveRangeData()->SetRange(std::numeric_limits<int>::max());
  std::vector<engine::Ref<Enemy>> foes;
  for (int i = 0; i < 6; ++i) foes.push_back(Foe("f" + std::to_string(i), -2.5f + static_cast<float>(i), 0.f, 80));
  foes[5]->GetRangeData()->SetRange(std::numeric_limits<int>::max());
  grid.Action();
  for (const auto& f : foes) {
    List want;
    AddReached(want, *f, units);
    const List got = NonEnemyTargets(*f);
    EXPECT_EQ(got, want) << f->gameObject()->name();
    EXPECT_NE(std::find(got.begin(), got.end(), "u3"), got.end()) << f->gameObject()->name();
  }
}

TEST_F(CollisionManagerTest, EnemiesOnTheRimOfAReachAreFound) {
  // Rings of enemies just inside and just outside the circles of an enemy's attack range and of a
  // unit's block range, all around: the walks' cells meet the circles at every angle. A unit's wide
  // body widens every reach of the pass.
  auto wide = Unit("wide", -5.f, 3.f, 100);
  wide->ReceiveRangeData()->SetRange(400);
  std::vector<engine::Ref<Player>> units{wide, Unit("blocker", 3.f, -1.f, 0, 120)};
  std::vector<engine::Ref<Enemy>> foes{Foe("hub", -1.f, 0.5f, 150)};
  const auto ring = [&foes](const std::string& name, engine::Vector2 center, float reach) {
    for (int k = 0; k < 48; ++k) {
      const float angle = static_cast<float>(k) * 0.1309f;
      for (const float d : {reach - 2e-4f, reach + 2e-4f}) {
        const float x = center.x + d * std::cos(angle);
        const float y = center.y + d * std::sin(angle);
        foes.push_back(Foe(name + std::to_string(k) + (d < reach ? "in" : "out"), x, y, 20));
      }
    }
  };
  // The hub reaches 1.5 + 0.1, the blocker 1.2 + 0.1 (ground enemies only).
  ring("h", {-1.f, 0.5f}, 1.6f);
  ring("b", {3.f, -1.f}, 1.3f);
  for (const float rate : {1.f, 1.25f}) {
    BattleSizeChangeManager::SetSizeRate(rate);
    grid.Action();
    ExpectPairTestLists(units, foes, "size rate " + std::to_string(rate));
  }
  BattleSizeChangeManager::SetSizeRate(1.f);
  grid.Action();
  int hubHits = 0;
  for (const auto& o : foes[0]->TargetObjects()) hubHits += dynamic_cast<Enemy*>(o.get()) != nullptr ? 1 : 0;
  EXPECT_EQ(hubHits, 1 + 48) << "itself and the inner ring";
  EXPECT_EQ(units[1]->GetBlockObjects().size(), 48u) << "the blocker's inner ring";
}

TEST_F(CollisionManagerTest, BlockRangesMeetTheirRimAtEverySizeRate) {
  // Ground enemies of several receive ranges at steps of 0.002 across the rim of a block range,
  // at size rates that scale a receive range unevenly: a reach off by one range unit moves the
  // rim past some of them. The unit of range 0 takes them as targets too, the other (whose block
  // range the rate does not scale) as blocks only.
  for (const float rate : {1.f, 1.25f, 1.5f, 0.75f}) {
    grid_test::ClearCandidates();
    std::vector<engine::Ref<Player>> units{Unit("blocker", 2.f, -1.f, 0, 120), Unit("archer", -3.f, 1.f, 200, 90)};
    units[1]->BlockRangeData()->m_useLargeSizeRate = false;
    std::vector<engine::Ref<Enemy>> foes;
    for (std::size_t u = 0; u < units.size(); ++u) {
      const RangeData& block = *units[u]->BlockRangeData();
      // The receive range is scaled twice on the way to the block test.
      const float scale = block.m_useLargeSizeRate ? rate : 1.f;
      const engine::Vector2 c = block.CenterPosition();
      for (int k = -40; k <= 40; ++k) {
        const int receive = 7 + (k & 7);
        const float rim = (static_cast<float>(block.Range()) * scale + static_cast<float>(receive) * scale * scale) / 100.f;
        const float d = rim + 0.002f * static_cast<float>(k);
        const float angle = 0.37f * static_cast<float>(k);
        auto foe =
            Foe("u" + std::to_string(u) + "k" + std::to_string(k), c.x + d * std::cos(angle), c.y + d * std::sin(angle), 0);
        foe->ReceiveRangeData()->SetRange(receive);
        foes.push_back(foe);
      }
    }
    BattleSizeChangeManager::SetSizeRate(rate);
    grid.Action();
    ExpectPairTestLists(units, foes, "size rate " + std::to_string(rate));
    for (const auto& u : units) {
      EXPECT_GT(u->GetBlockObjects().size(), 10u) << rate << " " << u->gameObject()->name();
      EXPECT_LT(u->GetBlockObjects().size(), 70u) << rate << " " << u->gameObject()->name();
    }
  }
  BattleSizeChangeManager::SetSizeRate(1.f);
}

TEST_F(CollisionManagerTest, EnemiesReachTheFarCornersOfTheirShapes) {
  // An enemy's range of each shape and turn, with enemies just inside its far corners and ends:
  // a reach shorter than a side, or the other side, would leave them out.
  struct Case {
    const char* name;
    eRangeShape shape;
    int range;
    int breadth;
    int angle;
  };
  const Case cases[] = {
      {"long rect", eRangeShape::Rect, 220, 40, 0},    {"tall rect", eRangeShape::Rect, 40, 220, 0},
      {"turned rect", eRangeShape::Rect, 40, 220, 45}, {"square", eRangeShape::Square, 150, 150, 30},
      {"cross", eRangeShape::Cross, 200, 30, 0},       {"turned cross", eRangeShape::Cross, 30, 200, 60},
  };
  for (const Case& c : cases) {
    grid_test::ClearCandidates();
    auto hub = Foe("hub", 0.5f, -0.5f, c.range);
    hub->ReceiveRangeData()->SetRange(0);
    hub->GetRangeData()->SetShape(c.shape);
    hub->GetRangeData()->SetRange(c.range, c.breadth);
    hub->GetRangeData()->SetAngle(c.angle);
    std::vector<engine::Ref<Enemy>> foes{hub};
    const float rad = static_cast<float>(c.angle) * 3.14159265f / 180.f;
    const float hx = static_cast<float>(c.range) / 100.f;
    const float hy = static_cast<float>(c.breadth) / 100.f;
    int k = 0;
    for (const float sx : {-1.f, 1.f}) {
      for (const float sy : {-1.f, 1.f}) {
        // Corners and side ends of either bar, 2 % inside, turned with the range.
        for (const engine::Vector2 p : {engine::Vector2{sx * hx, sy * hy}, engine::Vector2{sx * hy, sy * hx}}) {
          const float x = 0.98f * (p.x * std::cos(rad) - p.y * std::sin(rad));
          const float y = 0.98f * (p.x * std::sin(rad) + p.y * std::cos(rad));
          auto foe = Foe(std::string(c.name) + std::to_string(k++), 0.5f + x, -0.5f + y, 0);
          foe->ReceiveRangeData()->SetRange(0);
          foes.push_back(foe);
        }
      }
    }
    grid.Action();
    ExpectPairTestLists({}, foes, c.name);
    int hits = 0;
    for (const auto& o : hub->TargetObjects()) hits += dynamic_cast<Enemy*>(o.get()) != nullptr ? 1 : 0;
    EXPECT_GT(hits, 4) << c.name << ": the hub and corners beyond its shorter side";
  }
}

TEST_F(CollisionManagerTest, RectanglesNotTurnedReachTheirCornersWithTheReceiveRange) {
  // Enemies just inside and just outside the corners of a range not turned, widened on both axes
  // by their receive range, at several size rates: the reach of such a range is its longer half
  // side and the receive range, and must still take every corner in.
  struct Case {
    const char* name;
    eRangeShape shape;
    int range;
    int breadth;
    float rate;
    int receive;
  };
  const Case cases[] = {
      {"square", eRangeShape::Square, 150, 150, 1.f, 40},   {"wide square", eRangeShape::Square, 240, 240, 1.5f, 25},
      {"long rect", eRangeShape::Rect, 260, 30, 1.25f, 60}, {"tall laser", eRangeShape::Laser, 30, 260, 2.f, 15},
      {"cross", eRangeShape::Cross, 220, 40, 1.f, 50},      {"big cross", eRangeShape::Cross, 180, 60, 1.75f, 35},
  };
  for (const Case& c : cases) {
    grid_test::ClearCandidates();
    BattleSizeChangeManager::SetSizeRate(c.rate);
    auto hub = Foe("hub", -0.5f, 0.5f, c.range);
    hub->ReceiveRangeData()->SetRange(0);
    hub->GetRangeData()->SetShape(c.shape);
    hub->GetRangeData()->SetRange(c.range, c.breadth);
    std::vector<engine::Ref<Enemy>> foes{hub};
    const float side = static_cast<float>(hub->GetRangeData()->GetRangeLargeSizeRateInfluence()) / 100.f;
    const float breadth = static_cast<float>(hub->GetRangeData()->GetBreadthLargeSizeRateInfluence()) / 100.f;
    const float r = static_cast<float>(RangeData::ScaleByRate(c.receive, c.rate)) / 100.f;
    // The corners of either bar of a cross; a rectangle's second bar is its first.
    const bool cross = c.shape == eRangeShape::Cross;
    int k = 0;
    for (const float scale : {0.98f, 1.02f}) {
      for (const float sx : {-1.f, 1.f}) {
        for (const float sy : {-1.f, 1.f}) {
          for (const engine::Vector2 h :
               {engine::Vector2{side, breadth}, engine::Vector2{cross ? breadth : side, cross ? side : breadth}}) {
            auto foe = Foe(std::string(c.name) + std::to_string(k++), -0.5f + scale * sx * (h.x + r),
                           0.5f + scale * sy * (h.y + r), 0);
            foe->ReceiveRangeData()->SetRange(c.receive);
            foes.push_back(foe);
          }
        }
      }
    }
    grid.Action();
    ExpectPairTestLists({}, foes, c.name);
    int hits = 0;
    for (const auto& o : hub->TargetObjects()) hits += dynamic_cast<Enemy*>(o.get()) != nullptr ? 1 : 0;
    EXPECT_GE(hits, 8) << c.name << ": the corners just inside";
  }
}

TEST_F(CollisionManagerTest, EachPassReadsItsRowsAnew) {
  // Every pass writes its rows (positions, receive ranges, reaches, cells) from the objects as they
  // stand: a change between two passes shows in the lists of the second.
  std::vector<engine::Ref<Player>> units{Unit("u", 0.f, 0.f, 100), Unit("blocker", 2.f, 1.f, 0, 60),
                                         Unit("rect", -2.f, -1.f, 150)};
  units[2]->GetRangeData()->SetShape(eRangeShape::Rect);
  units[2]->GetRangeData()->SetRange(150, 30);
  std::vector<engine::Ref<Enemy>> foes;
  for (int i = 0; i < 5; ++i) foes.push_back(Foe("f" + std::to_string(i), static_cast<float>(i) - 2.f, 0.f, 60));
  foes.push_back(Foe("f5", 3.5f, 0.f, 60));
  foes.push_back(Foe("mover", -5.f, -3.f, 60));
  foes.push_back(Foe("far", 6.f, 0.f, 60));
  const auto lists = [&] {
    List all;
    for (const auto& u : units) {
      for (const std::string& name : Names(u->TargetObjects())) all.push_back(name);
      all.push_back("|");
      for (const std::string& name : Names(u->GetBlockObjects())) all.push_back(name);
      all.push_back("|");
    }
    for (const auto& f : foes) {
      for (const std::string& name : Names(f->TargetObjects())) all.push_back(name);
      all.push_back("|");
    }
    return all;
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
    bool changesLists;
  };
  const std::vector<Change> changes = {
      {"as placed", [] {}, true},
      {"an enemy moves into the unit's range",
       [&] {
         foes[6]->SetPosition({0.5f, 0.2f, 0.f}, false);
       },
       true},
      {"an attack range grows", [&] { units[0]->GetRangeData()->SetRange(260); }, true},
      {"a receive range grows past every reach of the last pass", [&] { foes[7]->ReceiveRangeData()->SetRange(700); }, true},
      {"the size rate grows", [] { BattleSizeChangeManager::SetSizeRate(1.5f); }, true},
      {"a unit moves with its block range",
       [&] {
         units[1]->SetPosition({-5.f, 2.f, 0.f}, false);
         units[1]->BlockRangeData()->SetCenterPosition(-5.f, 2.f);
       },
       true},
      {"a collider goes off", [&] { foes[1]->SetActiveCollider(false); }, true},
      {"an enemy's range goes below 0", [&] { foes[2]->GetRangeData()->SetRange(-1); }, true},
      {"a rectangle turns", [&] { units[2]->GetRangeData()->SetAngle(90); }, true},
      {"the size rate goes back", [] { BattleSizeChangeManager::SetSizeRate(1.f); }, true},
      {"the battle closes and its rows go", [] { GameSceneSubjects::OnClose().Invoke(); }, false},
  };
  List last;
  for (const Change& change : changes) {
    change.apply();
    grid.Action();
    ExpectPairTestLists(units, foes, change.name);
    const List now = lists();
    if (change.changesLists) {
      EXPECT_NE(now, last) << change.name;
    } else {
      EXPECT_EQ(now, last) << change.name;
    }
    last = now;
  }
}

TEST_F(CollisionManagerTest, RangeQueries) {
  Unit("p", 0.f, 0.f, 0);
  Unit("pfar", 4.f, 0.f, 0);
  auto ghost = Unit("ghost", 0.2f, 0.f, 0);
  // Acting invincible: its collider is off, so only the queries that take invincible ones see it.
  ghost->IsActingInvincible = true;
  ghost->SetActiveCollider(false);
  Foe("e", 1.f, 1.f, 0);
  FieldToken("t", eBattleObjectType::Player, false, 2.f, 0.f, 0);
  FieldToken("odd", eBattleObjectType::None, false, 0.f, 0.f, 0);

  EXPECT_EQ(Names(grid.GetTargetableBattleObjectsAll(false)), (List{"p", "pfar", "e", "t", "odd"}));
  EXPECT_EQ(Names(grid.GetTargetableBattleObjectsAll(true)), (List{"p", "pfar", "ghost", "e", "t", "odd"}));
  {
    // The appending form keeps what the list held; a lent list taken inside a pass over another
    // (a query nested in a missile's test) is its own, and each pass sees the objects as they
    // stand when it starts.
    std::vector<BattleObject*> appended{ghost.get()};
    grid.GetTargetableBattleObjectsAll(false, appended);
    EXPECT_EQ(Names(appended), (List{"ghost", "p", "pfar", "e", "t", "odd"}));
    for (int pass = 0; pass < 2; ++pass) {
      List outer;
      for (BattleObject* object : CollisionManager::TargetableList()) {
        outer.push_back(object->gameObject()->name());
        List inner;
        for (BattleObject* nested : CollisionManager::TargetableList()) inner.push_back(nested->gameObject()->name());
        EXPECT_EQ(inner, (List{"p", "pfar", "e", "t", "odd"})) << "pass " << pass;
        EXPECT_EQ(Names(grid.GetGroupTarget(eBattleObjectType::Enemy)), (List{"e"})) << "pass " << pass;
      }
      EXPECT_EQ(outer, (List{"p", "pfar", "e", "t", "odd"})) << "pass " << pass;
      // The lists given back are empty: the next pass starts from nothing.
    }
    ghost->IsActingInvincible = false;
    ghost->SetActiveCollider(true);
    List seen;
    for (BattleObject* object : CollisionManager::TargetableList()) seen.push_back(object->gameObject()->name());
    EXPECT_EQ(seen, (List{"p", "pfar", "ghost", "e", "t", "odd"})) << "a lent list is filled anew on each pass";
    ghost->IsActingInvincible = true;
    ghost->SetActiveCollider(false);
  }
  EXPECT_EQ(Names(grid.GetGroupTarget(eBattleObjectType::Player)), (List{"p", "pfar", "t"}));
  EXPECT_EQ(Names(grid.GetGroupTarget(eBattleObjectType::Enemy)), (List{"e"}));
  EXPECT_EQ(Names(grid.GetGroupTarget(eBattleObjectType::Player | eBattleObjectType::Enemy)), (List{"p", "pfar", "e", "t"}));

  auto circle = RangeData::Create(eRangeShape::Circle, eRangeStyle::None);
  circle->SetRange(140);
  EXPECT_EQ(Names(grid.GetInRangeAllTarget(*circle)), (List{"p", "e", "odd"}));
  EXPECT_EQ(Names(grid.GetInRangeGroupTarget(eBattleObjectType::Player, *circle)), (List{"p"}));

  // Circle: radius plus the body (0.1), inclusive.
  EXPECT_EQ(Names(grid.GetInRangeBattleObjectByCircle(eBattleObjectType::Player, {2.5f, 0.f, 0.f}, 0.4f,
                                                      BoneSearcher::BoneType::Default)),
            (List{"t"}));
  EXPECT_EQ(Names(grid.GetInRangeBattleObjectByCircle(eBattleObjectType::Player, {2.5f, 0.f, 0.f}, 0.39f,
                                                      BoneSearcher::BoneType::Default)),
            (List{}));
  // Line from (0, 1) to (3, 1): e lies on it, t 1 away, p beyond the start.
  struct LineCase {
    float radius;
    bool ignoreBody;
    List want;
  };
  for (const LineCase& c : {LineCase{0.f, false, {"e"}}, LineCase{0.9f, false, {"p", "e", "t"}}, LineCase{0.9f, true, {"e"}},
                            LineCase{1.f, true, {"p", "e", "t"}}}) {
    EXPECT_EQ(
        Names(grid.GetInRangeBattleObjectByLine(eBattleObjectType::Player | eBattleObjectType::Enemy, {0.f, 1.f, 0.f},
                                                {3.f, 1.f, 0.f}, c.radius, BoneSearcher::BoneType::Default, c.ignoreBody)),
        c.want)
        << c.radius << " " << c.ignoreBody;
  }
  // A line of no length is its start point.
  EXPECT_EQ(Names(grid.GetInRangeBattleObjectByLine(eBattleObjectType::Enemy, {1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, 1.f,
                                                    BoneSearcher::BoneType::Default, true)),
            (List{"e"}));
}

}  // namespace

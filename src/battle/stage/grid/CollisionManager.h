#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "account/units/eBattleObjectType.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/units/objects/FieldObject.h"
#include "engine/core/Action.h"
#include "engine/core/LentList.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "foundation/core/WorldSingleton.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

class BattleObject;
class Enemy;

// The map's size in range units with the cell sizes of the 8 x 8 grid over it.
struct MapSizeData {
  engine::Vector2 Size;
  engine::Vector2 HalfSize;
  engine::Vector2 DividedCellSize;
  // 0 on a side without size: every object then falls into the first cell of that side.
  engine::Vector2 ReciprocalDividedCellSize;

  static MapSizeData Create(engine::Vector2 size);
};

// Once a tick, fills every attacker's target list (and every player unit's block list) from the
// attack ranges and the other objects' receive ranges. Enemies are found through cells fitted to
// their reach, and still pass the coarse 8 x 8 grid's cell test that decided the lists before.
// An attacker with a circle range gets its enemy entries only when a reader needs them (most
// attacks never read enemies): they come from this tick's rows, as they would have now.
// Also answers the battle's ad-hoc range queries over the targetable objects.
class CollisionManager : public WorldSingleton<CollisionManager>, private TargetListSource {
 public:
  static constexpr int DividedCount = 8;
  // Range units by which a circle is widened on every side before its cells are taken.
  static constexpr float CellMargin = 5.f;
  // Most cells on either side of the map in the enemies' fine index.
  static constexpr int kMaxCellsPerSide = 128;
  // The candidate as its position and receive range.
  using InRangeFunc = bool (*)(const BattleObject& attacker, engine::Vector3 pos, int receiveRange);

  CollisionManager();
  ~CollisionManager() override;

  // The per-tick broad phase.
  void Action();

  // Range queries, in the order players, enemies, tokens.
  std::vector<BattleObject*> GetTargetableBattleObjectsAll(bool isIncludeInvincible) const;
  // The same, appended to out.
  void GetTargetableBattleObjectsAll(bool isIncludeInvincible, std::vector<BattleObject*>& out) const;
  // The targetable objects (invincible ones left out) on a lent list, for one pass: a missile's
  // or a field's test each tick takes no new list.
  class TargetableList {
   public:
    TargetableList();
    std::vector<BattleObject*>::const_iterator begin() const { return m_list.Get().begin(); }
    std::vector<BattleObject*>::const_iterator end() const { return m_list.Get().end(); }

   private:
    engine::LentList<BattleObject*> m_list;
  };
  std::vector<BattleObject*> GetGroupTarget(eBattleObjectType group) const;
  std::vector<BattleObject*> GetInRangeGroupTarget(eBattleObjectType group, const RangeData& rangeData) const;
  std::vector<BattleObject*> GetInRangeAllTarget(const RangeData& rangeData) const;
  template <class T>
  static std::vector<T*> GetInRangeBattleObject(const RangeData& rangeData, const std::vector<T*>& checkList);
  std::vector<BattleObject*> GetInRangeBattleObjectByLine(eBattleObjectType targetGroup, engine::Vector3 lineStart,
                                                          engine::Vector3 lineEnd, float lineRadius,
                                                          BoneSearcher::BoneType targetBone, bool ignoreTargetRadius) const;
  std::vector<BattleObject*> GetInRangeBattleObjectByCircle(eBattleObjectType targetGroup, engine::Vector3 center,
                                                            float radius, BoneSearcher::BoneType targetBone) const;

  // Grid parts.
  static uint64_t CalcDividedAreaFlags(engine::Vector2 pos, float radius, const MapSizeData& mapSizeData);
  // 0 unless the range is a circle.
  static uint64_t CalcDividedAreaFlags(const RangeData& range, const MapSizeData& mapSizeData);
  // The block-range test for a player unit of attack range 0, else the attack-range test.
  InRangeFunc GetInRangeFunc(const BattleObject& attacker) const;
  // Where an attacker's test can hold: within bound (world units, on either axis) of center;
  // an infinite bound anywhere, a negative one nowhere.
  struct Reach {
    engine::Vector2 center;
    float bound = 0.f;
  };
  // What an attack range's reach is made of, read with the rest of its attacker's row: the reach
  // itself waits on the largest receive range of all rows.
  struct ReachParts {
    engine::Vector2 center;
    float sizeRate = 1.f;
    int range = 0;
    int breadth = 0;
    eRangeShape shape = eRangeShape::Circle;
    // A rectangle shape's turn (RectParts::turned).
    bool turned = false;
    bool present = false;
  };

 protected:
  void ActClear() override;

 private:
  // A candidate as the tests read it, written once at the start of the pass into one compact row.
  struct Entry {
    engine::Vector3 Pos;
    int ReceiveRange = 0;
    int ReceiveScaled = 0;
    int ReceiveUnscaled = 0;
    engine::Ref<FieldObject> Handle;
    // Without a circle receive range the row has no cells: it is tested by everyone (enemies only).
    bool HasCells = false;
    // The size rate scales the circle's radius (its range is ReceiveRange): its coarse cells are
    // taken only for a row a walk with cells reaches, most rows never are.
    bool CellScaled = false;
    // One bit per coarse cell the receive range touches at the pass's rate (0 without cells).
    uint64_t CellFlags(const MapSizeData& mapSize, float rate) const;
  };
  static_assert(sizeof(Entry) <= 36, "sixteen candidate rows to nine cache lines");
  // The square around a reach's centre outside of which its test cannot hold.
  struct ReachBox {
    ReachBox() = default;
    explicit ReachBox(const Reach& reach);
    // The four sides taken together: a walk over rows mostly outside sees one branch per row.
    bool Excludes(engine::Vector3 p) const { return bounded && ((p.x < lo.x) | (p.x > hi.x) | (p.y < lo.y) | (p.y > hi.y)); }
    bool nowhere = false;
    bool bounded = false;
    engine::Vector2 lo;
    engine::Vector2 hi;
  };
  // An attacker as its tests read it, written once at the start of the pass (nothing it reads
  // changes during the pass: the pass writes target and block lists only).
  struct Attacker {
    // Made from the initialisers alone: a value-initialised row would first be zeroed whole, for
    // every attacker every tick.
    Attacker() {}  // NOLINT(modernize-use-equals-default)
    BattleObject* Obj = nullptr;
    InRangeFunc InRange = nullptr;
    ReachParts Parts;
    // Its test is the attack-range one (else the block-range one).
    bool AttackTest = false;
    // A player unit's block list is written too.
    bool Blocks = false;
    // Where its test can hold, and the square of that.
    Reach At;
    ReachBox Box;
    // A player unit's block range: where it can hold (anywhere when it has none).
    Reach Block;
    // The circle test's parts, read once.
    engine::Vector2 Center;
    int RangeInfluence = 0;
    bool Circle = false;
    bool Scaled = false;
    // False without an attack range, or for a circle below 0: it then takes no enemies.
    bool WalksEnemies = false;
    // A rectangle's or cross's attack test, read once (the receive range scaled as for a circle).
    bool Rect = false;
    RangeData::RectParts RectTest;
    // A player unit's block range as a circle test, read once (else asked of the unit).
    bool BlockCircle = false;
    bool BlockScaled = false;
    engine::Vector2 BlockCenter;
    int BlockInfluence = 0;
    float BlockRate = 1.f;

    bool Reaches(const Entry& e) const;
    bool BlockReaches(const Entry& e) const;
    // The block-range test of the unit, as its InBlockRange answers it.
    bool InBlockRange(const Entry& e) const;
  };

  // The square around every row of a list (none around an empty one; anywhere with a row off
  // the number line, which no box excludes).
  struct Bounds {
    engine::Vector2 lo;
    engine::Vector2 hi;
    bool empty = true;
    bool anywhere = false;
    // The rows' positions axis by axis, in row order: a box is tested against several at once.
    std::vector<float> xs;
    std::vector<float> ys;
    void Fill(const std::vector<Entry>& rows);
  };
  // The player rows and then the token rows column by column, for the circle test of four at once.
  struct Columns {
    std::vector<float> xs;
    std::vector<float> ys;
    // The receive ranges scaled and not, and the largest of either (absolute).
    std::vector<int> scaled;
    std::vector<int> unscaled;
    int64_t maxReceive = 0;
    // Where the token rows start.
    std::size_t tokens = 0;
    // The square around every row, when there is one and every row is on the number line, and
    // the reach of every row's test but the influence (world units), widened far beyond the float
    // steps of the test.
    bool boxed = false;
    double loX = 0.0;
    double loY = 0.0;
    double hiX = 0.0;
    double hiY = 0.0;
    double reachBase = 0.0;
    // An influence's share of that reach per range unit.
    static constexpr double kReachPerUnit = 0.01 * 1.001;
    // The square is the union of the two lists' (filled before).
    void Fill(const std::vector<Entry>& players, const std::vector<Entry>& tokenRows, const Bounds& playerBounds,
              const Bounds& tokenBounds);
    // True when the circle test of this centre and influence surely reaches no row: the circle
    // ends short of the square on one side (most enemies are far from every unit). A reach below
    // 0 reaches as far as its size; a centre that is not a number is never out of reach.
    bool OutOfReach(engine::Vector2 center, int rangeInfluence) const {
      if (!boxed) return false;
      const int64_t influence = rangeInfluence < 0 ? -static_cast<int64_t>(rangeInfluence) : rangeInfluence;
      const double reach = reachBase + static_cast<double>(influence) * kReachPerUnit;
      const double x = center.x;
      const double y = center.y;
      return (x - reach > hiX) | (x + reach < loX) | (y - reach > hiY) | (y + reach < loY);
    }
  };
  // True when the box excludes every row within the bounds.
  static bool ExcludesAll(const ReachBox& box, const Bounds& bounds);
  // Visits, in row order, the rows (those the bounds were filled from) the box does not exclude.
  template <class F>
  static void ForEachRowIn(const ReachBox& box, const std::vector<Entry>& rows, const Bounds& bounds, F&& visit);
  void AddTargets(const Attacker& attacker);
  // The player rows and then the token rows the circle test of these parts reaches, in row order,
  // onto the attacker's target list, with between() called after the player rows: every row is
  // tested, no box is needed.
  template <class F>
  void AddCircleTargets(FieldObject& attacker, engine::Vector2 center, int rangeInfluence, bool scaled, F&& between);
  // An enemy attacker of the circle test, written while its candidate row is: once the player and
  // token rows are, its targets need nothing of the enemy rows (its enemy walk is left pending).
  void AddCircleEnemyTargets(Enemy& enemy, const RangeData& range);
  // The attacker's row but its reaches, read while its object is at hand (type is its ObjectType()).
  Attacker& AddAttacker(BattleObject& obj, bool blocks, eBattleObjectType type);
  InRangeFunc InRangeFuncOf(const BattleObject& attacker, eBattleObjectType type) const;
  // The reaches of every attacker's row, once every candidate's row is written.
  void FinishReaches();
  // The enemies' rows by the cell of their position (row-major, ascending list order within a cell).
  void IndexEnemyCells(const MapSizeData& mapSize);
  int CellColumn(float x) const;
  int CellRow(float y) const;
  // Visits every enemy row whose position lies within bound (world units, each axis) of center,
  // with its place in the enemy list; may visit more.
  template <class F>
  void ForEachEnemyNear(engine::Vector2 center, float bound, F&& visit) const;
  // Where the attack-range test of a range of these parts can hold (nowhere without one).
  Reach AttackReach(const ReachParts& parts) const;
  // The coarse cells of an attack range of these parts (0 without one or when it is no circle
  // shape): taken only by a walk that runs, most enemy walks never do.
  uint64_t CoarseFlags(const ReachParts& parts) const;
  // True when it left the walk pending (the last of mPending) instead of writing its hits.
  bool AddEnemyTargets(const Attacker& attacker);
  // A circle attacker's enemy walk as read this tick, kept to be run at the first read, with its
  // owner. Only what a circle test reads of its range is kept (the size rate is the pass's or 1,
  // the influence follows from both), so that most walks, never run, write few lines.
  struct PendingWalk {
    engine::Ref<FieldObject> owner;
    engine::Vector2 center;
    int range = 0;
    bool scaled = false;
    // Its shape is the circle (else it takes no coarse cells).
    bool circle = false;
  };
  static_assert(sizeof(PendingWalk) <= 24, "eight walks to three cache lines");
  static void FillWalk(PendingWalk& walk, FieldObject& owner, engine::Vector2 center, int range, bool scaled,
                       eRangeShape shape);
  void WalkEnemies(const PendingWalk& walk);
  void WritePendingTargets(uint32_t id, std::vector<engine::Ref<FieldObject>>& list, std::size_t at) override;
  // Writes every pending list still waiting on this tick's rows, before they are replaced (an
  // owner whose list was cleared since dropped its walk with it).
  void WriteLeftPending();
  // The coarse cell test of a walk with these cells (none lets every row through): a row
  // without cells passes too.
  bool SharesCell(const Entry& e, uint64_t flags) const;
  // The gathered enemy positions, in list order, onto the attacker's target or block list.
  void AddHits(BattleObject& attacker, bool block);
  // The ground enemies in the unit's block range, appended to its block list in enemy order.
  void AddTargetByInBlockRange(const Attacker& unit);
  // The candidate's row; gives its receive range (null without one).
  template <class T>
  const RangeData* WriteEntry(Entry& e, T& obj, float rate);
  template <class T>
  void FillEntries(std::vector<Entry>& dest, const std::vector<T*>& source);
  // How many objects ahead a pass over them asks for what it will read of them.
  static constexpr std::size_t kReadAhead = 4;
  // The object's fields that point at its parts (reads nothing), and then the parts themselves.
  static void PrefetchFields(const BattleObject& obj);
  static void PrefetchParts(const BattleObject& obj);
  // The targetable objects of the group, appended to out.
  void AppendGroupTarget(eBattleObjectType group, std::vector<BattleObject*>& out) const;
  // The queries' scratch lists (one pool per thread: the queries are const and may nest).
  static engine::SpareLists<BattleObject*>& QueryLists();
  // The enemies' rows; with plain (every enemy of the two classes the enemy list holds), those of
  // the circle test get their targets at once, the others an attacker row.
  void FillEnemyEntries(bool plain);
  void DropPool();
  static engine::Vector2 MapSize();

  std::vector<BattleObject*> mPlayerList;
  std::vector<Enemy*> mEnemyList;
  std::vector<BattleObject*> mTokenList;
  std::vector<BattleObject*> mAttackTokenList;
  std::vector<Entry> mPlayerEntries;
  std::vector<Entry> mTokenEntries;
  // Around this tick's player and token rows: most enemies' boxes miss all of them at once.
  Bounds mPlayerBounds;
  Bounds mTokenBounds;
  Columns mColumns;
  // The enemies' rows in list order.
  std::vector<Entry> mEnemyRows;
  // The players', enemies' and attacking tokens' attacker rows, in that order (an enemy's is
  // written with its candidate row).
  std::vector<Attacker> mAttackers;
  // The enemies' rows by cell (their places in mEnemyRows), and where each cell's start (one past
  // the last at the end).
  std::vector<uint32_t> mCellOrder;
  std::vector<uint32_t> mCellStart;
  // Each enemy row's cell and its place among that cell's rows.
  struct CellPlace {
    uint32_t cell = 0;
    uint32_t rank = 0;
  };
  std::vector<CellPlace> mCellOfEnemy;
  engine::Vector2 mCellOrigin;
  float mCellReciprocal = 0.f;
  int mCellColumns = 1;
  int mCellRows = 1;
  // The largest receive range of this tick's candidates, raw or scaled, in range units (absolute),
  // taken once every row is written from the least and the largest raw one (0 with none).
  int64_t mMaxReceive = 0;
  int mReceiveLow = 0;
  int mReceiveHigh = 0;
  // Of the enemies' attack ranges, apart for those the size rate does not scale ([0]) and those it
  // does ([1]): their lengths in whole range units and their count, from which the fine cells take
  // a side about as wide as an enemy's mean reach.
  int64_t mEnemyLengths[2] = {0, 0};
  int64_t mEnemyReaches[2] = {0, 0};
  // The battle's size rate, read once at the start of the pass.
  float mRate = 1.f;
  std::vector<uint32_t> mHits;
  // The walks not yet run.
  std::vector<PendingWalk> mPending;
  std::vector<engine::Ref<FieldObject>> mPendingHandles;
  // Of the walks in mPending: those run since they were left, and those whose owners' lists this
  // tick's pass cleared before running them.
  std::size_t mRunWalks = 0;
  std::size_t mDroppedWalks = 0;
  MapSizeData mMapSize;
  // Every enemy of this tick is of the enemy group alone: an attack's group test is the same for all.
  bool mEnemiesAreEnemies = true;
  InRangeFunc mInBlockRangeFunc;
  InRangeFunc mInAttackRangeFunc;
  engine::Action<>::Id mCloseSubscription{};
};

template <class T>
std::vector<T*> CollisionManager::GetInRangeBattleObject(const RangeData& rangeData, const std::vector<T*>& checkList) {
  std::vector<T*> out;
  for (T* member : checkList) {
    if (member == nullptr) continue;
    const FieldObject& field = *member;
    if (rangeData.InRange(field.GetPosition(), field.ReceiveRange())) out.push_back(member);
  }
  return out;
}

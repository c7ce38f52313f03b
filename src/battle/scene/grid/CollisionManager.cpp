/*
 * Finds, once per tick, which objects each attacker reaches and which ground enemies each player
 * unit can block, and answers one-off range queries. Action gathers the active objects, snapshots
 * the enemies into pooled records and sorts these into a grid of map cells held as bits of a
 * 64-bit mask. Each attacker is then tested directly against players and tokens, but only against
 * enemies that share a cell with its range or have no cell. Records and object lists are valid
 * only inside Action. The queries at the end use neither: they walk the targetable objects as they
 * are at the call.
 */
#include "battle/scene/grid/CollisionManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/scene/system/GameSceneSubjects.h"
#include "battle/scene/system/GameSystem.h"
#include "battle/scene/map/manager/MapManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/objects/BattleMath.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/effects/skeleton/SkeletonBoneSearcher.h"
#include "battle/units/tokens/TokenManager.h"

namespace {

// Truncates to a cell and clamps to the grid, so a point beyond the map's edge counts to the
// nearest edge cell. Clamping keeps the order of positions, so two circles that overlap outside
// the map still share a cell.
int CellIndex(float value, float reciprocal) {
  return std::clamp(BattleTruncToInt(value * reciprocal), 0, CollisionManager::DividedCount - 1);
}

bool IsPlayerUnit(const BattleObject& object) { return HasFlag(object.ObjectType(), eBattleObjectType::Player); }

// A plain function with the same signature as the attack test, so that the choice between them is
// one pointer that can also be compared.
bool InBlockRangeTest(const BattleObject& attacker, engine::Vector3 pos, int receiveRange) {
  return attacker.InBlockRange(pos, receiveRange);
}

bool InAttackRangeTest(const BattleObject& attacker, engine::Vector3 pos, int receiveRange) {
  const std::shared_ptr<RangeData>& range = attacker.GetRangeData();
  // An attacker without range data reaches nothing.
  return range != nullptr && range->InRange(pos, receiveRange);
}


// One attacker's test against the gridded records. For a circle range (the common case) its
// centre and size are read once and each record's receive range comes scaled.
class RecordTest {
 public:
  RecordTest(const BattleObject& attacker, CollisionManager::InRangeFunc inRange, bool isAttackRangeTest)
      : m_attacker(attacker), m_inRange(inRange) {
    const std::shared_ptr<RangeData>& range = attacker.GetRangeData();
    // The shortcut holds only for the attack test on a circle range. The block test must go
    // through the attacker itself, whatever the shape of its range.
    m_circle = isAttackRangeTest && range != nullptr && range->IsCircleTest();
    if (!m_circle) return;
    m_center = range->CenterPosition();
    m_rangeInfluence = range->GetRangeLargeSizeRateInfluence();
    m_scaled = range->m_useLargeSizeRate;
    m_rate = range->SizeRate();
  }

  bool operator()(const FieldObject& candidate) const {
    // Every other case falls back to the attacker's own test, with the receive range unscaled.
    if (!m_circle) return m_inRange(m_attacker, candidate.GetPosition(), candidate.ReceiveRange());
    const int receive = RangeData::ScaleByRate(candidate.ReceiveRange(), m_rate);
    // Widened to 64 bits before adding, so that two large ranges cannot overflow an int.
    return RangeData::CircleReaches(candidate.GetPosition(), m_center, static_cast<int64_t>(receive) + m_rangeInfluence);
  }

  bool operator()(const CollisionData& data) const {
    if (!m_circle) return m_inRange(m_attacker, data.Pos, data.ReceiveRange);
    // Both scaled forms were worked out when the record was made, so the choice here costs no
    // multiplication per pair.
    const int receive = m_scaled ? data.ReceiveScaled : data.ReceiveUnscaled;
    return RangeData::CircleReaches(data.Pos, m_center, static_cast<int64_t>(receive) + m_rangeInfluence);
  }

 private:
  const BattleObject& m_attacker;
  CollisionManager::InRangeFunc m_inRange;
  bool m_circle = false;
  bool m_scaled = false;
  engine::Vector2 m_center;
  int m_rangeInfluence = 0;
  float m_rate = 1.f;
};

// The member's point for the circle and line queries: its position plus the asked bone's offset.
engine::Vector3 QueryPoint(const BattleObject& member, BoneSearcher::BoneType bone) {
  const engine::Vector3 offset = SkeletonBoneSearcher::GetBonePosition(*member.gameObject(), bone);
  const engine::Vector3 p = member.GetPosition();
  return {p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

// Ranges are stored in hundredths of a world unit: a range of 50 gives a radius of 0.5. A member
// without a receive range counts as a point.
float BodyRadius(const BattleObject& member) {
  const std::shared_ptr<RangeData>& receive = member.ReceiveRangeData();
  return receive != nullptr ? receive->LargeSizeAppliedRange() / 100.f : 0.f;
}

}  // namespace

// Half the size moves the map's centre to the corner of the grid, and 0.125 makes eight cells per
// axis. A map 800 wide has cells of 100, so x = 150 lies at (150 + 400) / 100 = 5.5, in column 5.
MapSizeData MapSizeData::Create(engine::Vector2 size) {
  MapSizeData data;
  data.Size = size;
  data.HalfSize = {size.x * 0.5f, size.y * 0.5f};
  data.DividedCellSize = {size.x * 0.125f, size.y * 0.125f};
  // A map without size gets a reciprocal of 0 instead of a division by zero. Every position then
  // falls into cell 0, so the grid sorts nothing out and the exact tests decide alone.
  data.ReciprocalDividedCellSize = {data.DividedCellSize.x > 0.f ? 1.f / data.DividedCellSize.x : 0.f,
                                    data.DividedCellSize.y > 0.f ? 1.f / data.DividedCellSize.y : 0.f};
  return data;
}

CollisionManager::CollisionManager() : mInBlockRangeFunc(&InBlockRangeTest), mInAttackRangeFunc(&InAttackRangeTest) {
  mCloseSubscription = GameSceneSubjects::OnClose().Add([this] { DropPool(); });
}

// The subscribed callback holds this object's bare pointer, so it must be removed before the
// object goes.
CollisionManager::~CollisionManager() { GameSceneSubjects::OnClose().Remove(mCloseSubscription); }

void CollisionManager::ActClear() {
  mPlayerList.clear();
  mEnemyList.clear();
  mTokenList.clear();
  mAttackTokenList.clear();
  DropPool();
}

// The store owns the records; the collision list and the free list only point into them. Both are
// emptied along with the store, as their pointers would otherwise dangle. The cells hold indices
// into the collision list and go with it.
void CollisionManager::DropPool() {
  mEnemyCollisionList.clear();
  for (auto& cell : mEnemyCells) cell.clear();
  mUnplacedEnemies.clear();
  mCollisionDataPool = nullptr;
  mCollisionDataStore.clear();
}

engine::Vector2 CollisionManager::MapSize() {
  const std::shared_ptr<MapManager>& map = GameSystem::Instance()->MapManager();
  return map != nullptr ? map->GetMapSize() : engine::Vector2{};
}

void CollisionManager::Action() {
  mPlayerList.clear();
  mEnemyList.clear();
  mTokenList.clear();
  mAttackTokenList.clear();
  mEnemyCollisionList.clear();
  PlayerManager::Instance()->GetActiveColliderBattleObjects(mPlayerList);
  EnemyManager::Instance()->GetActiveColliderBattleObjects(mEnemyList);
  TokenManager::Instance()->GetActiveColliderBattleObjects(mTokenList);
  TokenManager::Instance()->GetAttackTokens(mAttackTokenList);

  const MapSizeData mapSize = MapSizeData::Create(MapSize());
  // Makes one record per enemy in list order; the loop below relies on index i meaning the same
  // enemy in both lists.
  CreateCollisionData(mEnemyCollisionList, mEnemyList, mapSize);
  for (std::size_t i = 0; i < mEnemyList.size(); ++i) {
    const BattleObject& enemy = *mEnemyList[i];
    // An enemy without data is not ground, so it never enters a unit's block list.
    mEnemyCollisionList[i]->Ground = enemy.Data != nullptr && enemy.Data->ReceiveType() == eEngageType::Ground;
  }
  // Must follow the filling of the collision list and come before the first AddTargets, which
  // reads the cells.
  IndexEnemyCells();

  for (BattleObject* player : mPlayerList) {
    // Results of the last tick go first, as the calls below only add.
    player->ClearTargetObjects();
    player->ClearBlockObjects();
    AddTargets(*player, mapSize);
    AddTargetByInBlockRange(*player);
  }
  for (Enemy* enemy : mEnemyList) {
    enemy->ClearTargetObjects();
    AddTargets(*enemy, mapSize);
  }
  for (BattleObject* token : mAttackTokenList) {
    token->ClearTargetObjects();
    AddTargets(*token, mapSize);
  }

  // The lists hold bare pointers, so they are emptied before the tick ends and nothing here points
  // to an object destroyed later.
  mPlayerList.clear();
  mEnemyList.clear();
  mTokenList.clear();
  mAttackTokenList.clear();
  // The records return to the pool before the list that names them is cleared; the other way round
  // the pool would never get them back.
  CacheCollisionData(mEnemyCollisionList);
  mEnemyCollisionList.clear();
}

// Adds targets in a fixed order: players, enemies, tokens. Sides are not compared here, so an
// attacker is tested against its own group and even against itself.
void CollisionManager::AddTargets(BattleObject& attacker, const MapSizeData& mapSize) {
  const InRangeFunc inRange = GetInRangeFunc(attacker);
  const RecordTest test(attacker, inRange, inRange == mInAttackRangeFunc);
  for (BattleObject* player : mPlayerList)
    if (test(*player)) attacker.AddTargetObjects(engine::Ref<FieldObject>(player));
  AddEnemyTargets(attacker, inRange, mapSize);
  for (BattleObject* token : mTokenList)
    if (test(*token)) attacker.AddTargetObjects(engine::Ref<FieldObject>(token));
}

CollisionManager::InRangeFunc CollisionManager::GetInRangeFunc(const BattleObject& attacker) const {
  // A player unit with attack range 0 takes as targets what its block range reaches.
  if (IsPlayerUnit(attacker) && attacker.AttackRange() == 0) return mInBlockRangeFunc;
  return mInAttackRangeFunc;
}

// The full walk over the records, used when the range has no cells. It sets the order that
// AddEnemyTargets has to reproduce.
void CollisionManager::AddTargetByInRange(BattleObject& attacker, const std::vector<CollisionData*>& grid,
                                          InRangeFunc inRange, const MapSizeData& mapSize) const {
  const std::shared_ptr<RangeData>& range = attacker.GetRangeData();
  if (range == nullptr) return;
  if (range->Shape() == eRangeShape::Circle && range->Range() < 0) return;
  const uint64_t flags = CalcDividedAreaFlags(*range, mapSize);
  const RecordTest test(attacker, inRange, inRange == mInAttackRangeFunc);
  for (const CollisionData* data : grid) {
    if (data == nullptr || data->Obj == nullptr) continue;
    // Skips a record only when both sides have cells and share none. A mask of 0 means the place
    // is unknown, not that it is nowhere, so the exact test has to decide.
    if (flags != 0 && data->DividedAreaFlags != 0 && (data->DividedAreaFlags & flags) == 0) continue;
    if (test(*data)) attacker.AddTargetObjects(engine::Ref<FieldObject>(data->Obj));
  }
}

void CollisionManager::IndexEnemyCells() {
  for (auto& cell : mEnemyCells) cell.clear();
  mUnplacedEnemies.clear();
  for (std::size_t i = 0; i < mEnemyCollisionList.size(); ++i) {
    const uint64_t flags = mEnemyCollisionList[i]->DividedAreaFlags;
    const auto index = static_cast<uint32_t>(i);
    // An enemy without cells goes on a list of its own, which every attacker tests.
    if (flags == 0) {
      mUnplacedEnemies.push_back(index);
      continue;
    }
    // Visits the set bits from the lowest up; rest &= rest - 1 clears the one just handled. An
    // enemy over four cells is entered four times. Indices are added in rising order, so each list
    // is sorted, as the merge in AddEnemyTargets needs.
    for (uint64_t rest = flags; rest != 0; rest &= rest - 1) {
      mEnemyCells[static_cast<std::size_t>(std::countr_zero(rest))].push_back(index);
    }
  }
}

void CollisionManager::AddEnemyTargets(BattleObject& attacker, InRangeFunc inRange, const MapSizeData& mapSize) {
  const std::shared_ptr<RangeData>& range = attacker.GetRangeData();
  if (range == nullptr) return;
  if (range->Shape() == eRangeShape::Circle && range->Range() < 0) return;
  const uint64_t flags = CalcDividedAreaFlags(*range, mapSize);
  // A range without cells tests every record.
  if (flags == 0) {
    AddTargetByInRange(attacker, mEnemyCollisionList, inRange, mapSize);
    return;
  }
  // The records sharing a cell with the range, or without cells: the ones the full walk would
  // not skip, in its order.
  mCandidates.assign(mUnplacedEnemies.begin(), mUnplacedEnemies.end());
  // Merges the sorted cell lists into one sorted list without duplicates, so an enemy in several
  // shared cells is tested and added once. For {1, 4} and {2, 4} the candidates are {1, 2, 4}.
  // Both buffers are members and keep their capacity between attackers.
  for (uint64_t rest = flags; rest != 0; rest &= rest - 1) {
    const std::vector<uint32_t>& cell = mEnemyCells[static_cast<std::size_t>(std::countr_zero(rest))];
    if (cell.empty()) continue;
    if (mCandidates.empty()) {
      mCandidates.assign(cell.begin(), cell.end());
      continue;
    }
    mMerged.clear();
    std::set_union(mCandidates.begin(), mCandidates.end(), cell.begin(), cell.end(), std::back_inserter(mMerged));
    mCandidates.swap(mMerged);
  }
  const RecordTest test(attacker, inRange, inRange == mInAttackRangeFunc);
  for (const uint32_t index : mCandidates) {
    const CollisionData* data = mEnemyCollisionList[index];
    if (data->Obj == nullptr) continue;
    if (test(*data)) attacker.AddTargetObjects(engine::Ref<FieldObject>(data->Obj));
  }
}

// Walks all records without the cells, because those describe the attack range and not the block
// range.
void CollisionManager::AddTargetByInBlockRange(BattleObject& unit) const {
  for (const CollisionData* data : mEnemyCollisionList) {
    if (data->Obj == nullptr || !data->Ground) continue;
    if (unit.InBlockRange(data->Pos, data->ReceiveRange)) unit.AddBlockObjects(engine::Ref<FieldObject>(data->Obj));
  }
}

// Sets one bit for each cell the circle's bounding square touches, at DividedCount * row + column.
// The margin widens the square, so rounding at a cell border can add a cell but not lose one.
// Columns 3 to 4 give the row mask 0b11000, which is then shifted once for each row from r0 to r1.
uint64_t CollisionManager::CalcDividedAreaFlags(engine::Vector2 pos, float radius, const MapSizeData& mapSizeData) {
  const float r = std::max(radius, 0.f);
  const engine::Vector2& half = mapSizeData.HalfSize;
  const engine::Vector2& reciprocal = mapSizeData.ReciprocalDividedCellSize;
  const int c0 = CellIndex(pos.x + half.x - r - CellMargin, reciprocal.x);
  const int c1 = CellIndex(pos.x + half.x + r + CellMargin, reciprocal.x);
  const int r0 = CellIndex(pos.y + half.y - r - CellMargin, reciprocal.y);
  const int r1 = CellIndex(pos.y + half.y + r + CellMargin, reciprocal.y);
  uint64_t rowMask = 0;
  for (int c = c0; c <= c1; ++c) rowMask |= uint64_t{1} << c;
  uint64_t flags = 0;
  for (int row = r0; row <= r1; ++row) flags |= rowMask << (DividedCount * row);
  return flags;
}

uint64_t CollisionManager::CalcDividedAreaFlags(const RangeData& range, const MapSizeData& mapSizeData) {
  // Only circles are placed on the grid; for other shapes 0 tells the callers to test without it.
  if (range.Shape() != eRangeShape::Circle) return 0;
  const engine::Vector2 center = range.CenterPosition();
  // Positions are in world units, while ranges and the map size count hundredths, hence the factor
  // 100.
  return CalcDividedAreaFlags({center.x * 100.f, center.y * 100.f}, range.LargeSizeAppliedRange(), mapSizeData);
}

// Takes the head of the free list, or lets the store grow by one. The store holds each record by
// its own unique_ptr, so growing does not move records already handed out.
CollisionData* CollisionManager::CreateCollisionData(FieldObject* obj, const MapSizeData& mapSizeData) {
  CollisionData* data = mCollisionDataPool;
  if (data != nullptr) {
    mCollisionDataPool = data->Next;
  } else {
    mCollisionDataStore.push_back(std::make_unique<CollisionData>());
    data = mCollisionDataStore.back().get();
  }
  // A reused record still carries its last values, so every field is set again here. Ground stays
  // false until Action sets it for enemies.
  data->Next = nullptr;
  data->Obj = obj;
  data->DividedAreaFlags = 0;
  data->Ground = false;
  data->Pos = obj != nullptr ? obj->GetPosition() : engine::Vector3{};
  // The conditional makes a temporary shared_ptr, which the reference keeps alive to the end of
  // the function.
  const std::shared_ptr<RangeData>& receive = obj != nullptr ? obj->ReceiveRangeData() : nullptr;
  data->ReceiveRange = receive != nullptr ? receive->Range() : 0;
  // The size rate is read once per record, so a change of rate reaches the records with the next
  // tick.
  data->ReceiveScaled = RangeData::ScaleByRate(data->ReceiveRange, BattleSizeChangeManager::mSizeRate());
  data->ReceiveUnscaled = RangeData::ScaleByRate(data->ReceiveRange, 1.f);
  if (receive != nullptr && receive->Shape() == eRangeShape::Circle) {
    const engine::Vector3 p = obj->GetPosition();
    data->DividedAreaFlags =
        CalcDividedAreaFlags({p.x * 100.f, p.y * 100.f}, receive->LargeSizeAppliedRange(), mapSizeData);
  }
  return data;
}

// Pushes the record onto the front of the free list and forgets its object. Each record may be
// returned once only: a second return straight after would make it its own successor, and the list
// would hand it out endlessly.
void CollisionManager::CacheCollisionData(CollisionData* data) {
  if (data == nullptr) return;
  data->Obj = nullptr;
  data->DividedAreaFlags = 0;
  data->Next = mCollisionDataPool;
  mCollisionDataPool = data;
}

void CollisionManager::CacheCollisionData(std::vector<CollisionData*>& datas) {
  for (CollisionData* data : datas) CacheCollisionData(data);
}

// --- Range queries ---

std::vector<BattleObject*> CollisionManager::GetTargetableBattleObjectsAll(bool isIncludeInvincible) const {
  std::vector<BattleObject*> out;
  for (const engine::Ref<Player>& player : PlayerManager::Instance()->GetTargetableBattleObjects(isIncludeInvincible).ToList())
    out.push_back(player.get());
  for (const engine::Ref<Enemy>& enemy : EnemyManager::Instance()->GetTargetableBattleObjects(isIncludeInvincible).ToList())
    out.push_back(enemy.get());
  for (const engine::Ref<Token>& token : TokenManager::Instance()->GetTargetableBattleObjects(isIncludeInvincible).ToList())
    out.push_back(token.get());
  return out;
}

// Player is checked first, so an object flagged both Player and Enemy counts as a player alone.
// One flagged neither is left out whatever the group asks for.
std::vector<BattleObject*> CollisionManager::GetGroupTarget(eBattleObjectType group) const {
  std::vector<BattleObject*> out;
  for (BattleObject* object : GetTargetableBattleObjectsAll(false)) {
    const eBattleObjectType type = object->ObjectType();
    if (HasFlag(type, eBattleObjectType::Player)) {
      if (HasFlag(group, eBattleObjectType::Player)) out.push_back(object);
    } else if (HasFlag(type, eBattleObjectType::Enemy)) {
      if (HasFlag(group, eBattleObjectType::Enemy)) out.push_back(object);
    }
  }
  return out;
}

std::vector<BattleObject*> CollisionManager::GetInRangeGroupTarget(eBattleObjectType group,
                                                                   const RangeData& rangeData) const {
  return GetInRangeBattleObject(rangeData, GetGroupTarget(group));
}

// Skips the group filter, so tokens can be found here too.
std::vector<BattleObject*> CollisionManager::GetInRangeAllTarget(const RangeData& rangeData) const {
  return GetInRangeBattleObject(rangeData, GetTargetableBattleObjectsAll(false));
}

std::vector<BattleObject*> CollisionManager::GetInRangeBattleObjectByCircle(eBattleObjectType targetGroup,
                                                                            engine::Vector3 center, float radius,
                                                                            BoneSearcher::BoneType targetBone) const {
  std::vector<BattleObject*> out;
  for (BattleObject* member : GetGroupTarget(targetGroup)) {
    const engine::Vector3 q = QueryPoint(*member, targetBone);
    // Two circles touch when their centres are no further apart than both radii together. With
    // radius 1 and a body of 0.5, a member at distance 1.5 is still in. Squares are compared to
    // save the root, and z plays no part.
    const float reach = radius + BodyRadius(*member);
    const float dx = q.x - center.x;
    const float dy = q.y - center.y;
    if (dx * dx + dy * dy <= reach * reach) out.push_back(member);
  }
  return out;
}

std::vector<BattleObject*> CollisionManager::GetInRangeBattleObjectByLine(eBattleObjectType targetGroup,
                                                                          engine::Vector3 lineStart,
                                                                          engine::Vector3 lineEnd, float lineRadius,
                                                                          BoneSearcher::BoneType targetBone,
                                                                          bool ignoreTargetRadius) const {
  std::vector<BattleObject*> out;
  const float dx = lineEnd.x - lineStart.x;
  const float dy = lineEnd.y - lineStart.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  for (BattleObject* member : GetGroupTarget(targetGroup)) {
    const engine::Vector3 q = QueryPoint(*member, targetBone);
    float nx = lineStart.x;
    float ny = lineStart.y;
    // A line of almost no length has no direction to divide by, so its start point serves as the
    // nearest point and the query acts as a circle.
    if (length > 0.00001f) {
      const float ux = dx / length;
      const float uy = dy / length;
      // Projects the member onto the line and clamps to its ends, which gives the area rounded
      // caps. For a line from (0, 0) to (4, 0) and a member at (5, 1), 5 is clamped to 4 and the
      // squared distance is 1 + 1 = 2. With line radius 1 and a body of 0.5, that is within 2.25;
      // with the body ignored, the limit is 1 and the member is out.
      const float along = std::clamp(ux * (q.x - lineStart.x) + uy * (q.y - lineStart.y), 0.f, length);
      nx = lineStart.x + ux * along;
      ny = lineStart.y + uy * along;
    }
    const float reach = lineRadius + (ignoreTargetRadius ? 0.f : BodyRadius(*member));
    const float ex = q.x - nx;
    const float ey = q.y - ny;
    if (ex * ex + ey * ey <= reach * reach) out.push_back(member);
  }
  return out;
}

#include "battle/stage/grid/CollisionManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <typeinfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "battle/core/math/BattleMath.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/system/GameSceneSubjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/players/Player.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/targeting/AttackData.h"
#include "battle/units/tokens/TokenManager.h"
#include "engine/core/TypeCast.h"

namespace {

// Bits 0..last set (none for a last below 0).
constexpr uint64_t BitsUpTo(int last) { return last < 0 ? 0 : last >= 63 ? ~uint64_t{0} : (uint64_t{2} << last) - 1; }

// BattleTruncToInt(v) clamped into 0..last, without its saturation steps: below 1 (a NaN too) it
// clamps to 0, from last on to last, and between it is the plain truncation.
int ClampedCell(float v, int last) {
  if (!(v >= 1.f)) return 0;
  if (v >= static_cast<float>(last)) return last;
  return static_cast<int>(v);
}

// Just above 1/100 as a real number (the float nearest 1/100 is below it).
constexpr float kWiderHundredth = 0.0100001f;
static_assert(static_cast<double>(kWiderHundredth) > 0.01);

int CellIndex(float value, float reciprocal) { return ClampedCell(value * reciprocal, CollisionManager::DividedCount - 1); }

bool InBlockRangeTest(const BattleObject& attacker, engine::Vector3 pos, int receiveRange) {
  return attacker.InBlockRange(pos, receiveRange);
}

bool InAttackRangeTest(const BattleObject& attacker, engine::Vector3 pos, int receiveRange) {
  const std::shared_ptr<RangeData>& range = attacker.GetRangeData();
  return range != nullptr && range->InRange(pos, receiveRange);
}

// A distance bound widened for the float steps of the tests it bounds.
float WithSlack(engine::Vector2 center, float bound) {
  return bound + 0.01f + 1e-5f * (std::fabs(center.x) + std::fabs(center.y) + bound);
}

int64_t AbsUnits(int value) { return std::abs(static_cast<int64_t>(value)); }

// How far (world units, on either axis) from its centre the range's InRange can hold for a raw
// receive range of at most maxReceive; negative when it holds nowhere.
float ReachBound(const CollisionManager::ReachParts& range, int64_t maxReceive) {
  if (range.range < 0) return -1.f;
  const double rate = std::max(1.0, static_cast<double>(range.sizeRate));
  // Each truncation to whole range units is below 1.
  const double receive = static_cast<double>(maxReceive) * rate + 1.0;
  const double length = std::fabs(static_cast<double>(range.range)) * rate + 1.0;
  double units = length + receive;
  switch (range.shape) {
    case eRangeShape::Square:
    case eRangeShape::Rect:
    case eRangeShape::Laser:
    case eRangeShape::Cross: {
      const double breadth = std::fabs(static_cast<double>(range.breadth)) * rate + 1.0;
      // A rectangle, turned or not, reaches no farther on an axis than both half sides and the
      // receive range on either side of each; one not turned (a cross is two) no farther than
      // its longer half side and the receive range.
      units = range.turned ? length + breadth + 2.0 * receive : std::max(length, breadth) + receive;
      break;
    }
    default: break;
  }
  return static_cast<float>(units / 100.0 * 1.001);
}

// The member's point for the circle and line queries: its position plus the asked bone's offset.
engine::Vector3 QueryPoint(const BattleObject& member, BoneSearcher::BoneType bone) {
  const engine::Vector3 offset = SkeletonBoneSearcher::GetBonePosition(*member.gameObject(), bone);
  const engine::Vector3 p = member.GetPosition();
  return {p.x + offset.x, p.y + offset.y, p.z + offset.z};
}

// The manager's targetable objects in list order, appended to out, without a list of their own.
template <class Manager>
void AppendTargetable(const Manager& manager, bool includeInvincible, std::vector<BattleObject*>& out) {
  const auto view = manager.GetTargetableBattleObjects(includeInvincible);
  for (const auto& object : manager.GetBattleObjects())
    if (view.Accepts(object)) out.push_back(object.get());
}

// Clears an object's target list, counting the walk left pending that the clearing drops.
void ClearTargetsCountingDrop(FieldObject& object, std::size_t& droppedWalks) {
  droppedWalks += object.HasPendingTargets() ? 1 : 0;
  object.ClearTargetObjects();
}

// The enemy manager's active colliders in its order, each one's target list cleared as it is taken
// (taking them reads no target list). The tick's first pass over the enemies: each one's slot,
// and then the line of its collider flag and ranges, are asked for a few enemies ahead. True when
// every one taken is of the two classes the enemy list holds. Counts the walks left pending that
// the clearing drops.
bool GatherActiveEnemies(std::vector<Enemy*>& dest, std::size_t& droppedWalks) {
  // Each step is short: the lines are asked for farther ahead than in the later passes.
  constexpr std::size_t ahead = 8;
  const auto& objects = EnemyManager::Instance()->GetBattleObjects();
  const std::size_t count = objects.size();
  bool plain = true;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * ahead < count) objects[i + 2 * ahead].PrefetchSlot();
    if (i + ahead < count) {
      if (const Enemy* next = objects[i + ahead].get()) {
        __builtin_prefetch(next);
        __builtin_prefetch(&next->GetRangeData());
        next->PrefetchTargetList();
      }
    }
    Enemy* enemy = objects[i].get();
    if (enemy == nullptr || !enemy->IsActiveCollider()) continue;
    dest.push_back(enemy);
    ClearTargetsCountingDrop(*enemy, droppedWalks);
    const std::type_info* type = &typeid(*enemy);
    plain &= type == &typeid(Enemy) || type == &typeid(BossEnemy);
  }
  return plain;
}

// The enemy's ObjectType(), answered without the virtual call for the two classes the enemy list
// holds (a type not recognised is asked).
eBattleObjectType EnemyTypeOf(const Enemy& enemy) {
  const std::type_info* type = &typeid(enemy);
  if (type == &typeid(Enemy)) return enemy.Enemy::ObjectType();
  if (type == &typeid(BossEnemy)) return static_cast<const BossEnemy&>(enemy).BossEnemy::ObjectType();
  return enemy.ObjectType();
}

// An enemy that ground blockers may block.
bool IsGround(const Enemy& enemy) { return enemy.Data != nullptr && enemy.Data->ReceiveType() == eEngageType::Ground; }

// The object as a unit with a block range (null when it is none).
const Player* BlockUnit(const BattleObject& obj) { return engine::CastByType<const Player>(&obj); }

float BodyRadius(const BattleObject& member) {
  const std::shared_ptr<RangeData>& receive = member.ReceiveRangeData();
  return receive != nullptr ? receive->LargeSizeAppliedRange() / 100.f : 0.f;
}

}  // namespace

CollisionManager::ReachBox::ReachBox(const Reach& reach) {
  nowhere = reach.bound < 0.f;
  bounded = std::isfinite(reach.bound) && std::isfinite(reach.center.x) && std::isfinite(reach.center.y);
  if (!bounded) return;
  const float r = WithSlack(reach.center, reach.bound);
  lo = {reach.center.x - r, reach.center.y - r};
  hi = {reach.center.x + r, reach.center.y + r};
}

// For a circle or rectangle range (the common cases) the parts read once; each record's receive
// range comes scaled.
bool CollisionManager::Attacker::Reaches(const Entry& e) const {
  if (!Circle) {
    if (Rect) return RectTest.Holds(e.Pos, Scaled ? e.ReceiveScaled : e.ReceiveUnscaled);
    if (!AttackTest && BlockCircle) return BlockReaches(e);
    return InRange(*Obj, e.Pos, e.ReceiveRange);
  }
  const int receive = Scaled ? e.ReceiveScaled : e.ReceiveUnscaled;
  return RangeData::CircleReaches(e.Pos, Center, static_cast<int64_t>(receive) + RangeInfluence);
}

// Player::InBlockRange for a block range of the circle test.
bool CollisionManager::Attacker::BlockReaches(const Entry& e) const {
  float radius = static_cast<float>(e.ReceiveRange);
  if (BlockScaled) radius *= BlockRate;
  const int receive = RangeData::ScaleByRate(static_cast<int>(radius), BlockScaled ? BlockRate : 1.f);
  return RangeData::CircleReaches(e.Pos, BlockCenter, static_cast<int64_t>(receive) + BlockInfluence);
}

bool CollisionManager::Attacker::InBlockRange(const Entry& e) const {
  return BlockCircle ? BlockReaches(e) : Obj->InBlockRange(e.Pos, e.ReceiveRange);
}

uint64_t CollisionManager::Entry::CellFlags(const MapSizeData& mapSize, float rate) const {
  if (!HasCells) return 0;
  // LargeSizeAppliedRange() at the rate.
  const float radius = static_cast<float>(ReceiveRange) * (CellScaled ? rate : 1.f);
  return CalcDividedAreaFlags({Pos.x * 100.f, Pos.y * 100.f}, radius, mapSize);
}

bool CollisionManager::SharesCell(const Entry& e, uint64_t flags) const {
  if (flags == 0) return true;
  const uint64_t cells = e.CellFlags(mMapSize, mRate);
  return cells == 0 || (cells & flags) != 0;
}

MapSizeData MapSizeData::Create(engine::Vector2 size) {
  MapSizeData data;
  data.Size = size;
  data.HalfSize = {size.x * 0.5f, size.y * 0.5f};
  data.DividedCellSize = {size.x * 0.125f, size.y * 0.125f};
  data.ReciprocalDividedCellSize = {data.DividedCellSize.x > 0.f ? 1.f / data.DividedCellSize.x : 0.f,
                                    data.DividedCellSize.y > 0.f ? 1.f / data.DividedCellSize.y : 0.f};
  return data;
}

CollisionManager::CollisionManager() : mInBlockRangeFunc(&InBlockRangeTest), mInAttackRangeFunc(&InAttackRangeTest) {
  mCloseSubscription = GameSceneSubjects::OnClose().Add([this] { DropPool(); });
}

CollisionManager::~CollisionManager() {
  GameSceneSubjects::OnClose().Remove(mCloseSubscription);
  WriteLeftPending();
}

void CollisionManager::ActClear() {
  mPlayerList.clear();
  mEnemyList.clear();
  mTokenList.clear();
  mAttackTokenList.clear();
  DropPool();
}

void CollisionManager::DropPool() {
  WriteLeftPending();
  // The closed battle's rows go with their room.
  mPlayerEntries = {};
  mTokenEntries = {};
  mPlayerBounds = {};
  mTokenBounds = {};
  mColumns = {};
  mEnemyRows = {};
  mAttackers = {};
  mCellOrder = {};
  mCellStart.clear();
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
  PlayerManager::Instance()->GetActiveColliderBattleObjects(mPlayerList);
  const bool plainEnemies = GatherActiveEnemies(mEnemyList, mDroppedWalks);
  TokenManager::Instance()->GetActiveColliderBattleObjects(mTokenList);
  TokenManager::Instance()->GetAttackTokens(mAttackTokenList);

  // Every list is written anew below; a list left pending on the last tick's rows by an object
  // not among them is written out before those rows go.
  for (BattleObject* player : mPlayerList) {
    ClearTargetsCountingDrop(*player, mDroppedWalks);
    player->ClearBlockObjects();
    // The block range is read once every row is written: its field is asked for now, its record
    // with the unit's attacker row.
    if (const Player* unit = BlockUnit(*player)) __builtin_prefetch(&unit->BlockRangeData());
  }
  for (BattleObject* token : mAttackTokenList) {
    ClearTargetsCountingDrop(*token, mDroppedWalks);
  }
  WriteLeftPending();

  const MapSizeData mapSize = MapSizeData::Create(MapSize());
  mMapSize = mapSize;
  // The candidates' rows first: the attackers' reaches read the largest receive range among them.
  mReceiveLow = 0;
  mReceiveHigh = 0;
  mRate = BattleSizeRate::Get();
  FillEntries(mPlayerEntries, mPlayerList);
  FillEntries(mTokenEntries, mTokenList);
  mPlayerBounds.Fill(mPlayerEntries);
  mTokenBounds.Fill(mTokenEntries);
  mColumns.Fill(mPlayerEntries, mTokenEntries, mPlayerBounds, mTokenBounds);
  mAttackers.clear();
  for (BattleObject* player : mPlayerList) {
    AddAttacker(*player, true, player->ObjectType());
    if (const Player* unit = BlockUnit(*player)) __builtin_prefetch(unit->BlockRangeData().get());
  }
  FillEnemyEntries(plainEnemies);
  for (BattleObject* token : mAttackTokenList) AddAttacker(*token, false, token->ObjectType());
  mMaxReceive = 0;
  for (const int raw : {mReceiveLow, mReceiveHigh}) {
    mMaxReceive = std::max({mMaxReceive, AbsUnits(raw), AbsUnits(RangeData::ScaleByRate(raw, mRate)),
                            AbsUnits(RangeData::ScaleByRate(raw, 1.f))});
  }
  FinishReaches();
  IndexEnemyCells(mapSize);

  const std::size_t players = mPlayerList.size();
  for (std::size_t i = 0; i < mAttackers.size(); ++i) {
    // Each attacker's list was cleared at the start of the pass, long enough ago to have left.
    if (i + kReadAhead < mAttackers.size()) mAttackers[i + kReadAhead].Obj->PrefetchTargetList();
    AddTargets(mAttackers[i]);
    if (i < players) AddTargetByInBlockRange(mAttackers[i]);
  }

  mPlayerList.clear();
  mEnemyList.clear();
  mTokenList.clear();
  mAttackTokenList.clear();
}

template <class T>
const RangeData* CollisionManager::WriteEntry(Entry& e, T& obj, float rate) {
  e.Pos = obj.GetPosition();
  const RangeData* receive = obj.ReceiveRangeData().get();
  e.ReceiveRange = receive != nullptr ? receive->Range() : 0;
  e.ReceiveScaled = RangeData::ScaleByRate(e.ReceiveRange, rate);
  e.ReceiveUnscaled = RangeData::ScaleByRate(e.ReceiveRange, 1.f);
  e.Handle = engine::Ref<FieldObject>(&obj);
  // Scaling never reorders two ranges: the scaled extremes are those of the raw ones, which are
  // kept, and mMaxReceive taken once from them.
  mReceiveLow = std::min(mReceiveLow, e.ReceiveRange);
  mReceiveHigh = std::max(mReceiveHigh, e.ReceiveRange);
  return receive;
}

template <class T>
void CollisionManager::FillEntries(std::vector<Entry>& dest, const std::vector<T*>& source) {
  dest.clear();
  const float rate = mRate;
  for (T* obj : source) WriteEntry(dest.emplace_back(), *obj, rate);
}

void CollisionManager::FillEnemyEntries(bool plain) {
  mEnemyRows.clear();
  mEnemiesAreEnemies = true;
  // Whole range units, summed apart for the ranges the size rate scales and those it does not.
  int64_t lengths[2] = {0, 0};
  int64_t counts[2] = {0, 0};
  const float rate = mRate;
  const std::size_t count = mEnemyList.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The ranges and the data each enemy's row reads live apart from it: asked for a few rows
    // ahead, once the enemy's own fields that point at them were asked for further ahead.
    if (i + 2 * kReadAhead < count) PrefetchFields(*mEnemyList[i + 2 * kReadAhead]);
    if (i + kReadAhead < count) PrefetchParts(*mEnemyList[i + kReadAhead]);
    Enemy& enemy = *mEnemyList[i];
    Entry& e = mEnemyRows.emplace_back();
    const RangeData* receive = WriteEntry(e, enemy, rate);
    if (receive != nullptr && receive->Shape() == eRangeShape::Circle) {
      e.HasCells = true;
      e.CellScaled = receive->m_useLargeSizeRate;
    }
    // Its type is read once, for this test and its attacker row's.
    const eBattleObjectType type = EnemyTypeOf(enemy);
    if (!HasFlag(type, eBattleObjectType::Enemy) || HasFlag(type, eBattleObjectType::Player)) mEnemiesAreEnemies = false;
    // Its attack range was asked for with the rest: read now, not in a second walk over the enemies.
    const RangeData* range = enemy.GetRangeData().get();
    if (range != nullptr && range->m_range >= 0) {
      const std::size_t scaled = range->m_useLargeSizeRate ? 1 : 0;
      lengths[scaled] += range->m_range;
      ++counts[scaled];
    }
    // An enemy of the two classes is of the enemy group alone, as all the others are: the circle
    // test's attackers need no row of their own.
    if (plain && range != nullptr && RangeData::IsCircleTestOf(range->m_shape, range->m_range)) {
      AddCircleEnemyTargets(enemy, *range);
    } else {
      AddAttacker(enemy, false, type);
    }
  }
  for (std::size_t k = 0; k < 2; ++k) {
    mEnemyLengths[k] = lengths[k];
    mEnemyReaches[k] = counts[k];
  }
}

void CollisionManager::AddCircleEnemyTargets(Enemy& enemy, const RangeData& range) {
  // AddAttacker's, FinishReaches' and AddTargets' steps for an attacker of the circle test whose
  // enemy walk is left pending (as every one's is while the enemies are of the enemy group alone).
  const int units = range.m_range;
  const float sizeRate = range.SizeRateAt(mRate);
  const engine::Vector2 center = range.CenterPosition();
  const int influence = RangeData::ScaleByRate(units, sizeRate);
  const bool scaled = range.m_useLargeSizeRate;
  std::size_t enemiesBegin = 0;
  AddCircleTargets(enemy, center, influence, scaled, [&] { enemiesBegin = enemy.TargetObjects().size(); });
  FillWalk(mPending.emplace_back(), enemy, center, units, scaled, range.m_shape);
  enemy.SetPendingTargetEnemies(*this, static_cast<uint32_t>(mPending.size() - 1), enemiesBegin);
}

template <class F>
void CollisionManager::AddCircleTargets(FieldObject& attacker, engine::Vector2 center, int rangeInfluence, bool scaled,
                                        F&& between) {
  const Columns& columns = mColumns;
  if (columns.OutOfReach(center, rangeInfluence)) {
    between();
    return;
  }
  const std::size_t count = columns.xs.size();
  const std::size_t tokens = columns.tokens;
  bool betweenDone = false;
  const auto add = [&](std::size_t k) {
    if (k >= tokens && !betweenDone) {
      betweenDone = true;
      between();
    }
    attacker.AddTargetObjects(k < tokens ? mPlayerEntries[k].Handle : mTokenEntries[k - tokens].Handle);
  };
  std::size_t k = 0;
#if defined(__SSE2__)
  // CircleReaches on four rows at a time, in its float steps: while every sum of a receive range
  // and the influence holds in 32 bits, it converts to the same float as from 64.
  if (columns.maxReceive + AbsUnits(rangeInfluence) <= std::numeric_limits<int32_t>::max()) {
    const int* receive = scaled ? columns.scaled.data() : columns.unscaled.data();
    const __m128 cx = _mm_set1_ps(center.x);
    const __m128 cy = _mm_set1_ps(center.y);
    const __m128i influence = _mm_set1_epi32(rangeInfluence);
    const __m128 hundred = _mm_set1_ps(100.f);
    // Above a hundredth: each product rounds to at least the quotient's size, so a row the
    // products leave out the quotients do too, and most rows are out of reach of most attackers.
    const __m128 wider = _mm_set1_ps(kWiderHundredth);
    for (; k + 4 <= count; k += 4) {
      const __m128i units = _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(receive + k)), influence);
      const __m128 unitsF = _mm_cvtepi32_ps(units);
      const __m128 dx = _mm_sub_ps(_mm_loadu_ps(columns.xs.data() + k), cx);
      const __m128 dy = _mm_sub_ps(_mm_loadu_ps(columns.ys.data() + k), cy);
      const __m128 distance = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
      const __m128 bound = _mm_mul_ps(unitsF, wider);
      if (_mm_movemask_ps(_mm_cmple_ps(distance, _mm_mul_ps(bound, bound))) == 0) continue;
      const __m128 reach = _mm_div_ps(unitsF, hundred);
      const __m128 in = _mm_cmple_ps(distance, _mm_mul_ps(reach, reach));
      for (auto hit = static_cast<unsigned>(_mm_movemask_ps(in)); hit != 0; hit &= hit - 1)
        add(k + static_cast<std::size_t>(std::countr_zero(hit)));
    }
  }
#endif
  for (; k < count; ++k) {
    const int receive = scaled ? columns.scaled[k] : columns.unscaled[k];
    const engine::Vector3 p{columns.xs[k], columns.ys[k], 0.f};
    if (RangeData::CircleReaches(p, center, static_cast<int64_t>(receive) + rangeInfluence)) add(k);
  }
  if (!betweenDone) between();
}

void CollisionManager::PrefetchFields(const BattleObject& obj) {
  __builtin_prefetch(&obj);
  __builtin_prefetch(&obj.ReceiveRangeData());
  __builtin_prefetch(&obj.GetRangeData());
}

void CollisionManager::PrefetchParts(const BattleObject& obj) {
  // The fields a row reads of a range record lie within its first 64 bytes, which a record not
  // aligned to a line spreads over two lines: both are asked for.
  for (const RangeData* range : {obj.ReceiveRangeData().get(), obj.GetRangeData().get()}) {
    if (range == nullptr) continue;
    const char* head = reinterpret_cast<const char*>(range);
    __builtin_prefetch(head);
    __builtin_prefetch(head + 63);
  }
}

CollisionManager::Attacker& CollisionManager::AddAttacker(BattleObject& obj, bool blocks, eBattleObjectType type) {
  Attacker& a = mAttackers.emplace_back();
  a.Obj = &obj;
  a.InRange = InRangeFuncOf(obj, type);
  const bool attackTest = a.InRange == mInAttackRangeFunc;
  a.AttackTest = attackTest;
  a.Blocks = blocks;
  const RangeData* range = obj.GetRangeData().get();
  if (range == nullptr) return a;
  // The range's fields read once, at the pass's rate: the same values as its getters.
  const eRangeShape shape = range->m_shape;
  const int units = range->m_range;
  const float sizeRate = range->SizeRateAt(mRate);
  // Field by field: a row put together aside and copied in whole is read back from parts still
  // being stored.
  ReachParts& parts = a.Parts;
  parts.center = range->CenterPosition();
  parts.sizeRate = sizeRate;
  parts.range = units;
  parts.breadth = range->m_breadth;
  parts.shape = shape;
  parts.turned = range->m_angle != 0;
  parts.present = true;
  a.Circle = attackTest && RangeData::IsCircleTestOf(shape, units);
  if (a.Circle) {
    a.Center = range->CenterPosition();
    a.RangeInfluence = RangeData::ScaleByRate(units, sizeRate);
    a.Scaled = range->m_useLargeSizeRate;
  }
  if (attackTest && units >= 0 && !a.Circle) {
    a.Rect = range->MakeRectParts(sizeRate, a.RectTest);
    a.Scaled = range->m_useLargeSizeRate;
  }
  a.WalksEnemies = !(shape == eRangeShape::Circle && units < 0);
  return a;
}

void CollisionManager::FinishReaches() {
  for (Attacker& a : mAttackers) {
    a.Block = {{}, std::numeric_limits<float>::infinity()};
    if (a.Blocks || !a.AttackTest) {
      if (const Player* unit = BlockUnit(*a.Obj); unit != nullptr && unit->BlockRangeData() != nullptr) {
        const RangeData& block = *unit->BlockRangeData();
        a.Block = {block.CenterPosition(), unit->BlockReachBound(mMaxReceive)};
        // A unit of no class below Player tests its block range as Player does.
        if (&typeid(*unit) == &typeid(Player) && RangeData::IsCircleTestOf(block.m_shape, block.m_range)) {
          a.BlockCircle = true;
          a.BlockScaled = block.m_useLargeSizeRate;
          a.BlockRate = mRate;
          a.BlockCenter = block.CenterPosition();
          a.BlockInfluence = RangeData::ScaleByRate(block.m_range, block.SizeRateAt(mRate));
        }
      }
    }
    a.At = a.AttackTest ? AttackReach(a.Parts) : a.Block;
    a.Box = ReachBox(a.At);
  }
}

void CollisionManager::Bounds::Fill(const std::vector<Entry>& rows) {
  empty = rows.empty();
  anywhere = false;
  xs.clear();
  ys.clear();
  if (empty) return;
  lo = hi = {rows.front().Pos.x, rows.front().Pos.y};
  for (const Entry& e : rows) {
    const engine::Vector3 p = e.Pos;
    xs.push_back(p.x);
    ys.push_back(p.y);
    anywhere |= std::isnan(p.x) || std::isnan(p.y);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
}

void CollisionManager::Columns::Fill(const std::vector<Entry>& players, const std::vector<Entry>& tokenRows,
                                     const Bounds& playerBounds, const Bounds& tokenBounds) {
  xs.clear();
  ys.clear();
  scaled.clear();
  unscaled.clear();
  maxReceive = 0;
  tokens = players.size();
  for (const std::vector<Entry>* rows : {&players, &tokenRows}) {
    for (const Entry& e : *rows) {
      xs.push_back(e.Pos.x);
      ys.push_back(e.Pos.y);
      scaled.push_back(e.ReceiveScaled);
      unscaled.push_back(e.ReceiveUnscaled);
      maxReceive = std::max({maxReceive, AbsUnits(e.ReceiveScaled), AbsUnits(e.ReceiveUnscaled)});
    }
  }
  // A row that is not a number marks its list's square anywhere; an infinite one makes it
  // infinite: either way no square is kept.
  const auto finite = [](const Bounds& b) {
    return b.empty ||
           (!b.anywhere && std::isfinite(b.lo.x) && std::isfinite(b.lo.y) && std::isfinite(b.hi.x) && std::isfinite(b.hi.y));
  };
  boxed = !(playerBounds.empty && tokenBounds.empty) && finite(playerBounds) && finite(tokenBounds);
  engine::Vector2 lo = playerBounds.empty ? tokenBounds.lo : playerBounds.lo;
  engine::Vector2 hi = playerBounds.empty ? tokenBounds.hi : playerBounds.hi;
  if (!playerBounds.empty && !tokenBounds.empty) {
    lo = {std::min(lo.x, tokenBounds.lo.x), std::min(lo.y, tokenBounds.lo.y)};
    hi = {std::max(hi.x, tokenBounds.hi.x), std::max(hi.y, tokenBounds.hi.y)};
  }
  loX = lo.x;
  loY = lo.y;
  hiX = hi.x;
  hiY = hi.y;
  reachBase = static_cast<double>(maxReceive) * kReachPerUnit + 0.001;
}

bool CollisionManager::ExcludesAll(const ReachBox& box, const Bounds& bounds) {
  if (bounds.empty) return true;
  if (!box.bounded || bounds.anywhere) return false;
  return bounds.hi.x < box.lo.x || bounds.lo.x > box.hi.x || bounds.hi.y < box.lo.y || bounds.lo.y > box.hi.y;
}

template <class F>
void CollisionManager::ForEachRowIn(const ReachBox& box, const std::vector<Entry>& rows, const Bounds& bounds, F&& visit) {
  if (box.nowhere || ExcludesAll(box, bounds)) return;
  const std::size_t count = rows.size();
  if (!box.bounded) {
    for (const Entry& e : rows) visit(e);
    return;
  }
  std::size_t k = 0;
#if defined(__SSE2__)
  // Excludes() on four rows at a time: each compare is false for a NaN, which is kept, as there.
  const __m128 loX = _mm_set1_ps(box.lo.x);
  const __m128 hiX = _mm_set1_ps(box.hi.x);
  const __m128 loY = _mm_set1_ps(box.lo.y);
  const __m128 hiY = _mm_set1_ps(box.hi.y);
  for (; k + 4 <= count; k += 4) {
    const __m128 x = _mm_loadu_ps(bounds.xs.data() + k);
    const __m128 y = _mm_loadu_ps(bounds.ys.data() + k);
    const __m128 out = _mm_or_ps(_mm_or_ps(_mm_cmplt_ps(x, loX), _mm_cmpgt_ps(x, hiX)),
                                 _mm_or_ps(_mm_cmplt_ps(y, loY), _mm_cmpgt_ps(y, hiY)));
    for (auto kept = static_cast<unsigned>(~_mm_movemask_ps(out) & 0xf); kept != 0; kept &= kept - 1)
      visit(rows[k + static_cast<std::size_t>(std::countr_zero(kept))]);
  }
#endif
  for (; k < count; ++k)
    if (!box.Excludes(rows[k].Pos)) visit(rows[k]);
}

void CollisionManager::AddTargets(const Attacker& a) {
  BattleObject& attacker = *a.Obj;
  const ReachBox& box = a.Box;
  const auto add = [&a, &attacker](const Entry& row) {
    if (a.Reaches(row)) attacker.AddTargetObjects(row.Handle);
  };
  std::size_t enemiesBegin = 0;
  bool pending = false;
  std::size_t enemiesEnd = 0;
  const auto enemies = [&] {
    enemiesBegin = attacker.TargetObjects().size();
    pending = !box.nowhere && AddEnemyTargets(a);
    enemiesEnd = attacker.TargetObjects().size();
  };
  if (a.Circle) {
    AddCircleTargets(attacker, a.Center, a.RangeInfluence, a.Scaled, enemies);
  } else {
    ForEachRowIn(box, mPlayerEntries, mPlayerBounds, add);
    enemies();
    ForEachRowIn(box, mTokenEntries, mTokenBounds, add);
  }
  // The tokens follow where the pending enemies will be written.
  if (pending) {
    attacker.SetPendingTargetEnemies(*this, static_cast<uint32_t>(mPending.size() - 1), enemiesBegin);
  } else if (mEnemiesAreEnemies) {
    attacker.SetTargetEnemySpan(enemiesBegin, enemiesEnd);
  }
}

CollisionManager::Reach CollisionManager::AttackReach(const ReachParts& parts) const {
  if (!parts.present) return {{}, -1.f};
  return {parts.center, ReachBound(parts, mMaxReceive)};
}

uint64_t CollisionManager::CoarseFlags(const ReachParts& parts) const {
  if (!parts.present || parts.shape != eRangeShape::Circle) return 0;
  // CalcDividedAreaFlags(range, ...) with the range's centre and LargeSizeAppliedRange() as read.
  const float radius = static_cast<float>(parts.range) * parts.sizeRate;
  return CalcDividedAreaFlags({parts.center.x * 100.f, parts.center.y * 100.f}, radius, mMapSize);
}

CollisionManager::InRangeFunc CollisionManager::GetInRangeFunc(const BattleObject& attacker) const {
  return InRangeFuncOf(attacker, attacker.ObjectType());
}

CollisionManager::InRangeFunc CollisionManager::InRangeFuncOf(const BattleObject& attacker, eBattleObjectType type) const {
  if (HasFlag(type, eBattleObjectType::Player) && attacker.AttackRange() == 0) return mInBlockRangeFunc;
  return mInAttackRangeFunc;
}

int CollisionManager::CellColumn(float x) const {
  return ClampedCell((x - mCellOrigin.x) * mCellReciprocal, mCellColumns - 1);
}

int CollisionManager::CellRow(float y) const { return ClampedCell((y - mCellOrigin.y) * mCellReciprocal, mCellRows - 1); }

void CollisionManager::IndexEnemyCells(const MapSizeData& mapSize) {
  // Cells about as wide as an enemy's reach: its walk covers a few cells and few records it misses.
  // The mean of ReachBound over the enemies with an attack range, as a circle's (which decides no
  // list): each length and the largest receive range at its rate, and 1 for each truncation.
  const double scaledRate = std::max(1.0, static_cast<double>(mRate));
  const int64_t reaches = mEnemyReaches[0] + mEnemyReaches[1];
  const double lengthSum = static_cast<double>(mEnemyLengths[0]) + static_cast<double>(mEnemyLengths[1]) * scaledRate +
                           2.0 * static_cast<double>(reaches);
  const double rateSum = static_cast<double>(mEnemyReaches[0]) + static_cast<double>(mEnemyReaches[1]) * scaledRate;
  const double receive = static_cast<double>(mMaxReceive);
  const double meanReach =
      (lengthSum + receive * rateSum) / static_cast<double>(std::max<int64_t>(reaches, 1)) / 100.0 * 1.001;
  const engine::Vector2 world{mapSize.Size.x / 100.f, mapSize.Size.y / 100.f};
  const float longest = std::max(world.x, world.y);
  float side = reaches > 0 && std::isfinite(meanReach) ? static_cast<float>(meanReach) : longest / 8.f;
  side = std::max({side, longest / static_cast<float>(kMaxCellsPerSide), 0.05f});
  mCellOrigin = {-mapSize.HalfSize.x / 100.f, -mapSize.HalfSize.y / 100.f};
  mCellReciprocal = std::isfinite(side) ? 1.f / side : 0.f;
  const auto count = [this](float length) {
    if (!(length > 0.f) || mCellReciprocal <= 0.f) return 1;
    return std::clamp(BattleTruncToInt(std::ceil(length * mCellReciprocal)), 1, kMaxCellsPerSide);
  };
  mCellColumns = count(world.x);
  mCellRows = count(world.y);

  // A counting sort by cell keeps list order within each cell. Each row's place among its cell's
  // is taken as it is counted: placing the rows then counts nothing again.
  const std::size_t cells = static_cast<std::size_t>(mCellColumns) * static_cast<std::size_t>(mCellRows);
  mCellStart.assign(cells + 1, 0);
  mCellOfEnemy.clear();
  for (const Entry& e : mEnemyRows) {
    const auto cell = static_cast<uint32_t>(CellRow(e.Pos.y) * mCellColumns + CellColumn(e.Pos.x));
    mCellOfEnemy.push_back({cell, mCellStart[cell + 1]++});
  }
  // partial_sum keeps the running start apart: summed through the array, each step would wait on
  // the store before it.
  std::partial_sum(mCellStart.begin(), mCellStart.end(), mCellStart.begin());
  mCellOrder.resize(mCellStart[cells]);
  for (std::size_t i = 0; i < mEnemyRows.size(); ++i) {
    const CellPlace place = mCellOfEnemy[i];
    mCellOrder[mCellStart[place.cell] + place.rank] = static_cast<uint32_t>(i);
  }
}

template <class F>
void CollisionManager::ForEachEnemyNear(engine::Vector2 center, float bound, F&& visit) const {
  int c0 = 0;
  int c1 = mCellColumns - 1;
  int r0 = 0;
  int r1 = mCellRows - 1;
  // A bound or centre that is not a number walks every cell.
  if (std::isfinite(bound) && std::isfinite(center.x) && std::isfinite(center.y)) {
    const float reach = WithSlack(center, bound);
    c0 = CellColumn(center.x - reach);
    c1 = CellColumn(center.x + reach);
    r0 = CellRow(center.y - reach);
    r1 = CellRow(center.y + reach);
  }
  for (int row = r0; row <= r1; ++row) {
    // The columns of one row lie side by side.
    const std::size_t first = static_cast<std::size_t>(row) * static_cast<std::size_t>(mCellColumns);
    const uint32_t end = mCellStart[first + static_cast<std::size_t>(c1) + 1];
    for (uint32_t k = mCellStart[first + static_cast<std::size_t>(c0)]; k < end; ++k) {
      const uint32_t index = mCellOrder[k];
      visit(mEnemyRows[index], index);
    }
  }
}

void CollisionManager::AddHits(BattleObject& attacker, bool block) {
  std::sort(mHits.begin(), mHits.end());
  for (const uint32_t index : mHits) {
    const engine::Ref<FieldObject>& handle = mEnemyRows[index].Handle;
    if (block) {
      attacker.AddBlockObjects(handle);
    } else {
      attacker.AddTargetObjects(handle);
    }
  }
}

bool CollisionManager::AddEnemyTargets(const Attacker& a) {
  if (!a.WalksEnemies) return false;
  if (a.Circle) {
    // Only a list whose enemy span the attack checks may skip is worth leaving pending.
    if (mEnemiesAreEnemies) {
      FillWalk(mPending.emplace_back(), *a.Obj, a.Parts.center, a.Parts.range, a.Scaled, a.Parts.shape);
      return true;
    }
    PendingWalk walk;
    FillWalk(walk, *a.Obj, a.Parts.center, a.Parts.range, a.Scaled, a.Parts.shape);
    WalkEnemies(walk);
    AddHits(*a.Obj, false);
    return false;
  }
  // The records the coarse cells let through (a range without cells lets all through) that the
  // test reaches; the walk leaves out only records the test cannot reach.
  const uint64_t flags = CoarseFlags(a.Parts);
  mHits.clear();
  // The cells hold rows beyond the reach's square too: its four compares leave them out before the test.
  ForEachEnemyNear(a.At.center, a.At.bound, [&](const Entry& e, uint32_t index) {
    if (!a.Box.Excludes(e.Pos) && a.Reaches(e) && SharesCell(e, flags)) mHits.push_back(index);
  });
  AddHits(*a.Obj, false);
  return false;
}

void CollisionManager::FillWalk(PendingWalk& walk, FieldObject& owner, engine::Vector2 center, int range, bool scaled,
                                eRangeShape shape) {
  // Written where it is kept: a walk put together aside and then copied in is read back whole
  // from parts still being stored.
  walk.owner = engine::Ref<FieldObject>(&owner);
  walk.center = center;
  walk.range = range;
  walk.scaled = scaled;
  walk.circle = shape == eRangeShape::Circle;
}

void CollisionManager::WalkEnemies(const PendingWalk& walk) {
  // The same steps as the circle test of an attacker's row and its coarse cells, with the range's
  // parts as that row read them (the pass's rate holds until the next pass, which writes every
  // walk left before it takes a new one). A circle test's shape is no rectangle: its breadth and
  // turn decide nothing.
  ReachParts parts;
  parts.center = walk.center;
  parts.sizeRate = walk.scaled ? mRate : 1.f;
  parts.range = walk.range;
  parts.shape = walk.circle ? eRangeShape::Circle : eRangeShape::None;
  parts.present = true;
  const int influence = RangeData::ScaleByRate(walk.range, parts.sizeRate);
  const uint64_t flags = CoarseFlags(parts);
  const engine::Vector2 center = walk.center;
  mHits.clear();
  // The reach its attacker row would have had (as AttackReach gives it).
  ForEachEnemyNear(center, ReachBound(parts, mMaxReceive), [&](const Entry& e, uint32_t index) {
    const int receive = walk.scaled ? e.ReceiveScaled : e.ReceiveUnscaled;
    if (RangeData::CircleReaches(e.Pos, center, static_cast<int64_t>(receive) + influence) && SharesCell(e, flags))
      mHits.push_back(index);
  });
  std::sort(mHits.begin(), mHits.end());
}

void CollisionManager::WritePendingTargets(uint32_t id, std::vector<engine::Ref<FieldObject>>& list, std::size_t at) {
  if (id >= mPending.size()) return;
  // Its owner no longer holds it pending, whether written or not.
  ++mRunWalks;
  if (at > list.size()) return;
  WalkEnemies(mPending[id]);
  mPendingHandles.clear();
  for (const uint32_t index : mHits) mPendingHandles.push_back(mEnemyRows[index].Handle);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), mPendingHandles.begin(), mPendingHandles.end());
}

void CollisionManager::WriteLeftPending() {
  // An owner whose list was cleared since holds nothing pending: asking it writes nothing. When
  // every walk was run or dropped (the grid is the only source of pending lists), none is asked.
  if (mDroppedWalks + mRunWalks != mPending.size()) {
    for (const PendingWalk& walk : mPending) {
      const FieldObject* owner = walk.owner.get();
      if (owner != nullptr) owner->FillPendingTargets();
    }
  }
  mDroppedWalks = 0;
  mRunWalks = 0;
  mPending.clear();
}

void CollisionManager::AddTargetByInBlockRange(const Attacker& a) {
  const Reach& block = a.Block;
  if (block.bound < 0.f) return;
  BattleObject& unit = *a.Obj;
  mHits.clear();
  ForEachEnemyNear(block.center, block.bound, [&](const Entry& e, uint32_t index) {
    // Whether it is a ground enemy is read of the few in the range only.
    if (a.InBlockRange(e) && IsGround(*mEnemyList[index])) mHits.push_back(index);
  });
  AddHits(unit, true);
}

uint64_t CollisionManager::CalcDividedAreaFlags(engine::Vector2 pos, float radius, const MapSizeData& mapSizeData) {
  const float r = std::max(radius, 0.f);
  const engine::Vector2& half = mapSizeData.HalfSize;
  const engine::Vector2& reciprocal = mapSizeData.ReciprocalDividedCellSize;
  const int c0 = CellIndex(pos.x + half.x - r - CellMargin, reciprocal.x);
  const int c1 = CellIndex(pos.x + half.x + r + CellMargin, reciprocal.x);
  const int r0 = CellIndex(pos.y + half.y - r - CellMargin, reciprocal.y);
  const int r1 = CellIndex(pos.y + half.y + r + CellMargin, reciprocal.y);
  if (c0 > c1 || r0 > r1) return 0;
  // Columns c0..c1 of one row, copied into rows r0..r1 (one set bit per row: no carries).
  const uint64_t rowMask = BitsUpTo(c1) & ~BitsUpTo(c0 - 1);
  const uint64_t rowBits = BitsUpTo(DividedCount * r1 + DividedCount - 1) & ~BitsUpTo(DividedCount * r0 - 1);
  return rowMask * (rowBits & 0x0101010101010101ull);
}

uint64_t CollisionManager::CalcDividedAreaFlags(const RangeData& range, const MapSizeData& mapSizeData) {
  if (range.Shape() != eRangeShape::Circle) return 0;
  const engine::Vector2 center = range.CenterPosition();
  return CalcDividedAreaFlags({center.x * 100.f, center.y * 100.f}, range.LargeSizeAppliedRange(), mapSizeData);
}

// --- Range queries ---

engine::SpareLists<BattleObject*>& CollisionManager::QueryLists() {
  thread_local engine::SpareLists<BattleObject*> lists;
  return lists;
}

CollisionManager::TargetableList::TargetableList() : m_list(QueryLists()) {
  CollisionManager::Instance()->GetTargetableBattleObjectsAll(false, m_list.Get());
}

std::vector<BattleObject*> CollisionManager::GetTargetableBattleObjectsAll(bool isIncludeInvincible) const {
  std::vector<BattleObject*> out;
  GetTargetableBattleObjectsAll(isIncludeInvincible, out);
  return out;
}

void CollisionManager::GetTargetableBattleObjectsAll(bool isIncludeInvincible, std::vector<BattleObject*>& out) const {
  AppendTargetable(*PlayerManager::Instance(), isIncludeInvincible, out);
  AppendTargetable(*EnemyManager::Instance(), isIncludeInvincible, out);
  AppendTargetable(*TokenManager::Instance(), isIncludeInvincible, out);
}

void CollisionManager::AppendGroupTarget(eBattleObjectType group, std::vector<BattleObject*>& out) const {
  engine::LentList<BattleObject*> all(QueryLists());
  GetTargetableBattleObjectsAll(false, all.Get());
  for (BattleObject* object : all.Get()) {
    const eBattleObjectType type = object->ObjectType();
    if (HasFlag(type, eBattleObjectType::Player)) {
      if (HasFlag(group, eBattleObjectType::Player)) out.push_back(object);
    } else if (HasFlag(type, eBattleObjectType::Enemy)) {
      if (HasFlag(group, eBattleObjectType::Enemy)) out.push_back(object);
    }
  }
}

std::vector<BattleObject*> CollisionManager::GetGroupTarget(eBattleObjectType group) const {
  std::vector<BattleObject*> out;
  AppendGroupTarget(group, out);
  return out;
}

std::vector<BattleObject*> CollisionManager::GetInRangeGroupTarget(eBattleObjectType group,
                                                                   const RangeData& rangeData) const {
  engine::LentList<BattleObject*> members(QueryLists());
  AppendGroupTarget(group, members.Get());
  return GetInRangeBattleObject(rangeData, members.Get());
}

std::vector<BattleObject*> CollisionManager::GetInRangeAllTarget(const RangeData& rangeData) const {
  engine::LentList<BattleObject*> all(QueryLists());
  GetTargetableBattleObjectsAll(false, all.Get());
  return GetInRangeBattleObject(rangeData, all.Get());
}

std::vector<BattleObject*> CollisionManager::GetInRangeBattleObjectByCircle(eBattleObjectType targetGroup,
                                                                            engine::Vector3 center, float radius,
                                                                            BoneSearcher::BoneType targetBone) const {
  std::vector<BattleObject*> out;
  engine::LentList<BattleObject*> members(QueryLists());
  AppendGroupTarget(targetGroup, members.Get());
  for (BattleObject* member : members.Get()) {
    const engine::Vector3 q = QueryPoint(*member, targetBone);
    const float reach = radius + BodyRadius(*member);
    const float dx = q.x - center.x;
    const float dy = q.y - center.y;
    if (dx * dx + dy * dy <= reach * reach) out.push_back(member);
  }
  return out;
}

std::vector<BattleObject*> CollisionManager::GetInRangeBattleObjectByLine(eBattleObjectType targetGroup,
                                                                          engine::Vector3 lineStart, engine::Vector3 lineEnd,
                                                                          float lineRadius,
                                                                          BoneSearcher::BoneType targetBone,
                                                                          bool ignoreTargetRadius) const {
  std::vector<BattleObject*> out;
  const float dx = lineEnd.x - lineStart.x;
  const float dy = lineEnd.y - lineStart.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  engine::LentList<BattleObject*> members(QueryLists());
  AppendGroupTarget(targetGroup, members.Get());
  for (BattleObject* member : members.Get()) {
    const engine::Vector3 q = QueryPoint(*member, targetBone);
    float nx = lineStart.x;
    float ny = lineStart.y;
    if (length > 0.00001f) {
      const float ux = dx / length;
      const float uy = dy / length;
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

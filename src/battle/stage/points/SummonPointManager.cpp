/*
 * Owns the stage's deploy points by id, builds them from map records and answers lookups by id,
 * name or talent range. Building first fills a template cache through coroutines and then creates
 * the points from it without waiting, so the table is replaced in one step. Edges and routes come
 * after that, because ids not in the table are silently ignored. Action then drives each point
 * once per call, and keep-out changes end by telling the route listener. Treasure boxes and
 * effects are loaded through LoadTemplate and handed to a callback, with an empty object in place
 * of a template that could not be loaded.
 */
#include "battle/stage/points/SummonPointManager.h"

#include <cctype>
#include <charconv>

#include "account/units/GameDataFactory.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/core/ranges/RangeData.h"
#include "battle/core/system/SortLayer.h"
#include "battle/units/objects/BattleObject.h"
#include "battle/units/players/Player.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "masterdata/unit/AttributeDataTable.h"

namespace {

// A tag part as a decimal integer: white space around it and a sign allowed, nothing else.
std::optional<int> ParseTagPart(const std::string& part) {
  std::size_t begin = 0;
  std::size_t end = part.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(part[begin])) != 0) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(part[end - 1])) != 0) --end;
  // std::from_chars takes a minus but no plus, so a leading plus is stepped over here: " +12 "
  // gives 12.
  if (begin < end && part[begin] == '+') ++begin;
  // Catches an empty part, one of white space only, and a lone plus.
  if (begin >= end) return std::nullopt;
  int value = 0;
  const char* first = part.data() + begin;
  const char* last = part.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // The pointer check refuses trailing text such as "12a", and the error code refuses numbers too
  // large for int. Callers compare the result with a tag, and an empty optional equals no tag, so
  // such parts simply do not match.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

void SetLocalDepth(engine::GameObject* obj, float depth) {
  // Instantiate may give nothing, and its result is passed in unchecked.
  if (obj == nullptr) return;
  engine::Vector3 p = obj->transform()->localPosition();
  p.z = depth;
  obj->transform()->SetLocalPosition(p);
}

// Used for the log text in GetSummonPoints. A value outside the listed ones leaves the switch and
// is printed as its number.
std::string RangeTypeName(TalentDefine::RangeType type) {
  using R = TalentDefine::RangeType;
  switch (type) {
    case R::None: return "None";
    case R::Owner: return "Owner";
    case R::FriendInRange: return "FriendInRange";
    case R::FriendAll: return "FriendAll";
    case R::Guest: return "Guest";
    case R::EnemyInRange: return "EnemyInRange";
    case R::EnemyAll: return "EnemyAll";
    case R::OwnerToken: return "OwnerToken";
    case R::TokenInRange: return "TokenInRange";
    case R::TokenAll: return "TokenAll";
    case R::Facility: return "Facility";
    case R::FacilityAll: return "FacilityAll";
    case R::SamePoint: return "SamePoint";
    case R::All: return "All";
    case R::InRange: return "InRange";
    case R::BossInRange: return "BossInRange";
    case R::SpecialRange: return "SpecialRange";
    case R::Max: return "Max";
  }
  return std::to_string(static_cast<int>(type));
}

// Nothing is made when the battle has no draw maker: the object would only stand undrawn.
engine::Ref<BattleArt> InstanceOrPlaceholder(const std::shared_ptr<engine::Template>& art, engine::Transform* parent) {
  if (BattleArtFactory::Current() == nullptr) return nullptr;
  engine::Ref<engine::GameObject> made = art != nullptr ? art->Instantiate(parent) : nullptr;
  // A missing template and a failed instantiation both end in this empty object, so the caller
  // still gets something to place and destroy.
  if (made == nullptr) made = engine::GameObject::Create("CreateEffectObject", parent);
  return BattleArtFactory::DressOrNone(made);
}

}  // namespace

SummonPointManager::~SummonPointManager() = default;

engine::Transform* SummonPointManager::CreateSummonPointCanvas() {
  return Global::CreateLocalCanvas("SummonPoint", SortLayer::GetDepth(SortLayer::Type::SummonPoint));
}

// The whole table is replaced, not merged: points from an earlier call are no longer found here.
void SummonPointManager::AddPoint(engine::Transform* canvas, PointTable table) {
  m_summonPointCanvas = engine::Ref<engine::Transform>(canvas);
  m_summonPointDict = std::move(table);
}

// Records, additions and cache are taken by value because the routine outlives the call that
// starts it. The records themselves are raw pointers and must stay valid until it ends.
engine::Routine SummonPointManager::CreateSummonPoints(std::vector<const cMapSummonPointData*> points,
                                                       std::shared_ptr<const oMapPointAddData> adds, bool viewerMode,
                                                       std::shared_ptr<TemplateCache> cache) {
  // A caller may pass its own cache to share templates; without one, a cache is made that lasts
  // for this build.
  if (cache == nullptr) cache = std::make_shared<TemplateCache>();
  // Has to finish before the loop, as Create does not wait and is given only this cache to draw
  // from.
  co_yield SummonPoint::Preload(points, adds, viewerMode, cache);
  engine::Transform* canvas = CreateSummonPointCanvas();
  PointTable table;
  for (const cMapSummonPointData* record : points) {
    // For duplicate ids the first record wins: of two records with id 3, the second makes no
    // point.
    if (record == nullptr || table.count(record->PointId()) > 0) continue;
    std::shared_ptr<SummonPoint> point = SummonPoint::Create(*record, adds.get(), canvas, cache.get(), viewerMode);
    // This prefix and id form the name that GetPointByName searches for.
    point->SetName(SummonPointBaseName + std::to_string(record->PointId()));
    table.emplace(record->PointId(), std::move(point));
  }
  // Published only when complete, so lookups made during the preload still see the previous table.
  AddPoint(canvas, std::move(table));
}

// The scene objects are destroyed explicitly before the table is emptied. A point still shared
// elsewhere lives on, but its object is gone.
void SummonPointManager::ClearSettingRoutePointData() {
  for (const auto& [id, point] : m_summonPointDict)
    if (point != nullptr && point->Object() != nullptr) engine::Destroy(point->Object());
  m_summonPointDict.clear();
}

// Both ends must exist, otherwise neither is changed. With 1, 2 and mutual false, only point 1
// gets an edge to 2; with mutual true, point 2 gets one to 1 as well.
void SummonPointManager::AddEdgePoint(int startId, int goalId, bool mutual) {
  const std::shared_ptr<SummonPoint> start = GetPoint(startId);
  const std::shared_ptr<SummonPoint> goal = GetPoint(goalId);
  if (start == nullptr || goal == nullptr) return;
  start->AddEdgePoint(goalId);
  if (mutual) goal->AddEdgePoint(startId);
}

// Unlike an edge, each end is handled alone, so a missing end does not stop the other. The end
// point stores the same record with the start as its target and the flag true.
void SummonPointManager::AddPlayerRoute(const cMapPlayerRouteData& route) {
  if (const auto start = GetPoint(route.StPnt())) start->AddRoute(route.EdPnt(), route, false);
  if (const auto end = GetPoint(route.EdPnt())) end->AddRoute(route.StPnt(), route, true);
}

// Talents may be registered from inside this loop, so the table must not be replaced or cleared
// before it ends.
void SummonPointManager::Action() {
  for (const auto& [id, point] : m_summonPointDict)
    if (point != nullptr) point->Action();
}

// An unknown id gives null, which callers must check.
std::shared_ptr<SummonPoint> SummonPointManager::GetPoint(int id) const {
  const auto it = m_summonPointDict.find(id);
  return it != m_summonPointDict.end() ? it->second : nullptr;
}

engine::Ref<Player> SummonPointManager::GetSummonPlayerForPoint(int id) const {
  const std::shared_ptr<SummonPoint> point = GetPoint(id);
  return point != nullptr ? point->GetSummonCharacter() : nullptr;
}

void SummonPointManager::ActionAgainstAllPoint(const std::function<void(SummonPoint&)>& action) const {
  // Calling an empty std::function throws, so it is turned away first.
  if (!action) return;
  for (const auto& [id, point] : m_summonPointDict)
    if (point != nullptr) action(*point);
}

std::shared_ptr<SummonPoint> SummonPointManager::GetPointByName(const std::string& name) const {
  // A quick refusal for names that cannot belong to a point; the loop still asks for the exact
  // object name.
  if (name.find(SummonPointBaseName) == std::string::npos) return nullptr;
  for (const auto& [id, point] : m_summonPointDict)
    if (point != nullptr && point->Object() != nullptr && point->Object()->name() == name) return point;
  return nullptr;
}

// Supports four range types: the owner's own point, all points, the owner's range and its special
// range. A missing owner gives an empty list, except for All, which does not look at it.
std::vector<std::shared_ptr<SummonPoint>> SummonPointManager::GetSummonPoints(TalentDefine::RangeType rangeType,
                                                                              const BattleObject* owner) const {
  using R = TalentDefine::RangeType;
  std::vector<std::shared_ptr<SummonPoint>> out;
  switch (rangeType) {
    case R::Owner: {
      // The cast gives null both for no owner and for one that is not a Player, so one check
      // covers both.
      const auto* unit = dynamic_cast<const Player*>(owner);
      if (unit != nullptr && unit->GetSummonPoint() != nullptr) out.push_back(unit->GetSummonPoint());
      return out;
    }
    case R::All:
      for (const auto& [id, point] : m_summonPointDict) out.push_back(point);
      return out;
    case R::InRange: {
      const RangeData* range = owner != nullptr ? owner->GetRangeData().get() : nullptr;
      // A negative range means no points, while a range of 0 still goes on to the shape test.
      if (range == nullptr || range->m_range < 0) return out;
      const float scale = range->m_useLargeSizeRate ? BattleSizeRate::Get() : 1.f;
      // The scaled radius is cut, not rounded: if ReceiveRange were 25 and the rate 1.5, 37.5
      // would become 37.
      const int radius = static_cast<int>(scale * static_cast<float>(SummonPoint::ReceiveRange));
      for (const auto& [id, point] : m_summonPointDict)
        if (range->InShape(point->GetPosition(), radius)) out.push_back(point);
      return out;
    }
    // Here ReceiveRange is passed unscaled; the size rate applies to InRange only.
    case R::SpecialRange:
      if (owner == nullptr) return out;
      for (const auto& [id, point] : m_summonPointDict)
        if (owner->InSpecialRange(point->GetPosition(), SummonPoint::ReceiveRange)) out.push_back(point);
      return out;
    // Types that pick units rather than points, such as FriendAll, end here: the error is logged
    // and the list stays empty.
    default: engine::Debug::LogError("未定義の効果範囲です : [ " + RangeTypeName(rangeType) + " ]"); return out;
  }
}

engine::Routine SummonPointManager::SetHideSummonPoint(int id, bool set) {
  // The local shared pointer keeps the point alive until the hide or show sequence is over, even
  // if the table is cleared meanwhile.
  std::shared_ptr<SummonPoint> point = GetPoint(id);
  if (point == nullptr) co_return;
  co_yield SummonPoint::SetHide(point, set);
}

// Closes each point that has the tag among its parts. A point with parts "2" and "7" is closed by
// tag 2 and by tag 7.
void SummonPointManager::ToKeepOutSummonPoint(int tag, int number, int numColor, int imgColor) {
  for (const auto& [id, point] : m_summonPointDict) {
    for (const std::string& part : point->SplittedTags()) {
      if (ParseTagPart(part) != tag) continue;
      point->ToKeepOut(number, numColor, imgColor);
      // One match is enough: without the break a point listing the tag twice would be closed
      // twice.
      break;
    }
  }
  // Told once after all points are changed, so the listener sees the final state. It is told even
  // if no point had the tag.
  AfterKeepOutChange();
}

// Counterpart of ToKeepOutSummonPoint, with the same tag matching and a single notice at the end.
void SummonPointManager::ReleaseKeepOutSummonPoint(int tag, int effectId) {
  for (const auto& [id, point] : m_summonPointDict) {
    for (const std::string& part : point->SplittedTags()) {
      if (ParseTagPart(part) != tag) continue;
      point->ReleaseKeepOut(effectId);
      break;
    }
  }
  AfterKeepOutChange();
}

void SummonPointManager::AfterKeepOutChange() const {
  if (m_onChangeMoveRouteInfo) m_onChangeMoveRouteInfo();
}

engine::Routine SummonPointManager::LoadCacheAttrPointsObject() {
  // Each type is collected once, since many points can share one. Two types and five attributes
  // then make 2 x 5 x 2 = 20 paths, the last factor being the On and Off looks.
  std::vector<eSummonPointType> types;
  for (const auto& [id, point] : m_summonPointDict)
    if (std::find(types.begin(), types.end(), point->SummonPointType()) == types.end())
      types.push_back(point->SummonPointType());
  // A reference, used across the waits below, so the attribute table must stay in place and
  // unchanged until the routine ends.
  const auto& attrs = GameDataFactory::Instance()->AttrTable;
  if (attrs == nullptr) co_return;
  using Mode = cSummonPointTypeExpand::DrawMode;
  for (eSummonPointType type : types) {
    for (const AttributeData& attr : attrs->AttributeDatas()) {
      for (Mode mode : {Mode::On, Mode::Off}) {
        const std::string path = cSummonPointTypeExpand::GetPointPrefabPath(type, attr.m_id, mode);
        co_yield LoadCachePointPrefab(path, m_attrSummonPointCache);
      }
    }
  }
}

// The path is copied into the routine but the cache is only referenced, so its owner has to
// outlive the load.
engine::Routine SummonPointManager::LoadCachePointPrefab(std::string path, TemplateCache& cache) {
  // An entry counts as present even when its template is null, so a path that failed once is not
  // loaded again.
  if (path.empty() || cache.contains(path)) co_return;
  std::shared_ptr<engine::Template> art;
  co_yield LoadTemplate(path, [&art](std::shared_ptr<engine::Template> loaded) { art = std::move(loaded); });
  // Nothing loaded still fills the slot: the look becomes an empty object.
  cache[path] = std::move(art);
}

// Null can mean two things: the path was never loaded, or it was loaded and gave nothing.
std::shared_ptr<engine::Template> SummonPointManager::GetObjectFromCache(const std::string& path) const {
  const auto it = m_attrSummonPointCache.find(path);
  return it != m_attrSummonPointCache.end() ? it->second : nullptr;
}

std::string SummonPointManager::GetPrefabPath(eEffectCategory category) {
  switch (category) {
    case eEffectCategory::ShowPoint: return "Battle/Btl_Route/Btl_Route_1/Btl_Route_1.prefab";
    case eEffectCategory::KeepOutPoint: return "Effects/ef_10100/ef_10100.prefab";
    default: return "";
  }
}

// Waits frame by frame for the loader and then calls back once, with null if there is no path or
// no loader. Callers stay suspended meanwhile, which is why their callbacks may write to locals
// captured by reference.
engine::Routine SummonPointManager::LoadTemplate(std::string path,
                                                 std::function<void(std::shared_ptr<engine::Template>)> callback) {
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (path.empty() || loader == nullptr) {
    if (!path.empty()) engine::Debug::LogError("deploy point: no resource loader for " + path);
    if (callback) callback(nullptr);
    co_return;
  }
  // The flag and result are shared with the loader's callback, which could still run after this
  // routine has been dropped and its frame freed.
  auto done = std::make_shared<bool>(false);
  auto result = std::make_shared<std::shared_ptr<engine::Template>>();
  loader->LoadAssetAsync<engine::Template>(path, [done, result](ResourcePtr<engine::Template> art) {
    *result = std::move(art);
    *done = true;
  });
  while (!*done) co_yield engine::NextFrame{};
  if (callback) callback(*result);
}

engine::Routine SummonPointManager::PreloadSpecialPointObject(eSpecialPointCategory category,
                                                              std::shared_ptr<TemplateCache> cache) {
  if (category != eSpecialPointCategory::Normal || cache == nullptr) co_return;
  for (const char* format : {SpecialFrontPath, SpecialBackPath}) {
    const std::string path = engine::text::Format(format, 1);
    if (cache->contains(path)) continue;
    // Only a loaded template is stored. A failure leaves no entry, unlike in LoadCachePointPrefab,
    // so a later preload tries the path again.
    co_yield LoadTemplate(path, [cache, path](std::shared_ptr<engine::Template> art) {
      if (art != nullptr) (*cache)[path] = std::move(art);
    });
  }
}

// Does not wait, so PreloadSpecialPointObject must have filled the same cache first.
engine::Ref<engine::GameObject> SummonPointManager::CreateSpecialPointObject(eSpecialPointCategory category,
                                                                             const TemplateCache* cache) {
  if (category != eSpecialPointCategory::Normal || cache == nullptr) return nullptr;
  const auto front = cache->find(engine::text::Format(SpecialFrontPath, 1));
  const auto back = cache->find(engine::text::Format(SpecialBackPath, 1));
  // Both halves or nothing: with only one of them cached no holder is made.
  if (front == cache->end() || back == cache->end() || front->second == nullptr || back->second == nullptr) return nullptr;
  engine::Ref<engine::GameObject> holder = engine::GameObject::Create("SpecialPointObject");
  // The two parts share the holder's plane and are set apart by local z alone, the front at -100
  // and the back at 0.
  SetLocalDepth(front->second->Instantiate(holder->transform()).get(), -100.f);
  SetLocalDepth(back->second->Instantiate(holder->transform()).get(), 0.f);
  return holder;
}

// Fills the slot that CreateTreasureBox reads, using the same path built from state and rarity. A
// failed load leaves the cache as it was.
engine::Routine SummonPointManager::PreloadTreasureBox(TreasureState state, eTreasureBoxRarity rarity,
                                                       std::shared_ptr<TemplateCache> cache) {
  if (state == TreasureState::None || rarity == eTreasureBoxRarity::None || cache == nullptr) co_return;
  const std::string path = TreasureBoxExpand::GetPrefabPath(state, static_cast<int>(rarity));
  co_yield LoadTemplate(path, [cache, path](std::shared_ptr<engine::Template> art) {
    if (art != nullptr) (*cache)[path] = std::move(art);
  });
}

// Builds the box at once from the cache. If the template is not there the box is an empty object;
// null comes back for a None state or rarity, or when nothing can be drawn.
engine::Ref<BattleArt> SummonPointManager::CreateTreasureBox(TreasureState state, eTreasureBoxRarity rarity,
                                                             engine::Transform* parent, float depth,
                                                             engine::Vector3 position, const TemplateCache* cache) {
  if (state == TreasureState::None || rarity == eTreasureBoxRarity::None) return nullptr;
  std::shared_ptr<engine::Template> art;
  if (cache != nullptr) {
    const auto it = cache->find(TreasureBoxExpand::GetPrefabPath(state, static_cast<int>(rarity)));
    if (it != cache->end()) art = it->second;
  }
  engine::Ref<BattleArt> box = InstanceOrPlaceholder(art, parent);
  if (box == nullptr) return nullptr;
  engine::Transform* t = box->gameObject()->transform();
  // The z of the position is dropped in favour of depth: (3, 4, 9) with depth -2 becomes (3, 4,
  // -2).
  t->SetLocalPosition({position.x, position.y, depth});
  return box;
}

// Loads the template itself instead of using a cache, so it can take several frames. Parent is
// held as a Ref and read only after the load.
engine::Routine SummonPointManager::CreateTreasureBoxSync(TreasureState state, eTreasureBoxRarity rarity,
                                                          engine::Ref<engine::Transform> parent, float depth,
                                                          engine::Vector3 position, DrawCallback callback) {
  if (state == TreasureState::None || rarity == eTreasureBoxRarity::None) {
    // Called even when there is nothing to make, so the receiver gets an answer either way and
    // must accept null.
    if (callback) callback(nullptr);
    co_return;
  }
  std::shared_ptr<engine::Template> art;
  co_yield LoadTemplate(TreasureBoxExpand::GetPrefabPath(state, static_cast<int>(rarity)),
                        [&art](std::shared_ptr<engine::Template> loaded) { art = std::move(loaded); });
  engine::Ref<BattleArt> box = InstanceOrPlaceholder(art, parent.get());
  if (box != nullptr) box->gameObject()->transform()->SetLocalPosition({position.x, position.y, depth});
  if (callback) callback(box);
}

engine::Routine SummonPointManager::CreateEffectObject(eEffectCategory category, DrawCallback callback) {
  std::shared_ptr<engine::Template> art;
  co_yield LoadTemplate(GetPrefabPath(category),
                        [&art](std::shared_ptr<engine::Template> loaded) { art = std::move(loaded); });
  // Made without a parent: the receiver attaches and places it, as SummonPoint::SetHide does, and
  // also has to destroy it.
  engine::Ref<BattleArt> made = InstanceOrPlaceholder(art, nullptr);
  if (callback) callback(made);
}

/*
 * Builds battle map points from layout records and answers what may stand on them, how they look
 * and which path leads to them. Preload fills a template cache, then Create makes the scene object
 * and Setup hangs the looks, marks, treasure and abilities under it. Afterwards m_drawMode,
 * m_isHide, m_isSealed and m_keepOutCount hold the state, and the acceptance tests and drawing
 * methods read it. Path search results live on the point too: SetPickupPath stores path, depth and
 * distance together, and the move cost is worked out from that depth.
 */
#include "battle/stage/points/SummonPoint.h"

#include <algorithm>

#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "account/units/eBattleObjectType.h"
#include "battle/core/ranges/BattleSizedObjects.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/system/GameTouchCollider.h"
#include "battle/stage/map/layout/cSummonPointTypeExpand.h"
#include "battle/stage/map/records/cBattleEventData1.h"
#include "battle/stage/points/BattleMarkEvents.h"
#include "battle/stage/points/SummonPointManager.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/players/Player.h"
#include "engine/core/Debug.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Format.h"

namespace {

using LookMode = cSummonPointTypeExpand::DrawMode;

// Accepts an empty handle because a point made by the public constructor has no scene objects, and
// a viewer point lacks the battle marks.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool set) {
  if (obj != nullptr) obj->SetActive(set);
}

// Empties the caller's handle as well, so a second call does nothing and later null checks hold.
void DestroyObject(engine::Ref<engine::GameObject>& obj) {
  if (obj != nullptr) engine::Destroy(obj.get());
  obj = nullptr;
}

// Changes only z; x and y stay where the prefab or caller put them.
void SetLocalDepth(engine::GameObject* obj, float depth) {
  if (obj == nullptr) return;
  engine::Vector3 p = obj->transform()->localPosition();
  p.z = depth;
  obj->transform()->SetLocalPosition(p);
}

// A deploy-point ability row with the stored parameters, under that trigger; none without a row.
std::shared_ptr<Ability> BuildAbility(const oMapAbilityData1& record, TalentDefine::TriggerTiming timing) {
  const auto& table = GameDataFactory::Instance()->SummonPointTable;
  const cAbilityData* row = table != nullptr ? table->GetData(record.AbiId()) : nullptr;
  if (row == nullptr) return nullptr;
  // The outer index is the talent, the inner one a parameter set of it. A talent stored with no
  // sets still adds an empty entry, so the later talents keep their positions.
  std::vector<std::vector<cAbilityTalent::Param>> sets;
  for (const oAbilityParam1& stored : record.Params()) {
    const cAbilityParamData1 converted(&stored);
    auto& set = sets.emplace_back();
    for (const cParamData1& param : converted.Params()) set.push_back(cAbilityTalent::Param{param.Param()});
  }
  return Ability::Create(*row, sets, timing, record.Patt());
}

}  // namespace

// The z of the position is dropped, as map points are two-dimensional and GetPosition() returns z
// 0. The id stays 0 and m_object stays empty.
SummonPoint::SummonPoint(eSummonPointType type, engine::Vector3 position, std::vector<int> atterIds)
    : m_type(type), m_atterIds(std::move(atterIds)) {
  m_pointData.m_pos = {position.x, position.y};
}

SummonPoint::~SummonPoint() = default;

// Path and cache are taken by value because the routine outlives the call: references to a
// caller's temporaries would dangle after the first suspension.
engine::Routine SummonPoint::PreLoadObject(std::string path, std::shared_ptr<TemplateCache> cache,
                                           std::function<void(std::shared_ptr<engine::Template>)> callback) {
  if (path.empty() || cache == nullptr) co_return;
  // A slot holding an empty template counts as loaded too, so a path that failed once is not
  // requested again.
  if (cache->find(path) == cache->end()) {
    std::shared_ptr<engine::Template> loaded;
    // The callback writes to a local by reference. That works because the local lives in this
    // routine's frame, which is still there while the nested load runs.
    co_yield SummonPointManager::LoadTemplate(path,
                                              [&loaded](std::shared_ptr<engine::Template> t) { loaded = std::move(t); });
    // A load that yields nothing still fills the slot, so that the point gets an empty object.
    (*cache)[path] = loaded;
  }
  if (callback) callback((*cache)[path]);
}

// Loads art once per distinct kind of point instead of once per point. The records are held as raw
// pointers across suspensions, so they must outlive the routine; the additions are kept alive by
// their shared pointer.
engine::Routine SummonPoint::Preload(std::vector<const cMapSummonPointData*> points,
                                     std::shared_ptr<const oMapPointAddData> adds, bool viewerMode,
                                     std::shared_ptr<TemplateCache> cache) {
  if (cache == nullptr) co_return;
  struct Key {
    eSummonPointType type;
    bool sealed;
    eSpecialPointCategory category;
    int attr;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> seen;
  std::vector<std::pair<const cMapSummonPointData*, const oMapPointAddData1*>> representatives;
  for (const cMapSummonPointData* record : points) {
    if (record == nullptr) continue;
    const oMapPointAddData1* add = adds != nullptr ? adds->GetPointAdd1(record->PointId()) : nullptr;
    // Only the first attribute id enters the key, since the looks are chosen by that one: lists
    // {2, 5} and {2} count as the same kind, an empty list as 0.
    const Key key{record->SummType(), add != nullptr && add->isSealed(),
                  add != nullptr ? add->SpPntCtg() : eSpecialPointCategory::None,
                  record->AttrIds().empty() ? 0 : record->AttrIds().front()};
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    representatives.emplace_back(record, add);
  }
  for (const auto& [record, add] : representatives) {
    const int attr = record->AttrIds().empty() ? 0 : record->AttrIds().front();
    if (add != nullptr && add->isSealed()) {
      co_yield PreLoadObject(cSummonPointTypeExpand::GetPointSealPrefabPaht(record->SummType(), LookMode::On), cache,
                             nullptr);
      co_yield PreLoadObject(cSummonPointTypeExpand::GetPointSealPrefabPaht(record->SummType(), LookMode::Off), cache,
                             nullptr);
    }
    // Both looks are needed up front, because PickUp only switches between objects that already
    // exist.
    co_yield PreLoadObject(cSummonPointTypeExpand::GetPointPrefabPath(record->SummType(), attr, LookMode::On), cache,
                           nullptr);
    co_yield PreLoadObject(cSummonPointTypeExpand::GetPointPrefabPath(record->SummType(), attr, LookMode::Off), cache,
                           nullptr);
    co_yield SummonPointManager::PreloadSpecialPointObject(add != nullptr ? add->SpPntCtg() : eSpecialPointCategory::None,
                                                           cache);
    const bool treasure = !viewerMode && add != nullptr && !add->isHidden() && add->TrRarity() != eTreasureBoxRarity::None;
    if (treasure) {
      co_yield SummonPointManager::PreloadTreasureBox(TreasureBoxExpand::eTreasureBoxState::App, add->TrRarity(), cache);
    }
  }
  // Setup gives viewer points neither a move-cost nor a keep-out mark, so their prefabs are not
  // loaded.
  if (viewerMode) co_return;
  co_yield PreLoadObject(MoveCostPrefabPath, cache, nullptr);
  co_yield PreLoadObject(KeepOutPrefabPath, cache, nullptr);
}

// Falls back to a new empty object named after the path when the cache, the entry, the template or
// the instance is missing. Setup uses the keep-out and move-cost objects without a null check, so
// it relies on this fallback.
engine::Ref<engine::GameObject> SummonPoint::CreateObject(const std::string& path, const TemplateCache* cache,
                                                          engine::Transform* parent) {
  if (cache != nullptr) {
    const auto it = cache->find(path);
    if (it != cache->end() && it->second != nullptr) {
      if (engine::Ref<engine::GameObject> made = it->second->Instantiate(parent)) return made;
    }
  }
  return engine::GameObject::Create(path.empty() ? "GameObject" : path, parent);
}

// The zero position is a placeholder that Setup replaces from the record. The point has to be
// owned by a shared_ptr, because SummonPlayer calls shared_from_this().
std::shared_ptr<SummonPoint> SummonPoint::Create(const cMapSummonPointData& record, const oMapPointAddData* adds,
                                                 engine::Transform* parent, const TemplateCache* cache, bool viewerMode) {
  auto point = std::make_shared<SummonPoint>(record.SummType(), engine::Vector3{});
  point->m_object = engine::GameObject::Create("SummonPoint", parent);
  point->Setup(record, adds, cache, viewerMode);
  return point;
}

// Picks the art by m_type, so that must be set first. The handles are overwritten without
// destroying what they held; a caller that rebuilds the looks destroys the old ones beforehand.
void SummonPoint::BuildLooks(int attrId, const TemplateCache* cache) {
  engine::Transform* self = m_object != nullptr ? m_object->transform() : nullptr;
  if (self == nullptr) return;
  m_pointOnObject = CreateObject(cSummonPointTypeExpand::GetPointPrefabPath(m_type, attrId, LookMode::On), cache, self);
  m_pointOffObject = CreateObject(cSummonPointTypeExpand::GetPointPrefabPath(m_type, attrId, LookMode::Off), cache, self);
}

void SummonPoint::Setup(const cMapSummonPointData& record, const oMapPointAddData* adds, const TemplateCache* cache,
                        bool viewerMode) {
  const oMapPointAddData1* add = adds != nullptr ? adds->GetPointAdd1(record.PointId()) : nullptr;
  engine::Transform* self = m_object != nullptr ? m_object->transform() : nullptr;
  if (self != nullptr) {
    m_gameTouchCollider = GameTouchCollider::Create<engine::BoxCollider2D>(self);
    const auto box =
        m_gameTouchCollider != nullptr ? m_gameTouchCollider->gameObject()->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (box != nullptr) box->SetSize(TouchColliderSize);
  }
  m_pointData = record.PntDat();
  // PntDat() replaces the whole struct, so the id must be written after it; the position on the
  // next line is read from the same struct.
  m_pointData.PointId(record.PointId());
  if (self != nullptr) self->SetLocalPosition(GetPosition());
  if (add != nullptr) {
    m_isSealed = add->isSealed();
    if (m_isSealed && self != nullptr) {
      m_sealedOnObject =
          CreateObject(cSummonPointTypeExpand::GetPointSealPrefabPaht(record.SummType(), LookMode::On), cache, self);
      m_sealedOffObject =
          CreateObject(cSummonPointTypeExpand::GetPointSealPrefabPaht(record.SummType(), LookMode::Off), cache, self);
      // Shifts each seal look by 1 from the depth it was created with: z 0 becomes 1, z -2 becomes
      // -1. The marks below get a fixed depth instead.
      for (auto* look : {m_sealedOnObject.get(), m_sealedOffObject.get()})
        if (look != nullptr) SetLocalDepth(look, look->transform()->localPosition().z + 1.f);
    }
    m_isHide = add->isHidden();
    if (m_isHide && m_object != nullptr) m_object->SetActive(false);
    // Records without a table row are skipped, so m_ability can be shorter than the record's list
    // and its indexes need not match.
    for (const oMapAbilityData1& record1 : add->Abilities())
      if (auto ability = BuildAbility(record1, record1.Trig())) m_ability.push_back(std::move(ability));
  }
  m_specialPointCategory = add != nullptr ? add->SpPntCtg() : eSpecialPointCategory::None;
  m_specialPointObject = SummonPointManager::CreateSpecialPointObject(m_specialPointCategory, cache);
  if (m_specialPointObject != nullptr) {
    if (self != nullptr) m_specialPointObject->transform()->SetParent(self, false);
    if (m_isSealed) m_specialPointObject->SetActive(false);
  }
  // Must precede BuildLooks, which reads m_type.
  m_type = record.SummType();
  BuildLooks(record.AttrIds().empty() ? 0 : record.AttrIds().front(), cache);
  // A viewer point ends here with position, seal, own abilities, category and looks. It gets no
  // marks, treasure or edges, m_id stays 0 and its size is not registered.
  if (viewerMode) return;
  if (self != nullptr) {
    m_moveCostObject = CreateObject(MoveCostPrefabPath, cache, self);
    m_keepOutObject = CreateObject(KeepOutPrefabPath, cache, self);
    SetLocalDepth(m_keepOutObject.get(), KeepOutDepth);
    m_keepOutObject->SetActive(false);
    SetLocalDepth(m_moveCostObject.get(), MoveCostDepth);
    // Without this child the number handle stays empty, and ShowActiveMoveCost then updates only
    // the stored text.
    if (engine::Transform* number = m_moveCostObject->transform()->Find("Control/Number"))
      m_moveCostNumber = number->gameObject()->GetComponent<engine::Text>();
  }
  m_id = record.PointId();
  m_atterIds = record.AttrIds();
  // Treasure abilities get the GetTreasure trigger whatever trigger their record carries, unlike
  // the point's own abilities above.
  if (add != nullptr) {
    for (const oMapAbilityData1& treasure : add->Treasures())
      if (auto ability = BuildAbility(treasure, TalentDefine::TriggerTiming::GetTreasure))
        m_treasureAbility.push_back(std::move(ability));
  }
  m_isAcquired = false;
  m_treasureRarity = add != nullptr ? add->TrRarity() : eTreasureBoxRarity::None;
  // A hidden point shows its box only when it is shown.
  if (m_treasureRarity != eTreasureBoxRarity::None && !m_isHide && !m_isAcquired)
    m_treasureObject = SummonPointManager::CreateTreasureBox(TreasureBoxExpand::eTreasureBoxState::App, m_treasureRarity,
                                                             self, TreasureDepth, {}, cache);
  for (int edge : record.Edges()) AddEdgePoint(edge);
  // Not a no-op on a new point: m_drawMode is still None, so this moves it to Off, turns the On
  // look off and reports the point as dropped.
  PickUp(false);
  HideActiveMoveCost();
  if (m_object != nullptr) BattleSizedObjects::RegisterSize(m_object);
}

// Names the scene objects only; GetName() reads m_name, which is left alone.
void SummonPoint::SetName(const std::string& name) {
  if (m_object != nullptr) m_object->SetName(name);
  if (m_gameTouchCollider != nullptr) m_gameTouchCollider->gameObject()->SetName(name);
}

void SummonPoint::SetActiveCollider(bool set) {
  if (m_gameTouchCollider != nullptr) m_gameTouchCollider->SetActiveCollider(set);
}

// Splits at the first call and keeps the result, so later tag changes are not picked up. Empty
// pieces are kept: "a,,b" finds commas at 1 and 2 and gives "a", "" and "b", and a tag without a
// comma gives one piece.
const std::vector<std::string>& SummonPoint::SplittedTags() {
  if (!m_tagsSplit) {
    m_tagsSplit = true;
    const std::string& tag = m_pointData.m_tag;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = tag.find(',', start);
      m_splittedTags.push_back(tag.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  return m_splittedTags;
}

bool SummonPoint::IsMatchAtter(int atterId) const {
  return std::find(m_atterIds.begin(), m_atterIds.end(), atterId) != m_atterIds.end();
}

// A lost unit counts as absent although m_character still holds its handle, so IsSummoned() can be
// false while GetSummonCharacter() is not empty.
Player* SummonPoint::SummonedUnit() const {
  Player* unit = m_character.get();
  return unit != nullptr && !unit->IsLost() ? unit : nullptr;
}

std::vector<int> SummonPoint::GetEdgePointIndex() const { return m_edgeIndexList; }

// Joins the lists in ability order and keeps duplicates.
std::vector<int> SummonPoint::GetExtraPlayerIndexes() const {
  std::vector<int> out;
  for (const auto& ability : m_ability) {
    const std::vector<int> more = ability->GetExtraPlayerIndexes();
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

// All works as a wildcard on either side: a Near point takes Near and All units, an All point
// takes Near, Far and All. A summon type of None is refused everywhere, so an additional type of
// None opens no further points.
bool SummonPoint::CanSummon(eSummonPointType pointType, eSummonPointType summonType) {
  using T = eSummonPointType;
  switch (pointType) {
    case T::Near: return summonType == T::Near || summonType == T::All;
    case T::Far: return summonType == T::Far || summonType == T::All;
    case T::All: return summonType == T::Near || summonType == T::Far || summonType == T::All;
    default: return false;
  }
}

// The seal is left out on purpose of use: CanMove calls this directly, so a seal blocks summoning
// but not moving here. Either of the unit's two summon types is enough.
bool SummonPoint::CanPlacement(const CharacterDataBase& data) const {
  if (m_isHide || IsKeepOut() || IsSummoned()) return false;
  if (!HasFlag(data.ObjectType(), eBattleObjectType::Player)) return false;
  return CanSummon(data.SummonType()) || CanSummon(data.AdditionalSummonType());
}

bool SummonPoint::CanSummon(const CharacterDataBase& data) const { return !m_isSealed && CanPlacement(data); }

// The reverse of placement: it needs a unit already standing here, while the new character still
// has to match the point's type.
bool SummonPoint::CanEnchant(const CharacterDataBase& data) const {
  const Player* unit = SummonedUnit();
  if (unit == nullptr || unit->IsEnchantBan()) return false;
  return CanSummon(data.SummonType()) || CanSummon(data.AdditionalSummonType());
}

// Checks only that the point is free; type, seal, hide and keep-out are for the caller to test
// with CanSummon or CanMove.
bool SummonPoint::SummonPlayer(const engine::Ref<Player>& player) {
  if (player == nullptr || IsSummoned()) return false;
  SetSummonCharacter(player);
  player->SetSummonPoint(shared_from_this());
  player->SetPosition(GetPosition(), true);
  return true;
}

void SummonPoint::SetSummonCharacter(engine::Ref<Player> player) {
  // Tests the handle and not SummonedUnit(), so a lost unit is released as well. The cleanup must
  // come before the handle is replaced; passing an empty handle just clears the point.
  if (m_character != nullptr) {
    for (const auto& ability : m_ability) ability->UnloadExeTalent(m_talentExecutor);
    m_character->StopSummonAbility();
  }
  m_character = std::move(player);
}

// One look of the pair is on at a time, and any mode other than On shows the Off look. Sealed
// points switch their seal pair in step.
void SummonPoint::ShowLooks() {
  const bool on = m_drawMode == eDrawMode::On;
  SetActive(m_pointOnObject, on);
  SetActive(m_pointOffObject, !on);
  if (m_isSealed) {
    SetActive(m_sealedOnObject, on);
    SetActive(m_sealedOffObject, !on);
  }
}

void SummonPoint::PickUp(bool pickup) {
  const eDrawMode mode = pickup ? eDrawMode::On : eDrawMode::Off;
  // Repeated calls with the same state stop here, so the listener and the collider are told once
  // per change.
  if (mode == m_drawMode) return;
  m_drawMode = mode;
  ShowLooks();
  if (m_object == nullptr) return;
  // A highlighted point lies in front of the map for touches.
  BattleMarkEvents::PointPicked(m_object, pickup);
  if (pickup) {
    if (m_gameTouchCollider != nullptr) m_gameTouchCollider->PickUp();
  } else {
    if (m_gameTouchCollider != nullptr) m_gameTouchCollider->DropOff();
  }
}

void SummonPoint::ShowActiveMoveCost(int number) {
  // Cost is the number times the depth of the stored path: 2 at depth 3 shows "6". The product is
  // taken in 64 bits, as 100000 times 100000 would overflow a 32-bit int.
  const int64_t total = static_cast<int64_t>(number) * m_depth;
  m_moveCostText = std::to_string(total);
  SetActive(m_moveCostObject, true);
  if (m_moveCostNumber != nullptr) m_moveCostNumber->SetText(m_moveCostText);
}

void SummonPoint::HideActiveMoveCost() { SetActive(m_moveCostObject, false); }

void SummonPoint::SetPointActive(bool set) {
  // Returns when the point is already in the requested state: shown means m_isHide is false.
  if (set == !m_isHide) return;
  m_isHide = !set;
  SetActive(m_object, set);
}

void SummonPoint::CreateArrow(const std::shared_ptr<engine::Template>& arrow) {
  if (arrow == nullptr) return;
  engine::Ref<engine::GameObject> made = arrow->Instantiate(m_object != nullptr ? m_object->transform() : nullptr);
  if (made == nullptr) return;
  const engine::Vector3 at = m_object != nullptr ? m_object->transform()->position() : GetPosition();
  // Set as a world position after parenting, so the parent's scale does not stretch the offset: a
  // point at (2, 1, 0) puts the arrow at (1.7, 1.8, 0).
  made->transform()->SetPosition({at.x + ArrowOffset.x, at.y + ArrowOffset.y, at.z + ArrowOffset.z});
  m_arrowObject = made;
}

void SummonPoint::DestroyArrow() { DestroyObject(m_arrowObject); }

void SummonPoint::AddEdgePoint(int index) {
  if (std::find(m_edgeIndexList.begin(), m_edgeIndexList.end(), index) == m_edgeIndexList.end())
    m_edgeIndexList.push_back(index);
}

void SummonPoint::AddRoute(int target, const cMapPlayerRouteData& route, bool isReverse) {
  SummonPointRouteData data;
  data.mRouteId = route.RouteId();
  data.mRoutePositions = route.Positions();
  // Reverses the copy, so the shared route record keeps its order and can serve the opposite
  // direction too.
  if (isReverse) std::reverse(data.mRoutePositions.begin(), data.mRoutePositions.end());
  m_route[target].push_back(std::move(data));
}

// The visible route with the highest id wins: with 3, 5 and a hidden 7, the result is 5. It is
// null when the target has no route or all are hidden. The pointer leads into m_route, so adding
// another route to the same target can invalidate it.
const std::vector<engine::Vector2>* SummonPoint::GetRoute(int target) const {
  const auto it = m_route.find(target);
  if (it == m_route.end()) return nullptr;
  const SummonPointRouteData* best = nullptr;
  for (const SummonPointRouteData& data : it->second) {
    if (data.isHide()) continue;
    if (best == nullptr || data.routeId() > best->routeId()) best = &data;
  }
  return best != nullptr ? &best->routePositions() : nullptr;
}

// One route id may be stored under several targets, and all of them are switched. GetRoute then
// falls back to the next visible id.
void SummonPoint::SetHideRoute(int routeId, bool hide) {
  for (auto& [target, list] : m_route)
    for (SummonPointRouteData& data : list)
      if (data.mRouteId == routeId) data.mIsHide = hide;
}

// Points that no longer exist are left out, so the result can be shorter than the stored path.
std::vector<std::shared_ptr<SummonPoint>> SummonPoint::PickupPath() const {
  std::vector<std::shared_ptr<SummonPoint>> out;
  out.reserve(m_pickupPath.size());
  for (const auto& weak : m_pickupPath)
    if (auto point = weak.lock()) out.push_back(std::move(point));
  return out;
}

bool SummonPoint::IsShorterPathRoute(int newDepth, float newSqrDist) const {
  // This test must come first: ClearPickupPath empties only the path, so depth and distance still
  // hold the previous search's values.
  if (m_pickupPath.empty()) return true;
  // Fewer steps win, and distance only breaks ties. Against a stored depth 2 and distance 9, (2,
  // 8) is better, while (3, 1) and the equal (2, 9) are not.
  if (newDepth == m_depth) return newSqrDist < m_sqrPathRouteDistance;
  return newDepth < m_depth;
}

// Repeats the comparison itself, so a search may offer every candidate. The path must be cleared
// before a new search, or the old one competes with it.
void SummonPoint::SetPickupPath(const std::vector<std::shared_ptr<SummonPoint>>& path, int newDepth, float newSqrDist) {
  if (!IsShorterPathRoute(newDepth, newSqrDist)) return;
  m_pickupPath.assign(path.begin(), path.end());
  m_depth = newDepth;
  m_sqrPathRouteDistance = newSqrDist;
}

void SummonPoint::ExchangePointAttr(int attrId) {
  // A point that already has the id keeps its whole list: {2, 5} stays as it is for 5 but becomes
  // {7} for 7.
  if (IsMatchAtter(attrId)) return;
  m_atterIds = {attrId};
  DestroyObject(m_pointOnObject);
  DestroyObject(m_pointOffObject);
  if (m_object != nullptr) {
    const auto& manager = GameSystem::Instance()->SummonPointManager();
    TemplateCache looks;
    for (LookMode mode : {LookMode::On, LookMode::Off}) {
      const std::string path = cSummonPointTypeExpand::GetPointPrefabPath(m_type, attrId, mode);
      // A null template is acceptable here, as CreateObject then makes an empty object.
      if (manager != nullptr) looks[path] = manager->GetObjectFromCache(path);
    }
    BuildLooks(attrId, &looks);
  }
  const bool wasOn = m_drawMode == eDrawMode::On;
  // Resetting to None forces PickUp to run in full; with the mode unchanged it would return early
  // and leave the new looks unswitched.
  m_drawMode = eDrawMode::None;
  PickUp(wasOn);
  UpdateMatchAttributeAbility();
}

// Keep-outs are counted, so overlapping ones need as many releases. Only the first shows the mark,
// and later numbers and colours are not displayed. The two colours are plain ints passed on in the
// opposite order, so a mix-up would still compile.
void SummonPoint::ToKeepOut(int number, int numColor, int imgColor) {
  ++m_keepOutCount;
  if (m_keepOutCount != 1) return;
  SetActive(m_keepOutObject, true);
  if (m_keepOutObject != nullptr) {
    // The number takes the number colour and the image the image colour.
    BattleMarkEvents::KeepOutShown(*m_keepOutObject, number, imgColor, numColor);
  }
  SetActive(m_specialPointObject, false);
  if (Player* unit = SummonedUnit(); unit != nullptr && !unit->IsMoving()) unit->EvacuateFromKeepOut();
}

void SummonPoint::ReleaseKeepOut(int effectId) {
  // An extra release is ignored, which keeps the count from going below zero.
  if (m_keepOutCount == 0) return;
  --m_keepOutCount;
  if (m_keepOutCount != 0) return;
  SetActive(m_keepOutObject, false);
  SetActive(m_specialPointObject, true);
  // The point is already released by now; a missing effect is only logged and does not bring the
  // keep-out back.
  const cEffectData* row = ParticleResourceLoader::GetLoadDataFromEffectId(effectId);
  if (row == nullptr) {
    engine::Debug::LogError(engine::text::Format("ReleaseKeepOut Effect Data not found. id:{0}", effectId));
    return;
  }
  engine::Ref<ParticleResourceLoader> loader = ParticleResourceLoader::Instance();
  engine::Ref<BattleArt> effect = loader != nullptr ? loader->Generate(row->id, GetPosition(), 0) : nullptr;
  if (effect == nullptr) {
    engine::Debug::LogError(engine::text::Format("ReleaseKeepOut Effect not found. id:{0}", row->id));
    return;
  }
  // Applied after creation, because GetPosition() has z 0.
  SetLocalDepth(effect->gameObject(), ReleaseEffectDepth);
}

engine::Vector3 SummonPoint::LocalPosition() const {
  return m_object != nullptr ? m_object->transform()->localPosition() : GetPosition();
}

engine::Transform* SummonPoint::ParentTransform() const {
  return m_object != nullptr ? m_object->transform()->parent() : nullptr;
}

// The handle refers to a component, so its game object is what must be destroyed, and the handle
// is then cleared.
void SummonPoint::DestroyTreasureObject() {
  if (m_treasureObject != nullptr) engine::Destroy(m_treasureObject->gameObject());
  m_treasureObject = nullptr;
}

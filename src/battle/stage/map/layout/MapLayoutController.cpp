/*
 * Turns the stored records of a map layout into converted data first and scene objects second.
 * LoadData fetches the records in sequence, takes the map size from the ground sprite, converts
 * positions with it and sets m_loaded at the very end; CreateObjectData refuses to build before
 * that. Art for placement objects is requested without waiting, so those objects can join the
 * dictionary after CreateObjectData has ended, guarded by m_alive. Stored positions are pixels
 * from the top-left corner with y down; operate positions are units from the map centre with y up,
 * 100 pixels to a unit.
 */
#include "battle/stage/map/layout/MapLayoutController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/core/cores/CoreManager.h"
#include "battle/core/ranges/BattleSizeRate.h"
#include "battle/stage/map/loading/MapAssetLoad.h"
#include "battle/stage/map/manager/MapManager.h"
#include "battle/stage/points/SummonPointManager.h"
#include "engine/assets/ScriptableAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "foundation/core/Global.h"

namespace {

// A pack path such as "MapLayout/mapLayout_{0}" for an id.
std::string PackName(const std::string& format, int id) {
  // FileName fills in the id and ends the name with ".asset", which a pack path does not have. For
  // id 1, "MapLayout/mapLayout_1.asset" is cut to "MapLayout/mapLayout_1".
  std::string name = MapAssetLoad::FileName(id, format);
  return name.substr(0, name.size() - std::string(".asset").size());
}

// This only logs; the caller has to leave the routine itself, which keeps m_loaded false.
void LogMissing(const std::string& pack, const char* file, int id) {
  engine::Debug::LogError("map: " + pack + "/" + MapAssetLoad::FileName(id, file) + " is missing; the map is not built");
}

// Pixels from a size in world units (a float product, as the bounds are), at least the floor.
int PixelSize(float units, int floor) {
  // 20 units give 2000 pixels. 5 units give 500, which a floor of 1280 raises to 1280.
  const float pixels = std::trunc(units * 100.f);
  // 2147483520 is the largest float below 2^31, so the cast below cannot overflow. The negated
  // comparison also catches NaN, which would fail a plain "greater or equal" test and reach the
  // cast.
  if (!(pixels < 2147483520.f)) return std::max(2147483520, floor);
  // Negative sizes become 0 first and then the floor.
  return std::max(pixels > 0.f ? static_cast<int>(pixels) : 0, floor);
}

}  // namespace

std::string MapLayoutController::GroundPath(int groundId) {
  // The id fills both places: ground 3 gives "MapGround/mapGround_3/ground_3.prefab".
  return engine::text::Format("MapGround/mapGround_{0}/ground_{0}.prefab", groundId);
}

std::string MapLayoutController::ObjectSpritePath(int groundId, int objId) {
  // Ground 1 and object 5 give "MapGround/mapGround_1/obj_1_5.png".
  return engine::text::Format(MapGroundFolder, groundId) + "/" + engine::text::Format(MapObjectSpriteName, groundId, objId);
}

std::string MapLayoutController::ObjectTemplatePath(int groundId, int objId) {
  char number[16];
  // Object 7 becomes "007", while ids above 999 keep all their digits. The buffer has room for the
  // longest int, 11 characters with its sign, and the terminator.
  std::snprintf(number, sizeof number, "%03d", objId);
  return engine::text::Format("MapGround/mapGround_{0}/mapobj_{1}.prefab", groundId, std::string(number));
}

engine::Routine MapLayoutController::LoadData(int stageId, int mapLayoutId) {
  // Cleared before the first yield, so a build started while this routine is suspended is refused
  // instead of using half the records.
  m_loaded = false;
  m_mapLayoutId = mapLayoutId;
  const std::string layoutPack = PackName(MapLayoutPackPath, mapLayoutId);

  // The callback stores the record, and the null test after the yield is what tells a missing file
  // from a loaded one. The other records follow the same pattern.
  co_yield MapAssetLoad::Load<oMapLayoutData>(mapLayoutId, layoutPack, MapLayoutFileName,
                                              [this](auto data) { m_mapLayoutData = std::move(data); });
  if (m_mapLayoutData == nullptr) {
    LogMissing(layoutPack, MapLayoutFileName, mapLayoutId);
    co_return;
  }

  // The ground decides the map size; without a sprite on its root the map is the canvas size.
  m_mapWidth = CanvasWidth;
  // The size is reset here so that a second load whose ground has no sprite does not keep the size
  // of the previous map.
  m_mapHeight = CanvasHeight;
  // The result slot is shared with the callback, so it stays valid if the loader answers after
  // this routine has been destroyed.
  auto ground = std::make_shared<std::shared_ptr<engine::Template>>();
  const std::string groundPath = GroundPath(m_mapLayoutData->m_groundId);
  if (engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance()) {
    // The handle is polled, giving up control between checks until the load has ended. Without a
    // loader the slot stays null and the error below covers that case too.
    engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
        groundPath, [ground](std::shared_ptr<engine::Template> loaded) { *ground = std::move(loaded); });
    while (load.IsRunning()) co_yield nullptr;
  }
  if (*ground == nullptr) {
    engine::Debug::LogError("map: the ground " + groundPath + " is missing; the map is not built");
    co_return;
  }
  // The ground is instantiated during loading, not building, because its renderer is the source of
  // the map size that the conversions below need.
  m_spriteObject = (*ground)->Instantiate();
  if (m_spriteObject != nullptr) {
    // Hidden until CreateObjectData puts it under the background holder; a simple draw copies its
    // sprite and leaves it hidden.
    m_spriteObject->SetActive(false);
    if (engine::Ref<engine::SpriteRenderer> renderer = m_spriteObject->GetComponent<engine::SpriteRenderer>()) {
      // A ground smaller than the canvas is raised to the canvas size, separately for width and
      // height.
      m_mapWidth = PixelSize(renderer->spriteSize().x, CanvasWidth);
      m_mapHeight = PixelSize(renderer->spriteSize().y, CanvasHeight);
    }
  }

  std::shared_ptr<const oMapLocationData> location;
  // The reference to the local is valid because it lives in this routine's frame, which stays
  // suspended during the load.
  co_yield MapAssetLoad::Load<oMapLocationData>(mapLayoutId, layoutPack, MapLocationsFileName,
                                                [&location](auto data) { location = std::move(data); });
  if (location == nullptr) {
    LogMissing(layoutPack, MapLocationsFileName, mapLayoutId);
    co_return;
  }
  m_mapLocationData = std::make_shared<cMapLocationData>(location);
  // The conversion reads m_mapWidth and m_mapHeight when called, so both uses of it must come
  // after the ground has set them. On a 2000 x 1000 map the pixel (500, 360) becomes (-5, 1.4).
  const auto convert = [this](engine::Vector2 p) { return ConvertOriginalPosToOperatePos(p); };
  m_mapLocationData->ConvertLocationPosByFunction(convert);
  // The camera starts at the authored start view.
  m_startViewPoint = m_mapLocationData->StartViewPoint();

  // Object positions stay in pixels here, because their conversion depends on the object type;
  // CreatePlacementObjects does it for each object.
  co_yield MapAssetLoad::Load<oMapObjectData>(mapLayoutId, layoutPack, MapObjectsFileName,
                                              [this](auto data) { m_objectData = std::move(data); });
  if (m_objectData == nullptr) {
    LogMissing(layoutPack, MapObjectsFileName, mapLayoutId);
    co_return;
  }

  std::shared_ptr<const oMapRouteContainerData> routes;
  co_yield MapAssetLoad::Load<oMapRouteContainerData>(mapLayoutId, layoutPack, MapRoutesFileName,
                                                      [&routes](auto data) { routes = std::move(data); });
  if (routes == nullptr) {
    LogMissing(layoutPack, MapRoutesFileName, mapLayoutId);
    co_return;
  }
  m_routeContainerData = std::make_shared<cMapRouteContainerData>(routes);
  m_routeContainerData->ConvertLocationPosByFunction(convert);

  // The additions come from the stage's pack and use the stage id, so stages that share a layout
  // can show different objects.
  const std::string stagePack = MapManager::GetMapStagePackName(stageId);
  co_yield MapAssetLoad::Load<oMapObjectAddData>(stageId, stagePack, MapStageObjAddsFileName,
                                                 [this](auto data) { m_mapObjectAddData = std::move(data); });
  if (m_mapObjectAddData == nullptr) {
    LogMissing(stagePack, MapStageObjAddsFileName, stageId);
    co_return;
  }
  co_yield MapAssetLoad::Load<oMapPointAddData>(stageId, stagePack, MapStagePntAddsFileName,
                                                [this](auto data) { m_mapPointAddData = std::move(data); });
  if (m_mapPointAddData == nullptr) {
    LogMissing(stagePack, MapStagePntAddsFileName, stageId);
    co_return;
  }

  // The size rate is state outside this controller. It is set after the last possible early exit,
  // so a failed load leaves the previous rate in place.
  BattleSizeRate::Set(MapCreateElement::GetBattleSizeRate(m_mapLayoutData->m_mapSize));
  m_loaded = true;
}

// w / 200 is half the map width in units. On a 2000 x 1000 map the pixel (100, 200) gives x = 1 -
// 10 = -9 and y = 5 - 2 = 3.
engine::Vector2 MapLayoutController::ConvertOriginalPosToOperatePos(engine::Vector2 pos) const {
  const float w = static_cast<float>(m_mapWidth);
  const float h = static_cast<float>(m_mapHeight);
  return {pos.x / 100.f - w / 200.f, h / 200.f - pos.y / 100.f};
}

// Undoes the conversion above: on the same map (-9, 3) gives x = (-9 + 10) * 100 = 100 and y = (5
// - 3) * 100 = 200.
engine::Vector2 MapLayoutController::InversConvertOriginalPosToOperatePos(engine::Vector2 pos) const {
  const float w = static_cast<float>(m_mapWidth);
  const float h = static_cast<float>(m_mapHeight);
  return {(pos.x + w / 200.f) * 100.f, (h / 200.f - pos.y) * 100.f};
}

// Template objects store an offset from the map centre with y already up, so they are only scaled:
// (150, -50) becomes (1.5, -0.5) on a map of any size.
engine::Vector2 MapLayoutController::ConvertPlacementObjectDrawPos(int type, engine::Vector2 drawPos) const {
  if (type == oMapObjectData1::TemplateType) return {drawPos.x / 100.f, drawPos.y / 100.f};
  return ConvertOriginalPosToOperatePos(drawPos);
}

// The margin is in pixels and is added to the full size, so each side moves out by half of it: on
// a map 2000 wide, 100 moves the right edge from 10 to 10.5 units. The left and bottom edges count
// as inside, the right and top ones do not, and z is ignored.
bool MapLayoutController::IsInMapAreaPos(engine::Vector3 position, float margin) const {
  const float hx = (static_cast<float>(m_mapWidth) + margin) / 200.f;
  const float hy = (static_cast<float>(m_mapHeight) + margin) / 200.f;
  return -hx <= position.x && position.x < hx && -hy <= position.y && position.y < hy;
}

const cMapRouteData* MapLayoutController::GetEnemyRoute(int index) const {
  return m_routeContainerData ? m_routeContainerData->GetRouteData(index) : nullptr;
}

// Until a location is loaded this answers with the record type's default range.
engine::Vector4 MapLayoutController::LockMapScrollRange() const {
  return m_mapLocationData ? m_mapLocationData->ScrlRange() : oMapLocationData{}.m_lockScrollRange;
}

// An id without an object is ignored and not remembered, so a call made before that object's art
// has arrived has no effect on it.
void MapLayoutController::SetEnablePlacementObject(int depId, bool enable) {
  const auto it = m_placementObjectDataDictionary.find(depId);
  if (it != m_placementObjectDataDictionary.end()) it->second.SetEnable(enable);
}

engine::Routine MapLayoutController::CreateObjectData(engine::Transform* parent, SummonPointManager* manager,
                                                      SummonPointCallback summonPointCallback, bool simpleDraw,
                                                      std::shared_ptr<MapTemplateCache> cache) {
  if (!m_loaded) {
    engine::Debug::LogError("map: the layout is not loaded; nothing is built");
    co_return;
  }
  engine::Transform* holder = nullptr;
  if (parent != nullptr) {
    // Under a parent the background is a plain child whose local z carries the layer depth;
    // without one it gets a canvas of its own at that depth.
    m_groundObject = engine::GameObject::Create("MapBackGround", parent);
    holder = m_groundObject->transform();
    engine::Vector3 local = holder->localPosition();
    local.z = static_cast<float>(BackGroundSortLayer);
    holder->SetLocalPosition(local);
  } else {
    holder = Global::CreateLocalCanvas("MapBackGround", BackGroundSortLayer);
    m_groundObject = engine::Ref<engine::GameObject>(holder->gameObject());
  }
  if (simpleDraw) {
    // The preview shows a copy of the root sprite alone, so further parts of the ground template
    // do not appear.
    auto renderer = m_groundObject->AddComponent<engine::SpriteRenderer>();
    if (m_spriteObject != nullptr) {
      if (auto ground = m_spriteObject->GetComponent<engine::SpriteRenderer>())
        renderer->SetSprite(ground->sprite(), ground->spriteSize());
    }
  } else if (m_spriteObject != nullptr) {
    m_spriteObject->transform()->SetParent(holder, false);
    m_spriteObject->SetActive(true);
  }
  // Old route points go before the new deploy points and player routes are added below; otherwise
  // a rebuild would add to them.
  if (manager != nullptr) manager->ClearSettingRoutePointData();
  // A cache from the caller is shared with it; otherwise this build starts with an empty one.
  m_cache = cache != nullptr ? std::move(cache) : std::make_shared<MapTemplateCache>();
  co_yield nullptr;

  // Deploy points by id, the first of a repeated id wins.
  std::vector<const cMapSummonPointData*> points;
  for (const cMapSummonPointData& point : m_mapLocationData->Points()) {
    // Ids 1, 1, 2 leave two points: the first record with id 1 and the one with id 2.
    const bool repeated = std::any_of(points.begin(), points.end(),
                                      [&](const cMapSummonPointData* p) { return p->PointId() == point.PointId(); });
    if (repeated) {
      engine::Debug::LogWarning("map: deploy point " + std::to_string(point.PointId()) +
                                " is listed twice; the first is kept");
      continue;
    }
    // Only the address is stored. The point stays owned by m_mapLocationData, which must not be
    // replaced while the deploy points are being created.
    points.push_back(&point);
  }
  if (manager != nullptr) {
    co_yield manager->CreateSummonPoints(points, m_mapPointAddData, simpleDraw, m_cache);
    if (parent != nullptr && manager->Canvas() != nullptr) manager->Canvas()->SetParent(parent, false);
    for (const cMapPlayerRouteData& route : m_mapLocationData->Routes()) manager->AddPlayerRoute(route);
  }
  // The core manager is shared, so the cores of an earlier map are removed before this map's are
  // added.
  CoreManager::Instance()->Clear();
  for (const engine::Vector2& core : m_mapLocationData->CorePos())
    CoreManager::Instance()->Add({core.x, core.y, 0.f}, summonPointCallback);
  if (parent != nullptr) CoreManager::Instance()->SetParent(parent);
  if (simpleDraw) co_return;

  // The canvas is created once and reused when the map is built again.
  if (m_objectCanvas == nullptr) {
    m_objectCanvas = Global::CreateLocalCanvas("MapObject", ObjectSortLayer);
    m_objectCanvasObject = engine::Ref<engine::GameObject>(m_objectCanvas->gameObject());
  }
  CreatePlacementObjects();
  // Objects whose art arrives later are attached to the canvas and so come under this parent as
  // well.
  if (parent != nullptr && m_objectCanvasObject != nullptr) m_objectCanvas->SetParent(parent, false);
}

void MapLayoutController::CreatePlacementObjects() {
  // This method is public and can be called before a load, so it checks the records itself.
  if (m_objectData == nullptr || m_mapLayoutData == nullptr) return;
  engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("map: no resource loader for the placement objects");
    return;
  }
  const int groundId = m_mapLayoutData->m_groundId;
  for (const oMapObjectData1& object : m_objectData->m_objects) {
    // A null setting means the stage says nothing about this object, and Place then shows it.
    const oMapObjectAddData1* setting = m_mapObjectAddData ? m_mapObjectAddData->GetAdd1(object.m_deployId) : nullptr;
    const engine::Vector2 drawPos = ConvertPlacementObjectDrawPos(object.m_objType, object.m_drawPos);
    const engine::Vector2 foot{object.m_footPos.x / 100.f, object.m_footPos.y / 100.f};
    const engine::Vector3 scale{object.m_scale.x, object.m_scale.y, 0.f};
    // The setting is copied: the loads may answer after the records are gone.
    std::optional<oMapObjectAddData1> settingCopy;
    if (setting != nullptr) settingCopy = *setting;
    // These values are copied out so that the callbacks capture them and do not refer to the
    // loop's record.
    const int depId = object.m_deployId;
    const engine::Vector3 rotate = object.m_rotate;
    const int order = object.m_order;
    if (object.m_objType == oMapObjectData1::TemplateType) {
      loader->LoadAssetAsync<engine::Template>(
          ObjectTemplatePath(groundId, object.m_objId),
          [this, alive = std::weak_ptr<int>(m_alive), depId, drawPos, foot, rotate, scale, order,
           settingCopy](std::shared_ptr<engine::Template> art) {
            // The weak pointer has to be tested first: m_objectCanvas is read through this, which
            // is valid only while the controller exists. A template that could not be loaded
            // leaves no entry in the dictionary.
            if (alive.expired() || art == nullptr || m_objectCanvas == nullptr) return;
            engine::Ref<engine::GameObject> instance = art->Instantiate();
            if (instance == nullptr) return;
            AddPlacementObject(depId, PlacementObjectData(instance, drawPos, foot, rotate, scale, order,
                                                          settingCopy ? &*settingCopy : nullptr, m_objectCanvas));
          });
    } else {
      loader->LoadAssetAsync<engine::Sprite>(
          ObjectSpritePath(groundId, object.m_objId),
          [this, alive = std::weak_ptr<int>(m_alive), depId, drawPos, foot, rotate, scale, order,
           settingCopy](std::shared_ptr<engine::Sprite> art) {
            // Unlike the template branch, missing art is accepted here: the object is created
            // without a picture and can still be found and switched by its id.
            if (alive.expired() || m_objectCanvas == nullptr) return;
            AddPlacementObject(depId, PlacementObjectData(std::move(art), drawPos, foot, rotate, scale, order,
                                                          settingCopy ? &*settingCopy : nullptr, m_objectCanvas));
          });
    }
  }
}

void MapLayoutController::AddPlacementObject(int depId, PlacementObjectData data) {
  // The test runs when art arrives, so "first" means the first to arrive, which need not be the
  // first in the records.
  if (m_placementObjectDataDictionary.contains(depId)) {
    engine::Debug::LogWarning("map: placement id " + std::to_string(depId) + " is used twice; the first is kept");
    // The scene object already exists by now, and PlacementObjectData has no destructor that
    // removes it, so it would stay in the scene.
    if (data.Obj() != nullptr) engine::Destroy(data.Obj());
    return;
  }
  m_placementObjectDataDictionary.emplace(depId, std::move(data));
}

MapLayoutController::PlacementObjectData::PlacementObjectData(std::shared_ptr<engine::Sprite> sprite,
                                                              engine::Vector2 drawPos, engine::Vector2 footPos,
                                                              engine::Vector3 rotate, engine::Vector3 scale, int order,
                                                              const oMapObjectAddData1* setting, engine::Transform* parent)
    : m_isSprite(true), m_sprite(std::move(sprite)) {
  m_obj = engine::GameObject::Create("PlacementObject");
  auto renderer = m_obj->AddComponent<engine::SpriteRenderer>();
  // The size must be on the renderer before Place runs, because SetPosition reads it back from
  // there. An image of 200 x 100 pixels becomes 2 x 1 units.
  if (m_sprite != nullptr) {
    const auto& rect = m_sprite->Rect();
    renderer->SetSprite(m_sprite->Name(), {rect.width / 100.f, rect.height / 100.f});
  }
  Place(parent, drawPos, footPos, rotate, scale, order, setting);
}

MapLayoutController::PlacementObjectData::PlacementObjectData(engine::Ref<engine::GameObject> instance,
                                                              engine::Vector2 drawPos, engine::Vector2 footPos,
                                                              engine::Vector3 rotate, engine::Vector3 scale, int order,
                                                              const oMapObjectAddData1* setting, engine::Transform* parent)
    : m_obj(std::move(instance)) {
  // m_isSprite keeps its default of false, so the instance is placed without the corner arithmetic
  // used for sprites.
  Place(parent, drawPos, footPos, rotate, scale, order, setting);
}

void MapLayoutController::PlacementObjectData::Place(engine::Transform* parent, engine::Vector2 drawPos,
                                                     engine::Vector2 footPos, engine::Vector3 rotate, engine::Vector3 scale,
                                                     int order, const oMapObjectAddData1* setting) {
  if (m_obj == nullptr) return;
  // The parent comes before the position, which is written as a local one relative to it.
  if (parent != nullptr) m_obj->transform()->SetParent(parent, false);
  SetPosition(drawPos, footPos, rotate, scale);
  SetOrder(order);
  // The stage's setting decides; an object without one is shown.
  SetEnable(setting == nullptr || setting->m_enabled);
}

void MapLayoutController::PlacementObjectData::SetPosition(engine::Vector2 drawPos, engine::Vector2 footPos,
                                                           engine::Vector3 rotate, engine::Vector3 scale) {
  if (m_obj == nullptr) return;
  engine::Vector3 local{drawPos.x, drawPos.y, 0.f};
  // Computed afresh from the arguments, so repeated calls do not add up.
  m_footPos = drawPos + footPos;
  if (m_isSprite) {
    // The draw position is the sprite's top-left corner.
    engine::Vector2 size;
    if (auto renderer = m_obj->GetComponent<engine::SpriteRenderer>()) size = renderer->spriteSize();
    // For draw position (-9, 3), foot offset (0.2, -0.4) and a sprite of 2 x 1 units, the foot
    // becomes (-9.8, 3.1) and the object's centre (-8, 2.5).
    m_footPos = {m_footPos.x - size.x / 2.f, m_footPos.y + size.y / 2.f};
    local.x += size.x / 2.f;
    local.y -= size.y / 2.f;
  }
  engine::Transform* transform = m_obj->transform();
  transform->SetLocalEulerAngles(rotate);
  transform->SetLocalScale(scale);
  // Depth follows the foot's height on the map, not the centre of the picture, so objects are
  // layered by where they stand.
  local.z = m_footPos.y * Global::DepthY;
  transform->SetLocalPosition(local);
}

void MapLayoutController::PlacementObjectData::SetOrder(int order) {
  if (m_obj == nullptr) return;
  if (m_isSprite) {
    if (auto renderer = m_obj->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
    return;
  }
  // A template can hold several renderers, and they all receive the same order, replacing whatever
  // the template had set.
  for (auto& renderer : m_obj->GetComponentsInChildren<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
}

void MapLayoutController::PlacementObjectData::SetEnable(bool set) {
  // The flag is stored even when there is no scene object, so Enable() reports the last request.
  m_enable = set;
  if (m_obj != nullptr) m_obj->SetActive(set);
}

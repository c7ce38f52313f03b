/*
 * Keeps one map layout from the loading of its records to the scene objects built from them. A
 * caller runs LoadData to its end, checks IsLoaded and then runs CreateObjectData; the getters
 * give access to the records and the built objects. After loading, the location and route data are
 * in operate coordinates, while the object records remain in pixels. Before the first load the map
 * size reads as the canvas size and the record getters return null.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "battle/core/system/SortLayer.h"
#include "battle/stage/map/MapCreateElement.h"
#include "battle/stage/map/records/cMapLocationData.h"
#include "battle/stage/map/records/cMapRouteContainerData.h"
#include "battle/stage/map/records/oMapObjectData.h"
#include "battle/stage/map/records/oMapPointAddData.h"
#include "battle/stage/map/records/oMapStageData.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/tasks/Routine.h"

class SummonPointManager;

// Loaded templates by resource path, shared between the map builder and the deploy points.
using MapTemplateCache = std::map<std::string, std::shared_ptr<engine::Template>>;

// The loaded layout of a quest's map: ground, location, placement objects, enemy routes and the
// stage's additions; the map size and the conversions between pixel and operate coordinates;
// and the scene objects built from them.
class MapLayoutController {
 public:
  // {0} is the ground id and {1} the object id, so ground 1 and object 5 give "obj_1_5.png".
  static constexpr const char* MapObjectSpriteName = "obj_{0}_{1}.png";
  static constexpr const char* MapGroundFolder = "MapGround/mapGround_{0}";
  static constexpr const char* MapLayoutPackPath = "MapLayout/mapLayout_{0}";
  // This and the other record names leave out the extension; for layout 1 the file is
  // "layout_1.asset".
  static constexpr const char* MapLayoutFileName = "layout_{0}";
  static constexpr const char* MapLocationsFileName = "locations_{0}";
  static constexpr const char* MapObjectsFileName = "objects_{0}";
  static constexpr const char* MapRoutesFileName = "routes_{0}";
  // The two additions files take the stage id, unlike the record names above, which take the
  // layout id.
  static constexpr const char* MapStageObjAddsFileName = "objadds_{0}";
  static constexpr const char* MapStagePntAddsFileName = "pntadds_{0}";
  // Width and height of the canvas in pixels are both the default map size and its lower limit.
  static constexpr int CanvasWidth = 1280;
  static constexpr int CanvasHeight = 720;
  // The layer depths serve as the local z or the canvas depth of what is built.
  static constexpr int BackGroundSortLayer = SortLayer::GetDepth(SortLayer::Type::BackGround);
  static constexpr int ObjectSortLayer = SortLayer::GetDepth(SortLayer::Type::Character);

  // One placement object in the scene.
  class PlacementObjectData {
   public:
    // A sprite object (the sprite may be none).
    PlacementObjectData(std::shared_ptr<engine::Sprite> sprite, engine::Vector2 drawPos, engine::Vector2 footPos,
                        engine::Vector3 rotate, engine::Vector3 scale, int order, const oMapObjectAddData1* setting,
                        engine::Transform* parent);
    // A template object around its instance.
    PlacementObjectData(engine::Ref<engine::GameObject> instance, engine::Vector2 drawPos, engine::Vector2 footPos,
                        engine::Vector3 rotate, engine::Vector3 scale, int order, const oMapObjectAddData1* setting,
                        engine::Transform* parent);
    // The foot position is an offset from the draw position. For a sprite the draw position is its
    // top-left corner, so the renderer's size must be set before this is called.
    void SetPosition(engine::Vector2 drawPos, engine::Vector2 footPos, engine::Vector3 rotate, engine::Vector3 scale);
    void SetOrder(int order);
    void SetEnable(bool set);

    const engine::Ref<engine::GameObject>& Obj() const { return m_obj; }
    // The computed foot in the parent's units, not the offset that was passed in.
    engine::Vector2 FootPos() const { return m_footPos; }
    bool Enable() const { return m_enable; }
    bool IsSprite() const { return m_isSprite; }

   private:
    void Place(engine::Transform* parent, engine::Vector2 drawPos, engine::Vector2 footPos, engine::Vector3 rotate,
               engine::Vector3 scale, int order, const oMapObjectAddData1* setting);

    // Not destroyed together with this record; whoever drops the record must destroy the object,
    // as AddPlacementObject does for a repeated id.
    engine::Ref<engine::GameObject> m_obj;
    engine::Vector2 m_footPos;
    bool m_enable = false;
    // Decides how position and sorting order are applied. The sprite constructor sets it before
    // Place runs, and it does not change later.
    bool m_isSprite = false;
    // Keeps the loaded sprite in memory as long as this record exists.
    std::shared_ptr<engine::Sprite> m_sprite;
  };

  // Loads layout, ground, location, objects, routes and the stage's additions, in that order.
  // Stops at the first missing file: IsLoaded() then stays false.
  engine::Routine LoadData(int stageId, int mapLayoutId);
  // Becomes false again as soon as another LoadData starts running.
  bool IsLoaded() const { return m_loaded; }

  using SummonPointCallback = std::function<void(engine::Ref<engine::GameObject>)>;

  // Builds ground, deploy points, player routes, the cores and (in a battle) the placement objects.
  engine::Routine CreateObjectData(engine::Transform* parent, SummonPointManager* manager,
                                   SummonPointCallback summonPointCallback, bool simpleDraw,
                                   std::shared_ptr<MapTemplateCache> cache = nullptr);
  // Starts the art loads without waiting for them; the objects appear in PlacementObjects() as the
  // art arrives.
  void CreatePlacementObjects();

  // At the canvas size of 1280 x 720 the pixel (0, 0) becomes (-6.4, 3.6) and (640, 360) becomes
  // (0, 0).
  engine::Vector2 ConvertOriginalPosToOperatePos(engine::Vector2 pos) const;
  engine::Vector2 InversConvertOriginalPosToOperatePos(engine::Vector2 pos) const;
  engine::Vector2 ConvertPlacementObjectDrawPos(int type, engine::Vector2 drawPos) const;
  // The position is in units but the margin in pixels, and half of the margin goes to each side.
  bool IsInMapAreaPos(engine::Vector3 position, float margin) const;
  const cMapRouteData* GetEnemyRoute(int index) const;
  void SetEnablePlacementObject(int depId, bool enable);

  // In pixels, unlike the operate positions; divide by 100 to compare the two.
  engine::Vector2 MapSize() const { return {static_cast<float>(m_mapWidth), static_cast<float>(m_mapHeight)}; }
  // Reads None until the layout record has been loaded.
  MapCreateElement::MapSize MapSizeType() const {
    return m_mapLayoutData ? m_mapLayoutData->m_mapSize : MapCreateElement::MapSize::None;
  }
  engine::Vector2 StartViewPoint() const { return m_startViewPoint; }
  engine::Vector4 LockMapScrollRange() const;
  int MapLayoutId() const { return m_mapLayoutId; }
  const std::shared_ptr<const oMapLayoutData>& MapLayoutData() const { return m_mapLayoutData; }
  // The location and route data are not const like the other records, because loading converts
  // their positions in place.
  const std::shared_ptr<cMapLocationData>& MapLocationData() const { return m_mapLocationData; }
  const std::shared_ptr<const oMapObjectData>& ObjectData() const { return m_objectData; }
  const std::shared_ptr<cMapRouteContainerData>& RouteContainerData() const { return m_routeContainerData; }
  const std::shared_ptr<const oMapObjectAddData>& MapObjectAddData() const { return m_mapObjectAddData; }
  const std::shared_ptr<const oMapPointAddData>& MapPointAddData() const { return m_mapPointAddData; }
  // Can still be incomplete when CreateObjectData has ended, since objects are added when their
  // art arrives.
  const std::map<int, PlacementObjectData>& PlacementObjects() const { return m_placementObjectDataDictionary; }
  const engine::Ref<engine::GameObject>& GroundObject() const { return m_groundObject; }
  const engine::Ref<engine::GameObject>& SpriteObject() const { return m_spriteObject; }
  // Null until the first full build; a simple draw does not create it.
  engine::Transform* ObjectCanvas() const { return m_objectCanvas; }
  const std::shared_ptr<MapTemplateCache>& TemplateCache() const { return m_cache; }

  // Art paths of the ground and of placement objects.
  static std::string GroundPath(int groundId);
  static std::string ObjectSpritePath(int groundId, int objId);
  static std::string ObjectTemplatePath(int groundId, int objId);

 private:
  void AddPlacementObject(int depId, PlacementObjectData data);

  // Keyed by deploy id. Adding to a std::map does not move its elements, so a pointer to an object
  // stays valid while others arrive.
  std::map<int, PlacementObjectData> m_placementObjectDataDictionary;
  // Belongs to its game object, not to this class. The art callbacks test it before attaching
  // anything.
  engine::Transform* m_objectCanvas = nullptr;
  engine::Ref<engine::GameObject> m_objectCanvasObject;
  engine::Ref<engine::GameObject> m_groundObject;
  // In pixels. Every conversion depends on this pair, so converted positions are valid only for
  // the size they were made with.
  int m_mapWidth = CanvasWidth;
  int m_mapHeight = CanvasHeight;
  int m_mapLayoutId = 0;
  std::shared_ptr<const oMapLayoutData> m_mapLayoutData;
  std::shared_ptr<cMapLocationData> m_mapLocationData;
  std::shared_ptr<const oMapObjectData> m_objectData;
  std::shared_ptr<cMapRouteContainerData> m_routeContainerData;
  std::shared_ptr<const oMapObjectAddData> m_mapObjectAddData;
  std::shared_ptr<const oMapPointAddData> m_mapPointAddData;
  engine::Vector2 m_startViewPoint;
  // The ground instance made by LoadData, hidden until a full build shows it.
  engine::Ref<engine::GameObject> m_spriteObject;
  std::shared_ptr<MapTemplateCache> m_cache;
  // Set after the last record has arrived, so true means that all of them are present.
  bool m_loaded = false;
  // Art loads that answer after the controller is gone see it expired.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

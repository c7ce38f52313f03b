#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "battle/stage/map/layout/cSummonPointTypeExpand.h"
#include "battle/stage/map/records/cMapLocationData.h"
#include "battle/stage/map/records/oMapPointAddData.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "engine/tasks/Routine.h"

class BattleObject;
class Player;

// The battle's deploy points by id: their per-tick step, edges and routes, keep-out by tag,
// hiding, the attribute look cache and the points a talent range covers. It also makes the
// points' special looks, treasure boxes and point-change effects.
class SummonPointManager {
 public:
  enum class eEffectCategory : int { None = 0, ShowPoint = 1, HidePoint = 2, KeepOutPoint = 3 };
  using PointTable = tsl::ordered_map<int, std::shared_ptr<SummonPoint>>;
  using TemplateCache = SummonPoint::TemplateCache;
  using DrawCallback = std::function<void(engine::Ref<BattleArt>)>;
  using TreasureState = TreasureBoxExpand::eTreasureBoxState;

  static constexpr const char* SummonPointBaseName = "SummonPoint_";
  static constexpr float SummonPointRange = 0.5f;
  static constexpr const char* SpecialFrontPath = "Battle/Btl_SummonPointSpecial/Sp_{0}/Front.prefab";
  static constexpr const char* SpecialBackPath = "Battle/Btl_SummonPointSpecial/Sp_{0}/Back.prefab";

  SummonPointManager() = default;
  virtual ~SummonPointManager();
  SummonPointManager(const SummonPointManager&) = delete;
  SummonPointManager& operator=(const SummonPointManager&) = delete;

  // Table and set-up (map layer).
  static engine::Transform* CreateSummonPointCanvas();
  void AddPoint(engine::Transform* canvas, PointTable table);
  // The map layer's hand-over: preloads the looks, then builds the container and one point per
  // record under it (named "SummonPoint_" and the id) and takes them.
  engine::Routine CreateSummonPoints(std::vector<const cMapSummonPointData*> points,
                                     std::shared_ptr<const oMapPointAddData> adds, bool viewerMode,
                                     std::shared_ptr<TemplateCache> cache);
  void ClearSettingRoutePointData();
  void AddEdgePoint(int startId, int goalId, bool mutual);
  void AddPlayerRoute(const cMapPlayerRouteData& route);

  // Per tick and lookups.
  virtual void Action();
  std::shared_ptr<SummonPoint> GetPoint(int id) const;
  engine::Ref<Player> GetSummonPlayerForPoint(int id) const;
  void ActionAgainstAllPoint(const std::function<void(SummonPoint&)>& action) const;
  std::shared_ptr<SummonPoint> GetPointByName(const std::string& name) const;
  std::vector<std::shared_ptr<SummonPoint>> GetSummonPoints(TalentDefine::RangeType rangeType,
                                                            const BattleObject* owner) const;
  const PointTable& Points() const { return m_summonPointDict; }
  engine::Transform* Canvas() const { return m_summonPointCanvas.get(); }

  // Hide, keep-out and attributes (talents).
  engine::Routine SetHideSummonPoint(int id, bool set);
  void ToKeepOutSummonPoint(int tag, int number, int numColor, int imgColor);
  void ReleaseKeepOutSummonPoint(int tag, int effectId);
  // The battle scene's refresh of every relocation display, run after keep-outs change.
  void SetChangeMoveRouteInfoCall(std::function<void()> call) { m_onChangeMoveRouteInfo = std::move(call); }
  engine::Routine LoadCacheAttrPointsObject();
  // The load of one look into the cache; nothing for an empty or cached path.
  static engine::Routine LoadCachePointPrefab(std::string path, TemplateCache& cache);
  std::shared_ptr<engine::Template> GetObjectFromCache(const std::string& path) const;

  // Object utilities.
  static std::string GetPrefabPath(eEffectCategory category);
  static engine::Routine LoadTemplate(std::string path, std::function<void(std::shared_ptr<engine::Template>)> callback);
  static engine::Routine PreloadSpecialPointObject(eSpecialPointCategory category, std::shared_ptr<TemplateCache> cache);
  static engine::Ref<engine::GameObject> CreateSpecialPointObject(eSpecialPointCategory category,
                                                                  const TemplateCache* cache);
  static engine::Routine PreloadTreasureBox(TreasureState state, eTreasureBoxRarity rarity,
                                            std::shared_ptr<TemplateCache> cache);
  static engine::Ref<BattleArt> CreateTreasureBox(TreasureState state, eTreasureBoxRarity rarity, engine::Transform* parent,
                                                  float depth, engine::Vector3 position, const TemplateCache* cache);
  static engine::Routine CreateTreasureBoxSync(TreasureState state, eTreasureBoxRarity rarity,
                                               engine::Ref<engine::Transform> parent, float depth, engine::Vector3 position,
                                               DrawCallback callback);
  static engine::Routine CreateEffectObject(eEffectCategory category, DrawCallback callback);

 private:
  // Refreshes the relocation displays after keep-outs change.
  void AfterKeepOutChange() const;

  std::function<void()> m_onChangeMoveRouteInfo;

  TemplateCache m_attrSummonPointCache;
  PointTable m_summonPointDict;
  engine::Ref<engine::Transform> m_summonPointCanvas;
};

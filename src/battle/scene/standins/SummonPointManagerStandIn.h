#pragma once

// STAND-IN for the deploy-point manager as the tick, the map builder and the player units call
// it: one step per running tick, the map's deploy points and player routes handed over when the
// map is built, and no scene deploy point by id. It keeps what it is handed and builds no scene
// deploy point. The deployment issue replaces this file.

#include <functional>
#include <memory>
#include <vector>

#include "battle/scene/draw/GeneralDrawObject.h"
#include "engine/tasks/Routine.h"

#include "battle/scene/map/records/cMapLocationData.h"
#include "battle/scene/map/records/oMapPointAddData.h"

class SummonPoint;

class SummonPointManager {
 public:
  // How far from a point a dragged figure snaps onto it, in world units.
  static constexpr float SummonPointRange = 0.5f;
  enum class eEffectCategory : int { None = 0, ShowPoint = 1, HidePoint = 2, KeepOutPoint = 3 };

  virtual ~SummonPointManager() = default;
  virtual void Action() {}
  virtual std::shared_ptr<SummonPoint> GetPoint(int id) const {
    (void)id;
    return nullptr;
  }

  // Forgets the deploy points of an earlier build.
  virtual void ClearSettingRoutePointData() {
    m_points.clear();
    m_playerRoutes.clear();
  }
  // The map's deploy points, one per id, with the stage's point settings.
  virtual void AddPoint(std::vector<const cMapSummonPointData*> points, std::shared_ptr<const oMapPointAddData> adds,
                        bool viewerMode) {
    m_points = std::move(points);
    m_pointAdds = std::move(adds);
    m_viewerMode = viewerMode;
  }
  virtual void AddPlayerRoute(const cMapPlayerRouteData& route) { m_playerRoutes.push_back(&route); }
  // The mark of a category as a draw object; without the point art this is an empty object.
  virtual engine::Routine CreateEffectObject(eEffectCategory category,
                                             std::function<void(engine::Ref<GeneralDrawObject>)> callback) {
    (void)category;
    co_yield nullptr;
    engine::Ref<GeneralDrawObject> mark = GeneralDrawObject::CreateGeneral(engine::GameObject::Create("CreateEffectObject"));
    if (callback) callback(mark);
  }

  // Scene deploy points in table order; the stand-in holds only those it is handed.
  virtual void AddSummonPoint(std::shared_ptr<SummonPoint> point) { m_summonPoints.push_back(std::move(point)); }
  virtual void ActionAgainstAllPoint(const std::function<void(const std::shared_ptr<SummonPoint>&)>& action) const {
    for (const auto& point : m_summonPoints) action(point);
  }

  const std::vector<const cMapSummonPointData*>& Points() const { return m_points; }
  const std::vector<const cMapPlayerRouteData*>& PlayerRoutes() const { return m_playerRoutes; }
  bool ViewerMode() const { return m_viewerMode; }

 private:
  std::vector<const cMapSummonPointData*> m_points;
  std::vector<const cMapPlayerRouteData*> m_playerRoutes;
  std::shared_ptr<const oMapPointAddData> m_pointAdds;
  bool m_viewerMode = false;
  std::vector<std::shared_ptr<SummonPoint>> m_summonPoints;
};

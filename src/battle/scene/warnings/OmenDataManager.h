#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/scene/warnings/OmenData.h"
#include "battle/stage/map/manager/MapView.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tasks/Routine.h"

// The enemy appearance warnings of one map: preloaded templates by omen kind and the live marks.
class OmenDataManager : public MapOmenMarks {
 public:
  static constexpr const char* OmenPrefabPath = "Battle/Btl_Omen/Btl_Omen_{0}.prefab";
  static constexpr const char* OmenCanvasName = "OmenData";
  static constexpr int OmenSortLayer = 425;

  OmenDataManager() = default;
  OmenDataManager(const OmenDataManager&) = delete;
  OmenDataManager& operator=(const OmenDataManager&) = delete;
  ~OmenDataManager() override = default;

  engine::Routine Preload(int index) override;
  // Shows a warning of a preloaded kind at pos, its arrow toward appPos.
  void CreateOmenData(int index, engine::Vector2 pos, engine::Vector2 appPos) override;
  void UpdatePosition();
  void Delete() override;
  engine::Transform* OmenObjectCanvas();

  const std::vector<engine::Ref<OmenData>>& OmenDataList() const { return m_omenDataList; }
  bool IsPreloaded(int index) const { return m_cache.contains(index); }

 private:
  std::vector<engine::Ref<OmenData>> m_omenDataList;
  engine::Transform* m_omenObjectCanvas = nullptr;
  std::map<int, std::shared_ptr<engine::Template>> m_cache;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

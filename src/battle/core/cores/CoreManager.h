#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "foundation/core/WorldSingleton.h"
#include "foundation/draw/art/BattleArt.h"

// The defended cores on the map: placed while the map is built, flashed when the fight begins,
// and the closeness measure to the nearest one for target ordering.
class CoreManager : public WorldSingleton<CoreManager> {
 public:
  static constexpr const char* CorePrefabPath = "Battle/Btl_Core/Btl_Core.prefab";
  static constexpr const char* CoreCanvasName = "Core";
  static constexpr int CoreSortLayer = 800;
  static constexpr int FlashInterval = 12;
  static constexpr int FlashRepeat = 6;
  static constexpr engine::Color FlashingColor{1.f, 1.f, 1.f, 0.25f};

  using SummonPointCallback = std::function<void(engine::Ref<engine::GameObject>)>;

  // One core: its scene object and the draw objects of its art.
  struct CoreEntry {
    engine::Ref<engine::GameObject> object;
    std::vector<engine::Ref<BattleArt>> drawObjects;
  };

  // Loads and places one core; the callback gets the core object once it stands.
  void Add(engine::Vector3 addPos, SummonPointCallback summonPointCallback);
  void SetParent(engine::Transform* parent);
  engine::Transform* GetCoreCanvas();
  // Smallest truncated 100 x squared planar distance to a core; the largest int without cores.
  int GetCoreDistance(engine::Vector3 target) const;
  void FlashingCores();
  const std::vector<CoreEntry>& Cores() const { return mCores; }

 protected:
  void ActClear() override;

 private:
  void Place(engine::Ref<engine::GameObject> core, engine::Vector3 addPos, const SummonPointCallback& callback);

  std::vector<CoreEntry> mCores;
  engine::Transform* mCoreCanvas = nullptr;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/draw/art/BattleArt.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

class BattleObject;
class CoroutineRunner;

// Loads the battle's effects before they are needed and creates them on demand, free in the world
// or attached to a battle object. The pictures are made by the battle's draw maker, which keeps
// the shared templates; the reserved effect id stands for a unit's own effect, kept here per unit
// resource index. Without a maker nothing is drawn.
class ParticleResourceLoader : public SceneSingleton<ParticleResourceLoader> {
 public:
  static constexpr int UniqueEffectId = 999999;
  static constexpr const char* EffectCanvasName = "Effect";
  static constexpr const char* MissingEffectObjectName = "MissingEffectObject";

  // Rows of the effect table; none when the table or the row is missing.
  static const cEffectData* GetLoadData(int effectIndex);
  static const cEffectData* GetLoadData(const std::string& effectName);
  static const cEffectData* GetLoadDataFromEffectId(int effectId);
  static std::vector<int> GetAllDataIdArray();

  // A waitable load, or none when there is nothing to load.
  std::shared_ptr<CoroutineRunner> PreLoad(int effectIndex, int unitResourceIndex, int skinId);
  std::shared_ptr<CoroutineRunner> PreLoad(const std::string& effectName, int unitResourceIndex, int skinId);
  std::shared_ptr<CoroutineRunner> PreLoadFromEffectId(int effectId, int unitResourceIndex, int skinId);
  // Every row marked preload, one after another.
  engine::Routine PreLoadCommon();
  // Preloads a unit's named effect through the scene's loader; ends at once without a name or loader.
  static engine::Routine LoadUnitEffectAsync(std::string effectName, int unitResourceIndex, int skinId);

  // A unit's own effect (the reserved id) is taken from the attach target's resource index, or
  // from unitResourceIndex for a free effect.
  engine::Ref<BattleArt> Generate(int effectIndex, engine::Vector3 position, std::optional<int> drawSize = std::nullopt,
                                  int unitResourceIndex = 0);
  engine::Ref<BattleArt> Generate(const std::string& effectName, engine::Vector3 position);
  engine::Ref<BattleArt> Generate(int effectIndex, BattleObject* attachTarget, engine::Vector3 position,
                                  std::optional<int> drawSize = std::nullopt);
  engine::Ref<BattleArt> Generate(const std::string& effectName, BattleObject* attachTarget, engine::Vector3 position,
                                  std::optional<int> drawSize = std::nullopt);
  engine::Ref<BattleArt> Generate(int effectIndex, BattleObject* attachTarget, std::optional<int> drawSize = std::nullopt);
  engine::Ref<BattleArt> Generate(const std::string& effectName, BattleObject* attachTarget);

  engine::Transform* GetEffectCanvas();
  void PauseAnimAllPerformer();
  void ResumeAnimAllPerformer();
  void Clear();

  // The loaded template of a unit's own effect, none before its preload.
  engine::Ref<BattleArt> UniqueEffect(int unitResourceIndex) const;

 protected:
  void ActDestroy() override { Clear(); }

 private:
  std::shared_ptr<CoroutineRunner> PreLoadRow(const cEffectData* row, int unitResourceIndex, int skinId);
  engine::Ref<BattleArt> GenerateRow(const cEffectData* row, BattleObject* attachTarget, engine::Vector3 position,
                                     std::optional<int> drawSize, int unitResourceIndex);

  std::map<int, engine::Ref<BattleArt>> m_uniqueEffectCache;
  engine::Ref<engine::GameObject> m_effectCanvas;
};

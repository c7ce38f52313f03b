#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/map/layout/cSummonPointTypeExpand.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/draw/GeneralDrawObject.h"

class CoroutineRunner;
struct cEffectData;
struct cMissileData;

// The battle's cache of missile and effect templates by kind and id: each template is loaded
// once, kept inactive under the factory and cloned by the missile and particle loaders.
class GeneralObjectFactory : public SceneSingleton<GeneralObjectFactory> {
 public:
  // Loads the template at fileName into the cache unless the id is 0 or 999999 or (kind, id)
  // is cached or loading already.
  engine::Routine Preload(eGeneralObjectType kind, int id, std::string fileName);
  // Both start the load on the scene-resident canvas manager; none when nothing is loaded.
  std::shared_ptr<CoroutineRunner> PreLoad(const cMissileData& missile);
  std::shared_ptr<CoroutineRunner> PreLoad(const cEffectData& effect);

  engine::Ref<GeneralDrawObject> GetDrawObject(eGeneralObjectType kind, int id) const;
  void AddCache(eGeneralObjectType kind, int id, engine::Ref<engine::GameObject> object);
  void Clear();

  std::size_t CacheCount() const { return m_cache.size(); }

 protected:
  void ActDestroy() override { Clear(); }

 private:
  struct CacheEntry {
    eGeneralObjectType kind = eGeneralObjectType::None;
    int id = 0;
    engine::Ref<GeneralDrawObject> drawObject;
  };
  bool IsKnown(eGeneralObjectType kind, int id) const;
  std::shared_ptr<CoroutineRunner> StartPreload(eGeneralObjectType kind, int id, std::string fileName);

  std::vector<CacheEntry> m_cache;
  // Loads under way, so that a second preload of the same template waits for nothing.
  std::vector<std::pair<eGeneralObjectType, int>> m_loading;
};

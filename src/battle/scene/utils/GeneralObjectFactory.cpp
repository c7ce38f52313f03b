/*
 * Loads missile and effect templates in the background and keeps inactive instances of them by
 * kind and id. PreLoad works out a path and starts Preload, whose load callback instantiates the
 * template and passes it to AddCache, where GetDrawObject finds it. Between request and answer the
 * pair stands in m_loading, so a repeated request ends at once.
 */
#include "battle/scene/utils/GeneralObjectFactory.h"

#include <algorithm>

#include "boot/CanvasManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/routines/CoroutineRunner.h"
#include "masterdata/battle/cBattleActionTables.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

namespace {

constexpr int kUniqueId = 999999;

}  // namespace

bool GeneralObjectFactory::IsKnown(eGeneralObjectType kind, int id) const {
  if (GetDrawObject(kind, id) != nullptr) return true;
  return std::find(m_loading.begin(), m_loading.end(), std::make_pair(kind, id)) != m_loading.end();
}

// The file name is taken by value because the routine can outlive the call that started it.
engine::Routine GeneralObjectFactory::Preload(eGeneralObjectType kind, int id, std::string fileName) {
  if (id == 0 || id == kUniqueId || IsKnown(kind, id)) co_return;
  if (fileName.empty()) {
    engine::Debug::LogError("template not loaded, no path for id " + std::to_string(id));
    co_return;
  }
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("template not loaded, no resource loader: " + fileName);
    co_return;
  }
  // The answer may come after the factory is destroyed; the callback then finds this handle null
  // and leaves.
  engine::Ref<GeneralObjectFactory> self(this);
  // Entered before the load starts, so that even an immediate answer finds the entry to remove.
  m_loading.emplace_back(kind, id);
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      fileName,
      GeneralResourceLoader::Callback<engine::Template>([self, kind, id](std::shared_ptr<engine::Template> figure) {
        if (self == nullptr) return;
        auto& loading = self->m_loading;
        // Removed before the result is looked at, so a failed load can be requested again.
        loading.erase(std::remove(loading.begin(), loading.end(), std::make_pair(kind, id)), loading.end());
        if (figure != nullptr) self->AddCache(kind, id, figure->Instantiate());
      }));
  if (load) co_yield load;
}

std::shared_ptr<CoroutineRunner> GeneralObjectFactory::StartPreload(eGeneralObjectType kind, int id, std::string fileName) {
  return CanvasManager::RunHosted(Preload(kind, id, std::move(fileName)));
}

std::shared_ptr<CoroutineRunner> GeneralObjectFactory::PreLoad(const cMissileData& missile) {
  return StartPreload(eGeneralObjectType::Missile, missile.drawIndex,
                      DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::Missile, missile.drawIndex));
}

// The path comes from the effect's name, while the cache key is its effectId.
std::shared_ptr<CoroutineRunner> GeneralObjectFactory::PreLoad(const cEffectData& effect) {
  // A name outside [A-Za-z0-9_] gives no path (refused and logged there).
  return StartPreload(eGeneralObjectType::EffectObject, effect.effectId,
                      DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::EffectObject, effect.effect));
}

engine::Ref<GeneralDrawObject> GeneralObjectFactory::GetDrawObject(eGeneralObjectType kind, int id) const {
  for (const CacheEntry& entry : m_cache) {
    if (entry.kind == kind && entry.id == id) return entry.drawObject;
  }
  return nullptr;
}

// Does not look for an existing entry: Preload checks that beforehand, and GetDrawObject returns
// the first match.
void GeneralObjectFactory::AddCache(eGeneralObjectType kind, int id, engine::Ref<engine::GameObject> object) {
  if (object == nullptr) return;
  engine::Ref<GeneralDrawObject> draw = GeneralDrawObject::CreateGeneral(object);
  draw->transform()->SetParent(transform(), false);
  draw->gameObject()->SetActive(false);
  m_cache.push_back({kind, id, draw});
}

// Also forgets the loads under way, so their templates can be requested again.
void GeneralObjectFactory::Clear() {
  for (const CacheEntry& entry : m_cache) {
    if (entry.drawObject != nullptr) engine::Destroy(engine::Ref<engine::GameObject>(entry.drawObject->gameObject()));
  }
  m_cache.clear();
  m_loading.clear();
}

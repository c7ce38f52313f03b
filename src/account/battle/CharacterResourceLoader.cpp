#include "account/battle/CharacterResourceLoader.h"

#include "account/battle/cCharacterResourcePath.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Debug.h"
#include "foundation/resources/GeneralResourceLoader.h"

namespace {

std::string FigurePath(int resourceId, CharacterType::DrawIllust drawIllust) {
  return cCharacterResourcePath::GetSDPrefabPath(resourceId, static_cast<int>(drawIllust));
}

}  // namespace

engine::Ref<engine::GameObject> CharacterResourceLoader::Make(const engine::Template& figure,
                                                              const std::string& startAnim) {
  engine::Ref<engine::GameObject> obj = figure.Instantiate();
  if (obj == nullptr) return obj;
  obj->SetActive(true);
  for (auto& skeleton : obj->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
    if (!startAnim.empty() && skeleton->state() != nullptr && skeleton->FindAnimation(startAnim) != nullptr) {
      skeleton->state()->SetAnimation(0, startAnim, true);
    }
  }
  return obj;
}

engine::RoutineHandle CharacterResourceLoader::LoadSDAsync(int resourceId, CharacterType::DrawIllust drawIllust,
                                                           std::string startAnim, Callback callback) {
  const std::string path = FigurePath(resourceId, drawIllust);
  if (const auto it = m_cache.find(path); it != m_cache.end()) {
    auto obj = Make(*it->second, startAnim);
    if (callback) callback(obj);
    return {};
  }
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("figure not loaded, no resource loader: " + path);
    if (callback) callback(nullptr);
    return {};
  }
  auto self = Instance();
  return loader->LoadAssetAsync<engine::Template>(
      path, GeneralResourceLoader::Callback<engine::Template>(
                [self, path, startAnim, callback](std::shared_ptr<engine::Template> figure) {
                  if (figure == nullptr) {
                    engine::Debug::LogError("figure not found: " + path);
                    if (callback) callback(nullptr);
                    return;
                  }
                  self->m_cache[path] = figure;
                  auto obj = Make(*figure, startAnim);
                  if (callback) callback(obj);
                }));
}

engine::Ref<engine::GameObject> CharacterResourceLoader::LoadSDFromCache(int resourceId,
                                                                         CharacterType::DrawIllust drawIllust,
                                                                         const std::string& startAnim) const {
  const auto it = m_cache.find(FigurePath(resourceId, drawIllust));
  return it != m_cache.end() ? Make(*it->second, startAnim) : engine::Ref<engine::GameObject>();
}

/*
 * Loads character art and figures asynchronously and keeps one hidden original per loaded request,
 * handing out active clones of it. A request is identified by resource type, id and illustration
 * variant. On a miss the path is built, the asset is loaded, wrapped in a GameObject and stored in
 * the shared cache, and only then cloned for the caller. The FromCache methods never start a load,
 * so they depend on an earlier load or preload having finished.
 */
#include "account/battle/CharacterResourceLoader.h"

#include <utility>

#include "account/battle/cCharacterResourcePath.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/resources/GeneralResourceLoader.h"

std::string CharacterResourceLoader::GetPath(Type type, int resourceId, CharacterType::DrawIllust drawIllust) {
  const int illust = static_cast<int>(drawIllust);
  switch (type) {
    case Type::Icon: return cCharacterResourcePath::GetIconPath(resourceId, illust, "");
    case Type::Cutin: return cCharacterResourcePath::GetCutinPath(resourceId, illust);
    case Type::GraspIcon: return cCharacterResourcePath::GetGraspPath(resourceId, illust);
    case Type::DrawObject: return cCharacterResourcePath::GetSDPrefabPath(resourceId, illust);
    default: return {};
  }
}

// Created on first use and kept across scene changes, so the cached originals parented to it
// outlive the scene that loaded them.
engine::Transform* CharacterResourceLoader::Holder() {
  if (m_holder == nullptr) {
    m_holder = engine::GameObject::Create("CharacterResourceLoader");
    engine::DontDestroyOnLoad(m_holder);
  }
  return m_holder->transform();
}

// Linear scan in which all three key parts must match: an Icon entry for id 7 does not serve a
// Cutin request for id 7. Entries with a null object count as misses, and the first match wins if
// a key was stored twice. The pointer refers into m_cache, so use it before anything adds to or
// clears the cache.
const CharacterResourceLoader::CacheEntry* CharacterResourceLoader::Find(Type type, int resourceId,
                                                                         CharacterType::DrawIllust drawIllust) const {
  for (const auto& entry : m_cache) {
    if (entry.type == type && entry.resourceId == resourceId && entry.drawIllust == drawIllust && entry.obj != nullptr) {
      return &entry;
    }
  }
  return nullptr;
}

engine::Ref<GeneralDrawObject> CharacterResourceLoader::ShownClone(const CacheEntry& entry) const {
  engine::Ref<GeneralDrawObject> clone = entry.obj->Clone();
  // The cached original is kept inactive, so the copy has to be switched on before it is handed
  // out.
  if (clone != nullptr) clone->gameObject()->SetActive(true);
  return clone;
}

engine::Ref<GeneralDrawObject> CharacterResourceLoader::AddCache(int resourceId, Type type,
                                                                 CharacterType::DrawIllust drawIllust,
                                                                 engine::Ref<engine::GameObject> obj) {
  // A failed load leaves no entry behind, so the next request for the same key tries again.
  if (obj == nullptr) return {};
  engine::Ref<GeneralDrawObject> draw = GeneralDrawObject::CreateGeneral(obj);
  obj->transform()->SetParent(Holder(), false);
  obj->SetActive(false);
  m_cache.push_back({resourceId, type, drawIllust, draw});
  // This is the hidden original, not a copy. Code that passes an object on to callers must go
  // through ShownClone, or the cache and the caller would share one object.
  return draw;
}

// Does not look in the cache; callers check first if they want to avoid a reload. The arrived
// callback may be empty, and it receives the cached original or null on failure.
engine::RoutineHandle CharacterResourceLoader::Load(int resourceId, Type type, CharacterType::DrawIllust drawIllust,
                                                    std::function<void(engine::Ref<GeneralDrawObject>)> arrived) {
  const std::string path = GetPath(type, resourceId, drawIllust);
  const engine::Ref<GeneralResourceLoader> loader = GeneralResourceLoader::Instance();
  if (loader == nullptr) {
    engine::Debug::LogError("character resource not loaded, no resource loader: " + path);
    // Without a loader the callback runs before this method returns, and the returned handle is
    // empty.
    if (arrived) arrived(nullptr);
    return {};
  }
  // The callbacks capture the shared instance, so results arriving later go into its cache.
  auto self = Instance();
  if (type == Type::DrawObject || path.empty()) {
    return loader->LoadAssetAsync<engine::Template>(
        path, GeneralResourceLoader::Callback<engine::Template>(
                  [self, resourceId, type, drawIllust, arrived](std::shared_ptr<engine::Template> figure) {
                    engine::Ref<engine::GameObject> obj = figure != nullptr ? figure->Instantiate() : nullptr;
                    auto cached = self->AddCache(resourceId, type, drawIllust, obj);
                    if (arrived) arrived(cached);
                  }));
  }
  return loader->LoadAssetAsync<engine::Texture2D>(
      path, GeneralResourceLoader::Callback<engine::Texture2D>(
                [self, resourceId, type, drawIllust, arrived](std::shared_ptr<engine::Texture2D> texture) {
                  engine::Ref<GeneralDrawObject> cached;
                  if (texture != nullptr) {
                    auto obj = engine::GameObject::Create(texture->Name());
                    // The sprite is assigned by the texture's name, not by passing the texture
                    // itself.
                    obj->AddComponent<engine::Image>()->SetSprite(texture->Name());
                    cached = self->AddCache(resourceId, type, drawIllust, obj);
                  }
                  // Outside the null check, so a missing texture still reports back, with an empty
                  // reference.
                  if (arrived) arrived(cached);
                }));
}

// On a hit the callback runs synchronously and the handle is empty; on a miss it runs when the
// load completes. For example, a first request for Cutin 7 loads and caches it, and a second one
// gets its clone before this call returns. Callers must cope with both orders.
engine::RoutineHandle CharacterResourceLoader::LoadDataAsync(Type type, int resourceId, CharacterType::DrawIllust drawIllust,
                                                             DrawCallback callback) {
  if (const CacheEntry* entry = Find(type, resourceId, drawIllust)) {
    auto clone = ShownClone(*entry);
    if (callback) callback(clone);
    return {};
  }
  return LoadResourceAsync(resourceId, type, drawIllust, std::move(callback));
}

engine::RoutineHandle CharacterResourceLoader::PreLoadDataAsync(Type type, int resourceId,
                                                                CharacterType::DrawIllust drawIllust) {
  if (Find(type, resourceId, drawIllust) != nullptr) return {};
  return PreLoadResourceAsync(resourceId, type, drawIllust);
}

engine::RoutineHandle CharacterResourceLoader::LoadResourceAsync(int resourceId, Type type,
                                                                 CharacterType::DrawIllust drawIllust,
                                                                 DrawCallback callback) {
  auto self = Instance();
  return Load(resourceId, type, drawIllust,
              [self, type, resourceId, drawIllust, callback](engine::Ref<GeneralDrawObject> cached) {
                engine::Ref<GeneralDrawObject> clone;
                if (cached != nullptr) {
                  // Load passes the original, so the entry is looked up again and cloned; the
                  // callback gets null if the load failed.
                  if (const CacheEntry* entry = self->Find(type, resourceId, drawIllust)) clone = self->ShownClone(*entry);
                }
                if (callback) callback(clone);
              });
}

engine::RoutineHandle CharacterResourceLoader::PreLoadResourceAsync(int resourceId, Type type,
                                                                    CharacterType::DrawIllust drawIllust) {
  // With no callback, Load still fills the cache but nothing is cloned.
  return Load(resourceId, type, drawIllust, nullptr);
}

// A miss logs an error and returns a new placeholder object instead of null. The placeholder is
// not cached, so each further miss creates another.
engine::Ref<GeneralDrawObject> CharacterResourceLoader::LoadDataFromCache(Type type, int resourceId,
                                                                          CharacterType::DrawIllust drawIllust) {
  if (const CacheEntry* entry = Find(type, resourceId, drawIllust)) return ShownClone(*entry);
  engine::Debug::LogError("not found " + std::to_string(resourceId));
  auto placeholder = engine::GameObject::Create(MissingObjectName);
  return GeneralDrawObject::CreateGeneral(placeholder);
}

namespace {

// Skeletons without an animation of that name are skipped and keep their current state; the others
// loop it on track 0.
void PlayNamed(const engine::Ref<engine::GameObject>& obj, const std::string& startAnim) {
  if (obj == nullptr || startAnim.empty()) return;
  for (auto& skeleton : obj->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
    if (skeleton->state() != nullptr && skeleton->FindAnimation(startAnim) != nullptr) {
      skeleton->state()->SetAnimation(0, startAnim, true);
    }
  }
}

engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<GeneralDrawObject>& draw) {
  return draw != nullptr ? engine::Ref<engine::GameObject>(draw->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

engine::RoutineHandle CharacterResourceLoader::LoadSDAsync(int resourceId, CharacterType::DrawIllust drawIllust,
                                                           std::string startAnim, Callback callback) {
  // Built here only so that the error message can name the path.
  const std::string path = GetPath(Type::DrawObject, resourceId, drawIllust);
  return LoadDataAsync(Type::DrawObject, resourceId, drawIllust,
                       [path, startAnim, callback](engine::Ref<GeneralDrawObject> draw) {
                         if (draw == nullptr) engine::Debug::LogError("figure not found: " + path);
                         auto obj = ObjectOf(draw);
                         PlayNamed(obj, startAnim);
                         // Called for failures too, with an empty reference.
                         if (callback) callback(obj);
                       });
}

// Unlike LoadDataFromCache, a miss returns an empty reference, with no log entry and no
// placeholder.
engine::Ref<engine::GameObject> CharacterResourceLoader::LoadSDFromCache(int resourceId,
                                                                         CharacterType::DrawIllust drawIllust,
                                                                         const std::string& startAnim) {
  const CacheEntry* entry = Find(Type::DrawObject, resourceId, drawIllust);
  if (entry == nullptr) return {};
  auto obj = ObjectOf(ShownClone(*entry));
  PlayNamed(obj, startAnim);
  return obj;
}

// Destroys the hidden originals before dropping their entries, since clearing the list alone would
// not request their destruction. Clones already handed out are not tracked here and stay with
// their callers. The holder object is kept for later loads.
void CharacterResourceLoader::Clear() {
  for (auto& entry : m_cache) {
    if (entry.obj != nullptr) engine::Destroy(engine::Ref<engine::GameObject>(entry.obj->gameObject()));
  }
  m_cache.clear();
}

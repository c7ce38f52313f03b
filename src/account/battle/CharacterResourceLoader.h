#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/units/eDrawIllust.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"
#include "foundation/draw/SkeletonDrawObject.h"

// The cache of units' drawn objects (battle figures, icons, cut-ins, grasp icons) by resource id,
// kind and outfit. The cached masters stay hidden under the loader; every user gets a clone.
// Emptied when the battle or home scene closes and at home menu-state changes.
class CharacterResourceLoader : public Singleton<CharacterResourceLoader> {
 public:
  enum class Type : int { None = 0, Icon = 1, Cutin = 2, GraspIcon = 3, DrawObject = 4, Stand = 5 };
  using DrawCallback = std::function<void(engine::Ref<GeneralDrawObject>)>;
  using Callback = std::function<void(engine::Ref<engine::GameObject>)>;

  static constexpr const char* MissingObjectName = "MissingCharacterObject";

  // A cached key calls back at once with a clone and starts no task.
  engine::RoutineHandle LoadDataAsync(Type type, int resourceId, CharacterType::DrawIllust drawIllust,
                                      DrawCallback callback);
  engine::RoutineHandle PreLoadDataAsync(Type type, int resourceId, CharacterType::DrawIllust drawIllust);
  engine::RoutineHandle LoadResourceAsync(int resourceId, Type type, CharacterType::DrawIllust drawIllust,
                                          DrawCallback callback);
  engine::RoutineHandle PreLoadResourceAsync(int resourceId, Type type, CharacterType::DrawIllust drawIllust);
  // Wraps the object, hides it under the loader and appends it; overlapping loads of one key both
  // append and lookups use the first.
  engine::Ref<GeneralDrawObject> AddCache(int resourceId, Type type, CharacterType::DrawIllust drawIllust,
                                          engine::Ref<engine::GameObject> obj);
  // A shown clone of the first entry of that key; a logged error and an empty placeholder object
  // without one, so the caller always has something to place.
  engine::Ref<GeneralDrawObject> LoadDataFromCache(Type type, int resourceId, CharacterType::DrawIllust drawIllust);

  engine::RoutineHandle LoadIconAsync(int resourceId, CharacterType::DrawIllust drawIllust, DrawCallback callback) {
    return LoadDataAsync(Type::Icon, resourceId, drawIllust, std::move(callback));
  }
  engine::RoutineHandle PreLoadIconAsync(int resourceId, CharacterType::DrawIllust drawIllust) {
    return PreLoadDataAsync(Type::Icon, resourceId, drawIllust);
  }
  engine::Ref<GeneralDrawObject> LoadIconFromCache(int resourceId, CharacterType::DrawIllust drawIllust) {
    return LoadDataFromCache(Type::Icon, resourceId, drawIllust);
  }
  engine::RoutineHandle LoadCutinAsync(int resourceId, CharacterType::DrawIllust drawIllust, DrawCallback callback) {
    return LoadDataAsync(Type::Cutin, resourceId, drawIllust, std::move(callback));
  }
  engine::RoutineHandle PreLoadCutinAsync(int resourceId, CharacterType::DrawIllust drawIllust) {
    return PreLoadDataAsync(Type::Cutin, resourceId, drawIllust);
  }
  engine::Ref<GeneralDrawObject> LoadCutinFromCache(int resourceId, CharacterType::DrawIllust drawIllust) {
    return LoadDataFromCache(Type::Cutin, resourceId, drawIllust);
  }
  engine::RoutineHandle LoadGraspIconAsync(int resourceId, CharacterType::DrawIllust drawIllust, DrawCallback callback) {
    return LoadDataAsync(Type::GraspIcon, resourceId, drawIllust, std::move(callback));
  }
  engine::RoutineHandle PreLoadGraspIconAsync(int resourceId, CharacterType::DrawIllust drawIllust) {
    return PreLoadDataAsync(Type::GraspIcon, resourceId, drawIllust);
  }
  engine::Ref<GeneralDrawObject> LoadGraspIconFromCache(int resourceId, CharacterType::DrawIllust drawIllust) {
    return LoadDataFromCache(Type::GraspIcon, resourceId, drawIllust);
  }
  engine::RoutineHandle PreLoadSDAsync(int resourceId, CharacterType::DrawIllust drawIllust) {
    return PreLoadDataAsync(Type::DrawObject, resourceId, drawIllust);
  }
  // Screen figures starting in a named animation: the figure object, or none (logged) when it
  // cannot be loaded; the cache form answers none until the figure was loaded.
  engine::RoutineHandle LoadSDAsync(int resourceId, CharacterType::DrawIllust drawIllust, std::string startAnim,
                                    Callback callback);
  engine::Ref<engine::GameObject> LoadSDFromCache(int resourceId, CharacterType::DrawIllust drawIllust,
                                                  const std::string& startAnim);

  void Clear();
  int CacheCount() const { return static_cast<int>(m_cache.size()); }
  static std::string GetPath(Type type, int resourceId, CharacterType::DrawIllust drawIllust);

 private:
  struct CacheEntry {
    int resourceId = 0;
    Type type = Type::None;
    CharacterType::DrawIllust drawIllust = CharacterType::DrawIllust::Normal;
    engine::Ref<GeneralDrawObject> obj;
  };
  const CacheEntry* Find(Type type, int resourceId, CharacterType::DrawIllust drawIllust) const;
  engine::Ref<GeneralDrawObject> ShownClone(const CacheEntry& entry) const;
  engine::Transform* Holder();
  engine::RoutineHandle Load(int resourceId, Type type, CharacterType::DrawIllust drawIllust,
                             std::function<void(engine::Ref<GeneralDrawObject>)> arrived);

  std::vector<CacheEntry> m_cache;
  engine::Ref<engine::GameObject> m_holder;
};

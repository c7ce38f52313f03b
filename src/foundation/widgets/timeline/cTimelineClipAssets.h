#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {
class TimelineAsset;
struct TimelineClip;
}  // namespace engine

// The base of the client's timeline clip kinds: a clip's values as an object that code may change
// before the timeline plays (proxy registers do).
class cTimelineClipAsset {
 public:
  virtual ~cTimelineClipAsset() = default;
};

// One clip object per clip of a loaded timeline, made from the clip's authored values on first
// use and shared by every director that plays that timeline.
class cTimelineClipAssets {
 public:
  using Factory = std::function<std::shared_ptr<cTimelineClipAsset>(const engine::TimelineClip&)>;

  // Clip kinds by clip type name.
  static void RegisterKind(std::string typeName, Factory factory);
  // The clip's object, of the kind its type names (or defaultType when the clip names none);
  // none when no such kind is registered.
  static std::shared_ptr<cTimelineClipAsset> Get(const std::shared_ptr<const engine::TimelineAsset>& asset,
                                                 const engine::TimelineClip& clip, std::string_view defaultType = {});
  template <class T>
  static std::shared_ptr<T> Get(const std::shared_ptr<const engine::TimelineAsset>& asset, const engine::TimelineClip& clip,
                                std::string_view defaultType = {}) {
    return std::dynamic_pointer_cast<T>(Get(asset, clip, defaultType));
  }

  // The object bound to a track as a T: the object itself, or its component when a scene object
  // is bound.
  template <class T>
  static engine::Ref<T> BoundAs(engine::Object* binding) {
    if (binding == nullptr) return nullptr;
    if (auto* t = dynamic_cast<T*>(binding)) return engine::Ref<T>(t);
    if (auto* go = dynamic_cast<engine::GameObject*>(binding)) return go->GetComponent<T>();
    return nullptr;
  }
};

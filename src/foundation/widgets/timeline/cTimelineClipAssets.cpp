/*
 * Creates clip objects through factories registered by type name and caches them by clip address.
 * Get first clears out expired timelines, then looks in the cache, and only then calls a factory.
 */
#include "foundation/widgets/timeline/cTimelineClipAssets.h"

#include <map>

#include "engine/core/StaticReset.h"
#include "engine/timeline/TimelineAsset.h"

namespace {

struct Entry {
  // Held weakly, so the cache does not keep a timeline loaded.
  std::weak_ptr<const engine::TimelineAsset> asset;
  std::shared_ptr<cTimelineClipAsset> clip;
};

struct Store {
  std::map<std::string, cTimelineClipAssets::Factory, std::less<>> kinds;
  std::map<const engine::TimelineClip*, Entry> clips;
};

Store& State() { return engine::ResettableStatic<Store>(); }

}  // namespace

void cTimelineClipAssets::RegisterKind(std::string typeName, Factory factory) {
  State().kinds[std::move(typeName)] = std::move(factory);
}

std::shared_ptr<cTimelineClipAsset> cTimelineClipAssets::Get(const std::shared_ptr<const engine::TimelineAsset>& asset,
                                                             const engine::TimelineClip& clip,
                                                             std::string_view defaultType) {
  Store& s = State();
  // Entries of timelines that are gone are dropped, so a reused address starts afresh.
  std::erase_if(s.clips, [](const auto& e) { return e.second.asset.expired(); });
  auto it = s.clips.find(&clip);
  // The address alone is not enough: the entry must also belong to the same timeline.
  if (it != s.clips.end() && it->second.asset.lock() == asset) return it->second.clip;
  const std::string_view type = clip.type.empty() ? defaultType : std::string_view(clip.type);
  auto kind = s.kinds.find(type);
  if (kind == s.kinds.end() || !kind->second) return nullptr;
  std::shared_ptr<cTimelineClipAsset> made = kind->second(clip);
  // Without an asset nothing would tell when the entry expires, so the object is made anew on each
  // call.
  if (asset != nullptr) s.clips[&clip] = Entry{asset, made};
  return made;
}

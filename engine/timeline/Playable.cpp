/*
 * Keeps the factories for custom tracks and clips in two separate maps, so a track type and a clip
 * type may share a name. Registration writes into these maps and the Find functions return a
 * pointer to the stored factory, or null for an unknown name.
 */
#include "engine/timeline/Playable.h"

#include <map>

#include "engine/core/StaticReset.h"
#include "engine/json/Json.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {
namespace {

struct Registry {
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, PlayableRegistry::Factory, std::less<>> tracks;
  std::map<std::string, PlayableRegistry::Factory, std::less<>> clips;
};

Registry& Reg() { return ResettableStatic<Registry>(); }

const PlayableRegistry::Factory* Find(const std::map<std::string, PlayableRegistry::Factory, std::less<>>& m,
                                      std::string_view name) {
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}

}  // namespace

void PlayableRegistry::RegisterTrack(std::string typeName, Factory factory) {
  // Registering a name again replaces its earlier factory.
  Reg().tracks[std::move(typeName)] = std::move(factory);
}
void PlayableRegistry::RegisterClip(std::string typeName, Factory factory) {
  Reg().clips[std::move(typeName)] = std::move(factory);
}
const PlayableRegistry::Factory* PlayableRegistry::FindTrack(std::string_view typeName) {
  return Find(Reg().tracks, typeName);
}
const PlayableRegistry::Factory* PlayableRegistry::FindClip(std::string_view typeName) {
  return Find(Reg().clips, typeName);
}

const json::Json& Playable::values() const { return clip->values; }

}  // namespace engine
